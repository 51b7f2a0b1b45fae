// Maximum identifier lengths by DBMS, version and object kind, and the
// removal of characters a table's file name cannot hold.
#include "IdentityTestSupport.h"

#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/YVDBObjectKinds.h"

namespace {

// One expected maximum for a combination of DBMS identity, object kind and name.
struct LengthCase
{
    const char* what;
    DB_VERSION_INFO identity;
    uint64_t objectKind;
    // The name can change the limit: a SQL Server table called TEMP gets 115, in upper or lower
    // case, while TEMPS gets 128. Null is accepted and gets the ordinary limit.
    const char* name;
    // Zero is a real expectation: it is the answer for the database level on Oracle, Sybase and
    // Firebird.
    int64_t maximum;
};

// Shows the label in place of the bytes of the struct when a case fails.
void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.what;
}

// Takes the locale fixture, so the name comparison behind the TEMP cases runs under en_US.UTF-8.
class MaxIdentifierSize : public IdentifierLocaleParamTest<LengthCase>
{
};

TEST_P(MaxIdentifierSize, ByDbmsVersionAndObjectKind)
{
    const LengthCase& c = GetParam();
    // The object kind comes first here and the identity second, the reverse of the character
    // checks.
    EXPECT_EQ(GetDBMSMaxIdentifierSize(c.objectKind, c.identity, c.name), c.maximum);
}

constexpr uint64_t kTable = YVDB_DBO_TABLE;
constexpr uint64_t kView = YVDB_DBO_VIEW;
// Functions show the version step of DB2 without a subtype: 18 at 9.1 but 128 at 9.7.
constexpr uint64_t kFunction = YVDB_DBO_FUNCTION;
constexpr uint64_t kTrigger = YVDB_DBO_TRIGGER;
constexpr uint64_t kUdt = YVDB_DBO_USER_DEFINED_TYPE;
// Columns have a limit of their own on older DB2: at 9.1 a column gets 30 and a function 18, and
// with subtype 1 at version 9 a column gets 30 and a table 128.
constexpr uint64_t kColumn = YVDB_DBO_COLUMN;
constexpr uint64_t kForeignKey = YVDB_DBO_FOREIGN_KEY;
constexpr uint64_t kIndex = YVDB_DBO_INDEX;
constexpr uint64_t kSchema = YVDB_DBO_SCHEMA;
// The database level has no common rule: PostgreSQL answers 63, SeaBase 30 and DB2 with subtype 2
// answers 128, while DB2 without a subtype answers 0.
constexpr uint64_t kDatabase = YVDB_DBO_DATABASE;
constexpr uint64_t kCursor = YVDB_DBO_CURSOR;
constexpr uint64_t kAlias = YVDB_DBO_ALIAS;
constexpr uint64_t kSequence = YVDB_DBO_SEQUENCE;

