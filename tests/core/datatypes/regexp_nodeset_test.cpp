// Regular-expression node sets: the Items document of every match, parsed
// back as XML, with PCRE's options, the escaping of values and the searches
// that must end (empty matches, too many groups, matching errors), long
// texts, and searches that a limit cuts short.

#include "capturing_trace_log.h"

#include "core/RepeatedText.h"
#include "datatypes/YVDBRegExpNodeset.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Item = std::vector<std::string>; // res0, res1, ...

std::string nodeset(const std::string& text, const char* pattern, const char* flags = "")
{
    return YVDBRegExp2Nodeset(Yve::U8CString(text), Yve::U8CString(pattern), Yve::U8CString(flags)).bytes();
}

// The document read back by an XML parser: one entry per Item, its
// attributes in order; the test fails when the document does not parse.
std::vector<Item> parsed(const std::string& document)
{
    namespace pt = boost::property_tree;
    pt::ptree tree;
    std::istringstream stream(document);
    try {
        pt::read_xml(stream, tree);
    } catch (const pt::xml_parser_error& error) {
        ADD_FAILURE() << "not XML: " << error.what() << "\n" << document;
        return {};
    }
    std::vector<Item> items;
    EXPECT_EQ(tree.size(), 1u);
    for (const auto& child : tree.get_child("Items")) {
        if (child.first == "<xmlattr>")
            continue; // the root's error attribute; see errorOf
        EXPECT_EQ(child.first, "Item");
        Item item;
        if (const auto attributes = child.second.get_child_optional("<xmlattr>")) {
            for (const auto& attribute : *attributes) {
                EXPECT_EQ(attribute.first, "res" + std::to_string(item.size()));
                item.push_back(attribute.second.data());
            }
        }
        items.push_back(item);
    }
    return items;
}

// The root's error attribute as an XML reader sees it; empty when it has none.
std::string errorOf(const std::string& document)
{
    namespace pt = boost::property_tree;
    pt::ptree tree;
    std::istringstream stream(document);
    pt::read_xml(stream, tree);
    return tree.get<std::string>("Items.<xmlattr>.error", "");
}

TEST(YVDBRegExp2Nodeset, ExactTextOfTwoMatches)
{
    const std::string document = nodeset("ab ab", "a(b)");
    EXPECT_EQ(document, "<Items><Item res0='ab' res1='b' ></Item><Item res0='ab' res1='b' ></Item></Items>");
    EXPECT_EQ(parsed(document), (std::vector<Item>{{"ab", "b"}, {"ab", "b"}}));
}

