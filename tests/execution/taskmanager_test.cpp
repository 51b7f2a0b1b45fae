/*
 * Drives TaskManager through whole runs and checks the signals it emits and the states its tasks
 * end in. Most tests use a fixture that joins a manager to a Default provider and connector, then
 * queue tasks and call execute(). Some outcomes are reached inside the call itself and are checked
 * at once, while others depend on a child process and need a spy to run the event loop. The last
 * two tests use a bare manager to show what it does without a connector.
 */
#include "execution/taskmanager.h"

#include "execution/task.h"
#include "execution/taskconnector.h"

#include "coreapp.h"
#include "standin.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace YvQtTasks;
using namespace YvQtTasks::Progress;
using YvQtInterlayers::ToolExecution::ExecutionCommand;

namespace {

// Upper limit in milliseconds for one wait; a spy returns as soon as its signal arrives, so
// passing runs do not take this long.
constexpr int kWaitMs = 20000;

// Call it only once the core application exists, because applicationDirPath() depends on it. The
// tests therefore create the fixture or call ensureCoreApplication() first.
std::shared_ptr<Task> standinTask()
{
    return std::make_shared<Task>(ExecutionCommand{QCoreApplication::applicationDirPath() + "/Dunmere", {}}, nullptr);
}

// A manager with a Default provider and its connector.
struct ManagerFixture
{
    ManagerFixture()
        : provider(std::make_shared<ProgressProviderVariant>(std::in_place_index<Default>, 1))
    {
        ensureCoreApplication();
        // The kind must match the provider's alternative, or the factory returns null. Passing
        // manager as parent makes it the connector's owner.
        connector = createTaskConnector(Default, manager, provider.get(), &manager);
        manager.useTaskConnector(connector);
        manager.useProgressProvider(provider.get());
    }

    TaskManager manager;
    std::shared_ptr<ProgressProviderVariant> provider;
    // Not owned here: manager deletes it as its child.
    ITaskConnector* connector = nullptr;
};

} // namespace

TEST(TaskManager, EmptyListEndsAtOnce)
{
    ManagerFixture f;
    QSignalSpy finished(&f.manager, &TaskManager::executionFinished);
    QSignalSpy changed(&f.manager, &TaskManager::currentTaskChanged);
    f.manager.execute();
    // The signal is emitted inside execute(), so the count is read directly; a wait() started now
    // would miss it and time out.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(f.manager.getCurrentTask(), nullptr);
}

TEST(TaskManager, TasksRunOneAfterAnother)
{
    // Created before any process starts and kept in scope until the test ends, so it covers both
    // tasks.
    StandinMode mode("stdio-order");
    ManagerFixture f;
    const auto first = standinTask();
    const auto second = standinTask();
    f.manager.pushBackTask(first);
    f.manager.pushBackTask(second);
    EXPECT_EQ(f.manager.getCurrentTask(), nullptr);

    QSignalSpy finished(&f.manager, &TaskManager::executionFinished);
    QSignalSpy changed(&f.manager, &TaskManager::currentTaskChanged);
    QSignalSpy output(&f.manager, &TaskManager::currentTaskStdoutFlashed);
    f.manager.execute();
    EXPECT_EQ(first->getState(), TaskState::Started);
    // The second task is still waiting when execute() returns, which shows that the tasks do not
    // run side by side.
    EXPECT_EQ(second->getState(), TaskState::Waiting);
    ASSERT_TRUE(finished.wait(kWaitMs));
    // Keeps the event loop running for another 300 ms to catch a second end signal, for instance
    // one per task instead of one per run.
    EXPECT_FALSE(finished.wait(300));
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(changed.count(), 2);
    // The signal's argument is the position in the list: 0 for the first task, then 1.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 1);
    EXPECT_EQ(first->getState(), TaskState::Finished);
    EXPECT_EQ(second->getState(), TaskState::Finished);
    QString text;
    for (const auto& piece : output)
        text += piece.at(0).toString();
    // The same three lines from each task, with the stderr line in its place between the stdout
    // lines, so both streams arrive merged and in order.
    EXPECT_EQ(text, QString("stdout 1\nstderr 2\nstdout 3\n").repeated(2));
    EXPECT_EQ(f.manager.getCurrentTask(), nullptr);
}

TEST(TaskManager, TerminatingTheFirstOfThreeEndsTheRun)
{
    StandinMode mode("hang");
    ManagerFixture f;
    const std::shared_ptr<Task> tasks[] = {standinTask(), standinTask(), standinTask()};
    for (const auto& task : tasks)
        f.manager.pushBackTask(task);
    QSignalSpy finished(&f.manager, &TaskManager::executionFinished);
    QSignalSpy output(&f.manager, &TaskManager::currentTaskStdoutFlashed);
    f.manager.execute();
    // Waiting for output makes sure the first process is really running before it is terminated.
    ASSERT_TRUE(output.wait(kWaitMs));
    f.manager.terminate();
    // terminate() ends the run before it returns, so no wait is needed, and the two remaining
    // tasks are never started.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(tasks[0]->getState(), TaskState::Terminated);
    EXPECT_EQ(tasks[1]->getState(), TaskState::Waiting);
    EXPECT_EQ(tasks[2]->getState(), TaskState::Waiting);

    // After the end, terminate does nothing.
    f.manager.terminate();
    // Leaves half a second for a late signal from the ended process, which must not finish the run
    // a second time.
    EXPECT_FALSE(finished.wait(500));
    EXPECT_EQ(finished.count(), 1);
}

TEST(TaskManager, FailedStartMovesOnAndEmptyCommandWaits)
{
    ManagerFixture f;
    const auto failing = std::make_shared<Task>(ExecutionCommand{"/nonexistent/Dunmere", {}}, nullptr);
    f.manager.pushBackTask(failing);
    QSignalSpy finished(&f.manager, &TaskManager::executionFinished);
    f.manager.execute();
    EXPECT_EQ(finished.count(), 1); // before execute() returned
    EXPECT_EQ(failing->getState(), TaskState::FailedToStart);

    // Empties the list so that the next execute() begins with the new task and not with the failed
    // one.
    f.manager.deleteTasks();
    const auto empty = std::make_shared<Task>(nullptr);
    f.manager.pushBackTask(empty);
    f.manager.execute();
    // Still the one signal from the first run: a task without a command does not end the run. It
    // is marked Terminated but stays the current task.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(empty->getState(), TaskState::Terminated);
    EXPECT_EQ(f.manager.getCurrentTask(), empty);
}

TEST(TaskManager, WithoutConnectorTheTaskIsOnlyTakenUp)
{
    ensureCoreApplication();
    TaskManager manager;
    const auto task = standinTask();
    manager.pushBackTask(task);
    QSignalSpy changed(&manager, &TaskManager::currentTaskChanged);
    manager.execute();
    EXPECT_EQ(changed.count(), 1);
    // The task becomes current and is announced, but goes no further than Current; with the
    // fixture's connector it reaches Started.
    EXPECT_EQ(task->getState(), TaskState::Current);
}

TEST(TaskManager, RelaysProgressAndReport)
{
    ensureCoreApplication();
    TaskManager manager;
    QSignalSpy progress(&manager, &TaskManager::progressUpdated);
    QSignalSpy report(&manager, &TaskManager::HTMLReportSet);
    // Called directly, with no task or connector, to show that each call is passed on as exactly
    // one signal with its value unchanged.
    manager.onTaskProgressUpdated(0.25);
    manager.onHTMLReportSet("<p>r</p>");
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toDouble(), 0.25);
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(report.at(0).at(0).toString(), "<p>r</p>");
}
