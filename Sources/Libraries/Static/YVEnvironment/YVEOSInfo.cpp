#include "YVEOSInfo.h"

#include <fstream>

namespace Yve {

namespace {

constexpr const char kPrefix[] = "PRETTY_NAME=\"";
constexpr size_t kPrefixLength = sizeof kPrefix - 1;
// The file has a few hundred bytes; a bound keeps a wrong path (a device, a
// huge file) from stalling the caller.
constexpr size_t kMostBytesRead = 64 * 1024;

// The quoted value of a PRETTY_NAME line, or false. A line break inside
// (a carriage return) ends any match, as '.' of a regular expression would.
bool QuotedValue(const std::string& line, std::string& value)
{
    if (line.size() < kPrefixLength + 1 || line.compare(0, kPrefixLength, kPrefix) != 0 || line.back() != '"')
        return false;
    if (line.find('\r') != std::string::npos)
        return false;
    value = line.substr(kPrefixLength, line.size() - kPrefixLength - 1);
    return true;
}

std::string Unescape(const std::string& value)
{
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == '"' || next == '\\' || next == '$' || next == '`') {
                text += next;
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

YVEstring GetOSVersion(const std::string& osReleasePath)
{
    std::ifstream file(osReleasePath);
    if (!file.is_open())
        return YVEstring();
    std::string line;
    size_t consumed = 0;
    for (;;) {
        line.clear();
        bool ended = false; // by a line feed or the end of the file, not by the bound
        char c;
        for (;;) {
            if (consumed == kMostBytesRead)
                break;
            if (!file.get(c)) {
                ended = true;
                break;
            }
            ++consumed;
            if (c == '\n') {
                ended = true;
                break;
            }
            line += c;
        }
        std::string value;
        if (ended && QuotedValue(line, value))
            return YVEstring(Unescape(value));
        if (!ended || !file)
            break;
    }
    return YVEstring();
}

YVEstring GetOSVersion()
{
    return GetOSVersion("/etc/os-release");
}

} // namespace Yve
