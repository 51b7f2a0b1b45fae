#include "execution/task.h"

#include "coreapp.h"
#include "dbinfo/systemreason.h"
#include "standin.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <pthread.h>
#include <sys/stat.h>

using namespace YvQtTasks;
using YvQtInterlayers::ToolExecution::ExecutionCommand;

namespace {

constexpr int kWaitMs = 20000;

QString standin()
{
    return QCoreApplication::applicationDirPath() + "/Dunmere";
}

QString joined(const QSignalSpy& spy)
{
    QString text;
    for (const auto& arguments : spy)
        text += arguments.at(0).toString();
    return text;
}

// The stand-in's "started child" line, waited for in the task's output.
SpawnedProcesses awaitSpawned(QSignalSpy& output)
{
    SpawnedProcesses spawned;
    for (int waited = 0; spawned.child == 0 && waited < kWaitMs; waited += 100) {
        output.wait(100);
        spawned = SpawnedProcesses::fromOutput(joined(output));
    }
    return spawned;
}

// A process as it was while it ran, so that a later process given its pid is
// not taken for it.
struct ProcessAtStart
{
    qint64 pid = 0;
    qint64 startTime = 0;

    static ProcessAtStart of(qint64 pid) { return {pid, pid == 0 ? 0 : startTimeOf(pid)}; }
};

// The running stand-in and the helper it started ("helper:" modes).
struct RunningEngine
{
    ProcessAtStart engine;
    ProcessAtStart helper;

    QList<ProcessAtStart> processes() const
    {
        QList<ProcessAtStart> all{engine};
        if (helper.pid != 0)
            all << helper;
        return all;
    }

    // A failed test's clean-up: only a process that is still the one seen
    // running gets SIGKILL.
    void killLeftovers() const
    {
        for (const ProcessAtStart& process : processes()) {
            if (!processGone(process.pid, process.startTime) && processRuns(process.pid))
                ::kill(pid_t(process.pid), SIGKILL);
        }
    }
};

// The stand-in this process started, once its output has begun: a "helper:"
// mode names it and its helper, otherwise it is looked up below its keeper.
RunningEngine awaitRunningEngine(QSignalSpy& output, const char* modeName)
{
    RunningEngine running;
    if (QByteArray(modeName).startsWith("helper:")) {
        const SpawnedProcesses spawned = awaitSpawned(output);
        running.engine = ProcessAtStart::of(spawned.engine);
        running.helper = ProcessAtStart::of(spawned.child);
    } else if (output.count() > 0 || output.wait(kWaitMs)) {
        running.engine = ProcessAtStart::of(runningStandin());
    }
    return running;
}

// Started by the test of the wizard's death with this variable set, the
// program is a wizard of its own before any test: it starts the stand-in,
// passes its output on and runs until it is killed.
[[maybe_unused]] const bool g_runsAsWizard = [] {
    if (qEnvironmentVariableIsEmpty("HOLLISK_TASK_TEST_AS_WIZARD"))
        return false;
    static int argc = 1;
    static char name[] = "wizard";
    static char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    Task task(ExecutionCommand{standin(), {}}, nullptr);
    QObject::connect(&task, &Task::flashStandardOutErr, [](const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    });
    task.execute();
    QCoreApplication::exec();
    std::_Exit(0);
}();

class TaskTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureCoreApplication(); }
};

} // namespace

