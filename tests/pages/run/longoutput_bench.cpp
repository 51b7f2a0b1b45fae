// The engine's output as the execution page takes it, in pieces of 64 kB (as
// the pipe delivers them) with a turn of the event loop between: one line of
// 1 MB and one of 8 MB, 100,000 short lines, and 2,000 lines just short of
// the cut. For each, the time until the view shows it all and the longest
// stall of the event loop, which must stay within 100 ms.

#include "dbinfo/utf8environment.h"
#include "pages/executionpage.h"
#include "pages/outputlinelimiter.h"
#include "pagetestsupport.h"
#include "tests/support/loopstallmeter.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qsizetype kPiece = 64 * 1024;
constexpr int kTakeTimeoutMs = 600000;
constexpr double kStallBudgetMs = 100.0;

QString digits(qsizetype count)
{
    QString text(count, QLatin1Char('0'));
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QLatin1Char(char('0' + i % 10));
    return text;
}

} // namespace

class LongOutputBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void takingOutput_data();
    void takingOutput();
};

void LongOutputBench::takingOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("1 MB in one line") << QStringLiteral("long line: ") + digits(1000000) + QLatin1Char('\n');
    QTest::newRow("8 MB in one line") << QStringLiteral("long line: ") + digits(8000000) + QLatin1Char('\n');
    QString lines;
    for (int i = 0; i < 100000; ++i)
        lines += QStringLiteral("Assessing object %1 of 100000: Ok.\n").arg(i + 1);
    QTest::newRow("100,000 short lines") << lines;
    const QString longest = digits(OutputLineLimiter::kMaxShownLength - 1) + QLatin1Char('\n');
    QTest::newRow("2,000 lines just short of the cut") << longest.repeated(2000);
}

void LongOutputBench::takingOutput()
{
    QFETCH(QString, output);
    PageFixture fixture;
    QTemporaryDir noEngine;
    fixture.useEngineFrom(noEngine.path());
    QVERIFY(fixture.walkTo(BasePage::ExecutionPageId));
    ExecutionPage* page = fixture.window->getExecutionPage();

    qsizetype taken = 0;
    QTimer pump;
    pump.setInterval(0);
    connect(&pump, &QTimer::timeout, this, [&] {
        page->onStdoutFeeded(output.mid(taken, kPiece));
        taken += kPiece;
        if (taken >= output.size())
            pump.stop();
    });
    HolliskTest::LoopStallMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    pump.start();
    const bool done = QTest::qWaitFor([&] { return taken >= output.size() && !page->viewIsBehind(); }, kTakeTimeoutMs);
    const qint64 took = clock.elapsed();
    const double stall = meter.stop();
    QVERIFY2(done, qPrintable(QStringLiteral("%1 of %2 characters taken, not all shown, in %3 s")
                                  .arg(std::min(taken, output.size()))
                                  .arg(output.size())
                                  .arg(took / 1000.0)));
    qInfo("%s: shown in %lld ms, longest event-loop stall %.1f ms (budget %.0f ms)", QTest::currentDataTag(), took,
          stall, kStallBudgetMs);
    QVERIFY2(stall <= kStallBudgetMs,
             qPrintable(QStringLiteral("the window was held for %1 ms").arg(stall, 0, 'f', 1)));
}

QTEST_MAIN(LongOutputBench)
#include "longoutput_bench.moc"
