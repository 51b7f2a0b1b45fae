// Generic types to DBMS types: the row a generic id, length and scale get in a
// sheaf, the VARCHAR fall-back, identity columns and the default type. Fixture
// sheaves are declared under kinds that have none.

#include "capturing_trace_log.h"

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/YVDBToDBMSDataType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Turns generic ids, lengths and scales into DBMS type names and checks which row answers. Two
// small sheaves are registered once under kinds of their own; the tests then look up single types,
// row lists, identity columns and the default type in them. A lookup goes from the rows of the id
// to those of VARCHAR, id 1, and then to UNKNOWN. Kinds without a sheaf are tested against the
// common one, which is registered elsewhere, and the last test compares the trace text of the
// chosen rows.
constexpr int64_t kFixtureKind = 123;
constexpr int64_t kWithoutVarcharKind = 128;
// Must stay unregistered: a sheaf under this kind would end the fall-back to the common one that
// is tested below.
constexpr int64_t kKindWithoutSheaves = 129;
constexpr int64_t kCommon = 64;

// {id, max size, leading precision, min scale, max scale, name}
constexpr SYVDBToDBMSDataType kFixtureRows[] = {
    {1, 4000, 0, 0, 0, "VARCHAR2"}, // 0
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {26, 10, 0, 0, 2, "NUMBER()"}, // 2
    {35, 100, 0, 0, 0, "BETWEEN"}, // 3: another id between the rows of 26
    {26, 38, 0, -84, 127, "NUMBER(38)"}, // 4
    {26, 38, 0, 0, 0, "NUMERIC_LAST"}, // 5
};

// Has no row of id 1, so the VARCHAR fall-back finds nothing. The row without a name and the one
// with the greatest 64-bit size serve the UNKNOWN and trace tests.
constexpr SYVDBToDBMSDataType kWithoutVarcharRows[] = {
    {35, 10, 0, 0, 0, "INT"},
    {36, 10, 0, 0, 0, nullptr},
    {37, 18446744073709551615ULL, 0, -84, 127, "HUGE"},
};

class YVDBToDBMSDataTypeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // GoogleTest runs the suite set-up again for each repetition in the same process; the
        // static initialiser keeps the registrations to one.
        static const bool registered = [] {
            RegisterYVDBToDBMSDataTypeSheaf(kFixtureKind, -1, 0, 0, kFixtureRows);
            RegisterYVDBToDBMSDataTypeSheaf(kWithoutVarcharKind, -1, 0, 0, kWithoutVarcharRows);
            return true;
        }();
        (void)registered;
    }

    static DB_VERSION_INFO fixture() { return YVDBMakeVersionInfo(kFixtureKind, -1, 2, 0); }
    static DB_VERSION_INFO withoutVarchar() { return YVDBMakeVersionInfo(kWithoutVarcharKind, -1); }
    // The range test compares addresses, so the collected pointers must point into the very list
    // read here. The index counts from 0, as in the comments on the fixture rows.
    static const SYVDBToDBMSDataType* row(std::size_t index) { return &GetYVDBToDBMSDataTypeList(fixture())[index]; }
};

TEST_F(YVDBToDBMSDataTypeTest, FirstFittingRowOfTheIdElseItsLastRowElseVarcharOfTheSameLength)
{
    // For id 26, length 5 with scale 3 fits row 2 by length but not by its scale limit of 2, so
    // row 4 answers. Length 50 exceeds 10, 38 and 38, which leaves the last row, 5. Id 53 at scale
    // 7 gets VARCHAR2, whereas id 1 itself at scale 3 gets CLOB: the fall-back looks at length
    // alone.
    struct Case
    {
        int64_t id;
        uint64_t length;
        int64_t scale;
        const char* expected;
    } const cases[] = {
        {1, 4000, 0, "VARCHAR2"},
        {1, 4001, 0, "CLOB"},
        {1, 10, 3, "CLOB"}, // scale outside the first row's range
        {1, UINT64_MAX, 0, "CLOB"},
        {26, 5, 1, "NUMBER()"},
        {26, 20, -10, "NUMBER(38)"},
        {26, 5, 3, "NUMBER(38)"},
        // Row 3 (id 35) would fit but is not a row of id 26.
        {26, 50, 0, "NUMERIC_LAST"},
        {35, 1000, 0, "BETWEEN"},
        // Ids without rows: VARCHAR of the same length, scale not asked.
        {53, 3000, 7, "VARCHAR2"},
        {53, 5000, 0, "CLOB"},
        {-1, 10, 0, "VARCHAR2"},
        {INT64_MAX, 10, 0, "VARCHAR2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + " length " + std::to_string(c.length) + " scale " +
                     std::to_string(c.scale));
        EXPECT_STREQ(YVDBToDBMSDataType2(fixture(), c.id, c.length, 0, c.scale).c_str(), c.expected);
        // The precision takes no part; without identity the identity form is the same.
        EXPECT_STREQ(YVDBToDBMSDataType2(fixture(), c.id, c.length, 77, c.scale).c_str(), c.expected);
        EXPECT_STREQ(YVDBToDBMSDataType(fixture(), c.id, c.length, 0, c.scale, true).c_str(), c.expected);
    }
}

