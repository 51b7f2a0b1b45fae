// The execution page in the real window: starting the engine stand-in, its
// "Total:" summary, state text and buttons, and the runs that cannot start,
// crash or are terminated.

#include "dbinfo/systemreason.h"
#include "dbinfo/utf8environment.h"
#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "largefolders.h"
#include "pages/outputlinelimiter.h"
#include "tests/execution/heldeventports.h"
#include "tests/execution/programwithloader.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"
#include "tests/support/loopstallmeter.h"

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
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

class ExecutionPageTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init() { setUpPage(); }
    void cleanup() { tearDownPage(); }

    void runToTheEnd();
    void splitTotalLineIsCounted();
    void markersMoveTheBarWithEveryPortTaken_data();
    void markersMoveTheBarWithEveryPortTaken();
    void totalsFromPieces_data();
    void totalsFromPieces();
    void engineMissing();
    void engineLoaderMissing_data();
    void engineLoaderMissing();
    void terminateSaysTerminated();
    void endingTheRunEndsTheEnginesChildren_data();
    void endingTheRunEndsTheEnginesChildren();
    void crashHalfWay();
    void backwardJumpStaysWhileTheEngineRuns();
    void unsuccessfulRunsStopShort_data();
    void unsuccessfulRunsStopShort();
    void engineInheritsNoDescriptors();
    void engineStderrReachesTheOutputLog();
    void engineOptionsFileUnwritableBeforeRun();
    void refusalNamesProjectDirectoryOnce();
    void emptyStatusListIsIncomplete();
};

void ExecutionPageTest::runToTheEnd()
{
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
    QVERIFY2(log().contains(QLatin1String("Command line:\n\"")), qPrintable(log()));
    QVERIFY(log().contains(QLatin1String("/P=***")));
    QVERIFY(!log().contains(m_fixture->window->password));
    QVERIFY(log().contains(QLatin1String("Process started.")));
    // While the engine runs: the page's own buttons, Back disabled.
    QVERIFY(shown(*m_fixture->window, QWizard::CustomButton2));
    QVERIFY(shown(*m_fixture->window, QWizard::CustomButton3));
    QVERIFY(!shown(*m_fixture->window, QWizard::NextButton));

    QProgressBar* bar = page()->progressBar->progressBar;
    QCOMPARE(bar->maximum(), YvQtWidgets::ExecutionWatcherQObject::kProgressResolution);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(log().endsWith(QLatin1String("Process finished.")));
    // The engine's events and the end of the run move the bar to its end.
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->format().startsWith(QLatin1String("Assessment process 100")));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
    QVERIFY(!shown(*m_fixture->window, QWizard::CustomButton3));
    QVERIFY(m_fixture->window->button(QWizard::NextButton)->isEnabled());
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports/MigrationAssessment_Report.html"))));
    QVERIFY(m_fixture->answers.messages.isEmpty());
}

void ExecutionPageTest::splitTotalLineIsCounted()
{
    StandinModeGuard mode("split-total");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
}

void ExecutionPageTest::markersMoveTheBarWithEveryPortTaken_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("whole markers") << QByteArray("slow");
    QTest::newRow("split markers") << QByteArray("split-progress");
}

// With no event port to bind, the engine is asked for its progress markers,
// and they move the bar while it runs, in order, whole or split between
// two reads.

