// Identifier case mapping, comparison and classification of both libraries
// give the same answers whatever the locale of the process. The program takes
// its locale from the environment the way a client does (setlocale(LC_ALL, "")
// and the C++ global locale from it); CTest runs it under tr_TR.UTF-8, C,
// ja_JP.eucJP and a Latin-1 locale (tests/core/CMakeLists.txt).

#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/IdentifierNormalisation.h"
#include "registry/ReservedWords.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include "YVECompat.h"
#include "YVEString.h"
#include "YVEStringHelpers.h"
#include "YVETextConversions.h"
#include "YVEUnicodeChar.h"
#include "YVEUnicodeString.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <locale>
#include <string>

namespace {

// Only LC_ALL is read, and an unset variable gives the empty string because std::string can't be
// built from null. The name check in SetUp then fails, so the program has to be started with
// LC_ALL set.
std::string wantedLocale()
{
    const char* all = std::getenv("LC_ALL");
    return all ? all : "";
}

// The locale is set once, before any case, as a client program sets it.
class ClientLocale : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // setlocale returns null when the named locale isn't installed. The assertion then leaves
        // SetUp before std::locale(""), which would throw for the same name.
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "locale " << wantedLocale() << " is missing";
        // C++ streams take their digit grouping from this global locale, so the hexadecimal case
        // below depends on it as well as on setlocale.
        std::locale::global(std::locale(""));
        // The locale really is the one asked for, and under the Turkish one the
        // C library maps 'i' as Turkish does: the cases below would catch a
        // function that asks it.
        ASSERT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), wantedLocale());
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "tr_TR.UTF-8" passes and "C" does not.
        if (wantedLocale().rfind("tr_TR", 0) == 0) {
            // The Turkish capital of 'i' is dotted and takes two bytes in UTF-8, which toupper
            // can't return. The check is therefore only that the result isn't the plain 'I'.
            ASSERT_NE(std::toupper('i'), 'I');
        }
    }
};

// The variable exists for its initializer, which registers the environment before main runs.
// GoogleTest takes ownership of the object and deletes it, so it must come from new and not be
// deleted here.
const ::testing::Environment* const kClientLocale = ::testing::AddGlobalTestEnvironment(new ClientLocale);

DB_VERSION_INFO identity(int64_t kind)
{
    return YVDBMakeVersionInfo(kind, -1, -1, -1);
}

// Utf8MakeUpper changes its argument in place, hence the local copy.
std::string upperedUtf8(const char* text)
{
    Yve::U8CString value(text);
    Utf8MakeUpper(value);
    return value.bytes();
}

// The result points into one static buffer and holds until the next call, so callers copy it at
// once. strncpy writes at most 63 bytes and leaves the last one at its initial zero, so a longer
// text is cut but still terminated. It also pads with zeros, so nothing of an earlier, longer text
// remains.
char* strupr(const char* text)
{
    static char buffer[64];
    std::strncpy(buffer, text, sizeof buffer - 1);
    Yve::Compat::_strupr_s(buffer, sizeof buffer);
    return buffer;
}

// str_rtrim gets a writable copy, since the argument may be a literal. The returned string is
// built from its result before the copy is destroyed.
std::string trimmed(const char* text)
{
    std::string copy(text);
    return str_rtrim(&copy[0]);
}

struct TextCase
{
    const char* what;
    // A call is stored, not its result: the parameters are built before the environment's SetUp
    // runs, so a value computed there would miss the client locale.
    std::function<std::string()> call;
    std::string expected;
};

class TextUnderClientLocale : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TextUnderClientLocale, IsTheSameInEveryLocale)
{
    // The description goes into the failure message because the test names carry only a row
    // number.
    EXPECT_EQ(GetParam().call(), GetParam().expected) << GetParam().what;
}

