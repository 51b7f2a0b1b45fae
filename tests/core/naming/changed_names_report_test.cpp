// The changed-names report: which entries are written, how, and that the
// document always parses.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

// Tests put entries straight into the report map, so what is written can be checked without
// running a conversion. GoogleTest builds a new fixture for each test, so each starts with its own
// converter and map.
class ChangedNamesReport : public ::testing::Test
{
protected:
    ChangedNamesReport()
        : bound(YVDB_DB_MSSQL, YVDB_DB_ORA)
    {
    }

    // The hash text is made from name and type, so updateHashValue has to come after both are set.
    // In these tests type 0 is reported as Table, 17 as Column and 33 as Index.
    void Add(const char* source, uint64_t type, const char* target, uint64_t reasons, const char* table = "")
    {
        CObjects key;
        key.name = source;
        key.type = type;
        key.table = table;
        updateHashValue(key);
        bound.converter.GetReportMap()[key] = CConvertedName{target, reasons};
    }

    // The Identifier elements of the report, after checking that it parses.
    std::vector<XmlElement> Identifiers()
    {
        const Yve::U8CString report = bound.converter.GetNormalizeNameReport();
        std::vector<XmlElement> elements;
        // EXPECT is used because an ASSERT can't stand in a function that returns a value. A
        // report that doesn't parse is recorded as a failure and the elements read so far are
        // still returned.
        EXPECT_TRUE(ParseXml(report.bytes(), elements)) << report.c_str();
        std::vector<XmlElement> identifiers;
        for (const XmlElement& element : elements)
            if (element.name == "Identifier")
                identifiers.push_back(element);
        return identifiers;
    }

    BoundConverter bound;
};

} // namespace

// Kind 0 is appended to "dbo.T" as a digit, giving "dbo.T0". The table is not part of the hash but
// does count in the comparison, so same-named objects of different tables share a hash and still
// keep separate entries.
TEST(ChangedNamesReportKey, HashTextIsTheNameFollowedByTheKind)
{
    CObjects key;
    key.name = "dbo.T";
    key.type = 0;
    key.table = "ignored";
    updateHashValue(key);
    EXPECT_EQ(key.hashText, "dbo.T0");
    CObjects other = key;
    other.table = "";
    EXPECT_FALSE(std::equal_to<CObjects>()(key, other));
    EXPECT_EQ(CObjectsHash()(key), CObjectsHash()(other));
}

TEST_F(ChangedNamesReport, AnEmptyMapGivesTheBareElement)
{
    EXPECT_EQ(bound.converter.GetNormalizeNameReport(), "<IdentifierNames></IdentifierNames>");
}

TEST_F(ChangedNamesReport, EachReasonHasItsText)
{
    // Reasons are bits and their texts are joined. The order isn't purely numeric for the reader
    // to assume from the call: 16 | 4 is 20 and gives the text of 4 first. 1 | 64 is 65 and
    // repeats the same text, since both bits carry it. Each text but that of 256 ends in a space.
    const struct
    {
        uint64_t reasons;
        const char* text;
    } cases[] = {
        {1, "Omit schema option "},
        {2, "Not allowed character at the first position "},
        {4, "Not allowed characters "},
        {8, "Identifier too long "},
        {32, "Changed by User "},
        {64, "Omit schema option "},
        {128, "Temporary table "},
        {256, "Quoted by Dunmere"},
        {1 | 64, "Omit schema option Omit schema option "},
        {16 | 4, "Not allowed characters Made unique "},
        {512, nullptr}, // a bit without a text: written without a reason attribute
    };
    for (const auto& item : cases) {
        bound.converter.GetReportMap().clear();
        Add("s.orders", 0, "S.ORDERS_X", item.reasons);
        const auto identifiers = Identifiers();
        // Stops the test here if the entry is missing, since the lines below read element 0.
        ASSERT_EQ(identifiers.size(), 1u) << item.reasons;
        EXPECT_EQ(identifiers[0].attributes.at("type"), "Table");
        EXPECT_EQ(identifiers[0].attributes.at("source"), "s.orders");
        EXPECT_EQ(identifiers[0].attributes.at("target"), "S.ORDERS_X");
        if (item.text)
            EXPECT_EQ(identifiers[0].attributes.at("reason"), item.text);
        else
            EXPECT_EQ(identifiers[0].attributes.count("reason"), 0u);
    }
}

// The parser hides spacing between attributes, so the raw text is compared here. Two spaces
// precede the reason; without one, a single space precedes the closing slash.
TEST_F(ChangedNamesReport, TheEntryLineIsWrittenExactly)
{
    Add("s.orders", 0, "S.ORDERS2", 16 | 8);
    EXPECT_EQ(bound.converter.GetNormalizeNameReport(),
              "<IdentifierNames><Identifier type=\"Table\" source=\"s.orders\" target=\"S.ORDERS2\"  "
              "reason=\"Identifier too long Made unique \"/></IdentifierNames>");
    bound.converter.GetReportMap().clear();
    Add("s.orders", 0, "S.ORDERS2", 512);
    EXPECT_EQ(bound.converter.GetNormalizeNameReport(),
              "<IdentifierNames><Identifier type=\"Table\" source=\"s.orders\" target=\"S.ORDERS2\" "
              "/></IdentifierNames>");
}

