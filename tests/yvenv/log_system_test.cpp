/*
 * Checks how the static log and profiler wrappers forward calls to an installed receiver and what
 * they do without one. Recording receivers append each forwarded write or notification to a list,
 * and comparing whole lists catches missing, extra and reordered calls alike. Plain log texts
 * written without a sink are held for each entry point and delivered by its next write, whereas
 * profiler calls are simply dropped. The installed receiver outlives a single test, so the tests
 * set it at the start and clear it at the end.
 */
#include "LogSystem.h"
#include "ProfilerHelper.h"
#include "ProfilerWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Call
{
    // Tells which ILog method was reached: 1 log, 2 screen, 3 trace, 6 file, 7 SetLog, 8 profile.
    int slot;
    std::string text;
    bool operator==(const Call& other) const { return slot == other.slot && text == other.text; }
};

// Lets the test framework print the calls of a failed comparison. It must stay in the namespace of
// Call to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Call& call)
{
    return out << "{" << call.slot << ", \"" << call.text << "\"}";
}

// Copies every text, so the list stays valid after the caller's buffer is gone. The copy needs a
// non-null pointer, which means the wrapper has to replace null before it calls the sink. There is
// no lock here either.
class RecordingLog : public ILog
{
public:
    void WriteLog(const char* text) override { calls.push_back({1, text}); }
    void WriteLogScreen(const char* text) override { calls.push_back({2, text}); }
    void WriteTrace(const char* text) override { calls.push_back({3, text}); }
    void WriteLogFile(const char* text) override { calls.push_back({6, text}); }
    void SetLog(bool on) override { calls.push_back({7, on ? "on" : "off"}); }
    void WriteProfile(const char* text) override { calls.push_back({8, text}); }
    // Not recorded, so asking for the level does not disturb the call counts in the trace level
    // test.
    unsigned char GetTraceLevel() override { return level; }

    std::vector<Call> calls;
    unsigned char level = 0;
};

// Every test starts without a sink and with no held texts.
class LogWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Held texts survive from one test to the next and leave only through a sink. A throwaway
        // sink takes them: one empty write for each kind flushes that kind.
        CLogWrapper::Init(std::make_shared<RecordingLog>());
        CLogWrapper::WriteLog("");
        CLogWrapper::WriteLogScreen("");
        CLogWrapper::WriteTrace("");
        CLogWrapper::WriteLogFile("");
        CLogWrapper::WriteProfile("");
        CLogWrapper::Init(nullptr);
        // Created but not installed. Each test calls Init itself, so it can write before a sink
        // exists.
        sink = std::make_shared<RecordingLog>();
    }
    void TearDown() override { CLogWrapper::Init(nullptr); }

    std::shared_ptr<RecordingLog> sink;
};

TEST_F(LogWrapperTest, HeldTextsAreDeliveredWithTheNextCall)
{
    CLogWrapper::WriteLog("a");
    CLogWrapper::WriteLog("b");
    CLogWrapper::Init(sink);
    EXPECT_TRUE(sink->calls.empty()); // Init does not flush
    CLogWrapper::WriteLog("c");
    CLogWrapper::WriteLog("d");
    // Each write reaches the sink twice, first with the held text and then with its own. The held
    // "a" and "b" arrive joined as "ab" before "c"; by the time of "d" nothing is held, so an
    // empty text comes first.
    EXPECT_EQ(sink->calls, (std::vector<Call>{{1, "ab"}, {1, "c"}, {1, ""}, {1, "d"}}));
}

TEST_F(LogWrapperTest, EachEntryPointFlushesOnlyItsOwnText)
{
    CLogWrapper::WriteLog("log");
    CLogWrapper::WriteLogScreen("screen");
    CLogWrapper::WriteTrace(std::string("trace"));
    CLogWrapper::WriteLogFile("file");
    CLogWrapper::WriteProfile(std::string("profile"));
    CLogWrapper::Init(sink);
    // Delivers only "file" and its own text. The other four kinds stay held until their own entry
    // point is called, whatever the order in which they were written.
    CLogWrapper::WriteLogFile("f2");
    CLogWrapper::WriteTrace("t2");
    EXPECT_EQ(sink->calls, (std::vector<Call>{{6, "file"}, {6, "f2"}, {3, "trace"}, {3, "t2"}}));
    sink->calls.clear();
    CLogWrapper::WriteLogScreen("s2");
    CLogWrapper::WriteProfile("p2");
    CLogWrapper::WriteLog("l2");
    EXPECT_EQ(sink->calls,
              (std::vector<Call>{{2, "screen"}, {2, "s2"}, {8, "profile"}, {8, "p2"}, {1, "log"}, {1, "l2"}}));
}

