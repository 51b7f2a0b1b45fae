/*
 * Runs the tasks as a chain driven by signals: execute() starts position 0, executeTask() has the
 * connector wire the task and then starts it, and the task's end signal calls
 * onTaskExecutionFinished(), which starts the next one. A task's result is not looked at, so the
 * list goes on after a failed task. A connector must be set before execute(), or no task is
 * started.
 */
#include "execution/taskmanager.h"

#include "execution/logger.h"
#include "execution/task.h"
#include "execution/taskconnector.h"

#include <typeinfo>

namespace YvQtTasks {

TaskManager::TaskManager(QObject* parent)
    : QObject(parent)
{
}

TaskManager::~TaskManager() = default;

void TaskManager::pushBackTask(const std::shared_ptr<Task>& task)
{
    // Adding never makes a task current. Example: the first task added to an empty list moves
    // current from 0 to 1, the new size; while a task is current, its position stays.
    const bool wasAtEnd = !hasCurrentTask();
    tasks.append(task);
    if (wasAtEnd)
        current = int(tasks.size());
}

void TaskManager::deleteTasks()
{
    tasks.clear();
    current = 0;
}

bool TaskManager::hasCurrentTask() const
{
    return current >= 0 && current < tasks.size();
}

std::shared_ptr<Task> TaskManager::getCurrentTask() const
{
    return hasCurrentTask() ? tasks.at(current) : nullptr;
}

// The connector is not owned. A new connector or a new provider has no wiring yet, so the flag is
// cleared and executeTask() connects it again.
void TaskManager::useTaskConnector(ITaskConnector* taskConnector)
{
    connector = taskConnector;
    providerConnected = false;
}

void TaskManager::useProgressProvider(Progress::ProgressProviderVariant* progressProvider)
{
    provider = progressProvider;
    providerConnected = false;
}

void TaskManager::execute()
{
    // An empty list still reports its end, so a listener waiting for executionFinished is not left
    // waiting.
    if (tasks.isEmpty()) {
        current = 0;
        Q_EMIT executionFinished();
        return;
    }
    executeTask(0);
}

void TaskManager::executeTask(int position)
{
    current = position;
    if (!hasCurrentTask())
        return;
    // This copy keeps the task alive to the end of the call, even if a slot of currentTaskChanged
    // empties the list.
    const std::shared_ptr<Task> task = tasks.at(current);
    task->setState(TaskState::Current);
    Q_EMIT currentTaskChanged(position);

    if (!connector)
        return;
    if (!connector->connectTaskWithTaskManager())
        return;
    if (!connector->connectTaskWithProgressProvider())
        return;
    // Repeating this step for the second task would find the connections already made, return
    // false and stop the list there.
    if (!providerConnected) {
        if (!connector->connectProgressProviderWithTaskManager())
            return;
        providerConnected = true;
    }
    task->execute();
}

void TaskManager::onTaskExecutionFinished()
{
    if (hasCurrentTask()) {
        const std::shared_ptr<Task> task = tasks.at(current);
        // typeid on a reference to a polymorphic object gives its real class, so a subclass of
        // Task is logged under its own type name.
        const Task& taskObject = *task;
        QByteArray typeName(typeid(taskObject).name());
        if (typeName.startsWith('*'))
            typeName.remove(0, 1);
        YvQtApp::Logger::getInstance(QString())
            << typeName << " elapsed time = " << task->getElapsedTime() << YvQtApp::Logger::endl();
        ++current;
    }
    // With three tasks, the end of task 0 starts task 1, and the end of task 2 makes current 3,
    // which ends the run. A requested termination ends it earlier; the flag is then cleared so
    // that it does not cut the next run short.
    if (hasCurrentTask() && !terminateRequested) {
        executeTask(current);
        return;
    }
    terminateRequested = false;
    Q_EMIT executionFinished();
}

void TaskManager::onTaskProgressUpdated(double newProgressValue)
{
    Q_EMIT progressUpdated(newProgressValue);
}

void TaskManager::onHTMLReportSet(const QString& report)
{
    Q_EMIT HTMLReportSet(report);
}

void TaskManager::terminate()
{
    if (!hasCurrentTask())
        return;
    // Set before the task is told to end, so that onTaskExecutionFinished() already sees it if the
    // end is reported from within terminate().
    terminateRequested = true;
    const std::shared_ptr<Task> task = tasks.at(current);
    task->terminate();
}

} // namespace YvQtTasks