void ExecutionPageTest::markersMoveTheBarWithEveryPortTaken()
{
    QFETCH(QByteArray, mode);
    StandinModeGuard standin(mode);
    qputenv("DUNMERE_STANDIN_DELAY_MS", "30");
    // A port that another program frees between the look and the run lets the
    // run bind it: that attempt starts again, with a fresh window.
    std::vector<std::unique_ptr<HeldPort>> blockers;
    QList<int> whileRunning;
    for (int attempt = 1;; ++attempt) {
        blockers.clear();
        QString error;
        const int elsewhere = takeEventPorts(blockers, error);
        QVERIFY2(elsewhere >= 0, qPrintable(error));
        whileRunning.clear();
        connect(page()->progressBar->progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            if (page()->getStateStr() == ExecutionPage::kStateStarted && value > 0)
                whileRunning << value;
        });
        QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
        if (elsewhere == 0 || attempt == 5 || !log().contains(QLatin1String("Switch /EVENTPORT")))
            break;
        qInfo("attempt %d: a port another program held was freed meanwhile", attempt);
        m_fixture = std::make_unique<PageFixture>();
    }
    qunsetenv("DUNMERE_STANDIN_DELAY_MS");
    QVERIFY(log().contains(QLatin1String("Switch /SHOWPROGRESS")));
    QVERIFY(!log().contains(QLatin1String("Switch /EVENTPORT")));

    // The markers of the two object groups and of the report: a third, two
    // thirds, all.
    const int full = YvQtWidgets::ExecutionWatcherQObject::kProgressResolution;
    QCOMPARE(whileRunning, (QList<int>{int(0.3333 * full), int(0.6667 * full), full}));
    QProgressBar* bar = page()->progressBar->progressBar;
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->format().startsWith(QLatin1String("Assessment process 100")));
}

void ExecutionPageTest::totalsFromPieces_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("summary");
    QTest::newRow("two pieces") << QStringList{"Total: 3 view(s),\n", "Total: 12 table(s),\n"}
                                << "3 view(s), 12 table(s)";
    QTest::newRow("no comma adds nothing") << QStringList{"Total: 5 error(s)\n"} << "";
    QTest::newRow("split inside the item") << QStringList{"x\nTotal: 3 vi", "ew(s),\n"} << "3 view(s)";
    QTest::newRow("split inside the word Total") << QStringList{"Tot", "al: 7 user account(s),"} << "7 user account(s)";
    QTest::newRow("split before the comma")
        << QStringList{"Total: 1 table(s)", ",\nTotal: 2 view(s),"} << "1 table(s), 2 view(s)";
    QTest::newRow("two items in one piece")
        << QStringList{"Total: 1 table(s), Total: 2 view(s),"} << "1 table(s), 2 view(s)";
    QTest::newRow("matched item not counted twice") << QStringList{"Total: 4 table(s),", " and more\n"} << "4 table(s)";
}

void ExecutionPageTest::totalsFromPieces()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, summary);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    for (const QString& piece : pieces)
        feed(piece);
    QCOMPARE(page()->getTotalSummary(), summary);
    QVERIFY(log().endsWith(pieces.join(QString())));
}

void ExecutionPageTest::engineMissing()
{
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    const QString command = m_fixture->window->getAssessmentCommandLineString();
    // The runner's error line follows the command text on a line of its own
    // and says why; the message names the engine the runner really tried.
    const QString error = QStringLiteral("ERROR: Unable to start process. %1/Dunmere: %2.")
                              .arg(QDir::toNativeSeparators(noEngine.path()), systemReason(ENOENT));
    QVERIFY2(log().contains(command + QLatin1Char('\n') + error), qPrintable(log()));
    QVERIFY(log().contains(QStringLiteral("Process %1/Dunmere can't be started.").arg(noEngine.path())));
    QVERIFY(!log().contains(QLatin1String("dunmere.exe")));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
}

void ExecutionPageTest::engineLoaderMissing_data()
{
    QTest::addColumn<quint16>("machine");
    QTest::addColumn<bool>("loaderNamed");
    // 0: this machine's, as the program was built.
    QTest::newRow("this machine's engine") << quint16(0) << true;
    QTest::newRow("an engine for AArch64") << quint16(EM_AARCH64) << false;
    QTest::newRow("an engine for RISC-V") << quint16(EM_RISCV) << false;
}

