// The engine run controller against the engine stand-in: preparation (command
// line, project and INI files), runs to their end, failures to start, crashes,
// termination, progress from events and the fall-back when no port is free.

#include "dbinfo/systemreason.h"
#include "dbinfo/utf8environment.h"
#include "execution/dunmereassessmentmode.h"
#include "execution/task.h"
#include "heldeventports.h"
#include "runtestsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <vector>

using YvQtInterlayers::ToolExecution::DunmereAssessmentMode;
using YvQtInterlayers::ToolExecution::DunmereExecution;
using YvQtTasks::TaskExitStatus;
using YvQtTasks::TaskState;
namespace Progress = YvQtTasks::Progress;

namespace {
// Upper bound in milliseconds for a wait on the engine. The waits poll and return as soon as their
// condition holds, so a normal run never spends this long.
constexpr int kRunTimeoutMs = 30000;

} // namespace

// Drives one DunmereAssessmentMode per test through initExecution(), run() and the wait for the
// end, then compares what the watcher recorded, the task status list and the files in a temporary
// project directory. Choices must be set on the wizard before initExecution(), because that is
// where the command line and the files are made. The waits keep the event loop turning, which lets
// the end of a run reach the watcher. The fixture object serves all tests in turn, so init() and
// cleanup() renew its state around each one.
class RunControllerTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void workingDirectory_data();
    void workingDirectory();
    void nothingBeforePreparation();
    void preparationWritesFilesAndMasksPassword();
    void resultDirectoryLosesOneSlash_data();
    void resultDirectoryLosesOneSlash();
    void traceFollowsEachPreparation();
    void systemSchemasGoIntoNewProjectFile_data();
    void systemSchemasGoIntoNewProjectFile();
    void failedWritesFailPreparation_data();
    void failedWritesFailPreparation();

    void runToTheEndWithEvents();
    void twoRunsReportOnce();
    void newWatcherReplacesOld();
    void engineMissing();
    void runWithoutPreparation();
    void engineCrashesHalfWay();
    void engineExitsWithError();
    void terminateHangingEngine();
    void invalidUtf8Output();
    void noFreePortFallsBack();

private:
    // The runner keeps a raw pointer to the wizard, and the wizard works in the directory, so they
    // are made in this order and given up in reverse.
    std::unique_ptr<QTemporaryDir> m_project;
    std::unique_ptr<RunWizard> m_wizard;
    std::unique_ptr<DunmereAssessmentMode> m_runner;
    // Held by value and handed to run() by address, so it is emptied between runs and never
    // replaced.
    RecordingWatcher m_watcher;

    // The new runner is built before the assignment destroys the old one, and both point to the
    // same wizard. It starts without a command, so initExecution() has to come before the next
    // run(). The engine is expected beside the test program.
    void newRunner()
    {
        m_runner = std::make_unique<DunmereAssessmentMode>(m_wizard.get(), nullptr);
        m_runner->setWorkingDirectory(QCoreApplication::applicationDirPath());
    }
    // Starts the prepared run with its progress as events; false when another
    // program held every event port for kEventPortWaitMs. A port taken again
    // between the look and the run leaves that run without events: it is
    // waited for and made again on a fresh runner (the fall-back stays with a
    // runner).
    bool runWithEvents()
    {
        // Set once for all attempts, so the time taken by a run that fell back counts too. The
        // port is still looked at before the deadline is, so a free port is used even after the
        // time is up.
        const QDeadlineTimer deadline(kEventPortWaitMs);
        for (;;) {
            while (!eventPortFree()) {
                if (deadline.hasExpired())
                    return false;
                QTest::qWait(250);
            }
            m_runner->run(&m_watcher);
            // Meaningful only after run(): a runner that has tried no port yet gives the same
            // value, as nothingBeforePreparation() shows.
            if (m_runner->getProgressImplementation() == Progress::EventSystem)
                return true;
            // The caller's checks tell a run that did not end or a failed preparation.
            if (!QTest::qWaitFor([this] { return m_watcher.finished == 1; }, kRunTimeoutMs))
                return true;
            newRunner();
            // Without this the finished count of the abandoned run would end the caller's wait at
            // once, and runToTheEndWithEvents() would count two progress bar resets instead of
            // one.
            newWatcher();
            if (!m_runner->initExecution())
                return true;
        }
    }

    // Empties every field of the recording in place. A field added to RecordingWatcher has to be
    // cleared here too, or its values leak into the next test.
    void newWatcher()
    {
        m_watcher.output.clear(), m_watcher.progress.clear(), m_watcher.reports.clear(), m_watcher.finished = 0,
                                                                                         m_watcher.resets = 0;
    }
};

