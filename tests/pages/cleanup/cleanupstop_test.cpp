// Stopping the clean-up of Export/ while one removal is slow, as on a share
// that hangs: Terminate, Cancel and closing the window answer at once, the
// window can go at once, the removal under way ends by itself and nothing
// is removed after it. A later Execute finishes the clean-up, and the
// program ends cleanly with such a removal still under way.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "largefolders.h"
#include "removalwatch.h"
#include "tests/support/loopstallmeter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Each removal this late; the clean-up would take a minute for the folder.
constexpr std::chrono::milliseconds kSlowRemoval{2000};
constexpr int kFiles = 30;
// A clean-up that waits this long for one call says so.
constexpr int kWaitToldAfterMs = 2000;
// How long the window's event loop may go without a turn from the action on,
// and how long destroying the window may take: 5 to 25 ms each, within the
// 50 ms that cleanup_bench holds them to, but now and then over 150 ms on a
// machine shared with builds. Waiting for the removal would take most of 2 s,
// and each check also sees that removal still under way afterwards.
#ifdef __SANITIZE_ADDRESS__
constexpr double kAnswerBoundMs = 750;
#else
constexpr double kAnswerBoundMs = 250;
#endif

// Runs the window's event loop for `ms`.
void turnFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the removals of one test see, kept alive by each removal under way
// so that one the test no longer waits for touches nothing of it.
struct SlowRemovals
{
    std::atomic<int> begun{0};
    // Set to end the slow removal before its time.
    std::atomic<bool> released{false};
    // A slow removal's wait is over.
    std::atomic<bool> slowWaitOver{false};
    std::chrono::milliseconds slowness{kSlowRemoval};
};

std::shared_ptr<SlowRemovals> slowFirstRemoval(bool allSlow, std::chrono::milliseconds slowness = kSlowRemoval)
{
    auto removals = std::make_shared<SlowRemovals>();
    removals->slowness = slowness;
    HolliskTest::watchRemovals([removals, allSlow](bool) {
        const int number = ++removals->begun;
        if (number != 1 && !allSlow)
            return;
        const auto until = std::chrono::steady_clock::now() + removals->slowness;
        while (!removals->released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        removals->slowWaitOver = true;
    });
    return removals;
}

// The descriptors of this program open on `folder` or below it.
QStringList descriptorsIn(const QString& folder)
{
    QStringList open;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(name));
        if (!canonical.isEmpty() && (target == canonical || target.startsWith(canonical + QLatin1Char('/'))))
            open.append(target);
    }
    return open;
}

// Ends the one slow removal while the program ends, after Qt's objects are
// gone: destroyed after everything made once main() ran.
std::atomic<bool> releaseAtTheEnd{false};
std::atomic<SlowRemovals*> removalsToRelease{nullptr};
struct ReleaseAtTheEnd
{
    ~ReleaseAtTheEnd()
    {
        SlowRemovals* removals = removalsToRelease;
        if (!releaseAtTheEnd || !removals)
            return;
        removals->released = true;
        for (int waited = 0; HolliskTest::removalsUnderWay() > 0 && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The walk's thread ends after its last call.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
} releaseWhileTheProgramEnds;

} // namespace

class CleanupStopTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init()
    {
        setUpPage();
        m_projectPath = m_fixture->project.path();
        m_reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    }
    void cleanup();

    void stoppingAnswersAtOnce_data();
    void stoppingAnswersAtOnce();
    void executeAgainRightAfterTerminate_data();
    void executeAgainRightAfterTerminate();
    void programEndsDuringASlowRemoval_data();
    void programEndsDuringASlowRemoval();

private:
    // Walks to the summary with Export/reports holding kFiles files, and
    // executes: the clean-up's first removal is under way then.
    bool executeIntoASlowRemoval();
    // Answers the box that asks whether to save with the button `answer`.
    void answerTheSaveBox(const QString& answer)
    {
        m_fixture->answers.onDialog = [answer](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
                if (button->text() == answer)
                    button->click();
            }
            return dialog.result();
        };
    }

    QString m_projectPath;
    QString m_reports;
    std::unique_ptr<QTemporaryDir> m_noEngine;
};

void CleanupStopTest::cleanup()
{
    HolliskTest::watchRemovals({});
    tearDownPage();
    QVERIFY(HolliskTest::removeTree(m_projectPath));
    m_noEngine.reset();
}

bool CleanupStopTest::executeIntoASlowRemoval()
{
    if (!HolliskTest::makeWideFolder(m_reports, 1, kFiles))
        return false;
    m_noEngine = std::make_unique<QTemporaryDir>();
    m_fixture->useEngineFrom(m_noEngine->path());
    if (!m_fixture->walkTo(BasePage::SummaryPageId))
        return false;
    m_fixture->window->next();
    return page()->isCleaning() && QTest::qWaitFor([] { return HolliskTest::removalsUnderWay() == 1; }, 5000);
}

