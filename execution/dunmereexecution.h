#pragma once
// The one object through which the wizard prepares, starts, watches and stops
// a run of the conversion engine, and reads back its command line and outcome.
// The mode-specific steps come from the derived class.

#include "execution/executionstatusinfo.h"
#include "execution/progressprovider.h"
#include "execution/taskmanager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace YvQtApp {
class IYvWizard;
}

namespace YvQtTasks {
class ITaskConnector;
class Task;
namespace Progress {
class ProgressProviderBuilder;
}
} // namespace YvQtTasks

namespace YvQtWidgets {
class IExecutionWatcher;
}

namespace YvQtInterlayers {
namespace ToolExecution {

class ExecutionContextConfiguration;
class LegacyCombinedToolCommandBuilder;

class DunmereExecution : public QObject
{
    Q_OBJECT
public:
    // The ports tried, in order, for the engine's progress events.
    static constexpr quint16 kFirstEventPort = 30001;
    static constexpr quint16 kLastEventPort = 30100;

    DunmereExecution(YvQtApp::IYvWizard* wizard, QObject* parent);
    ~DunmereExecution() override;

    // The folder of the engine executable; kept with native separators and a
    // trailing '/'.
    void setWorkingDirectory(const QString& directory);
    const QString& getWorkingDirectory() const { return workingDirectory; }

    // Prepares a run: new command builder from the wizard's choices, the
    // project file and the INI file written. False when something could not
    // be made or written; errorString() then says what.
    bool initExecution();
    // Starts the prepared run; output, progress, report and the end go to
    // `watcher` (may be null).
    void run(YvQtWidgets::IExecutionWatcher* watcher);
    void terminate();
    void deleteTasks();

    // Display forms of the prepared command lines: password masked, progress
    // switches left out. Empty before the first preparation.
    QStringList getTasksExecutionCommands() const;
    QList<ExecutionStatusInfo> getTaskStatusList() const;

    // Why the last initExecution() failed; empty after a success.
    QString errorString() const { return lastError; }
    // The engine program the current task runs (or the prepared command names).
    QString getEngineProgram() const;
    YvQtTasks::Progress::ProgressProvidingImplemetation getProgressImplementation() const
    {
        return progressImplementation;
    }

Q_SIGNALS:
    // The engine's output of a run as it wrote it, standard output and
    // standard error, before any decoding.
    void engineOutputRead(const QByteArray& bytes);
    // The run's engine is gone and all its output has been read: a killed
    // engine's output still comes after the run ended.
    void engineOutputEnded();

protected:
    virtual void initResultDir();
    virtual bool initConfiguration() = 0;
    virtual bool initCommandBuilder(const QString& workingDirectory) = 0;
    virtual bool initProgressProviderBuilder() = 0;
    virtual void setupProgressProviderForExecutionMode();
    virtual void createTaskImpl() = 0;
    virtual void configureCommandBuilderMandatorySourceAndTarget() = 0;
    // False when the project file or the INI file could not be written.
    virtual bool configureCommandBuilder(const QString& resultDir) = 0;
    virtual void configureProgressProviderForExecutionMode() = 0;

    void setError(const QString& text);

    YvQtApp::IYvWizard* wizard;
    QString resultDir;
    QString workingDirectory;
    QList<std::shared_ptr<YvQtTasks::Task>> tasks;
    std::unique_ptr<ExecutionContextConfiguration> configuration;
    std::unique_ptr<LegacyCombinedToolCommandBuilder> commandBuilder;
    YvQtTasks::TaskManager taskManager;
    std::unique_ptr<YvQtTasks::Progress::ProgressProviderBuilder> progressProviderBuilder;
    // Goes first of the members: it refers to the task manager and the provider.
    std::unique_ptr<YvQtTasks::ITaskConnector> taskConnector;
    YvQtTasks::Progress::ProgressProvidingImplemetation progressImplementation = YvQtTasks::Progress::Default;

private:
    void configureCommandBuilderMandatoryArgs();
    void trimResultDir();
    void connectWatcher(YvQtWidgets::IExecutionWatcher* watcher);
    void disconnectWatcher(YvQtWidgets::IExecutionWatcher* watcher);

    // The watcher of the previous run, whose connections a new run removes
    // even when it reports to another watcher.
    QPointer<YvQtWidgets::IExecutionWatcher> lastWatcher;
    QString lastError;
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
