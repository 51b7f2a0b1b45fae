// Conversion of one name part: filters, length rules, reserved words,
// schema rules and temporary tables.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

// Sends single name parts through ConvertIdentifier and compares the returned text and the reason
// bits, which tell why a name was changed. A test binds a source and a target kind, sets rule
// members or options directly and calls Convert; IsReservedWord, OmitSchemaOption and
// QuoteSaphanaIdentifier are also called on their own. Rules stay set on a converter from one call
// to the next, so the steps inside a test build on each other and cannot be reordered freely.
// Oracle 11.2 is the usual target because its limit of 30 characters drives the length rules.
DB_VERSION_INFO Oracle11()
{
    return YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2);
}

// The sub type matters here only for Sybase, where 1 and 2 select sources that the conversion
// treats differently; other kinds pass -1.
DB_VERSION_INFO Kind(int64_t kind, int64_t subType = -1)
{
    return YVDBMakeVersionInfo(kind, subType);
}

// The count is of copies, not bytes: Repeat("é", 40) is 80 bytes long in UTF-8. A count of zero or
// less gives an empty string.
Yve::U8CString Repeat(const char* text, int count)
{
    Yve::U8CString result;
    for (int index = 0; index < count; ++index)
        result += text;
    return result;
}

// The reasons are reset before each call, so a value of 0 afterwards means that this call reported
// nothing. The kinds used in these tests are 0 for a table, 17 for a column, 36 for a schema and
// 42 for a variable.
Yve::U8CString Convert(CNormalizeName& converter, uint64_t kind, const Yve::U8CString& name, uint64_t& reasons,
                       const char* context = "")
{
    reasons = 0;
    return converter.ConvertIdentifier(0, kind, name, reasons, context);
}

} // namespace

TEST(IdentifierConversion, VariablePrefixesFollowTheTarget)
{
    // The "@" of SQL Server and Sybase gives way to the default prefix "v_", and is simply dropped
    // for Java. Firebird names have no sign to remove, yet still get the prefix for Oracle.
    // Towards SQL Server the "@" is added.
    const struct
    {
        DB_VERSION_INFO source;
        DB_VERSION_INFO target;
        const char* name;
        const char* expected;
    } cases[] = {
        {Kind(YVDB_DB_MSSQL), Oracle11(), "@total", "v_total"},
        {Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_JAVA), "@total", "total"},
        {Kind(YVDB_DB_SYBASE, 1), Kind(YVDB_DB_POSTGRESQL), "@total", "v_total"},
        {Kind(YVDB_DB_FIREBIRD), Oracle11(), "total", "v_total"},
        {Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL), "total", "@total"},
    };
    for (const auto& item : cases) {
        BoundConverter bound(item.source, item.target);
        uint64_t reasons = 0;
        EXPECT_EQ(Convert(bound.converter, 42, item.name, reasons), item.expected) << item.name;
        // The bit is tested with & and not by equality, so other reasons may be set along with it.
        EXPECT_TRUE(reasons & CNormalizeName::kReasonFirstCharacter) << item.name;
    }
}

TEST(IdentifierConversion, EmptyPartsAndPartsTheFiltersEmpty)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Oracle11());
    uint64_t reasons = 0;
    // An empty part never stays empty: it becomes "empty", or "QOX" once the character filter is
    // on.
    EXPECT_EQ(Convert(bound.converter, 0, "", reasons), "empty");
    bound.converter.m_RemoveNotAllowedChars = true;
    EXPECT_EQ(Convert(bound.converter, 0, "", reasons), "QOX");
    // Switched off again so that the following results come from the first-character rule alone.
    bound.converter.m_RemoveNotAllowedChars = false;
    bound.converter.m_RemoveNotAllowedFirstChars = true;
    EXPECT_EQ(Convert(bound.converter, 0, "_1_", reasons), "QOX");
    EXPECT_TRUE(reasons & CNormalizeName::kReasonFirstCharacter);
    // A name made of digits only is exempt and comes back whole with no reason set, whereas "1a"
    // loses its digit.
    EXPECT_EQ(Convert(bound.converter, 0, "123", reasons), "123");
    EXPECT_EQ(reasons, 0u);
    EXPECT_EQ(Convert(bound.converter, 0, "1a", reasons), "a");
    EXPECT_EQ(reasons, CNormalizeName::kReasonFirstCharacter);
    // With a replacement text the first character is exchanged instead of removed, although the
    // removal rule is still on: "_a" becomes "Xa" and not "a".
    bound.converter.m_FirstCharReplacement = "X";
    EXPECT_EQ(Convert(bound.converter, 0, "_a", reasons), "Xa");
}

