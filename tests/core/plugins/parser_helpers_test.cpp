// Putting the parser, preprocessor and converter to work: module names,
// one parse through the stand-in parser, the preprocessor's answers and the
// converter's last error as the conversion log shows it.

#include "plugintestsupport.h"

#include "core/ScriptedParser.h"
#include "core/TestDatabaseSession.h"
#include "core/TraceCapture.h"

#include "plugins/IYVDBSQLConverter.h"
#include "plugins/IYVDBSQLError.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/ParserHelpers.h"
#include "plugins/PluginHelpers.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

using ::testing::ElementsAre;

// The table pins the cases where the subtype changes the answer. Kind 4 gives SybaseASE for 1,
// SybaseIQ for 3 and SybaseASA for both -1 and 2, while kind 9 gives EnterpriseDBPPSS for 0 but
// EnterpriseDBPPAS for 1 and -1. Kinds such as 3 or 135 fall back to Common, and so do -1 and
// INT64_MIN, so a negative kind must still get a name.
TEST(ParserModuleName, KindAndSubtypeChooseTheGrammar)
{
    const struct
    {
        int64_t kind;
        int64_t subType;
        const char* module;
    } cases[] = {
        {4, -1, "SybaseASA"},
        {4, 1, "SybaseASE"},
        {4, 2, "SybaseASA"},
        {4, 3, "SybaseIQ"},
        {9, 0, "EnterpriseDBPPSS"},
        {9, 1, "EnterpriseDBPPAS"},
        {9, -1, "EnterpriseDBPPAS"},
        {70, 1, "Informix4GLForm"},
        {70, 0, "Informix4GL"},
        {70, -1, "Informix4GL"},
        {118, 1, "Sea4GLForm"},
        {118, -1, "Sea4GL"},
        {0, 2, "DB2"},
        {1, -1, "Oracle"},
        {8, 2, "PostgreSQL"},
        {34, -1, "TeraData"},
        {82, -1, "Pascal"},
        {116, -1, "Pascal"},
        {83, -1, "PascalFRM"},
        {117, -1, "PascalFRM"},
        {130, -1, "SingleStoreDB"},
        {131, -1, "YVDBParserSybaseAPI.dll"},
        {134, -1, "YVDBParserMySQLAPI.dll"},
        {3, -1, "Common"},
        {45, -1, "Common"},
        {60, -1, "Common"},
        {64, -1, "Common"},
        {128, -1, "Common"},
        {129, -1, "Common"},
        {135, -1, "Common"},
        {-1, -1, "Common"},
        {INT64_MIN, -1, "Common"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.subType));
        EXPECT_STREQ(GetParserModuleName(YVDBMakeVersionInfo(c.kind, c.subType)).c_str(), c.module);
    }
}

class ParserHelpersTest : public PluginTest
{
};

TEST_F(ParserHelpersTest, RawParseWithoutAParserIsAnInvalidArgument)
{
    // An empty pointer is the whole case here. The output is filled beforehand to show that the
    // refused call leaves it as it was and writes only the message.
    std::shared_ptr<IYVDBSQLParser> parser;
    Yve::U8CString output("untouched"), message;
    EXPECT_EQ(RawParseQuery("select 1", parser, output, message), -4);
    EXPECT_STREQ(message.c_str(), "RawParseQuery: Invalid argument!");
    EXPECT_STREQ(output.c_str(), "untouched");
}

TEST_F(ParserHelpersTest, RawParseRunsInitQueryAndParseAndHandsBackTheResult)
{
    std::shared_ptr<IYVDBSQLParser> parser = PluginHelpers::CreateParser();
    // CreateParser has already put load and construct lines in the file. Clearing them leaves only
    // the calls made by RawParseQuery.
    clearEvents();
    Yve::U8CString output, message;
    EXPECT_EQ(RawParseQuery("select 1", parser, output, message), 2);
    EXPECT_STREQ(message.c_str(), "OK!");
    EXPECT_STREQ(output.c_str(), "<Parsed>select 1</Parsed>");
    EXPECT_THAT(events(), ElementsAre("parser Init ''", "parser set_Query select 1", "parser Parse 0"));
}