// Qt Test calls this before each test and each data row, and noFreePortFallsBack() also calls it
// by hand. The directory comes first because the wizard takes its path, and the wizard comes
// before the runner that points to it.
void RunControllerTest::init()
{
    m_project = std::make_unique<QTemporaryDir>();
    QVERIFY(m_project->isValid());
    m_wizard = std::make_unique<RunWizard>(m_project->path());
    newRunner();
    newWatcher();
}

// The runner goes first, while the wizard it points to still exists. The directory goes last and
// removes the project files with it.
void RunControllerTest::cleanup()
{
    m_runner.reset();
    m_wizard.reset();
    m_project.reset();
}

void RunControllerTest::workingDirectory_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("no trailing slash") << "/opt/dunmere"
                                       << "/opt/dunmere/";
    QTest::newRow("trailing slash") << "/opt/dunmere/"
                                    << "/opt/dunmere/";
    // An empty directory stays empty: a slash added here would turn it into the file system's
    // root.
    QTest::newRow("empty") << ""
                           << "";
}

void RunControllerTest::workingDirectory()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    m_runner->setWorkingDirectory(given);
    QCOMPARE(m_runner->getWorkingDirectory(), kept);
    // Preparation does not need an engine in the directory, so the made-up path of the rows is
    // good enough.
    QVERIFY(m_runner->initExecution());
    // The engine is always started by absolute path, never looked up through PATH.
    const QString program = m_runner->getEngineProgram();
    QVERIFY2(QDir::isAbsolutePath(program), qPrintable(program));
    QVERIFY(program.endsWith(QLatin1String("/Dunmere")));
    // For the empty row this sum would be the bare name "Dunmere", which the absolute path checked
    // above cannot equal.
    if (!kept.isEmpty())
        QCOMPARE(program, kept + QStringLiteral("Dunmere"));
}

void RunControllerTest::nothingBeforePreparation()
{
    QVERIFY(m_runner->getTasksExecutionCommands().isEmpty());
    QVERIFY(m_runner->getTaskStatusList().isEmpty());
    // The event channel is the starting value, before any port has been tried.
    QCOMPARE(m_runner->getProgressImplementation(), Progress::EventSystem);
}

void RunControllerTest::preparationWritesFilesAndMasksPassword()
{
    m_wizard->targetVersion = QStringLiteral("15");
    QVERIFY(m_runner->initExecution());
    QVERIFY(m_runner->errorString().isEmpty());
    // The wizard counts the calls, including those it answers with a failure; that the file really
    // exists is checked separately below.
    QCOMPARE(m_wizard->iniWrites, 1);

    const QString project = readAll(m_project->filePath(QStringLiteral("dunmere.xml")));
    QVERIFY(project.contains(QLatin1String("DatabaseName=\"demo\"")));
    QVERIFY(project.contains(QLatin1String("orders")));
    QVERIFY(QFile::exists(m_project->filePath(QStringLiteral("dunmere_wzd.ini"))));

    const QStringList commands = m_runner->getTasksExecutionCommands();
    QCOMPARE(commands.size(), 1);
    const QString line = commands.first();
    QVERIFY(line.startsWith(QLatin1Char('"')));
    QVERIFY(line.contains(QLatin1String("/P=***")));
    // Searches the whole line, so a copy of the password in another switch would fail the test as
    // well.
    QVERIFY2(!line.contains(m_wizard->password), qPrintable(line));
    QVERIFY(line.contains(QLatin1String("/D=demo")));
    QVERIFY(line.contains(QLatin1String("/TARGET=PostgreSQL")));
    QVERIFY(line.contains(QLatin1String("/TVER=15")));
    QVERIFY(line.contains(QStringLiteral("/PRJF=\"%1/dunmere.xml\"").arg(m_project->path())));
    QVERIFY(line.contains(QStringLiteral("/INI=\"%1/dunmere_wzd.ini\"").arg(m_project->path())));
    // Preparation leaves out both progress switches. They appear once run() has chosen how
    // progress is reported, as the engine's output shows in runToTheEndWithEvents().
    QVERIFY(!line.contains(QLatin1String("/SHOWPROGRESS")));
    QVERIFY(!line.contains(QLatin1String("/EVENTPORT")));

    // Emptying the runner's tasks leaves no status behind.
    m_runner->deleteTasks();
    QVERIFY(m_runner->getTaskStatusList().isEmpty());
}

