// The parameter tables of programming and legacy languages, as the registry
// holds them after start-up: their sizes, the rows the name maps give (names
// in the language's own letter case, rows of two names that interleave), the
// values that look wrong but are what the lookups must answer, and the keys
// that hold copies of one list, SQR's and Visual Basic.NET's variants included.

#include "parameter_table_expectations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

using namespace ParameterTableExpectations;

// Each kind here has its list under subtype -1. Several languages use one list, so the builders
// below take the kind as an argument, and the cases further down name whichever kind of a group is
// at hand.
constexpr int64_t kAdabas = 40;
constexpr int64_t k4dSqlServer = 41;
constexpr int64_t kSqr = 102;
constexpr int64_t kJava = 66;
constexpr int64_t kAndroid = 111;
constexpr int64_t kJpl = 101;
constexpr int64_t kCpp = 68;
constexpr int64_t kCppRc = 27;
constexpr int64_t kC = 69;
constexpr int64_t kObjectiveC = 109;
constexpr int64_t kIphone = 110;
constexpr int64_t kVb = 17;
constexpr int64_t kVbForCrystal = 103;
constexpr int64_t kVbNet = 18;
constexpr int64_t kCs = 19;
constexpr int64_t kJavaScript = 67;
constexpr int64_t kPowerShell = 28;
constexpr int64_t kWindowsPhoneXna = 112;
constexpr int64_t kWindowsPhoneSilverlight = 113;
constexpr int64_t kSas = 81;
constexpr int64_t kHpNonStop = 31;

// The alias rows are an argument because they are the one point where SQR departs from Adabas: SQR
// hides row 1 in addition to rows 3 and 8.
TableExpectation AdabasLike(const char* label, int64_t dbType, std::vector<uint64_t> aliasRows)
{
    // The list arrives by value, so it can be moved into the result. Rows 1 and 3 are CHARACTER
    // and CHARACTER VARYING, and row 8 is DEC. All 21 names are distinct, so each first row is
    // also the last.
    return {label,
            dbType,
            -1,
            21,
            21,
            "CHAR",
            "TIMESTAMP",
            std::move(aliasRows),
            {11, 12, 13, 14},
            {{"CHARACTER", 1, 1}, {"CHARACTER VARYING", 3, 3}, {"DEC", 8, 8}, {"INT", 14, 14}},
            {"BIGINT", "LOGICAL", "char", "LONGCHAR1"}};
}

// Builds the expectation for Java, Android and Jpl, whose names keep the mixed case of the
// language.
TableExpectation JavaLike(const char* label, int64_t dbType)
{
    // The 17 rows make 15 names because String and StringBuffer have two rows each, in turn:
    // String at 1 and 3, StringBuffer at 2 and 4. Both StringBuffer rows are aliases. The absent
    // names are upper-case or lower-case spellings of stored ones, which fixes that the maps
    // compare letter case.
    return {label,
            dbType,
            -1,
            17,
            15,
            "CHARACTER",
            "Time",
            {2, 4},
            {},
            {{"String", 1, 3}, {"StringBuffer", 2, 4}, {"Integer", 7, 7}, {"byte[]", 13, 13}},
            {"INTEGER", "STRING", "string", "STRINGBUFFER", "BYTE[]"}};
}

// Builds the expectation for the five C kinds, from C++ to iPhone, which have one list in common.
TableExpectation CFamily(const char* label, int64_t dbType)
{
    // CHAR has three rows, 0 to 2, which accounts for the two rows beyond the 10 names. "int" and
    // "INT" are two names with a row each, as are "double" and "DOUBLE"; folding the case of the
    // keys would merge them and break the name count.
    return {label,
            dbType,
            -1,
            12,
            10,
            "CHAR",
            "bool",
            {},
            {},
            {{"CHAR", 0, 2}, {"int", 4, 4}, {"INT", 5, 5}, {"DOUBLE", 6, 6}, {"double", 9, 9}},
            {"char", "short", "long", "FLOAT", "BOOL"}};
}

