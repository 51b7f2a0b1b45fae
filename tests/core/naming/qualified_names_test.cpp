// Qualified names: the DBMS-pair rules, the options, the per-kind rules and
// the report entry; and a sweep of hostile names through every target.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace namingtest;

namespace {

// Leaves out the version numbers, for cases that depend on the DBMS and its sub type alone.
DB_VERSION_INFO Kind(int64_t kind, int64_t subType = -1)
{
    return YVDBMakeVersionInfo(kind, subType);
}

const DB_VERSION_INFO kOracle11 = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2);
// The largest value of the unsigned type stands for a name whose kind is not known.
constexpr uint64_t kNoKind = std::numeric_limits<uint64_t>::max();

// The four parts of a qualified name, used for input and output alike: a conversion overwrites
// them, so a test that wants to convert the same name twice has to build it twice.
struct Name
{
    Yve::U8CString database, schema, object, member;
};

// A converter bound to one source and one target, with a short call for the tests. Names recorded
// by one call influence later calls on the same object, so cases that must not affect each other
// each make their own.
struct Qualified
{
    Qualified(DB_VERSION_INFO source, DB_VERSION_INFO target)
        : bound(source, target)
    {
    }

    // Changes the parts of the name in place and returns 0 on success. The two target names come
    // last here so that they can be left out, but the converter takes them before the context.
    int Normalize(uint64_t kind, Name& name, const char* context = "", bool record = true, double level = 0.0,
                  const char* objectTarget = "", const char* memberTarget = "")
    {
        return bound.converter.NormalizeName(kind, name.database, name.schema, name.object, name.member, objectTarget,
                                             memberTarget, context, record, level);
    }

    // The one report key recorded, or an empty key.
    CObjects OnlyReportKey()
    {
        // Without this check an empty map would have its end dereferenced. With the empty key the
        // test fails at its comparison instead.
        if (bound.converter.GetReportMap().size() != 1)
            return {};
        return bound.converter.GetReportMap().begin()->first;
    }

    BoundConverter bound;
};

} // namespace

TEST(QualifiedNames, DualIsOraclesOwn)
{
    Qualified fromDb2(Kind(YVDB_DB_DB2), kOracle11);
    // All parts are filled, to show that everything except the object is cleared. The result is
    // the bare "dual", and no report entry is made for it.
    Name name{"db", "SYSIBM", "DUAL", "x"};
    EXPECT_EQ(fromDb2.Normalize(0, name), 0);
    EXPECT_TRUE(name.database.IsEmpty() && name.schema.IsEmpty() && name.member.IsEmpty());
    EXPECT_EQ(name.object, "dual");
    EXPECT_TRUE(fromDb2.bound.converter.GetReportMap().empty());

    // With Oracle on both sides the rule does not apply, and the name keeps its schema and its
    // case.
    Qualified fromOracle(Kind(YVDB_DB_ORA), kOracle11);
    Name unchanged{"db", "SYS", "DUAL", ""};
    EXPECT_EQ(fromOracle.Normalize(0, unchanged), 0);
    EXPECT_EQ(unchanged.schema, "SYS");
    EXPECT_EQ(unchanged.object, "DUAL");
    EXPECT_TRUE(fromOracle.bound.converter.GetReportMap().empty());
}

TEST(QualifiedNames, Db2CatalogSchemas)
{
    Qualified toDb2(Kind(YVDB_DB_ORA), Kind(YVDB_DB_DB2));
    // Only the schema is rewritten, enclosed in its given case. The database is dropped, while the
    // object and member pass through unchanged, without the usual preparation.
    Name name{"db", "sysibm", "Tables", "c"};
    EXPECT_EQ(toDb2.Normalize(0, name), 0);
    EXPECT_EQ(name.schema, "\"sysibm\"");
    EXPECT_TRUE(name.database.IsEmpty());
    EXPECT_EQ(name.object, "Tables");
    EXPECT_EQ(name.member, "c");
}

TEST(QualifiedNames, AColumnWithoutItsTableIsRefused)
{
    Qualified bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_POSTGRESQL));
    Name name{"", "S", "", "c"};
    // The refusal comes before anything is stored: neither the repository nor the report may hold
    // a trace of the incomplete path.
    EXPECT_EQ(bound.Normalize(17, name), CNormalizeName::kMissingObjectName);
    EXPECT_EQ(bound.bound.converter.GetSourceRepository().GetRecordCount(), 0u);
    EXPECT_TRUE(bound.bound.converter.GetReportMap().empty());
}

