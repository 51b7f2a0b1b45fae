/*
 * Joins the signals of the manager's current task, the task manager and one progress provider, in
 * a set of connections that depends on the provider's kind. createTaskConnector() picks the
 * connector, whose steps then run through the helpers connectTaskEnd() and
 * connectTaskToProvider(). These ask the manager for its current task at the time of the call, so
 * a task must be current first, and the two task steps have to be repeated for the next task. The
 * provider step joins provider and manager and needs no task.
 */
#include "execution/taskconnector.h"

#include "execution/task.h"
#include "execution/taskmanager.h"

namespace YvQtTasks {

using namespace Progress;

namespace {

// Makes unique connections and remembers whether every one of them was made.
class ConnectionTally
{
public:
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void connect(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot)
    {
        // A null end counts as a failure, so callers can pass on task.get() or a provider lookup
        // without testing it first.
        if (!sender || !receiver) {
            allMade = false;
            return;
        }
        // connect() stands to the left of &&, so it runs even after an earlier connection failed;
        // the other way round, the first failure would skip all the later ones.
        allMade = bool(QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection)) && allMade;
    }
    bool result() const { return allMade; }

private:
    bool allMade = true;
};

// The result points into the variant itself, so it is valid only while the variant keeps this
// provider. It is null when the variant is null or holds a provider of another kind.
template <typename Provider> Provider* providerOfKind(ProgressProviderVariant* variant)
{
    return variant ? std::get_if<Provider>(variant) : nullptr;
}

// The task's end, and optionally its output, to the manager.
bool connectTaskEnd(TaskManager& manager, bool withOutput)
{
    // Holding the shared pointer keeps the task alive while it is being connected. With no current
    // task, get() is null and the result is false.
    const std::shared_ptr<Task> task = manager.getCurrentTask();
    ConnectionTally tally;
    tally.connect(task.get(), &Task::executionFinished, &manager, &TaskManager::onTaskExecutionFinished);
    // Both end signals lead to the slot that advances the list, so one run of a task must emit
    // just one of them; two would skip a task.
    tally.connect(task.get(), &Task::executionTerminated, &manager, &TaskManager::onTaskExecutionFinished);
    if (withOutput)
        tally.connect(task.get(), &Task::flashStandardOutErr, &manager, &TaskManager::currentTaskStdoutFlashed);
    return tally.result();
}

// The task's start and end to the provider, and optionally its output.
template <typename Provider> bool connectTaskToProvider(TaskManager& manager, Provider* provider, bool withOutput)
{
    const std::shared_ptr<Task> task = manager.getCurrentTask();
    ConnectionTally tally;
    // The start and end slots belong to the common base class, so one set of connections serves
    // all provider kinds. A null provider stays null in this conversion and is caught by the
    // tally.
    const DefaultQProgressProvider* base = provider;
    tally.connect(task.get(), &Task::executionStarted, base, &DefaultQProgressProvider::onTaskExecutionStarted);
    tally.connect(task.get(), &Task::executionFinished, base, &DefaultQProgressProvider::onTaskExecutionFinished);
    tally.connect(task.get(), &Task::executionTerminated, base, &DefaultQProgressProvider::onTaskExecutionFinished);
    // Decided at compile time: for these two kinds the output slot is not even named, and
    // withOutput has no effect.
    if constexpr (!std::is_same_v<Provider, DefaultQProgressProvider> &&
                  !std::is_same_v<Provider, EventSystemProvider>) {
        if (withOutput)
            tally.connect(task.get(), &Task::flashStandardOutErr, provider, &Provider::onCurrentTaskStdoutFlashed);
    }
    return tally.result();
}

} // namespace

// --- TaskConnectorBase ---

TaskConnectorBase::TaskConnectorBase(TaskManager& manager, ProgressProviderVariant* variant, QObject* parent)
    : QObject(parent)
    , taskManager(manager)
    , provider(variant)
{
}

// Deletes neither the manager nor the provider; both must outlive the use of the connector.
TaskConnectorBase::~TaskConnectorBase() = default;

// --- DefaultTaskConnector ---

bool DefaultTaskConnector::connectTaskWithTaskManager()
{
    return connectTaskEnd(taskManager, true);
}

bool DefaultTaskConnector::connectTaskWithProgressProvider()
{
    return connectTaskToProvider(taskManager, providerOfKind<DefaultQProgressProvider>(provider), false);
}

