#pragma once
// Text helpers the core library shares: the one XML escape, escaping and
// matching name patterns, cleaning HiRDB procedure names, the dependency
// document, whole-file reads and writes, byte trimming, and the comment block
// with release and time stamp that heads generated code.

#include "YVEUnicodeString.h"

#include <string>

// The token that stands for the byte 0x10 in escaped XML text; the reader of
// the XML turns it back.
constexpr const char* kYVDBDataLinkEscapeToken = "DUNMERE_DATA_LINK_ESCAPE_REPLACER";

// Escapes &, <, >, ' and " for XML content and attribute values, drops the
// control characters XML 1.0 does not allow (tab, line feed and carriage
// return stay), turns 0x10 into kYVDBDataLinkEscapeToken, and replaces bytes
// that are not well-formed UTF-8 (and U+FFFE, U+FFFF) by U+FFFD, so that the
// result is always well-formed XML text. A null text gives the empty text.
Yve::U8CString YVDBEscapeXML(char const* text);

// Escapes the regular-expression metacharacters * + ? { ^ . $ | ( ) [ with a
// backslash. A null text counts as empty.
Yve::U8CString YVDBESCRegExp(char const* text);

// Whether the text matches a name pattern, without regard to case. Without *, [
// or ? the pattern is a substring; otherwise * is any run, ? any character and
// [...] a class, and the whole text must match. A pattern that does not compile
// matches nothing (traced); matching is bounded, so a pattern that would
// backtrack without end answers "no match".
bool YVDBMatchRegExp(char const* text, char const* pattern);

// The characters a HiRDB procedure name may not hold become "_".
Yve::U8CString YVDBReplaceInvalidHirdbProcedureNameSymbols(char const* name);

// "<ROOT><ProjectFile>" project "</ProjectFile>" document "</ROOT>", both
// without their XML declarations.
Yve::U8CString YVDBBuildDependXML(Yve::U8CString const& projectFile, Yve::U8CString& document);

// The whole file as UTF-8. Encoding codes: 0 system code page, 1 UTF-8,
// 2 UTF-16 big-endian, 3 UTF-16 little-endian, anything else UTF-8; a
// byte-order mark wins. The first form gives the empty text when the file
// cannot be read (traced); the second tells that apart by its result.
Yve::U8CString ReadFileToString(Yve::U8CString const& path, unsigned int encoding);
bool ReadFileToString(Yve::U8CString const& path, unsigned int encoding, Yve::U8CString& text);

// Writes the bytes of the text (up to its first NUL) into the file, created or
// truncated. 0 when every byte was written and the file closed; non-zero when
// it could not be opened, a write failed or closing failed.
int WriteStringToFile(Yve::U8CString const& path, Yve::U8CString const& text);

// Byte-wise trimming of the bytes in chars; return s.
std::string& ltrim(std::string& s, std::string const& chars);
std::string& rtrim(std::string& s, std::string const& chars);
std::string& trim(std::string& s, std::string const& chars);

// The header comment of a generated file in the comment syntax of its output
// kind and extension (case ignored): opening, then the release and the time
// stamp each on a line after the line prefix and a blank, then the closing
// directly after the time stamp. Empty for outputs without a header comment.
Yve::U8CString ComposeVersionTimestampComment(unsigned long outputKind, Yve::U8CString& extension, char const* release,
                                              char const* timestamp);