// One builder serves both spellings of row 4: the name the table has goes in as row4Name, and the
// one it must lack as otherSpelling. Passing the same text twice would demand that a name be
// present and absent at once.
TableExpectation VisualBasic(const char* label, int64_t dbType, const char* row4Name, const char* otherSpelling)
{
    // String at rows 1 and 2 and DOUBLE at rows 5 and 6 make 8 rows out of 6 names.
    return {label,
            dbType,
            -1,
            8,
            6,
            "CHARACTER",
            "BOOLEAN",
            {},
            {},
            {{"String", 1, 2}, {"SHORT", 3, 3}, {row4Name, 4, 4}, {"DOUBLE", 5, 6}},
            {otherSpelling, "STRING", "string", "FLOAT"}};
}

// Builds the expectation for C# and the four kinds that have its list.
TableExpectation CSharpLike(const char* label, int64_t dbType)
{
    // String and int have two rows each, so 9 rows give 7 names. Unlike the C list this one has no
    // upper-case INT beside "int", which decides the lookup of "int" further down.
    return {label,
            dbType,
            -1,
            9,
            7,
            "CHAR",
            "bool",
            {},
            {},
            {{"String", 1, 2}, {"int", 3, 4}, {"decimal", 7, 7}},
            {"INT", "STRING", "DOUBLE", "DECIMAL", "BOOL"}};
}

// SAS and HP NonStop have no name with two rows, yet "TIME()" and "TIME" count as different names
// with a row each, since the parentheses are part of the stored text. The two tables hide opposite
// spellings: SAS hides INT at row 17 and lists INTEGER, HP NonStop hides INTEGER at row 21 and
// lists INT.
const TableExpectation kTables[] = {
    AdabasLike("Adabas", kAdabas, {3, 8}),
    AdabasLike("FourDSqlServer", k4dSqlServer, {3, 8}),
    AdabasLike("Sqr", kSqr, {1, 3, 8}),
    JavaLike("Java", kJava),
    JavaLike("Android", kAndroid),
    JavaLike("Jpl", kJpl),
    CFamily("Cpp", kCpp),
    CFamily("CppRc", kCppRc),
    CFamily("C", kC),
    CFamily("ObjectiveC", kObjectiveC),
    CFamily("Iphone", kIphone),
    VisualBasic("Vb", kVb, "INTEGER", "Integer"),
    VisualBasic("VbForCrystal", kVbForCrystal, "INTEGER", "Integer"),
    VisualBasic("VbNet", kVbNet, "Integer", "INTEGER"),
    CSharpLike("CSharp", kCs),
    CSharpLike("JavaScript", kJavaScript),
    CSharpLike("PowerShell", kPowerShell),
    CSharpLike("WindowsPhoneXna", kWindowsPhoneXna),
    CSharpLike("WindowsPhoneSilverlight", kWindowsPhoneSilverlight),
    {"Sas",
     kSas,
     -1,
     41,
     41,
     "CHAR",
     "INTERVAL SECOND()",
     {1, 3, 4, 12, 13, 17},
     {},
     {{"INTEGER", 16, 16},
      {"INT", 17, 17},
      {"TIMESTAMP() WITH TIME ZONE", 24, 24},
      {"TIME()", 25, 25},
      {"TIME", 27, 27}},
     {"TIME WITH TIME ZONE", "TIMESTAMP()", "INTERVAL", "BIGINT"}},
    {"HpNonStop",
     kHpNonStop,
     -1,
     47,
     47,
     "CHAR",
     "INTERVAL SECOND()",
     {1, 3, 6, 7, 9, 10, 12, 15, 21},
     {24},
     {{"INT", 20, 20},
      {"INTEGER", 21, 21},
      {"TIMESTAMP WITH TIME ZONE", 28, 28},
      {"TIMESTAMP() WITH TIME ZONE", 29, 29},
      {"TIME()", 30, 30},
      {"TIME", 32, 32}},
     {"TIME WITH TIME ZONE", "TIMESTAMP()", "BIGINT", "char"}},
};

