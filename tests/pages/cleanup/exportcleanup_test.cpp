// Emptying Export/ before a run, seen through the execution page: links never
// followed, folders too deep or too wide, folders moved out meanwhile, and
// the window answering throughout.

#include "climbwatch.h"
#include "dbinfo/systemreason.h"
#include "dbinfo/utf8environment.h"
#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "filesystemtype.h"
#include "largefolders.h"
#include "openat2refusal.h"
#include "pages/cleanup/exportfolderwalk.h"
#include "pages/cleanup/mounttable.h"
#include "pages/outputlinelimiter.h"
#include "privatemounts.h"
#include "removalwatch.h"
#include "tests/execution/heldeventports.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"
#include "tests/support/loopstallmeter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Where a row runs on a bound root, the levels of folders above those it
// empties: more than the walk climbs by ".." there, so that each removal's
// folder is checked by walking down to it from Export/.
constexpr int kBelowTheClimb = 600;
static_assert(kBelowTheClimb > int(ExportFolderWalk::kDeepestClimb));

// In this copy's own mount namespace, binds the temporary folder that holds
// the project on itself: the project then lies below a mount whose root is
// a folder of its file system, as in a container whose "/" is a bound folder.
QString bindTemporaryFolder()
{
    const QByteArray temporary = QFile::encodeName(QDir::tempPath());
    if (::mount(temporary.constData(), temporary.constData(), nullptr, MS_BIND, nullptr) != 0)
        return QStringLiteral("binding %1: %2").arg(QDir::tempPath(), QString::fromLocal8Bit(std::strerror(errno)));
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, temporary.constData(), 0, STATX_MNT_ID, &info) != 0 || !(info.stx_mask & STATX_MNT_ID))
        return QStringLiteral("no mount id of %1").arg(QDir::tempPath());
    const QByteArray root = MountTable::rootOf(info.stx_mnt_id);
    return root.isEmpty() || root == "/"
               ? QStringLiteral("the bound folder's root is \"%1\"").arg(QString::fromUtf8(root))
               : QString();
}

} // namespace

class ExportCleanupTest : public ExecutionPageTestBase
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
    }
    void cleanup();

    void enteringAgainCleansOutputFolder();
    void cleaningNeverFollowsLinksOut();
    void exportFolderUnwritable_data();
    void exportFolderUnwritable();
    void cleaningFollowsNoLink_data();
    void cleaningFollowsNoLink();
    void deepChainUnderALowFileLimit_data();
    void deepChainUnderALowFileLimit();
    void windowAnswersDuringALongCleanup_data();
    void windowAnswersDuringALongCleanup();
    void folderMovedOutDuringTheCleanup_data();
    void folderMovedOutDuringTheCleanup();
    void folderFarAboveMovedOut_data();
    void folderFarAboveMovedOut();
    void folderMovedOutBeforeTheClimb_data();
    void folderMovedOutBeforeTheClimb();

private:
    QString m_projectPath;
};

// A chain too deep for QDir stays in the project directory after a stopped
// clean-up: removed here, so nothing is left behind.
void ExportCleanupTest::cleanup()
{
    HolliskTest::watchRemovals({});
    HolliskTest::refuseOpenat2As(0);
    HolliskTest::hideFolderMoves(false);
    HolliskTest::tellFileSystemType({}, 0);
    tearDownPage();
    QVERIFY(HolliskTest::removeTree(m_projectPath));
}

void ExportCleanupTest::enteringAgainCleansOutputFolder()
{
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/old.log"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/README"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/.hidden.log"))));
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export/keep.d"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/reports/stale.html"))));
    QProgressBar* bar = page()->progressBar->progressBar;
    QCOMPARE(bar->value(), bar->maximum());

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    // Removals slow enough that the clean-up is still going on below.
    HolliskTest::watchRemovals([](bool) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    const auto unwatch = qScopeGuard([] { HolliskTest::watchRemovals({}); });
    m_fixture->window->back();
    m_fixture->window->next();
    // The earlier run's 100% is not shown while this run empties Export/.
    QVERIFY(page()->isCleaning());
    QCOMPARE(bar->value(), bar->minimum());
    QVERIFY2(!bar->text().contains(QLatin1String("100")), qPrintable(bar->text()));
    QVERIFY(m_fixture->waitWhileCleaning());
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
    QVERIFY(!log().contains(QLatin1String("Process finished.")));
    QVERIFY(page()->getTotalSummary().isEmpty());
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/old.log"))));
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/README"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/.hidden.log"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/keep.d"))));
}

