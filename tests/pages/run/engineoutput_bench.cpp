// The engine stand-in's output of any volume in the shown window, laid out
// and painted: 1,000,000 short lines, short lines without end for 30 s and
// then Terminate, one line of 8 MB, and one line without end for 30 s and
// then Terminate. For each: the wizard's peak memory above its size before
// Execute, the longest wait for the window's answer to input, and the time
// from Terminate until the engine is gone; against their budgets.

#include "dbinfo/utf8environment.h"
#include "pages/executionpage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"
#include "tests/support/inputanswermeter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRunTimeoutMs = 600000;
constexpr double kAnswerBudgetMs = 100.0;
constexpr qint64 kMemoryBudgetBytes = 300LL * 1024 * 1024;
constexpr qint64 kTerminateBudgetMs = 1000;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The peak resident size starts again from the present one.
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double mb(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

class EngineOutputBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void cleanup() { qunsetenv("DUNMERE_STANDIN_MODE"); }
    void output_data();
    void output();
};

void EngineOutputBench::output_data()
{
    QTest::addColumn<QByteArray>("mode");
    // 0: the run ends by itself.
    QTest::addColumn<int>("terminateAfterMs");
    QTest::newRow("1,000,000 short lines") << QByteArray("many-lines:1000000") << 0;
    QTest::newRow("short lines without end, Terminate after 30 s") << QByteArray("many-lines:endless") << 30000;
    QTest::newRow("one line of 8 MB") << QByteArray("long-line:8000000") << 0;
    QTest::newRow("one line without end, Terminate after 30 s") << QByteArray("long-line:endless") << 30000;
}

void EngineOutputBench::output()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, terminateAfterMs);
    StandinModeGuard guard(mode);
    PageFixture fixture;
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));
    ExecutionPage* page = fixture.window->getExecutionPage();
    QTest::qWait(200);

    qint64 peak = 0;
    QTimer sampler;
    sampler.setInterval(20);
    connect(&sampler, &QTimer::timeout, this, [&] { peak = std::max(peak, statusBytes("VmRSS")); });
    HolliskTest::InputAnswerMeter answers;
    resetPeakMemory();
    const qint64 before = statusBytes("VmRSS");
    answers.start();
    sampler.start();
    QElapsedTimer clock;
    clock.start();
    // Execute, as the summary page's Next.
    fixture.window->next();
    QVERIFY(fixture.waitWhileCleaning());
    QCOMPARE(page->getStateStr(), ExecutionPage::kStateStarted);
    const qint64 engine = runningStandin();
    QVERIFY(engine != 0);

    qint64 terminateMs = -1;
    qint64 answeredMs = -1;
    qint64 completeMs = -1;
    if (terminateAfterMs > 0) {
        QTest::qWait(terminateAfterMs);
        QVERIFY2(processRuns(engine), "the engine ended by itself");
        QVERIFY(page->getStateStr() == ExecutionPage::kStateStarted);
        // The click waits for its turn, as a person's does.
        QElapsedTimer sinceClick;
        sinceClick.start();
        QMetaObject::invokeMethod(
            page->terminateButton, [page] { QTest::mouseClick(page->terminateButton, Qt::LeftButton); },
            Qt::QueuedConnection);
        QVERIFY(waitUntilEnded(engine, kRunTimeoutMs));
        terminateMs = sinceClick.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(page->getStateStr(), ExecutionPage::kStateTerminated, kRunTimeoutMs);
        answeredMs = sinceClick.elapsed();
        // Complete once the output still in the pipes is in the file.
        QTRY_VERIFY_WITH_TIMEOUT(page->isComplete(), kRunTimeoutMs);
        completeMs = sinceClick.elapsed();
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(page->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page->viewIsBehind(), kRunTimeoutMs);
    const qint64 took = clock.elapsed();
    sampler.stop();
    const double longestWait = answers.stop();
    const qint64 growth = std::max(peak, statusBytes("VmHWM")) - before;
    const qint64 after = statusBytes("VmRSS") - before;
    const qint64 logged = QFileInfo(fixture.projectFile(QStringLiteral("Export/engine_output.log"))).size();

    qInfo("%s: %.1f s, %.1f MB of output in the log; memory at its peak %.1f MB and after the run %.1f MB above "
          "the %.1f MB before Execute; longest wait for an answer to input %.1f ms (%d probes); Terminate to the "
          "engine gone %lld ms, to the page's answer %lld ms, to the page complete %lld ms",
          QTest::currentDataTag(), double(took) / 1000.0, mb(logged), mb(growth), mb(after), mb(before), longestWait,
          answers.answered(), terminateMs, answeredMs, completeMs);
    QVERIFY2(page->logWindow->toPlainText().size() < 64 * 1024 * 1024, "the view holds far too much");
    QVERIFY2(growth <= kMemoryBudgetBytes, qPrintable(QStringLiteral("%1 MB more").arg(mb(growth))));
    QVERIFY2(longestWait <= kAnswerBudgetMs, qPrintable(QStringLiteral("input waited %1 ms").arg(longestWait)));
    if (terminateAfterMs > 0)
        QVERIFY2(terminateMs <= kTerminateBudgetMs,
                 qPrintable(QStringLiteral("the engine went %1 ms after Terminate").arg(terminateMs)));
}

QTEST_MAIN(EngineOutputBench)
#include "engineoutput_bench.moc"