// Carries one TableExpectation into the test below and has no state of its own.
class LanguageTable : public testing::TestWithParam<TableExpectation>
{
};

TEST_P(LanguageTable, HoldsItsRowsAndNames)
{
    ExpectTable(GetParam());
}

// The label becomes part of the test name, so a label used twice in kTables would make GoogleTest
// reject the instantiation.
INSTANTIATE_TEST_SUITE_P(Tables, LanguageTable, testing::ValuesIn(kTables), LabelOf);

TEST(LanguageTables, KeysSharingOneListEachHoldTheirOwnCopy)
{
    // SQR and Visual Basic.NET are missing from these groups on purpose: each differs from its
    // model in one row, and the two tests that follow compare them row by row.
    ExpectOwnEqualCopies({{kAdabas, -1}, {k4dSqlServer, -1}});
    ExpectOwnEqualCopies({{kJava, -1}, {kAndroid, -1}, {kJpl, -1}});
    ExpectOwnEqualCopies({{kCpp, -1}, {kCppRc, -1}, {kC, -1}, {kObjectiveC, -1}, {kIphone, -1}});
    ExpectOwnEqualCopies({{kVb, -1}, {kVbForCrystal, -1}});
    ExpectOwnEqualCopies(
        {{kCs, -1}, {kJavaScript, -1}, {kPowerShell, -1}, {kWindowsPhoneXna, -1}, {kWindowsPhoneSilverlight, -1}});
}

// SQR's copy differs from Adabas's in the hidden flag of "CHARACTER" alone;
// its maps are those of Adabas entry for entry.
TEST(LanguageTables, SqrHidesCharacterAndDiffersInNothingElse)
{
    const auto& adabas = GetDBMSDataTypeParamsList(kAdabas, -1);
    const auto& sqr = GetDBMSDataTypeParamsList(kSqr, -1);
    // Has to stop the test, because the loop uses the index of one list to read the other; with
    // unequal sizes it could read past the end.
    ASSERT_EQ(sqr.size(), adabas.size());
    for (std::size_t i = 0; i < sqr.size(); ++i) {
        // A copy, so that the change below touches the expectation and leaves the registry's row
        // as it is for later tests.
        SDataTypeParams expected = adabas[i];
        if (i == 1) {
            // Confirms that Adabas lists the row before the flag is flipped. If Adabas hid it too,
            // the two lists would no longer differ here, and the assignment below would conceal
            // that.
            EXPECT_FALSE(expected.isAlias);
            expected.isAlias = true;
        }
        EXPECT_TRUE(SameRow(sqr[i], expected)) << "row " << i;
    }
    // The maps lead from a name to a row number, and the hidden flag plays no part in them, so
    // they must be equal as a whole.
    EXPECT_EQ(GetDBMSDataTypeParamsMapFirst(kSqr, -1), GetDBMSDataTypeParamsMapFirst(kAdabas, -1));
    EXPECT_EQ(GetDBMSDataTypeParamsMapLast(kSqr, -1), GetDBMSDataTypeParamsMapLast(kAdabas, -1));
}

// Visual Basic.NET's copy differs from Visual Basic's in the spelling of row 4
// alone, and its maps in the entries made for that name.
TEST(LanguageTables, VbNetSpellsIntegerItsOwnWayAndDiffersInNothingElse)
{
    const auto& vb = GetDBMSDataTypeParamsList(kVb, -1);
    const auto& vbNet = GetDBMSDataTypeParamsList(kVbNet, -1);
    // Guards the indexing of the other list in the loop, as in the SQR test.
    ASSERT_EQ(vbNet.size(), vb.size());
    for (std::size_t i = 0; i < vbNet.size(); ++i) {
        // Copied for the same reason as above: the expected row is changed at index 4, and the
        // registry must not be.
        SDataTypeParams expected = vb[i];
        if (i == 4) {
            EXPECT_STREQ(expected.typeName, "INTEGER");
            // The row holds a pointer to its name, and a string literal lives as long as the
            // program, so the copy can point to it without owning anything.
            expected.typeName = "Integer";
        }
        EXPECT_TRUE(SameRow(vbNet[i], expected)) << "row " << i;
    }
    // The maps cannot be compared whole, because the entry for row 4 has a different key in each.
    // These five names plus the one at row 4 make up the six names of the table.
    for (const char* name : {"CHARACTER", "String", "SHORT", "DOUBLE", "BOOLEAN"}) {
        // at() throws for a missing name, so a lost entry fails the test instead of being read as
        // row 0.
        EXPECT_EQ(GetDBMSDataTypeParamsMapFirst(kVbNet, -1).at(name), GetDBMSDataTypeParamsMapFirst(kVb, -1).at(name))
            << name;
        EXPECT_EQ(GetDBMSDataTypeParamsMapLast(kVbNet, -1).at(name), GetDBMSDataTypeParamsMapLast(kVb, -1).at(name))
            << name;
    }
}

