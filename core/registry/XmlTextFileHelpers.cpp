/*
 * Prepares text for XML, matches names against wildcard patterns, reads and writes whole files,
 * trims strings and composes the header comment of generated code. The functions keep no state
 * between calls and mostly build on a few local helpers: replaceAll drives both the XML and the
 * pattern escaping, and a table of comment styles drives the header comment. Failures are reported
 * through return values, and some are traced as well. In the escaping functions the order of the
 * replacements is part of the result.
 */
#include "registry/XmlTextFileHelpers.h"

#include "registry/YVDBDatabaseType.h"

#include "LogSystem.h"
#include "YVECompat.h"
#include "YVEFileOperations.h"
#include "YVEStringHelpers.h"
#include "YVEUtf8Codec.h"

#include <pcre.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text,
// such as "&" by "&amp;", is not replaced again and the loop ends.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text is found at every position, so the loop would insert without end.
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Length of the well-formed UTF-8 sequence at text[i] (a byte from 0x80) that
// XML 1.0 accepts as a character, or 0 when there is none.
size_t wellFormedSequenceLength(const std::string& text, size_t i)
{
    // The decoder gets the end of the text as its limit, so a sequence cut off at the end is not
    // read past it.
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const Yve::Utf8Codec::Decoded decoded = Yve::Utf8Codec::DecodeNext(begin + i, begin + text.size());
    if (decoded.status != Yve::Utf8Codec::DecodeStatus::Ok)
        return 0;
    // Not characters in XML 1.0.
    if (decoded.value == 0xFFFE || decoded.value == 0xFFFF)
        return 0;
    return decoded.length;
}

// The UTF-8 bytes of U+FFFD.
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";
constexpr char kDataLinkEscape = 0x10;
constexpr char kFormFeed = 0x0C;

// Keeps what XML 1.0 can carry: tab, line feed, carriage return, every other
// byte from 0x20, and well-formed multi-byte characters.
std::string keepXmlCharacters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r')
                result += text[i];
            ++i;
            continue;
        }
        const size_t length = wellFormedSequenceLength(text, i);
        if (length == 0) {
            result += kReplacementCharacter;
            // Skips just the one bad byte, so a valid character right behind it is kept; two bad
            // bytes in a row give two replacement characters.
            ++i;
        } else {
            result.append(text, i, length);
            i += length;
        }
    }
    return result;
}

// Bounds on the work of one match, so a pattern that backtracks without end
// stops with an error instead of hanging; both lie far above what a name needs.
constexpr unsigned long kPcreMatchLimit = 1000000;
constexpr unsigned long kPcreRecursionLimit = 2000;

// pcre_free is a function pointer variable in PCRE, so a small functor wraps the call for
// unique_ptr.
struct PcreDeleter
{
    void operator()(pcre* expression) const { pcre_free(expression); }
};

} // namespace

Yve::U8CString YVDBEscapeXML(char const* text)
{
    if (text == nullptr)
        return Yve::U8CString();
    std::string escaped(text);
    // The ampersand must go first: after the others, the "&lt;" made from "<" would turn into
    // "&amp;lt;".
    replaceAll(escaped, "&", "&amp;");
    replaceAll(escaped, "<", "&lt;");
    replaceAll(escaped, ">", "&gt;");
    replaceAll(escaped, "'", "&apos;");
    replaceAll(escaped, "\"", "&quot;");
    replaceAll(escaped, std::string(1, kFormFeed), "");
    // Must run before keepXmlCharacters, which drops every byte below 0x20 except tab, line feed
    // and carriage return, and would lose 0x10 without a trace.
    replaceAll(escaped, std::string(1, kDataLinkEscape), kYVDBDataLinkEscapeToken);
    return Yve::U8CString(keepXmlCharacters(escaped));
}

Yve::U8CString YVDBESCRegExp(char const* text)
{
    std::string escaped(text != nullptr ? text : "");
    // YVDBMatchRegExp looks for the exact forms "\*", "\[" and "\?" that this loop produces, so
    // the two functions must change together.
    for (const char* metacharacter : {"*", "+", "?", "{", "^", ".", "$", "|", "(", ")", "["})
        replaceAll(escaped, metacharacter, std::string("\\") + metacharacter);
    return Yve::U8CString(escaped);
}