void RunControllerTest::resultDirectoryLosesOneSlash_data()
{
    QTest::addColumn<QString>("suffix");
    // The text expected after the project path, with the closing quote included. The quote pins
    // the end: if "/Export/" kept its slash, the line would hold /Export/" and the search for
    // /Export" would fail.
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "/Export"
                          << "/Export\"";
    QTest::newRow("one slash") << "/Export/"
                               << "/Export\"";
    QTest::newRow("two slashes") << "/Export//"
                                 << "/Export/\"";
}

void RunControllerTest::resultDirectoryLosesOneSlash()
{
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    // The flag makes the wizard answer with the override; otherwise it gives the base class's
    // directory.
    m_wizard->hasResultDirOverride = true;
    m_wizard->resultDirOverride = m_project->path() + suffix;
    QVERIFY(m_runner->initExecution());
    const QString line = m_runner->getTasksExecutionCommands().value(0);
    QVERIFY2(line.contains(QStringLiteral("/DIR=\"") + m_project->path() + expected), qPrintable(line));
}

// Prepares the same runner twice without deleteTasks() in between. The first command must be the
// new one each time, so a preparation replaces the earlier command and keeps no switch from it.
void RunControllerTest::traceFollowsEachPreparation()
{
    m_wizard->traceMode = true;
    QVERIFY(m_runner->initExecution());
    QVERIFY(m_runner->getTasksExecutionCommands().value(0).contains(QLatin1String("/TRACE")));
    m_wizard->traceMode = false;
    QVERIFY(m_runner->initExecution());
    QVERIFY(!m_runner->getTasksExecutionCommands().value(0).contains(QLatin1String("/TRACE")));
}

void RunControllerTest::systemSchemasGoIntoNewProjectFile_data()
{
    QTest::addColumn<QString>("schemas");
    // The line breaks and uneven spaces are deliberate: the text must reach the file unchanged,
    // neither trimmed nor split at the semicolon.
    QTest::newRow("two schemas") << "\n        SYS; \n        SYSTEM\n    ";
    QTest::newRow("empty") << "";
}

void RunControllerTest::systemSchemasGoIntoNewProjectFile()
{
    QFETCH(QString, schemas);
    m_wizard->systemSchemas = schemas;
    QVERIFY(m_runner->initExecution());
    // One reading of the old file, the one that may set it aside.
    QCOMPARE(m_wizard->rewriteReadings, 1);
    const QString project = readAll(m_project->filePath(QStringLiteral("dunmere.xml")));
    // With no schemas the element is left out altogether, not written empty.
    if (schemas.isEmpty())
        QVERIFY(!project.contains(QLatin1String("SystemSchemas")));
    else
        QVERIFY2(project.contains(QStringLiteral("<SystemSchemas>") + schemas + QStringLiteral("</SystemSchemas>")),
                 qPrintable(project));
}