// Each entry is dropped for a different cause: equal names despite reason 8, no reason bit
// although the names differ, and names that differ only by the target's quotes.
TEST_F(ChangedNamesReport, UnchangedAndReasonlessEntriesAreLeftOut)
{
    Add("s.same", 0, "s.same", 8);
    Add("s.t", 0, "S.T", 0);
    Add("s.quoted", 0, "\"s.quoted\"", 4); // the same once both are prepared for the target
    EXPECT_TRUE(Identifiers().empty());
}

// Bit 16 alone is held back until m_NonZeroLevel is set. The flag is read when the report is made,
// so the entry added earlier then appears. Together with another bit, as in 16 | 4 above, it is
// written without the flag.
TEST_F(ChangedNamesReport, MadeUniqueAloneIsWrittenOnlyAfterANonZeroLevel)
{
    Add("s.t", 0, "s.t2", 16);
    EXPECT_TRUE(Identifiers().empty());
    bound.converter.m_NonZeroLevel = true;
    EXPECT_EQ(Identifiers().size(), 1u);
}

// "s.t.c" gives table "s.t" and column "c", and "T.C" gives "C". In the second entry only the
// table parts differ, "t" against "T", so nothing is left to report.
TEST_F(ChangedNamesReport, ColumnsAreSplitAtTheirLastDot)
{
    Add("s.t.c", 17, "T.C", 4);
    Add("t.d", 17, "T.d", 4); // after the split both names are d
    const auto identifiers = Identifiers();
    ASSERT_EQ(identifiers.size(), 1u);
    EXPECT_EQ(identifiers[0].attributes.at("source"), "c");
    EXPECT_EQ(identifiers[0].attributes.at("target"), "C");
    EXPECT_EQ(identifiers[0].attributes.at("table"), "s.t");
    EXPECT_EQ(identifiers[0].attributes.at("type"), "Column");
}

// Type 33 isn't split: "s.ix" stays whole, and the table attribute comes from the table stored in
// the key.
TEST_F(ChangedNamesReport, IndexesKeepTheirNamesAndTakeTheTableFromTheKey)
{
    Add("s.ix", 33, "S.IX_1", 8, "s.orders");
    const auto identifiers = Identifiers();
    ASSERT_EQ(identifiers.size(), 1u);
    EXPECT_EQ(identifiers[0].attributes.at("source"), "s.ix");
    EXPECT_EQ(identifiers[0].attributes.at("table"), "s.orders");
}

// These names also differ only by quotes, which drops an entry with reason 4, but with reason 256
// it is written.
TEST_F(ChangedNamesReport, QuotedEntriesSkipThePreparedComparison)
{
    Add("total", 17, "\"total\"", 256);
    const auto identifiers = Identifiers();
    ASSERT_EQ(identifiers.size(), 1u);
    EXPECT_EQ(identifiers[0].attributes.at("target"), "\"total\"");
    EXPECT_EQ(identifiers[0].attributes.at("reason"), "Quoted by Dunmere");
}

// expat turns the escapes back into characters, so the expected values are the raw names. The
// column is split at its last dot, which leaves the quoted "t&1" in the table part.
TEST_F(ChangedNamesReport, MarkupInNamesIsEscapedSoTheReportParses)
{
    Add("s.a&b<c", 0, "S.A_B\"C'>", 4);
    Add("s.\"t&1\".c<d", 17, "x.c&d", 4);
    Add("s.ix&", 33, "S.IX<", 8, "s.\"t&u\"");
    const auto identifiers = Identifiers();
    ASSERT_EQ(identifiers.size(), 3u);
    // Entries are looked up by type, so the test doesn't rely on their order in the report. This
    // works because each of the three has a different type.
    std::map<std::string, XmlElement> byType;
    for (const XmlElement& identifier : identifiers)
        byType[identifier.attributes.at("type")] = identifier;
    EXPECT_EQ(byType["Table"].attributes.at("source"), "s.a&b<c");
    EXPECT_EQ(byType["Table"].attributes.at("target"), "S.A_B\"C'>");
    EXPECT_EQ(byType["Column"].attributes.at("table"), "s.\"t&1\"");
    EXPECT_EQ(byType["Column"].attributes.at("source"), "c<d");
    EXPECT_EQ(byType["Index"].attributes.at("table"), "s.\"t&u\"");
}

TEST_F(ChangedNamesReport, AskingForTheReportChangesNothing)
{
    // A column name that the target must enclose would be recorded by an
    // ordinary preparation; the report's own preparation records nothing.
    Add("s.t.my col", 17, "S.T.MY_COL", 4);
    // The first report is kept as its own string; an entry recorded while writing it would show in
    // the map size or in the second report.
    const Yve::U8CString first = bound.converter.GetNormalizeNameReport();
    EXPECT_EQ(bound.converter.GetReportMap().size(), 1u);
    EXPECT_EQ(bound.converter.GetNormalizeNameReport(), first);
}

// Both converters have the same kinds, so an entry showing up in the second could only come from
// shared state. Rebind calls Init again, which empties the report map.
TEST_F(ChangedNamesReport, EachConverterReportsItsOwnRun)
{
    Add("s.t", 0, "S.T1", 4);
    BoundConverter other(YVDB_DB_MSSQL, YVDB_DB_ORA);
    EXPECT_EQ(other.converter.GetNormalizeNameReport(), "<IdentifierNames></IdentifierNames>");
    bound.Rebind(); // a new run starts empty
    EXPECT_TRUE(Identifiers().empty());
}