TEST(QualifiedNames, TablesAndColumnsForOracle)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    Name table{"", "sales", "orders", ""};
    EXPECT_EQ(bound.Normalize(0, table), 0);
    EXPECT_EQ(table.schema, "sales");
    EXPECT_EQ(table.object, "orders");
    // Built anew because the first call has already written its result into the other variable.
    Name again{"", "sales", "orders", ""};
    bound.Normalize(0, again);
    EXPECT_EQ(again.object, "orders"); // the recorded name, not a new one
    // A column path runs through its table, so the schema and table parts must come back exactly
    // as the table itself was converted.
    Name column{"", "sales", "orders", "id"};
    EXPECT_EQ(bound.Normalize(17, column), 0);
    EXPECT_EQ(column.schema, "sales");
    EXPECT_EQ(column.object, "orders");
    EXPECT_EQ(column.member, "id");
}

TEST(QualifiedNames, DatabaseLinksBecomeSchemas)
{
    Qualified bound(Kind(YVDB_DB_ORA), kOracle11);
    // The options are set on the source description after the converter was bound to it, and they
    // still take effect.
    SetOption(bound.bound.source, "CONVERT_DBLINK_TO_SCHEMA", "1");
    SetOption(bound.bound.source, "DATABASE_NAME", "HOME");
    // The link name in the database part takes the place of the schema S, and the database part is
    // then cleared.
    Name linked{"REMOTE1", "S", "T", ""};
    EXPECT_EQ(bound.Normalize(0, linked), 0);
    EXPECT_EQ(linked.schema, "REMOTE1");
    EXPECT_TRUE(linked.database.IsEmpty());
    // HOME equals the DATABASE_NAME option, so this is not a remote link and the name keeps its
    // own schema.
    Name home{"HOME", "S", "T2", ""};
    bound.Normalize(0, home);
    EXPECT_EQ(home.schema, "S");

    // A link listed in this map gets the mapped name as its schema, so REMOTE2 becomes LINKED and
    // not REMOTE2.
    YVDB::TextToTextMap targets{{"REMOTE2", "LINKED"}};
    CYVDBOptionWrapper::SetOptSetParam<YVDB::TextToTextMap>(bound.bound.source.get(), "DBLINK_TARGET_NAME", targets);
    Name mapped{"REMOTE2", "S", "T3", ""};
    bound.Normalize(0, mapped);
    EXPECT_EQ(mapped.schema, "LINKED");
}

TEST(QualifiedNames, AliasesWithADigitSchemaLoseIt)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    Name alias{"", "123", "", ""};
    EXPECT_EQ(bound.Normalize(40, alias), 0);
    EXPECT_TRUE(alias.schema.IsEmpty());
    Name named{"", "sales", "", ""};
    EXPECT_EQ(bound.Normalize(40, named), 0);
    EXPECT_TRUE(named.schema.IsEmpty()); // aliases never keep a schema
}

TEST(QualifiedNames, CursorsOfSqlServerLoseTheirAt)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // The leading @ gives way to "v_", so @cur1 becomes v_cur1. The procedure and schema only
    // locate the cursor and are cleared from the result.
    Name cursor{"", "dbo", "proc1", "@cur1"};
    EXPECT_EQ(bound.Normalize(39, cursor), 0);
    EXPECT_EQ(cursor.member, "v_cur1");
    EXPECT_TRUE(cursor.schema.IsEmpty());
    EXPECT_TRUE(cursor.object.IsEmpty());
}

TEST(QualifiedNames, SchemaIntoObjectName)
{
    Qualified bound(Kind(YVDB_DB_ORA), kOracle11);
    SetOption(bound.bound.source, "SCHEMA_TO_OBJ_NAME", "1");
    // The delimiters around the object are taken off before the parts are joined; otherwise they
    // would end up in the middle of sales_orders.
    Name name{"", "sales", "\"orders\"", ""};
    EXPECT_EQ(bound.Normalize(0, name), 0);
    EXPECT_EQ(name.object, "sales_orders");
    EXPECT_TRUE(name.schema.IsEmpty());
}

