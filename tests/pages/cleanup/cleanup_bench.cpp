// Execute with a large output folder of an earlier run: a chain of 10,000
// folders (also where openat2 is refused, as on a kernel before 5.6 or in a
// sandbox, and on a root that is a bound folder, as a schroot's or a
// container's is; there also chains of 2,500, 5,000 and 10,000 with no
// folder watched) and a folder of 100,000 files in Export/reports, 600
// files with each removal 5 ms late as on a network share, and 1,000 files
// around a share whose server never answers. For each, the time until the
// run starts, the peak memory taken above what was resident before, and the
// longest stall of the window's event loop, which must stay within 100 ms.
// The chains on a bound root with no folder watched are also held to a
// time: each removal's check there costs as much as its folder is deep, so
// the whole grows with the square of the depth, never faster. Then
// Terminate, Cancel and closing the window (each with "Yes" to saving)
// while each removal is 2 s late: the longest stall of the event loop from
// the action on, and from the window's end on (after the saving), which
// must stay within 50 ms.

#include "dbinfo/utf8environment.h"
#include "hungshare.h"
#include "largefolders.h"
#include "openat2refusal.h"
#include "pages/executionpage.h"
#include "pagetestsupport.h"
#include "privatemounts.h"
#include "removalwatch.h"
#include "tests/support/loopstallmeter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <thread>

#include <sys/mount.h>

namespace {

constexpr int kCleanTimeoutMs = 600000;
constexpr double kStallBudgetMs = 100.0;
constexpr double kStopStallBudgetMs = 50.0;
// A chain of d folders on a bound root with no folder watched: d squared
// halves of this, one for each level each removal's check passes.
constexpr double kCheckedLevelBudgetUs = 4.0;
// The copy of this program that runs a row with mounts of its own.
constexpr int kPrivateRowTimeoutMs = kCleanTimeoutMs + 60000;

} // namespace

class CleanupBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void emptyingTheOutputFolder_data();
    void emptyingTheOutputFolder();
    void stoppingASlowCleanup_data();
    void stoppingASlowCleanup();
};

void CleanupBench::emptyingTheOutputFolder_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("slowMs");
    // Of HolliskTest::kOpenat2Refusals.
    QTest::addColumn<int>("refusal");
    // Run with mounts of its own: the temporary folder bound on itself, so
    // that the project is below a mount whose root is no file system's root.
    QTest::addColumn<bool>("boundRoot");
    QTest::addColumn<bool>("hungShare");
    QTest::newRow("a chain of 10,000 folders") << 10000 << 0 << 0 << 0 << false << false;
    QTest::newRow("a chain of 10,000 folders, openat2 refused") << 10000 << 0 << 0 << 1 << false << false;
    QTest::newRow("a chain of 10,000 folders, openat2 refused, no folder watched")
        << 10000 << 0 << 0 << 3 << false << false;
    QTest::newRow("a chain of 10,000 folders on a bound root") << 10000 << 0 << 0 << 0 << true << false;
    QTest::newRow("a chain of 10,000 folders on a bound root, openat2 refused")
        << 10000 << 0 << 0 << 1 << true << false;
    // Below 512 levels each removal's folder is checked by the climb to
    // Export, each ".." of which the system checks against the bound root;
    // deeper, by walking down to it, which costs as much a level however
    // deep. Each removal's check still passes every level above it.
    for (int depth : {2500, 5000, 10000})
        QTest::addRow("a chain of %s folders on a bound root, openat2 refused, no folder watched",
                      qPrintable(QLocale(QLocale::English).toString(depth)))
            << depth << 0 << 0 << 3 << true << false;
    QTest::newRow("100,000 files") << 0 << 100000 << 0 << 0 << false << false;
    QTest::newRow("100,000 files, openat2 refused") << 0 << 100000 << 0 << 1 << false << false;
    QTest::newRow("600 files, each removal 5 ms late") << 0 << 600 << 5 << 0 << false << false;
    QTest::newRow("1,000 files and a share that never answers") << 0 << 1000 << 0 << 0 << false << true;
    QTest::newRow("1,000 files and a share that never answers, openat2 refused")
        << 0 << 1000 << 0 << 1 << false << true;
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << false << false;
}

