// XML escaping (read back with a real XML parser), name patterns, HiRDB names,
// the dependency document, whole-file reads and writes, trimming and the
// header comment of generated files.
#include "IdentityTestSupport.h"

#include "registry/XmlTextFileHelpers.h"

#include "ILog.h"
#include "LogSystem.h"

#include <expat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// --- XML read back ---------------------------------------------------------

struct ParsedXml
{
    bool wellFormed = false;
    std::string error;
    std::vector<std::string> elements;
    std::map<std::string, std::string> attributes; // of every element, by name
    std::string text; // character data of the document
};

// Feeds the whole document to Expat in one call; the handlers reach the result through the user
// data pointer. A malformed document still returns whatever was collected before the error, so
// callers check wellFormed first.
ParsedXml parseXml(const std::string& document)
{
    ParsedXml parsed;
    // An encoding given here overrides the one a document declares, so all input is read as UTF-8.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &parsed);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* result = static_cast<ParsedXml*>(data);
            result->elements.emplace_back(name);
            // Expat passes names and values in turn and ends them with a null, hence the step of
            // two. An attribute name seen again on a later element replaces the earlier value.
            for (int i = 0; attributes[i] != nullptr; i += 2)
                result->attributes[attributes[i]] = attributes[i + 1];
        },
        [](void*, const XML_Char*) {});
    // Expat may deliver one run of text in several pieces, for example around an entity, so the
    // pieces are appended rather than assigned.
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        static_cast<ParsedXml*>(data)->text.append(text, static_cast<size_t>(length));
    });
    // The final 1 marks this as the last piece of input. Without it, a document cut off in the
    // middle would count as fine so far instead of failing.
    parsed.wellFormed = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    // The error code has to be read before the parser is freed.
    if (!parsed.wellFormed)
        parsed.error = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    return parsed;
}

// The escaped text as element content and as an attribute value, read back.
void expectRoundTrip(const std::string& original, const std::string& expectedBack)
{
    const std::string escaped = YVDBEscapeXML(original.c_str()).bytes();
    // The same text goes between double quotes, between single quotes and into content, so a quote
    // of either kind left unescaped would end one of the attributes early and break the parse.
    const ParsedXml parsed = parseXml("<r a=\"" + escaped + "\" b='" + escaped + "'>" + escaped + "</r>");
    // A failed assertion leaves only this helper; the caller's loop goes on with its next row.
    ASSERT_TRUE(parsed.wellFormed) << parsed.error << " for " << ::testing::PrintToString(original);
    EXPECT_EQ(parsed.text, expectedBack);
    // Attribute values normalise tab, CR and LF to blanks.
    std::string attributeBack = expectedBack;
    // The content check above uses expectedBack as it stands. A carriage return would not survive
    // there, because XML turns line ends into LF, so a new row with a CR needs another
    // expectation.
    for (char& c : attributeBack)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    EXPECT_EQ(parsed.attributes.at("a"), attributeBack);
    EXPECT_EQ(parsed.attributes.at("b"), attributeBack);
}

TEST(XmlEscape, EntitiesInTheirOrder)
{
    // The ampersand has to be replaced before the other characters. Done after them, the < would
    // first become &lt; and then &amp;lt;.
    EXPECT_EQ(YVDBEscapeXML("a<b & 'c'"), "a&lt;b &amp; &apos;c&apos;");
    // Text that already looks like an entity is escaped again, so that it reads back as the five
    // characters that were put in.
    EXPECT_EQ(YVDBEscapeXML("&amp;"), "&amp;amp;");
    EXPECT_EQ(YVDBEscapeXML("\"x\">"), "&quot;x&quot;&gt;");
    // XML 1.0 cannot hold a form feed even as a character reference, so it is dropped.
    EXPECT_EQ(YVDBEscapeXML("a\fb"), "ab");
    // Byte 0x10 is the one control character that leaves a visible token instead of vanishing. The
    // literal is split because the b would otherwise be read as another hex digit.
    EXPECT_EQ(YVDBEscapeXML("a\x10"
                            "b"),
              "aDUNMERE_DATA_LINK_ESCAPE_REPLACERb");
    EXPECT_EQ(std::string(kYVDBDataLinkEscapeToken).size(), 33u);
    // Tab, CR and LF are the three control characters XML allows, and they pass unchanged.
    EXPECT_EQ(YVDBEscapeXML("a\tb\r\nc"), "a\tb\r\nc");
    EXPECT_EQ(YVDBEscapeXML("\xC3\xA9\xE8\xA1\xA8\xF0\x9F\x98\x80"), "\xC3\xA9\xE8\xA1\xA8\xF0\x9F\x98\x80");
    EXPECT_EQ(YVDBEscapeXML(""), "");
    EXPECT_EQ(YVDBEscapeXML(nullptr), "");
}