TEST(IdentifierConversion, TheCharacterFilterNeverTouchesTheFirstCharacter)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Oracle11());
    bound.converter.m_NotAllowedCharReplacement = "_";
    uint64_t reasons = 0;
    // The leading "%" survives, while the blank and the last "%" become "_". Equality of the
    // reasons also proves that no first-character change was reported.
    EXPECT_EQ(Convert(bound.converter, 0, "%a b%", reasons), "%a_b_");
    EXPECT_EQ(reasons, CNormalizeName::kReasonCharacters);
    bound.converter.m_NotAllowedCharReplacement = "é";
    EXPECT_EQ(Convert(bound.converter, 0, "a b", reasons), "a`b"); // multi-byte replacement letters become "`"
    bound.converter.m_NotAllowedCharReplacement = "";
    // With no replacement text and removal on, unwanted characters vanish. The blank and the stray
    // byte both go, which leaves "ab".
    bound.converter.m_RemoveNotAllowedChars = true;
    EXPECT_EQ(Convert(bound.converter, 0, "a b\xff", reasons), "ab"); // not UTF-8: the byte walk
}

TEST(IdentifierConversion, LongNamesAreCutToTheLimit)
{
    const Yve::U8CString forty = Repeat("abcdefghij", 4);
    BoundConverter oracle(Kind(YVDB_DB_MSSQL), Oracle11());
    uint64_t reasons = 0;
    EXPECT_EQ(Convert(oracle.converter, 0, forty, reasons), forty.Left(30));
    EXPECT_EQ(reasons, CNormalizeName::kReasonTooLong);
    oracle.converter.m_KeepNameEnd = true;
    EXPECT_EQ(Convert(oracle.converter, 0, forty, reasons), forty.Right(30));
    // With truncation off the limit is not applied, whatever the other rules say: all 40
    // characters return and no reason is given.
    oracle.converter.m_TruncateToMaxLength = false;
    EXPECT_EQ(Convert(oracle.converter, 0, forty, reasons), forty);
    EXPECT_EQ(reasons, 0u);

    // PostgreSQL counts bytes and never cuts a letter in half.
    const Yve::U8CString twoByteLetters = Repeat("é", 40);
    BoundConverter postgres(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    EXPECT_EQ(Convert(postgres.converter, 0, twoByteLetters, reasons), Repeat("é", 31));
    EXPECT_EQ(reasons, CNormalizeName::kReasonTooLong);
    postgres.converter.m_KeepNameEnd = true;
    // The leading "a" shifts the letters by one byte. The name has 81 bytes, so keeping the last
    // 63 would start in the middle of a letter; that half is dropped too, leaving 31 letters.
    EXPECT_EQ(Convert(postgres.converter, 0, Yve::U8CString("a") + Repeat("é", 40), reasons), Repeat("é", 31));
    // Back to cutting at the end, which the next case needs to keep its leading "a".
    postgres.converter.m_KeepNameEnd = false;
    const Yve::U8CString mixed = Yve::U8CString("a") + Repeat("€", 30); // 1 + 90 bytes
    const Yve::U8CString cut = Convert(postgres.converter, 0, mixed, reasons);
    EXPECT_EQ(cut, Yve::U8CString("a") + Repeat("€", 20)); // 61 bytes: a 21st letter would make 64
}

TEST(IdentifierConversion, ShorteningRulesDropCharactersWhileTheNameIsTooLong)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Oracle11());
    const Yve::U8CString name = Yve::U8CString("a_b-c_d") + Repeat("x", 24); // 31 characters, limit 30
    uint64_t reasons = 0;
    bound.converter.m_RemoveNonAlnumIfTooLong = true;
    // Without a stop rule all three signs go, giving 28 characters, although removing one would
    // have been enough. The name still reports kReasonTooLong.
    EXPECT_EQ(Convert(bound.converter, 0, name, reasons), Yve::U8CString("abcd") + Repeat("x", 24));
    EXPECT_EQ(reasons, CNormalizeName::kReasonTooLong);
    // Now removal ends as soon as the name fits: only the first "_" goes, from 31 to 30
    // characters.
    bound.converter.m_StopNonAlnumRemovalAtLimit = true;
    EXPECT_EQ(Convert(bound.converter, 0, name, reasons), Yve::U8CString("ab-c_d") + Repeat("x", 24));
    EXPECT_EQ(Convert(bound.converter, 0, "a_b-c_d", reasons), "a_b-c_d"); // within the limit: untouched

    // The sign rule goes off so that the vowel rule is seen alone.
    bound.converter.m_RemoveNonAlnumIfTooLong = false;
    bound.converter.m_RemoveVowelsIfTooLong = true;
    // The same pattern with vowels: both go without a stop, leaving 29 characters; with it only
    // the "a" goes, leaving "be" and 28 times "x", exactly 30.
    const Yve::U8CString vowels = Yve::U8CString("bae") + Repeat("x", 28); // 31 characters
    EXPECT_EQ(Convert(bound.converter, 0, vowels, reasons), Yve::U8CString("b") + Repeat("x", 28));
    bound.converter.m_StopVowelRemovalAtLimit = true;
    EXPECT_EQ(Convert(bound.converter, 0, vowels, reasons), Yve::U8CString("be") + Repeat("x", 28));
}