// Returning true lets TaskManager::executeTask() go on; with false it would return before starting
// the task.
bool DefaultTaskConnector::connectProgressProviderWithTaskManager()
{
    // The default provider's final 1.0 is deliberately not passed on.
    return true;
}

// --- ParseStdoutTaskConnector ---

bool ParseStdoutTaskConnector::connectTaskWithTaskManager()
{
    return connectTaskEnd(taskManager, true);
}

// The output goes two ways here: to the manager by the step above, and to the provider by this
// one.
bool ParseStdoutTaskConnector::connectTaskWithProgressProvider()
{
    return connectTaskToProvider(taskManager, providerOfKind<ParseStdoutProgressProvider>(provider), true);
}

bool ParseStdoutTaskConnector::connectProgressProviderWithTaskManager()
{
    ConnectionTally tally;
    // onTaskProgressUpdated() emits the manager's own progressUpdated, so listeners need to know
    // the manager alone.
    tally.connect(providerOfKind<ParseStdoutProgressProvider>(provider), &DefaultQProgressProvider::progressChangedTo,
                  &taskManager, &TaskManager::onTaskProgressUpdated);
    return tally.result();
}

// --- EventSystemTaskConnector ---

bool EventSystemTaskConnector::connectTaskWithTaskManager()
{
    return connectTaskEnd(taskManager, true);
}

bool EventSystemTaskConnector::connectTaskWithProgressProvider()
{
    return connectTaskToProvider(taskManager, providerOfKind<EventSystemProvider>(provider), false);
}

bool EventSystemTaskConnector::connectProgressProviderWithTaskManager()
{
    // Converting to the base pointer keeps a null result null, so a provider of the wrong kind
    // makes both connections below fail.
    const DefaultQProgressProvider* eventProvider = providerOfKind<EventSystemProvider>(provider);
    ConnectionTally tally;
    tally.connect(eventProvider, &DefaultQProgressProvider::progressChangedTo, &taskManager,
                  &TaskManager::onTaskProgressUpdated);
    tally.connect(eventProvider, &DefaultQProgressProvider::hTMLReportSet, &taskManager, &TaskManager::onHTMLReportSet);
    return tally.result();
}

// --- EventSystemParseStdoutTaskConnector ---

bool EventSystemParseStdoutTaskConnector::connectTaskWithTaskManager()
{
    // Output reaches the manager only through the provider, markers removed.
    return connectTaskEnd(taskManager, false);
}

// First leg of the output's way: the task's text goes to the provider, whose flashStdout the next
// step joins to the manager. Both legs are needed for output to reach the manager's listeners.
bool EventSystemParseStdoutTaskConnector::connectTaskWithProgressProvider()
{
    return connectTaskToProvider(taskManager, providerOfKind<EventSystemParseStdoutProgressProvider>(provider), true);
}

bool EventSystemParseStdoutTaskConnector::connectProgressProviderWithTaskManager()
{
    const auto* markerProvider = providerOfKind<EventSystemParseStdoutProgressProvider>(provider);
    ConnectionTally tally;
    tally.connect(markerProvider, &EventSystemParseStdoutProgressProvider::flashStdout, &taskManager,
                  &TaskManager::currentTaskStdoutFlashed);
    tally.connect(markerProvider, &DefaultQProgressProvider::progressChangedTo, &taskManager,
                  &TaskManager::onTaskProgressUpdated);
    return tally.result();
}

// --- factory ---

ITaskConnector* createTaskConnector(ProgressProvidingImplemetation kind, TaskManager& manager,
                                    ProgressProviderVariant* provider, QObject* parent)
{
    if (!provider)
        return nullptr;
    // The enumerators are compared with the variant's index, so their values must follow the order
    // of its alternatives. Example: EventSystem asked for while the variant holds the ParseStdout
    // provider gives null, not a connector whose provider lookups would fail.
    switch (kind) {
    case ParseStdout:
        return provider->index() == ParseStdout ? new ParseStdoutTaskConnector(manager, provider, parent) : nullptr;
    case EventSystem:
        return provider->index() == EventSystem ? new EventSystemTaskConnector(manager, provider, parent) : nullptr;
    case EventSystemParseStdout:
        return provider->index() == EventSystemParseStdout
                   ? new EventSystemParseStdoutTaskConnector(manager, provider, parent)
                   : nullptr;
    default:
        return provider->index() == Default ? new DefaultTaskConnector(manager, provider, parent) : nullptr;
    }
}

} // namespace YvQtTasks