void CleanupBench::emptyingTheOutputFolder()
{
    QFETCH(int, depth);
    QFETCH(int, files);
    QFETCH(int, slowMs);
    QFETCH(int, refusal);
    QFETCH(bool, boundRoot);
    QFETCH(bool, hungShare);
    if ((boundRoot || hungShare) && !HolliskTest::hasPrivateMounts()) {
        const HolliskTest::ChildRun run =
            HolliskTest::rerunWithPrivateMounts(QString::fromLatin1(QTest::currentTestFunction()),
                                                QString::fromUtf8(QTest::currentDataTag()), kPrivateRowTimeoutMs);
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        for (const QString& line : run.output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("QINFO")))
                qInfo("%s", qPrintable(line.section(QLatin1Char(')'), 1).trimmed()));
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    const QByteArray temporary = QFile::encodeName(QDir::tempPath());
    if (boundRoot)
        QVERIFY(::mount(temporary.constData(), temporary.constData(), nullptr, MS_BIND, nullptr) == 0);
    PageFixture fixture;
    const QString reports = fixture.projectFile(QStringLiteral("Export/reports"));
    QVERIFY(depth == 0 || HolliskTest::makeFolderChain(reports, depth));
    QVERIFY(files == 0 || HolliskTest::makeWideFolder(reports, 1, files));
    HolliskTest::HungShare share;
    QString whyNot;
    if (hungShare && (!QDir().mkpath(reports + QStringLiteral("/share")) ||
                      !share.mount(reports + QStringLiteral("/share"), &whyNot)))
        QSKIP(qPrintable(whyNot));
    QTemporaryDir noEngine;
    fixture.useEngineFrom(noEngine.path());
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));
    ExecutionPage* page = fixture.window->getExecutionPage();

    if (slowMs > 0)
        HolliskTest::watchRemovals([slowMs](bool) { std::this_thread::sleep_for(std::chrono::milliseconds(slowMs)); });
    const auto unwatch = qScopeGuard([] { HolliskTest::watchRemovals({}); });
    HolliskTest::refuseOpenat2As(refusal);
    const auto allow = qScopeGuard([] { HolliskTest::refuseOpenat2As(0); });
    QVERIFY(HolliskTest::resetMemoryPeak());
    const qint64 residentKb = HolliskTest::statusKb("VmRSS");
    HolliskTest::LoopStallMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    fixture.window->next();
    const bool done =
        QTest::qWaitFor([&] { return page->getStateStr() == ExecutionPage::kStateNotStarted; }, kCleanTimeoutMs);
    const qint64 took = clock.elapsed();
    const double stall = meter.stop();
    const qint64 grownKb = HolliskTest::statusKb("VmHWM") - residentKb;
    QVERIFY2(done, qPrintable(QStringLiteral("not done in %1 s").arg(took / 1000.0)));
    QVERIFY2(fixture.answers.messages.isEmpty(), qPrintable(fixture.answers.messages.value(0).text));
    QVERIFY(QFileInfo::exists(reports) == hungShare);
    qInfo("%s: removed in %lld ms, peak memory +%lld kB, longest event-loop stall %.1f ms (budget %.0f ms)",
          QTest::currentDataTag(), took, grownKb, stall, kStallBudgetMs);
    QVERIFY2(stall <= kStallBudgetMs,
             qPrintable(QStringLiteral("the window was held for %1 ms").arg(stall, 0, 'f', 1)));
    if (boundRoot && refusal == 3) {
        const double budgetMs = double(depth) * depth / 2 * kCheckedLevelBudgetUs / 1000;
        qInfo("%s: %.2f µs a level checked (budget %.1f µs, %.0f ms)", QTest::currentDataTag(),
              took * 1000.0 / (double(depth) * depth / 2), kCheckedLevelBudgetUs, budgetMs);
        QVERIFY2(took <= budgetMs,
                 qPrintable(QStringLiteral("%1 ms, budget %2 ms").arg(took).arg(budgetMs, 0, 'f', 0)));
    }
}

void CleanupBench::stoppingASlowCleanup_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Terminate, each removal 2 s late") << "Terminate";
    QTest::newRow("Cancel, Yes, each removal 2 s late") << "Cancel";
    QTest::newRow("Close, Yes, each removal 2 s late") << "Close";
}

void CleanupBench::stoppingASlowCleanup()
{
    QFETCH(QString, action);
    PageFixture fixture;
    const QString reports = fixture.projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeWideFolder(reports, 1, 30));
    QTemporaryDir noEngine;
    fixture.useEngineFrom(noEngine.path());
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));
    ExecutionPage* page = fixture.window->getExecutionPage();
    fixture.answers.onDialog = [](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
            if (button->text() == QLatin1String("Yes"))
                button->click();
        }
        return dialog.result();
    };
    HolliskTest::watchRemovals([](bool) { std::this_thread::sleep_for(std::chrono::seconds(2)); });
    const auto unwatch = qScopeGuard([] {
        HolliskTest::watchRemovals({});
        // The removal under way ends before the project folder goes.
        [[maybe_unused]] const bool over = QTest::qWaitFor([] { return HolliskTest::removalsUnderWay() == 0; }, 5000);
    });
    fixture.window->next();
    QVERIFY(page->isCleaning());
    QVERIFY(QTest::qWaitFor([] { return HolliskTest::removalsUnderWay() == 1; }, 5000));
    // Well into the removal, so that waiting for it would show.
    QTest::qWait(200);

    // From the action on, and from the window's end on: Cancel and Close
    // save first, and those writes wait for the disk.
    HolliskTest::LoopStallMeter fromTheAction;
    HolliskTest::LoopStallMeter fromTheEnd;
    const bool ends = action != QLatin1String("Terminate");
    connect(fixture.window->windowHandle(), &QWindow::visibleChanged, &fromTheEnd, [&fromTheEnd](bool visible) {
        if (!visible)
            fromTheEnd.start();
    });
    fromTheAction.start();
    if (!ends)
        fromTheEnd.start();
    if (!ends)
        QTest::mouseClick(page->terminateButton, Qt::LeftButton);
    else if (action == QLatin1String("Cancel"))
        fixture.window->button(QWizard::CancelButton)->click();
    else
        fixture.window->close();
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    const double stall = fromTheAction.stop();
    const double stallFromTheEnd = fromTheEnd.stop();
    QVERIFY(!page->isCleaning());
    QElapsedTimer clock;
    clock.start();
    fixture.window.reset();
    const double destroyMs = double(clock.nsecsElapsed()) / 1e6;
    qInfo("%s: longest event-loop stall from the action on %.1f ms, from the window's end on %.1f ms (budget %.0f ms), "
          "window destroyed in %.1f ms",
          QTest::currentDataTag(), stall, stallFromTheEnd, kStopStallBudgetMs, destroyMs);
    QVERIFY2(stallFromTheEnd <= kStopStallBudgetMs,
             qPrintable(QStringLiteral("the window was held for %1 ms").arg(stallFromTheEnd, 0, 'f', 1)));
}

QTEST_MAIN(CleanupBench)
#include "cleanup_bench.moc"
