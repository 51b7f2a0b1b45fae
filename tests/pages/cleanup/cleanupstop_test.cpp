// Stopping the clean-up of Export/ while one removal is slow, as on a share
// that hangs: Terminate, Cancel and closing the window answer at once, the
// window can go at once, the removal under way ends by itself and nothing
// is removed after it. A later Execute finishes the clean-up (of several
// made meanwhile, the last one), and the program ends cleanly with such a
// removal still under way. A clean-up whose every call is slow but
// answers says nothing of a wait.
//
// "It did not wait" is told by the removal still under way after the
// answer: the slow removal is held until the test lets it go, or for
// kHeldAtMost, far longer than any check here takes.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "largefolders.h"
#include "removalwatch.h"
#include "slowcalls.h"
#include "tests/support/loopstallmeter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// How long a held removal waits at most for the test to let it go.
constexpr std::chrono::milliseconds kHeldAtMost{60000};
constexpr int kFiles = 30;
// A clean-up that waits this long for one call says so.
constexpr int kWaitToldAfterMs = 2000;
// How long the window's event loop may go without a turn from the action
// on, and how long destroying the window may take: 5 to 25 ms each (their
// speed is cleanup_bench's to hold), now and then a few hundred on a machine
// shared with builds; waiting for the held removal would take kHeldAtMost.
constexpr double kAnswerBoundMs = 5000;
// How long what must follow (a removal let go ending, the walk's thread
// ending) may take: only a fault takes it.
constexpr int kSettleMs = 30000;

// Runs the window's event loop for `ms`.
void turnFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The threads of this program now.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// What the removals of one test see, kept alive by each removal under way
// so that one the test no longer waits for touches nothing of it.
struct HeldRemovals
{
    std::atomic<int> begun{0};
    // Set to let the held removals go.
    std::atomic<bool> released{false};
    // The first removal's hold is over.
    std::atomic<bool> firstHeldOver{false};
    // A removal began while the first one was held.
    std::atomic<bool> overlapped{false};
};