// The run from a name's first to its last row holds a row of the other name:
// a walk over "String" passes a "StringBuffer" row and the other way round.
TEST(LanguageTables, JavaStringRowsInterleaveWithStringBuffer)
{
    for (int64_t dbType : {kJava, kAndroid, kJpl}) {
        SCOPED_TRACE(dbType);
        const auto& rows = GetDBMSDataTypeParamsList(dbType, -1);
        const auto& first = GetDBMSDataTypeParamsMapFirst(dbType, -1);
        const auto& last = GetDBMSDataTypeParamsMapLast(dbType, -1);
        const uint64_t stringFirst = first.at("String");
        const uint64_t bufferLast = last.at("StringBuffer");
        // Together the three assertions fix the order String, StringBuffer, String, StringBuffer,
        // which are rows 1 to 4. They also come before the reads below, which step one row on from
        // the first String and one row back from the last StringBuffer.
        ASSERT_LT(stringFirst, first.at("StringBuffer"));
        ASSERT_LT(first.at("StringBuffer"), last.at("String"));
        ASSERT_LT(last.at("String"), bufferLast);
        // A search between the first and last row of String must compare names, or it would take
        // this StringBuffer row for one of its own.
        EXPECT_STREQ(rows[stringFirst + 1].typeName, "StringBuffer");
        EXPECT_STREQ(rows[bufferLast - 1].typeName, "String");
        // Both names grow from a VARCHAR row to a LONG VARCHAR row.
        for (const char* name : {"String", "StringBuffer"}) {
            EXPECT_EQ(rows[first.at(name)].dataType, 1) << name;
            EXPECT_EQ(rows[last.at(name)].dataType, 4) << name;
            // Sizes must grow towards the last row for a search that takes the first fitting row
            // to work: String goes from 254 to 2147483647.
            EXPECT_LT(rows[first.at(name)].columnSize, rows[last.at(name)].columnSize) << name;
        }
    }
}

TEST(LanguageTables, HiddenRowsRepeatTheListedRowBeforeThem)
{
    // SQR is tested beside Adabas because its hidden row 1 is an alias there alone. The other kind
    // with the Adabas list is covered by the test for equal copies.
    for (int64_t dbType : {kAdabas, kSqr, kHpNonStop}) {
        SCOPED_TRACE(dbType);
        ExpectAliasRowsRepeatTheirPrimary(dbType, -1);
    }
    // SAS's hidden "INT" has precision 10 where "INTEGER" has 19.
    ExpectAliasRowsRepeatTheirPrimary(kSas, -1, {17});
}

