/*
 * Exercises EventHandlerQObject end to end: plain UDP sockets send datagrams to a loopback port,
 * the adapter listens there and the events come out as Qt signals. The tests cover the life cycle
 * as well: probing a port, a start that reports failure as a string, and a destructor that has to
 * stop listening, free the port and return quickly. HeldPort occupies ports to provoke bind
 * failures and to see whether a port was released. Spies are created before start so that no
 * signal is missed, and the QTRY macros run the event loop while they wait.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "eventtestsupport.h"
#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/eventsystemhandlerqtadapter.h"

using EventTestSupport::sendDatagram;
using EventTestSupport::zipped;
using YvQtInterlayers::EventSystem::EventHandlerQObject;

namespace {

// A plain socket holding 127.0.0.1:port (or any free port when port is 0).
class HeldPort
{
public:
    // Port 0 lets the system choose, and getsockname reads back which port it was. A failed bind
    // does not raise: bound() is false then, and port() has a meaning only when bound() is true.
    explicit HeldPort(unsigned short port = 0)
        : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    bool bound() const { return m_bound; }
    unsigned short port() const { return m_port; }

private:
    int m_fd;
    bool m_bound = false;
    unsigned short m_port = 0;
};

unsigned short freePort()
{
    // The return value is read before the destructor closes the socket, so the caller gets a port
    // that is free but not reserved.
    HeldPort probe;
    return probe.port();
}

bool portIsFree(unsigned short port)
{
    // The temporary gives the port back at the end of this statement, so the check does not keep
    // it occupied.
    return HeldPort(port).bound();
}

// A receive's time-out that the tests of destroying give the adapter: a
// destruction that waited for it would take half a minute, far longer than
// a busy machine takes to end a thread, so that kAtOnceMs tells the two
// apart.
constexpr std::chrono::seconds kLongReceiveTimeout{30};
constexpr qint64 kAtOnceMs = 10000;

} // namespace

class EventSystemAdapterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void probeTellsFreeFromHeldPorts()
    {
        const unsigned short port = freePort();
        QVERIFY(EventHandlerQObject::test(port).isEmpty());
        QVERIFY2(portIsFree(port), "the probe releases the port");

        HeldPort held;
        const QString error = EventHandlerQObject::test(held.port());
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(QLatin1String("bind")), qPrintable(error));
    }

    void eventsArriveAsSignalsInTheAdapterThread()
    {
        EventHandlerQObject adapter;
        const unsigned short port = freePort();
        QSignalSpy progress(&adapter, &EventHandlerQObject::progressEventRecieved);
        QSignalSpy report(&adapter, &EventHandlerQObject::HTMLReportEventRecieved);
        QSignalSpy errors(&adapter, &EventHandlerQObject::errorOccurred);
        QThread* deliveredIn = nullptr;
        connect(&adapter, &EventHandlerQObject::progressEventRecieved, this,
                [&deliveredIn] { deliveredIn = QThread::currentThread(); });
        QCOMPARE(adapter.start(port), QString());

        QVERIFY(sendDatagram(port, zipped(R"({"type":"progress","data":{"progress":0.5,"pid":7}})")));
        QTRY_COMPARE(progress.count(), 1);
        const auto event = progress.at(0).at(0).value<ProgressEventPtr>();
        QVERIFY(event);
        QCOMPARE(event->progress(), 0.5);
        QCOMPARE(event->pid(), 7u);
        QCOMPARE(deliveredIn, QThread::currentThread());

        QVERIFY(sendDatagram(
            port, zipped(R"({"type":"torlu_report","data":{"html_report":"<p>r\u00e9port</p>","report_raw":"raw"}})")));
        QTRY_COMPARE(report.count(), 1);
        const auto reportEvent = report.at(0).at(0).value<TORLUEvent_ReportToWizzardPtr>();
        QVERIFY(reportEvent);
        QCOMPARE(QString::fromStdString(reportEvent->htmlReport()), QStringLiteral("<p>r\u00e9port</p>"));
        QCOMPARE(QString::fromStdString(reportEvent->reportRaw()), QStringLiteral("raw"));
        QCOMPARE(errors.count(), 0);
    }

    void eventsKeepTheirOrder()
    {
        EventHandlerQObject adapter;
        const unsigned short port = freePort();
        QSignalSpy progress(&adapter, &EventHandlerQObject::progressEventRecieved);
        QCOMPARE(adapter.start(port), QString());
        // The pid serves as sequence number: the signal at index i has to carry pid i + 1. All 20
        // datagrams are sent before the test waits for the first signal.
        for (int i = 1; i <= 20; ++i) {
            const std::string json = R"({"type":"progress","data":{"progress":0.5,"pid":)" + std::to_string(i) + "}}";
            QVERIFY(sendDatagram(port, zipped(json)));
        }
        QTRY_COMPARE(progress.count(), 20);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(progress.at(i).at(0).value<ProgressEventPtr>()->pid(), static_cast<std::uint32_t>(i + 1));
    }

    void badDatagramsDoNotEndListening()
    {
        // Declared before the adapter and therefore destroyed after it, so the sink stays in place
        // until the adapter is gone.
        EventTestSupport::TraceCapture trace;
        EventHandlerQObject adapter;
        const unsigned short port = freePort();
        QSignalSpy progress(&adapter, &EventHandlerQObject::progressEventRecieved);
        QSignalSpy errors(&adapter, &EventHandlerQObject::errorOccurred);
        QCOMPARE(adapter.start(port), QString());

        // Three datagrams to be skipped: two that cannot be parsed and a report without
        // report_raw, whose dispatch raises. The valid one after them doubles as end marker: once
        // its signal is here, the earlier ones have been dealt with.
        QVERIFY(sendDatagram(port, "\x01\x02 random bytes \xff"));
        QVERIFY(sendDatagram(port, std::string()));
        QVERIFY(sendDatagram(port, zipped(R"({"type":"torlu_report","data":{"html_report":"x"}})")));
        QVERIFY(sendDatagram(port, zipped(R"({"type":"progress","data":{"progress":0.75,"pid":1}})")));
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).value<ProgressEventPtr>()->progress(), 0.75);
        QCOMPARE(errors.count(), 0);
        int skipped = 0;
        for (const std::string& line : trace.lines()) {
            // Other lines, such as the one for a failed inflate, are not counted. Expected are 2
            // parse lines and 1 handling line, 3 together.
            if (line.rfind("\nUnable to parse received event.\n", 0) == 0 ||
                line.rfind("\nUnable to handle received event: ", 0) == 0)
                ++skipped;
        }
        QCOMPARE(skipped, 3);
    }

    void destroyingAListeningAdapterStopsAndFreesThePort()
    {
        const unsigned short port = freePort();
        auto adapter = std::make_unique<EventHandlerQObject>();
        QCOMPARE(adapter->start(port), QString());
        QVERIFY(!portIsFree(port));
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        adapter.reset();
        QVERIFY2(clock.elapsed() < 5000, "the receive loop sees the stop flag within one receive time-out");
        // Checked right after reset(), so the socket has to be closed by the time the destructor
        // returns.
        QVERIFY(portIsFree(port));
    }

    // The GUI thread destroys the adapter of the previous run when the next
    // one starts: that must not wait out the worker's receive time-out,
    // however long the adapter has been listening, also in a receive after
    // the first (an event ended the first one).
    void destroyingDoesNotWaitForTheReceiveTimeOut_data()
    {
        // Qt Test calls this slot to fill the table and runs the one without _data once for each
        // row; the column names must match the QFETCH names there. The rows with 0 ms and no event
        // may destroy the adapter before its first receive has begun.
        QTest::addColumn<int>("listenedMs");
        QTest::addColumn<bool>("afterAnEvent");
        QTest::newRow("at once") << 0 << false;
        QTest::newRow("20 ms") << 20 << false;
        QTest::newRow("300 ms") << 300 << false;
        QTest::newRow("in the receive after an event") << 0 << true;
    }

    void destroyingDoesNotWaitForTheReceiveTimeOut()
    {
        QFETCH(int, listenedMs);
        QFETCH(bool, afterAnEvent);
        const unsigned short port = freePort();
        auto adapter = std::make_unique<EventHandlerQObject>();
        QSignalSpy progress(adapter.get(), &EventHandlerQObject::progressEventRecieved);
        QCOMPARE(adapter->start(port, kLongReceiveTimeout), QString());
        if (afterAnEvent) {
            QVERIFY(sendDatagram(port, zipped(R"({"type":"progress","data":{"progress":0.5,"pid":7}})")));
            // The signal shows that the first receive has ended, so the destructor does not merely
            // interrupt that one.
            QTRY_COMPARE(progress.count(), 1);
        }
        QTest::qWait(listenedMs);
        QElapsedTimer clock;
        clock.start();
        adapter.reset();
        const qint64 took = clock.elapsed();
        QVERIFY2(took < kAtOnceMs, qPrintable(QStringLiteral("destroying took %1 ms").arg(took)));
        QVERIFY(portIsFree(port));
    }

    void destroyingWhileEventsPourInDoesNotHang()
    {
        const unsigned short port = freePort();
        auto adapter = std::make_unique<EventHandlerQObject>();
        QSignalSpy progress(adapter.get(), &EventHandlerQObject::progressEventRecieved);
        QCOMPARE(adapter->start(port), QString());
        std::atomic<bool> stop{false};
        // The thread keeps sending through the whole destruction and is stopped only after
        // reset(). It uses locals by reference, so it has to be joined before they go. Datagrams
        // lost on the way do not matter: the test waits for more than 10 signals, not for an exact
        // count.
        std::thread flood([&] {
            const std::string valid = zipped(R"({"type":"progress","data":{"progress":0.5,"pid":1}})");
            while (!stop.load())
                sendDatagram(port, valid);
        });
        QTRY_VERIFY(progress.count() > 10);
        QElapsedTimer clock;
        clock.start();
        adapter.reset();
        stop = true;
        flood.join();
        QVERIFY(clock.elapsed() < 5000);
        // Queued events for the destroyed adapter are dropped, not delivered to freed memory.
        QTest::qWait(50);
    }

    void failedStartIsAResultNotAnException()
    {
        // The port is free when probed and taken before start binds it.
        const unsigned short port = freePort();
        QVERIFY(EventHandlerQObject::test(port).isEmpty());
        // Takes the port between probe and start, so start itself has to meet the bind failure and
        // return it as text.
        HeldPort thief(port);
        QVERIFY(thief.bound());
        auto adapter = std::make_unique<EventHandlerQObject>();
        QString error;
        try {
            error = adapter->start(port, kLongReceiveTimeout);
        } catch (...) {
            QFAIL("start raised an exception into GUI code");
        }
        QVERIFY(!error.isEmpty());
        QElapsedTimer clock;
        clock.start();
        adapter.reset();
        QVERIFY(clock.elapsed() < kAtOnceMs);
    }

    void secondStartIsRefused()
    {
        EventHandlerQObject adapter;
        QCOMPARE(adapter.start(freePort()), QString());
        // Another free port is used, so the refusal comes from the adapter being started already,
        // not from a port in use.
        QVERIFY(!adapter.start(freePort()).isEmpty());
    }

    void unstartedAdapterIsDestroyedAtOnce()
    {
        // Nothing runs to wait for: a wait would be one without end.
        QElapsedTimer clock;
        clock.start();
        delete new EventHandlerQObject;
        QVERIFY(clock.elapsed() < kAtOnceMs);
    }

    void everyEnginePortTaken()
    {
        // Other programs may hold some of the range already; held is held.
        std::vector<std::unique_ptr<HeldPort>> held;
        // HeldPort can be neither copied nor moved, hence the pointers. They stay in the vector to
        // keep the ports occupied during the second loop.
        for (unsigned short port = 30001; port <= 30100; ++port)
            held.push_back(std::make_unique<HeldPort>(port));
        for (unsigned short port = 30001; port <= 30100; ++port) {
            QVERIFY2(!EventHandlerQObject::test(port).isEmpty(), qPrintable(QString::number(port)));
            EventHandlerQObject adapter;
            QVERIFY(!adapter.start(port).isEmpty());
        }
    }

    // A shared pointer that travels through a queued signal or a QVariant needs a meta type.
    // Equality is that of the pointers: a and b share one event, while other holds an event with
    // the same 0.5 and 1 at another address.
    void eventPointersAreQtMetaTypes()
    {
        QVERIFY(QMetaType::fromName("ProgressEventPtr").isValid());
        QVERIFY(QMetaType::fromName("TORLUEvent_ReportToWizzardPtr").isValid());
        auto event = std::make_shared<ProgressEvent>(0.5, 1);
        const QVariant a = QVariant::fromValue(event);
        const QVariant b = QVariant::fromValue(event);
        const QVariant other = QVariant::fromValue(std::make_shared<ProgressEvent>(0.5, 1));
        QVERIFY(a == b);
        QVERIFY(a != other);
    }
};

// The guiless main creates a QCoreApplication, which gives an event loop without a display. The
// .moc include has to follow because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(EventSystemAdapterTest)
#include "eventsystemadapter_test.moc"
