#include "registry/YVDBXMLHelpers.h"

#include <string>

Yve::U8CString YVDBEscapeXML(const char* text)
{
    std::string escaped;
    if (!text) return Yve::U8CString(escaped);
    for (const char* p = text; *p; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        switch (byte) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '\'': escaped += "&apos;"; break;
        case '"': escaped += "&quot;"; break;
        case 0x10: escaped += "DUNMERE_DATA_LINK_ESCAPE_REPLACER"; break;
        case '\t':
        case '\n':
        case '\r': escaped += *p; break;
        default:
            if (byte >= 0x20) escaped += *p;
            break;
        }
    }
    return Yve::U8CString(escaped);
}