TEST_F(YVDBToDBMSDataTypeTest, RangeListsFittingRowsThenTheLastOrOnlyTheTooShortOnes)
{
    using Rows = YVDB::CArray<const SYVDBToDBMSDataType*>;
    // Starts with an unrelated row to show that results are appended and the caller has to clear
    // the array. Length 20 passes over row 2, whose bound is 10; row 5 both fits and is the last,
    // yet is listed once.
    Rows rows = {row(3)};
    YVDBToDBMSDataTypesRange(fixture(), 26, 20, 0, 0, rows, false);
    EXPECT_EQ(rows, (Rows{row(3), row(4), row(5)}));

    rows.clear();
    YVDBToDBMSDataTypesRange(fixture(), 26, 5, 0, 0, rows, false);
    EXPECT_EQ(rows, (Rows{row(2), row(4), row(5)}));

    rows.clear();
    YVDBToDBMSDataTypesRange(fixture(), 26, 20, 0, 0, rows, true);
    EXPECT_EQ(rows, (Rows{row(2)}));

    rows.clear();
    // Scale 9 fits neither row of id 1, but only row 0 is listed, because 5000 exceeds its 4000.
    // With the flag set, a scale that does not fit is no reason to list a row.
    YVDBToDBMSDataTypesRange(fixture(), 1, 5000, 0, 9, rows, true);
    EXPECT_EQ(rows, (Rows{row(0)}));
    rows.clear();
    YVDBToDBMSDataTypesRange(fixture(), 1, 100, 0, 0, rows, true);
    EXPECT_TRUE(rows.empty());

    // A range has no VARCHAR fall-back: an id without rows adds nothing.
    YVDBToDBMSDataTypesRange(fixture(), 53, 100, 0, 0, rows, false);
    EXPECT_TRUE(rows.empty());
}

TEST_F(YVDBToDBMSDataTypeTest, SheafWithoutVarcharAnswersUnknown)
{
    EXPECT_STREQ(YVDBToDBMSDataType2(withoutVarchar(), 53, 10, 0, 0).c_str(), "UNKNOWN");
    EXPECT_STREQ(YVDBToDBMSDataType2(withoutVarchar(), 1, 10, 0, 0).c_str(), "UNKNOWN");
    EXPECT_STREQ(YVDBToDBMSDataType2(withoutVarchar(), 36, 10, 0, 0).c_str(), "UNKNOWN"); // a row without a name
    EXPECT_STREQ(YVDBToDBMSDataType2(withoutVarchar(), 35, 10, 0, 0).c_str(), "INT");
    int64_t id = 0, precision = 9, scale = 9;
    uint64_t length = 0;
    EXPECT_STREQ(GetDefaultDBMSDataType(withoutVarchar(), id, length, precision, scale).c_str(), "UNKNOWN");
}