void ExportCleanupTest::cleaningNeverFollowsLinksOut()
{
    QTemporaryDir outside;
    QVERIFY(touch(outside.filePath(QStringLiteral("precious.txt"))));
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("nested"))));
    QVERIFY(touch(outside.filePath(QStringLiteral("nested/also.txt"))));

    // Export/reports is a link out of the project; inside a real reports
    // folder a further link leads out too.
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export"))));
    QVERIFY(QFile::link(outside.path(), m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("precious.txt")),
                        m_fixture->projectFile(QStringLiteral("Export/linked.txt"))));

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QVERIFY(!QFileInfo(m_fixture->projectFile(QStringLiteral("Export/reports"))).isSymLink());
    QVERIFY(!QFileInfo(m_fixture->projectFile(QStringLiteral("Export/linked.txt"))).isSymLink());
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("nested/also.txt"))));

    // A real reports folder holding a link out: the link goes, its target stays.
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("nested")),
                        m_fixture->projectFile(QStringLiteral("Export/reports/nested"))));
    m_fixture->window->back();
    m_fixture->window->next();
    QVERIFY(m_fixture->waitWhileCleaning());
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("nested/also.txt"))));

    // The whole Export folder a link out of the project: nothing in it is removed.
    QVERIFY(QDir(m_fixture->projectFile(QStringLiteral("Export"))).removeRecursively());
    QVERIFY(QFile::link(outside.path(), m_fixture->projectFile(QStringLiteral("Export"))));
    QVERIFY(touch(outside.filePath(QStringLiteral("result.log"))));
    m_fixture->window->back();
    m_fixture->window->next();
    QVERIFY(m_fixture->waitWhileCleaning());
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("result.log"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
}

// An INI file that cannot be written: no engine is started, nothing else
// is written, and the person can go back.

void ExportCleanupTest::exportFolderUnwritable_data()
{
    QTest::addColumn<bool>("plainFile");
    // A plain file stops everyone; permissions stop all but root.
    QTest::newRow("plain file in its place") << true;
    QTest::newRow("read-only folder") << false;
}

void ExportCleanupTest::exportFolderUnwritable()
{
    QFETCH(bool, plainFile);
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    if (plainFile) {
        QVERIFY(touch(exportPath));
    } else {
        // Root ignores file modes: this row runs again as a user they bind.
        if (HolliskTest::needsUnprivilegedRerun()) {
            const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(
                QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));
            if (!run.whyNot.isEmpty())
                QSKIP(qPrintable(run.whyNot));
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            return;
        }
        QVERIFY(QDir().mkpath(exportPath));
        QVERIFY(touch(exportPath + QStringLiteral("/old.log")));
        QVERIFY(QFile::setPermissions(exportPath, QFile::ReadOwner | QFile::ExeOwner));
    }
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    if (plainFile) {
        // Nothing to empty: the engine runs and tells it cannot write.
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
        QVERIFY(log().contains(QLatin1String("ERROR: cannot write the report")));
        QVERIFY(page()->isComplete());
        QVERIFY(QFileInfo(exportPath).isFile());
        return;
    }
    // What could not be removed is left alone, named with the reason, and
    // the engine is not started.
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString told = m_fixture->answers.messages.first().text;
    QVERIFY2(told.contains(QStringLiteral("\"%1/old.log\" could not be removed (%2)")
                               .arg(exportPath, HolliskTest::systemReason(EACCES))),
             qPrintable(told));
    QVERIFY(log().contains(exportPath + QStringLiteral("/old.log")));
    QVERIFY(!log().contains(QLatin1String("Process started.")));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(QFile::exists(exportPath + QStringLiteral("/old.log")));
    QFile::setPermissions(exportPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ExportCleanupTest::cleaningFollowsNoLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("targetInProject");
    QTest::addColumn<bool>("linkStays");
    for (bool inside : {false, true}) {
        const char* where = inside ? ", to a folder of the project" : ", out of the project";
        QTest::addRow("Export%s", where) << "Export" << inside << true;
        QTest::addRow("reports%s", where) << "Export/reports" << inside << false;
        QTest::addRow("deeper folder%s", where) << "Export/reports/html/deep" << inside << false;
    }
}

