#pragma once
// Small text helpers the description builder's sources share: reading the
// object model's buffer-form getters, escaping, and checking that a text
// taken from elsewhere is well-formed XML before it joins a document.

#include "YVEUnicodeString.h"

#include <cstddef>
#include <string>

namespace YVDBBuilderText {

// Reads a getter of the form (buf, size, length): first the length, then the
// text. A getter that fails leaves the text empty.
template <class Getter> Yve::U8CString Read(Getter getter)
{
    Yve::U8CString text;
    size_t length = 0;
    if (getter(nullptr, 0, &length) < 0 || length == 0)
        return text;
    // One allocation: the getter writes straight into the text's bytes.
    char* buffer = text.GetBufferBytes(length + 1);
    size_t copied = 0;
    if (getter(buffer, length + 1, &copied) < 0) {
        text.Empty();
        return text;
    }
    text.ReleaseBufferBytes(std::char_traits<char>::length(buffer));
    return text;
}

// Appends a whole number in decimal (the hot paths avoid printf).
void AppendNumber(Yve::U8CString& text, long long value);

// YVDBEscapeXML of a text.
Yve::U8CString Escape(const Yve::U8CString& text);

// Whether the text is a sequence of well-formed XML content (elements, text,
// references); the empty text is.
bool IsWellFormedFragment(const Yve::U8CString& text);

// The text as it stands when it is well-formed XML content, else escaped.
Yve::U8CString AcceptedFragment(const Yve::U8CString& text);

// Undoes the five entity references YVDBEscapeXML writes.
Yve::U8CString UnescapeXML(const Yve::U8CString& text);

// The object-kind name for messages: its type name with a blank before each
// inner capital ("Stored Procedure").
Yve::U8CString KindNameForMessage(long kind);

} // namespace YVDBBuilderText
