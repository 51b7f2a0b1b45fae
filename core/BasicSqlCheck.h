#pragma once
// Tells whether a name holds an SQL keyword as a whole word. Names that the
// user supplies are dropped when they do, before they go near catalogue SQL.

#include "YVEUnicodeString.h"

#include <string>
#include <string_view>

namespace BasicSqlCheck {

// True when one of the keywords occurs anywhere in the bytes, in any letter
// case, with a non-word byte (or the text's edge) on both sides. Word bytes
// are ASCII letters, digits and '_'; every byte of a multi-byte UTF-8
// character counts as a non-word byte.
bool CheckHasKeywords(std::string_view text);
// The string's bytes up to its first NUL byte.
bool CheckHasKeywords(const Yve::U8CString& text);
// All bytes of the string, NUL bytes included.
bool CheckHasKeywordsStdString(const std::string& text);

} // namespace BasicSqlCheck
