// Normalising regular and quoted identifiers for a source DBMS, through
// identities or through descriptions, and upper-casing UTF-8 text.
#include "IdentityTestSupport.h"

#include "registry/IdentifierNormalisation.h"

#include <utf8.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const DB_VERSION_INFO kOracle = identity(YVDB_DB_ORA, -1, 19, 0);
const DB_VERSION_INFO kPostgres = identity(YVDB_DB_POSTGRESQL, -1, 14, 0);
const DB_VERSION_INFO kMssql = identity(YVDB_DB_MSSQL, -1, 15, 0);
const DB_VERSION_INFO kMySQL = identity(YVDB_DB_MySQL, -1, 8, 0);
const DB_VERSION_INFO kNone = identity(60);

class Normalisation : public IdentifierLocaleTest
{
};

TEST_F(Normalisation, RegularNamesFoldAsTheSourceFolds)
{
    struct Row
    {
        const char* what;
        DB_VERSION_INFO source;
        DB_VERSION_INFO target;
        long caseCode;
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"Oracle upper-cases whatever the code", kOracle, kNone, 2, "Emp", "EMP"},
        {"DB2", identity(YVDB_DB_DB2), kNone, 3, "Emp", "EMP"},
        {"SAP HANA", identity(YVDB_DB_SAP_HANA), kNone, 4, "Emp", "EMP"},
        {"PostgreSQL lower case", kPostgres, kNone, 2, "Emp", "emp"},
        {"PostgreSQL upper case", kPostgres, kNone, 1, "Emp", "EMP"},
        {"PostgreSQL mixed", kPostgres, kNone, 4, "Emp", "Emp"},
        {"SQL Server keeps", kMssql, kNone, 1, "Emp", "Emp"},
        {"MySQL keeps", kMySQL, kNone, 1, "Emp", "Emp"},
        {"Ingres keeps", identity(YVDB_DB_INGRES), kNone, 2, "Emp", "Emp"},
        {"HiRDB target keeps", kOracle, identity(YVDB_DB_HIRDB), 1, "Emp", "Emp"},
        {"non-ASCII letters fold too", kOracle, kNone, 1, "\xC3\xA9l\xC3\xA8ve", "\xC3\x89L\xC3\x88VE"},
        {"lower-casing non-ASCII", kPostgres, kNone, 2, "\xC3\x89L\xC3\x88VE", "\xC3\xA9l\xC3\xA8ve"},
        {"invalid UTF-8 bytes pass through", kOracle, kNone, 1,
         "ab\xFF\x80"
         "c",
         "AB\xFF\x80"
         "C"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormalizeRegularIdentifier(row.name, row.source, row.target, row.caseCode), row.expected) << row.what;
}

TEST_F(Normalisation, QuotedNamesLoseTheirQuotesOnly)
{
    struct Row
    {
        const char* what;
        const char* name;
        const char* quote;
        long caseCode;
        const char* expected;
    };
    const Row rows[] = {
        {"case kept", "\"Emp\"", "\"", 3, "Emp"},
        {"upper case", "\"Emp\"", "\"", 1, "EMP"},
        {"lower case", "\"Emp\"", "\"", 2, "emp"},
        {"brackets", "[Emp]", "[", 3, "Emp"},
        {"backquotes", "`Emp`", "`", 3, "Emp"},
        {"doubled quote inside", "\"a\"\"b\"", "\"", 3, "a\"b"},
        {"doubled closing bracket inside", "[a]]b]", "[", 3, "a]b"},
        {"doubled backquote inside", "`a``b`", "`", 3, "a`b"},
        {"unclosed keeps its last character", "\"Emp", "\"", 3, "Emp"},
        {"quote alone", "\"", "\"", 3, ""},
        {"empty quoted name", "\"\"", "\"", 3, ""},
        {"non-ASCII inside", "\"\xE8\xA1\xA8\xC3\xA9\"", "\"", 3, "\xE8\xA1\xA8\xC3\xA9"},
        {"multi-character quote", "<<x<<", "<<", 3, "x"},
        {"invalid UTF-8 inside", "\"\xFF\x80\"", "\"", 3, "\xFF\x80"},
        {"truncated sequence before the closing quote", "\"a\xE2\x82\"", "\"", 3, "a\xE2\x82"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormalizeQuotedIdentifier(row.name, kOracle, row.caseCode, row.quote), row.expected) << row.what;
}

TEST_F(Normalisation, ChoosingQuotedOrRegular)
{
    struct Row
    {
        const char* what;
        DB_VERSION_INFO source;
        const char* quote;
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"Oracle quoted keeps case", kOracle, "\"", "\"Emp\"", "Emp"},
        {"Oracle regular upper-cases", kOracle, "\"", "Emp", "EMP"},
        {"SQL Server brackets without a quote text", kMssql, "", "[Emp]", "Emp"},
        {"Sybase brackets", identity(YVDB_DB_SYBASE, 1), "", "[Emp]", "Emp"},
        {"PostgreSQL brackets are plain", kPostgres, "", "[Emp]", "[emp]"},
        {"MySQL backquotes", kMySQL, "", "`Emp`", "Emp"},
        {"Access backquotes", identity(YVDB_DB_ACCESS), "", "`Emp`", "Emp"},
        {"Oracle backquotes are plain", kOracle, "", "`Emp`", "`EMP`"},
        {"double quote for every DBMS", kPostgres, "", "\"Emp\"", "Emp"},
        {"null quote text", kPostgres, nullptr, "\"Emp\"", "Emp"},
        {"null name", kPostgres, "\"", nullptr, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormalizeIdentifier(row.name, row.source, kNone, 2, row.quote, 3), row.expected) << row.what;
}

// A description that answers scripted codes.
struct ScriptedDescription
{
    DB_VERSION_INFO version = YVDBMakeVersionInfo(60, -1);
    int versionResult = 0;
    long identifierCase = 0;
    int identifierCaseResult = 0;
    long quotedCase = 3;
    int quotedCaseResult = 0;
    std::string quote = "\"";
    int quoteResult = 0;

    int get_DbmsVersion(DB_VERSION_INFO* out)
    {
        if (versionResult >= 0)
            *out = version;
        return versionResult;
    }
    int get_IdentifierCase(long* out)
    {
        if (identifierCaseResult >= 0)
            *out = identifierCase;
        return identifierCaseResult;
    }
    int get_QuotedIdentifierCase(long* out)
    {
        if (quotedCaseResult >= 0)
            *out = quotedCase;
        return quotedCaseResult;
    }
    int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length)
    {
        if (quoteResult < 0)
            return quoteResult;
        *length = quote.size();
        if (size == 0)
            return 0;
        const size_t copied = std::min(quote.size(), size - 1);
        std::memcpy(buf, quote.data(), copied);
        buf[copied] = '\0';
        return 0;
    }
};