TEST(YVDBRegExp2Nodeset, MatchesAndOptions)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* pattern;
        const char* flags;
        std::vector<Item> expected;
    } const cases[] = {
        {"caseless with i", "a", "A", "i", {{"a"}}},
        {"case counts without i", "a", "A", "", {}},
        {"other flag letters are ignored", "a", "A", "xmu", {}},
        {"always multi-line", "a\nb", "^b", "", {{"b"}}},
        {"dot stops at a line feed", "a\nb", "a.b", "", {}},
        {"dot matches a line feed with s", "a\nb", "a.b", "s", {{"a\nb"}}},
        {"a group that did not take part is empty", "ab", "a(x)?(b)", "", {{"ab", "", "b"}}},
        {"groups after the last that took part are not reported", "ab", "a(x)?b", "", {{"ab"}}},
        {"the next search starts at the end of the last group", "aaa", "(a)a", "", {{"aa", "a"}, {"aa", "a"}}},
        {"no match", "abc", "z", "", {}},
        {"a pattern that does not compile", "a(", "a(", "", {}},
        {"bytes, not characters", "\xC3\xA9", "^..$", "", {{"\xC3\xA9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string document = nodeset(c.text, c.pattern, c.flags);
        EXPECT_EQ(parsed(document), c.expected);
        if (c.expected.empty()) {
            EXPECT_EQ(document, "<Items></Items>");
        }
    }
}

TEST(YVDBRegExp2Nodeset, ValuesAreEscaped)
{
    const std::string document = nodeset("x<a&b'c\"d\fe>", "[^x]+");
    EXPECT_EQ(document, "<Items><Item res0='&lt;a&amp;b&apos;c&quot;de&gt;' ></Item></Items>");
    EXPECT_EQ(parsed(document), (std::vector<Item>{{"<a&b'c\"de>"}}));
    EXPECT_EQ(nodeset("a\x10"
                      "b",
                      ".+"),
              "<Items><Item res0='aDUNMERE_DATA_LINK_ESCAPE_REPLACERb' ></Item></Items>");
}

TEST(YVDBRegExp2Nodeset, ValuesAnyXmlReaderAccepts)
{
    // Control bytes XML cannot carry are dropped; a cut multi-byte character
    // and bytes that are not UTF-8 become U+FFFD; tab and line feed stay.
    EXPECT_EQ(nodeset("a\x01\x1F\tb\n", "a[^\n]*"), "<Items><Item res0='a\tb' ></Item></Items>");
    EXPECT_EQ(nodeset("\xC3\xA9z\xFF", "^.|z."), "<Items><Item res0='\xEF\xBF\xBD' ></Item>"
                                                 "<Item res0='z\xEF\xBF\xBD' ></Item></Items>");
    // U+FFFF is no XML character either; what follows it stays.
    const std::vector<Item> items = parsed(nodeset("\xEF\xBF\xBF\xE2\x82\xAC", "^.+"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0][0].find("\xEF\xBF\xBF"), std::string::npos);
    EXPECT_EQ(items[0][0].substr(items[0][0].size() - 3), "\xE2\x82\xAC");
    EXPECT_EQ(parsed(nodeset("\xF0\x9F\x98\x80!", "^.+")), (std::vector<Item>{{"\xF0\x9F\x98\x80!"}}));
    // The whole text is searched, past a NUL byte; the NUL is dropped.
    EXPECT_EQ(nodeset(std::string("a\0b", 3), "a.b"), "<Items><Item res0='ab' ></Item></Items>");
}

TEST(YVDBRegExp2Nodeset, EmptyMatchesMoveOnAndEnd)
{
    EXPECT_EQ(parsed(nodeset("ab", "x*")), (std::vector<Item>{{""}, {""}, {""}}));
    EXPECT_EQ(nodeset("", ""), "<Items><Item res0='' ></Item></Items>");
    EXPECT_EQ(parsed(nodeset("aa", "(?=a)")), (std::vector<Item>{{""}, {""}}));
    // The second search starts at the end of group 1 and finds the same match,
    // whose last group ends where it began: the third starts a byte later.
    EXPECT_EQ(parsed(nodeset("ab", "(?<=(a))b|(?<=(b))")), (std::vector<Item>{{"b", "a"}, {"b", "a"}, {"", "", "b"}}));
}

TEST(YVDBRegExp2Nodeset, MoreGroupsThanTheVectorHolds)
{
    // PCRE answers 0: the full vector of ten substrings is reported.
    const std::vector<Item> items = parsed(nodeset("abcdefghijkl", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], (Item{"abcdefghijk", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST(YVDBRegExp2Nodeset, MatchingErrorsEndTheSearch)
{
    // Catastrophic backtracking stops at the match limit ...
    EXPECT_EQ(nodeset(std::string(40, 'a') + "!", "(a+)+$"), "<Items error='match limit 10000000'></Items>");
    // ... and a group repeated once per byte of a 4 MB text at the stack limit,
    // before the stack runs out.
    EXPECT_EQ(nodeset(std::string(4 << 20, 'a'), "(a|b)*c"), "<Items error='JIT stack limit 16777216 bytes'></Items>");
    // Matches found before the error stay in the node set.
    const std::string text = "x" + std::string(40, 'a') + "!";
    EXPECT_EQ(parsed(nodeset(text, "x|(a+)+$")), (std::vector<Item>{{"x"}}));
}

// A group repeated once per byte (PCRE's interpreter recurses for each
// repeat) over texts of 64 KB and more: the whole text is one match, as PCRE
// finds it with stack enough, not an empty node set.
TEST(YVDBRegExp2Nodeset, GroupRepeatedOverLongTexts)
{
    struct Case
    {
        const char* pattern;
        const char* unit;
        std::size_t bytes;
        const char* lastGroup;
    } const cases[] = {
        {"(ab)+", "ab", 64 << 10, "ab"},     {"(a|b)*", "ab", 64 << 10, "b"},  {"(a|b)+", "ba", 64 << 10, "a"},
        {"((?:a)|b)*", "ab", 64 << 10, "b"}, {"(ab)+", "ab", 256 << 10, "ab"}, {"(a|b)*", "ab", 256 << 10, "b"},
    };
    for (const Case& c : cases) {
        const std::string text = repeated(c.unit, c.bytes);
        SCOPED_TRACE(std::string(c.pattern) + " over " + std::to_string(c.bytes) + " bytes");
        ScopedTraceCapture capture;
        const std::string document = nodeset(text, c.pattern);
        EXPECT_EQ(errorOf(document), "");
        const std::vector<Item> items = parsed(document);
        ASSERT_FALSE(items.empty());
        ASSERT_EQ(items[0].size(), 2u);
        EXPECT_EQ(items[0][0].size(), text.size());
        EXPECT_TRUE(items[0][0] == text);
        EXPECT_EQ(items[0][1], c.lastGroup);
        // Only the empty match at the end may follow.
        for (std::size_t i = 1; i < items.size(); ++i)
            EXPECT_EQ(items[i], Item{""});
        EXPECT_TRUE(capture.traces().empty());
    }
}

// A search that a limit cuts short says so: the root names the limit, the
// matches found before stay, and a FAILED trace names the pattern and limit.
TEST(YVDBRegExp2Nodeset, SearchCutShortByALimitIsTold)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* pattern;
        const char* error;
        std::vector<Item> before;
    } const cases[] = {
        {"backtracking", std::string(40, 'a') + "!", "(a+)+$", "match limit 10000000", {}},
        {"backtracking after a match", "x" + std::string(40, 'a') + "!", "x|(a+)+$", "match limit 10000000", {{"x"}}},
        {"a repeat deeper than the stack", std::string(4 << 20, 'a'), "(a|b)*c", "JIT stack limit 16777216 bytes", {}},
        {"a repeat deeper than the stack after matches",
         "cc" + std::string(4 << 20, 'a'),
         "c|(a|b)*d",
         "JIT stack limit 16777216 bytes",
         {{"c"}, {"c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTraceCapture capture;
        const std::string document = nodeset(c.text, c.pattern);
        EXPECT_EQ(errorOf(document), c.error);
        EXPECT_NE(document, "<Items></Items>");
        EXPECT_EQ(parsed(document), c.before);
        ASSERT_EQ(capture.traces().size(), 1u);
        EXPECT_EQ(capture.traces()[0],
                  std::string("\nFAILED: matching the pattern \"") + c.pattern + "\" stopped at the " + c.error + "\n");
    }
}

} // namespace