TEST_F(ParserHelpersTest, AFailedParseCarriesTheParsersTextAfterTheWordLine)
{
    std::shared_ptr<IYVDBSQLParser> parser = PluginHelpers::CreateParser();
    setMode("fail-parse");
    ::setenv("HOLLISK_STANDIN_PARSER_ERROR", "12 'FROM' near select", 1);
    Yve::U8CString output("kept"), message;
    EXPECT_EQ(RawParseQuery("select from", parser, output, message), -3);
    EXPECT_STREQ(message.c_str(), "Parser ERROR: line 12 'FROM' near select");
    EXPECT_STREQ(output.c_str(), "kept");

    // A text longer than the record's buffer is cut, not overrun.
    ::setenv("HOLLISK_STANDIN_PARSER_ERROR", std::string(5000, 'x').c_str(), 1);
    RawParseQuery("select from", parser, output, message);
    // The record reports its full length of 5000, but its text arrives cut to 1023 characters plus
    // the terminator. With the 19 characters of the lead-in the message is 1042 long, so the
    // reported length must not be used as the number of characters received.
    EXPECT_EQ(std::strlen(message.c_str()), std::strlen("Parser ERROR: line ") + 1023);
}

TEST_F(ParserHelpersTest, PreprocessorAnswersAndReuse)
{
    std::shared_ptr<IYVDBSQLPreprocessor> preprocessor;
    // An Init answer of 5 comes back from CreatePreprocessor as 0, while -2 below comes back
    // unchanged: a positive answer counts as success, a negative one is passed on.
    setMode("init-answer=5");
    EXPECT_EQ(CreatePreprocessor(preprocessor), 0);
    ASSERT_NE(preprocessor, nullptr);
    setMode("init-answer=-2");
    EXPECT_EQ(CreatePreprocessor(preprocessor), -2);
    // The object in the slot is initialised again, not made anew.
    EXPECT_THAT(events(),
                ElementsAre("preprocessor load", "preprocessor construct", "preprocessor Init", "preprocessor Init"));

    std::shared_ptr<IYVDBSQLPreprocessor> missing;
    // The scratch folder holds no library, so loading fails. The caller gets -1 and an empty slot
    // instead of an exception.
    Yve::DLL::SetPluginDirectory(m_scratch.string());
    EXPECT_EQ(CreatePreprocessor(missing), -1);
    EXPECT_EQ(missing, nullptr);

    Yve::DLL::SetPluginDirectory("");
    // Now the library can be loaded but its factory returns null, which must end in the same -1.
    setMode("null-factory");
    EXPECT_EQ(CreatePreprocessor(missing), -1);
}

// An error record whose kind and text are fixed when it is built, so a test can feed in wording
// that a real parser would seldom give.
class ScriptedError : public IYVDBSQLError
{
public:
    ScriptedError(int64_t kind, std::string text)
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }
    // Returns 0 even when m_tokens is null, so a caller has to check the pointer and not just the
    // result code.
    int get_UnexpectedTokens(std::map<std::string, int>** tokens) override
    {
        *tokens = m_tokens;
        return 0;
    }
    int get_ErrorKind(int64_t* kind) override
    {
        *kind = m_kind;
        return 0;
    }
    int get_Text(char* buffer, uint64_t size, uint64_t* length) override
    {
        // The text is cut to the buffer and terminated, while the length reported next is that of
        // the uncut text.
        std::snprintf(buffer, size, "%s", m_text.c_str());
        *length = m_text.size();
        return 0;
    }
    // Not owned. A test points it at a map of its own, which has to stay alive while the converter
    // functions read it.
    std::map<std::string, int>* m_tokens = nullptr;

private:
    int64_t m_kind;
    std::string m_text;
};