void ExportCleanupTest::cleaningFollowsNoLink()
{
    QFETCH(QString, link);
    QFETCH(bool, targetInProject);
    QFETCH(bool, linkStays);
    QTemporaryDir outside;
    const QString target =
        targetInProject ? m_fixture->projectFile(QStringLiteral("kept")) : outside.filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/reports/inner")));
    const QStringList precious{QStringLiteral("a.log"), QStringLiteral("reports/b.html"),
                               QStringLiteral("reports/inner/c.txt")};
    for (const QString& file : precious)
        QVERIFY(touch(target + QLatin1Char('/') + file));
    QVERIFY(QDir().mkpath(QFileInfo(m_fixture->projectFile(link)).path()));
    QVERIFY(QFile::link(target, m_fixture->projectFile(link)));

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    for (const QString& file : precious)
        QVERIFY2(QFile::exists(target + QLatin1Char('/') + file), qPrintable(file));
    QCOMPARE(QFileInfo(m_fixture->projectFile(link)).isSymLink(), linkStays);
    if (!linkStays)
        QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
}

// A chain of 1,000 folders of 200-byte names (a path of 200 kB) left in
// Export/reports goes with a file limit of 64, and the memory it takes
// stays small: the walk keeps neither a folder open nor a path per level,
// which would take 100 MB here. Also where openat2 is refused, whose checks
// of each folder's place must not take each level's name in turn; and on a
// bound root with no folder watched, a deeper chain whose checks walk down
// from Export/, a few folders open at most. There no check climbs by ".."
// further than ExportFolderWalk::kDeepestClimb: each ".." costs as much as
// the folder is deep, and a climb to Export/ from each of 2,200 levels
// would grow with the cube of the depth.

void ExportCleanupTest::deepChainUnderALowFileLimit_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("boundRoot");
    for (int refusal = 0; refusal < int(std::size(HolliskTest::kOpenat2Refusals)); ++refusal)
        QTest::addRow("%s", refusal == 0 ? "openat2" : HolliskTest::kOpenat2Refusals[refusal].rowSuffix + 2)
            << refusal << 1000 << false;
    QTest::addRow("%s, 2,200 levels on a bound root", HolliskTest::kOpenat2Refusals[3].rowSuffix + 2)
        << 3 << 2200 << true;
}

void ExportCleanupTest::deepChainUnderALowFileLimit()
{
    QFETCH(int, refusal);
    QFETCH(int, depth);
    QFETCH(bool, boundRoot);
    if (boundRoot) {
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();
        const QString notBound = bindTemporaryFolder();
        QVERIFY2(notBound.isEmpty(), qPrintable(notBound));
    }
    [[maybe_unused]] constexpr qint64 kMemoryBoundKb = 32 * 1024;
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeFolderChain(reports, depth, 0, QByteArray(200, 'd')));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    lowered.rlim_cur = 64;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &before); });
    QVERIFY(HolliskTest::resetMemoryPeak());
    const qint64 residentKb = HolliskTest::statusKb("VmRSS");
    HolliskTest::refuseOpenat2As(refusal);
    HolliskTest::forgetClimbs();
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::refuseOpenat2As(0);
    const int longestClimb = HolliskTest::longestClimb();
    const qint64 grownKb = HolliskTest::statusKb("VmHWM") - residentKb;
    restore.dismiss();
    ::setrlimit(RLIMIT_NOFILE, &before);

    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(!QFileInfo::exists(reports));
    // The folder's own ".." is opened just before its check's climb.
    if (boundRoot)
        QVERIFY2(longestClimb <= int(ExportFolderWalk::kDeepestClimb) + 1,
                 qPrintable(QStringLiteral("a climb of %1 levels").arg(longestClimb)));
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed memory back for a while: the peak then says nothing.
    QVERIFY2(grownKb < kMemoryBoundKb, qPrintable(QStringLiteral("%1 kB more at the peak").arg(grownKb)));