TEST(XmlEscape, OutputParsesBackToTheText)
{
    struct Row
    {
        std::string original;
        std::string back;
    };
    // Bytes that do not form a valid UTF-8 character become U+FFFD one by one: the two bytes of a
    // cut sequence give two replacements. Reading then resumes at the next byte, so in "bad third"
    // E2 and 82 are replaced while the C3 A9 after them survives as a whole character. The "edges"
    // row holds characters on the borders of the allowed ranges, which must stay as they are.
    const Row rows[] = {
        {"a<b & 'c'", "a<b & 'c'"},
        {"&amp;", "&amp;"},
        {"<![CDATA[x]]>", "<![CDATA[x]]>"},
        {"]]>", "]]>"},
        {"\"quoted\" and 'single'", "\"quoted\" and 'single'"},
        {"tab\tstays", "tab\tstays"},
        {"form\ffeed", "formfeed"},
        {"dle\x10", "dleDUNMERE_DATA_LINK_ESCAPE_REPLACER"},
        {"bell\x07 vt\x0B esc\x1B del\x7F", "bell vt esc del\x7F"},
        {std::string("\x01\x02\x03\x04\x05\x06\x08\x0E\x0F\x11\x1F", 11), ""},
        {"\xC3\xA9l\xC3\xA8ve \xE8\xA1\xA8", "\xC3\xA9l\xC3\xA8ve \xE8\xA1\xA8"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\x80", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"nonchar \xEF\xBF\xBF", "nonchar \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"nonchar \xEF\xBF\xBE", "nonchar \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"edges \xC2\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         "edges \xC2\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"above \xF4\x90\x80\x80", "above \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xE0\x9F\xBF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"bad third \xE2\x82\xC3\xA9", "bad third \xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA9"},
    };
    for (const Row& row : rows)
        expectRoundTrip(row.original, row.back);
}

TEST(XmlEscape, RandomBytesAlwaysParse)
{
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261217);
    // Zero is left out because the text is passed as a C string and would end at the first zero
    // byte.
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>(byte(random));
        const std::string escaped = YVDBEscapeXML(text.c_str()).bytes();
        // Only well-formedness is checked here; what the text should read back as is covered by
        // the table of rows above.
        const ParsedXml parsed = parseXml("<r a=\"" + escaped + "\">" + escaped + "</r>");
        ASSERT_TRUE(parsed.wellFormed) << parsed.error << " for " << ::testing::PrintToString(text);
    }
}

// --- Name patterns -----------------------------------------------------------

class CapturingLog : public ILog
{
public:
    void WriteLog(const char*) override { }
    void WriteLogScreen(const char*) override { }
    void WriteTrace(const char* text) override
    {
        // Null and empty traces are not kept, so the tests' counts of traces cover only those that
        // say something.
        if (text != nullptr && *text != '\0')
            traces.emplace_back(text);
    }
    void WriteLogFile(const char*) override { }
    void SetLog(bool) override { }
    void WriteProfile(const char*) override { }
    unsigned char GetTraceLevel() override { return 0; }

    std::vector<std::string> traces;
};

// Puts a capturing log behind CLogWrapper for the length of one test, so that a test can check
// both what was traced and that nothing was.
class TracedHelpers : public IdentifierLocaleTest
{
protected:
    void SetUp() override
    {
        IdentifierLocaleTest::SetUp();
        CLogWrapper::Init(log);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the wrapper gives up this fixture's log before the base
        // class tears down.
        CLogWrapper::Init(nullptr);
        IdentifierLocaleTest::TearDown();
    }

    // GoogleTest builds a new fixture object for each test, so the captured traces start empty
    // every time.
    std::shared_ptr<CapturingLog> log = std::make_shared<CapturingLog>();
};

TEST(NamePatternEscape, Metacharacters)
{
    // The closing ] and } stay bare, since a regular expression takes them literally when nothing
    // opened them. The opening [ is escaped here, whereas YVDBMatchRegExp leaves it active, as the
    // T[0-9] rows below show.
    EXPECT_EQ(YVDBESCRegExp("a*b+c?d{e^f.g$h|i(j)k[l]m}n\\o"), "a\\*b\\+c\\?d\\{e\\^f\\.g\\$h\\|i\\(j\\)k\\[l]m}n\\o");
    EXPECT_EQ(YVDBESCRegExp(nullptr), "");
}

