// Engine events under flood, end to end: the engine stand-in (a real child
// process) sends 100,000 progress events to the port that the progress-provider
// builder bound; they travel over UDP on 127.0.0.1, through the adapter's
// worker thread and queued signals into this GUI thread, where the provider
// hands them through the task manager (wired by the event-system task
// connector) to the execution watcher's progress bar, as in the wizard. The
// stand-in makes every datagram (with the engine's own sender) before it sends
// the first, then sends them as fast as it can, many to a system call: so the
// rate is the wizard's handling, not the sender's making of JSON and zlib
// streams, as long as the sender is the faster, which is checked (a sender
// slower than the budget would measure itself). Measured: events handled per
// second, events lost, and the longest stall of the GUI event loop (the
// largest gap between the ticks of a 1 ms timer). Budgets: the final progress
// value 1.0 always arrives, as the last value; every stall is under 50 ms; at
// least 50,000 events are handled per second; peak memory stays within 64 MiB.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "execution/progressprovider.h"
#include "execution/progressproviderbuilder.h"
#include "execution/taskconnector.h"
#include "execution/taskmanager.h"
#include "tests/execution/heldeventports.h"

using namespace YvQtTasks::Progress;

namespace {

constexpr int kEvents = 100000;
constexpr double kMinEventsPerSecond = 50000.0;
constexpr double kMaxStallMs = 50.0;
constexpr long kMaxRssKb = 64 * 1024;
// How long to wait for the flood as a whole, and for stragglers once the engine has ended.
constexpr int kRunLimitMs = 60000;
constexpr int kQuietAfterExitMs = 3000;

// The system's cap on a socket's receive buffer: how long a burst the
// receiver's socket can hold while the receiving thread is not running.
QByteArray socketReceiveBufferLimit()
{
    QFile file(QStringLiteral("/proc/sys/net/core/rmem_max"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

// Processor time (user and system, in ms) of each thread of this process, by
// thread id, with the thread's name: shows which thread pays for the events.
struct ThreadTime
{
    QByteArray name;
    double ms = 0;
};

QMap<QByteArray, ThreadTime> threadTimes()
{
    QMap<QByteArray, ThreadTime> times;
    const double msPerTick = 1000.0 / double(::sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // After the name: state is field 3, utime field 14, stime field 15.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        times.insert(tid.toLatin1(), {line.mid(open + 1, close - open - 1),
                                      (fields.at(11).toDouble() + fields.at(12).toDouble()) * msPerTick});
    }
    return times;
}

// Processor time of the calling thread, in ns.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

class EventThroughputBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineFloodThroughTheProgressProvider()
    {
        ProgressProviderBuilder builder;
        builder.minPort = 30001;
        builder.maxPort = 30100;
        QDeadlineTimer portWait(kEventPortWaitMs);
        while (builder.tryBuild(EventSystem) != EventSystem) {
            if (portWait.hasExpired())
                QSKIP(kEventPortsHeldElsewhere);
            QTest::qWait(250);
        }
        const quint16 port = builder.getPort();

        YvQtWidgets::ProgressBarAnimated bar;
        bar.resize(800, 24);
        bar.show();
        YvQtWidgets::ExecutionWatcherQObject watcher(&bar);
        watcher.setText(QStringLiteral("Assessment"));
        watcher.resetProgressBarWidget();

        QElapsedTimer clock;
        clock.start();

        int received = 0;
        int outOfOrder = 0;
        double lastValue = -1.0;
        qint64 firstEventNs = -1;
        qint64 lastEventNs = -1;
        qint64 finalEventNs = -1;
        YvQtTasks::TaskManager manager;
        YvQtTasks::EventSystemTaskConnector connector(manager, builder.getProvider().get());
        QVERIFY(connector.connectProgressProviderWithTaskManager());
        connect(&manager, &YvQtTasks::TaskManager::progressUpdated, this, [&](double value) {
            const qint64 now = clock.nsecsElapsed();
            if (received == 0)
                firstEventNs = now;
            lastEventNs = now;
            ++received;
            if (value <= lastValue)
                ++outOfOrder;
            lastValue = value;
            if (value == 1.0)
                finalEventNs = now;
        });
        connect(&manager, &YvQtTasks::TaskManager::progressUpdated, &watcher,
                &YvQtWidgets::ExecutionWatcherQObject::setProgressValue);

        // The stall probe: a 1 ms timer whose longest gap between ticks is the
        // longest time the event loop was busy elsewhere. How much of that gap
        // the GUI thread was actually running tells work in the loop from a
        // thread the system did not let run (a busy machine).
        qint64 lastTickNs = -1;
        qint64 lastTickCpuNs = 0;
        qint64 longestGapNs = 0;
        qint64 longestGapCpuNs = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, this, [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (lastTickNs >= 0 && now - lastTickNs > longestGapNs) {
                longestGapNs = now - lastTickNs;
                longestGapCpuNs = cpu - lastTickCpuNs;
            }
            lastTickNs = now;
            lastTickCpuNs = cpu;
        });

        QProcess engine;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DUNMERE_STANDIN_MODE"), QStringLiteral("flood:%1").arg(kEvents));
        engine.setProcessEnvironment(environment);
        engine.setProcessChannelMode(QProcess::MergedChannels);
        qint64 engineExitNs = -1;
        connect(&engine, &QProcess::finished, this, [&] { engineExitNs = clock.nsecsElapsed(); });

        QEventLoop loop;
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            const bool finalSeen = finalEventNs >= 0;
            const bool quietAfterExit =
                engineExitNs >= 0 && now - std::max(engineExitNs, lastEventNs) > kQuietAfterExitMs * 1000000LL;
            if ((finalSeen && engineExitNs >= 0) || quietAfterExit || now > kRunLimitMs * 1000000LL)
                loop.quit();
        });
        watchdog.start(20);

        tick.start();
        // Let the timer settle before the engine starts.
        QTest::qWait(100);
        longestGapNs = 0;
        longestGapCpuNs = 0;
        const QMap<QByteArray, ThreadTime> timesBefore = threadTimes();
        const qint64 engineStartNs = clock.nsecsElapsed();
        engine.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Dunmere"),
                     {QStringLiteral("/EVENTPORT=%1").arg(port)});
        QVERIFY2(engine.waitForStarted(10000), qPrintable(engine.errorString()));
        loop.exec();
        tick.stop();
        watchdog.stop();
        const QMap<QByteArray, ThreadTime> timesAfter = threadTimes();
        if (engine.state() != QProcess::NotRunning) {
            engine.kill();
            engine.waitForFinished(5000);
        }

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const QByteArray engineOutput = engine.readAll().trimmed();
        const double spanSeconds = received > 1 ? double(lastEventNs - firstEventNs) / 1e9 : 0.0;
        const double handledPerSecond = spanSeconds > 0 ? double(received) / spanSeconds : 0.0;
        const double endToEndSeconds = lastEventNs >= 0 ? double(lastEventNs - engineStartNs) / 1e9 : 0.0;
        const double stallMs = double(longestGapNs) / 1e6;
        const QRegularExpressionMatch sending =
            QRegularExpression(QStringLiteral("\\((\\d+) events/s\\)")).match(QString::fromUtf8(engineOutput));
        const double sentPerSecond = sending.hasMatch() ? sending.captured(1).toDouble() : 0.0;

        qInfo("engine (port %u): %s", unsigned(port), engineOutput.constData());
        qInfo("events handled: %d of %d, lost: %d, out of order: %d", received, kEvents, kEvents - received,
              outOfOrder);
        qInfo("final value 1.0: %s; last value handled: %.6f", finalEventNs >= 0 ? "arrived" : "MISSING", lastValue);
        qInfo("handling rate: %.0f events/s (first to last event %.1f ms; engine start to last event %.1f ms)",
              handledPerSecond, spanSeconds * 1000.0, endToEndSeconds * 1000.0);
        qInfo("longest GUI event-loop stall: %.1f ms (the GUI thread ran for %.1f ms of it)", stallMs,
              double(longestGapCpuNs) / 1e6);
        const QByteArray mainThread = QByteArray::number(qint64(::getpid()));
        for (auto it = timesAfter.cbegin(); it != timesAfter.cend(); ++it) {
            const double ms = it->ms - timesBefore.value(it.key()).ms;
            if (ms > 0)
                qInfo("processor time of thread %s (%s%s): %.0f ms, %.1f us per event handled", it.key().constData(),
                      it->name.constData(), it.key() == mainThread ? ", GUI" : "", ms,
                      received > 0 ? ms * 1000.0 / received : 0.0);
        }
        qInfo("peak RSS: %ld KiB; socket receive buffer limit (net.core.rmem_max): %s bytes", usage.ru_maxrss,
              socketReceiveBufferLimit().constData());

        QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
        QCOMPARE(engine.exitCode(), 0);
        QVERIFY2(sentPerSecond > kMinEventsPerSecond,
                 qPrintable(QStringLiteral("the stand-in sent only %1 events/s, not more than the budget of %2: the "
                                           "handling rate would be the sender's")
                                .arg(sentPerSecond, 0, 'f', 0)
                                .arg(kMinEventsPerSecond, 0, 'f', 0)));
        QVERIFY2(finalEventNs >= 0, "the final progress value 1.0 did not arrive");
        QCOMPARE(lastValue, 1.0);
        QCOMPARE(outOfOrder, 0);
        QVERIFY2(
            stallMs < kMaxStallMs,
            qPrintable(QStringLiteral("GUI stall %1 ms, budget under %2 ms").arg(stallMs, 0, 'f', 1).arg(kMaxStallMs)));
        QVERIFY2(handledPerSecond >= kMinEventsPerSecond, qPrintable(QStringLiteral("%1 events/s handled, budget %2")
                                                                         .arg(handledPerSecond, 0, 'f', 0)
                                                                         .arg(kMinEventsPerSecond, 0, 'f', 0)));
        QVERIFY2(usage.ru_maxrss <= kMaxRssKb, "peak memory over budget");
    }
};

QTEST_MAIN(EventThroughputBench)
#include "eventthroughput_bench.moc"