// Each row switches on exactly one failure. The last column holds the words that the error text
// must contain.
void RunControllerTest::failedWritesFailPreparation_data()
{
    QTest::addColumn<bool>("projectDirMissing");
    QTest::addColumn<bool>("iniFails");
    QTest::addColumn<bool>("projectFileUnusable");
    QTest::addColumn<QString>("named");
    QTest::newRow("project directory gone") << true << false << false << "project file";
    QTest::newRow("INI not written") << false << true << false << "INI file";
    QTest::newRow("broken project file could not be set aside") << false << false << true << "project file";
}

void RunControllerTest::failedWritesFailPreparation()
{
    QFETCH(bool, projectDirMissing);
    QFETCH(bool, iniFails);
    QFETCH(bool, projectFileUnusable);
    QFETCH(QString, named);
    const QString projectFile = m_project->filePath(QStringLiteral("dunmere.xml"));
    // Cut off inside the closing tag, so it is not well-formed XML. The same bytes are compared at
    // the end to show that the file was left alone.
    const QByteArray unusable("<DatabaseInfo><SystemSchemas>SYS</Datab");
    if (projectFileUnusable) {
        // The block's end closes the file, which flushes the bytes to disk before the preparation
        // looks at them.
        QFile file(projectFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unusable);
    }
    m_wizard->projectFileUsable = !projectFileUnusable;
    if (projectDirMissing) {
        // Below a plain file: no directory can be made there, not even by root.
        QFile blocker(m_project->filePath(QStringLiteral("plain")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        m_wizard->projectDir = blocker.fileName() + QStringLiteral("/project");
    }
    m_wizard->iniWriteSucceeds = !iniFails;
    QVERIFY(!m_runner->initExecution());
    // With the project directory gone the INI file cannot be written either, since it belongs in
    // the same place. The error must name the project file all the same.
    QVERIFY2(m_runner->errorString().contains(named), qPrintable(m_runner->errorString()));
    // The command line is still there to show; the INI file was still asked for.
    QCOMPARE(m_runner->getTasksExecutionCommands().size(), 1);
    QCOMPARE(m_wizard->iniWrites, 1);
    // A file the wizard could not set aside is never replaced.
    if (projectFileUnusable)
        QCOMPARE(readAll(projectFile).toUtf8(), unusable);

    // A later successful preparation clears the error.
    m_wizard->projectDir = m_project->path();
    // All three conditions are restored whichever row ran, so one success check serves every row.
    m_wizard->iniWriteSucceeds = true;
    m_wizard->projectFileUsable = true;
    QVERIFY(m_runner->initExecution());
    QVERIFY(m_runner->errorString().isEmpty());
}

void RunControllerTest::runToTheEndWithEvents()
{
    QVERIFY(m_runner->initExecution());
    // Ports held by other programs say nothing about the runner, so the test is skipped and not
    // failed.
    if (!runWithEvents())
        QSKIP(kEventPortsHeldElsewhere);
    QCOMPARE(m_watcher.resets, 1);
    // Nothing waits between run() and these checks, so they see the task before its end has been
    // handled.
    const auto started = m_runner->getTaskStatusList();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().state, TaskState::Started);
    QCOMPARE(started.first().exitStatus, TaskExitStatus::Running);
    QCOMPARE(m_runner->getProgressImplementation(), Progress::EventSystem);

    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    const QString output = m_watcher.allOutput();
    QVERIFY(output.contains(QLatin1String("Switch /SHOWPROGRESS")));
    // Only the first digits are compared, because the port may differ from run to run.
    QVERIFY(output.contains(QLatin1String("Switch /EVENTPORT = 300")));
    QVERIFY(output.contains(QLatin1String("Switch /P = ***")));
    // The totals follow from RunWizard's objects: the tables "orders" and "items" make 2, the view
    // "v_totals" makes 1.
    QVERIFY(output.contains(QLatin1String("Total: 2 table(s),")));
    QVERIFY(output.contains(QLatin1String("Total: 1 view(s),")));
    QVERIFY(QFile::exists(m_project->filePath(QStringLiteral("Export/reports/MigrationAssessment_Report.html"))));

    const auto ended = m_runner->getTaskStatusList();
    QCOMPARE(ended.first().state, TaskState::Finished);
    QCOMPARE(ended.first().exitStatus, TaskExitStatus::NormalExit);
    QVERIFY(ended.first().errorText.isEmpty());
    // Events arrive over UDP on their own thread; the last ones may trail the exit.
    QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.progress.isEmpty() && m_watcher.progress.last() == 1.0, kRunTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.reports.size(), 1, kRunTimeoutMs);
    QVERIFY(m_watcher.reports.first().contains(QLatin1String("orders")));
}

