// Splitting qualified names at unquoted full stops.
#include "IdentityTestSupport.h"

#include "registry/NameSplitting.h"

#include <string>
#include <vector>

namespace {

const DB_VERSION_INFO kOracle = identity(YVDB_DB_ORA, -1, 19, 0);
const DB_VERSION_INFO kMssql2019 = identity(YVDB_DB_MSSQL, -1, 15, 0);
const DB_VERSION_INFO kMssql650 = identity(YVDB_DB_MSSQL, -1, 6, 50);
const DB_VERSION_INFO kMySQL = identity(YVDB_DB_MySQL, -1, 8, 0);
const DB_VERSION_INFO kC = identity(YVDB_DB_C);

struct SplitCase
{
    const char* what;
    DB_VERSION_INFO identity;
    const char* name;
    const char* owner;
    const char* table;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.what;
}

class SplitTable : public IdentifierLocaleParamTest<SplitCase>
{
};

TEST_P(SplitTable, OwnerAndTable)
{
    const SplitCase& c = GetParam();
    Yve::U8CString owner("stale owner");
    Yve::U8CString table("stale table");
    SplitTableName(c.name, owner, table, c.identity);
    EXPECT_EQ(owner, c.owner);
    EXPECT_EQ(table, c.table);
    // No byte of the name is lost or changed: only the separator goes.
    const std::string joined = owner.IsEmpty() ? table.bytes() : owner.bytes() + "." + table.bytes();
    if (c.name[0] != '.') {
        EXPECT_EQ(joined, c.name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NameSplitting, SplitTable,
    ::testing::Values(SplitCase{"owner and table", kOracle, "SCOTT.EMP", "SCOTT", "EMP"},
                      SplitCase{"table alone", kOracle, "EMP", "", "EMP"},
                      SplitCase{"three parts", kOracle, "A.B.C", "A", "B.C"},
                      SplitCase{"quoted owner with a full stop", kOracle, "\"SC.OTT\".EMP", "\"SC.OTT\"", "EMP"},
                      SplitCase{"quoted table with a full stop", kOracle, "SCOTT.\"E.MP\"", "SCOTT", "\"E.MP\""},
                      SplitCase{"doubled quote stays inside", kOracle, "\"a\"\"b.c\".T", "\"a\"\"b.c\"", "T"},
                      SplitCase{"a closing bracket not before a full stop stays inside", kMssql2019, "[a]b.c", "",
                                "[a]b.c"},
                      SplitCase{"brackets", kMssql2019, "[dbo.x].[t.y]", "[dbo.x]", "[t.y]"},
                      SplitCase{"brackets are plain before 7", kMssql650, "[dbo.x].[t]", "[dbo", "x].[t]"},
                      SplitCase{"backquotes", kMySQL, "`a.b`.`c`", "`a.b`", "`c`"},
                      SplitCase{"no enclosing character", kC, "\"a.b\".c", "\"a", "b\".c"},
                      SplitCase{"leading full stop", kOracle, ".A.B", "A", "B"},
                      SplitCase{"trailing full stop", kOracle, "A.", "A", ""}, SplitCase{"empty", kOracle, "", "", ""},
                      SplitCase{"non-ASCII parts", kOracle, "\xC3\xA9l\xC3\xA8ve.\xE8\xA1\xA8", "\xC3\xA9l\xC3\xA8ve",
                                "\xE8\xA1\xA8"},
                      SplitCase{"unclosed quote swallows the rest", kOracle, "\"A.B", "", "\"A.B"},
                      SplitCase{"invalid UTF-8 kept byte for byte", kOracle, "\xFF\x80.\xC3", "\xFF\x80", "\xC3"}));

// The default owner "sa" is compared by collation under the process locale.
class NameSplitting : public IdentifierLocaleTest
{
};

TEST_F(NameSplitting, OnlyColumnNameIsTheLastPart)
{
    Yve::U8CString column("stale");
    GetOnlyColumnName("db.owner.tab.col", column, kOracle);
    EXPECT_EQ(column, "col");
    GetOnlyColumnName("col", column, kOracle);
    EXPECT_EQ(column, "col");
    GetOnlyColumnName("t.\"c.1\"", column, kOracle);
    EXPECT_EQ(column, "\"c.1\"");
    GetOnlyColumnName("[a].[b.c]", column, kMssql2019);
    EXPECT_EQ(column, "[b.c]");
    GetOnlyColumnName("a.", column, kOracle);
    EXPECT_EQ(column, "");
    GetOnlyColumnName("...", column, kOracle);
    EXPECT_EQ(column, "");
}

TEST_F(NameSplitting, DefaultOwnerForUnqualifiedNames)
{
    struct Row
    {
        const char* what;
        DB_VERSION_INFO identity;
        const char* defaultOwner;
        const char* name;
        const char* owner;
        const char* table;
    };
    const Row rows[] = {
        {"sa becomes dbo on SQL Server", kMssql2019, "sa", "T", "dbo", "T"},
        {"SA in any case", kMssql2019, "SA", "T", "dbo", "T"},
        {"Sybase keeps the case", identity(YVDB_DB_SYBASE, 2), "Joe", "T", "Joe", "T"},
        {"Oracle upper-cases", kOracle, "scott", "EMP", "SCOTT", "EMP"},
        {"sa is only special on SQL Server and Sybase", kOracle, "sa", "EMP", "SA", "EMP"},
        {"DB2", identity(YVDB_DB_DB2), "db2admin", "T", "DB2ADMIN", "T"},
        {"SAP HANA", identity(YVDB_DB_SAP_HANA), "sys", "T", "SYS", "T"},
        {"PostgreSQL leaves the owner empty", identity(YVDB_DB_POSTGRESQL), "scott", "emp", "", "emp"},
        {"qualified name keeps its owner", kOracle, "scott", "HR.EMP", "HR", "EMP"},
        {"qualified on SQL Server", kMssql2019, "sa", "x.T", "x", "T"},
        {"no default owner", kOracle, "", "EMP", "", "EMP"},
    };
    for (const Row& row : rows) {
        Yve::U8CString owner;
        Yve::U8CString table;
        SplitTableNameWithOwner(row.defaultOwner, row.name, owner, table, row.identity);
        EXPECT_EQ(owner, row.owner) << row.what;
        EXPECT_EQ(table, row.table) << row.what;
    }
}

std::vector<std::string> partsOf(const char* name, const DB_VERSION_INFO& identity)
{
    std::vector<std::string> parts;
    for (const Yve::U8CString& part : SplitObjectName(name, identity))
        parts.push_back(part.bytes());
    return parts;
}

TEST_F(NameSplitting, ObjectNameIntoEveryPart)
{
    using Parts = std::vector<std::string>;
    EXPECT_EQ(partsOf("a.b.c", kOracle), (Parts{"a", "b", "c"}));
    EXPECT_EQ(partsOf("a.", kOracle), (Parts{"a", ""}));
    EXPECT_EQ(partsOf("", kOracle), (Parts{""}));
    EXPECT_EQ(partsOf(".", kOracle), (Parts{"", ""}));
    EXPECT_EQ(partsOf("\"x.y\".z", kOracle), (Parts{"\"x.y\"", "z"}));
    EXPECT_EQ(partsOf("[a.b].[c].d", kMssql2019), (Parts{"[a.b]", "[c]", "d"}));
    EXPECT_EQ(partsOf("\xC3\xA9.\xE8\xA1\xA8.\xF0\x9F\x98\x80", kOracle),
              (Parts{"\xC3\xA9", "\xE8\xA1\xA8", "\xF0\x9F\x98\x80"}));
    // A closing character ends the stretch whatever follows it.
    EXPECT_EQ(partsOf("[a]b.c", kMssql2019), (Parts{"[a]b", "c"}));
    // A stray closing bracket outside does not open anything.
    EXPECT_EQ(partsOf("a].b", kMssql2019), (Parts{"a]", "b"}));
    EXPECT_EQ(partsOf("\"a.b\"", kC), (Parts{"\"a", "b\""}));
    EXPECT_EQ(partsOf("\x80.\xFF", kOracle), (Parts{"\x80", "\xFF"}));
}

} // namespace
