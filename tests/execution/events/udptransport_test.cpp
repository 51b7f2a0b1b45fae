#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include <boost/system/system_error.hpp>

#include "eventtestsupport.h"
#include "execution/SocketEventSystem/progressevent.h"
#include "execution/SocketEventSystem/progresseventcreator.h"
#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/SocketEventSystem/socketeventsender.h"
#include "execution/SocketEventSystem/torlueventcreatorreporttowizzard.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

using namespace std::chrono_literals;
using EventTestSupport::RecordingHandler;
using EventTestSupport::sendDatagram;
using EventTestSupport::TraceCapture;
using EventTestSupport::zipped;

namespace {

// Sent zipped wherever a test needs a datagram that must be accepted, often right after a bad one.
const std::string kValidProgress = R"({"type":"progress","data":{"pid":7,"progress":0.25}})";

// An IPv4 address of this machine outside 127.0.0.0/8, or empty.
std::string nonLoopbackAddress()
{
    // getifaddrs allocates the list, and it is freed once, after the loop; the address is copied
    // into a string before that.
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return {};
    std::string found;
    for (ifaddrs* entry = list; entry && found.empty(); entry = entry->ifa_next) {
        // Entries can come without an address, so the null check has to stand before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK) ||
            !(entry->ifa_flags & IFF_UP))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        found = text;
    }
    ::freeifaddrs(list);
    return found;
}

// Does the kernel deliver a datagram from `from` to 127.0.0.1 with `from` as its source?
bool kernelDeliversFrom(const std::string& from)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // probe.
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    bool delivered = false;
    if (sendDatagram(ntohs(local.sin_port), "probe", from.c_str())) {
        // Waits at most one second, so a kernel that drops such a datagram gives false instead of
        // blocking in recvfrom.
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 1000) == 1) {
            sockaddr_in source{};
            socklen_t sourceLength = sizeof source;
            char byte[8];
            ::recvfrom(fd, byte, sizeof byte, 0, reinterpret_cast<sockaddr*>(&source), &sourceLength);
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &source.sin_addr, text, sizeof text);
            // Arrival alone is not enough: the source must still be the address asked for, or the
            // discard test would be sending from somewhere else.
            delivered = from == text;
        }
    }
    ::close(fd);
    return delivered;
}

class UdpTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An event needs both a creator, which builds it from the JSON, and a handler of its type.
        // Two creators and two recording handlers cover the progress and report events.
        receiver.registerEventCreator(std::make_shared<ProgressEventCreator>());
        receiver.registerEventCreator(std::make_shared<TORLUEventCreator_ReportToWizzard>());
        receiver.registerEventHandler(progress);
        receiver.registerEventHandler(report);
        port = receiver.port();
        ASSERT_NE(port, 0);
    }

    std::shared_ptr<ProgressEvent> lastProgress()
    {
        auto events = progress->events();
        // The cast is unchecked; it holds because this handler is registered for the type
        // "progress", whose creator builds ProgressEvent objects. Null means that no event has
        // come yet.
        return events.empty() ? nullptr : std::static_pointer_cast<ProgressEvent>(events.back());
    }

    // Declared before the receiver, so it is built first and destroyed last, and the receiver
    // never outlives the capture.
    TraceCapture trace;
    // Port 0 lets the system choose a free port, so tests can run side by side; SetUp reads the
    // real number back.
    SocketEventReceiver receiver{0};
    unsigned short port = 0;
    std::shared_ptr<RecordingHandler> progress = std::make_shared<RecordingHandler>("progress");
    std::shared_ptr<RecordingHandler> report = std::make_shared<RecordingHandler>("torlu_report");
};

} // namespace

TEST_F(UdpTransport, BothEventTypesMakeTheRoundTrip)
{
    SocketEventSender sender(port);
    sender.send(std::make_shared<ProgressEvent>(0.5, 1234));
    ASSERT_TRUE(receiver.receive(2000ms));
    ASSERT_TRUE(lastProgress());
    EXPECT_EQ(lastProgress()->progress(), 0.5);
    EXPECT_EQ(lastProgress()->pid(), 1234u);

    // Holds a three-byte UTF-8 character, a line break, quotes and a backslash, which must come
    // back unchanged from JSON escaping.
    const std::string html = "<h1>Assessment \xE2\x9C\x93</h1>\n<p>\"quoted\" & \\ back</p>";
    sender.send(std::make_shared<TORLUEvent_ReportToWizzard>(html, "raw text"));
    ASSERT_TRUE(receiver.receive(2000ms));
    auto events = report->events();
    ASSERT_EQ(events.size(), 1u);
    auto received = std::static_pointer_cast<TORLUEvent_ReportToWizzard>(events.front());
    EXPECT_EQ(received->htmlReport(), html);
    EXPECT_EQ(received->reportRaw(), "raw text");
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(UdpTransport, TimedReceiveWithoutDatagramTimesOut)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(receiver.receive(200ms));
    // 10 ms less than the time-out, to leave room for timer rounding; an immediate return would
    // still fail.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
    // Zero and negative time-outs must come back with false rather than wait or throw.
    EXPECT_FALSE(receiver.receive(0ms));
    EXPECT_FALSE(receiver.receive(-5ms));
    // A cancelled receive must not disturb the next one.
    ASSERT_TRUE(sendDatagram(port, zipped(kValidProgress)));
    EXPECT_TRUE(receiver.receive(2000ms));
    EXPECT_EQ(progress->events().size(), 1u);
}