#else
    Q_UNUSED(grownKb);
#endif
}

// A clean-up that lasts goes on while the window answers, also where each
// removal is slow: the event loop turns while the folder is still there,
// and while the clean-up waits at every 100th removal, the first among
// them, until the window's event loop has turned. A window that waited for
// the clean-up, or removed in its own thread, would not turn: that removal
// gives up after kRunTimeoutMs and says so. So a wait for the clean-up
// lasts far longer than the bound of the window's longest wait, and a busy
// machine's stays far below it. Terminate stops it before the engine
// starts, and the next Execute finishes it; closing the window stops it
// too.

void ExportCleanupTest::windowAnswersDuringALongCleanup_data()
{
    QTest::addColumn<QString>("stop");
    // As on a network share: each removal this much late.
    QTest::addColumn<int>("slowMs");
    QTest::newRow("to its end") << QString() << 0;
    QTest::newRow("Terminate") << "Terminate" << 0;
    QTest::newRow("Cancel, No") << "Cancel" << 0;
    QTest::newRow("to its end, each removal 5 ms late") << QString() << 5;
    QTest::newRow("Terminate, each removal 5 ms late") << "Terminate" << 5;
}

void ExportCleanupTest::windowAnswersDuringALongCleanup()
{
    QFETCH(QString, stop);
    QFETCH(int, slowMs);
    constexpr double kStallBoundMs = 2000;
    struct WindowTurns
    {
        std::atomic<int> turns{0};
        std::atomic<int> removals{0};
        std::atomic<bool> stopped{false};
        std::atomic<bool> unanswered{false};
    };
    const auto window = std::make_shared<WindowTurns>();
    QTimer turning;
    connect(&turning, &QTimer::timeout, this, [window] { ++window->turns; });
    turning.start(1);
    const auto stopWaiting = qScopeGuard([window] { window->stopped = true; });
    HolliskTest::watchRemovals([window, slowMs, windowThread = QThread::currentThread()](bool) {
        if (QThread::currentThread() == windowThread) {
            window->unanswered = true;
        } else if (window->removals++ % 100 == 0 && !window->unanswered) {
            const int seen = window->turns;
            QDeadlineTimer patience(kRunTimeoutMs);
            while (window->turns < seen + 2 && !window->stopped) {
                if (patience.hasExpired()) {
                    window->unanswered = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
    });
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    if (slowMs > 0) {
        // More entries than a window could wait for at this pace.
        QVERIFY(HolliskTest::makeWideFolder(reports, 1, 600));
    } else {
        QVERIFY(HolliskTest::makeWideFolder(reports, 20, 1000));
        QVERIFY(HolliskTest::makeFolderChain(reports + QStringLiteral("/deep"), 2000));
    }
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    bool thereAtTheFirstTurn = false;
    QTimer::singleShot(0, page(), [&] {
        thereAtTheFirstTurn = QFileInfo::exists(reports);
        QVERIFY(!page()->isComplete());
        if (stop == QLatin1String("Terminate")) {
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        } else if (stop == QLatin1String("Cancel")) {
            cancelTheRun();
        }
    });
    HolliskTest::LoopStallMeter meter;
    meter.start();
    m_fixture->window->next();
    if (stop == QLatin1String("Cancel")) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->window->isVisible(), kRunTimeoutMs);
        QVERIFY(thereAtTheFirstTurn);
        QVERIFY(!page()->isCleaning());
        // The removal under way at the stop ends by itself.
        QTRY_COMPARE(HolliskTest::removalsUnderWay(), 0);
        QVERIFY2(!window->unanswered, "the window did not answer while the clean-up went on");
        const QStringList left = QDir(reports).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QTest::qWait(100);
        QCOMPARE(QDir(reports).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
        QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    const double stallMs = meter.stop();
    QVERIFY(thereAtTheFirstTurn);
    QVERIFY2(!window->unanswered, "the window did not answer while the clean-up went on");
    QVERIFY2(stallMs < kStallBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    QVERIFY(page()->isComplete());
    if (stop.isEmpty()) {
        QVERIFY(!QFileInfo::exists(reports));
        QVERIFY(log().contains(QLatin1String("can't be started")));
        return;
    }
    QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(QFileInfo::exists(reports));
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));

    m_fixture->window->back();
    m_fixture->window->next();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("can't be started")), 4 * kRunTimeoutMs);
    QVERIFY(!QFileInfo::exists(reports));
}

