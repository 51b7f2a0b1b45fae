#pragma once
// Runs a list of tasks one after another and relays the current task's output,
// progress, report text and the end of the run.

#include "execution/progressprovider.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace YvQtTasks {

class ITaskConnector;
class Task;

class TaskManager : public QObject
{
    Q_OBJECT
public:
    explicit TaskManager(QObject* parent = nullptr);
    ~TaskManager() override;

    void pushBackTask(const std::shared_ptr<Task>& task);
    void deleteTasks();
    // The current task, or null when no task is current.
    std::shared_ptr<Task> getCurrentTask() const;
    int currentTaskIndex() const { return current; }

    void useTaskConnector(ITaskConnector* connector);
    void useProgressProvider(Progress::ProgressProviderVariant* provider);
    Progress::ProgressProviderVariant* progressProvider() const { return provider; }

    void execute();
    void executeTask(int position);
    void terminate();

Q_SIGNALS:
    void currentTaskStdoutFlashed(const QString& log);
    void currentTaskChanged(int num);
    void executionFinished();
    void start();
    void progressUpdated(double newProgressValue);
    void HTMLReportSet(const QString& report);

public Q_SLOTS:
    void onTaskExecutionFinished();
    void onTaskProgressUpdated(double newProgressValue);
    void onHTMLReportSet(const QString& report);

private:
    bool hasCurrentTask() const;

    QList<std::shared_ptr<Task>> tasks;
    // Position of the current task in `tasks`; tasks.size() when none is.
    int current = 0;
    ITaskConnector* connector = nullptr;
    Progress::ProgressProviderVariant* provider = nullptr;
    bool terminateRequested = false;
    // The provider's signals are wired to the manager once per connector; the
    // later tasks of a list reuse that wiring.
    bool providerConnected = false;
};

} // namespace YvQtTasks