// A burst that waits in the socket before anyone receives is taken datagram by
// datagram, in order, with bad ones skipped among them; and receiving goes on
// in the waiting way once the burst is drained.
TEST_F(UdpTransport, QueuedBurstIsReceivedInOrder)
{
    constexpr int kBurst = 200; // fits even a socket buffer of the system default size
    SocketEventSender sender(port);
    for (int i = 0; i < kBurst; ++i) {
        if (i == kBurst / 2) {
            // One unusable datagram goes in before event 100, so 201 datagrams wait in the socket
            // in all.
            ASSERT_TRUE(sendDatagram(port, "not a zlib stream"));
        }
        sender.send(std::make_shared<ProgressEvent>(double(i + 1) / kBurst, std::uint32_t(i)));
    }
    int received = 0;
    int skipped = 0;
    while (received + skipped < kBurst + 1) {
        // With a zero time-out, false means either a skipped datagram or an empty socket, so both
        // are counted as skipped here.
        if (receiver.receive(0ms))
            ++received;
        else
            ++skipped;
        // Without this limit an empty socket would keep the loop from ending; the exact count of
        // one skip is checked after it.
        ASSERT_LT(skipped, 10) << "the burst did not wait in the socket";
    }
    EXPECT_EQ(received, kBurst);
    EXPECT_EQ(skipped, 1);
    const auto events = progress->events();
    ASSERT_EQ(events.size(), std::size_t(kBurst));
    for (int i = 0; i < kBurst; ++i)
        EXPECT_EQ(std::static_pointer_cast<ProgressEvent>(events[std::size_t(i)])->pid(), std::uint32_t(i));
    EXPECT_EQ(lastProgress()->progress(), 1.0);

    // Confirms that the socket is empty, so the next receive has to wait for the late sender and
    // cannot take a leftover.
    EXPECT_FALSE(receiver.receive(50ms));
    std::thread late([&] {
        std::this_thread::sleep_for(100ms);
        sender.send(std::make_shared<ProgressEvent>(0.25, 7));
    });
    // Long enough for a sending thread that a busy machine starts late.
    EXPECT_TRUE(receiver.receive(30s));
    late.join();
    EXPECT_EQ(lastProgress()->pid(), 7u);
}