// A folder leaves Export/ during the clean-up, at its 100th removal of a file
// deep in Export/reports/d: that folder moved out of the project, or one
// above it, or the project directory moved away, a link to where it went
// left in its place, another folder, or nothing. Where it went into the
// project (not Export/), a link relative to Export/reports that stays in the
// project leads there. What went keeps all it held then but the file being
// removed in that instant; the link is removed itself. Also where openat2 is
// refused and each folder's place is checked without it; where Export/reports
// holds only files of its own, as it goes while they are removed; where
// Export/ lies on a network file system, whose moves made by another machine
// no folder watch tells; and where no folder is watched on a bound root,
// with the files 600 levels deep. The clean-up asks statfs of Export/ only.

void ExportCleanupTest::folderMovedOutDuringTheCleanup_data()
{
    QTest::addColumn<QString>("folder");
    // "link", "folder", "same folders" (a folder holding folders of the
    // names the moved one held, down to its deepest), "link within the
    // project" or nothing.
    QTest::addColumn<QString>("inItsPlace");
    QTest::addColumn<int>("refusal");
    // Export/reports holds only files, no chain of folders.
    QTest::addColumn<bool>("flat");
    // The type statfs tells of Export/ (0: its own) where moves are told by
    // no watch, as another machine's are.
    QTest::addColumn<long>("fileSystem");
    // On a bound root, kBelowTheClimb levels of folders above the files.
    QTest::addColumn<bool>("deepOnBoundRoot");
    const auto addRow = [](const QByteArray& name, const char* folder, const char* inItsPlace, int refusal,
                           bool flat = false, long fileSystem = 0, bool deepOnBoundRoot = false) {
        QTest::newRow(name.constData()) << QString::fromLatin1(folder) << QString::fromLatin1(inItsPlace) << refusal
                                        << flat << fileSystem << deepOnBoundRoot;
    };
    for (int refused = 0; refused < int(std::size(HolliskTest::kOpenat2Refusals)); ++refused) {
        const QByteArray how = HolliskTest::kOpenat2Refusals[refused].rowSuffix;
        addRow("reports/d moved out" + how, "Export/reports/d", "", refused);
        addRow("reports/d moved out, a link in its place" + how, "Export/reports/d", "link", refused);
        addRow("reports/d moved out, another folder in its place" + how, "Export/reports/d", "folder", refused);
        addRow("reports/d moved out, folders of the same names in its place" + how, "Export/reports/d", "same folders",
               refused);
        addRow("reports/d moved into the project, a relative link in its place" + how, "Export/reports/d",
               "link within the project", refused);
        addRow("reports moved out" + how, "Export/reports", "", refused);
        addRow("reports moved out, another folder in its place" + how, "Export/reports", "folder", refused);
        addRow("reports moved out while its own files go" + how, "Export/reports", "", refused, true);
        addRow("Export moved out" + how, "Export", "", refused);
        addRow("Export moved out, a link in its place" + how, "Export", "link", refused);
        addRow("Export moved out, another folder in its place" + how, "Export", "folder", refused);
        addRow("the project directory moved away" + how, "", "", refused);
    }
    // Where no folder is watched on a bound root, the check deep down walks
    // from Export/ to the folder: a folder gone, a link, another folder
    // (also one reached by the same names) each end it.
    const QByteArray deep =
        HolliskTest::kOpenat2Refusals[3].rowSuffix + QByteArray(", 600 levels deep on a bound root");
    addRow("reports/d moved out" + deep, "Export/reports/d", "", 3, false, 0, true);
    addRow("reports/d moved out, a link in its place" + deep, "Export/reports/d", "link", 3, false, 0, true);
    addRow("reports/d moved out, another folder in its place" + deep, "Export/reports/d", "folder", 3, false, 0, true);
    addRow("reports/d moved out, folders of the same names in its place" + deep, "Export/reports/d", "same folders", 3,
           false, 0, true);
    addRow("reports/d moved into the project, a relative link in its place" + deep, "Export/reports/d",
           "link within the project", 3, false, 0, true);
    addRow("reports moved out" + deep, "Export/reports", "", 3, false, 0, true);
    addRow("Export moved out, a link in its place" + deep, "Export", "link", 3, false, 0, true);
    // statfs's f_type of each (linux/magic.h).
    const struct
    {
        const char* name;
        long type;
    } networkFileSystems[] = {{"NFS", 0x6969}, {"SMB", 0xFE534D42}, {"FUSE", 0x65735546}, {"9p", 0x01021997}};
    for (const auto& network : networkFileSystems) {
        for (int refused : {1, 2}) {
            const QByteArray how = HolliskTest::kOpenat2Refusals[refused].rowSuffix + QByteArray(", Export on ") +
                                   network.name + ", the move told by no watch";
            addRow("reports/d moved out" + how, "Export/reports/d", "", refused, false, network.type);
            addRow("reports moved out while its own files go" + how, "Export/reports", "", refused, true, network.type);
        }
    }
}