// Runs the same runner twice to show that nothing connected for the first run still delivers in
// the second. A leftover connection would double the output lines, the reports or the progress
// values.
void RunControllerTest::twoRunsReportOnce()
{
    // The engine's last event and the end of the task both say 1.0, so the
    // first run sets the measure and the second must not exceed it.
    qsizetype firstRunProgress = -1;
    for (int run = 1; run <= 2; ++run) {
        // Cleared in each round, so every count below belongs to one run only.
        newWatcher();
        m_runner->deleteTasks();
        QVERIFY(m_runner->initExecution());
        if (run == 1) {
            if (!runWithEvents())
                QSKIP(kEventPortsHeldElsewhere);
        } else {
            // The same runner's second run: it cannot be made again on a fresh one.
            m_runner->run(&m_watcher);
            if (m_runner->getProgressImplementation() != Progress::EventSystem)
                QSKIP(kEventPortsHeldElsewhere);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
        // This returns as soon as the second 1.0 is in, so it cannot notice a third. The pause and
        // the exact comparison after it do that.
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.progress.count(1.0), 2, kRunTimeoutMs);
        QTest::qWait(200); // room for any doubled delivery to show
        const QString output = m_watcher.allOutput();
        QCOMPARE(output.count(QLatin1String("Assessment finished.")), 1);
        QCOMPARE(output.count(QLatin1String("Total: 2 table(s),")), 1);
        QCOMPARE(m_watcher.progress.count(1.0), 2);
        if (run == 1)
            firstRunProgress = m_watcher.progress.size();
        else
            QCOMPARE(m_watcher.progress.size(), firstRunProgress);
        QCOMPARE(m_watcher.reports.size(), 1);
        QCOMPARE(m_watcher.finished, 1);
    }
}

// Either progress channel will do here, so no event port is looked for first.
void RunControllerTest::newWatcherReplacesOld()
{
    // Local to this function and so destroyed before cleanup() drops the runner. By then the
    // second run() has pointed the runner at m_watcher.
    RecordingWatcher first;
    QVERIFY(m_runner->initExecution());
    m_runner->run(&first);
    QTRY_COMPARE_WITH_TIMEOUT(first.finished, 1, kRunTimeoutMs);

    // Counts the pieces delivered, so even an empty piece from the second run would be noticed.
    const qsizetype firstPieces = first.output.size();
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    // The earlier watcher hears nothing of the second run.
    QCOMPARE(first.finished, 1);
    QCOMPARE(first.output.size(), firstPieces);
}

void RunControllerTest::engineMissing()
{
    QTemporaryDir empty;
    m_runner->setWorkingDirectory(empty.path());
    // Preparation succeeds without an engine; its absence shows only when run() tries to start it.
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    // Reported before run() returns.
    QCOMPARE(m_watcher.finished, 1);
    const QString error =
        QStringLiteral("ERROR: Unable to start process. %1/Dunmere: %2.").arg(empty.path(), systemReason(ENOENT));
    // The error text is the whole output, so it must be delivered once and with nothing around it.
    // The task's errorText below carries the same words.
    QCOMPARE(m_watcher.allOutput(), error);
    const auto status = m_runner->getTaskStatusList();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().state, TaskState::FailedToStart);
    // The exit status equals that of a crash although no process ever ran. Only the state,
    // FailedToStart here and Finished after a real crash, tells the two apart.
    QCOMPARE(status.first().exitStatus, TaskExitStatus::CrashExit);
    QCOMPARE(status.first().errorText, error);
    QCOMPARE(m_runner->getEngineProgram(), empty.path() + QStringLiteral("/Dunmere"));
}

