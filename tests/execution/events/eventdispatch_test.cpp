/*
 * Drives EventReceiver's registry with parsed JSON and looks at which handlers receive which
 * events, with no socket involved. The path under test runs from processEvent through the creator
 * registered for the document's type to the handlers whose canHandle accepts that type; the
 * recording handlers of the fixture keep what arrives. Creators and handlers have to be registered
 * before the event is processed. A final group tests the other direction, from an event object
 * through serialize() to JSON and back into its creator.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "eventtestsupport.h"
#include "execution/SocketEventSystem/eventreceiver.h"
#include "execution/SocketEventSystem/eventtypenames.h"
#include "execution/SocketEventSystem/progressevent.h"
#include "execution/SocketEventSystem/progresseventcreator.h"
#include "execution/SocketEventSystem/torlueventcreatorreporttowizzard.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

using EventTestSupport::RecordingHandler;

namespace {

// Dispatch without a socket: only the registry part of the receiver.
class DispatchOnlyReceiver : public EventReceiver
{
public:
    void receive() override { }
    bool receive(std::chrono::milliseconds) override { return false; }
    void shutdown() override { }
};

EventDocument parse(const std::string& json)
{
    EventDocument document;
    document.Parse(json.data(), json.size());
    // EXPECT, not ASSERT: a fatal assertion returns without a value and so does not compile in a
    // function that returns a document.
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

std::string write(const EventDocument& document)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    return text.GetString();
}

// The pid expected for a progress event that carries none, or one that is not an unsigned 32-bit
// integer.
const std::uint32_t kOwnPid = static_cast<std::uint32_t>(::getpid());

// One input and what must come of it; Raises means that processEvent throws std::runtime_error.
// progress and pid are compared only for Progress, html and raw only for Report; elsewhere they
// are fillers.
struct DispatchCase
{
    const char* json;
    enum Outcome
    {
        Nothing,
        Progress,
        Report,
        Raises
    } outcome;
    double progress;
    std::uint32_t pid;
    std::string html;
    std::string raw;
};

class EventDispatch : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so registrations and recorded events do not carry
    // over to the next one. rawString gets a handler but no creator, to show that a willing
    // handler alone is not enough.
    void SetUp() override
    {
        receiver.registerEventCreator(std::make_shared<ProgressEventCreator>());
        receiver.registerEventCreator(std::make_shared<TORLUEventCreator_ReportToWizzard>());
        receiver.registerEventHandler(progress);
        receiver.registerEventHandler(report);
        receiver.registerEventHandler(rawString);
    }

    DispatchOnlyReceiver receiver;
    std::shared_ptr<RecordingHandler> progress = std::make_shared<RecordingHandler>("progress");
    std::shared_ptr<RecordingHandler> report = std::make_shared<RecordingHandler>("torlu_report");
    std::shared_ptr<RecordingHandler> rawString = std::make_shared<RecordingHandler>("rawstring");
};

} // namespace

TEST_F(EventDispatch, JsonCases)
{
    using namespace std::string_literals;
    const DispatchCase cases[] = {
        {R"({"type":"progress","data":{"progress":0.5,"pid":1234}})", DispatchCase::Progress, 0.5, 1234, "", ""},
        {R"({"type":"progress","data":{"progress":1}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"progress","data":{"progress":1.0}})", DispatchCase::Progress, 1.0, kOwnPid, "", ""},
        {R"({"type":"progress","data":{"progress":1e-1}})", DispatchCase::Progress, 0.1, kOwnPid, "", ""},
        {R"({"type":"progress","data":{"progress":0.5,"pid":-5}})", DispatchCase::Progress, 0.5, kOwnPid, "", ""},
        {R"({"type":"progress","data":{"progress":0.5,"pid":4294967296}})", DispatchCase::Progress, 0.5, kOwnPid, "",
         ""},
        {R"({"type":"progress","data":{"progress":0.5,"pid":12.0}})", DispatchCase::Progress, 0.5, kOwnPid, "", ""},
        {R"({"type":"progress","data":{"progress":0.5,"pid":"12"}})", DispatchCase::Progress, 0.5, kOwnPid, "", ""},
        {R"({"type":"progress","data":{"progress":0.5,"pid":4294967295}})", DispatchCase::Progress, 0.5, 4294967295u,
         "", ""},
        {R"({"type":"progress"})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"progress","data":[0.5]})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"progress","data":{"progress":"0.5"}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"progress","data":{"progress":2.5,"pid":1}})", DispatchCase::Progress, 2.5, 1, "", ""},
        {R"({"type":"progress","data":{"progress":-1.0,"pid":1}})", DispatchCase::Progress, -1.0, 1, "", ""},
        {R"({"type":"progress","type":"torlu_report","data":{"progress":0.25,"pid":3}})", DispatchCase::Progress, 0.25,
         3, "", ""},
        {R"({"type":"rawstring","data":{}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"import_report","data":{}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"Progress","data":{"progress":0.5}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"data":{"progress":0.5}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":7,"data":{}})", DispatchCase::Nothing, 0, 0, "", ""},
        {R"(["progress"])", DispatchCase::Nothing, 0, 0, "", ""},
        {R"("progress")", DispatchCase::Nothing, 0, 0, "", ""},
        {R"({"type":"torlu_report","data":{"html_report":"x"}})", DispatchCase::Raises, 0, 0, "", ""},
        {R"({"type":"torlu_report","data":{"report_raw":"x"}})", DispatchCase::Raises, 0, 0, "", ""},
        {R"({"type":"torlu_report","data":{"html_report":"x","report_raw":5}})", DispatchCase::Raises, 0, 0, "", ""},
        {R"({"type":"torlu_report"})", DispatchCase::Raises, 0, 0, "", ""},
        {R"({"type":"torlu_report","data":{"html_report":"<p>\u00e9</p>","report_raw":"raw"}})", DispatchCase::Report,
         0, 0, "<p>\xC3\xA9</p>", "raw"},
        {R"({"type":"torlu_report","data":{"html_report":"ab\u0000cd","report_raw":"\u0000x"}})", DispatchCase::Report,
         0, 0, "ab", ""},
    };

    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.json);
        // The handlers collect over the whole loop, so a case is judged by how far the counts
        // grow.
        const auto progressBefore = progress->events().size();
        const auto reportBefore = report->events().size();
        const EventDocument document = parse(c.json);
        if (c.outcome == DispatchCase::Raises) {
            EXPECT_THROW(receiver.processEvent(document), std::runtime_error);
        } else {
            EXPECT_NO_THROW(receiver.processEvent(document));
        }
        const auto progressEvents = progress->events();
        const auto reportEvents = report->events();
        EXPECT_EQ(progressEvents.size(), progressBefore + (c.outcome == DispatchCase::Progress ? 1 : 0));
        EXPECT_EQ(reportEvents.size(), reportBefore + (c.outcome == DispatchCase::Report ? 1 : 0));
        // The size is tested again because a failed EXPECT_EQ does not stop the case: back() would
        // otherwise return an event of an earlier case, or be called on an empty vector.
        if (c.outcome == DispatchCase::Progress && progressEvents.size() > progressBefore) {
            auto event = std::dynamic_pointer_cast<ProgressEvent>(progressEvents.back());
            ASSERT_TRUE(event);
            EXPECT_EQ(event->progress(), c.progress);
            EXPECT_EQ(event->pid(), c.pid);
        }
        if (c.outcome == DispatchCase::Report && reportEvents.size() > reportBefore) {
            auto event = std::dynamic_pointer_cast<TORLUEvent_ReportToWizzard>(reportEvents.back());
            ASSERT_TRUE(event);
            EXPECT_EQ(event->htmlReport(), c.html);
            EXPECT_EQ(event->reportRaw(), c.raw);
        }
    }
    EXPECT_TRUE(rawString->events().empty()) << "type names without a creator reach no handler";
}

// The six type names, one shared constant each; the four without an event
// class are dropped even with a handler that asks for them.
TEST_F(EventDispatch, TypeNamesAndTheOnesWithoutAnEvent)
{
    EXPECT_EQ(ProgressEvent::kType, "progress");
    EXPECT_EQ(TORLUEvent_ReportToWizzard::kType, "torlu_report");
    const std::pair<const std::string*, const char*> nameOnly[] = {
        {&RawStringEvent::kType, "rawstring"},
        {&ReadingDBStructStatusEvent::kType, "reading_db_struct_status"},
        {&ExportEvent_ObjectsToWizzard::kType, "export_report"},
        {&ImportEvent_ObjectsToWizzard::kType, "import_report"},
    };
    for (const auto& [name, text] : nameOnly) {
        SCOPED_TRACE(text);
        EXPECT_EQ(*name, text);
        auto wanting = std::make_shared<RecordingHandler>(*name);
        receiver.registerEventHandler(wanting);
        // For rawstring this sends {"type":"rawstring","data":{}}. The handler would accept that
        // type, but without a creator there is no event to hand over, and processEvent must not
        // raise.
        EXPECT_NO_THROW(receiver.processEvent(parse(R"({"type":")" + *name + R"(","data":{}})")));
        EXPECT_TRUE(wanting->events().empty());
    }
    EXPECT_TRUE(progress->events().empty());
    EXPECT_TRUE(report->events().empty());
}

TEST_F(EventDispatch, EveryAcceptingHandlerGetsTheSameEventInRegistrationOrder)
{
    std::vector<int> order;
    // Notes its id in the shared order list and checks that it is handed the same object as the
    // handler before it. It holds references to locals of the test, while the receiver belongs to
    // the fixture and lives longer, so no event may be processed once the test body has ended.
    class OrderHandler : public IEventHandler
    {
    public:
        OrderHandler(int id, std::vector<int>& order, std::shared_ptr<IEvent>& seen)
            : m_id(id)
            , m_order(order)
            , m_seen(seen)
        {
        }
        bool canHandle(std::string type) override { return type == "progress"; }
        void handle(const std::shared_ptr<IEvent>& event) override
        {
            m_order.push_back(m_id);
            // Still null for the first handler called, which has nothing to compare with and just
            // stores the pointer.
            if (m_seen) {
                EXPECT_EQ(m_seen.get(), event.get());
            }
            m_seen = event;
        }

    private:
        int m_id;
        std::vector<int>& m_order;
        std::shared_ptr<IEvent>& m_seen;
    };
    std::shared_ptr<IEvent> seen;
    auto first = std::make_shared<OrderHandler>(1, order, seen);
    auto second = std::make_shared<OrderHandler>(2, order, seen);
    receiver.registerEventHandler(first);
    receiver.registerEventHandler(second);
    receiver.registerEventHandler(first); // the same handler twice is allowed
    // A null handler must be ignored: it adds no entry to order and does not disturb the event.
    receiver.registerEventHandler(nullptr);

    receiver.processEvent(parse(R"({"type":"progress","data":{"progress":0.5,"pid":1}})"));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(progress->events().size(), 1u);
    EXPECT_EQ(progress->events().front().get(), seen.get());
}

TEST_F(EventDispatch, SecondCreatorOfATypeIsRefusedAndTheFirstStays)
{
    // try and catch instead of EXPECT_THROW because the message is compared as well.
    try {
        receiver.registerEventCreator(std::make_shared<ProgressEventCreator>());
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Factory with the specified type already registered.");
    }
    // A null creator is passed over without an error, and the event below still reaches the
    // handler once.
    EXPECT_NO_THROW(receiver.registerEventCreator(nullptr));
    receiver.processEvent(parse(R"({"type":"progress","data":{"progress":0.5,"pid":1}})"));
    EXPECT_EQ(progress->events().size(), 1u) << "one creator, one event";
}

// serialize() gives just the data object; the type name comes from type(). pid is written before
// progress although the constructor takes them the other way round. The explicit length 8 keeps
// the NUL inside the std::string, and serialising cuts the text there, so raw\0tail is written as
// raw.
TEST(EventSerialize, DataObjectsInTheirOrder)
{
    EXPECT_EQ(write(ProgressEvent(0.5, 1234).serialize()), R"({"pid":1234,"progress":0.5})");
    EXPECT_EQ(write(ProgressEvent(1.0, 4294967295u).serialize()), R"({"pid":4294967295,"progress":1.0})");
    EXPECT_EQ(write(TORLUEvent_ReportToWizzard("<b>a\"</b>", std::string("raw\0tail", 8)).serialize()),
              R"({"html_report":"<b>a\"</b>","report_raw":"raw"})");
    EXPECT_EQ(ProgressEvent(0, 0).type(), "progress");
    EXPECT_EQ(TORLUEvent_ReportToWizzard("", "").type(), "torlu_report");
    EXPECT_EQ(ProgressEventCreator().type(), "progress");
    EXPECT_EQ(TORLUEventCreator_ReportToWizzard().type(), "torlu_report");
}

// The creator drops an integer progress, so serialize() has to store 1.0 as a double. The document
// goes straight to createEvent without being turned into text, and createEvent takes the data
// object without the type around it.
TEST(EventSerialize, SerialisedProgressIsAcceptedByItsCreator)
{
    // Whole-number progress must still be written as a floating number.
    for (double value : {0.0, 1.0, 0.1, 1e-300, 123456789.0}) {
        SCOPED_TRACE(value);
        const EventDocument data = ProgressEvent(value, 9).serialize();
        auto event = std::dynamic_pointer_cast<ProgressEvent>(ProgressEventCreator().createEvent(data));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->progress(), value);
        EXPECT_EQ(event->pid(), 9u);
    }
}