bool YVDBMatchRegExp(char const* text, char const* pattern)
{
    const char* subject = text != nullptr ? text : "";
    const char* wildcard = pattern != nullptr ? pattern : "";
    // Without a wildcard no expression is compiled: both sides are lowered and the pattern may
    // stand anywhere in the text, so "ord" matches "MyOrders".
    if (std::strpbrk(wildcard, "*[?") == nullptr) {
        Yve::U8CString lowerText(subject);
        Yve::U8CString lowerPattern(wildcard);
        lowerText.MakeLower();
        lowerPattern.MakeLower();
        return lowerText.Find(lowerPattern.c_str()) >= 0;
    }

    // Everything is escaped first, then only the wildcards are given their meaning back: "T_?.a*"
    // becomes "^T_\?\.a\*$" and then "^T_.\.a.*$", where the dot of the name stays literal.
    std::string expression = std::string("^") + YVDBESCRegExp(wildcard).c_str() + "$";
    replaceAll(expression, "\\*", ".*");
    replaceAll(expression, "\\[", "[");
    replaceAll(expression, "\\?", ".");

    const char* error = nullptr;
    int errorOffset = 0;
    std::unique_ptr<pcre, PcreDeleter> compiled(
        pcre_compile(expression.c_str(), PCRE_CASELESS, &error, &errorOffset, nullptr));
    if (!compiled) {
        CLogWrapper::WriteTraceF("\nFAILED: name pattern \"%s\" does not compile at %d: %s\n", wildcard, errorOffset,
                                 error != nullptr ? error : "");
        return false;
    }

    // The flags tell pcre_exec which fields of the block are set; without them it would ignore
    // both limits.
    pcre_extra limits{};
    limits.flags = PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
    limits.match_limit = kPcreMatchLimit;
    limits.match_limit_recursion = kPcreRecursionLimit;
    int offsets[10] = {};
    const int result =
        pcre_exec(compiled.get(), &limits, subject, static_cast<int>(std::strlen(subject)), 0, 0, offsets, 10);
    // Zero also means a match, one with more captures than the offsets array can hold; the offsets
    // themselves are not used.
    if (result >= 0)
        return true;
    // A plain mismatch is an ordinary answer and stays silent; other errors, a reached limit among
    // them, are traced, though the caller sees false either way.
    if (result != PCRE_ERROR_NOMATCH)
        CLogWrapper::WriteTraceF("\nFAILED: matching the name pattern \"%s\" stopped with PCRE error %d\n", wildcard,
                                 result);
    return false;
}

Yve::U8CString YVDBReplaceInvalidHirdbProcedureNameSymbols(char const* name)
{
    std::string cleaned(name != nullptr ? name : "");
    static constexpr char kInvalid[] = "!#$%&'()+,.;=@[]^`{}~";
    static_assert(sizeof(kInvalid) - 1 == 21, "21 characters");
    // Works byte by byte and keeps the length: "A#B.C" becomes "A_B_C". The listed characters are
    // ASCII, so bytes of multi-byte UTF-8 characters are left alone. strchr also finds the
    // terminating NUL, hence the separate test for it.
    for (char& c : cleaned)
        if (c != '\0' && std::strchr(kInvalid, c) != nullptr)
            c = '_';
    return Yve::U8CString(cleaned);
}

Yve::U8CString YVDBBuildDependXML(Yve::U8CString const& projectFile, Yve::U8CString& document)
{
    // An XML declaration may stand only at the very start of a document, so both parts lose theirs
    // before they are nested. They go in as markup, unescaped, and must be well-formed themselves.
    std::string result = "<ROOT><ProjectFile>";
    result += remove_xml_header(projectFile.c_str());
    result += "</ProjectFile>";
    result += remove_xml_header(document.c_str());
    result += "</ROOT>";
    return Yve::U8CString(result);
}

bool ReadFileToString(Yve::U8CString const& path, unsigned int encoding, Yve::U8CString& text)
{
    Yve::File::Encoding fileEncoding = Yve::File::Utf8;
    switch (encoding) {
    case 0:
        fileEncoding = Yve::File::System;
        break;
    case 2:
        fileEncoding = Yve::File::Utf16BE;
        break;
    case 3:
        fileEncoding = Yve::File::Utf16LE;
        break;
    default:
        fileEncoding = Yve::File::Utf8;
        break;
    }
    try {
        text = Yve::File::ReadAllText(path, fileEncoding);
        return true;
    } catch (const std::runtime_error& error) {
        CLogWrapper::WriteTraceF("\nFile read error: %s. %s\n", path.c_str(), error.what());
        // Clears what the caller's string held before, so old content cannot pass for the file's.
        // Exceptions not derived from std::runtime_error leave the function.
        text.Empty();
        return false;
    }
}