// Interval rows: leading precision 9 on every interval with a leading field;
// "INTERVAL SECOND()" has none and takes precision and scale in one "()".
TEST(LanguageTables, OnlyIntervalSecondLacksALeadingPrecision)
{
    for (int64_t dbType : {kSas, kHpNonStop}) {
        SCOPED_TRACE(dbType);
        // Counted for each kind anew, so that the check after the loop speaks for one table at a
        // time.
        int withLeading = 0;
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(dbType, -1)) {
            // Nine characters cover the word and the blank behind it. Rows of other types must not
            // claim a leading precision.
            if (std::strncmp(row.typeName, "INTERVAL ", 9) != 0) {
                EXPECT_FALSE(row.leadingPrecisionValid) << row.typeName;
                continue;
            }
            // Must come before the general check, which this row would fail. Its single "()" takes
            // two numbers, so none of them is stored as a leading precision.
            if (std::strcmp(row.typeName, "INTERVAL SECOND()") == 0) {
                EXPECT_FALSE(row.leadingPrecisionValid);
                continue;
            }
            EXPECT_TRUE(row.leadingPrecisionValid) << row.typeName;
            EXPECT_EQ(row.leadingPrecision, 9) << row.typeName;
            ++withLeading;
        }
        // Shows that the loop did meet the interval rows; a table without them would otherwise
        // pass unnoticed.
        EXPECT_EQ(withLeading, 12);
    }
}

// Each row names a kind, a type name, the map to read (false for the first row, true for the
// last), and then generic id, size, smallest and largest scale and create parameters. For "int" in
// the C# list, false gives id 33 with size 3 and true gives id 35 with size 10. The kinds of a
// group take turns, which is enough because their lists are equal.
const PinnedRow kPinnedRows[] = {
    {"Adabas LVARBINARY 2000000000", kAdabas, "LVARBINARY", true, 20, 2000000000, 0, 0, "LENGTH"},
    {"Adabas VARCHAR 31995", k4dSqlServer, "VARCHAR", true, 1, 31995, 0, 0, "LENGTH"},
    {"SQR TIMESTAMP scale 3..3", kSqr, "TIMESTAMP", true, 53, 26, 3, 3, ""},
    {"SQR TIME precision 9", kSqr, "TIME", true, 49, 9, 0, 0, ""},
    {"Java first String is a VARCHAR of 254", kJava, "String", false, 1, 254, 0, 0, "LENGTH"},
    {"Java last String has no limit", kJava, "String", true, 4, 2147483647, 0, 0, ""},
    {"Java BigDecimal precision 1", kAndroid, "BigDecimal", true, 25, 1, 0, 0, ""},
    {"Java Float like Double", kJpl, "Float", true, 43, 15, 0, 0, ""},
    {"Java Timestamp scale 6..6", kJava, "Timestamp", true, 53, 14, 6, 6, ""},
    {"Java Time scale 6..6", kJava, "Time", true, 49, 6, 6, 6, ""},
    {"Java Date is a length", kJava, "Date", true, 48, 10, 0, 0, ""},
    {"C CHAR first row", kC, "CHAR", false, 0, 255, 0, 0, "LENGTH"},
    {"C CHAR last row", kCpp, "CHAR", true, 4, 2147483647, 0, 0, ""},
    {"C SHORT is a TINYINT", kObjectiveC, "SHORT", true, 33, 3, 0, 0, ""},
    {"C LONG 20", kIphone, "LONG", true, 37, 20, 0, 0, ""},
    {"C UNSIGNED LONG 20", kCppRc, "UNSIGNED LONG", true, 37, 20, 0, 0, ""},
    {"C float 15", kC, "float", true, 43, 15, 0, 0, ""},
    {"VB first DOUBLE is a DOUBLE", kVb, "DOUBLE", false, 46, 15, 0, 0, ""},
    {"VB last DOUBLE is a FLOAT", kVbNet, "DOUBLE", true, 43, 15, 0, 0, ""},
    {"VB SHORT is a TINYINT", kVbForCrystal, "SHORT", true, 33, 3, 0, 0, ""},
    {"VB BOOLEAN is a BIT", kVb, "BOOLEAN", true, 27, 1, 0, 0, ""},
    {"C# first int is a TINYINT", kCs, "int", false, 33, 3, 0, 0, ""},
    {"C# last int is an INTEGER", kJavaScript, "int", true, 35, 10, 0, 0, ""},
    {"C# decimal without create params", kPowerShell, "decimal", true, 25, 32, 0, 32, ""},
    {"C# float 15", kWindowsPhoneXna, "float", true, 43, 15, 0, 0, ""},
    {"SAS INTEGER 19", kSas, "INTEGER", true, 35, 19, 0, 0, ""},
    {"SAS INT 10", kSas, "INT", true, 35, 10, 0, 0, ""},
    {"SAS NUMERIC is a DECIMAL", kSas, "NUMERIC", true, 25, 18, 0, 5, "PRECISION,SCALE"},
    {"SAS BYTEINT 5", kSas, "BYTEINT", true, 33, 5, 0, 0, ""},
    {"SAS DOUBLE PRECISION 19", kSas, "DOUBLE PRECISION", true, 46, 19, 0, 0, ""},
    {"SAS LONG VARCHAR is bounded", kSas, "LONG VARCHAR", true, 4, 64000, 0, 0, ""},
    {"SAS BYTE is a CHAR", kSas, "BYTE", true, 0, 32000, 0, 0, "LENGTH"},
    {"SAS TIMESTAMP takes a scale", kSas, "TIMESTAMP", true, 53, 26, 0, 6, "SCALE"},
    {"SAS day-to-second", kSas, "INTERVAL DAY() TO SECOND", true, 67, 28, 0, 9, "LEADING PRECISION;SCALE"},
    {"SAS INTERVAL SECOND()", kSas, "INTERVAL SECOND()", true, 74, 12, 0, 6, "PRECISION,SCALE"},
    {"HP NonStop BIT is a CHAR", kHpNonStop, "BIT", true, 0, 83886080, 0, 0, "LENGTH"},
    {"HP NonStop VARBIT without LENGTH", kHpNonStop, "VARBIT", true, 1, 83886080, 0, 0, ""},
    {"HP NonStop CHAR 32708", kHpNonStop, "CHAR", true, 0, 32708, 0, 0, "LENGTH"},
    {"HP NonStop DECIMAL 128, scale to 5", kHpNonStop, "DECIMAL", true, 25, 128, 0, 5, "PRECISION,SCALE"},
    {"HP NonStop MONEY", kHpNonStop, "MONEY", true, 59, 8, 2, 2, ""},
    {"HP NonStop DOUBLE PRECISION 15", kHpNonStop, "DOUBLE PRECISION", true, 46, 15, 0, 0, ""},
    {"HP NonStop TIMESTAMPTZ is a TIMESTAMP", kHpNonStop, "TIMESTAMPTZ", true, 53, 26, 0, 6, ""},
    {"HP NonStop TIME takes a scale", kHpNonStop, "TIME", true, 49, 8, 0, 6, "SCALE"},
    {"HP NonStop INTERVAL SECOND()", kHpNonStop, "INTERVAL SECOND()", true, 74, 12, 0, 6, "PRECISION,SCALE"},
};

