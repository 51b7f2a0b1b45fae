#pragma once
// Task connectors: for one kind of progress provider, which signals of the
// current task go to the task manager, which to the provider, and which of the
// provider's signals go to the manager.

#include "execution/progressprovider.h"

#include <QObject>

namespace YvQtTasks {

class TaskManager;

class ITaskConnector
{
public:
    virtual ~ITaskConnector() = default;
    // Each step returns true only when every connection it makes was made; a
    // connection that already exists is not made again and counts as not made.
    virtual bool connectTaskWithTaskManager() = 0;
    virtual bool connectTaskWithProgressProvider() = 0;
    virtual bool connectProgressProviderWithTaskManager() = 0;
};

} // namespace YvQtTasks

#define YvQtTasks_ITaskConnector_iid "YVORAN.YvQtTasks.ITaskConnector"
Q_DECLARE_INTERFACE(YvQtTasks::ITaskConnector, YvQtTasks_ITaskConnector_iid)

namespace YvQtTasks {

// What every connector holds: the manager and the provider it joins.
class TaskConnectorBase : public QObject, public ITaskConnector
{
    Q_OBJECT
    Q_INTERFACES(YvQtTasks::ITaskConnector)
public:
    TaskConnectorBase(TaskManager& manager, Progress::ProgressProviderVariant* provider, QObject* parent = nullptr);
    ~TaskConnectorBase() override;

protected:
    TaskManager& taskManager;
    Progress::ProgressProviderVariant* provider;
};

class DefaultTaskConnector : public TaskConnectorBase
{
    Q_OBJECT
public:
    using TaskConnectorBase::TaskConnectorBase;

    bool connectTaskWithTaskManager() override;
    bool connectTaskWithProgressProvider() override;
    bool connectProgressProviderWithTaskManager() override;
};

class ParseStdoutTaskConnector : public TaskConnectorBase
{
    Q_OBJECT
public:
    using TaskConnectorBase::TaskConnectorBase;

    bool connectTaskWithTaskManager() override;
    bool connectTaskWithProgressProvider() override;
    bool connectProgressProviderWithTaskManager() override;
};

class EventSystemTaskConnector : public TaskConnectorBase
{
    Q_OBJECT
public:
    using TaskConnectorBase::TaskConnectorBase;

    bool connectTaskWithTaskManager() override;
    bool connectTaskWithProgressProvider() override;
    bool connectProgressProviderWithTaskManager() override;
};

class EventSystemParseStdoutTaskConnector : public TaskConnectorBase
{
    Q_OBJECT
public:
    using TaskConnectorBase::TaskConnectorBase;

    bool connectTaskWithTaskManager() override;
    bool connectTaskWithProgressProvider() override;
    bool connectProgressProviderWithTaskManager() override;
};

// The connector for `kind`, a child of `parent`; null when `provider` is null
// or holds a provider of another kind (values other than 1, 2 and 3 mean Default).
ITaskConnector* createTaskConnector(Progress::ProgressProvidingImplemetation kind, TaskManager& manager,
                                    Progress::ProgressProviderVariant* provider, QObject* parent);

} // namespace YvQtTasks