// An engine whose program loader is missing is told by the loader's name,
// not by a "No such file" for the engine that is there. One built for
// another machine the system refuses before it looks for a loader: its own
// reason, as a real execve of the engine gives it, stands.
void ExecutionPageTest::engineLoaderMissing()
{
    QFETCH(quint16, machine);
    QFETCH(bool, loaderNamed);
    QTemporaryDir engineDir;
    QByteArray program = programWithLoader("/no/such/ld.so");
    if (machine != 0)
        program = withElfHeaderField(program, ElfHeaderField::Machine, machine);
    QVERIFY(!program.isEmpty());
    QFile engine(engineDir.filePath(QStringLiteral("Dunmere")));
    QVERIFY(engine.open(QIODevice::WriteOnly) && engine.write(program) == program.size());
    engine.close();
    QVERIFY(engine.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const int refusal = execRefusal(engine.fileName());
    QVERIFY2(refusal != 0, "the system runs the engine");
    m_fixture->useEngineFrom(engineDir.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString reason = loaderNamed
                               ? QStringLiteral("the program loader /no/such/ld.so named in it cannot be run: %1")
                                     .arg(systemReason(refusal))
                               : systemReason(refusal);
    const QString error = QStringLiteral("ERROR: Unable to start process. %1/Dunmere: %2.")
                              .arg(QDir::toNativeSeparators(engineDir.path()), reason);
    QVERIFY2(log().contains(error), qPrintable(log()));
    QVERIFY(page()->isComplete());
}

void ExecutionPageTest::terminateSaysTerminated()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QVERIFY(!page()->isComplete());
    QVERIFY(!page()->backButton->isEnabled());

    // The state reported during the end notification must already be "terminated".
    QStringList statesSeen;
    connect(page()->watcher, &YvQtWidgets::ExecutionWatcherQObject::executionFinished, this,
            [&] { statesSeen << page()->getStateStr(); });
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QCOMPARE(statesSeen, QStringList{ExecutionPage::kStateTerminated});
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QVERIFY(log().endsWith(QLatin1String("Process terminated by user.")));
    QVERIFY(!log().contains(QLatin1String("Process finished.")));
    QScrollBar* bar = page()->logWindow->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    // Complete once the killed engine's end and its last output are in.
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
    // The bar stops where it stood and says why; it never reads 100 %.
    QProgressBar* progress = page()->progressBar->progressBar;
    QVERIFY2(progress->format().startsWith(QLatin1String("Assessment process terminated")),
             qPrintable(progress->format()));
    QVERIFY(!progress->format().contains(QLatin1String("100")));
    QVERIFY(progress->value() < progress->maximum());
    QVERIFY(!page()->progressBar->timer->isActive());
    QTest::qWait(100);
    QVERIFY(progress->value() < progress->maximum());

    // A second press, with nothing running, changes nothing.
    const QString before = log();
    page()->terminateAssesmentTool();
    QCOMPARE(log(), before);
    QTest::qWait(200);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
}

// The engine's own children go with it: on Terminate, when the user closes
// the wizard during a run (Cancel, then No to saving), after which the
// program ends and the window is destroyed, and when the engine ends by
// itself and leaves a helper running, holding its output or not, whether the
// wizard stays open or is closed at once (the helper ignoring SIGTERM is
// given no grace then).

void ExecutionPageTest::endingTheRunEndsTheEnginesChildren_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("runEndsByItself");
    QTest::addColumn<bool>("closeWizard");
    QTest::newRow("Terminate") << QByteArray("spawn-child") << false << false;
    QTest::newRow("Cancel, No") << QByteArray("spawn-child") << false << true;
    QTest::newRow("exit 0, helper holds the output") << QByteArray("helper:keeps-output:exit:0") << true << false;
    QTest::newRow("exit 3, helper closed the output") << QByteArray("helper:closes-output:exit:3") << true << false;
    QTest::newRow("crash, helper ignores SIGTERM")
        << QByteArray("helper:keeps-output,ignores-term:crash") << true << false;
    QTest::newRow("exit 0, then Cancel at once")
        << QByteArray("helper:keeps-output,ignores-term:exit:0") << true << true;
    // Helpers that left the engine's group and session.
    QTest::newRow("exit 0, helper in its own session") << QByteArray("helper:setsid:exit:0") << true << false;
    QTest::newRow("exit 3, shell's job") << QByteArray("helper:shell-job:exit:3") << true << false;
    QTest::newRow("Terminate, double fork") << QByteArray("helper:double-fork,setsid:hang") << false << false;
    QTest::newRow("Cancel, No, shell's job") << QByteArray("helper:shell-job:hang") << false << true;
    QTest::newRow("exit 0, own session ignoring SIGTERM, then Cancel at once")
        << QByteArray("helper:setsid,ignores-term:exit:0") << true << true;
}

