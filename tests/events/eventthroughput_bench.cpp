// End-to-end throughput of engine events: sender, UDP on 127.0.0.1, the
// adapter's worker thread, and queued signals into this (GUI) thread.
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

#include <atomic>
#include <thread>

#include "eventtestsupport.h"
#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/SocketEventSystem/socketeventsender.h"
#include "execution/eventsystemhandlerqtadapter.h"

using YvQtInterlayers::EventSystem::EventHandlerQObject;

namespace {

// The last event has pid 99999, and the run counts as complete only when all 100000 have been
// received.
constexpr int kEvents = 100000;
// Budgets; a slower machine may raise them through the environment.
constexpr int kDefaultBudgetMs = 10000;
constexpr long kDefaultRssBudgetKb = 64 * 1024;

int budgetFromEnvironment(const char* name, int fallback)
{
    // An unset variable, or one that is not an integer, leaves ok false and gives the fallback.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}

class EventThroughputBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hundredThousandProgressEvents()
    {
        unsigned short port = 0;
        {
            // Port 0 lets the system pick a free port. The inner scope destroys the probe before
            // the adapter starts on that port.
            SocketEventReceiver probe(0);
            port = probe.port();
        }
        EventHandlerQObject adapter;
        // Atomic because the sender thread reads it to pace itself; inOrder is touched by this
        // thread alone.
        std::atomic<int> received{0};
        bool inOrder = true;
        connect(&adapter, &EventHandlerQObject::progressEventRecieved, this, [&](ProgressEventPtr e) {
            const int index = received.load();
            inOrder = inOrder && e->pid() == static_cast<std::uint32_t>(index);
            received.store(index + 1);
        });
        // A failed QCOMPARE returns from the function, so this stands before the thread exists:
        // destroying a joinable std::thread ends the process.
        QCOMPARE(adapter.start(port), QString());

        QElapsedTimer clock;
        clock.start();
        std::atomic<bool> abandon{false};
        std::thread sender([&] {
            SocketEventSender out(port);
            // With nothing received yet, events 0 to 64 go out and i = 65 waits, since 65 - 0 >
            // 64. Both loops test abandon, so a lost datagram cannot keep the sender spinning.
            for (int i = 0; i < kEvents && !abandon.load(); ++i) {
                // A window of datagrams in flight keeps the socket buffer from overflowing.
                while (i - received.load() > 64 && !abandon.load())
                    std::this_thread::yield();
                out.send(std::make_shared<ProgressEvent>(static_cast<double>(i) / kEvents, static_cast<std::uint32_t>(i)));
            }
        });
        const int budgetMs = budgetFromEnvironment("HOLLISK_EVENT_BENCH_BUDGET_MS", kDefaultBudgetMs);
        // Waiting for twice the budget lets a slow run finish and report its figures before the
        // elapsed check fails it. Events are delivered only while processEvents runs.
        while (received.load() < kEvents && clock.elapsed() < 2 * budgetMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const qint64 elapsed = clock.elapsed();
        // Must precede join, or a sender still waiting for receipts would never return.
        abandon = true;
        sender.join();

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        qInfo("%d events in %lld ms (%.0f events/s), peak RSS %ld KiB", received.load(), elapsed,
              received.load() * 1000.0 / qMax<qint64>(elapsed, 1), usage.ru_maxrss);

        QCOMPARE(received.load(), kEvents);
        QVERIFY(inOrder);
        QVERIFY2(elapsed <= budgetMs, qPrintable(QStringLiteral("budget %1 ms").arg(budgetMs)));
        QVERIFY2(usage.ru_maxrss <= kDefaultRssBudgetKb, "peak memory over budget");
    }
};

QTEST_GUILESS_MAIN(EventThroughputBench)
#include "eventthroughput_bench.moc"