TEST(QualifiedNames, InformixDatabasesBecomeSchemasWithTheirSuffix)
{
    Qualified bound(Kind(YVDB_DB_INFORMIX), Kind(YVDB_DB_MSSQL));
    SetOption(bound.bound.source, "CONVERT_DATABASE_TO_SCHEMA", "1");
    SetOption(bound.bound.source, "SCHEMA_SUFFIX", "_x");
    // The database replaces the schema and the suffix is added to it: stores and _x give stores_x.
    // The original schema, informix, is lost.
    Name name{"stores", "informix", "items", ""};
    EXPECT_EQ(bound.Normalize(0, name), 0);
    EXPECT_EQ(name.schema, "stores_x");
    EXPECT_TRUE(name.database.IsEmpty());
    SetOption(bound.bound.source, "OUTSCHEMA", "OUT");
    // Another object name is used, so that the path is new and not answered from the record of the
    // first call. The OUTSCHEMA value goes before the database name, and the suffix is added to it
    // as well.
    Name out{"stores", "informix", "items2", ""};
    bound.Normalize(0, out);
    EXPECT_EQ(out.schema, "OUT_x");
}

TEST(QualifiedNames, HyphenatedCobolMembersAreQuotedForOracle)
{
    Qualified bound(Kind(YVDB_DB_COBOL), kOracle11);
    // A hyphen needs delimiters in Oracle. The name is kept and enclosed, not altered.
    Name name{"", "S", "T", "CUST-NO"};
    EXPECT_EQ(bound.Normalize(17, name), 0);
    EXPECT_EQ(name.member, "\"CUST-NO\"");
}

TEST(QualifiedNames, TemporaryTablesFromInformix)
{
    Qualified bound(Kind(YVDB_DB_INFORMIX), Kind(YVDB_DB_MSSQL));
    // The context "temp" marks the name as temporary, which for a SQL Server target means a
    // leading # on the object.
    Name name{"", "", "orders", ""};
    EXPECT_EQ(bound.Normalize(0, name, "temp"), 0);
    EXPECT_EQ(name.object, "#orders");
    // A column path of a temporary table has the prefix on its table level only.
    Name column{"", "", "orders", "id"};
    EXPECT_EQ(bound.Normalize(17, column, "temp"), 0);
    EXPECT_EQ(column.object, "#orders");
    EXPECT_EQ(column.member, "id");
}

TEST(QualifiedNames, ATemporaryNameWithoutItsTableNeverReadsPastThePath)
{
    // Sybase ASE lets a table-level name without its table through; the
    // temporary prefix then has no table level to go to.
    Qualified bound(Kind(YVDB_DB_SYBASE, 1), kOracle11);
    Name column{"", "", "", "id"};
    EXPECT_EQ(bound.Normalize(17, column, "temp"), 0);
    EXPECT_EQ(column.object, "id"); // three levels come back as schema and object
    EXPECT_TRUE(column.member.IsEmpty());
    // With no part filled there is no level at all to take the prefix. The call still succeeds and
    // leaves the object empty.
    Name table{"", "", "", ""};
    EXPECT_EQ(bound.Normalize(0, table, "temp"), 0);
    EXPECT_TRUE(table.object.IsEmpty());
}

TEST(QualifiedNames, TheReportEntryCarriesTheFinalNameAndEveryReason)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // The blank in "my orders" is not allowed and becomes this text, giving my_orders.
    bound.bound.converter.m_NotAllowedCharReplacement = "_";
    Name name{"", "sales", "my orders", ""};
    EXPECT_EQ(bound.Normalize(0, name, "", true), 0);
    const CObjects key = bound.OnlyReportKey();
    // The key keeps the name as it was before the conversion, with the schema in front. The
    // converted name is in the value.
    EXPECT_EQ(key.name, "sales.my orders");
    EXPECT_EQ(key.type, 0u);
    const CConvertedName& value = bound.bound.converter.GetReportMap().begin()->second;
    EXPECT_EQ(value.name, "sales.my_orders");
    EXPECT_EQ(value.reasons, CNormalizeName::kReasonCharacters);
    std::vector<XmlElement> elements;
    EXPECT_TRUE(ParseXml(bound.bound.converter.GetNormalizeNameReport().bytes(), elements));

    // With recording off the name is converted without adding an entry, so the report still holds
    // only the first name.
    Name unrecorded{"", "sales", "other table", ""};
    bound.Normalize(0, unrecorded, "", false);
    EXPECT_EQ(bound.bound.converter.GetReportMap().size(), 1u);
}