class ScriptedConverter : public IYVDBSQLConverter
{
public:
    explicit ScriptedConverter(std::shared_ptr<ScriptedError> error)
        : m_error(std::move(error))
    {
    }
    int get_LastError(std::shared_ptr<IYVDBSQLError>& error) override
    {
        // Hands out the same record on each call, so a test that kept its own pointer can change
        // the record between two calls.
        error = m_error;
        return 0;
    }

private:
    std::shared_ptr<ScriptedError> m_error;
};

std::string lastError(int64_t kind, const std::string& text, bool decorated)
{
    auto converter = std::make_shared<ScriptedConverter>(std::make_shared<ScriptedError>(kind, text));
    // The characters are copied into the returned std::string before the temporary that holds them
    // is destroyed at the end of the statement.
    return YVDBGetConverterLastError(converter, decorated).c_str();
}

TEST(ConverterLastError, ConversionAndParserErrorsAsTheLogShowsThem)
{
    const std::string solution =
        "Solution: Try to comment/modify this line and restart the conversion or contact support@yvoran.com";
    // For kind 1 the text must start with the line number, followed by a quoted token; whatever
    // follows the token is kept after a line break. A leading blank, a leading word or a missing
    // quote gives the fixed fallback sentence, which stays undecorated even when decoration is
    // asked for. A number too large for an int is held at INT_MAX.
    const struct
    {
        int64_t kind;
        const char* text;
        bool decorated;
        std::string expected;
    } cases[] = {
        {2, "bad cast", false, "Error: bad cast"},
        {0, "bad cast", true, "\nError(conversion): bad cast\n"},
        {1, "12   'FROM'", false, "Parser error: line 12 - unexpected token 'FROM'\n" + solution},
        {1, "12 'FROM'\nnear x\n", false, "Parser error: line 12 - unexpected token 'FROM'\n\nnear x\n" + solution},
        {1, "7 ''", true, "\nError(parser): line 7 - unexpected token ''\n" + solution + "\n"},
        {1, " 12 'FROM'", false, "Converter: last error in the parser"},
        {1, "line 12 'FROM'", false, "Converter: last error in the parser"},
        {1, "12 FROM", true, "Converter: last error in the parser"},
        {1, "99999999999999999999999 'x'", false,
         "Parser error: line " + std::to_string(INT_MAX) + " - unexpected token 'x'\n" + solution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lastError(c.kind, c.text, c.decorated), c.expected);
    }
}

TEST(ConverterLastError, TheSupportContactIsASetting)
{
    // The contact is kept between calls, so the next message built anywhere in this process
    // carries the new one.
    SetSupportContact("dba@example.org");
    EXPECT_EQ(lastError(1, "3 'x'", false),
              "Parser error: line 3 - unexpected token 'x'\nSolution: Try to comment/modify this line and restart "
              "the conversion or contact dba@example.org");
    // Puts back the contact that the solution text in the test above expects. Without this, that
    // test would fail if it ran after this one.
    SetSupportContact("support@yvoran.com");
}

TEST(ConverterUnexpectedTokens, TheRecordsMapReplacesTheCallersOnlyWhenThereIsOne)
{
    // The record starts with a null map pointer, so the first call must leave the caller's entry
    // in place.
    auto error = std::make_shared<ScriptedError>(1, "");
    auto converter = std::make_shared<ScriptedConverter>(error);
    std::map<std::string, int> tokens{{"kept", 1}};
    YVDBGetUnexpectedTokens(converter, tokens);
    EXPECT_EQ(tokens, (std::map<std::string, int>{{"kept", 1}}));

    // The recorded map replaces the caller's and is not merged into it: the entry "kept" must be
    // gone afterwards.
    std::map<std::string, int> recorded{{"FROM", 3}, {"WHERE", 4}};
    error->m_tokens = &recorded;
    YVDBGetUnexpectedTokens(converter, tokens);
    EXPECT_EQ(tokens, recorded);

    // An empty map is not the same as no map. The pointer is set, so the caller's tokens are
    // emptied.
    std::map<std::string, int> empty;
    error->m_tokens = &empty;
    YVDBGetUnexpectedTokens(converter, tokens);
    EXPECT_TRUE(tokens.empty());

    // Source and target are now one object. Clearing the target before copying would wipe the
    // source too and lose the entry "same".
    error->m_tokens = &tokens; // the record hands back the caller's own map
    tokens = {{"same", 1}};
    YVDBGetUnexpectedTokens(converter, tokens);
    EXPECT_EQ(tokens, (std::map<std::string, int>{{"same", 1}}));
}

