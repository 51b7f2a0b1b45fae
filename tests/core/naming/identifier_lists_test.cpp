// Splitting and joining identifier paths, bindings, kind names and the token
// XML of identifiers.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

using Parts = CNormalizeName::Identifiers;

// Covers the ways an identifier path is taken apart, joined, bound to another path and written as
// token XML. Splitting with a kind returns two lists that run in parallel, the name parts and the
// kind of each part, and the same pairing is used when records are put into a repository. Bindings
// and records live in a converter, so the tests that need them create their own, while plain
// splitting, joining and XML building are static calls. The XML is mostly read back with ParseXml,
// which checks escaping by its effect and not by its exact text.
const DB_VERSION_INFO kOracle = YVDBMakeVersionInfo(YVDB_DB_ORA, -1);

} // namespace

TEST(IdentifierLists, SplittingKeepsEnclosedDotsAndDropsEmptyPieces)
{
    // Quotes protect a dot and stay part of the piece. When text follows the closing quote
    // directly, as in "a"b.c, the whole rest is one piece. Since empty pieces are dropped,
    // "a..b.c" gives three parts and the gap can no longer be seen.
    const struct
    {
        const char* text;
        Parts parts;
    } cases[] = {
        {"a.b.c", {"a", "b", "c"}},
        {"\"a.b\".c", {"\"a.b\"", "c"}},
        {"\"a\"b.c", {"\"a\"b.c"}},
        {"a..b.c", {"a", "b", "c"}},
        {".a", {"a"}},
        {"a.", {"a"}},
        {"", {}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(CNormalizeName::SplitIdentifier(item.text, kOracle), item.parts) << item.text;
}

TEST(IdentifierLists, SplittingWithAKindGivesAKindPath)
{
    CNormalizeName converter;
    const auto oracle = MakeDescription(YVDB_DB_ORA);
    // The kind is that of the last part; the kinds before it follow from it and from the number of
    // parts. A table with two parts lies directly under the schema, with three parts kind 6 comes
    // in between. Kind -1 accepts a single part and stays -1.
    const struct
    {
        int kind;
        const char* text;
        CNormalizeName::KindPath kinds;
    } cases[] = {
        {17, "s.t.c", {36, 0, 17}},
        {42, "s.p.v", {36, 6, 42}},
        {0, "s.t", {36, 0}},
        {0, "s.p.t", {36, 6, 0}},
        {-1, "x", {-1}},
    };
    for (const auto& item : cases) {
        const auto split = converter.SplitIdentifier(item.kind, item.text, oracle);
        EXPECT_EQ(split.second, item.kinds) << item.text;
        EXPECT_EQ(split.first.size(), item.kinds.size());
    }
    // A number of parts that no layout of the kind allows is reported by throwing the int -1: two
    // for a column, four for a table, two for kind -1.
    for (const auto& misfit : {std::make_pair(17, "t.c"), std::make_pair(0, "a.b.c.d"), std::make_pair(-1, "s.t")}) {
        try {
            converter.SplitIdentifier(misfit.first, misfit.second, oracle);
            // Reached only if the call did not throw, which would be the error here.
            ADD_FAILURE() << misfit.second;
        } catch (int code) {
            EXPECT_EQ(code, -1);
        }
    }
}

TEST(IdentifierLists, JoiningLeavesNoTraceOfEmptyParts)
{
    EXPECT_EQ(CNormalizeName::GetIdentidierName({"", "dbo", "T"}), "dbo.T");
    // A dot is written only between two parts that are present, so the result does not tell which
    // part was missing.
    EXPECT_EQ(CNormalizeName::GetIdentidierName({"s", "", "c"}), "s.c");
    EXPECT_TRUE(CNormalizeName::GetIdentidierName({}).IsEmpty());
    EXPECT_TRUE(CNormalizeName::GetIdentidierName({"", ""}).IsEmpty());
}

TEST(IdentifierLists, BoundPathsReplaceTheirLongestBoundPrefix)
{
    CNormalizeName converter;
    // The new path comes first, the path to be replaced second. One call also binds the two-part
    // prefix, which is why {s, t, x} below becomes {s2, t2, x}.
    converter.BindIdentifier({"s2", "t2", "c2"}, {"s", "t", "c"});
    const auto get = [&](Parts path) { return converter.GetIdentifiers(path.begin(), path.end()); };
    EXPECT_EQ(get({"s", "t", "c"}), (Parts{"s2", "t2", "c2"}));
    EXPECT_EQ(get({"s", "t", "x"}), (Parts{"s2", "t2", "x"}));
    EXPECT_EQ(get({"s"}), Parts{"s"}); // no one-part binding was made
    EXPECT_EQ(get({}), Parts{});
    // An empty part that no binding covers is carried over, so the result has as many parts as the
    // request.
    EXPECT_EQ(get({"s", "t", ""}), (Parts{"s2", "t2", ""}));

    try {
        // Both paths must have the same number of parts. The refused call must leave earlier
        // bindings intact, which is checked right after it.
        converter.BindIdentifier({"a"}, {"s", "t"});
        ADD_FAILURE();
    } catch (int code) {
        EXPECT_EQ(code, -1);
    }
    EXPECT_EQ(get({"s", "t", "c"}), (Parts{"s2", "t2", "c2"}));

    // A later binding replaces an earlier one of the same path.
    converter.BindIdentifier({"S3", "T3"}, {"s", "t"});
    EXPECT_EQ(get({"s", "t", "x"}), (Parts{"S3", "T3", "x"}));
}

// A binding is found by its parts, whatever bytes they hold: text moved from
// the end of one part to the start of the next makes another path.
TEST(IdentifierLists, BoundPathsAreKeptApartWhateverTheirPartsHold)
{
    // The zero byte needs its length given; from a plain literal the string would end before it
    // and repeat the empty case.
    const std::string pieces[] = {"", std::string("\0", 1), "\x1f", ":", "1:", "__DUNMERE_IDENTIFIER_DELIM__"};
    for (const std::string& piece : pieces) {
        CNormalizeName converter;
        converter.BindIdentifier({"bound", "path"}, {Yve::U8CString("X" + piece + "Y"), "Z"});
        // With ":" as the piece, the bound path is {X:Y, Z} and this one {X, Y:Z}. Joined with ":"
        // both would read X:Y:Z, so a lookup by joined text would mix them up.
        const Parts other{"X", Yve::U8CString("Y" + piece + "Z")};
        EXPECT_EQ(converter.GetIdentifiers(other.begin(), other.end()), other) << ::testing::PrintToString(piece);
        // The bound path itself must still be found, or a lookup that never matches would pass the
        // check above.
        const Parts bound{Yve::U8CString("X" + piece + "Y"), "Z"};
        EXPECT_EQ(converter.GetIdentifiers(bound.begin(), bound.end()), (Parts{"bound", "path"}));
    }
}

TEST(IdentifierLists, KindNames)
{
    // The names are compared exactly because they end up as identifier_type in the token XML. A
    // kind without a name gives an empty text, even the largest unsigned value, which -1 turns
    // into.
    const struct
    {
        uint64_t kind;
        const char* name;
    } cases[] = {
        {0, "Table"},       {4, "UserAcount"}, {36, "schema"}, {17, "Column"}, {42, "Variable"},
        {22, "ForeignKey"}, {18, ""},          {38, ""},       {43, ""},       {static_cast<uint64_t>(-1), ""}};
    for (const auto& item : cases)
        EXPECT_EQ(CNormalizeName::TypeToString(item.kind), item.name) << item.kind;
}

TEST(IdentifierLists, ClassesOf4glSourcesBecomeFunctions)
{
    // For these three sources kind 41 in the path turns into 7, while the kinds around it stay. An
    // ordinary Informix source leaves the path alone.
    for (int64_t source : {YVDB_DB_4GL_INFORMIX, YVDB_DB_4GL_PROGRESS, YVDB_DB_4GL_SEA}) {
        BoundConverter bound(source, YVDB_DB_ORA);
        EXPECT_EQ(bound.converter.TranslatePath({36, 41, 40}), (CNormalizeName::KindPath{36, 7, 40}));
    }
    BoundConverter other(YVDB_DB_INFORMIX, YVDB_DB_ORA);
    EXPECT_EQ(other.converter.TranslatePath({36, 41, 40}), (CNormalizeName::KindPath{36, 41, 40}));
}

TEST(IdentifierLists, RemovingAKindForgetsItOnBothSides)
{
    BoundConverter bound(YVDB_DB_ORA, YVDB_DB_ORA);
    CNormalizeName& converter = bound.converter;
    // The getters hand out const references, so the cast is what lets the test place records
    // directly, without a conversion.
    const_cast<Repositary2&>(converter.GetSourceRepository()).SetObject({36, 0, 17}, {"s", "t", "c"}, {"C", 0}, "");
    const_cast<Repositary2&>(converter.GetTargetRepository()).SetObject({36, 0, 17}, {"s", "t", "c"}, {"C", 0}, "");
    const_cast<Repositary2&>(converter.GetTargetRepository()).SetObject({36, 0}, {"s", "t"}, {"T", 0}, "");
    // The column record goes from both repositories. The table record above it, stored only in the
    // target, must remain, hence the counts 0 and 1.
    converter.RemoveIdentifiers(17);
    EXPECT_EQ(converter.GetSourceRepository().GetRecordCount(), 0u);
    EXPECT_EQ(converter.GetTargetRepository().GetRecordCount(), 1u);
}

TEST(IdentifierTokenXml, AColumnCarriesItsTableWithoutQuotes)
{
    const Yve::U8CString xml = CNormalizeName::BuildXMLIdentifier("ID", 17, "\"Orders\"");
    EXPECT_EQ(xml, "<sql_identifier identifier_type=\"Column\" table=\"Orders\"><T__REGULAR_SQL_IDENTIFIER "
                   "type=\"TOKEN\">ID</T__REGULAR_SQL_IDENTIFIER></sql_identifier>");
    std::vector<XmlElement> elements;
    ASSERT_TRUE(ParseXml(xml.bytes(), elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].attributes.at("table"), "Orders");
    EXPECT_EQ(elements[1].text, "ID");

    // Only columns carry a table, so the argument is ignored for kind 0. Find returns -1 when the
    // text does not occur.
    EXPECT_EQ(CNormalizeName::BuildXMLIdentifier("T", 0, "ignored").Find("table="), -1);
    EXPECT_EQ(CNormalizeName::BuildXMLIdentifier("x", 18, "").Find("identifier_type"), -1);
    // Without a name there is no element at all, not an empty one.
    EXPECT_TRUE(CNormalizeName::BuildXMLIdentifier("", 17, "t").IsEmpty());
}

TEST(IdentifierTokenXml, MarkupInNamesAndTablesIsEscaped)
{
    // The last name holds control characters that XML 1.0 does not allow. The loop asks only that
    // the result can be parsed and the table survives; a name's own text is compared after it.
    for (const char* name : {"a&b", "<x>", "\"q\"", "it's", "\x01\x0c"}) {
        // The quote inside this table name is part of the name and must come back, unlike the
        // enclosing quotes of "Orders" above.
        const Yve::U8CString xml = CNormalizeName::BuildXMLIdentifier(name, 17, "t&\"u<");
        std::vector<XmlElement> elements;
        ASSERT_TRUE(ParseXml(xml.bytes(), elements)) << xml.c_str();
        EXPECT_EQ(elements[0].attributes.at("table"), "t&\"u<");
    }
    std::vector<XmlElement> elements;
    ASSERT_TRUE(ParseXml(CNormalizeName::BuildXMLIdentifier("a&b", 0, "").bytes(), elements));
    EXPECT_EQ(elements[1].text, "a&b");
}

TEST(IdentifierTokenXml, QualifiedIdentifiersJoinThePresentPartsWithDots)
{
    // The middle part is empty, so one dot is expected, not two.
    const Yve::U8CString xml = CNormalizeName::BuildXMLQualifiedIdentifier("s", 36, "", 0, "c&1", 17);
    std::vector<XmlElement> elements;
    ASSERT_TRUE(ParseXml(xml.bytes(), elements)) << xml.c_str();
    std::vector<std::string> names;
    for (const XmlElement& element : elements)
        names.push_back(element.name);
    // The elements are listed in document order: the outer one, the schema with its token, the
    // dot, then the column with its token. The indexes 4 and 5 below rely on this.
    EXPECT_EQ(names,
              (std::vector<std::string>{"qualified_sql_identifier", "sql_identifier", "T__REGULAR_SQL_IDENTIFIER",
                                        "T__DOT", "sql_identifier", "T__REGULAR_SQL_IDENTIFIER"}));
    EXPECT_EQ(elements[5].text, "c&1");
    EXPECT_EQ(elements[4].attributes.count("table"), 0u);
    // With no part present even the outer element is left out, while a single part does get it,
    // without a dot.
    EXPECT_TRUE(CNormalizeName::BuildXMLQualifiedIdentifier("", 0, "", 0, "", 0).IsEmpty());
    EXPECT_EQ(CNormalizeName::BuildXMLQualifiedIdentifier("t", 0, "", 0, "", 0),
              "<qualified_sql_identifier><sql_identifier identifier_type=\"Table\"><T__REGULAR_SQL_IDENTIFIER "
              "type=\"TOKEN\">t</T__REGULAR_SQL_IDENTIFIER></sql_identifier></qualified_sql_identifier>");
}