void ExecutionPageTest::endingTheRunEndsTheEnginesChildren()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, runEndsByItself);
    QFETCH(bool, closeWizard);
    StandinModeGuard standin(mode);
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    SpawnedProcesses spawned;
    QTRY_VERIFY_WITH_TIMEOUT((spawned = SpawnedProcesses::fromOutput(log())).child != 0, kRunTimeoutMs);
    // The run is over once the helper's grace is; to close the wizard within
    // it, the engine's own end is enough.
    if (runEndsByItself && closeWizard)
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(spawned.engine), kRunTimeoutMs);
    else if (runEndsByItself)
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    else
        QVERIFY(processRuns(spawned.engine));

    if (closeWizard) {
        // Within the helper's grace, unless this machine is very slow.
        const bool helperRanAtClose = processRuns(spawned.child);
        cancelTheRun();
        QVERIFY(!m_fixture->window->isVisible());
        m_fixture->window.reset();
        // Gone with the window, without a moment's wait.
        const bool outlived = helperRanAtClose && processRuns(spawned.child);
        killGroupLeftovers(spawned.engine);
        QVERIFY2(!outlived, qPrintable(QStringLiteral("the engine's child %1 outlives the window").arg(spawned.child)));
    } else if (!runEndsByItself) {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    }
    const bool engineEnded = waitUntilEnded(spawned.engine, kRunTimeoutMs);
    const bool groupEnded = waitUntilGroupEnded(spawned.engine, kRunTimeoutMs);
    const bool childEnded = waitUntilEnded(spawned.child, kRunTimeoutMs);
    killGroupLeftovers(spawned.engine);
    if (!childEnded)
        ::kill(pid_t(spawned.child), SIGKILL);
    QVERIFY(engineEnded);
    QVERIFY2(groupEnded && childEnded, qPrintable(QStringLiteral("the engine's child %1 lives on").arg(spawned.child)));
}

void ExecutionPageTest::crashHalfWay()
{
    StandinModeGuard mode("crash-midway");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(log().contains(QLatin1String("Assessing")));
    QVERIFY(page()->getTotalSummary().isEmpty());
    QVERIFY(page()->isComplete());
}

// The step panel cannot take the user away from a running engine; once the
// run is over, the same press goes back.

void ExecutionPageTest::backwardJumpStaysWhileTheEngineRuns()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QListWidget* steps = page()->stepList();
    const auto pressRow = [steps](int row) {
        QListWidgetItem* item = steps->item(row);
        QVERIFY(item->flags() & Qt::ItemIsEnabled);
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualItemRect(item).center());
    };
    for (int row : {5, 0}) {
        pressRow(row);
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
        QCOMPARE(steps->currentRow(), int(BasePage::ExecutionPageId));
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
        QVERIFY(!page()->isComplete());
    }
    m_fixture->window->changePage(BasePage::SummaryPageId);
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));

    page()->terminateAssesmentTool();
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    pressRow(BasePage::SummaryPageId);
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::SummaryPageId));
}

// A run that crashes or fails never looks complete; the next good run does.

void ExecutionPageTest::unsuccessfulRunsStopShort_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("crash half way") << QByteArray("crash-midway");
    QTest::newRow("crash at once") << QByteArray("crash");
    QTest::newRow("exit code 3") << QByteArray("exit:3");
}