// Unlike a failed start, this never reaches the watcher: no output and no finished call. The error
// is found only in the status list, where run() itself adds the entry, so code that waits for the
// finished call would wait in vain.
void RunControllerTest::runWithoutPreparation()
{
    m_runner->run(&m_watcher);
    const auto status = m_runner->getTaskStatusList();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().state, TaskState::Terminated);
    QCOMPARE(status.first().exitStatus, TaskExitStatus::None);
    QCOMPARE(status.first().errorText, QStringLiteral("ERROR: No command is provided."));
    QCOMPARE(m_watcher.finished, 0);
    QVERIFY(m_watcher.output.isEmpty());
}

void RunControllerTest::engineCrashesHalfWay()
{
    // Must stand before run(), since a child process takes its environment when it starts. The
    // guard also clears the variable when a failed check leaves the function early, so later tests
    // are not affected.
    StandinModeGuard mode("crash-midway");
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    const auto status = m_runner->getTaskStatusList();
    // Finished means that the process ended without being told to; the exit status then says how.
    // What it printed before the crash is kept, but no report file exists.
    QCOMPARE(status.first().state, TaskState::Finished);
    QCOMPARE(status.first().exitStatus, TaskExitStatus::CrashExit);
    QVERIFY(m_watcher.allOutput().contains(QLatin1String("Assessing")));
    QVERIFY(!m_watcher.allOutput().contains(QLatin1String("Assessment finished.")));
    QVERIFY(!QFile::exists(m_project->filePath(QStringLiteral("Export/reports/MigrationAssessment_Report.html"))));
}

void RunControllerTest::engineExitsWithError()
{
    StandinModeGuard mode("exit:3");
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    const auto status = m_runner->getTaskStatusList();
    QCOMPARE(status.first().state, TaskState::Finished);
    // NormalExit covers any exit code: it says that the process ended by itself without crashing,
    // so code 3 counts as well.
    QCOMPARE(status.first().exitStatus, TaskExitStatus::NormalExit);
    QVERIFY(m_watcher.allOutput().contains(QLatin1String("exiting with code 3")));
}

void RunControllerTest::terminateHangingEngine()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    // Waits for the engine's own words, so that terminate() meets a process that is really running
    // and not one still starting up.
    QTRY_VERIFY_WITH_TIMEOUT(m_watcher.allOutput().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QCOMPARE(m_watcher.finished, 0);

    m_runner->terminate();
    // The end is reported before terminate() returns, and only once.
    QCOMPARE(m_watcher.finished, 1);
    const auto status = m_runner->getTaskStatusList();
    QCOMPARE(status.first().state, TaskState::Terminated);
    // A terminated task has no exit status, which keeps it apart from a crash even though the
    // process was stopped from outside.
    QCOMPARE(status.first().exitStatus, TaskExitStatus::None);
    // Gives a late notice of the process's end time to arrive; it must not be reported as a second
    // finish.
    QTest::qWait(300);
    QCOMPARE(m_watcher.finished, 1);

    // Nothing is current any more: a second request does nothing.
    m_runner->terminate();
    QCOMPARE(m_watcher.finished, 1);
}

void RunControllerTest::invalidUtf8Output()
{
    StandinModeGuard mode("invalid-utf8");
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    const QString output = m_watcher.allOutput();
    QVERIFY(output.contains(QLatin1String("bad bytes: ")));
    // Undecodable bytes turn into U+FFFD, while the readable text before and after them on the
    // same line survives.
    QVERIFY(output.contains(QChar::ReplacementCharacter));
    QVERIFY(output.contains(QLatin1String(" end\n")));
    // The bad bytes spoil nothing after them.
    QVERIFY(output.contains(QLatin1String("Total: 2 table(s),")));
    QVERIFY(output.contains(QLatin1String("Assessment finished.")));
}