TEST_F(Normalisation, ThroughDescriptions)
{
    auto source = std::make_shared<ScriptedDescription>();
    std::shared_ptr<ScriptedDescription> none;
    EXPECT_EQ(NormalizeIdentifier("Emp", none, none), "Emp");

    source->version = kPostgres;
    source->identifierCase = 2;
    EXPECT_EQ(NormalizeIdentifier("Emp", source, none), "emp");
    EXPECT_EQ(NormalizeIdentifier("\"Emp\"", source, none), "Emp");

    // The target's identity reaches the regular rule (HiRDB keeps the name).
    auto hirdb = std::make_shared<ScriptedDescription>();
    hirdb->version = identity(YVDB_DB_HIRDB);
    EXPECT_EQ(NormalizeIdentifier("Emp", source, hirdb), "Emp");

    // Unsupported answers fall back to the guesses of the source's DBMS.
    source->identifierCaseResult = -3;
    source->quotedCaseResult = -3;
    EXPECT_EQ(NormalizeIdentifier("Emp", source, none), "emp");
    source->quoteResult = -3;
    EXPECT_EQ(NormalizeIdentifier("\"Emp\"", source, none), "Emp");
    source->version = kMySQL;
    EXPECT_EQ(NormalizeIdentifier("`Emp`", source, none), "Emp");
    source->version = identity(YVDB_DB_INGRES);
    EXPECT_EQ(NormalizeIdentifier("`Emp`", source, none), "Emp");
    // Access reads backquotes by its first byte, whatever the quote text.
    source->version = identity(YVDB_DB_ACCESS);
    EXPECT_EQ(NormalizeIdentifier("`Emp`", source, none), "Emp");
    EXPECT_EQ(NormalizeIdentifier("\"Emp\"", source, none), "Emp");

    // Any other failure gives the name back unchanged.
    for (int ScriptedDescription::*result :
         {&ScriptedDescription::versionResult, &ScriptedDescription::identifierCaseResult,
          &ScriptedDescription::quotedCaseResult, &ScriptedDescription::quoteResult}) {
        auto failing = std::make_shared<ScriptedDescription>();
        failing->version = kOracle;
        (*failing).*result = -1;
        EXPECT_EQ(NormalizeIdentifier("\"Emp\"", failing, none), "\"Emp\"");
    }
}

TEST_F(Normalisation, Utf8MakeUpperMapsCodePointByCodePoint)
{
    Yve::U8CString text("stra\xC3\x9F"
                        "e \xC3\xA9t\xC3\xA9 \xD0\xB4 \xE8\xA1\xA8");
    Utf8MakeUpper(text);
    // Sharp s has no one-character upper case and stays.
    EXPECT_EQ(text, "STRA\xC3\x9F"
                    "E \xC3\x89T\xC3\x89 \xD0\x94 \xE8\xA1\xA8");

    Yve::U8CString empty;
    Utf8MakeUpper(empty);
    EXPECT_EQ(empty, "");

    for (const char* invalid : {"ab\xFF", "\xC3", "\xE2\x82", "\xED\xA0\x80", "a\x80"}) {
        Yve::U8CString text2(invalid);
        EXPECT_THROW(Utf8MakeUpper(text2), utf8::exception) << invalid;
        EXPECT_EQ(text2, invalid);
    }
}

} // namespace