TEST_F(YVDBToDBMSDataTypeTest, IdentityColumnsOfPervasiveAndSybase)
{
    // For kind 6 the id decides between SMALLIDENTITY and IDENTITY. For kind 4 the answer is
    // NUMERIC even for id 1 and the unlisted subtype 7. The fixture kind shows that the flag
    // changes nothing for other kinds.
    struct Case
    {
        int64_t dbType;
        int64_t subType;
        int64_t id;
        const char* expected;
    } const cases[] = {
        {6, -1, 34, "SMALLIDENTITY"},
        {6, -1, 35, "IDENTITY"},
        {6, -1, 37, "IDENTITY"},
        {4, -1, 35, "NUMERIC"},
        {4, 2, 34, "NUMERIC"},
        {4, 7, 1, "NUMERIC"},
        {kFixtureKind, -1, 1, "VARCHAR2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.dbType) + "/" + std::to_string(c.subType) + " id " +
                     std::to_string(c.id));
        EXPECT_STREQ(YVDBToDBMSDataType(YVDBMakeVersionInfo(c.dbType, c.subType, 12, 5), c.id, 10, 0, 0, true).c_str(),
                     c.expected);
    }
    // Without the flag they map as any other DBMS does.
    const DB_VERSION_INFO pervasive = YVDBMakeVersionInfo(6, -1);
    EXPECT_EQ(YVDBToDBMSDataType(pervasive, 34, 10, 0, 0, false), YVDBToDBMSDataType2(pervasive, 34, 10, 0, 0));
}

TEST_F(YVDBToDBMSDataTypeTest, DefaultTypeIsVarchar255)
{
    // Start values that differ from the expected ones, so each of the four is proven to be written
    // by the call.
    int64_t id = -7, precision = -7, scale = -7;
    uint64_t length = 7;
    EXPECT_STREQ(GetDefaultDBMSDataType(fixture(), id, length, precision, scale).c_str(), "VARCHAR2");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(length, 255u);
    EXPECT_EQ(precision, 0);
    EXPECT_EQ(scale, 0);
}

TEST(YVDBToDBMSDataType, DbmsWithoutSheavesIsServedByTheCommonSheaf)
{
    // Fatal, because the expectations below rest on the common sheaf having rows.
    ASSERT_FALSE(GetYVDBToDBMSDataTypeList(YVDBMakeVersionInfo(kCommon, -1)).empty()) << "no YVDB_DB_COMMON map";
    const int64_t kinds[] = {kKindWithoutSheaves, 60, 81, -1, 131};
    const int64_t ids[] = {0, 1, 26, 53, 141, -1};
    const uint64_t lengths[] = {0, 255, 256, UINT64_MAX};
    for (int64_t kind : kinds) {
        const DB_VERSION_INFO version = YVDBMakeVersionInfo(kind, -1, 3, 0);
        for (int64_t id : ids) {
            for (uint64_t length : lengths) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " id " + std::to_string(id) + " length " +
                             std::to_string(length));
                EXPECT_STREQ(YVDBToDBMSDataType2(version, id, length, 0, 5).c_str(), "VARCHAR");
            }
        }
        // Declared inside the loop: the call overwrites them, and values left from the previous
        // kind would already match.
        int64_t id = 0, precision = 9, scale = 9;
        uint64_t length = 0;
        EXPECT_STREQ(GetDefaultDBMSDataType(version, id, length, precision, scale).c_str(), "VARCHAR");
        EXPECT_EQ(id, 1);
        EXPECT_EQ(length, 255u);
    }
}

TEST_F(YVDBToDBMSDataTypeTest, TracesTheChosenRowWith64BitValues)
{
    ScopedTraceCapture capture;
    YVDBToDBMSDataType2(fixture(), 1, 4001, 0, 0);
    YVDBToDBMSDataType2(withoutVarchar(), 37, 1, 0, -1);
    YVDBToDBMSDataType(YVDBMakeVersionInfo(6, -1), 34, 10, 0, 0, true); // no row read: no trace
    // A trace gives the name, maximum size, minimum and maximum scale, without the leading
    // precision. The size of HUGE must appear unsigned; read as a signed 64-bit value it would be
    // -1.
    const std::vector<std::string> expected = {
        "\nDatatype mapping: CLOB, 2147483647, 0, 0",
        "\nDatatype mapping: HUGE, 18446744073709551615, -84, 127",
    };
    EXPECT_EQ(capture.traces(), expected);
}

} // namespace
