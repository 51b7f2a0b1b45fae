// Characters a DBMS allows in an unquoted identifier, and well-formed UTF-8.
#include "IdentityTestSupport.h"

#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/YVDBObjectKinds.h"

#include <string>

namespace {

constexpr uint64_t kTable = YVDB_DBO_TABLE;
// The object kind changes the answer for the same character: '@' on SQL Server is refused at the
// start of a table name but accepted at the start of a variable.
constexpr uint64_t kVariable = YVDB_DBO_VARIABLE;
constexpr uint32_t kCjk = 0x8868; // an ideograph: a letter above 256
// Lies between 128 and 255, the range where a code point and a single byte have the same number
// but not the same answer: MySQL refuses it as a code point, yet accepts it as a byte once a
// locale is given.
constexpr uint32_t kEAcute = 0xE9;

const Yve::U8CString kNoLocale;
const Yve::U8CString kLocale("en_US.UTF-8");

// Gives the tests without parameters their own suite name and still runs them under the locale set
// by the base fixture.
class AllowedCharacters : public IdentifierLocaleTest
{
};

TEST_F(AllowedCharacters, WellFormedUtf8)
{
    struct Row
    {
        // Held as std::string because two rows contain a NUL byte and are built with an explicit
        // length; a plain character pointer would end them at the NUL.
        std::string bytes;
        bool wellFormed;
    };
    // The rows sit on the borders of UTF-8. C2 80 is U+0080, the first two-byte character, while
    // C0 80, C1 BF and E0 9F BF are overlong forms. ED 9F BF (U+D7FF) and EE 80 80 (U+E000)
    // enclose the surrogates, so ED A0 80 and ED BF BF are refused. F4 8F BF BF is U+10FFFF, the
    // last code point, and F4 90 80 80 is one past it. Others stop in the middle of a sequence or
    // begin a new one too early, as E2 82 C3 A9 does. Empty text and an embedded NUL are both well
    // formed.
    const Row rows[] = {
        {"", true},
        {"Employees", true},
        {"\xC3\xA9", true},
        {"\xE8\xA1\xA8", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC0\x80", false},
        {"\xE0\x80\x80", false},
        {"\xF0\x80\x80\x80", false},
        {"\x80", false},
        {"\xED\xA0\x80", false},
        {"\xE2\x82", false},
        {"a\xE2\x82", false},
        {"\xF4\x90\x80\x80", false},
        {"\xC3\x28", false},
        {"\xFF", false},
        {"\xF8\x88\x80\x80\x80", false},
        {"\xC2\x80", true},
        {"\xED\x9F\xBF", true},
        {"\xEE\x80\x80", true},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80", true},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xED\xBF\xBF", false},
        {"\xF5\x80\x80\x80", false},
        {"\xF0\x9F\x98", false},
        {"\xE2\x82\xC3\xA9", false},
        {std::string("\xC3\0", 2), false},
        {std::string("a\0b", 3), true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsIdentifierInUtf8(Yve::U8CString(row.bytes)), row.wellFormed) << row.bytes;
}

// (DBMS, character, not allowed after the first position, not allowed first).
struct Utf8Case
{
    // Names the case in test output and plays no part in the checks.
    const char* what;
    DB_VERSION_INFO identity;
    uint64_t objectKind;
    uint32_t codepoint;
    // The sense is negative, as in the functions under test: true means refused. A pair of false,
    // true therefore reads as accepted later in the name but refused as its first character.
    bool notAllowed;
    bool notAllowedFirst;
};

// GoogleTest finds this overload through the namespace of Utf8Case, so it has to stay beside the
// struct; without it a failing case would be shown as raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os)
{
    *os << c.what;
}

class AllowedUtf8 : public IdentifierLocaleParamTest<Utf8Case>
{
};

TEST_P(AllowedUtf8, GeneralAndFirstPosition)
{
    const Utf8Case& c = GetParam();
    // The last argument is the PostgreSQL flag, held at false here; PostgresFlagRefusesNonAscii
    // covers true. The first-position function takes no such flag.
    EXPECT_EQ(IsDBMSNotAllowedCharUtf8(c.identity, c.objectKind, c.codepoint, kNoLocale, false), c.notAllowed);
    EXPECT_EQ(IsDBMSNotAllowedCharFPosUtf8(c.identity, c.objectKind, c.codepoint, kNoLocale), c.notAllowedFirst);
}

// Neither expectation follows from the other. The ideograph on PostgreSQL is accepted later but
// refused first, and on EnterpriseDB it is the reverse, so the first-position check can't be built
// as the general check plus extra refusals. Each identity gives only the kind and leaves subtype
// and version at -1. Code point 256 is refused while 257 is accepted, which fixes the edge of the
// gap for Sybase. Kind 500 shows that a number outside the known kinds still gets an answer for a
// plain letter.
INSTANTIATE_TEST_SUITE_P(
    IdentifierCharacters, AllowedUtf8,
    ::testing::Values(Utf8Case{"e acute everywhere refused (MySQL)", identity(YVDB_DB_MySQL), kTable, kEAcute, true,
                               true},
                      Utf8Case{"256 refused", identity(YVDB_DB_SYBASE), kTable, 256, true, true},
                      Utf8Case{"257 is a letter past the gap", identity(YVDB_DB_SYBASE), kTable, 257, false, false},
                      Utf8Case{"CJK PostgreSQL", identity(YVDB_DB_POSTGRESQL), kTable, kCjk, false, true},
                      Utf8Case{"CJK EnterpriseDB", identity(YVDB_DB_ENTERPRISEDB), kTable, kCjk, true, false},
                      Utf8Case{"CJK Greenplum", identity(YVDB_DB_GREENPLUM), kTable, kCjk, true, false},
                      Utf8Case{"CJK SQL Server", identity(YVDB_DB_MSSQL), kTable, kCjk, true, true},
                      Utf8Case{"CJK SQL Server variable first", identity(YVDB_DB_MSSQL), kVariable, kCjk, true, false},
                      Utf8Case{"CJK Oracle", identity(YVDB_DB_ORA), kTable, kCjk, true, true},
                      Utf8Case{"CJK DB2", identity(YVDB_DB_DB2), kTable, kCjk, true, false},
                      Utf8Case{"CJK HiRDB", identity(YVDB_DB_HIRDB), kTable, kCjk, false, true},
                      Utf8Case{"CJK vPostgres", identity(YVDB_DB_VPOSTGRES), kTable, kCjk, false, false},
                      Utf8Case{"CJK Sybase", identity(YVDB_DB_SYBASE), kTable, kCjk, false, false},
                      Utf8Case{"CJK MySQL", identity(YVDB_DB_MySQL), kTable, kCjk, false, false},
                      Utf8Case{"digit Oracle", identity(YVDB_DB_ORA), kTable, '7', false, true},
                      Utf8Case{"digit MySQL", identity(YVDB_DB_MySQL), kTable, '7', false, false},
                      Utf8Case{"digit Ingres", identity(YVDB_DB_INGRES), kTable, '7', false, false},
                      Utf8Case{"digit SingleStore", identity(YVDB_DB_SingleStoreDB), kTable, '7', false, false},
                      Utf8Case{"digit Teradata", identity(YVDB_DB_TERADATA), kTable, '7', false, false},
                      Utf8Case{"digit DB2", identity(YVDB_DB_DB2), kTable, '7', false, true},
                      Utf8Case{"at SQL Server table", identity(YVDB_DB_MSSQL), kTable, '@', false, true},
                      Utf8Case{"at SQL Server variable", identity(YVDB_DB_MSSQL), kVariable, '@', false, false},
                      Utf8Case{"at Sybase variable", identity(YVDB_DB_SYBASE), kVariable, '@', false, false},
                      Utf8Case{"at Oracle variable", identity(YVDB_DB_ORA), kVariable, '@', true, true},
                      Utf8Case{"colon Pervasive", identity(YVDB_DB_PERVASIVE), kTable, ':', true, false},
                      Utf8Case{"colon SAP HANA", identity(YVDB_DB_SAP_HANA), kTable, ':', true, false},
                      Utf8Case{"colon Oracle table", identity(YVDB_DB_ORA), kTable, ':', true, true},
                      Utf8Case{"colon Oracle variable", identity(YVDB_DB_ORA), kVariable, ':', true, false},
                      Utf8Case{"colon Firebird variable", identity(YVDB_DB_FIREBIRD), kVariable, ':', true, false},
                      Utf8Case{"colon InterBase variable", identity(YVDB_DB_INTERBASE), kVariable, ':', true, false},
                      Utf8Case{"colon Teradata variable", identity(YVDB_DB_TERADATA), kVariable, ':', false, false},
                      Utf8Case{"colon SeaBase variable", identity(YVDB_DB_SEABASE), kVariable, ':', false, false},
                      Utf8Case{"colon SeaBase table", identity(YVDB_DB_SEABASE), kTable, ':', true, true},
                      Utf8Case{"dollar MySQL", identity(YVDB_DB_MySQL), kTable, '$', false, false},
                      Utf8Case{"dollar PostgreSQL", identity(YVDB_DB_POSTGRESQL), kTable, '$', false, true},
                      Utf8Case{"hash Oracle", identity(YVDB_DB_ORA), kTable, '#', false, true},
                      Utf8Case{"hash SQL Server", identity(YVDB_DB_MSSQL), kTable, '#', false, false},
                      Utf8Case{"underscore DB2", identity(YVDB_DB_DB2), kTable, '_', false, true},
                      Utf8Case{"underscore PostgreSQL", identity(YVDB_DB_POSTGRESQL), kTable, '_', false, false},
                      Utf8Case{"hyphen Excel", identity(YVDB_DB_EXCEL), kTable, '-', true, true},
                      Utf8Case{"full stop Excel", identity(YVDB_DB_EXCEL), kTable, '.', true, true},
                      Utf8Case{"blank Excel", identity(YVDB_DB_EXCEL), kTable, ' ', false, true},
                      Utf8Case{"CJK Excel", identity(YVDB_DB_EXCEL), kTable, kCjk, false, false},
                      Utf8Case{"blank elsewhere", identity(YVDB_DB_SNOWFLAKE), kTable, ' ', true, true},
                      Utf8Case{"letter beyond the kinds", identity(500), kTable, 'a', false, false}));

TEST_F(AllowedCharacters, PostgresFlagRefusesNonAscii)
{
    const DB_VERSION_INFO postgres = identity(YVDB_DB_POSTGRESQL);
    // AllowedUtf8 expects the same character to be accepted on PostgreSQL with the flag off, so
    // the flag alone turns the answer. ASCII characters keep theirs, as the letter and the dollar
    // sign below show.
    EXPECT_TRUE(IsDBMSNotAllowedCharUtf8(postgres, kTable, kCjk, kNoLocale, true));
    EXPECT_FALSE(IsDBMSNotAllowedCharUtf8(postgres, kTable, 'a', kNoLocale, true));
    EXPECT_FALSE(IsDBMSNotAllowedCharUtf8(postgres, kTable, '$', kNoLocale, true));
    // The flag speaks only for PostgreSQL.
    EXPECT_FALSE(IsDBMSNotAllowedCharUtf8(identity(YVDB_DB_VPOSTGRES), kTable, kCjk, kNoLocale, true));
}

struct ByteCase
{
    const char* what;
    DB_VERSION_INFO identity;
    uint64_t objectKind;
    // An int, so that a byte read through a signed char can be passed as it arrives: 0xE9 is 233,
    // and 233 - 256 gives the -23 of the negative byte case.
    int character;
    // Chooses the locale name passed as an argument. This is separate from the process locale,
    // which the fixture sets for every case, so a case without a locale still runs under
    // en_US.UTF-8.
    bool withLocale;
    bool notAllowed;
    bool notAllowedFirst;
};

// A second overload for this struct; GoogleTest picks between the two by the parameter type.
void PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << c.what;
}

// Kept apart from AllowedUtf8 because a value-parameterized fixture is bound to one parameter
// type.
class AllowedBytes : public IdentifierLocaleParamTest<ByteCase>
{
};

TEST_P(AllowedBytes, GeneralAndFirstPosition)
{
    const ByteCase& c = GetParam();
    // Both branches are constants of the same type that outlive the test, so the reference stays
    // valid and no copy is made.
    const Yve::U8CString& locale = c.withLocale ? kLocale : kNoLocale;
    // The PostgreSQL flag is off here as well, so these rows say nothing about its effect on
    // single bytes.
    EXPECT_EQ(IsDBMSNotAllowedChar(c.identity, c.objectKind, c.character, locale, false), c.notAllowed);
    EXPECT_EQ(IsDBMSNotAllowedCharFPos(c.identity, c.objectKind, c.character, locale), c.notAllowedFirst);
}

// These expectations are not a copy of the UTF-8 table and can't be merged with it. A leading
// digit on MySQL is refused here but accepted there, and so is a leading colon on SAP HANA. The
// locale decides the bytes above 127: 0xE9 on MySQL or Excel is refused in both positions without
// one and accepted in both with one. A digit on Teradata is accepted either way. Kinds 60 and 131
// show the fallback, which refuses a blank and accepts a letter.
INSTANTIATE_TEST_SUITE_P(
    IdentifierCharacters, AllowedBytes,
    ::testing::Values(
        ByteCase{"byte above 127 without locale", identity(YVDB_DB_MySQL), kTable, 0xE9, false, true, true},
        ByteCase{"byte above 127 Excel without locale", identity(YVDB_DB_EXCEL), kTable, 0xE9, false, true, true},
        ByteCase{"e acute Excel with locale", identity(YVDB_DB_EXCEL), kTable, 0xE9, true, false, false},
        ByteCase{"e acute MySQL with locale", identity(YVDB_DB_MySQL), kTable, 0xE9, true, false, false},
        ByteCase{"negative byte", identity(YVDB_DB_MySQL), kTable, -23, false, true, true},
        ByteCase{"digit Oracle", identity(YVDB_DB_ORA), kTable, '7', false, false, true},
        ByteCase{"digit SQL Server", identity(YVDB_DB_MSSQL), kTable, '7', false, false, true},
        ByteCase{"digit MySQL", identity(YVDB_DB_MySQL), kTable, '7', false, false, true},
        ByteCase{"digit Teradata", identity(YVDB_DB_TERADATA), kTable, '7', false, false, false},
        ByteCase{"digit Teradata with locale", identity(YVDB_DB_TERADATA), kTable, '7', true, false, false},
        ByteCase{"at SQL Server", identity(YVDB_DB_MSSQL), kTable, '@', false, false, true},
        ByteCase{"at SQL Server variable", identity(YVDB_DB_MSSQL), kVariable, '@', false, false, false},
        ByteCase{"at Sybase variable", identity(YVDB_DB_SYBASE), kVariable, '@', false, false, false},
        ByteCase{"at Firebird", identity(YVDB_DB_FIREBIRD), kTable, '@', false, false, true},
        ByteCase{"colon Pervasive", identity(YVDB_DB_PERVASIVE), kTable, ':', false, true, false},
        ByteCase{"colon SAP HANA", identity(YVDB_DB_SAP_HANA), kTable, ':', false, true, true},
        ByteCase{"colon Oracle variable", identity(YVDB_DB_ORA), kVariable, ':', false, true, false},
        ByteCase{"colon Oracle table", identity(YVDB_DB_ORA), kTable, ':', false, true, true},
        ByteCase{"colon InterBase variable", identity(YVDB_DB_INTERBASE), kVariable, ':', false, true, false},
        ByteCase{"colon Teradata variable", identity(YVDB_DB_TERADATA), kVariable, ':', false, false, false},
        ByteCase{"colon SeaBase variable", identity(YVDB_DB_SEABASE), kVariable, ':', false, false, false},
        ByteCase{"dollar MySQL", identity(YVDB_DB_MySQL), kTable, '$', false, false, false},
        ByteCase{"dollar Oracle", identity(YVDB_DB_ORA), kTable, '$', false, false, true},
        ByteCase{"hash Oracle", identity(YVDB_DB_ORA), kTable, '#', false, false, true},
        ByteCase{"hash SQL Server", identity(YVDB_DB_MSSQL), kTable, '#', false, false, false},
        ByteCase{"underscore PostgreSQL", identity(YVDB_DB_POSTGRESQL), kTable, '_', false, false, false},
        ByteCase{"underscore DB2", identity(YVDB_DB_DB2), kTable, '_', false, false, true},
        ByteCase{"underscore C", identity(YVDB_DB_C), kTable, '_', false, false, false},
        ByteCase{"hyphen Excel", identity(YVDB_DB_EXCEL), kTable, '-', false, true, true},
        ByteCase{"full stop Excel", identity(YVDB_DB_EXCEL), kTable, '.', false, true, true},
        ByteCase{"blank Excel", identity(YVDB_DB_EXCEL), kTable, ' ', false, false, true},
        ByteCase{"letter Excel", identity(YVDB_DB_EXCEL), kTable, 'x', false, false, false},
        ByteCase{"blank elsewhere", identity(60), kTable, ' ', false, true, true},
        ByteCase{"letter beyond the kinds", identity(131), kTable, 'Q', false, false, false}));

} // namespace