// Each way to stop, while the first removal is 2 s late: the window turns
// again within the bound and can be destroyed at once, both while that
// removal is still under way; afterwards the folder holds all but that one
// file, no removal began after the stop, and no descriptor of the clean-up
// is left open.

void CleanupStopTest::stoppingAnswersAtOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Terminate") << "Terminate";
    QTest::newRow("Cancel, Yes") << "Cancel, Yes";
    QTest::newRow("Cancel, No") << "Cancel, No";
    QTest::newRow("Close, Yes") << "Close, Yes";
    QTest::newRow("the window destroyed") << "destroyed";
}

void CleanupStopTest::stoppingAnswersAtOnce()
{
    QFETCH(QString, action);
    const std::shared_ptr<SlowRemovals> removals = slowFirstRemoval(true);
    QVERIFY(executeIntoASlowRemoval());
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    QVERIFY(!descriptorsIn(exportPath).isEmpty());

    // From Terminate, and on Cancel and Close from the window's end: after
    // the saving that "Yes" asks for, whose writes wait for the disk, and
    // before the clean-up is stopped.
    HolliskTest::LoopStallMeter meter;
    QMetaObject::Connection startAtTheEnd;
    if (action.contains(QLatin1String(", "))) {
        startAtTheEnd =
            connect(m_fixture->window->windowHandle(), &QWindow::visibleChanged, &meter, [&meter](bool visible) {
                if (!visible)
                    meter.start();
            });
    } else {
        meter.start();
    }
    if (action == QLatin1String("Terminate")) {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    } else if (action.startsWith(QLatin1String("Cancel"))) {
        answerTheSaveBox(action.section(QLatin1String(", "), 1));
        m_fixture->window->button(QWizard::CancelButton)->click();
    } else if (action.startsWith(QLatin1String("Close"))) {
        answerTheSaveBox(action.section(QLatin1String(", "), 1));
        m_fixture->window->close();
    } else {
        m_fixture->window.reset();
    }
    const int begunAtTheStop = removals->begun;
    turnFor(200);
    const double stallMs = meter.stop();
    disconnect(startAtTheEnd);
    QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    QCOMPARE(HolliskTest::removalsUnderWay(), 1);
    if (m_fixture->window) {
        if (action == QLatin1String("Terminate")) {
            QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
            QVERIFY(page()->isComplete());
        } else {
            QVERIFY(!m_fixture->window->isVisible());
        }
        QVERIFY(!page()->isCleaning());
        QElapsedTimer clock;
        clock.start();
        m_fixture->window.reset();
        const double destroyMs = double(clock.nsecsElapsed()) / 1e6;
        QVERIFY2(destroyMs < kAnswerBoundMs, qPrintable(QStringLiteral("destroying took %1 ms").arg(destroyMs)));
        QCOMPARE(HolliskTest::removalsUnderWay(), 1);
    }

    // The removal under way ends by itself; nothing follows it.
    QTRY_COMPARE_WITH_TIMEOUT(HolliskTest::removalsUnderWay(), 0, 2 * int(kSlowRemoval.count()));
    QTRY_VERIFY_WITH_TIMEOUT(descriptorsIn(exportPath).isEmpty(), 2000);
    QTest::qWait(100);
    QCOMPARE(begunAtTheStop, 1);
    QCOMPARE(removals->begun.load(), begunAtTheStop);
    QCOMPARE(HolliskTest::filesBelow(m_reports), kFiles - 1);
}

// Execute again right after Terminate, while the stopped clean-up's removal
// of Export/engine_output.log is still late before its call: the new
// clean-up begins only once that removal has returned, so it never meets the
// file the new run writes under that name, and the rest goes. Where that
// takes longer than about 2 s, the page says what it waits for, and
// Terminate stops the wait at once.

void CleanupStopTest::executeAgainRightAfterTerminate_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("terminateTheWait");
    QTest::newRow("the stopped removal 1 s late") << 1000 << false;
    QTest::newRow("the stopped removal 3 s late, told") << 3000 << false;
    QTest::newRow("the stopped removal 3 s late, told, the wait terminated") << 3000 << true;
}

