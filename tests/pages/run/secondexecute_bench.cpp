// Execute, wait, Back, Execute, as a user repeats it in one session: the
// longest time the GUI thread's event loop is held up from the press of
// Execute to the end of the run, for the first Execute and for each later one.
// The later ones' typical (median) figure must stay within 50 ms; their worst
// is shown beside it, as is the press of Back before each. On a busy machine a
// single Execute can also wait for the disk (the engine INI file is synced
// before it replaces the old one) or for the engine's start, which the first
// Execute shows as well.

#include "dbinfo/utf8environment.h"
#include "pages/executionpage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/support/loopstallmeter.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRunTimeoutMs = 30000;
constexpr int kLaterExecutes = 12;
constexpr double kStallBudgetMs = 50.0;

} // namespace

class SecondExecuteBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void laterExecutesDoNotStallTheWindow();

private:
    // Presses `press` with the meter running and waits for what it starts to
    // end; the longest stall in between.
    template <typename Press, typename Done> double measured(Press press, Done done)
    {
        m_meter.start();
        QTest::qWait(20); // the meter's own turns before the press
        press();
        const bool ended = QTest::qWaitFor(done, kRunTimeoutMs);
        const double stall = m_meter.stop();
        return ended ? stall : -1.0;
    }

    HolliskTest::LoopStallMeter m_meter;
};

void SecondExecuteBench::laterExecutesDoNotStallTheWindow()
{
    qunsetenv("DUNMERE_STANDIN_MODE");
    PageFixture fixture;
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));
    Hollisk& window = *fixture.window;
    ExecutionPage* execution = window.getExecutionPage();
    const auto runEnded = [&] {
        return window.currentId() == BasePage::ExecutionPageId &&
               execution->getStateStr() == ExecutionPage::kStateFinished && execution->isComplete();
    };
    const auto onSummary = [&] { return window.currentId() == BasePage::SummaryPageId; };

    const double first = measured([&] { window.next(); }, runEnded);
    QVERIFY2(first >= 0, "the first run did not end");

    QList<double> backs;
    QList<double> executes;
    for (int round = 0; round < kLaterExecutes; ++round) {
        // The user looks at the finished run for a while; the pauses spread
        // over the listener's receive time-out so no phase of it is missed.
        QTest::qWait(250 + 170 * round);
        const double back = measured([&] { window.back(); }, onSummary);
        QVERIFY2(back >= 0, "Back did not reach the summary page");
        QTest::qWait(150);
        const double execute = measured([&] { window.next(); }, runEnded);
        QVERIFY2(execute >= 0, qPrintable(QStringLiteral("run %1 did not end").arg(round + 2)));
        backs << back;
        executes << execute;
    }
    QVERIFY2(fixture.answers.messages.isEmpty(), "a run showed a message");

    QStringList perRun;
    for (int i = 0; i < executes.size(); ++i)
        perRun << QStringLiteral("%1/%2").arg(backs.at(i), 0, 'f', 1).arg(executes.at(i), 0, 'f', 1);
    QList<double> sorted = executes;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.last();
    const double median = sorted.at(sorted.size() / 2);
    qInfo("longest event-loop stall, first Execute: %.1f ms", first);
    qInfo("longest stalls of Back/Execute in the later runs (ms): %s", qPrintable(perRun.join(QStringLiteral(", "))));
    qInfo("later Executes: median %.1f ms, worst %.1f ms (budget %.0f ms); Back worst %.1f ms", median, worst,
          kStallBudgetMs, *std::max_element(backs.cbegin(), backs.cend()));
    QVERIFY2(
        median <= kStallBudgetMs,
        qPrintable(
            QStringLiteral("an Execute after the first typically held the window for %1 ms").arg(median, 0, 'f', 1)));
}

QTEST_MAIN(SecondExecuteBench)
#include "secondexecute_bench.moc"