// Major has to be compared before minor. Informix 9.40 gets 128 and 9.3 gets 18, but 10.0 gets 128
// although its minor is below 40; DB2 10.1 against 9.7 is the same trap. Minor counts as a whole
// number, so 40 and 3 are compared and not decimal fractions. An unknown version gets the long
// limit, 128 for Oracle, Informix and DB2, and must not fall into the branch for old releases.
// Kinds 60 and 131 get 255.
INSTANTIATE_TEST_SUITE_P(
    IdentifierLengths, MaxIdentifierSize,
    ::testing::Values(
        LengthCase{"Oracle 12.1", identity(YVDB_DB_ORA, -1, 12, 1), kTable, "T", 30},
        LengthCase{"Oracle 12.2", identity(YVDB_DB_ORA, -1, 12, 2), kTable, "T", 128},
        LengthCase{"Oracle 19.0", identity(YVDB_DB_ORA, -1, 19, 0), kTable, "T", 128},
        LengthCase{"Oracle 11.2", identity(YVDB_DB_ORA, -1, 11, 2), kTable, "T", 30},
        LengthCase{"Oracle unknown", identity(YVDB_DB_ORA), kTable, "T", 128},
        LengthCase{"Oracle database level", identity(YVDB_DB_ORA, -1, 19, 0), kDatabase, "T", 0},
        LengthCase{"SQL Server TEMP table", identity(YVDB_DB_MSSQL), kTable, "TEMP", 115},
        LengthCase{"SQL Server temp table", identity(YVDB_DB_MSSQL), kTable, "temp", 115},
        LengthCase{"SQL Server TEMPS table", identity(YVDB_DB_MSSQL), kTable, "TEMPS", 128},
        LengthCase{"SQL Server temp view", identity(YVDB_DB_MSSQL), kView, "temp", 128},
        LengthCase{"SQL Server null name", identity(YVDB_DB_MSSQL), kTable, nullptr, 128},
        LengthCase{"ASE", identity(YVDB_DB_SYBASE, 1), kTable, "T", 30},
        LengthCase{"ASA", identity(YVDB_DB_SYBASE, 2), kTable, "T", 128},
        LengthCase{"Sybase database level", identity(YVDB_DB_SYBASE, 2), kDatabase, "T", 0},
        LengthCase{"SingleStore table", identity(YVDB_DB_SingleStoreDB), kTable, "T", 64},
        LengthCase{"SingleStore cursor", identity(YVDB_DB_SingleStoreDB), kCursor, "T", 18},
        LengthCase{"Pervasive table", identity(YVDB_DB_PERVASIVE), kTable, "T", 20},
        LengthCase{"Pervasive index", identity(YVDB_DB_PERVASIVE), kIndex, "T", 20},
        LengthCase{"Pervasive function", identity(YVDB_DB_PERVASIVE), kFunction, "T", 30},
        LengthCase{"Informix 9.4", identity(YVDB_DB_INFORMIX, -1, 9, 40), kTable, "T", 128},
        LengthCase{"Informix 9.3", identity(YVDB_DB_INFORMIX, -1, 9, 3), kTable, "T", 18},
        LengthCase{"Informix 8.5", identity(YVDB_DB_INFORMIX, -1, 8, 5), kTable, "T", 18},
        LengthCase{"Informix 10.00 (newer keeps long names)", identity(YVDB_DB_INFORMIX, -1, 10, 0), kTable, "T", 128},
        LengthCase{"Informix 11.70", identity(YVDB_DB_INFORMIX, -1, 11, 70), kTable, "T", 128},
        LengthCase{"Informix unknown", identity(YVDB_DB_INFORMIX), kTable, "T", 128},
        LengthCase{"PostgreSQL table", identity(YVDB_DB_POSTGRESQL), kTable, "T", 63},
        LengthCase{"PostgreSQL database level", identity(YVDB_DB_POSTGRESQL), kDatabase, "T", 63},
        LengthCase{"Teradata 13.10", identity(YVDB_DB_TERADATA, -1, 13, 10), kTable, "T", 30},
        LengthCase{"Teradata 14.0", identity(YVDB_DB_TERADATA, -1, 14, 0), kTable, "T", 128},
        LengthCase{"Firebird", identity(YVDB_DB_FIREBIRD), kTable, "T", 30},
        LengthCase{"Firebird database level", identity(YVDB_DB_FIREBIRD), kDatabase, "T", 0},
        LengthCase{"SeaBase", identity(YVDB_DB_SEABASE), kDatabase, "T", 30},
        LengthCase{"DB2 9.7 function", identity(YVDB_DB_DB2, -1, 9, 7), kFunction, "T", 128},
        LengthCase{"DB2 9.1 function", identity(YVDB_DB_DB2, -1, 9, 1), kFunction, "T", 18},
        LengthCase{"DB2 9.1 column", identity(YVDB_DB_DB2, -1, 9, 1), kColumn, "T", 30},
        LengthCase{"DB2 9.1 schema", identity(YVDB_DB_DB2, -1, 9, 1), kSchema, "T", 30},
        LengthCase{"DB2 9.1 sequence", identity(YVDB_DB_DB2, -1, 9, 1), kSequence, "T", 128},
        LengthCase{"DB2 9.1 database level", identity(YVDB_DB_DB2, -1, 9, 1), kDatabase, "T", 0},
        LengthCase{"DB2 9.7 database level", identity(YVDB_DB_DB2, -1, 9, 7), kDatabase, "T", 0},
        LengthCase{"DB2 10.1 (newer keeps long names)", identity(YVDB_DB_DB2, -1, 10, 1), kFunction, "T", 128},
        LengthCase{"DB2 unknown version", identity(YVDB_DB_DB2), kIndex, "T", 128},
        LengthCase{"DB2 z/OS 8 trigger", identity(YVDB_DB_DB2, 1, 8, 0), kTrigger, "T", 8},
        LengthCase{"DB2 z/OS 8 foreign key", identity(YVDB_DB_DB2, 1, 8, 0), kForeignKey, "T", 8},
        LengthCase{"DB2 z/OS 8 table", identity(YVDB_DB_DB2, 1, 8, 0), kTable, "T", 18},
        LengthCase{"DB2 z/OS 9 column", identity(YVDB_DB_DB2, 1, 9, 0), kColumn, "T", 30},
        LengthCase{"DB2 z/OS 9 table", identity(YVDB_DB_DB2, 1, 9, 0), kTable, "T", 128},
        LengthCase{"DB2 z/OS unknown", identity(YVDB_DB_DB2, 1), kTrigger, "T", 128},
        LengthCase{"DB2 iSeries type", identity(YVDB_DB_DB2, 2, 7, 1), kUdt, "T", 18},
        LengthCase{"DB2 iSeries alias", identity(YVDB_DB_DB2, 2, 7, 1), kAlias, "T", 30},
        LengthCase{"DB2 iSeries table", identity(YVDB_DB_DB2, 2, 7, 1), kTable, "T", 128},
        LengthCase{"DB2 iSeries database level", identity(YVDB_DB_DB2, 2, 7, 1), kDatabase, "T", 128},
        LengthCase{"HiRDB unknown version", identity(YVDB_DB_HIRDB), kTable, "T", 128},
        LengthCase{"SAP HANA 2.0 index", identity(YVDB_DB_SAP_HANA, -1, 2, 0), kIndex, "T", 18},
        LengthCase{"Snowflake", identity(YVDB_DB_SNOWFLAKE), kTable, "T", 255},
        LengthCase{"no DBMS", identity(60), kTable, "T", 255},
        LengthCase{"beyond the kinds", identity(131), kTable, "T", 255}));

