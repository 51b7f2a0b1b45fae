/*
 * Supplies the text steps for building XML: numbers are appended, texts escaped or unescaped, and
 * foreign fragments checked. A fragment goes through an expat parse under an artificial root; it
 * is kept as it stands if that succeeds and is escaped otherwise. The functions share no changing
 * state, so they can be called in any order.
 */
#include "description/BuilderText.h"

#include "registry/XmlTextFileHelpers.h"
#include "registry/YVDBObjectKinds.h"

#include <expat.h>

#include <charconv>
#include <memory>
#include <string>

namespace YVDBBuilderText {

void AppendNumber(Yve::U8CString& text, long long value)
{
    char digits[24];
    // One byte is held back for the terminator, which to_chars does not write. A 64-bit value
    // needs at most 20 characters, so 23 suffice.
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits) - 1, value);
    *written.ptr = '\0';
    text += digits;
}

Yve::U8CString Escape(const Yve::U8CString& text)
{
    return YVDBEscapeXML(text.c_str());
}

bool IsWellFormedFragment(const Yve::U8CString& text)
{
    if (text.IsEmpty())
        return true;
    // A fragment may hold several elements and text: give it one root. No
    // DTD can come in, so no entity of a document can expand.
    const std::string wrapped = "<fragment>" + text.bytes() + "</fragment>";
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser)
        return false;
    // The final 1 marks the end of input, so an element left open fails here.
    return XML_Parse(parser.get(), wrapped.data(), static_cast<int>(wrapped.size()), 1) == XML_STATUS_OK;
}

Yve::U8CString AcceptedFragment(const Yve::U8CString& text)
{
    if (IsWellFormedFragment(text))
        return text;
    return Escape(text);
}

Yve::U8CString UnescapeXML(const Yve::U8CString& text)
{
    static const struct
    {
        const char* reference;
        char character;
    } kReferences[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}, {"&amp;", '&'}};
    const std::string& bytes = text.bytes();
    std::string plain;
    plain.reserve(bytes.size());
    // A single pass does not read its own output again: "&amp;lt;" becomes "&lt;", not "<".
    for (size_t i = 0; i < bytes.size();) {
        bool replaced = false;
        if (bytes[i] == '&') {
            for (const auto& entry : kReferences) {
                if (bytes.compare(i, std::char_traits<char>::length(entry.reference), entry.reference) == 0) {
                    plain += entry.character;
                    i += std::char_traits<char>::length(entry.reference);
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts none of the five references, as in "&#xA;", is copied
        // unchanged.
        if (!replaced)
            plain += bytes[i++];
    }
    return Yve::U8CString(plain);
}

Yve::U8CString KindNameForMessage(long kind)
{
    const std::string name = YVDBIdentifierTypeToString(static_cast<unsigned long>(kind)).bytes();
    std::string spaced;
    for (size_t i = 0; i < name.size(); ++i) {
        // Position 0 is skipped so that no blank leads the name.
        if (i > 0 && name[i] >= 'A' && name[i] <= 'Z')
            spaced += ' ';
        spaced += name[i];
    }
    return Yve::U8CString(spaced);
}

} // namespace YVDBBuilderText