TEST_F(LogWrapperTest, FormattedEntryPointsWithoutAKindDropTheirText)
{
    // Without a sink these calls leave nothing behind, unlike the plain entry points. Only the
    // form with a message kind, used further down, is held.
    CLogWrapper::WriteTraceF("lost %d", 1);
    CLogWrapper::WriteLogF("lost %s", "too");
    CLogWrapper::WriteLogFileF("lost");
    CLogWrapper::WriteLogScreenF("lost");
    CLogWrapper::WriteTraceWithLevel(0, "lost");
    CLogWrapper::WriteTraceFWithLevel(0, "lost");
    CLogWrapper::SetLog(true);
    CLogWrapper::WriteTraceF(TRACE_MESSAGE_ERROR, "a.sql", 3, 12, "held %s", "x");
    CLogWrapper::Init(sink);
    CLogWrapper::WriteTraceF("now %d", 2);
    CLogWrapper::WriteLogF("log %d", 3);
    // The empty text before "log 3" shows that the earlier WriteLogF text was not kept. The
    // missing slot 7 entry shows that SetLog is not replayed either.
    EXPECT_EQ(sink->calls,
              (std::vector<Call>{{3, "\na.sql(3) : error E0012: held x"}, {3, "now 2"}, {1, ""}, {1, "log 3"}}));
}

TEST_F(LogWrapperTest, FramedEntryPointsGoToTheirSlots)
{
    CLogWrapper::Init(sink);
    CLogWrapper::WriteLogF(TRACE_MESSAGE_NOTE, "f", 0, 0, "n%d", 1);
    CLogWrapper::WriteLogFileF(TRACE_MESSAGE_WARNING, "f", 2, 7, "w");
    CLogWrapper::WriteLogScreenF("screen %s", "x");
    CLogWrapper::SetLog(false);
    CLogWrapper::WriteCallStackTrace();
    // Framed and unframed calls follow the same pattern of held text and then own text. SetLog is
    // forwarded once with nothing before it, and WriteCallStackTrace adds no entry.
    EXPECT_EQ(sink->calls, (std::vector<Call>{{1, ""},
                                              {1, "\nf : n1"},
                                              {6, ""},
                                              {6, "\nf(2) : warning W0007: w"},
                                              {2, ""},
                                              {2, "screen x"},
                                              {7, "off"}}));
}

TEST_F(LogWrapperTest, TraceLevel)
{
    CLogWrapper::Init(sink);
    // A text is written if its level does not exceed the sink's level; equal is enough. The row
    // 100 against 200 guards the unsigned comparison: as a signed char 200 would be -56 and would
    // wrongly pass.
    const struct
    {
        unsigned char sinkLevel;
        unsigned char textLevel;
        bool written;
    } cases[] = {{3, 3, true}, {2, 3, false}, {5, 3, true}, {0, 0, true}, {255, 200, true}, {100, 200, false}};
    for (const auto& c : cases) {
        sink->calls.clear();
        sink->level = c.sinkLevel;
        CLogWrapper::WriteTraceWithLevel(c.textLevel, "t");
        CLogWrapper::WriteTraceFWithLevel(c.textLevel, "f%d", 1);
        // Two writes with two sink calls each make 4. A suppressed write makes none, not even the
        // delivery of held text. The casts print the levels as numbers instead of characters.
        EXPECT_EQ(sink->calls.size(), c.written ? 4u : 0u) << int(c.sinkLevel) << " " << int(c.textLevel);
    }
}

