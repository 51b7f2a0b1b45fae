#include "options/OptionTextConversions.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

// Text forms of doubles must not follow the process locale (a wizard under a
// locale with a decimal comma would otherwise write texts it cannot read back).
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

} // namespace

bool OptionTextConversions::ParseDecimal(const char* text, int64_t& value)
{
    value = 0;
    if (!text)
        return false;
    char* end = nullptr;
    const int savedErrno = errno;
    const long long parsed = std::strtoll(text, &end, 10); // saturates on overflow
    errno = savedErrno;
    if (end == text)
        return false;
    value = static_cast<int64_t>(parsed);
    return true;
}

bool OptionTextConversions::ParseDouble(const char* text, double& value)
{
    value = 0.0;
    if (!text)
        return false;
    char* end = nullptr;
    const int savedErrno = errno;
    const double parsed = strtod_l(text, &end, cLocale());
    errno = savedErrno;
    if (end == text)
        return false;
    value = parsed;
    return true;
}

bool OptionTextConversions::ParseBool(const Yve::U8CString& text)
{
    return text.compare("1") == 0 || text.CollateNoCase("Yes") == 0;
}

Yve::U8CString OptionTextConversions::FormatDouble(double value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return Yve::U8CString();
    return Yve::U8CString(buffer, static_cast<size_t>(result.ptr - buffer));
}