void ExportCleanupTest::folderMovedOutDuringTheCleanup()
{
    QFETCH(QString, folder);
    QFETCH(QString, inItsPlace);
    QFETCH(int, refusal);
    QFETCH(bool, flat);
    QFETCH(long, fileSystem);
    QFETCH(bool, deepOnBoundRoot);
    if (deepOnBoundRoot) {
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();
        const QString notBound = bindTemporaryFolder();
        QVERIFY2(notBound.isEmpty(), qPrintable(notBound));
    }
    constexpr int kMoveAt = 100;
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    // Folders without files above those that hold them.
    const int bare = deepOnBoundRoot ? kBelowTheClimb : 0;
    if (flat) {
        // 150 files: the move comes while they go.
        QVERIFY(QDir().mkpath(reports));
        const int files = ::open(QFile::encodeName(reports).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(files >= 0);
        const bool made = HolliskTest::makeFiles(files, 150);
        ::close(files);
        QVERIFY(made);
    } else {
        // 1,500 files: ten levels of 150 below the folders without files,
        // the one more at the bottom of each chain removed; through folders
        // opened in turn, as the path may be too long to name.
        QVERIFY(HolliskTest::makeFolderChain(reports, bare));
        const int top = HolliskTest::openChain(reports, bare);
        const bool made =
            top >= 0 && ::unlinkat(top, "last.html", 0) == 0 && HolliskTest::makeFolderChain(top, 10, 150);
        if (top >= 0)
            ::close(top);
        const int bottom = HolliskTest::openChain(reports, bare + 10);
        const bool removed = bottom >= 0 && ::unlinkat(bottom, "last.html", 0) == 0;
        if (bottom >= 0)
            ::close(bottom);
        QVERIFY(made && removed);
    }
    const int total = HolliskTest::filesBelow(reports);
    QCOMPARE(total, flat ? 150 : 1500);
    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    QVERIFY(touch(outside.filePath(QStringLiteral("keep.txt"))));
    const bool intoProject = inItsPlace == QLatin1String("link within the project");
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("keep"))));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    const QByteArray from = QFile::encodeName(folder.isEmpty() ? m_projectPath : m_fixture->projectFile(folder));
    const QString movedTo =
        intoProject ? m_fixture->projectFile(QStringLiteral("keep/d")) : outside.filePath(QStringLiteral("moved"));
    const QByteArray to = QFile::encodeName(movedTo);
    // To where the folder went, out of Export/ or, from Export/reports, within the project.
    const QByteArray linkTarget = intoProject ? QByteArrayLiteral("../../keep/d") : to;
    std::atomic<int> filesRemoved{0};
    std::atomic<bool> moved{false};
    HolliskTest::watchRemovals([&](bool isFolder) {
        if (isFolder || ++filesRemoved != kMoveAt)
            return;
        moved = ::rename(from.constData(), to.constData()) == 0;
        if (inItsPlace == QLatin1String("folder"))
            moved = moved && ::mkdir(from.constData(), 0777) == 0;
        else if (inItsPlace == QLatin1String("same folders"))
            moved = moved && HolliskTest::makeFolderChain(QFile::decodeName(from), bare + 9);
        else if (!inItsPlace.isEmpty())
            moved = moved && ::symlink(linkTarget.constData(), from.constData()) == 0;
    });
    const QByteArray exportPath =
        QFile::encodeName(QFileInfo(m_fixture->projectFile(QStringLiteral("Export"))).canonicalFilePath());
    HolliskTest::tellFileSystemType(exportPath, fileSystem);
    HolliskTest::hideFolderMoves(fileSystem != 0);
    HolliskTest::refuseOpenat2As(refusal);
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::watchRemovals({});
    HolliskTest::refuseOpenat2As(0);
    HolliskTest::hideFolderMoves(false);
    const QByteArrayList asked = HolliskTest::fileSystemsAsked();
    HolliskTest::tellFileSystemType({}, 0);
    QVERIFY(moved);
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("keep.txt"))));
    // The project directory moved away holds the wizard's files too.
    const int kept = HolliskTest::filesBelow(folder.isEmpty() ? movedTo + QStringLiteral("/Export") : movedTo);
    QCOMPARE(kept, total - kMoveAt);
    // Asked once, where it was opened, and nothing below it.
    QCOMPARE(asked, QByteArrayList{exportPath});
    QVERIFY(!QFileInfo::exists(reports) || folder == QLatin1String("Export"));
    // A link in Export's place is not the clean-up's to remove, nor a folder
    // made there, nor what is in that one; any other goes.
    const QFileInfo inPlace(QFile::decodeName(from));
    if (inItsPlace == QLatin1String("link") || intoProject)
        QCOMPARE(inPlace.isSymLink(), folder == QLatin1String("Export"));
    if (inItsPlace == QLatin1String("folder") || inItsPlace == QLatin1String("same folders"))
        QCOMPARE(inPlace.isDir(), folder == QLatin1String("Export"));
}