TEST(QualifiedNames, TheLevelArgumentSetsTheNonZeroLevel)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // Negative zero equals zero and leaves the flag off. A NaN is unequal to everything, zero
    // included, and so switches it on.
    for (double level : {0.0, 1.5, -0.0, std::nan("")}) {
        Name name{"", "s", "t", ""};
        bound.Normalize(0, name, "", false, level);
        EXPECT_EQ(bound.bound.converter.m_NonZeroLevel, level != 0.0) << level;
    }
}

TEST(QualifiedNames, BoundIdentifiersAreSubstitutedFirst)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // The new names come first and the ones to be replaced second. The substitution happens before
    // the report key is formed, which is why the key reads S2.T2.C2 and not s.t.c.
    bound.bound.converter.BindIdentifier({"S2", "T2", "C2"}, {"s", "t", "c"});
    Name name{"", "s", "t", "c"};
    EXPECT_EQ(bound.Normalize(17, name), 0);
    EXPECT_EQ(name.schema, "S2");
    EXPECT_EQ(name.object, "T2");
    EXPECT_EQ(name.member, "C2");
    EXPECT_EQ(bound.OnlyReportKey().name, "S2.T2.C2");
}

TEST(QualifiedNames, ANameWithoutAKindIsATable)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), kOracle11);
    Name name{"", "s", "t", ""};
    // The name is treated and reported as kind 0.
    EXPECT_EQ(bound.Normalize(kNoKind, name), 0);
    EXPECT_EQ(bound.OnlyReportKey().type, 0u);
}

// These rules run before the conversion proper, so the report key already shows the renamed part.
// An index or key named like its table, whatever the case, gets _idx for PostgreSQL or _cns for
// SQL Server: ORDERS on the table orders becomes ORDERS_idx.
TEST(KindRules, BeforeRulesRenameForTheTarget)
{
    const struct
    {
        DB_VERSION_INFO source;
        DB_VERSION_INFO target;
        uint64_t kind;
        Name in;
        const char* object;
        const char* member;
        // How much of the path the key holds depends on the source as well: the same index for SQL
        // Server is s.orders.ix coming from Oracle, but only ix coming from SQL Server.
        const char* key;
    } cases[] = {
        {Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MySQL), 0, {"", "s", "CON", ""}, "CON_", "", "s.CON_"},
        {Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MySQL), 17, {"", "s", "con", "x"}, "con_", "x", "s.con_.x"},
        {Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL), 17, {"", "s", "t", "ctid"}, "t", "ctid1", "s.t.ctid1"},
        {Kind(YVDB_DB_MSSQL),
         Kind(YVDB_DB_POSTGRESQL),
         33,
         {"", "s", "orders", "ORDERS"},
         "",
         "ORDERS_idx",
         "s.ORDERS_idx"},
        {Kind(YVDB_DB_ORA),
         Kind(YVDB_DB_MSSQL),
         21,
         {"", "s", "orders", "ORDERS"},
         "orders",
         "ORDERS_cns",
         "s.orders.ORDERS_cns"},
        {Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL), 33, {"", "s", "orders", "ix"}, "", "ix", "s.orders.ix"},
        {Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MSSQL), 33, {"", "s", "orders", "ix"}, "", "ix", "ix"},
    };
    for (const auto& item : cases) {
        Qualified bound(item.source, item.target);
        // Copied because the call writes its result into the name, while the case table is
        // constant.
        Name name = item.in;
        EXPECT_EQ(bound.Normalize(item.kind, name), 0) << item.key;
        EXPECT_EQ(name.object, item.object) << item.key;
        EXPECT_EQ(name.member, item.member) << item.key;
        EXPECT_EQ(bound.OnlyReportKey().name, item.key);
    }
}