TEST(IdentifierConversion, DynamicSqlServerNamesAreNeverShortened)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Oracle11());
    // 8 + 40 + 8 = 56 characters, well over Oracle's 30, yet the text between these two markers,
    // and the markers themselves, must pass unchanged.
    const Yve::U8CString name = Yve::U8CString("* SDynId") + Repeat("x", 40) + "* EDynId";
    uint64_t reasons = 0;
    EXPECT_EQ(Convert(bound.converter, 0, name, reasons), name);
    EXPECT_EQ(reasons, 0u);
}

TEST(IdentifierConversion, ReservedVariableNamesAreChangedForTheTarget)
{
    uint64_t reasons = 0;
    BoundConverter oracle(Kind(YVDB_DB_DB2), Oracle11());
    // Only variables are changed for Oracle. The same word as a table name, kind 0, stays as it
    // is.
    EXPECT_EQ(Convert(oracle.converter, 42, "SELECT", reasons), "SELECT2");
    EXPECT_EQ(Convert(oracle.converter, 0, "SELECT", reasons), "SELECT");
    BoundConverter postgres(Kind(YVDB_DB_DB2), Kind(YVDB_DB_POSTGRESQL));
    // PostgreSQL gets the word in quotes and in upper case, Greenplum in quotes with its case
    // kept. Treating the two targets alike would break one of these results.
    EXPECT_EQ(Convert(postgres.converter, 42, "select", reasons), "\"SELECT\"");
    BoundConverter greenplum(Kind(YVDB_DB_DB2), Kind(YVDB_DB_GREENPLUM));
    EXPECT_EQ(Convert(greenplum.converter, 42, "select", reasons), "\"select\"");
    // Between two Oracle sides a reserved word needs no change, since it was already usable as a
    // name in the source.
    BoundConverter same(Kind(YVDB_DB_ORA), Oracle11());
    EXPECT_EQ(Convert(same.converter, 42, "SELECT", reasons), "SELECT");
    BoundConverter csharp(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_CS));
    // For C# the prefix "rw" is used, and a table name is affected as well.
    EXPECT_EQ(Convert(csharp.converter, 0, "in", reasons), "rwin");
}

TEST(IdentifierConversion, RowidIsReservedInOracleExceptForInformixSources)
{
    BoundConverter fromInformix(Kind(YVDB_DB_INFORMIX), Oracle11());
    Yve::U8CString word("rowid");
    EXPECT_FALSE(fromInformix.converter.IsReservedWord(word, Oracle11()));
    // IsReservedWord takes the word by reference and may change it: when it answers no here, the
    // word comes back in upper case, and when it answers yes below, the spelling is kept. A caller
    // that needs the original spelling must hold its own copy.
    EXPECT_EQ(word, "ROWID");
    BoundConverter fromSqlServer(Kind(YVDB_DB_MSSQL), Oracle11());
    word = "RowId";
    EXPECT_TRUE(fromSqlServer.converter.IsReservedWord(word, Oracle11()));
    EXPECT_EQ(word, "RowId");
}