class NamePatterns : public TracedHelpers
{
};

TEST_F(NamePatterns, SubstringsAndWildcards)
{
    struct Row
    {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // A pattern without * or ? is looked for anywhere in the text, so "loy" finds Employees. With
    // a wildcard the pattern has to cover the whole text: "emp" and six question marks make the
    // nine characters of Employees, while five make eight and fail. Case is ignored for accented
    // letters too.
    const Row rows[] = {
        {"Employees", "emp", true},
        {"Employees", "EMP*", true},
        {"Employees", "emp??????", true},
        {"Employees", "emp?????", false},
        {"Employees", "*LOY*", true},
        {"Employees", "loy", true},
        {"Employees", "Emp", true},
        {"Employees", "", true},
        {"axb", "a?b", true},
        {"axb", "a.b", false},
        {"a.b", "a.b", true},
        {"a.b", "a.?", true},
        {"axb", "a.?", false},
        {"T1", "T[0-9]", true},
        {"TX", "T[0-9]", false},
        {"cost$", "*$", true},
        {"a(b)", "a(*)", true},
        {"a+b", "a+?", true},
        {"aab", "a+?", false},
        {"x|y", "x|*", true},
        {"y", "x|*", false},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
        {"\xC3\x89t\xC3\xA9", "*t*", true},
        {"EMP", "EMP*", true},
        {"", "*", true},
        {"", "?", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(YVDBMatchRegExp(row.text, row.pattern), row.matches) << row.text << " ~ " << row.pattern;
    // A name that simply does not match is no error and leaves no trace.
    EXPECT_TRUE(log->traces.empty());
}

TEST_F(NamePatterns, PatternThatDoesNotCompileMatchesNothing)
{
    // The bracket opens a character class that is never closed. The result is the same false as
    // for a mismatch, so the trace is the only sign of a bad pattern.
    EXPECT_FALSE(YVDBMatchRegExp("Employees", "Emp["));
    ASSERT_EQ(log->traces.size(), 1u);
    EXPECT_NE(log->traces[0].find("FAILED"), std::string::npos);
    EXPECT_NE(log->traces[0].find("Emp["), std::string::npos);
    // A range that runs backwards is a second way to fail compilation.
    EXPECT_FALSE(YVDBMatchRegExp("a", "[z-a]*"));
}

// Many stars against a long text that almost matches backtrack without end
// unless the match limit stops them; the limit, not this test, bounds the time.
TEST_F(NamePatterns, BacktrackingStopsAtTheLimitWithNoMatch)
{
    // The text holds no b, so the last part of the pattern can never match and every way of
    // sharing the letters among the stars would be tried.
    const std::string text(4000, 'a');
    const std::string pattern = "*a*a*a*a*a*a*a*a*a*a*a*a*b";
    EXPECT_FALSE(YVDBMatchRegExp(text.c_str(), pattern.c_str()));
    ASSERT_EQ(log->traces.size(), 1u);
    // Being stopped and not matching both return false; the error number in the trace tells them
    // apart.
    EXPECT_NE(log->traces[0].find(std::to_string(-8)), std::string::npos) << log->traces[0];
    // Deep nesting is bounded too and ends without harm to the stack.
    EXPECT_FALSE(YVDBMatchRegExp(std::string(100000, 'a').c_str(), "*a*a*a*a*a*a*b"));
    // A text that does match still matches.
    EXPECT_TRUE(YVDBMatchRegExp((text + "b").c_str(), "*a*a*b"));
}

// A plain wildcard matcher to hold the PCRE translation against: * any run, ?
// any one character, everything else itself without regard to ASCII case.
bool referenceWildcardMatch(const std::string& text, const std::string& pattern)
{
    // One cell for each pair of text and pattern positions, with -1 for not yet worked out. Each
    // pair is solved once, so many stars cost no more than the product of the two lengths. The
    // extra row and column stand for the ends.
    std::vector<std::vector<char>> memo(text.size() + 1, std::vector<char>(pattern.size() + 1, -1));
    // Folds ASCII letters only and does not depend on the locale.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    std::function<bool(size_t, size_t)> match = [&](size_t t, size_t p) -> bool {
        // The reference stays valid through the recursive calls because the table is never
        // resized.
        char& known = memo[t][p];
        if (known >= 0)
            return known != 0;
        // A star either ends here or takes one more character and stays. For "ab" against "*b",
        // ending at once compares b with a and fails; taking the a leaves b against b, and both
        // sides then end together, which is a match.
        bool result = false;
        if (p == pattern.size())
            result = t == text.size();
        else if (pattern[p] == '*')
            result = match(t, p + 1) || (t < text.size() && match(t + 1, p));
        else if (t < text.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(text[t])))
            result = match(t + 1, p + 1);
        known = result ? 1 : 0;
        return result;
    };
    // Without a wildcard the rule is a substring search, as in YVDBMatchRegExp, so the
    // position-by-position match is not used.
    if (pattern.find_first_of("*?") == std::string::npos) {
        std::string lowerText = text;
        std::string lowerPattern = pattern;
        for (char& c : lowerText)
            c = lower(c);
        for (char& c : lowerPattern)
            c = lower(c);
        return lowerText.find(lowerPattern) != std::string::npos;
    }
    return match(0, 0);
}

// Random patterns full of metacharacters match exactly what the plain matcher
// says: every metacharacter other than the wildcards stands for itself.
TEST_F(NamePatterns, RandomPatternsAgreeWithAPlainMatcher)
{
    std::mt19937 random(1217);
    // Neither alphabet holds [ because the tested function treats it as the start of a character
    // class, which the plain matcher does not know. Adding it would make the two disagree.
    const std::string textAlphabet = "abAB.+($|){}^]";
    // The star is listed three times among 18 characters, so about one draw in six is a star and
    // patterns with several of them are common.
    const std::string patternAlphabet = "abAB.+($|){}^]*?**";
    // Lengths start at 0, so empty texts and empty patterns occur as well. The generator is
    // captured by reference, which lets each call continue the sequence.
    auto pick = [&](const std::string& alphabet, int maxLength) {
        std::string result;
        for (int n = std::uniform_int_distribution<int>(0, maxLength)(random); n > 0; --n)
            result += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        return result;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string text = pick(textAlphabet, 12);
        const std::string pattern = pick(patternAlphabet, 8);
        ASSERT_EQ(YVDBMatchRegExp(text.c_str(), pattern.c_str()), referenceWildcardMatch(text, pattern))
            << "text " << text << " pattern " << pattern;
    }
    // No trace means that every random pattern compiled and none ran into the match limit.
    EXPECT_TRUE(log->traces.empty());
}

// --- HiRDB names and the dependency document -----------------------------------

TEST(HirdbNames, InvalidSymbolsBecomeUnderscores)
{
    EXPECT_EQ(YVDBReplaceInvalidHirdbProcedureNameSymbols("p$1.x"), "p_1_x");
    // Each of the 21 symbols gives its own underscore; runs are not merged. Different names can
    // therefore become equal, as p$1 and p.1 would.
    EXPECT_EQ(YVDBReplaceInvalidHirdbProcedureNameSymbols("!#$%&'()+,.;=@[]^`{}~"), "_____________________");
    // Blanks, hyphens, double quotes, stars and non-ASCII bytes are kept.
    EXPECT_EQ(YVDBReplaceInvalidHirdbProcedureNameSymbols("a b_c-d\"*\xC3\xA9"), "a b_c-d\"*\xC3\xA9");
    EXPECT_EQ(YVDBReplaceInvalidHirdbProcedureNameSymbols(nullptr), "");
}

TEST(DependencyDocument, DeclarationsRemovedAndWellFormed)
{
    // The line break after a declaration goes with it, CRLF here and LF in the document below.
    const Yve::U8CString project("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Project name=\"p\"/>");
    Yve::U8CString document("<?xml version=\"1.0\"?>\n<Deps><D a=\"1\"/></Deps>");
    const Yve::U8CString result = YVDBBuildDependXML(project, document);
    EXPECT_EQ(result, "<ROOT><ProjectFile><Project name=\"p\"/></ProjectFile><Deps><D a=\"1\"/></Deps></ROOT>");
    // An XML declaration is allowed only at the very start of a document, so one left inside ROOT
    // would make this parse fail.
    const ParsedXml parsed = parseXml(result.bytes());
    ASSERT_TRUE(parsed.wellFormed) << parsed.error;
    EXPECT_EQ(parsed.elements, (std::vector<std::string>{"ROOT", "ProjectFile", "Project", "Deps", "D"}));

    // A declaration in single quotes is not one the helper removes.
    const Yve::U8CString single("<?xml version='1.0'?><P/>");
    Yve::U8CString empty;
    // Compared as text only, since a parser would reject the declaration that stays inside. An
    // empty document adds nothing after ProjectFile.
    EXPECT_EQ(YVDBBuildDependXML(single, empty), "<ROOT><ProjectFile><?xml version='1.0'?><P/></ProjectFile></ROOT>");
}

// --- Files ---------------------------------------------------------------------

class FileHelpers : public TracedHelpers
{
protected:
    void SetUp() override
    {
        TracedHelpers::SetUp();
        // The test's name is part of the folder name, so tests of this fixture do not share files.
        folder = std::filesystem::temp_directory_path() /
                 ("hollisk_w15_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left its folder behind; old files would upset the
        // checks.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        TracedHelpers::TearDown();
    }
    std::string pathOf(const std::string& name) const { return (folder / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the bytes are in the file before the test reads it.
        std::ofstream(pathOf(name), std::ios::binary) << bytes;
    }
    std::string readBytes(const std::string& name) const
    {
        // A missing file also comes back as an empty string here, so an empty result does not
        // prove that the file exists.
        std::ifstream in(pathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
};

TEST_F(FileHelpers, ReadsInTheCallersEncoding)
{
    // The length is given because the text holds zero bytes, which would otherwise end it. The
    // literal is split so that the A is not read as a hex digit.
    writeBytes("be.txt", std::string("\x00"
                                     "A\x00\xE9\x88\x68",
                                     6));
    writeBytes("le.txt", std::string("A\x00\xE9\x00", 4));
    writeBytes("utf8.txt", "\xC3\xA9t\xC3\xA9");
    writeBytes("bom.txt", std::string("\xFF\xFE"
                                      "B\x00",
                                      4));
    // Code 2 takes the high byte of each pair first, so 88 68 is U+8868 and comes back as E8 A1
    // A8. Code 3 takes the low byte first.
    EXPECT_EQ(ReadFileToString(pathOf("be.txt").c_str(), 2), "A\xC3\xA9\xE8\xA1\xA8");
    EXPECT_EQ(ReadFileToString(pathOf("le.txt").c_str(), 3), "A\xC3\xA9");
    EXPECT_EQ(ReadFileToString(pathOf("utf8.txt").c_str(), 9), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(ReadFileToString(pathOf("utf8.txt").c_str(), 1), "\xC3\xA9t\xC3\xA9");
    // A byte-order mark wins over the caller's code.
    EXPECT_EQ(ReadFileToString(pathOf("bom.txt").c_str(), 2), "B");
    EXPECT_TRUE(log->traces.empty());
}

TEST_F(FileHelpers, MissingFileIsToldApartFromAnEmptyOne)
{
    writeBytes("empty.txt", "");
    // The old content shows that the text is replaced on success and cleared on failure.
    Yve::U8CString text("stale");
    EXPECT_TRUE(ReadFileToString(pathOf("empty.txt").c_str(), 1, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log->traces.empty());

    text = "stale";
    EXPECT_FALSE(ReadFileToString(pathOf("missing.txt").c_str(), 1, text));
    EXPECT_EQ(text, "");
    // The form that returns the text gives the same empty string for a missing file as for an
    // empty one; only the trace shows the difference.
    EXPECT_EQ(ReadFileToString(pathOf("missing.txt").c_str(), 1), "");
    ASSERT_EQ(log->traces.size(), 2u);
    // Searching backwards from position 0 can only find the text at the very start, so this checks
    // the beginning of the message and leaves its ending open.
    EXPECT_EQ(log->traces[0].rfind("\nFile read error: " + pathOf("missing.txt") + ". ", 0), 0u) << log->traces[0];
}

TEST_F(FileHelpers, WritesEveryByteOrReportsFailure)
{
    const Yve::U8CString text("line one\n\xC3\xA9t\xC3\xA9\r\nlast");
    EXPECT_EQ(WriteStringToFile(pathOf("out.txt").c_str(), text), 0);
    // Comparing raw bytes shows that neither the lone LF nor the CRLF was converted.
    EXPECT_EQ(readBytes("out.txt"), text.bytes());
    // Truncates what was there.
    EXPECT_EQ(WriteStringToFile(pathOf("out.txt").c_str(), "x"), 0);
    EXPECT_EQ(readBytes("out.txt"), "x");
    EXPECT_EQ(WriteStringToFile(pathOf("empty.txt").c_str(), ""), 0);
    EXPECT_EQ(readBytes("empty.txt"), "");

    // Not opened: nothing is closed or written.
    EXPECT_NE(WriteStringToFile(pathOf("no/such/folder/out.txt").c_str(), text), 0);
    // The path names a folder, which cannot be opened for writing.
    EXPECT_NE(WriteStringToFile(folder.string().c_str(), text), 0);
    // A full disk fails on writing or closing.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_NE(WriteStringToFile("/dev/full", text), 0);
    }
}

// --- Trimming and the header comment --------------------------------------------

TEST(Trimming, SetsOfBytes)
{
    struct Row
    {
        std::string text;
        std::string chars;
        std::string left;
        std::string right;
        std::string both;
    };
    // The second column is a set of bytes, not a prefix: trimming "yxaxy" by "xy" on the left
    // drops y and x in either order and stops at a. An empty set removes nothing, and a text made
    // only of the set becomes empty.
    const Row rows[] = {
        {"xxabcxx", "x", "abcxx", "xxabc", "abc"},
        {"xxx", "x", "", "", ""},
        {"", "x", "", "", ""},
        {"abc", "", "abc", "abc", "abc"},
        {" \t a b \n", " \t\n", "a b \n", " \t a b", "a b"},
        {"yxaxy", "xy", "axy", "yxa", "a"},
    };
    for (const Row& row : rows) {
        std::string left = row.text;
        std::string right = row.text;
        std::string both = row.text;
        EXPECT_EQ(ltrim(left, row.chars), row.left);
        EXPECT_EQ(rtrim(right, row.chars), row.right);
        // The functions change their argument in place, hence the three copies. The address check
        // shows that trim returns the same string, not a copy; the next check relies on this call
        // having been made.
        EXPECT_EQ(&trim(both, row.chars), &both);
        EXPECT_EQ(both, row.both);
    }
}

class HeaderComment : public IdentifierLocaleTest
{
};

TEST_F(HeaderComment, ByOutputKindAndExtension)
{
    struct Row
    {
        unsigned long kind;
        const char* extension;
        const char* expected;
    };
    // The extension is compared without regard to case, and the kind decides as well: xml gets a
    // comment for YVDB_DB_ORA and none for YVDB_DB_JAVA. Pairs without a form give an empty
    // string. No line break is added after T1, so the closing tag follows it directly unless the
    // caller's text ends with one.
    const Row rows[] = {
        {YVDB_DB_CS, "cs", "/// <summary>\n/// R1\n/// T1/// </summary>"},
        {YVDB_DB_CS, "XAML", "<!--\n    <summary>\n     R1\n     T1    </summary>\n    -->"},
        {YVDB_DB_CS, "aspx", "<!--\n    <summary>\n     R1\n     T1    </summary>\n    -->"},
        {YVDB_DB_CS, "ascx", "<!--\n    <summary>\n     R1\n     T1    </summary>\n    -->"},
        {YVDB_DB_CS, "XML", "<!--\n     R1\n     T1 -->"},
        {YVDB_DB_JAVA, "java", "/// <summary>\n/// R1\n/// T1/// </summary>"},
        {YVDB_DB_JAVA, "JS", "// R1\n// T1"},
        {YVDB_DB_JAVA, "jsp", "<!--\n  -- R1\n  -- T1  -->"},
        {YVDB_DB_ORA, "xml", "<!--\n     R1\n     T1 -->"},
        {YVDB_DB_JAVA, "xml", ""},
        {YVDB_DB_CS, "sql", ""},
        {YVDB_DB_DB2, "java", ""},
        {YVDB_DB_ORA, "sql", ""},
    };
    for (const Row& row : rows) {
        Yve::U8CString extension(row.extension);
        EXPECT_EQ(ComposeVersionTimestampComment(row.kind, extension, "R1", "T1"), row.expected)
            << row.kind << " " << row.extension;
    }
}

TEST_F(HeaderComment, XmlCommentsParse)
{
    Yve::U8CString xml("xml");
    const Yve::U8CString comment = ComposeVersionTimestampComment(YVDB_DB_ORA, xml, "Release 2.1", "2026-12-17\n");
    // A comment alone is not a well-formed document, so a root element is added after it.
    const ParsedXml parsed = parseXml(comment.bytes() + "\n<root/>");
    EXPECT_TRUE(parsed.wellFormed) << parsed.error;
    Yve::U8CString aspx("aspx");
    const Yve::U8CString markup = ComposeVersionTimestampComment(YVDB_DB_CS, aspx, "Release 2.1", "2026-12-17\n");
    EXPECT_TRUE(parseXml(markup.bytes() + "\n<root/>").wellFormed);
}

} // namespace