TEST(KindRules, IndexAndKeyQualifiersAfterTheConversion)
{
    const struct
    {
        DB_VERSION_INFO target;
        uint64_t kind;
        // Compared with its case: for a SQL Server index "drop" keeps schema and table, but "DROP"
        // keeps the schema alone.
        const char* context;
        bool schemaKept;
        bool tableKept;
    } cases[] = {
        {Kind(YVDB_DB_MSSQL), 33, "drop", true, true},
        {Kind(YVDB_DB_MSSQL), 33, "DROP", true, false},
        {Kind(YVDB_DB_MSSQL), 33, "", false, false},
        {Kind(YVDB_DB_MSSQL), 21, "", false, true},
        {kOracle11, 21, "", true, true},
        {kOracle11, 33, "", true, false},
        {kOracle11, 23, "", false, true},
    };
    for (const auto& item : cases) {
        Qualified bound(Kind(YVDB_DB_ORA), item.target);
        // Each part is filled, so an empty part afterwards means that the rule took it away. The
        // member has to survive in all cases.
        Name name{"", "S", "T", "K"};
        EXPECT_EQ(bound.Normalize(item.kind, name, item.context), 0);
        EXPECT_EQ(!name.schema.IsEmpty(), item.schemaKept) << item.kind << item.context;
        EXPECT_EQ(!name.object.IsEmpty(), item.tableKept) << item.kind << item.context;
        EXPECT_EQ(name.member, "K");
    }
}

TEST(KindRules, VariablesKeepDelimitersOnlyAroundReservedWordsOfPostgres)
{
    Qualified bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    Name reserved{"", "dbo", "p", "\"select\""};
    CObjects key;
    Yve::U8CString schema("s"), object("p"), member("\"select\"");
    // Calls the rule directly, without the conversion before it, so the strings go in exactly as
    // written here. The variable keeps its delimiters because select is reserved, and it loses
    // schema and object.
    bound.bound.converter.NormalizeVariableAfter(schema, object, member, "", key);
    EXPECT_EQ(member, "\"select\"");
    EXPECT_TRUE(schema.IsEmpty() && object.IsEmpty());
    member = "\"total\"";
    bound.bound.converter.NormalizeVariableAfter(schema, object, member, "", key);
    EXPECT_EQ(member, "total");
    // The cursor rule strips the brackets of SQL Server as well.
    member = "[x]";
    bound.bound.converter.NormalizeCursorAfter(schema, object, member, "", key);
    EXPECT_EQ(member, "x");
}

TEST(KindRules, SqlServerFunctionCallsGetDbo)
{
    Qualified bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL));
    SetOption(bound.bound.source, "EMPTY_SCHEMA", "1");
    CObjects key;
    Yve::U8CString schema, object("f");
    bound.bound.converter.NormalizeFunctAfter(schema, object, "call", key);
    EXPECT_EQ(schema, "dbo");
    // Cleared so that the second call starts without a schema again. Without the "call" context no
    // dbo may be added, and a leftover from the first call would hide that.
    schema.Empty();
    bound.bound.converter.NormalizeFunctAfter(schema, object, "", key);
    EXPECT_TRUE(schema.IsEmpty());
}