TEST(IdentifierConversion, TemporaryTablesTakeTheTargetsPrefix)
{
    // Names arrive with the caller's prefix "tmptbl", which is removed before the target's sign is
    // considered. For SQL Server the number of "#" depends on the source, and even on the Sybase
    // sub type; MySQL gets none. The context "temp" marks the name as a temporary table.
    const struct
    {
        DB_VERSION_INFO source;
        DB_VERSION_INFO target;
        const char* name;
        const char* expected;
    } cases[] = {
        {Kind(YVDB_DB_INFORMIX), Kind(YVDB_DB_MSSQL), "tmptblorders", "#orders"},
        {Kind(YVDB_DB_DB2), Kind(YVDB_DB_MSSQL), "tmptblorders", "##orders"},
        {Kind(YVDB_DB_SYBASE, 1), Kind(YVDB_DB_MSSQL), "tmptbl#orders", "##orders"},
        {Kind(YVDB_DB_SYBASE, 1), Oracle11(), "tmptbl#orders", "#orders"},
        {Kind(YVDB_DB_SYBASE, 2), Kind(YVDB_DB_MSSQL), "tmptbl#orders", "#orders"},
        {Kind(YVDB_DB_INFORMIX), Kind(YVDB_DB_MySQL), "tmptblorders", "orders"},
    };
    for (const auto& item : cases) {
        BoundConverter bound(item.source, item.target);
        uint64_t reasons = 0;
        EXPECT_EQ(Convert(bound.converter, 0, item.name, reasons, "temp"), item.expected) << item.name;
        EXPECT_TRUE(reasons & CNormalizeName::kReasonTemporaryTable);
    }
    // A name without the caller's prefix loses none of its own characters.
    BoundConverter bound(Kind(YVDB_DB_INFORMIX), Kind(YVDB_DB_MSSQL));
    uint64_t reasons = 0;
    // "orders" has six letters, just as many as "tmptbl", so a cut by length alone would leave
    // nothing of it.
    EXPECT_EQ(Convert(bound.converter, 0, "orders", reasons, "temp"), "#orders");
    // "tmp" is shorter than the prefix and equals its beginning; a partial match must not count.
    EXPECT_EQ(Convert(bound.converter, 0, "tmp", reasons, "temp"), "#tmp");
}

TEST(IdentifierConversion, SchemaRules)
{
    uint64_t reasons = 0;
    BoundConverter db2(Kind(YVDB_DB_DB2), Oracle11());
    // A dot inside a DB2 schema name belongs to the name. The quotes keep it from being read as a
    // separator between two parts.
    EXPECT_EQ(Convert(db2.converter, 36, "A.B", reasons), "\"A.B\"");

    BoundConverter emptied(Kind(YVDB_DB_MSSQL), Oracle11());
    SetOption(emptied.source, "EMPTY_SCHEMA", "1");
    // An omitted schema is not returned as an empty text but as the marker "dunmereempty".
    EXPECT_EQ(Convert(emptied.converter, 36, "sales", reasons), "dunmereempty");
    EXPECT_EQ(reasons, CNormalizeName::kReasonSchemaOmitted);
    // EMPTY_SCHEMA is still 1 here; the package option overrules it and the schema keeps its name.
    SetOption(emptied.source, "CONVERT_PACKAGE_TO_SCHEMA", "Yes");
    EXPECT_EQ(Convert(emptied.converter, 36, "sales", reasons), "sales");

    // A marker that is converted again must stay recognisable, so no rule for tables, columns,
    // schemas or variables may alter it.
    for (uint64_t kind : {0u, 17u, 36u, 42u})
        EXPECT_EQ(Convert(emptied.converter, kind, "dunmereempty", reasons), "dunmereempty") << kind;

    BoundConverter forced(Kind(YVDB_DB_MSSQL), Oracle11());
    // A target schema set on the converter replaces whatever schema comes in, until
    // CONVERT_DBO_SCHEMA_ONLY limits that to dbo, matched without regard to case.
    forced.converter.m_TargetSchema = "S";
    EXPECT_EQ(Convert(forced.converter, 36, "anything", reasons), "S");
    SetOption(forced.source, "CONVERT_DBO_SCHEMA_ONLY", "1");
    EXPECT_EQ(Convert(forced.converter, 36, "DBO", reasons), "S");
    EXPECT_EQ(Convert(forced.converter, 36, "sales", reasons), "sales");

    BoundConverter sybase(Kind(YVDB_DB_SYBASE, 2), Kind(YVDB_DB_MSSQL));
    EXPECT_EQ(Convert(sybase.converter, 36, "DBA", reasons), "dbo");
    BoundConverter informix(Kind(YVDB_DB_INFORMIX), Oracle11());
    // No option is set here: the schema named after Informix is omitted by itself, in this
    // spelling too.
    EXPECT_EQ(Convert(informix.converter, 36, "Informix", reasons), "dunmereempty");
}