void CleanupStopTest::executeAgainRightAfterTerminate()
{
    QFETCH(int, lateMs);
    QFETCH(bool, terminateTheWait);
    const QString outputLog = m_fixture->projectFile(QStringLiteral("Export/engine_output.log"));
    QVERIFY(QDir().mkpath(m_reports));
    QVERIFY(touch(outputLog));
    // The first removal is late before its call; a removal that begins while
    // it is under way is the new clean-up meeting it.
    const std::shared_ptr<SlowRemovals> removals = slowFirstRemoval(false, std::chrono::milliseconds(lateMs));
    auto overlapped = std::make_shared<std::atomic<bool>>(false);
    HolliskTest::watchRemovals([removals, overlapped](bool) {
        const int number = ++removals->begun;
        if (number > 1) {
            if (!removals->slowWaitOver)
                *overlapped = true;
            return;
        }
        std::this_thread::sleep_for(removals->slowness);
        removals->slowWaitOver = true;
    });
    QVERIFY(executeIntoASlowRemoval());

    HolliskTest::LoopStallMeter meter;
    meter.start();
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    m_fixture->window->back();
    QElapsedTimer clock;
    clock.start();
    m_fixture->window->next();
    QVERIFY(!removals->slowWaitOver);
    const QString note = QStringLiteral("Waiting for the clean-up stopped before to finish its last step, at \"%1\", "
                                        "before this one begins. Terminate stops the wait.")
                             .arg(QDir::toNativeSeparators(outputLog));
    if (lateMs > kWaitToldAfterMs) {
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains(note), qPrintable(log()), 4 * lateMs);
        QVERIFY2(clock.elapsed() >= kWaitToldAfterMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(page()->isCleaning());
        if (terminateTheWait) {
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
            QVERIFY(!page()->isCleaning());
            QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
            const double stallMs = meter.stop();
            QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
            // The stopped removal ends by itself, and no removal follows it.
            QTRY_VERIFY_WITH_TIMEOUT(removals->slowWaitOver.load(), 4 * lateMs);
            QTRY_COMPARE(HolliskTest::removalsUnderWay(), 0);
            QTest::qWait(200);
            QCOMPARE(removals->begun.load(), 1);
            QCOMPARE(HolliskTest::filesBelow(m_reports), kFiles);
            return;
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("can't be started")), 4 * kRunTimeoutMs);
    const double stallMs = meter.stop();
    QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    // The new run's file of the stopped removal's name stays once that
    // removal is over; the new clean-up began after it.
    QTRY_VERIFY_WITH_TIMEOUT(removals->slowWaitOver.load(), 4 * lateMs);
    QTRY_COMPARE(HolliskTest::removalsUnderWay(), 0);
    QVERIFY(QFileInfo(outputLog).isFile());
    QVERIFY(!overlapped->load());
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(!QFileInfo::exists(m_reports));
    QVERIFY2(lateMs > kWaitToldAfterMs || !log().contains(QLatin1String("Waiting for")), qPrintable(log()));
    // The stopped one's, the files, their folder and reports.
    QCOMPARE(removals->begun.load(), 1 + kFiles + 2);
}

// The program ends with Terminate's clean-up thread still in its slow
// removal, in a copy of this program: it ends at once and cleanly (no
// sanitizer report), whether the removal stays under way to the end or
// returns while the program's static objects are destroyed.

void CleanupStopTest::programEndsDuringASlowRemoval_data()
{
    QTest::addColumn<bool>("returnsAtTheEnd");
    QTest::newRow("the removal still under way") << false;
    QTest::newRow("the removal returning as the program ends") << true;
}

void CleanupStopTest::programEndsDuringASlowRemoval()
{
    QFETCH(bool, returnsAtTheEnd);
    constexpr std::chrono::milliseconds kChildRemoval{60000};
    if (!HolliskTest::isChildRun()) {
        QElapsedTimer clock;
        clock.start();
        const HolliskTest::ChildRun run = HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()),
                                                                    QString::fromLatin1(QTest::currentDataTag()));
        const qint64 tookMs = clock.elapsed();
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
            QVERIFY2(!run.output.contains(QLatin1String(report)), qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("PASS   : CleanupStopTest::programEndsDuringASlowRemoval")),
                 qPrintable(run.output));
        // Nothing waited for the removal, which would have lasted longer.
        QVERIFY2(tookMs < kChildRemoval.count() / 2, qPrintable(QStringLiteral("the copy took %1 ms").arg(tookMs)));
        return;
    }
    const std::shared_ptr<SlowRemovals> removals = slowFirstRemoval(true, kChildRemoval);
    QVERIFY(executeIntoASlowRemoval());
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QVERIFY(!page()->isCleaning());
    QCOMPARE(HolliskTest::removalsUnderWay(), 1);
    // The removal under way keeps them past this function's end.
    removalsToRelease = removals.get();
    releaseAtTheEnd = returnsAtTheEnd;
}

QTEST_MAIN(CleanupStopTest)
#include "cleanupstop_test.moc"