TEST_F(LogWrapperTest, HeldTextKeepsTheNewestMebibyte)
{
    // 3000 chunks of 1000 bytes make 3,000,000 bytes, which is meant to exceed the limit, so text
    // has to be discarded from the front.
    const std::string chunk(1000, 'x');
    CLogWrapper::WriteTrace("oldest");
    for (int i = 0; i < 3000; ++i)
        CLogWrapper::WriteTrace(chunk.c_str());
    CLogWrapper::WriteTrace("\xE2\x82\xAC"
                            "newest");
    CLogWrapper::Init(sink);
    // An empty write is enough to bring out the held text; it gives two calls, and the first
    // carries what is examined below.
    CLogWrapper::WriteTrace("");
    ASSERT_EQ(sink->calls.size(), 2u);
    const std::string& held = sink->calls[0].text;
    EXPECT_LE(held.size(), CLogWrapper::kPendingTextLimit);
    // Cutting may remove up to three bytes more than the limit demands, because a UTF-8 character
    // has at most three continuation bytes to skip.
    EXPECT_GE(held.size(), CLogWrapper::kPendingTextLimit - 3);
    // Nine bytes: three for the euro sign and six for "newest".
    EXPECT_EQ(held.substr(held.size() - 9), "\xE2\x82\xAC"
                                            "newest");
    EXPECT_EQ(held.find("oldest"), std::string::npos);
    // Continuation bytes have the form 10xxxxxx, so masking one with 0xC0 gives 0x80. The held
    // text must not begin in the middle of a character.
    EXPECT_NE(static_cast<unsigned char>(held[0]) & 0xC0, 0x80); // starts at a code point
}

TEST_F(LogWrapperTest, NullTextIsTakenAsEmpty)
{
    CLogWrapper::WriteLog(nullptr);
    CLogWrapper::Init(sink);
    CLogWrapper::WriteLog(nullptr);
    // Both entries come from the second call: the held text, to which the first null added
    // nothing, and then its own null turned into an empty text.
    EXPECT_EQ(sink->calls, (std::vector<Call>{{1, ""}, {1, ""}}));
}

// The recording sink appends to a plain vector, so the wrapper itself must let only one thread at
// a time into the sink. Without that the list could be corrupted.
TEST_F(LogWrapperTest, ConcurrentTracesAreAllDelivered)
{
    CLogWrapper::Init(sink);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                CLogWrapper::WriteTraceF("%d", i);
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads with 200 writes of two calls each give 1600. Only the number is checked, as the
    // order between threads is not fixed. Joining first makes it correct to read the list here.
    EXPECT_EQ(sink->calls.size(), 1600u);
}

TEST(FormMessageString, Frames)
{
    const struct
    {
        enTraceMessageType kind;
        const char* file;
        int line;
        int code;
        const char* expected;
    } cases[] = {
        {TRACE_MESSAGE_INDENTED_NOTE, "a.sql", 0, 1, "\n\ta.sql : x"},
        {TRACE_MESSAGE_INDENTED_NOTE, "a.sql", 4, 1, "\n\ta.sql(4) : x"},
        {TRACE_MESSAGE_NOTE, "a.sql", 0, 1, "\na.sql : x"},
        {TRACE_MESSAGE_NOTE, "a.sql", 4, 1, "\na.sql(4) : x"},
        {TRACE_MESSAGE_WARNING, "a.sql", 0, 7, "\na.sql : warning W0007: x"},
        {TRACE_MESSAGE_WARNING, "a.sql", 10, 7, "\na.sql(10) : warning W0007: x"},
        {TRACE_MESSAGE_ERROR, "a.sql", 0, 12, "\na.sql : error E0012: x"},
        {TRACE_MESSAGE_ERROR, "a.sql", 9, 12345, "\na.sql(9) : error E12345: x"},
        {TRACE_MESSAGE_ERROR, "", 9, 12, "\nx"},
        {TRACE_MESSAGE_WARNING, nullptr, 9, 12, "\nx"},
        {static_cast<enTraceMessageType>(5), "a.sql", 1, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLogWrapper::FormMessageString(c.kind, c.file, c.line, c.code, "x").bytes(), c.expected)
            << c.kind << " " << (c.file ? c.file : "null") << " " << c.line;
    }
    EXPECT_EQ(CLogWrapper::GetLogFormatError("%s=%d", "n", 5).bytes(), "n=5");
}