// "file_id" holds the letter i, which Turkish rules map differently. Beyond ASCII, C3 A9 becomes
// C3 89 and CF 89 becomes CE A9. ToLower has to leave C3 89 alone: lowering bytes by Latin-1 rules
// would turn C3 into E3 and break the character. Rows are named by index because the descriptions
// contain spaces, which test names can't.
INSTANTIATE_TEST_SUITE_P(
    CaseMapping, TextUnderClientLocale,
    ::testing::Values(
        TextCase{"Utf8MakeUpper of an ASCII name", [] { return upperedUtf8("file_id"); }, "FILE_ID"},
        TextCase{"Utf8MakeUpper beyond ASCII", [] { return upperedUtf8("caf\xC3\xA9_\xCF\x89"); },
                 "CAF\xC3\x89_\xCE\xA9"},
        TextCase{"YVEstring::ToUpper", [] { return std::string(Yve::YVEstring("file_id").ToUpper()); }, "FILE_ID"},
        TextCase{"YVEstring::ToLower", [] { return std::string(Yve::YVEstring("FILE_ID").ToLower()); }, "file_id"},
        TextCase{"YVEstring::ToLower keeps UTF-8 bytes",
                 [] { return std::string(Yve::YVEstring("\xC3\x89TAT").ToLower()); }, "\xC3\x89tat"},
        TextCase{"_strupr_s", [] { return std::string(strupr("file_id")); }, "FILE_ID"},
        TextCase{"str_rtrim keeps a trailing multi-byte character", [] { return trimmed("caf\xC3\xA9 \t"); },
                 "caf\xC3\xA9"},
        TextCase{"code point in hex without digit grouping",
                 [] {
                     // 1F600 has five digits, so three zeros fill it to the width of 8. A grouping
                     // locale could put separators between them. The characters are ASCII, so
                     // copying them one by one into a narrow string loses nothing.
                     const std::wstring hex = YVDB::UTF8ToUnicode(0x1F600, L'0', 8);
                     return std::string(hex.begin(), hex.end());
                 },
                 "0001F600"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "row" + std::to_string(info.index); });

// The expected value is stored too, so a row can demand false, as for names that must not compare
// equal.
struct TruthCase
{
    const char* what;
    std::function<bool()> call;
    bool expected;
};

class TruthUnderClientLocale : public ::testing::TestWithParam<TruthCase>
{
};

TEST_P(TruthUnderClientLocale, IsTheSameInEveryLocale)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected) << GetParam().what;
}

// "index", "distinct" and "ujis" again hold an i. The Hangul names are U+AC00 and U+AC01, which
// differ only in their last byte, 80 against 81; those rows ask whether the result is 0 and expect
// false. Byte E9 is a letter to a Latin-1 C library, yet the answer has to stay false.
INSTANTIATE_TEST_SUITE_P(
    Comparison, TruthUnderClientLocale,
    ::testing::Values(
        TruthCase{"isWordInString", [] { return isWordInString("file_id, index", "INDEX"); }, true},
        TruthCase{"isWordInString lower word", [] { return isWordInString("FILE_ID, INDEX", "index"); }, true},
        TruthCase{"Oracle reserves index", [] { return IsReservedWord(identity(YVDB_DB_ORA), "index"); }, true},
        TruthCase{"Oracle reserves distinct", [] { return IsReservedWord(identity(YVDB_DB_ORA), "distinct"); }, true},
        TruthCase{"YVEstring::EqualNoCase", [] { return Yve::YVEstring("index").EqualNoCase("INDEX"); }, true},
        TruthCase{"CollateNoCase tells two Hangul names apart",
                  [] { return Yve::U8CString("\xEA\xB0\x80").CollateNoCase("\xEA\xB0\x81") == 0; }, false},
        TruthCase{"stricmp tells two Hangul names apart",
                  [] { return Yve::Compat::stricmp("\xEA\xB0\x80", "\xEA\xB0\x81") == 0; }, false},
        TruthCase{"MySQL character set ujis", [] { return YVDB::GetMySQLCharsetMaxSize("ujis") == 3; }, true},
        TruthCase{"IsCharAlphaNumeric of a Latin-1 letter byte", [] { return Yve::Compat::IsCharAlphaNumeric('\xE9'); },
                  false}),
    [](const ::testing::TestParamInfo<TruthCase>& info) { return "row" + std::to_string(info.index); });

// The prefix differs from the one above, so row0 can appear in both. The same value E9 is a letter
// for iswalpha but not alphanumeric for isalnum, which is limited to ASCII.
INSTANTIATE_TEST_SUITE_P(
    Classification, TruthUnderClientLocale,
    ::testing::Values(TruthCase{"e acute is a letter", [] { return Yve::UChar::iswalpha(0xE9); }, true},
                      TruthCase{"Hangul is a letter", [] { return Yve::UChar::iswalpha(0xAC00); }, true},
                      TruthCase{"Hangul is alphanumeric", [] { return Yve::UChar::iswalnum(0xAC00); }, true},
                      TruthCase{"a Latin-1 letter is not ASCII alphanumeric", [] { return Yve::UChar::isalnum(0xE9); },
                                false},
                      TruthCase{"Informix allows a Hangul first character",
                                [] {
                                    // The function answers "not allowed", so the result is negated
                                    // to make true mean allowed; the MySQL row does the same.
                                    return !IsDBMSNotAllowedCharFPosUtf8(identity(YVDB_DB_INFORMIX), YVDB_DBO_TABLE,
                                                                         0xAC00, Yve::U8CString());
                                },
                                true},
                      TruthCase{"MySQL allows e acute in an 8-bit name with a locale",
                                [] {
                                    return !IsDBMSNotAllowedChar(identity(YVDB_DB_MySQL), YVDB_DBO_TABLE, 0xE9,
                                                                 Yve::U8CString("de_DE"), false);
                                },
                                true}),
    [](const ::testing::TestParamInfo<TruthCase>& info) { return "row" + std::to_string(info.index); });

} // namespace