TEST(LanguageTables, RowsKeepTheirOddValues)
{
    ExpectPinnedRows(kPinnedRows);
}

// Lookups upper-case the text they are given, so a stored name with a
// lower-case letter is never met: "String", "int" or "float" answer -1 where
// no upper-case spelling stands beside them.
const LookupCase kLookups[] = {
    {"Java String", kJava, -1, "String", false, 0, 0, -1},
    {"Java Integer", kAndroid, -1, "Integer", false, 0, 0, -1},
    {"Java CHARACTER", kJpl, -1, "character", false, 0, 0, 0},
    {"Java CHARACTER with a length", kJava, -1, "character(10)", false, 0, 0, -1},
    {"C int meets INT", kC, -1, "int", false, 0, 0, 35},
    {"C CHAR, last row", kCpp, -1, "char", false, 0, 0, 4},
    {"C CHAR of 100", kCppRc, -1, "char", true, 100, 0, 0},
    {"C CHAR of 1000", kObjectiveC, -1, "char", true, 1000, 0, 1},
    {"C CHAR of 40000", kIphone, -1, "char", true, 40000, 0, 4},
    {"C double meets DOUBLE", kC, -1, "double", false, 0, 0, 46},
    {"C float", kC, -1, "float", false, 0, 0, -1},
    {"C bool", kC, -1, "bool", false, 0, 0, -1},
    {"VB Integer meets INTEGER", kVb, -1, "Integer", false, 0, 0, 35},
    {"VB.NET Integer", kVbNet, -1, "Integer", false, 0, 0, -1},
    {"VB DOUBLE, last row", kVbForCrystal, -1, "double", false, 0, 0, 43},
    {"VB DOUBLE of 15", kVb, -1, "double", true, 15, 0, 46},
    {"VB String", kVb, -1, "string", false, 0, 0, -1},
    {"C# int", kCs, -1, "int", false, 0, 0, -1},
    {"C# CHAR", kJavaScript, -1, "char", false, 0, 0, 0},
    {"SAS INT", kSas, -1, "int", false, 0, 0, 35},
    {"SAS TIME()", kSas, -1, "time(3)", false, 0, 0, 49},
    {"SAS has no TIME WITH TIME ZONE", kSas, -1, "time with time zone", false, 0, 0, -1},
    {"HP NonStop INTERVAL SECOND()", kHpNonStop, -1, "interval second(9,3)", false, 0, 0, 74},
    {"HP NonStop LARGEINT", kHpNonStop, -1, "largeint", false, 0, 0, 37},
    {"SQR hidden CHARACTER", kSqr, -1, "character", false, 0, 0, 0},
};