// Carries the locale setup over to the removal test, which handles non-ASCII names as well.
class DeleteNotValidCharacters : public IdentifierLocaleTest
{
};

TEST_F(DeleteNotValidCharacters, FileNameCharactersAndTrailingBlanks)
{
    const DB_VERSION_INFO mysql = identity(YVDB_DB_MySQL);
    // The full stop, the slash and the backtick go and the rest closes up: my, ta, ble and x
    // become mytablex.
    EXPECT_EQ(DeleteNotValidChar("my.ta/ble`x", YVDB_DBO_TABLE, mysql), "mytablex");
    // Every character in this text is one that gets removed, so nothing is left and the result is
    // empty, not an error.
    EXPECT_EQ(DeleteNotValidChar(".\\/:*?\"<>|[]'`;", YVDB_DBO_TABLE, identity(YVDB_DB_INGRES)), "");
    // The two bytes of each accented letter stay together; only the full stop between them and the
    // x is dropped.
    EXPECT_EQ(DeleteNotValidChar("\xC3\xA9t\xC3\xA9.x", YVDB_DBO_TABLE, identity(YVDB_DB_SingleStoreDB)),
              "\xC3\xA9t\xC3\xA9x");
    // The same DBMS keeps the full stop in a column name, because the removal applies to tables.
    EXPECT_EQ(DeleteNotValidChar("my.col", YVDB_DBO_COLUMN, mysql), "my.col");
    // Blank, tab, carriage return and line feed are all trimmed from the end of a column name.
    EXPECT_EQ(DeleteNotValidChar("col \t\r\n", YVDB_DBO_COLUMN, identity(YVDB_DB_MSSQL)), "col");
    // A table name on the same DBMS keeps its blanks at both ends, so the trimming depends on the
    // object kind.
    EXPECT_EQ(DeleteNotValidChar(" col ", YVDB_DBO_TABLE, identity(YVDB_DB_MSSQL)), " col ");
    // Oracle tables keep the full stop, so the removal needs both a table and one of certain DBMS
    // kinds.
    EXPECT_EQ(DeleteNotValidChar("a.b", YVDB_DBO_TABLE, identity(YVDB_DB_ORA)), "a.b");
}

} // namespace
