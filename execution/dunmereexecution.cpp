#include "execution/dunmereexecution.h"

#include "execution/common.h"
#include "execution/dunmerecommandbuilder.h"
#include "execution/executioncontextconfiguration.h"
#include "execution/iexecutionwatcher.h"
#include "execution/iyvwizard.h"
#include "execution/logger.h"
#include "execution/progressproviderbuilder.h"
#include "execution/task.h"
#include "execution/taskconnector.h"

#include <QDir>

namespace YvQtInterlayers {
namespace ToolExecution {

DunmereExecution::DunmereExecution(YvQtApp::IYvWizard* wizardInterface, QObject* parent)
    : QObject(parent)
    , wizard(wizardInterface)
    , taskManager(this)
{
}

// Members go in reverse order: the connector, the provider builder, the task
// manager, the command builder, the configuration, then the task list.
DunmereExecution::~DunmereExecution() = default;

void DunmereExecution::setWorkingDirectory(const QString& directory)
{
    workingDirectory = QDir::toNativeSeparators(directory);
    if (!workingDirectory.isEmpty() && !workingDirectory.endsWith(QLatin1Char('/')))
        workingDirectory += QLatin1Char('/');
}

void DunmereExecution::setError(const QString& text)
{
    if (lastError.isEmpty())
        lastError = text;
    YvQtApp::Logger::getInstance(QString()) << text << YvQtApp::Logger::endl();
}

void DunmereExecution::initResultDir()
{
    resultDir = wizard ? wizard->getConversionResultDirPath() : QString();
}

void DunmereExecution::setupProgressProviderForExecutionMode() { }

bool DunmereExecution::initExecution()
{
    lastError.clear();
    if (!wizard) {
        setError(tr("The engine run has no wizard to read the choices from."));
        return false;
    }
    initResultDir();
    if (!initConfiguration())
        return false;
    if (!initCommandBuilder(workingDirectory))
        return false;
    configureCommandBuilderMandatoryArgs();
    configureCommandBuilderMandatorySourceAndTarget();
    trimResultDir();
    return configureCommandBuilder(resultDir);
}

void DunmereExecution::configureCommandBuilderMandatoryArgs()
{
    LegacyCombinedToolCommandBuilder& builder = *commandBuilder;
    builder.sourceType = YvQtApp::wzdTypeFromString(wizard->getWzdSourceType());
    builder.odbcDsnSelected = wizard->isOdbcDsnSelected();
    builder.fileDsnSelected = wizard->isFileDsnSelected();
    builder.odbcDsn = wizard->getOdbcDsn();
    builder.fileDsn = wizard->getFileDsn();
    builder.dsnUser = wizard->getDsnUser();
    builder.dsnPassword = wizard->getDsnPass();
    builder.projectDir = QDir::toNativeSeparators(wizard->getProjectDirPath());
    if (!builder.trace)
        builder.trace = wizard->isTraceModeSelected();
}

void DunmereExecution::trimResultDir()
{
    if (resultDir.endsWith(QLatin1Char('/')))
        resultDir.chop(1);
}

void DunmereExecution::run(YvQtWidgets::IExecutionWatcher* watcher)
{
    initProgressProviderBuilder();
    tasks.clear();
    createTaskImpl();

    taskManager.deleteTasks();
    for (const std::shared_ptr<YvQtTasks::Task>& task : std::as_const(tasks)) {
        taskManager.pushBackTask(task);
        connect(task.get(), &YvQtTasks::Task::outputRead, this, &DunmereExecution::engineOutputRead,
                Qt::UniqueConnection);
        connect(task.get(), &YvQtTasks::Task::outputEnded, this, &DunmereExecution::engineOutputEnded,
                Qt::UniqueConnection);
    }

    // The manager forgets the old connector before it goes.
    taskManager.useTaskConnector(nullptr);
    taskConnector.reset();
    YvQtTasks::Progress::ProgressProviderVariant* provider =
        progressProviderBuilder ? progressProviderBuilder->getProvider().get() : nullptr;
    taskConnector.reset(YvQtTasks::createTaskConnector(progressImplementation, taskManager, provider, nullptr));
    taskManager.useTaskConnector(taskConnector.get());
    taskManager.useProgressProvider(provider);

    if (lastWatcher && lastWatcher != watcher)
        disconnectWatcher(lastWatcher);
    lastWatcher = watcher;
    if (watcher) {
        disconnectWatcher(watcher);
        connectWatcher(watcher);
        watcher->resetProgressBarWidget();
    }

    taskManager.execute();
}

void DunmereExecution::disconnectWatcher(YvQtWidgets::IExecutionWatcher* watcher)
{
    using YvQtTasks::TaskManager;
    using YvQtWidgets::IExecutionWatcher;
    disconnect(&taskManager, &TaskManager::currentTaskStdoutFlashed, watcher, &IExecutionWatcher::onStdoutFeeded);
    disconnect(&taskManager, &TaskManager::progressUpdated, watcher, &IExecutionWatcher::setProgressValue);
    disconnect(&taskManager, &TaskManager::HTMLReportSet, watcher, &IExecutionWatcher::onSetHTMLReport);
    disconnect(&taskManager, &TaskManager::executionFinished, watcher, &IExecutionWatcher::onExecutionFinished);
}

void DunmereExecution::connectWatcher(YvQtWidgets::IExecutionWatcher* watcher)
{
    using YvQtTasks::TaskManager;
    using YvQtWidgets::IExecutionWatcher;
    connect(&taskManager, &TaskManager::currentTaskStdoutFlashed, watcher, &IExecutionWatcher::onStdoutFeeded);
    connect(&taskManager, &TaskManager::progressUpdated, watcher, &IExecutionWatcher::setProgressValue);
    connect(&taskManager, &TaskManager::HTMLReportSet, watcher, &IExecutionWatcher::onSetHTMLReport);
    connect(&taskManager, &TaskManager::executionFinished, watcher, &IExecutionWatcher::onExecutionFinished);
}

void DunmereExecution::terminate()
{
    taskManager.terminate();
}

void DunmereExecution::deleteTasks()
{
    tasks.clear();
}

QStringList DunmereExecution::getTasksExecutionCommands() const
{
    if (!commandBuilder)
        return {};
    commandBuilder->command = ExecutionCommand();
    commandBuilder->buildImpl();
    const ExecutionCommand display = commandBuilder->getCommandWithoutHiddenOptions();
    return {QStringLiteral("\"%1\" %2").arg(display.program, display.arguments.join(QLatin1Char(' ')))};
}

QList<ExecutionStatusInfo> DunmereExecution::getTaskStatusList() const
{
    QList<ExecutionStatusInfo> list;
    list.reserve(tasks.size());
    for (const std::shared_ptr<YvQtTasks::Task>& task : tasks)
        list.append({task->getState(), task->getExitStatus(), task->getErrorText(), task->getExitCode()});
    return list;
}

QString DunmereExecution::getEngineProgram() const
{
    if (!tasks.isEmpty())
        return tasks.first()->getCommand().program;
    if (!commandBuilder)
        return QString();
    commandBuilder->command = ExecutionCommand();
    commandBuilder->buildImpl();
    return commandBuilder->command.program;
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