// The three CHAR rows of C show how a size chooses: 100 fits the first row, limited to 255, and
// gives 0; 1000 gives 1; 40000 gives 4; and no size at all takes the last row, again 4.
// Parentheses stay in the key as "()": "time(3)" finds "TIME()" in SAS, while "character(10)"
// finds nothing in Java.
TEST(LanguageTables, TypeTextsFindTheirGenericTypes)
{
    ExpectLookups(kLookups);
}

// The id picks among the rows of a name: for CHAR, id 1 is row 1 and id 4 is row 2, and id 35,
// which no CHAR row has, takes the last row, 2. Java's String is not found even in its exact
// spelling, because the text is upper-cased to "STRING" before the search.
const RowFetchCase kRowFetches[] = {
    {"CHAR as a VARCHAR", kC, "CHAR", 1, 1},
    {"CHAR as a LONG VARCHAR", kC, "char", 4, 2},
    {"CHAR as anything else", kC, "CHAR", 35, 2},
    {"VB DOUBLE as a FLOAT", kVb, "DOUBLE", 43, 6},
    {"a name Java never meets", kJava, "String", 1, kNotFound},
};

TEST(LanguageTables, RowFetchesTakeTheRowOfTheGenericType)
{
    ExpectRowFetches(kRowFetches);
}

// Create parameters decide what is written. CHAR with id 0 has "LENGTH" and gives CHAR(100), but
// with id 4 it has none, so the size 100000 is left out. The SAS interval puts leading precision 2
// in its "()" and adds scale 6 at the end, and the scale 8 of HP NonStop's DECIMAL is cut to 5.
const FormatCase kFormats[] = {
    {"CHAR as a CHAR", kC, "CHAR", 100, 0, 0, 0, "CHAR(100)"},
    {"CHAR as a VARCHAR", kCpp, "CHAR", 1000, 0, 0, 1, "CHAR(1000)"},
    {"CHAR as a LONG VARCHAR", kIphone, "CHAR", 100000, 0, 0, 4, "CHAR"},
    {"SAS day-to-second: leading precision in, scale behind", kSas, "INTERVAL DAY() TO SECOND", -1, 6, 2, 67,
     "INTERVAL DAY(2) TO SECOND(6)"},
    {"HP NonStop DECIMAL scale capped at 5", kHpNonStop, "DECIMAL", 20, 8, 0, 25, "DECIMAL(20,5)"},
    {"Adabas TIMESTAMP without create params", kAdabas, "TIMESTAMP", -1, 3, 0, 53, "TIMESTAMP"},
};

TEST(LanguageTables, DeclarationsTakeTheirLimitsFromTheRows)
{
    // The cases rely on the generic id to find the right row first; a wrong id for CHAR would
    // change the limits and whether a length is written at all.
    ExpectFormats(kFormats);
}

} // namespace
