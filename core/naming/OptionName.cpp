#include "naming/OptionName.h"

#include <atomic>

namespace {

size_t NextNumber()
{
    // Names may be made while other threads start up.
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

OptionName::OptionName(const char* text)
    : m_Text(text)
    , m_Number(NextNumber())
{
}