// Two columns whose paths differ only in where a piece of text sits, before
// or after a level boundary: each gets the name it gets alone, not the name
// given to the other first.
TEST(QualifiedNames, ControlBytesInNamesKeepObjectsApart)
{
    // Control bytes and texts a joined key might use as its own marks, including the marker
    // "_/0/_" that GetValidKey writes.
    const std::string pieces[] = {"\x1f", "\x01", "\x1f\x1f", "|", ":", "1:", "_/0/_"};
    for (const std::string& piece : pieces) {
        // For the piece "|" these are "X|Y" and "Y|Z". The first path then reads "X|Y", "Z" and
        // the second "X", "Y|Z": the same characters joined with "|", but cut at different places.
        const std::string joined = "X" + piece + "Y";
        const std::string moved = "Y" + piece + "Z";
        // Across the boundary between schema and table, and between table and column.
        const Name pairs[][2] = {
            {{"", joined.c_str(), "Z", "c"}, {"", "X", moved.c_str(), "c"}},
            {{"", "s", joined.c_str(), "Z"}, {"", "s", "X", moved.c_str()}},
        };
        for (const auto& pair : pairs) {
            SCOPED_TRACE(::testing::PrintToString(pair[0].schema.bytes() + "." + pair[0].object.bytes() + "." +
                                                  pair[0].member.bytes()));
            Name alone[2] = {pair[0], pair[1]};
            for (Name& name : alone) {
                // A new converter for each name, so that no earlier record can influence the
                // result that serves as the reference.
                Qualified fresh(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
                ASSERT_EQ(fresh.Normalize(17, name), 0);
            }
            // If both names came out the same on their own, the comparison below could not tell a
            // mix-up from a correct result.
            ASSERT_NE(alone[0].schema.bytes() + "." + alone[0].object.bytes() + "." + alone[0].member.bytes(),
                      alone[1].schema.bytes() + "." + alone[1].object.bytes() + "." + alone[1].member.bytes());
            Qualified together(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
            // The second name is converted while the first is already recorded. If their paths
            // met, it would get the first one's name and differ from its own reference.
            for (size_t index = 0; index < 2; ++index) {
                Name name = pair[index];
                ASSERT_EQ(together.Normalize(17, name), 0);
                EXPECT_EQ(name.schema, alone[index].schema) << index;
                EXPECT_EQ(name.object, alone[index].object) << index;
                EXPECT_EQ(name.member, alone[index].member) << index;
            }
        }
    }
}

// The parameter is the DBMS kind of the target, so each kind runs as a test of its own and a
// failure names the one concerned.
class HostileNames : public ::testing::TestWithParam<int64_t>
{
};

TEST_P(HostileNames, EveryKindOfNameSurvivesTheTarget)
{
    const int64_t target = GetParam();
    // 10,000 bytes, and the other long text below also has 10,000, since é takes two bytes in
    // UTF-8 and is repeated 5,000 times.
    std::string longName(10000, 'x');
    std::string longMultiByte;
    for (int index = 0; index < 5000; ++index)
        longMultiByte += "é";
    // Besides delimiters, dots and markup characters, the list holds broken UTF-8: bytes that
    // cannot start a character, a sequence cut off at the end, and one followed by a wrong byte.
    const std::vector<std::string> hostile = {
        "",     "\"",       "\"\"",        "a\"b",  "[x]]",         "...", "a.b.c.d.e", "\"a.b\"", "tmptbl",
        "é€😀",  "\xff\xfe", "a\xc3",       "\xc3(", "dunmereempty", "@",   "#tmp",      "con",     "* SDynId * EDynId",
        "&<>'", longName,   longMultiByte,
    };
    const uint64_t kinds[] = {0, 17, 22, 33, 39, 40, 42, kNoKind};
    // One converter serves all names of a target, so records and report entries pile up and later
    // names meet those recorded earlier.
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(target));
    // The two settings vary with the target number so that their combinations all occur: 6 has
    // both removal and the replacement "_", 7 has neither, 8 only the removal and 9 only the
    // replacement.
    bound.converter.m_RemoveNotAllowedChars = target % 2 == 0;
    bound.converter.m_NotAllowedCharReplacement = target % 3 == 0 ? "_" : "";
    for (const std::string& text : hostile) {
        for (uint64_t kind : kinds) {
            const bool large = text.size() > 100;
            if (large && kind != 17)
                continue; // long names once per target
            // The same text goes into each part. A long text leaves the member empty and drops the
            // "temp" context, so it is tried once, in the outer parts.
            Yve::U8CString database(text), schema(text), object(text), member(large ? "" : text);
            const int result = bound.converter.NormalizeName(kind, database, schema, object, member, "", "",
                                                             large ? "" : "temp", true, 0.0);
            // Success and the refusal of a missing object name are the only accepted results; any
            // other code fails the test.
            EXPECT_TRUE(result == 0 || result == CNormalizeName::kMissingObjectName) << kind;
        }
    }
    // After all these names the report must still be well-formed XML, which requires markup
    // characters and invalid bytes to be dealt with when it is written.
    std::vector<XmlElement> elements;
    EXPECT_TRUE(ParseXml(bound.converter.GetNormalizeNameReport().bytes(), elements));
}

// Every DBMS kind but 60, which stands for none.
INSTANTIATE_TEST_SUITE_P(EveryTargetKind, HostileNames,
                         ::testing::Values<int64_t>(
                             0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                             25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                             48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
                             72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94,
                             95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                             114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130));
