// The hold on the project directory on the pages after the welcome page: a
// folder removed and made again, or a file system mounted over it, while the
// wizard is on a later page. Where a second wizard (another process) took
// the folder at that path, the next write is refused with that wizard named,
// the page stays and nothing is written there; where nobody did, the folder
// is held again and every file of the run written into it.

#include "app/projectdirectorylock.h"
#include "dbinfo/utf8environment.h"
#include "largefolders.h"
#include "pages/executionpage.h"
#include "pages/summarypage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/pages/cleanup/privatemounts.h"
#include "tests/pages/cleanup/removalwatch.h"
#include "tests/pages/projectdirectoryholder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSysInfo>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int kRunTimeoutMs = 30000;

// A second wizard: a copy of this program holding `directory` until stopped.
class SecondWizard
{
public:
    explicit SecondWizard(const QString& directory)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHoldVariable), directory);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        m_process.waitForStarted();
    }
    ~SecondWizard() { stop(); }

    // "held", or what the program was told instead.
    QString outcome()
    {
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(30000);
        if (m_process.canReadLine())
            return QString::fromUtf8(m_process.readLine()).trimmed();
        m_process.waitForFinished();
        return QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    }
    qint64 processId() const { return m_process.processId(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

bool holds(const QString& directory)
{
    ProjectDirectoryLock other;
    return !other.hold(directory);
}

QStringList entriesOf(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class ProjectHoldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void folderSwappedOnALaterPage_data();
    void folderSwappedOnALaterPage();
    void folderSwappedDuringALongCleanup_data();
    void folderSwappedDuringALongCleanup();
};

void ProjectHoldTest::cleanup()
{
    qunsetenv("DUNMERE_STANDIN_MODE");
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ProjectHoldTest::folderSwappedOnALaterPage_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<bool>("mountOver"); // else removed and made again
    QTest::addColumn<bool>("secondWizard");
    QTest::newRow("removed on Source, taken by a second wizard") << int(BasePage::SourcePageId) << false << true;
    QTest::newRow("removed on Source, taken by nobody") << int(BasePage::SourcePageId) << false << false;
    QTest::newRow("removed on Summary, taken by a second wizard") << int(BasePage::SummaryPageId) << false << true;
    QTest::newRow("removed on Summary, taken by nobody") << int(BasePage::SummaryPageId) << false << false;
    QTest::newRow("mounted over on Objects, taken by a second wizard") << int(BasePage::ObjectsPageId) << true << true;
    QTest::newRow("mounted over on Objects, taken by nobody") << int(BasePage::ObjectsPageId) << true << false;
    QTest::newRow("mounted over on Summary, taken by a second wizard") << int(BasePage::SummaryPageId) << true << true;
}

// Next on `pageId` (Execute on the summary) after the folder was swapped.
void ProjectHoldTest::folderSwappedOnALaterPage()
{
    QFETCH(int, pageId);
    QFETCH(bool, mountOver);
    QFETCH(bool, secondWizard);
    // A mount made here would be everyone's: the row runs in a mount namespace of its own.
    if (mountOver)
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();

    PageFixture fixture;
    QVERIFY(fixture.walkTo(pageId));
    TestHollisk& window = *fixture.window;
    QList<MessageBoxRequest>& messages = fixture.answers.messages;
    QVERIFY(messages.isEmpty());
    const QString project = fixture.project.path();
    const QString projectFile = project + QStringLiteral("/dunmere.xml");
    const QString iniFile = project + QStringLiteral("/dunmere_wzd.ini");
    const QString lockFile = project + QLatin1Char('/') + ProjectDirectoryLock::kFileName;
    const bool onSummary = pageId == BasePage::SummaryPageId;
    const bool onSource = pageId == BasePage::SourcePageId;
    // Another login: Next reads the source again, and the reading writes dbinfo.log.
    if (onSource)
        window.getSourcePage()->userNameEdit->setText(QStringLiteral("bob"));

    bool mounted = false;
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(project).constData(), MNT_DETACH);
    });
    if (mountOver) {
        mounted = ::mount("tmpfs", QFile::encodeName(project).constData(), "tmpfs", 0, "size=4m,mode=0700") == 0;
        QVERIFY2(mounted, std::strerror(errno));
    } else {
        QVERIFY(QDir(project).removeRecursively());
    }
    std::optional<SecondWizard> other;
    if (secondWizard) {
        QVERIFY(QDir().mkpath(project));
        other.emplace(project);
        QCOMPARE(other->outcome(), QStringLiteral("held"));
    }

    window.next();
    QVERIFY(fixture.waitWhileCleaning());
    if (secondWizard) {
        // Told who holds it; the page stays and the other's folder has only its lock file.
        QCOMPARE(window.currentId(), pageId);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().icon, QMessageBox::Critical);
        const QString heldBy = QStringLiteral("Another Hollisk window (process %1 on %2) uses the project directory")
                                   .arg(other->processId())
                                   .arg(QSysInfo::machineHostName());
        QVERIFY2(messages.first().text.startsWith(heldBy), qPrintable(messages.first().text));
        QCOMPARE(entriesOf(project), QStringList{ProjectDirectoryLock::kFileName});
        QVERIFY(window.getTaskStatusList().isEmpty());
        QVERIFY(holds(project));
        if (onSummary) {
            // Execute again while the other holds it: told again, still nothing written.
            window.next();
            QCOMPARE(window.currentId(), pageId);
            QCOMPARE(messages.size(), 2);
            QCOMPARE(entriesOf(project), QStringList{ProjectDirectoryLock::kFileName});
        }
        // Once the other has ended, the folder is this wizard's.
        other->stop();
        messages.clear();
        window.next();
        QVERIFY(fixture.waitWhileCleaning());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.isEmpty() ? QString() : messages.first().text));
        QVERIFY(window.currentId() > pageId);
    } else {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.isEmpty() ? QString() : messages.first().text));
        QVERIFY(window.currentId() > pageId);
    }

    // Held again, with every file of the run in the folder now at that path.
    QVERIFY(holds(project));
    QVERIFY(QFileInfo(lockFile).isFile());
    if (onSource) {
        QVERIFY(QFileInfo(project + QStringLiteral("/dbinfo.log")).isFile());
        window.hide();
        return;
    }
    QVERIFY(QFileInfo(projectFile).isFile());
    QFile written(projectFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("orders"));
    if (onSummary) {
        QVERIFY(QFileInfo(iniFile).isFile());
        QTRY_VERIFY_WITH_TIMEOUT(window.getExecutionPage()->getStateStr() != ExecutionPage::kStateStarted,
                                 kRunTimeoutMs);
        QCOMPARE(window.getExecutionPage()->getStateStr(), ExecutionPage::kStateFinished);
    }
    window.hide();
}

