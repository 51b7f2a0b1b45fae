/*
 * Checks the event codec against zlib itself and against fixed expectations: compressEvent and
 * decompressEvent signal failure by an empty string plus a trace line, and parseEventDatagram
 * turns a zipped datagram into a JSON document or refuses it. Tests that provoke failures first
 * create a TraceCapture, so that the lines land in memory and can be compared. Table-driven cases
 * run in a loop under SCOPED_TRACE, which puts the case into a failure message.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include <zlib.h>

#include "eventtestsupport.h"
#include "execution/SocketEventSystem/eventcompression.h"
#include "execution/SocketEventSystem/eventdatagram.h"

using EventTestSupport::TraceCapture;

TEST(EventCompression, RoundTripIsAZlibStreamOfLevelNine)
{
    const std::string text = R"({"type":"progress","data":{"pid":4242,"progress":0.5}})";
    ASSERT_EQ(text.size(), 54u);
    const std::string zipped = compressEvent(text.data(), text.size());
    ASSERT_GE(zipped.size(), 2u);
    // 0x78 stands for deflate with a 32 KiB window. The top two bits of 0xDA are 3, which zlib
    // writes for levels 7 to 9, and its low five bits make 0x78DA (30938 = 31 * 998) divisible by
    // 31, as the format demands.
    EXPECT_EQ(static_cast<unsigned char>(zipped[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(zipped[1]), 0xDA) << "level 9 header";
    EXPECT_EQ(decompressEvent(zipped.data(), zipped.size()), text);
}

TEST(EventCompression, FailuresAreTracedWithZlibCode)
{
    TraceCapture trace;
    struct Case
    {
        const char* name;
        std::string input;
        bool compress;
        const char* line;
    };
    // Random bytes do not compress into 65535 bytes.
    std::string incompressible(70000, '\0');
    std::mt19937 random(7);
    for (char& c : incompressible)
        c = static_cast<char>(random());
    const std::string valid = compressEvent("{}", 2);
    // zlib's -5 is Z_BUF_ERROR, output room used up, and -3 is Z_DATA_ERROR. The truncated case
    // loses 3 of the 4 Adler-32 trailer bytes: its text is complete, yet it must fail. The
    // oversize case is one byte above the limit that LargestTextStillInflates meets exactly.
    const Case cases[] = {
        {"incompressible", incompressible, true, "\nEvent can not be zipped! Error code - -5"},
        {"not zlib", "hello world", false, "\nEvent can not be unzipped! Error code - -3"},
        {"truncated", valid.substr(0, valid.size() - 3), false, "\nEvent can not be unzipped! Error code - -3"},
        {"inflates too large",
         compressEvent(std::string(kMaxInflatedEventSize + 1, 'a').data(), kMaxInflatedEventSize + 1), false,
         "\nEvent can not be unzipped! Error code - -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building the table has already called the codec, so the capture is emptied here to leave
        // exactly one line per case.
        trace.clear();
        const std::string out = c.compress ? compressEvent(c.input.data(), c.input.size())
                                           : decompressEvent(c.input.data(), c.input.size());
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(trace.lines(), std::vector<std::string>{c.line});
    }
}

// The streams are kept per thread and reset between events: every result must
// still equal zlib's one-shot functions, also right after a failure and on a
// thread of its own.
TEST(EventCompression, ReusedStreamsMatchOneShotZlib)
{
    TraceCapture trace;
    // Reference result: compressBound is the worst-case size, so the output fits; compress2 then
    // sets length to the real size and resize cuts the string to it.
    const auto oneShot = [](const std::string& text) {
        uLongf length = compressBound(static_cast<uLong>(text.size()));
        std::string out(length, '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), 9);
        out.resize(length);
        return out;
    };
    std::string incompressible(70000, '\0');
    std::mt19937 random(11);
    for (char& c : incompressible)
        c = static_cast<char>(random());
    const std::vector<std::string> texts = {
        R"({"type":"progress","data":{"pid":1,"progress":0.25}})",
        std::string(),
        std::string(3000, 'a') + "tail",
        R"({"type":"torlu_report","data":{"html_report":"<p>x</p>","report_raw":"x"}})",
    };
    // Runs once on the main thread and once on a new one, which has not used its streams before.
    // It captures locals by reference, so the thread must be joined before the test returns.
    const auto checkAll = [&] {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.substr(0, 40));
            const std::string zipped = compressEvent(text.data(), text.size());
            EXPECT_EQ(zipped, oneShot(text));
            EXPECT_EQ(decompressEvent(zipped.data(), zipped.size()), text);
            // Failures in between leave nothing behind for the next event.
            EXPECT_TRUE(compressEvent(incompressible.data(), incompressible.size()).empty());
            // Half a stream has lost at least its checksum: the empty text zips to 8 bytes, of
            // which 4 remain, the header and an empty block.
            EXPECT_TRUE(decompressEvent(zipped.data(), zipped.size() / 2).empty());
            EXPECT_TRUE(decompressEvent("garbage", 7).empty());
        }
    };
    checkAll();
    std::thread other(checkAll);
    other.join();
}

TEST(EventCompression, LargestTextStillInflates)
{
    const std::string text(kMaxInflatedEventSize, 'x');
    const std::string zipped = compressEvent(text.data(), text.size());
    ASSERT_FALSE(zipped.empty());
    EXPECT_EQ(decompressEvent(zipped.data(), zipped.size()), text);
}

TEST(EventDatagram, ParsesWhatTheWireMayCarry)
{
    TraceCapture trace;
    const std::string event = R"({"type":"progress","data":{"progress":0.5}})";
    struct Case
    {
        const char* name;
        std::string datagram;
        bool parses;
    };
    // Bytes after the end of the zlib stream are ignored, while a second JSON value inside the
    // text is refused. The uncompressed case fails although its JSON is valid, as {" (0x7B 0x22)
    // is no zlib header.
    const Case cases[] = {
        {"plain", compressEvent(event.data(), event.size()), true},
        {"byte-order mark", EventTestSupport::zipped("\xEF\xBB\xBF" + event), true},
        {"white space around", EventTestSupport::zipped(" \n\t" + event + "\r\n "), true},
        {"extra bytes after the stream", EventTestSupport::zipped(event) + "trailing junk", true},
        {"empty datagram", std::string(), false},
        {"empty text", EventTestSupport::zipped(""), false},
        {"two values", EventTestSupport::zipped(event + event), false},
        {"comment", EventTestSupport::zipped("/*x*/" + event), false},
        {"NaN", EventTestSupport::zipped(R"({"type":"progress","data":{"progress":NaN}})"), false},
        {"trailing comma", EventTestSupport::zipped(R"({"type":"progress",})"), false},
        {"uncompressed JSON", event, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        EventDocument document;
        EXPECT_EQ(parseEventDatagram(c.datagram.data(), c.datagram.size(), document), c.parses);
        if (c.parses) {
            EXPECT_TRUE(document.IsObject());
            EXPECT_TRUE(trace.lines().empty());
        } else {
            ASSERT_FALSE(trace.lines().empty());
            // rfind with position 0 is a starts-with test. Only the last line is looked at, so a
            // line from a failed inflate may come before it.
            EXPECT_EQ(trace.lines().back().rfind("\nUnable to parse received event.\n", 0), 0u) << trace.lines().back();
        }
    }
}