// The notifications and GetNextID are recorded; the other getters only return a prefixed or fixed
// answer. Reading values therefore does not change the expected call list.
class RecordingProfiler : public IProfiler
{
public:
    unsigned long GetNextID(const std::string& name) override
    {
        calls.push_back("id " + name);
        return 42;
    }
    void EnterFunction(unsigned long id) override { calls.push_back("enter " + std::to_string(id)); }
    void LeaveFunction(unsigned long id) override { calls.push_back("leave " + std::to_string(id)); }
    void SetWatchPoint(const std::string& name) override { calls.push_back("watch " + name); }
    std::string GetWatchPoint(const std::string& name) override { return "w:" + name; }
    std::string GetCallStack(unsigned long id) override { return "stack " + std::to_string(id); }
    void SetTimePoint(const std::string& name) override { calls.push_back("time " + name); }
    std::string GetTimePoint(const std::string& name) override { return "t:" + name; }
    void AddMemBlock(unsigned long a, unsigned long b, const char* file, unsigned long c) override
    {
        calls.push_back("mem " + std::to_string(a) + " " + std::to_string(b) + " " + file + " " + std::to_string(c));
    }
    void RemoveMemBlock(unsigned long a) override { calls.push_back("unmem " + std::to_string(a)); }
    void SetMemPoint() override { calls.push_back("mempoint"); }
    std::string MemBlocksStat() override { return "stat"; }

    std::vector<std::string> calls;
};

// Values fall back to 0 or an empty string, and the helper at the end has to be built and
// destroyed without a receiver.
TEST(ProfilerWrapper, WithoutAProfilerNothingHappens)
{
    CProfilerWrapper::Init(nullptr);
    EXPECT_EQ(CProfilerWrapper::GetNextID("f"), 0u);
    CProfilerWrapper::EnterFunction(3);
    CProfilerWrapper::SetWatchPoint("strDataTypesXml");
    EXPECT_TRUE(CProfilerWrapper::GetWatchPoint("strDataTypesXml").IsEmpty());
    EXPECT_TRUE(CProfilerWrapper::GetCallStack(1).IsEmpty());
    EXPECT_TRUE(CProfilerWrapper::GetTimePoint("t").IsEmpty());
    EXPECT_TRUE(CProfilerWrapper::MemBlocksStat().IsEmpty());
    CProfilerHelper helper(7);
}

TEST(ProfilerWrapper, ForwardsToTheProfiler)
{
    auto profiler = std::make_shared<RecordingProfiler>();
    CProfilerWrapper::Init(profiler);
    // The name holds a two-byte UTF-8 character and must arrive with the same bytes.
    EXPECT_EQ(CProfilerWrapper::GetNextID("caf\xC3\xA9"), 42u);
    // GetNextID gives 0 while no profiler is installed, so an id fetched then stays silent even if
    // a profiler is installed later.
    CProfilerWrapper::EnterFunction(0); // id 0 is never forwarded
    CProfilerWrapper::EnterFunction(5);
    CProfilerWrapper::LeaveFunction(5);
    CProfilerWrapper::SetWatchPoint("w");
    CProfilerWrapper::SetTimePoint("t");
    CProfilerWrapper::AddMemBlock(1, 2, "f.cpp", 3);
    CProfilerWrapper::RemoveMemBlock(1);
    CProfilerWrapper::SetMemPoint();
    {
        // Follows the same rule for 0 and leaves no trace in the list. The second helper reports
        // on entry and again when the block ends.
        CProfilerHelper zero(0);
        CProfilerHelper scoped(9);
    }
    EXPECT_EQ(profiler->calls,
              (std::vector<std::string>{"id caf\xC3\xA9", "enter 5", "leave 5", "watch w", "time t", "mem 1 2 f.cpp 3",
                                        "unmem 1", "mempoint", "enter 9", "leave 9"}));
    EXPECT_EQ(CProfilerWrapper::GetWatchPoint("w").bytes(), "w:w");
    EXPECT_EQ(CProfilerWrapper::GetCallStack(4).bytes(), "stack 4");
    EXPECT_EQ(CProfilerWrapper::GetTimePoint("t").bytes(), "t:t");
    EXPECT_EQ(CProfilerWrapper::MemBlocksStat().bytes(), "stat");
    CProfilerWrapper::Init(nullptr);
}

// The helper looks up the profiler again when it is destroyed. One installed halfway through a
// scope therefore sees "leave 9" with no "enter 9" before it, and an IProfiler has to cope with
// that.
TEST(ProfilerWrapper, HelperChecksAgainOnExit)
{
    auto profiler = std::make_shared<RecordingProfiler>();
    CProfilerWrapper::Init(nullptr);
    {
        CProfilerHelper scoped(9);
        CProfilerWrapper::Init(profiler);
    }
    EXPECT_EQ(profiler->calls, (std::vector<std::string>{"leave 9"}));
    // Clears the static wrapper so that a later test does not reach this test's profiler.
    CProfilerWrapper::Init(nullptr);
}

} // namespace