// A folder two or three levels above the one being emptied leaves Export/
// at the 100th of the 150 removals there: neither the emptied folder's
// parent nor Export/ changes, so only a check of every level on the way
// tells it. What went keeps all it held but the file removed in that instant.
// Also 600 levels deep on a bound root where no folder is watched, where
// the check walks down from Export/ and must look at each level on the way.

void ExportCleanupTest::folderFarAboveMovedOut_data()
{
    // Levels above the emptied folder.
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("deepOnBoundRoot");
    for (int refused = 0; refused < int(std::size(HolliskTest::kOpenat2Refusals)); ++refused) {
        const char* how = HolliskTest::kOpenat2Refusals[refused].rowSuffix;
        QTest::addRow("reports/d, three levels above%s", how) << 3 << refused << false;
        QTest::addRow("reports/d/d, two levels above%s", how) << 2 << refused << false;
    }
    QTest::addRow("two levels above%s, 600 levels deep on a bound root", HolliskTest::kOpenat2Refusals[3].rowSuffix)
        << 2 << 3 << true;
}

void ExportCleanupTest::folderFarAboveMovedOut()
{
    QFETCH(int, above);
    QFETCH(int, refusal);
    QFETCH(bool, deepOnBoundRoot);
    if (deepOnBoundRoot) {
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();
        const QString notBound = bindTemporaryFolder();
        QVERIFY2(notBound.isEmpty(), qPrintable(notBound));
    }
    constexpr int kFiles = 150;
    constexpr int kMoveAt = 100;
    const int levels = deepOnBoundRoot ? kBelowTheClimb + 4 : 4;
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    // Through folders opened in turn: the path may be too long.
    QVERIFY(HolliskTest::makeFolderChain(reports, levels));
    const int emptied = HolliskTest::openChain(reports, levels);
    QVERIFY(emptied >= 0);
    const bool made = HolliskTest::makeFiles(emptied, kFiles - 1);
    ::close(emptied);
    QVERIFY(made);
    // The folder above the one that moves.
    const int movedFrom = HolliskTest::openChain(reports, levels - above - 1);
    QVERIFY(movedFrom >= 0);
    const auto closeMovedFrom = qScopeGuard([movedFrom] { ::close(movedFrom); });
    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    const QString movedTo = outside.filePath(QStringLiteral("moved"));
    std::atomic<int> filesRemoved{0};
    std::atomic<bool> moved{false};
    HolliskTest::watchRemovals([&](bool isFolder) {
        if (!isFolder && ++filesRemoved == kMoveAt)
            moved = ::renameat(movedFrom, "d", AT_FDCWD, QFile::encodeName(movedTo).constData()) == 0;
    });
    HolliskTest::refuseOpenat2As(refusal);
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::watchRemovals({});
    HolliskTest::refuseOpenat2As(0);
    QVERIFY(moved);
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QCOMPARE(HolliskTest::filesBelow(movedTo), kFiles - kMoveAt);
    QVERIFY(!QFileInfo::exists(reports));
}