// Execute with an output folder that takes long to empty: meanwhile the
// project directory is moved away and a new one made at its path, which a
// second wizard may take. Once the clean-up is over the folder is asked for
// again before anything is written: refused with that wizard named, or held
// again and every file of the run written into it. The folder moved away
// keeps its output but the file being removed at the move.

void ProjectHoldTest::folderSwappedDuringALongCleanup_data()
{
    QTest::addColumn<bool>("secondWizard");
    QTest::newRow("taken by a second wizard") << true;
    QTest::newRow("taken by nobody") << false;
}

void ProjectHoldTest::folderSwappedDuringALongCleanup()
{
    QFETCH(bool, secondWizard);
    constexpr int kFiles = 50;
    PageFixture fixture;
    TestHollisk& window = *fixture.window;
    QList<MessageBoxRequest>& messages = fixture.answers.messages;
    const QString project = fixture.project.path();
    const QString away = project + QStringLiteral("-away");
    const auto removeAway = qScopeGuard([&] { HolliskTest::removeTree(away); });
    QVERIFY(HolliskTest::makeWideFolder(project + QStringLiteral("/Export/reports"), 1, kFiles));
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));

    // The clean-up waits at its first removal until the folder is swapped.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool reached = false;
    bool open = false;
    HolliskTest::watchRemovals([&](bool) {
        std::unique_lock<std::mutex> lock(gateMutex);
        reached = true;
        gateChanged.notify_all();
        gateChanged.wait(lock, [&] { return open; });
    });
    const auto openGate = [&] {
        {
            const std::lock_guard<std::mutex> lock(gateMutex);
            open = true;
        }
        gateChanged.notify_all();
    };
    const auto unwatch = qScopeGuard([&] {
        openGate();
        HolliskTest::watchRemovals({});
    });
    window.next();
    QCOMPARE(window.currentId(), int(BasePage::ExecutionPageId));
    ExecutionPage* page = window.getExecutionPage();
    QVERIFY(page->isCleaning());
    {
        std::unique_lock<std::mutex> lock(gateMutex);
        QVERIFY(gateChanged.wait_for(lock, std::chrono::milliseconds(kRunTimeoutMs), [&] { return reached; }));
    }
    QVERIFY(QDir().rename(project, away));
    QVERIFY(QDir().mkpath(project));
    std::optional<SecondWizard> other;
    if (secondWizard) {
        other.emplace(project);
        QCOMPARE(other->outcome(), QStringLiteral("held"));
    }
    openGate();
    QTRY_VERIFY_WITH_TIMEOUT(!page->isCleaning(), kRunTimeoutMs);
    QCOMPARE(HolliskTest::filesBelow(away + QStringLiteral("/Export/reports")), kFiles - 1);

    if (secondWizard) {
        QCOMPARE(messages.size(), 1);
        const QString heldBy = QStringLiteral("Another Hollisk window (process %1 on %2) uses the project directory")
                                   .arg(other->processId())
                                   .arg(QSysInfo::machineHostName());
        QVERIFY2(messages.first().text.startsWith(heldBy), qPrintable(messages.first().text));
        QCOMPARE(page->getStateStr(), ExecutionPage::kStateNotStarted);
        QVERIFY(window.getTaskStatusList().isEmpty());
        QCOMPARE(entriesOf(project), QStringList{ProjectDirectoryLock::kFileName});
    } else {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.isEmpty() ? QString() : messages.first().text));
        QTRY_VERIFY_WITH_TIMEOUT(page->getStateStr() != ExecutionPage::kStateStarted, kRunTimeoutMs);
        QCOMPARE(page->getStateStr(), ExecutionPage::kStateFinished);
        QVERIFY(holds(project));
        QVERIFY(QFileInfo(project + QStringLiteral("/dunmere.xml")).isFile());
        QVERIFY(QFileInfo(project + QStringLiteral("/dunmere_wzd.ini")).isFile());
    }
    window.hide();
}

int main(int argc, char* argv[])
{
    // Before the application object and Qt Test's watchdog thread.
    Utf8Environment::settle();
    if (qEnvironmentVariableIsSet(kHoldVariable)) {
        QCoreApplication app(argc, argv);
        return holdUntilInputCloses(qEnvironmentVariable(kHoldVariable));
    }
    QApplication app(argc, argv);
    ProjectHoldTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "projecthold_test.moc"