TEST_F(UdpTransport, BadDatagramsAreTracedSkippedAndReceivingGoesOn)
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(42);
    auto randomBytes = [&random](size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        return bytes;
    };
    const std::string valid = zipped(kValidProgress);
    // 600000 equal letters exceed the 524288 bytes of 512 KiB once inflated, yet zip small enough
    // for a single datagram.
    const std::string huge =
        R"({"type":"torlu_report","data":{"html_report":")" + std::string(600000, 'a') + R"(","report_raw":""}})";
    struct Case
    {
        const char* name;
        std::string datagram;
        // Tells the stage that refused the datagram: "parse" for bytes that give no JSON document,
        // "handle" for good JSON from which no event could be made, as in the last case, which
        // lacks report_raw.
        const char* tracePrefix;
    };
    const Case cases[] = {
        {"random bytes", randomBytes(100), "\nUnable to parse received event.\n"},
        {"random bytes, large", randomBytes(60000), "\nUnable to parse received event.\n"},
        {"one byte", randomBytes(1), "\nUnable to parse received event.\n"},
        {"empty datagram", std::string(), "\nUnable to parse received event.\n"},
        {"truncated stream", valid.substr(0, valid.size() / 2), "\nUnable to parse received event.\n"},
        {"inflates past 512 KiB", zipped(huge), "\nUnable to parse received event.\n"},
        {"not JSON", zipped("progress 0.5"), "\nUnable to parse received event.\n"},
        {"report without its members", zipped(R"({"type":"torlu_report","data":{"html_report":"x"}})"),
         "\nUnable to handle received event: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before, so that an old message cannot satisfy the checks
        // below.
        trace.clear();
        ASSERT_TRUE(sendDatagram(port, c.datagram));
        EXPECT_NO_THROW(EXPECT_FALSE(receiver.receive(2000ms)));
        const auto lines = trace.lines();
        ASSERT_FALSE(lines.empty());
        // rfind with start position 0 can match only at the beginning, so this is a test for the
        // prefix.
        EXPECT_EQ(lines.back().rfind(c.tracePrefix, 0), 0u) << lines.back();
        EXPECT_LT(lines.back().size(), 300u) << "the trace shows a short preview, not the datagram";

        // After each bad datagram a valid one must get through; comparing with the count before it
        // keeps the cases independent of their order.
        const auto before = progress->events().size();
        ASSERT_TRUE(sendDatagram(port, valid));
        EXPECT_TRUE(receiver.receive(2000ms));
        EXPECT_EQ(progress->events().size(), before + 1);
    }
    // The incomplete report was of a registered type but must not reach its handler.
    EXPECT_TRUE(report->events().empty());
}

TEST_F(UdpTransport, KnownJsonOfNoKnownEventCountsAsReceived)
{
    // No creator is registered for this type. The datagram still answers true and leaves no trace,
    // unlike one that cannot be parsed.
    ASSERT_TRUE(sendDatagram(port, zipped(R"({"type":"export_report","data":{}})")));
    EXPECT_TRUE(receiver.receive(2000ms));
    // The three leading bytes are a UTF-8 byte order mark, which the receiver has to accept before
    // the JSON.
    ASSERT_TRUE(sendDatagram(port, zipped("\xEF\xBB\xBF" + kValidProgress)));
    EXPECT_TRUE(receiver.receive(2000ms));
    EXPECT_EQ(progress->events().size(), 1u);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(UdpTransport, BlockingReceiveIgnoresWhatItCannotUse)
{
    ASSERT_TRUE(sendDatagram(port, std::string()));
    ASSERT_TRUE(sendDatagram(port, "not an event"));
    ASSERT_TRUE(sendDatagram(port, zipped(kValidProgress)));
    // Each receive() without a time-out uses up one datagram, good or bad. If it went on until a
    // usable one came, the first call would already take the valid event and the second would
    // block for ever.
    EXPECT_NO_THROW(receiver.receive());
    EXPECT_NO_THROW(receiver.receive());
    EXPECT_TRUE(progress->events().empty());
    EXPECT_NO_THROW(receiver.receive());
    EXPECT_EQ(progress->events().size(), 1u);
}

TEST_F(UdpTransport, DatagramFromNonLoopbackSenderIsDiscarded)
{
    const std::string address = nonLoopbackAddress();
    if (address.empty())
        GTEST_SKIP() << "this machine has no IPv4 address outside 127.0.0.0/8 to send from";
    // Without this probe, a kernel that drops such datagrams itself would let the test pass
    // without the receiver's own check ever running.
    if (!kernelDeliversFrom(address))
        GTEST_SKIP() << "the kernel does not deliver datagrams from " << address << " to 127.0.0.1";

    ASSERT_TRUE(sendDatagram(port, zipped(kValidProgress), address.c_str()));
    EXPECT_FALSE(receiver.receive(1000ms));
    EXPECT_TRUE(progress->events().empty());
    EXPECT_TRUE(trace.lines().empty()) << "discarded without a trace";

    ASSERT_TRUE(sendDatagram(port, zipped(kValidProgress), "127.0.0.2"));
    EXPECT_TRUE(receiver.receive(2000ms)) << "127.0.0.2 is still loopback";
    EXPECT_EQ(progress->events().size(), 1u);
}

TEST_F(UdpTransport, ReceiverBindsLoopbackOnly)
{
    const std::string address = nonLoopbackAddress();
    if (address.empty())
        GTEST_SKIP() << "this machine has no IPv4 address outside 127.0.0.0/8";
    // Were the receiver bound to 0.0.0.0, this bind would fail with "address in use".
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in other{};
    other.sin_family = AF_INET;
    other.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &other.sin_addr);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&other), sizeof other), 0) << std::strerror(errno);
    ::close(fd);
}