TEST(ConversionObjectLogName, SchemaAndNameTrimmedAndJoined)
{
    // The dot depends on the trimmed schema alone: three blanks and "orders" give "orders", while
    // "sales" and an empty name give "sales.". The accented row checks that trimming leaves
    // multi-byte UTF-8 intact. Its literals are split because the b of "ble" would otherwise be
    // read as a further digit of the hex escape.
    const struct
    {
        const char* schema;
        const char* name;
        const char* expected;
    } cases[] = {
        {"dbo", "orders", "dbo.orders"},
        {"  dbo ", " orders\t", "dbo.orders"},
        {"   ", " orders ", "orders"},
        {"", "", ""},
        {"sales", "", "sales."},
        {"sch\xc3\xa9ma",
         "t\xc3\xa2"
         "ble",
         "sch\xc3\xa9ma.t\xc3\xa2"
         "ble"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_STREQ(ConversionObjectLogName(c.schema, c.name).c_str(), c.expected);
    }
}

} // namespace

namespace {

using yvtest::ScriptedParser;
using yvtest::TestDatabaseSession;

// CreateParser with its traces captured.
class CreateParserTest : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        // Installed after the base set-up, so the log captures the traces of the test body.
        CLogWrapper::Init(m_log);
    }
    void TearDown() override
    {
        // Takes the capturing log out again, so that later tests do not add their traces to this
        // fixture's log.
        CLogWrapper::Init(nullptr);
        PluginTest::TearDown();
    }

    static std::shared_ptr<TestDatabaseSession> Description(int64_t kind)
    {
        return TestDatabaseSession::Create(YVDBMakeVersionInfo(kind, -1));
    }
    // Returned by reference so that a test can clear the list between two calls and check each
    // call by itself.
    std::vector<std::string>& traces() { return m_log->traces; }

    std::shared_ptr<CapturingLog> m_log = std::make_shared<CapturingLog>();
};

TEST_F(CreateParserTest, WithoutADescriptionOrItsIdentityNothingChanges)
{
    // A second handle on the parser in the slot, used to check that the slot still holds the same
    // object and that nothing was called on it.
    auto kept = std::make_shared<ScriptedParser>();
    std::shared_ptr<IYVDBSQLParser> slot = kept;
    EXPECT_EQ(CreateParser(nullptr, slot, ""), -4);
    EXPECT_EQ(traces(), std::vector<std::string>{"ERROR: pDatabaseInfo equals NULL\n"});

    auto failing = Description(1);
    // The description's own failure code, here -9, is returned and also named in the trace. It
    // stops the work before the kept parser is touched.
    failing->versionResult = -9;
    traces().clear();
    EXPECT_EQ(CreateParser(failing, slot, ""), -9);
    EXPECT_EQ(traces(), std::vector<std::string>{"ERROR: get_DbmsVersion Failed (ERRNO=-9)\n"});
    EXPECT_EQ(slot, kept);
    EXPECT_TRUE(kept->calls.empty());
}

TEST_F(CreateParserTest, ANewParserGetsTheGrammarTheDescriptionAndInit)
{
    std::shared_ptr<IYVDBSQLParser> slot;
    clearEvents();
    // The third argument does not reach the parser: Init is recorded with empty options although
    // "ignored" was passed.
    EXPECT_EQ(CreateParser(Description(1), slot, "ignored"), 0);
    ASSERT_NE(slot, nullptr);
    // The this-> is needed because the new local variable already hides the member function of the
    // same name in its own initialiser.
    auto events = this->events();
    // Dropping the load line limits the check to the calls on the parser, whether or not the
    // library was already mapped.
    events.erase(std::remove(events.begin(), events.end(), "parser load"), events.end());
    EXPECT_THAT(events, ElementsAre("parser construct", "parser set_ModuleName Oracle", "parser set_DatabaseInfo",
                                    "parser Init ''"));
    EXPECT_EQ(traces(), std::vector<std::string>{"INFORMATION: CreateParser dbinfo = 1\n"});
}

