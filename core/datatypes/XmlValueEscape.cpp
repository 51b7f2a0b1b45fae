// XML escape of values.

#include "datatypes/XmlValueEscape.h"

#include <string>

Yve::U8CString EscapeXmlValue(const char* text)
{
    std::string escaped;
    if (text == nullptr)
        return Yve::U8CString(escaped);
    // One pass writes the same as the replacements applied one after another.
    for (const char* at = text; *at != '\0'; ++at) {
        switch (*at) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '\'': escaped += "&apos;"; break;
        case '"': escaped += "&quot;"; break;
        case '\f': break;
        case '\x10': escaped += "DUNMERE_DATA_LINK_ESCAPE_REPLACER"; break;
        default: escaped += *at; break;
        }
    }
    return Yve::U8CString(escaped);
}