TEST(IdentifierConversion, OmitSchemaOptionRules)
{
    BoundConverter postgres(Kind(YVDB_DB_POSTGRESQL), Oracle11());
    EXPECT_TRUE(postgres.converter.OmitSchemaOption("PUBLIC")); // never a valid schema there
    EXPECT_FALSE(postgres.converter.OmitSchemaOption("sales"));
    // The value 2 omits less than 1: "sales" stays for this pair, while an Informix source loses
    // only its default schema.
    SetOption(postgres.source, "EMPTY_SCHEMA", "2");
    EXPECT_FALSE(postgres.converter.OmitSchemaOption("sales"));
    BoundConverter informix(Kind(YVDB_DB_INFORMIX), Oracle11());
    SetOption(informix.source, "EMPTY_SCHEMA", "2");
    EXPECT_TRUE(informix.converter.OmitSchemaOption("informix")); // the source's default schema
    EXPECT_FALSE(informix.converter.OmitSchemaOption("sales"));
    // A target schema turns the omission off, even for the default schema that was omitted just
    // before.
    informix.converter.m_TargetSchema = "T";
    EXPECT_FALSE(informix.converter.OmitSchemaOption("informix"));
    BoundConverter toMySql(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MySQL));
    SetOption(toMySql.source, "EMPTY_SCHEMA", "2");
    // For a MySQL target the value 2 omits an ordinary schema as well, so its effect cannot be
    // told from the option alone.
    EXPECT_TRUE(toMySql.converter.OmitSchemaOption("sales"));
}

TEST(IdentifierConversion, SapHanaQuotesPartsWithLowerCaseLetters)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_SAP_HANA));
    Yve::U8CString a("Sales"), b("ORDERS"), c;
    // The three parts are changed in place. The call is made once before the option is stored, to
    // show that quoting is off by default.
    bound.converter.QuoteSaphanaIdentifier(a, b, c);
    EXPECT_EQ(a, "Sales"); // the option is not set
    SetOption(bound.source, "SAPHANA_QUOTED_IDENTIFIERS", "1");
    bound.converter.QuoteSaphanaIdentifier(a, b, c);
    EXPECT_EQ(a, "\"Sales\"");
    EXPECT_EQ(b, "ORDERS");
    // An empty part stays empty; a pair of quotes around nothing would look like a part that is
    // present.
    EXPECT_TRUE(c.IsEmpty());
}

TEST(IdentifierConversion, ColumnCaseAndTrailingBlanksForMySql)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MySQL));
    bound.converter.m_ColumnNameCase = 2;
    uint64_t reasons = 0;
    // Column case 2 gives lower case and 1 upper case. The two blanks at the end are dropped as
    // well.
    EXPECT_EQ(Convert(bound.converter, 17, "Name  ", reasons), "name");
    bound.converter.m_ColumnNameCase = 1;
    EXPECT_EQ(Convert(bound.converter, 17, "Name", reasons), "NAME");
    // The column case applies to columns only, so a table name keeps its letters.
    EXPECT_EQ(Convert(bound.converter, 0, "Name", reasons), "Name");
}

#include "core/TraceCapture.h"

using IdentifierConversionTrace = TraceCaptureTest;

TEST_F(IdentifierConversionTrace, ANameOfNoLetterOrDigitKeepsItsTextAndIsTraced)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Oracle11());
    bound.converter.m_RemoveNonAlnumIfTooLong = true;
    bound.converter.m_TruncateToMaxLength = true;
    uint64_t reasons = 0;
    // Removing all signs from 31 underscores would leave no name. The rule therefore gives up,
    // leaves the text and traces it, and the ordinary cut to 30 follows.
    const Yve::U8CString underscores = Repeat("_", 31);
    // Cleared after the binding, so that the count of one below covers just the conversion.
    traces().clear();
    EXPECT_EQ(Convert(bound.converter, 0, underscores, reasons), underscores.Left(30));
    ASSERT_EQ(traces().size(), 1u);
    EXPECT_EQ(traces()[0], "\nConvertIdentifier: incorrect identifier.\n");
}

TEST_F(IdentifierConversionTrace, AnUnboundSourceReadsItsOptionsAsUnsetAndTraces)
{
    CNormalizeName converter;
    // With no source bound the option cannot be read. The call must neither throw nor omit the
    // schema; the failure shows only in the trace.
    EXPECT_FALSE(converter.OmitSchemaOption("s"));
    EXPECT_FALSE(traces().empty());
    EXPECT_NE(traces()[0].find("FAILED to get str param. Unsupported object type"), std::string::npos);
}