// The folder being emptied moves out of the project with its last file's
// removal, after that removal's check: its ".." is then no longer the
// folder above it, and the climb must not go on in the folder it is now in.

void ExportCleanupTest::folderMovedOutBeforeTheClimb_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("refusal");
    for (int refused = 0; refused < int(std::size(HolliskTest::kOpenat2Refusals)); ++refused) {
        const char* how = HolliskTest::kOpenat2Refusals[refused].rowSuffix;
        QTest::addRow("reports/d%s", how) << "reports/d" << refused;
        QTest::addRow("reports/d/e%s", how) << "reports/d/e" << refused;
    }
}

void ExportCleanupTest::folderMovedOutBeforeTheClimb()
{
    QFETCH(QString, folder);
    QFETCH(int, refusal);
    constexpr int kFiles = 20;
    const QString emptied = m_fixture->projectFile(QStringLiteral("Export/") + folder);
    QVERIFY(QDir().mkpath(emptied));
    for (int i = 0; i < kFiles; ++i)
        QVERIFY(touch(emptied + QStringLiteral("/f%1.html").arg(i)));
    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    const QStringList precious{QStringLiteral("keep.txt"), QStringLiteral("inner/keep.txt")};
    for (const QString& file : precious) {
        QVERIFY(QDir().mkpath(QFileInfo(outside.filePath(file)).path()));
        QVERIFY(touch(outside.filePath(file)));
    }
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    const QByteArray from = QFile::encodeName(emptied);
    const QByteArray to = QFile::encodeName(outside.filePath(QStringLiteral("moved")));
    std::atomic<bool> moved{false};
    // Before the last file's unlinkat, its check passed: the folder goes, then that file.
    HolliskTest::watchRemovals([&](bool isFolder) {
        if (isFolder || moved || QDir(emptied).entryList(QDir::Files).size() != 1)
            return;
        moved = ::rename(from.constData(), to.constData()) == 0;
    });
    HolliskTest::refuseOpenat2As(refusal);
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::watchRemovals({});
    HolliskTest::refuseOpenat2As(0);
    QVERIFY(moved);
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    for (const QString& file : precious)
        QVERIFY2(QFile::exists(outside.filePath(file)), qPrintable(file));
    QVERIFY(QFileInfo(outside.filePath(QStringLiteral("moved"))).isDir());
    QVERIFY(!QFileInfo::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
}

QTEST_MAIN(ExportCleanupTest)
#include "exportcleanup_test.moc"