// Holds the first removal (each one, for `allHeld`) until the test lets it
// go, or for kHeldAtMost.
std::shared_ptr<HeldRemovals> holdRemovals(bool allHeld)
{
    auto removals = std::make_shared<HeldRemovals>();
    HolliskTest::watchRemovals([removals, allHeld](bool) {
        const int number = ++removals->begun;
        if (number != 1 && !removals->firstHeldOver)
            removals->overlapped = true;
        if (number != 1 && !allHeld)
            return;
        const auto until = std::chrono::steady_clock::now() + kHeldAtMost;
        while (!removals->released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (number == 1)
            removals->firstHeldOver = true;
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
std::atomic<HeldRemovals*> removalsToRelease{nullptr};
struct ReleaseAtTheEnd
{
    ~ReleaseAtTheEnd()
    {
        HeldRemovals* removals = removalsToRelease;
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
    void slowCallsThatAnswerAreNoWait();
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
    // Before the first Execute: the clean-up's thread is not among them.
    int m_threadsBeforeExecute = 0;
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
    m_threadsBeforeExecute = threadCount();
    m_fixture->window->next();
    return page()->isCleaning() && QTest::qWaitFor([] { return HolliskTest::removalsUnderWay() == 1; }, kSettleMs);
}

// Each way to stop, while the first removal is held: the window turns again
// and can be destroyed, both while that removal is still under way; once it
// is let go, it ends, the clean-up's thread ends after it, the folder holds
// all but that one file, no removal began after the stop, and no descriptor
// of the clean-up is left open.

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
    const std::shared_ptr<HeldRemovals> removals = holdRemovals(true);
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
    // An answer that waited for the removal would find it over.
    QCOMPARE(HolliskTest::removalsUnderWay(), 1);
    QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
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
        QCOMPARE(HolliskTest::removalsUnderWay(), 1);
        QVERIFY2(destroyMs < kAnswerBoundMs, qPrintable(QStringLiteral("destroying took %1 ms").arg(destroyMs)));
    }

    // Let go, the removal under way ends by itself, and the walk's thread
    // after it; nothing follows it.
    QVERIFY(!removals->firstHeldOver);
    removals->released = true;
    QTRY_COMPARE_WITH_TIMEOUT(HolliskTest::removalsUnderWay(), 0, kSettleMs);
    QTRY_VERIFY_WITH_TIMEOUT(descriptorsIn(exportPath).isEmpty(), kSettleMs);
    QTRY_VERIFY2_WITH_TIMEOUT(threadCount() <= m_threadsBeforeExecute, qPrintable(QString::number(threadCount())),
                              kSettleMs);
    QCOMPARE(begunAtTheStop, 1);
    QCOMPARE(removals->begun.load(), begunAtTheStop);
    QCOMPARE(HolliskTest::filesBelow(m_reports), kFiles - 1);
}

// Execute again right after Terminate, while the stopped clean-up's removal
// of Export/engine_output.log is still held before its call: the new
// clean-up begins only once that removal has returned, so it never meets the
// file the new run writes under that name, and the rest goes. Of several
// Executes made meanwhile, each but the last terminated, the last one runs.
// Where the wait takes longer than about 2 s, the page says what it waits
// for, and Terminate stops the wait at once.

void CleanupStopTest::executeAgainRightAfterTerminate_data()
{
    QTest::addColumn<int>("executes");
    QTest::addColumn<bool>("heldPastTheNote");
    QTest::addColumn<bool>("terminateTheWait");
    QTest::newRow("the stopped removal let go at once") << 2 << false << false;
    QTest::newRow("the stopped removal held past 2 s, told") << 2 << true << false;
    QTest::newRow("the stopped removal held past 2 s, told, the wait terminated") << 2 << true << true;
    QTest::newRow("a third Execute after two Terminates") << 3 << false << false;
    QTest::newRow("a third Execute after two Terminates, held past 2 s, told") << 3 << true << false;
}

void CleanupStopTest::executeAgainRightAfterTerminate()
{
    QFETCH(int, executes);
    QFETCH(bool, heldPastTheNote);
    QFETCH(bool, terminateTheWait);
    const QString outputLog = m_fixture->projectFile(QStringLiteral("Export/engine_output.log"));
    QVERIFY(QDir().mkpath(m_reports));
    QVERIFY(touch(outputLog));
    // The first removal is held before its call; a removal that begins while
    // it is held is a new clean-up meeting it.
    const std::shared_ptr<HeldRemovals> removals = holdRemovals(false);
    QVERIFY(executeIntoASlowRemoval());

    HolliskTest::LoopStallMeter meter;
    meter.start();
    QElapsedTimer clock;
    for (int execute = 2; execute <= executes; ++execute) {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        QVERIFY(!page()->isCleaning());
        QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
        m_fixture->window->back();
        clock.start();
        m_fixture->window->next();
        QVERIFY(page()->isCleaning());
    }
    QVERIFY(!removals->firstHeldOver);
    const QString note = QStringLiteral("Waiting for the clean-up stopped before to finish its last step, at \"%1\", "
                                        "before this one begins. Terminate stops the wait.")
                             .arg(QDir::toNativeSeparators(outputLog));
    if (heldPastTheNote) {
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains(note), qPrintable(log()), kSettleMs);
        QVERIFY2(clock.elapsed() >= kWaitToldAfterMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(page()->isCleaning());
        if (terminateTheWait) {
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
            QVERIFY(!page()->isCleaning());
            QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
            const double stallMs = meter.stop();
            QCOMPARE(HolliskTest::removalsUnderWay(), 1);
            QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
            // Let go, the stopped removal ends by itself, and so does the
            // clean-up's thread: no removal follows it.
            removals->released = true;
            QTRY_COMPARE_WITH_TIMEOUT(HolliskTest::removalsUnderWay(), 0, kSettleMs);
            QTRY_VERIFY2_WITH_TIMEOUT(threadCount() <= m_threadsBeforeExecute,
                                      qPrintable(QString::number(threadCount())), kSettleMs);
            QCOMPARE(removals->begun.load(), 1);
            QCOMPARE(HolliskTest::filesBelow(m_reports), kFiles);
            return;
        }
    }
    const double stallMs = meter.stop();
    QCOMPARE(HolliskTest::removalsUnderWay(), 1);
    QVERIFY2(stallMs < kAnswerBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    removals->released = true;
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("can't be started")), kRunTimeoutMs);
    // The new run's file of the stopped removal's name stays once that
    // removal is over; the new clean-up began after it.
    QTRY_COMPARE_WITH_TIMEOUT(HolliskTest::removalsUnderWay(), 0, kSettleMs);
    QVERIFY(QFileInfo(outputLog).isFile());
    QVERIFY(!removals->overlapped);
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(!QFileInfo::exists(m_reports));
    QVERIFY2(heldPastTheNote || !log().contains(QLatin1String("Waiting for")), qPrintable(log()));
    // The stopped one's, the files, their folder and reports.
    QCOMPARE(removals->begun.load(), 1 + kFiles + 2);
}

// Every call of the clean-up 0.3 to 0.8 s late, as on a share far away
// that answers each one (slowcalls.h): the clean-up takes many times the
// note's 2 s in all, and one entry's look, check of its place and removal
// take more than 2 s together, yet no call waits near 2 s, so the page says
// nothing of a wait. Load lengthens the whole, which only makes the check
// stronger; it would have to hold one call back by more than 1.2 s to
// bring the note.
void CleanupStopTest::slowCallsThatAnswerAreNoWait()
{
    HolliskTest::watchRemovals([](bool) { HolliskTest::waitAsASlowCall(); });
    QVERIFY(QDir().mkpath(m_reports));
    QVERIFY(touch(m_reports + QStringLiteral("/a.html")));
    m_noEngine = std::make_unique<QTemporaryDir>();
    m_fixture->useEngineFrom(m_noEngine->path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    HolliskTest::slowEveryCall(true);
    auto fast = qScopeGuard([] { HolliskTest::slowEveryCall(false); });
    QElapsedTimer clock;
    clock.start();
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    const qint64 tookMs = clock.elapsed();
    const int calls = HolliskTest::slowCallsMade();
    HolliskTest::slowEveryCall(false);
    fast.dismiss();
    QVERIFY2(log().contains(QLatin1String("can't be started")), qPrintable(log()));
    QVERIFY(!QFileInfo::exists(m_reports));
    QVERIFY2(tookMs > 4 * kWaitToldAfterMs, qPrintable(QStringLiteral("the clean-up took %1 ms").arg(tookMs)));
    QVERIFY2(calls > 4 * kWaitToldAfterMs / HolliskTest::kSlowCallAtMostMs, qPrintable(QString::number(calls)));
    QVERIFY2(!log().contains(QLatin1String("Waiting for")), qPrintable(log()));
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
        // Nothing waited for the removal, held for kHeldAtMost: the copy
        // takes a few seconds, on a busy machine some more.
        QVERIFY2(tookMs < kHeldAtMost.count() / 2, qPrintable(QStringLiteral("the copy took %1 ms").arg(tookMs)));
        return;
    }
    const std::shared_ptr<HeldRemovals> removals = holdRemovals(true);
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