void RunControllerTest::noFreePortFallsBack()
{
    // A port that another program frees between the look and the run lets
    // the run bind it: that attempt starts again, with a fresh runner.
    std::vector<std::unique_ptr<HeldPort>> blockers;
    // Declared outside the loop because the checks after it read the output of the last attempt.
    QString output;
    for (int attempt = 1;; ++attempt) {
        // Gives back the ports held by the previous attempt before they are taken again.
        blockers.clear();
        QString error;
        // Negative for an error, otherwise the number of event ports that other programs hold. At
        // 0 this test holds them all itself, and no port can come free during the run.
        const int elsewhere = takeEventPorts(blockers, error);
        QVERIFY2(elsewhere >= 0, qPrintable(error));
        QVERIFY(m_runner->initExecution());
        m_runner->run(&m_watcher);
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
        output = m_watcher.allOutput();
        // Tries again only if another program held a port and the run got one. With 2 ports held
        // elsewhere and /EVENTPORT in the output, attempt 1 is repeated. With 0 held elsewhere the
        // loop ends even if the switch appears, and the check below then fails as it should. The
        // fifth attempt is judged as it is.
        if (elsewhere == 0 || attempt == 5 || !output.contains(QLatin1String("Switch /EVENTPORT")))
            break;
        qInfo("attempt %d: a port another program held was freed meanwhile", attempt);
        // Called by hand to get a new directory, wizard and runner and an emptied watcher, so the
        // next wait does not see the old finished count.
        cleanup();
        init();
    }
    // The markers on the engine's output give the progress instead, in
    // order, and leave the output.
    QCOMPARE(m_runner->getProgressImplementation(), Progress::EventSystemParseStdout);
    QVERIFY(output.contains(QLatin1String("Switch /SHOWPROGRESS")));
    QVERIFY(!output.contains(QLatin1String("Switch /EVENTPORT")));
    QVERIFY(!output.contains(QLatin1String("[Conversion progress")));
    // The progress expected from the engine's three markers. The tolerance of 1e-4 allows for
    // rounding to four digits: 0.3333 is about 0.00003 away from 1/3 and passes, while 0.333 is
    // about 0.0003 away and fails.
    const QList<double> markers{1.0 / 3, 2.0 / 3, 1.0};
    // Three markers and the closing 1.0 make 4 values. A wrong size leaves the test here, before
    // the loop could index past the end.
    QCOMPARE(m_watcher.progress.size(), markers.size() + 1);
    for (qsizetype i = 0; i < markers.size(); ++i)
        QVERIFY2(qAbs(m_watcher.progress.at(i) - markers.at(i)) < 1e-4, qPrintable(QString::number(i)));
    // Then the end of a run that succeeded.
    QCOMPARE(m_watcher.progress.last(), 1.0);

    // The fall-back stays: the next run tries no port and reads the markers again.
    blockers.clear();
    newWatcher();
    // Prepares the same runner on purpose: one from newRunner() would start with the event channel
    // again and find the ports just released.
    QVERIFY(m_runner->initExecution());
    m_runner->run(&m_watcher);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher.finished, 1, kRunTimeoutMs);
    output = m_watcher.allOutput();
    QVERIFY(output.contains(QLatin1String("Switch /SHOWPROGRESS")));
    QVERIFY(!output.contains(QLatin1String("Switch /EVENTPORT")));
    QCOMPARE(m_runner->getProgressImplementation(), Progress::EventSystemParseStdout);
    // Four values again, so the second run reads each marker once and not also through a reader
    // left from the first.
    QCOMPARE(m_watcher.progress.size(), markers.size() + 1);
    QVERIFY(qAbs(m_watcher.progress.first() - markers.first()) < 1e-4);
}

// Provides a main() with a QCoreApplication, which the event loop and applicationDirPath() need,
// and calls initMain() before creating it. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RunControllerTest)
#include "runcontroller_test.moc"
