#include "registry/CDBVersionValue.h"

#include <cstdlib>
#include <string>

namespace {

// atoi's reading: the value as a 32-bit int, widened.
int64_t readDecimal(const std::string& text)
{
    return static_cast<int64_t>(static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
}

} // namespace

void CDBVersionValue::Set(const Yve::U8CString& text, bool inclusive)
{
    m_Inclusive = inclusive;
    const std::string& bytes = text.bytes();
    const size_t point = bytes.find('.');
    if (bytes == "*" || point == std::string::npos) {
        m_Any = true;
        return;
    }
    m_Any = false;
    m_Major = readDecimal(bytes.substr(0, point));
    m_Minor = readDecimal(bytes.substr(point + 1));
}