TEST_F(CreateParserTest, AKeptParserIsGivenTheGrammarOfTheNewDbms)
{
    auto kept = std::make_shared<ScriptedParser>();
    std::shared_ptr<IYVDBSQLParser> slot = kept;
    EXPECT_EQ(CreateParser(Description(1), slot, ""), 0);
    EXPECT_EQ(CreateParser(Description(2), slot, ""), 0);
    EXPECT_EQ(slot, kept);
    // Each call reuses the object in the slot and runs four steps on it. The description is set
    // both before and after the grammar, and Init comes last. A new parser, as in the test above,
    // gets the description once, after the grammar.
    EXPECT_EQ(kept->calls,
              (std::vector<std::string>{"set_DatabaseInfo", "set_ModuleName Oracle", "set_DatabaseInfo", "Init ",
                                        "set_DatabaseInfo", "set_ModuleName MSSQL", "set_DatabaseInfo", "Init "}));
}

TEST_F(CreateParserTest, AKeptParserThatRefusesIsReplaced)
{
    // Both setters are tried in turn, since a refusal at either step must lead to a new parser.
    for (const char* refused : {"set_DatabaseInfo", "set_ModuleName"}) {
        auto kept = std::make_shared<ScriptedParser>();
        kept->codes[refused] = -7;
        std::shared_ptr<IYVDBSQLParser> slot = kept;
        traces().clear();
        EXPECT_EQ(CreateParser(Description(8), slot, ""), 0);
        // The local handle keeps the refused parser alive, so the new one cannot have the same
        // address by chance and the comparison is reliable.
        EXPECT_NE(slot, kept);
        // One information trace and one for the refusal. A third would mean that the replacement
        // had failed as well, although the call returned 0.
        ASSERT_EQ(traces().size(), 2u);
        EXPECT_EQ(traces()[1], std::string("ERROR: ") + refused + " Failed (ERRNO=-7)\n");
    }
}

TEST_F(CreateParserTest, FailuresOfTheNewParser)
{
    struct Case
    {
        const char* mode;
        int code;
        const char* trace;
        // Whether the slot holds the new parser after the failure. It does when a step on the
        // parser fails, so a caller must judge by the code and not by a filled slot.
        bool kept;
    };
    const Case cases[] = {
        {"fail-databaseinfo", -7, "ERROR: set_DatabaseInfo after CreateInstance Failed (ERRNO=-7)\n", true},
        {"fail-init", -5, "ERROR: Parser Init Failed (ERRNO=-5)\n", true},
        {"null-factory", -1, "ERROR: the parser library gave no parser\n", false},
    };
    for (const Case& c : cases) {
        setMode(c.mode);
        traces().clear();
        std::shared_ptr<IYVDBSQLParser> slot;
        EXPECT_EQ(CreateParser(Description(1), slot, ""), c.code) << c.mode;
        EXPECT_EQ(slot != nullptr, c.kept) << c.mode;
        ASSERT_EQ(traces().size(), 2u) << c.mode;
        EXPECT_EQ(traces()[1], c.trace);
    }

    // An empty mode holds no flags, so what fails next is the missing library and not a scripted
    // answer.
    setMode("");
    Yve::DLL::SetPluginDirectory(m_scratch.string());
    traces().clear();
    std::shared_ptr<IYVDBSQLParser> slot;
    EXPECT_EQ(CreateParser(Description(1), slot, ""), -1);
    EXPECT_EQ(slot, nullptr);
    ASSERT_EQ(traces().size(), 2u);
    // A search from position 0 that must match at 0 is a test for the start of the text. The rest
    // is left open because it comes from the failed load.
    EXPECT_EQ(traces()[1].rfind("ERROR: Unable to load 'libYVParser.so", 0), 0u) << traces()[1];
}

} // namespace