void ExecutionPageTest::unsuccessfulRunsStopShort()
{
    QFETCH(QByteArray, mode);
    {
        StandinModeGuard guard(mode.constData());
        QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    }
    QProgressBar* bar = page()->progressBar->progressBar;
    QVERIFY2(bar->format().startsWith(QLatin1String("Assessment process failed")), qPrintable(bar->format()));
    QVERIFY(!bar->format().contains(QLatin1String("100")));
    QVERIFY(bar->value() < bar->maximum());
    QVERIFY(page()->isComplete());

    m_fixture->window->back();
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY2(bar->format().startsWith(QLatin1String("Assessment process 100")), qPrintable(bar->format()));
}

void ExecutionPageTest::engineInheritsNoDescriptors()
{
    StandinModeGuard mode("list-fds");
    // Something to inherit even when another program holds every event port
    // and the run has no event socket: a socket opened without close-on-exec,
    // as a library may open one.
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    QVERIFY2(socket >= 0, std::strerror(errno));
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    QVERIFY(!(::fcntl(socket, F_GETFD) & FD_CLOEXEC));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);

    static const QRegularExpression line(QStringLiteral("^open descriptor (\\d+): (.*)$"),
                                         QRegularExpression::MultilineOption);
    QStringList inherited;
    int listed = 0;
    for (auto it = line.globalMatch(log()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++listed;
        const int fd = match.captured(1).toInt();
        if (fd > 2 && match.captured(2) != QLatin1String("(listing)"))
            inherited << match.captured(0);
    }
    QVERIFY2(listed >= 4, qPrintable(log()));
    QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(QLatin1Char('\n'))));
}

// What the engine writes on standard error goes to Export/engine_output.log
// as its standard output does.
void ExecutionPageTest::engineStderrReachesTheOutputLog()
{
    StandinModeGuard mode("stdio-order");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    for (const char* line : {"stdout 1\n", "stderr 2\n", "stdout 3\n"}) {
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(outputLogPath()).contains(QLatin1String(line)),
                                  qPrintable(line + readAll(outputLogPath())), kRunTimeoutMs);
        QVERIFY2(log().contains(QLatin1String(line)), qPrintable(log()));
    }
}

void ExecutionPageTest::engineOptionsFileUnwritableBeforeRun()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    const QString ini = m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"));
    QVERIFY(QFile::remove(ini) && QDir().mkpath(ini));

    m_fixture->window->next();
    QVERIFY(m_fixture->waitWhileCleaning());
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY(m_fixture->answers.messages.first().text.contains(QLatin1String("INI file")));
    QVERIFY(log().contains(QLatin1String("INI file")));
    QVERIFY(!log().contains(QLatin1String("Process started.")));
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(QFileInfo(ini).isDir());
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
}

// The refusal names the directory once and then the system's reason; a
// reason that carried the INI file's path would name the directory again.

void ExecutionPageTest::refusalNamesProjectDirectoryOnce()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString projectDir = QDir::toNativeSeparators(m_fixture->project.path());
    const QString ini = m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"));
    QVERIFY(QFile::remove(ini) && QDir().mkpath(ini));

    m_fixture->window->next();
    QVERIFY(m_fixture->waitWhileCleaning());
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString text = m_fixture->answers.messages.first().text;
    QVERIFY2(text.count(projectDir) == 1, qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1Char('\n') + HolliskTest::systemReason(EISDIR)), qPrintable(text));
    // The log shows the same text.
    QVERIFY2(log().count(projectDir) == 1, qPrintable(log()));
}

void ExecutionPageTest::emptyStatusListIsIncomplete()
{
    // Before any run the runner has no task.
    page()->backButton->setEnabled(true);
    QVERIFY(!page()->isComplete());
    QVERIFY(page()->backButton->isEnabled());
    page()->backButton->setEnabled(false);
    QVERIFY(!page()->isComplete());
    QVERIFY(!page()->backButton->isEnabled());
}

// Lines longer than the view shows are cut, with a note of what is left out
// (in characters, a pair of UTF-16 halves being one); the log file keeps the
// output whole, and "Total:" items inside or after long lines still count.
// In the expected view, "#N" stands for the note on N characters.

QTEST_MAIN(ExecutionPageTest)
#include "executionpage_test.moc"