TEST_F(TaskTest, ExitKindsOfRealChildren)
{
    struct Case
    {
        const char* mode;
        TaskExitStatus exitStatus;
        int exitCode;
    };
    const Case cases[] = {
        {"exit:0", TaskExitStatus::NormalExit, 0},
        {"exit:3", TaskExitStatus::NormalExit, 3},
        {"exit:255", TaskExitStatus::NormalExit, 255},
        {"crash", TaskExitStatus::CrashExit, -1},
    };
    for (const Case& c : cases) {
        StandinMode mode(c.mode);
        Task task(ExecutionCommand{standin(), {}}, nullptr);
        EXPECT_EQ(task.getState(), TaskState::Waiting);
        EXPECT_EQ(task.getExitStatus(), TaskExitStatus::None);
        QSignalSpy started(&task, &Task::executionStarted);
        QSignalSpy finished(&task, &Task::executionFinished);
        task.execute();
        EXPECT_EQ(started.count(), 1) << c.mode;
        EXPECT_EQ(task.getState(), TaskState::Started) << c.mode;
        EXPECT_EQ(task.getExitStatus(), TaskExitStatus::Running) << c.mode;
        ASSERT_TRUE(finished.wait(kWaitMs)) << c.mode;
        EXPECT_EQ(finished.count(), 1) << c.mode;
        EXPECT_EQ(task.getState(), TaskState::Finished) << c.mode;
        EXPECT_EQ(task.getExitStatus(), c.exitStatus) << c.mode;
        if (c.exitCode >= 0) {
            EXPECT_EQ(task.getExitCode(), c.exitCode) << c.mode;
        }
        EXPECT_TRUE(task.getErrorText().isEmpty()) << c.mode;
        EXPECT_GE(task.getElapsedTime(), 0);
    }
}