TEST_F(UdpTransport, PortHeldElsewhereFailsTheConstructor)
{
    try {
        SocketEventReceiver second(port);
        FAIL() << "two receivers bound one port";
    } catch (const boost::system::system_error& error) {
        // The word "bind" in the message shows that the constructor failed at that step and not at
        // an earlier one.
        EXPECT_NE(std::string(error.what()).find("bind"), std::string::npos) << error.what();
    }
    // A socket on all addresses blocks the loopback bind as well.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Zero-initialised, so the address is INADDR_ANY and the port 0: the system picks a free port
    // on all addresses.
    sockaddr_in any{};
    any.sin_family = AF_INET;
    socklen_t length = sizeof any;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&any), &length);
    EXPECT_THROW(SocketEventReceiver(ntohs(any.sin_port)), boost::system::system_error);
    ::close(fd);
}

TEST_F(UdpTransport, ShutdownTwiceThenReceiveOnlyTimesOut)
{
    receiver.shutdown();
    receiver.shutdown();
    // The result is dropped on purpose: whether the send succeeds does not matter, only that no
    // event comes of it.
    sendDatagram(port, zipped(kValidProgress));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(receiver.receive(100ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 90ms) << "a time-out, not a busy return";
    EXPECT_TRUE(progress->events().empty());
}

TEST_F(UdpTransport, SenderSendsNothingForAnEventItCannotWrite)
{
    // An event too large to send. Its JSON is built normally, so the failure can only come at the
    // zipping step.
    class HugeEvent : public IEvent
    {
    public:
        const std::string& type() const override { return ProgressEvent::kType; }
        EventDocument serialize() const override
        {
            // Random capitals carry about 4.7 bits each, so 200000 of them need some 117000 bytes
            // even when packed perfectly, well over the 65507 bytes that fit a UDP datagram over
            // IPv4. Repeated letters would shrink to almost nothing.
            std::string noise(200000, '\0');
            std::mt19937 random(1);
            for (char& c : noise)
                c = static_cast<char>('A' + random() % 26);
            EventDocument document(rapidjson::kObjectType);
            document.AddMember("noise", rapidjson::Value(noise.c_str(), document.GetAllocator()),
                               document.GetAllocator());
            return document;
        }
    };
    SocketEventSender sender(port);
    sender.send(std::make_shared<HugeEvent>());
    // JSON has no way to write NaN or infinity, so these two events fail before any zipping.
    sender.send(std::make_shared<ProgressEvent>(std::nan(""), 1));
    sender.send(std::make_shared<ProgressEvent>(HUGE_VAL, 1));
    const auto lines = trace.lines();
    // One line for each refused event, in the order of sending.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\nEvent can not be zipped! Error code - -5");
    EXPECT_EQ(lines[1], "\nEvent of type progress can not be written as JSON");
    trace.clear();
    EXPECT_FALSE(receiver.receive(300ms)) << "no datagram, not even an empty one";
    // An empty datagram would have left a parse message here, so an empty trace confirms that
    // nothing was sent.
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(UdpTransport, FloodOfTenThousandEventsArrivesInOrder)
{
    constexpr int kCount = 10000;
    // The sender keeps at most a window of datagrams in flight so the socket
    // buffer never overflows; every datagram must then arrive.
    std::atomic<int> received{0};
    std::thread flood([&] {
        SocketEventSender sender(port);
        for (int i = 0; i < kCount; ++i) {
            // Event 64 may still go out while none is received, but 65 has to wait, so at most 65
            // datagrams are under way.
            while (i - received.load() > 64)
                std::this_thread::yield();
            sender.send(
                std::make_shared<ProgressEvent>(static_cast<double>(i) / kCount, static_cast<std::uint32_t>(i)));
        }
    });
    int quietRounds = 0;
    // Three time-outs in a row, about six seconds, end the loop if a datagram is lost; each
    // success starts the count again.
    while (received.load() < kCount && quietRounds < 3) {
        if (receiver.receive(2000ms)) {
            // Taken from the handler's list, so the sender's window moves on only for events that
            // were really delivered.
            received = static_cast<int>(progress->events().size());
            quietRounds = 0;
        } else {
            ++quietRounds;
        }
    }
    // If a datagram was lost, the sender could be spinning on its window, and join() would never
    // return. With 10000 here its difference is negative, so it runs to the end.
    received = kCount; // release the sender whatever happened
    flood.join();
    const auto events = progress->events();
    ASSERT_EQ(events.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        auto event = std::static_pointer_cast<ProgressEvent>(events[static_cast<size_t>(i)]);
        ASSERT_EQ(event->pid(), static_cast<std::uint32_t>(i));
        // Exact equality is meant: both sides come from the same division, so the value must
        // survive the way through JSON to the last bit.
        ASSERT_EQ(event->progress(), static_cast<double>(i) / kCount);
    }
}

TEST_F(UdpTransport, UnpacedFloodOfMixedDatagramsLeavesTheReceiverWorking)
{
    constexpr int kCount = 10000;
    std::atomic<bool> done{false};
    std::thread flood([&] {
        std::mt19937 random(3);
        const std::string valid = zipped(kValidProgress);
        for (int i = 0; i < kCount; ++i) {
            // 1 to 200 random bytes. Even numbers send this junk and odd ones the valid event,
            // which makes 5000 of each.
            std::string junk(1 + random() % 200, '\0');
            for (char& c : junk)
                c = static_cast<char>(random());
            sendDatagram(port, i % 2 ? valid : junk);
        }
        done = true;
    });
    // Skipped datagrams also answer false, so only a full time-out after the
    // flood means the socket is drained: a skip answers at once, and a
    // receiving thread held up for as long as the time-out by a busy machine
    // would take a skip for it.
    for (;;) {
        // Read before the receive. Read afterwards, it could turn true during a wait that timed
        // out earlier, and the loop would end with datagrams still in the socket.
        const bool floodOver = done.load();
        const auto start = std::chrono::steady_clock::now();
        const bool got = receiver.receive(2000ms);
        if (floodOver && !got && std::chrono::steady_clock::now() - start >= 1900ms)
            break;
    }
    flood.join();
    const auto before = progress->events().size();
    // Only an upper limit: nothing paces this sender, so the socket buffer may overflow and lose
    // some of the 5000 valid events.
    EXPECT_LE(before, static_cast<size_t>(kCount / 2));
    // Process id 99 differs from the 7 used in the flood, so a leftover event cannot be taken for
    // this one.
    ASSERT_TRUE(sendDatagram(port, zipped(R"({"type":"progress","data":{"pid":99,"progress":0.75}})")));
    ASSERT_TRUE(receiver.receive(2000ms));
    ASSERT_EQ(progress->events().size(), before + 1);
    EXPECT_EQ(lastProgress()->pid(), 99u);
}

// A stop must not wait out the receive's time-out, wherever the interrupt
// meets the receiving thread: before its receive, while it waits, or while it
// is starting one (the cancel can reach the socket before the receive does).
// The time-out is long, so that a receive that waited for it takes far
// longer than a busy machine can hold the thread up.
TEST(UdpInterrupt, EndsTheReceiveWithoutWaitingForItsTimeOut)
{
    using std::chrono::microseconds;
    constexpr auto kTimeout = 30s;
    struct Case
    {
        const char* when;
        // Counted from just before the thread is created, so with a very short delay the interrupt
        // can come before the thread has reached its receive.
        microseconds firstDelay; // from the receiving thread's start to the interrupt; negative: before it
        microseconds delayStep; // added per round
        int rounds;
    };
    const Case cases[] = {
        {"before the receive", microseconds(-1), microseconds(0), 3},
        {"while it waits", 100ms, microseconds(0), 3},
        {"while it starts", microseconds(0), microseconds(3), 500},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < c.rounds; ++round) {
            // In the last case the delay grows from 0 to 1497 microseconds over 500 rounds, moving
            // the interrupt across the start of the receive in steps of 3.
            const microseconds delay = c.firstDelay + c.delayStep * round;
            // A new receiver for each round, so that an interrupt left over from one round cannot
            // end the receive of the next.
            SocketEventReceiver receiver(0);
            if (delay < microseconds(0))
                receiver.interrupt();
            // Starts as true, so the false expected below must have been stored by the receive
            // itself.
            std::atomic<bool> received{true};
            std::chrono::steady_clock::duration took{};
            const auto threadStart = std::chrono::steady_clock::now();
            std::thread receiving([&] {
                const auto start = std::chrono::steady_clock::now();
                received = receiver.receive(kTimeout);
                took = std::chrono::steady_clock::now() - start;
            });
            if (delay >= microseconds(0)) {
                // Spun rather than slept: a sleep of a few microseconds lasts far longer.
                while (std::chrono::steady_clock::now() - threadStart < delay) { }
                receiver.interrupt();
            }
            // The join must come before took is read: it is a plain variable written by the other
            // thread.
            receiving.join();
            EXPECT_FALSE(received.load()) << c.when;
            // The delay is added because the receive may rightly wait that long before the
            // interrupt comes. For the 100 ms case the limit is 15.1 seconds, far from both a
            // prompt end and the full 30.
            ASSERT_LT(took, delay + kTimeout / 2)
                << c.when << ", round " << round << ": the receive waited "
                << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        }
    }
}