Yve::U8CString ReadFileToString(Yve::U8CString const& path, unsigned int encoding)
{
    Yve::U8CString text;
    ReadFileToString(path, encoding, text);
    return text;
}

int WriteStringToFile(Yve::U8CString const& path, Yve::U8CString const& text)
{
    FILE* file = Yve::Compat::fopen(path, "wt+");
    if (file == nullptr)
        return EOF;
    const size_t length = std::strlen(text.c_str());
    const bool written = std::fwrite(text.c_str(), 1, length, file) == length;
    // Buffered bytes may fail only when they reach the file, so a full fwrite count is not enough.
    // The file is closed below even after a failed write, so the handle is released.
    const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
    const int closed = std::fclose(file);
    if (closed != 0)
        return closed;
    return written && flushed ? 0 : EOF;
}

std::string& ltrim(std::string& s, std::string const& chars)
{
    if (chars.empty())
        return s;
    // When all bytes are trimmed the search gives npos, and erasing npos bytes from 0 empties the
    // string.
    s.erase(0, s.find_first_not_of(chars));
    return s;
}

std::string& rtrim(std::string& s, std::string const& chars)
{
    if (chars.empty())
        return s;
    const size_t last = s.find_last_not_of(chars);
    // Keeps everything through the last byte not in chars: for "ab  " and a blank, last is 1 and
    // the erase starts at 2.
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

std::string& trim(std::string& s, std::string const& chars)
{
    // The right end goes first, so the left trim has fewer bytes to move.
    return ltrim(rtrim(s, chars), chars);
}

namespace {

struct CommentStyle
{
    const char* opening;
    const char* linePrefix;
    const char* closing;
};

constexpr CommentStyle kSummaryComment{"/// <summary>\n", "///", "/// </summary>"};
constexpr CommentStyle kXmlComment{"<!--\n", "    ", " -->"};
constexpr CommentStyle kMarkupSummaryComment{"<!--\n    <summary>\n", "    ", "    </summary>\n    -->"};
constexpr CommentStyle kScriptComment{"", "//", ""};
constexpr CommentStyle kJspComment{"<!--\n", "  --", "  -->"};

bool extensionIs(const Yve::U8CString& extension, const char* name)
{
    return extension.CollateNoCase(name) == 0;
}

// Null means that the output gets no header comment. The extension is compared without its dot,
// and "xml" has a style for C# and for kinds outside the two branches, but not for Java.
const CommentStyle* commentStyleOf(unsigned long outputKind, const Yve::U8CString& extension)
{
    if (outputKind == YVDB_DB_CS) {
        if (extensionIs(extension, "cs"))
            return &kSummaryComment;
        if (extensionIs(extension, "xaml") || extensionIs(extension, "ascx") || extensionIs(extension, "aspx"))
            return &kMarkupSummaryComment;
        if (extensionIs(extension, "xml"))
            return &kXmlComment;
        return nullptr;
    }
    if (outputKind == YVDB_DB_JAVA) {
        if (extensionIs(extension, "java"))
            return &kSummaryComment;
        if (extensionIs(extension, "js"))
            return &kScriptComment;
        if (extensionIs(extension, "jsp"))
            return &kJspComment;
        return nullptr;
    }
    return extensionIs(extension, "xml") ? &kXmlComment : nullptr;
}

} // namespace

Yve::U8CString ComposeVersionTimestampComment(unsigned long outputKind, Yve::U8CString& extension, char const* release,
                                              char const* timestamp)
{
    const CommentStyle* style = commentStyleOf(outputKind, extension);
    if (style == nullptr)
        return Yve::U8CString();
    // With the script style, release "R" and time stamp "T" give "// R", a line feed and "// T". A
    // null release or time stamp leaves its line in place with nothing after the blank.
    Yve::U8CString comment(style->opening);
    comment += style->linePrefix;
    comment += " ";
    comment += release != nullptr ? release : "";
    comment += "\n";
    comment += style->linePrefix;
    comment += " ";
    comment += timestamp != nullptr ? timestamp : "";
    comment += style->closing;
    return comment;
}