TEST_F(TaskTest, FullAssessmentRunOfTheStandin)
{
    StandinProject project;
    Task task(project.command(0, true), nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(task.getExitStatus(), TaskExitStatus::NormalExit);
    EXPECT_EQ(task.getExitCode(), 0);

    const QString text = joined(output);
    EXPECT_TRUE(text.contains("Total: 2 table(s),")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total: 1 view(s),"));
    EXPECT_TRUE(text.contains("[Conversion progress: 1.0]"));
    // The quoted switch values arrive as single arguments, the quotes intact.
    EXPECT_TRUE(text.contains("Switch /PRJF = " + project.dir.filePath("dunmere.xml") + "\n"));
    EXPECT_FALSE(text.contains("secret"));

    QFile report(project.reportPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    EXPECT_TRUE(html.contains("<td>main</td><td>&lt;items&gt;</td>"));
    EXPECT_TRUE(html.contains("<td></td><td>v_totals</td>"));
}

TEST_F(TaskTest, EmptyCommandIsTerminatedWithoutSignals)
{
    for (Task* task : {new Task(nullptr), new Task(ExecutionCommand{}, nullptr)}) {
        QSignalSpy started(task, &Task::executionStarted);
        QSignalSpy finished(task, &Task::executionFinished);
        task->execute();
        EXPECT_EQ(task->getState(), TaskState::Terminated);
        EXPECT_EQ(task->getExitStatus(), TaskExitStatus::None);
        EXPECT_EQ(task->getErrorText(), "ERROR: No command is provided.");
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(finished.count(), 0);
        delete task;
    }
    EXPECT_EQ(Task(nullptr).getState(), TaskState::Idle);
}

TEST_F(TaskTest, BareProgramNameIsNeverLookedUpThroughPath)
{
    // A decoy "Dunmere" first on PATH must not be started.
    QTemporaryDir decoyDir;
    QFile decoy(decoyDir.filePath("Dunmere"));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("#!/bin/sh\necho DECOY\n");
    decoy.close();
    decoy.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", decoyDir.path().toLocal8Bit() + ":" + oldPath);

    StandinMode mode("stdio-order");
    Task task(ExecutionCommand{"Dunmere", {}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    const bool ended = finished.wait(kWaitMs);
    qputenv("PATH", oldPath);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(joined(output).contains("DECOY"));
    EXPECT_TRUE(joined(output).contains("stdout 1"));

    // Nor through a relative name the application directory does not hold.
    Task missing(ExecutionCommand{"no-such-engine", {}}, nullptr);
    missing.execute();
    EXPECT_EQ(missing.getState(), TaskState::FailedToStart);
}

TEST_F(TaskTest, TerminateWhileRunningAndTheLateFinishChangesNothing)
{
    for (const char* modeName : {"hang", "helper:keeps-output,ignores-term:hang", "helper:setsid,ignores-term:hang"}) {
        StandinMode mode(modeName);
        Task task(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(&task, &Task::flashStandardOutErr);
        QSignalSpy finished(&task, &Task::executionFinished);
        task.execute();
        const RunningEngine engine = awaitRunningEngine(output, modeName);
        ASSERT_NE(engine.engine.pid, 0) << modeName << ": " << joined(output).toStdString();
        task.terminate();
        EXPECT_EQ(finished.count(), 1) << modeName;
        EXPECT_EQ(task.getState(), TaskState::Terminated) << modeName;
        EXPECT_EQ(task.getExitStatus(), TaskExitStatus::None) << modeName;

        // The killed child's own finish notification arrives later and is ignored.
        EXPECT_FALSE(finished.wait(1500)) << modeName;
        EXPECT_EQ(finished.count(), 1) << modeName;
        EXPECT_EQ(task.getState(), TaskState::Terminated) << modeName;
        EXPECT_EQ(task.getExitStatus(), TaskExitStatus::None) << modeName;
        EXPECT_EQ(task.getExitCode(), 1) << modeName;
        // Terminate does not wait, yet the engine and its helper are gone soon after.
        for (const ProcessAtStart& process : engine.processes()) {
            EXPECT_TRUE(waitUntilGone(process.pid, process.startTime, kWaitMs))
                << modeName << ": " << process.pid << " lives on";
        }
        engine.killLeftovers();
    }
}

TEST_F(TaskTest, TerminateAfterTheChildEndedStillRecordsTerminated)
{
    StandinMode mode("exit:0");
    Task task(ExecutionCommand{standin(), {}}, nullptr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    task.terminate();
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(task.getState(), TaskState::Terminated);
    EXPECT_EQ(task.getExitCode(), 0);
}

TEST_F(TaskTest, DestroyingARunningTaskKillsTheChildSilently)
{
    for (const char* modeName : {"hang", "helper:keeps-output,ignores-term:hang", "helper:setsid,ignores-term:hang"}) {
        StandinMode mode(modeName);
        auto* task = new Task(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(task, &Task::flashStandardOutErr);
        int finishedCount = 0;
        QObject::connect(task, &Task::executionFinished, [&finishedCount] { ++finishedCount; });
        task->execute();
        const RunningEngine engine = awaitRunningEngine(output, modeName);
        ASSERT_NE(engine.engine.pid, 0) << modeName << ": " << joined(output).toStdString();
        delete task;
        QCoreApplication::processEvents();
        EXPECT_EQ(finishedCount, 0) << modeName;
        // The task waited for the keeper, which reaped both before it ended.
        for (const ProcessAtStart& process : engine.processes()) {
            EXPECT_TRUE(processGone(process.pid, process.startTime)) << modeName << ": " << process.pid << " lives on";
        }
        engine.killLeftovers();
    }
}

// A run ended at once after its start, before its keeper has settled, ends
// its engine all the same. Many runs, as only some would reach the keeper
// before it is ready to be told.
TEST_F(TaskTest, EndingARunRightAfterItsStartLeavesNoEngine)
{
    struct Case
    {
        const char* how;
        bool destroy;
    };
    const Case cases[] = {{"terminate", false}, {"destroy the task", true}};
    for (const Case& c : cases) {
        for (int run = 0; run < 40; ++run) {
            // Only this run's engine has this entry in its environment.
            const QByteArray entry = "HOLLISK_TASK_TEST_RUN=" + QByteArray::number(QCoreApplication::applicationPid()) +
                                     '-' + QByteArray::number(run) + '-' + QByteArray(c.how).replace(' ', '-');
            const qsizetype equals = entry.indexOf('=');
            qputenv(entry.left(equals).constData(), entry.mid(equals + 1));
            StandinMode mode("hang");
            auto task = std::make_unique<Task>(ExecutionCommand{standin(), {}}, nullptr);
            task->execute();
            qunsetenv(entry.left(equals).constData());
            ASSERT_EQ(task->getState(), TaskState::Started) << c.how;
            if (c.destroy)
                task.reset();
            else
                task->terminate();
            QElapsedTimer waited;
            waited.start();
            QList<qint64> left = processesWithEnvironmentEntry(entry);
            // Terminate does not wait for the end; the task's destruction does.
            while (!c.destroy && !left.isEmpty() && waited.elapsed() < kWaitMs) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
                left = processesWithEnvironmentEntry(entry);
            }
            EXPECT_TRUE(left.isEmpty()) << c.how << ", run " << run << ": the engine " << left.value(0) << " lives on";
            for (qint64 pid : left)
                ::kill(pid_t(pid), SIGKILL);
        }
    }
}

namespace {
// The "SigBlk:" line of a status file in /proc: the signals held back.
QByteArray blockedSignals(const QString& status)
{
    QFile file(status);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("SigBlk:"))
            return line.mid(7).trimmed();
    }
    return QByteArray();
}
} // namespace

// What the keeper's side holds back until the keeper waits for it is not
// held back from the engine: the engine starts with the signals blocked that
// the thread that started it had blocked, SIGTERM among them only when that
// thread had it.
TEST_F(TaskTest, TheEngineHoldsBackTheSignalsItsStarterDid)
{
    for (const bool termBlocked : {false, true}) {
        sigset_t term;
        sigset_t before;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        ::pthread_sigmask(termBlocked ? SIG_BLOCK : SIG_UNBLOCK, &term, &before);
        const QByteArray starters = blockedSignals(QStringLiteral("/proc/thread-self/status"));
        StandinMode mode("hang");
        Task task(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(&task, &Task::flashStandardOutErr);
        task.execute();
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        ASSERT_TRUE(output.count() > 0 || output.wait(kWaitMs)) << termBlocked;
        const qint64 engine = runningStandin();
        ASSERT_NE(engine, 0) << termBlocked;
        EXPECT_FALSE(starters.isEmpty());
        EXPECT_EQ(blockedSignals(QStringLiteral("/proc/%1/status").arg(engine)).toStdString(), starters.toStdString())
            << "SIGTERM blocked in the starter: " << termBlocked;
    }
}

// Ending a run ends what the engine started too, both when the user
// terminates it and when the wizard goes away while it runs.
TEST_F(TaskTest, EndingARunEndsTheEnginesChildren)
{
    struct Case
    {
        const char* how;
        bool destroy;
    };
    const Case cases[] = {{"terminate", false}, {"destroy the task", true}};
    for (const Case& c : cases) {
        StandinMode mode("spawn-child");
        auto task = std::make_unique<Task>(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(task.get(), &Task::flashStandardOutErr);
        task->execute();
        const SpawnedProcesses spawned = awaitSpawned(output);
        ASSERT_NE(spawned.child, 0) << c.how << ": " << joined(output).toStdString();
        ASSERT_TRUE(processRuns(spawned.engine)) << c.how;
        ASSERT_TRUE(processRuns(spawned.child)) << c.how;

        if (c.destroy)
            task.reset();
        else
            task->terminate();
        EXPECT_TRUE(waitUntilEnded(spawned.engine, kWaitMs)) << c.how;
        EXPECT_TRUE(waitUntilEnded(spawned.child, kWaitMs)) << c.how << ": child " << spawned.child << " lives on";
        if (processRuns(spawned.child))
            ::kill(pid_t(spawned.child), SIGKILL);
    }
}

// However the engine ends, nothing it started outlives it: a helper holding
// the output pipes or not, one that ignores SIGTERM (it gets SIGKILL after
// the grace), after an exit, a failure, a crash, a kill from outside, and
// Terminate once the engine has ended.
TEST_F(TaskTest, NoHelperOutlivesTheEngine)
{
    enum class End
    {
        Itself,
        KilledFromOutside,
        TerminateAfterTheEnd,
    };
    struct Case
    {
        const char* mode;
        End end;
    };
    const Case cases[] = {
        {"helper:keeps-output:exit:0", End::Itself},
        {"helper:closes-output:exit:0", End::Itself},
        {"helper:keeps-output:exit:3", End::Itself},
        {"helper:closes-output:exit:3", End::Itself},
        {"helper:keeps-output:crash", End::Itself},
        {"helper:closes-output:crash", End::Itself},
        {"helper:keeps-output,ignores-term:exit:0", End::Itself},
        {"helper:closes-output,ignores-term:crash", End::Itself},
        {"helper:keeps-output:hang", End::KilledFromOutside},
        {"helper:closes-output,ignores-term:exit:0", End::TerminateAfterTheEnd},
    };
    for (const Case& c : cases) {
        StandinMode mode(c.mode);
        Task task(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(&task, &Task::flashStandardOutErr);
        QSignalSpy finished(&task, &Task::executionFinished);
        task.execute();
        const SpawnedProcesses spawned = awaitSpawned(output);
        ASSERT_NE(spawned.child, 0) << c.mode << ": " << joined(output).toStdString();
        if (c.end == End::KilledFromOutside)
            ::kill(pid_t(spawned.engine), SIGKILL);
        ASSERT_TRUE(finished.count() == 1 || finished.wait(kWaitMs)) << c.mode;
        if (c.end == End::TerminateAfterTheEnd)
            task.terminate();

        EXPECT_TRUE(waitUntilGroupEnded(spawned.engine, kWaitMs))
            << c.mode << ": the engine's child " << spawned.child << " lives on";
        EXPECT_FALSE(processRuns(spawned.child)) << c.mode;
        killGroupLeftovers(spawned.engine);
    }
}

namespace {

qint64 monotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The moment of the first "WHAT T" line of the stand-in's signal record; -1
// when there is none.
qint64 recordedMoment(const QString& record, const QByteArray& what)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(what + ' '))
            return line.mid(what.size() + 1).toLongLong();
    }
    return -1;
}

} // namespace

// What the engine left gets SIGTERM once the engine has ended and, when it
// still runs half a second later, SIGKILL: a helper that ends on SIGTERM has
// had it, one that stays is killed after the grace, neither sooner nor much
// later. The engine notes when it ends (before the helper's SIGTERM can be
// sent), the helper when SIGTERM comes, the test when the helper is gone.
TEST_F(TaskTest, LeftoversGetTermThenKillHalfASecondLater)
{
    constexpr qint64 kMs = 1000000;
    struct Case
    {
        const char* mode;
        bool endsOnTerm;
    };
    const Case cases[] = {
        {"helper:closes-output,ends-on-term:exit:0", true},
        {"helper:keeps-output,ends-on-term:crash", true},
        {"helper:closes-output,records-term:exit:0", false},
        {"helper:keeps-output,records-term:exit:3", false},
    };
    // A grace of a second cannot end sooner than a second after the engine's
    // end, whatever the load, so every try of such a keeper fails the upper
    // bound; a busy machine that held up the keeper or this test past it
    // would have to do so in every try.
    constexpr int kTries = 3;
    constexpr qint64 kKilledBeforeMs = 900;
    for (const Case& c : cases) {
        QList<qint64> killedAfterMs;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            QTemporaryDir dir;
            const QString record = dir.filePath("signals");
            qputenv("DUNMERE_STANDIN_SIGNAL_FILE", QFile::encodeName(record));
            StandinMode mode(c.mode);
            Task task(ExecutionCommand{standin(), {}}, nullptr);
            QSignalSpy output(&task, &Task::flashStandardOutErr);
            QSignalSpy finished(&task, &Task::executionFinished);
            task.execute();
            const bool ended = finished.wait(kWaitMs);
            qunsetenv("DUNMERE_STANDIN_SIGNAL_FILE");
            ASSERT_TRUE(ended) << c.mode;
            const SpawnedProcesses spawned = SpawnedProcesses::fromOutput(joined(output));
            ASSERT_NE(spawned.child, 0) << c.mode << ": " << joined(output).toStdString();
            const bool helperEnded = waitUntilEnded(spawned.child, kWaitMs);
            const qint64 gone = monotonicNanoseconds();
            // A helper that ended is not signalled: its pid may be another's by now.
            if (!helperEnded)
                ::kill(pid_t(spawned.child), SIGKILL);
            ASSERT_TRUE(helperEnded) << c.mode;

            const qint64 engineEnds = recordedMoment(record, "engine-ends");
            const qint64 term = recordedMoment(record, "term");
            ASSERT_GT(engineEnds, 0) << c.mode;
            ASSERT_GT(term, 0) << c.mode << ": the helper ended without SIGTERM";
            EXPECT_GE(term, engineEnds) << c.mode;
            if (c.endsOnTerm)
                break;
            // SIGKILL no sooner than the grace after the engine's end, and
            // before a grace of a second could have run out: the keeper starts
            // its grace after the engine's end, on the same clock, so with a
            // second's grace the helper cannot be gone sooner than a second
            // after it. Here it is gone about 500 ms after it, up to 550 ms
            // beside a busy loop on every core; a try that took longer is
            // made again.
            killedAfterMs << (gone - engineEnds) / kMs;
            EXPECT_GE(gone - engineEnds, 500 * kMs)
                << c.mode << ": killed " << killedAfterMs.last() << " ms after the engine's end";
            if (killedAfterMs.last() < kKilledBeforeMs)
                break;
        }
        if (!c.endsOnTerm) {
            std::string tries;
            for (const qint64 ms : killedAfterMs)
                tries += (tries.empty() ? "" : ", ") + std::to_string(ms);
            EXPECT_LT(killedAfterMs.last(), kKilledBeforeMs)
                << c.mode << ": killed " << tries << " ms after the engine's end, in " << kTries << " tries";
        }
    }
}

// A task that goes away ends at once what its engine left, grace or not: the
// wizard's exit leaves nothing behind.
TEST_F(TaskTest, DestroyingTheTaskEndsTheHelperAtOnce)
{
    for (const char* modeName : {"helper:keeps-output,ignores-term:exit:0", "helper:closes-output,ignores-term:crash",
                                 "helper:setsid,ignores-term:exit:0"}) {
        StandinMode mode(modeName);
        auto task = std::make_unique<Task>(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(task.get(), &Task::flashStandardOutErr);
        task->execute();
        const SpawnedProcesses spawned = awaitSpawned(output);
        ASSERT_NE(spawned.child, 0) << modeName << ": " << joined(output).toStdString();
        // The engine has ended; the helper, given SIGTERM, has its grace.
        ASSERT_TRUE(waitUntilEnded(spawned.engine, kWaitMs)) << modeName;
        ASSERT_TRUE(processRuns(spawned.child)) << modeName;
        task.reset();
        EXPECT_FALSE(processRuns(spawned.child)) << modeName;
        if (processRuns(spawned.child))
            ::kill(pid_t(spawned.child), SIGKILL);
    }
}

// What the engine started is ended however it got away from the engine's
// group and session: its own session, a double fork, a shell's background
// job; when the engine ends by itself, on Terminate, and when the task goes
// away.
TEST_F(TaskTest, LeftoversOutsideTheEnginesGroupEndToo)
{
    enum class End
    {
        Itself,
        Terminate,
        Destroy,
    };
    struct Case
    {
        const char* mode;
        End end;
    };
    const Case cases[] = {
        {"helper:setsid:exit:0", End::Itself},
        {"helper:double-fork:exit:3", End::Itself},
        {"helper:shell-job:exit:0", End::Itself},
        {"helper:setsid,double-fork,ignores-term:crash", End::Itself},
        {"helper:setsid,ignores-term:hang", End::Terminate},
        {"helper:shell-job:hang", End::Terminate},
        {"helper:double-fork,ignores-term:hang", End::Destroy},
        {"helper:setsid:hang", End::Destroy},
    };
    for (const Case& c : cases) {
        StandinMode mode(c.mode);
        auto task = std::make_unique<Task>(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(task.get(), &Task::flashStandardOutErr);
        QSignalSpy finished(task.get(), &Task::executionFinished);
        task->execute();
        const SpawnedProcesses spawned = awaitSpawned(output);
        ASSERT_NE(spawned.child, 0) << c.mode << ": " << joined(output).toStdString();
        if (c.end == End::Itself) {
            EXPECT_TRUE(finished.count() == 1 || finished.wait(kWaitMs)) << c.mode;
        } else {
            ASSERT_TRUE(processRuns(spawned.child)) << c.mode;
            if (c.end == End::Terminate)
                task->terminate();
            else
                task.reset();
        }
        EXPECT_TRUE(c.end != End::Destroy || !processRuns(spawned.child)) << c.mode << ": not ended at once";
        EXPECT_TRUE(waitUntilEnded(spawned.child, kWaitMs))
            << c.mode << ": the helper " << spawned.child << " lives on";
        EXPECT_TRUE(waitUntilEnded(spawned.engine, kWaitMs)) << c.mode;
        if (processRuns(spawned.child))
            ::kill(pid_t(spawned.child), SIGKILL);
    }
}

// A wizard that is killed leaves nothing running: the engine and what it
// left, wherever that went, end with it.
TEST_F(TaskTest, TheWizardsDeathEndsTheEngineAndItsHelpers)
{
    for (const char* modeName :
         {"helper:setsid:hang", "helper:shell-job:hang", "helper:double-fork,ignores-term:hang"}) {
        QProcess wizard;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOLLISK_TASK_TEST_AS_WIZARD", "1");
        environment.insert("DUNMERE_STANDIN_MODE", modeName);
        wizard.setProcessEnvironment(environment);
        wizard.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(wizard.waitForStarted(kWaitMs)) << modeName;
        QString output;
        SpawnedProcesses spawned;
        for (int waited = 0; spawned.child == 0 && waited < kWaitMs; waited += 100) {
            wizard.waitForReadyRead(100);
            output += QString::fromLocal8Bit(wizard.readAllStandardOutput());
            spawned = SpawnedProcesses::fromOutput(output);
        }
        ASSERT_NE(spawned.child, 0) << modeName << ": " << output.toStdString();
        ASSERT_TRUE(processRuns(spawned.child)) << modeName;
        wizard.kill();
        ASSERT_TRUE(wizard.waitForFinished(kWaitMs));
        EXPECT_TRUE(waitUntilEnded(spawned.engine, kWaitMs)) << modeName << ": the engine lives on";
        EXPECT_TRUE(waitUntilEnded(spawned.child, kWaitMs)) << modeName << ": the helper lives on";
        for (qint64 pid : {spawned.engine, spawned.child}) {
            if (processRuns(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
    }
}

// Processes the engine did not start stay, however the run ends: one this
// process started itself and one it started detached (as the desktop's opener
// starts a browser).
TEST_F(TaskTest, ProcessesTheEngineDidNotStartStay)
{
    QProcess own;
    own.start("/bin/sleep", {"60"});
    ASSERT_TRUE(own.waitForStarted());
    qint64 detached = 0;
    ASSERT_TRUE(QProcess::startDetached("/bin/sleep", {"60"}, QString(), &detached));
    // An engine that ends by itself is left to end: one ended at once while
    // it ends would die in the sanitizers' leak check and leave a report cut
    // short.
    struct Case
    {
        const char* mode;
        bool endsItself;
    };
    for (const Case& c : {Case{"helper:setsid:exit:0", true}, Case{"helper:shell-job:hang", false}}) {
        StandinMode mode(c.mode);
        auto task = std::make_unique<Task>(ExecutionCommand{standin(), {}}, nullptr);
        QSignalSpy output(task.get(), &Task::flashStandardOutErr);
        QSignalSpy finished(task.get(), &Task::executionFinished);
        task->execute();
        const SpawnedProcesses spawned = awaitSpawned(output);
        ASSERT_NE(spawned.child, 0) << c.mode << ": " << joined(output).toStdString();
        if (c.endsItself)
            EXPECT_TRUE(finished.count() == 1 || finished.wait(kWaitMs)) << c.mode;
        else
            task->terminate();
        EXPECT_TRUE(waitUntilEnded(spawned.child, kWaitMs))
            << c.mode << ": the helper " << spawned.child << " lives on";
        EXPECT_TRUE(waitUntilEnded(spawned.engine, kWaitMs)) << c.mode;
        task.reset();
        EXPECT_TRUE(processRuns(own.processId())) << c.mode;
        EXPECT_TRUE(processRuns(detached)) << c.mode;
    }
    ::kill(pid_t(detached), SIGKILL);
    own.kill();
    own.waitForFinished();
}

TEST_F(TaskTest, StdoutAndStderrKeepTheirOrder)
{
    StandinMode mode("stdio-order");
    Task task(ExecutionCommand{standin(), {}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(joined(output), "stdout 1\nstderr 2\nstdout 3\n");
}

TEST_F(TaskTest, CharacterSplitAcrossTwoReadsArrivesWhole)
{
    StandinMode mode("split-utf8");
    Task task(ExecutionCommand{standin(), {}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(joined(output), QString::fromUtf8("price: \xe2\x82\xac 5\n"));
    EXPECT_GE(output.count(), 2); // it did arrive in two pieces
    for (const auto& piece : output)
        EXPECT_FALSE(piece.at(0).toString().contains(QChar(0xFFFD)));
}

TEST_F(TaskTest, SecondExecutionHasOneConnectionPerNotification)
{
    StandinMode mode("stdio-order");
    Task task(ExecutionCommand{standin(), {}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    output.clear();
    finished.clear();

    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_FALSE(finished.wait(500));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(joined(output), "stdout 1\nstderr 2\nstdout 3\n");
}

TEST_F(TaskTest, TerminateWhilePrintingSlowlyStopsTheOutput)
{
    StandinProject project;
    StandinMode mode("slow");
    qputenv("DUNMERE_STANDIN_DELAY_MS", "100");
    Task task(project.command(0, true), nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    const bool printing = output.wait(kWaitMs);
    qunsetenv("DUNMERE_STANDIN_DELAY_MS");
    ASSERT_TRUE(printing);
    task.terminate();
    EXPECT_FALSE(finished.wait(800));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(task.getState(), TaskState::Terminated);
    EXPECT_FALSE(joined(output).contains("Assessment finished."));
    EXPECT_FALSE(QFile::exists(project.reportPath()));
}

TEST_F(TaskTest, StandinRejectsARunWithoutItsFiles)
{
    Task task(ExecutionCommand{standin(), {"/IMPORD=Clean", "/P=secret"}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(task.getExitStatus(), TaskExitStatus::NormalExit);
    EXPECT_EQ(task.getExitCode(), 2);
    EXPECT_TRUE(joined(output).contains("ERROR: /PRJF, /INI and /DIR are required.\n"));
    EXPECT_TRUE(joined(output).contains("Switch /P = ***\n"));
}
