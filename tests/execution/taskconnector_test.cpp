#include "execution/taskconnector.h"

#include "execution/task.h"
#include "execution/taskmanager.h"

#include "coreapp.h"
#include "standin.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace YvQtTasks;
using namespace YvQtTasks::Progress;

namespace {

// The kind doubles as the index of the variant's alternative. std::in_place_index needs a
// compile-time constant, hence one case per kind instead of passing the argument through. A kind
// without a case, such as 9, gives the Default alternative.
std::shared_ptr<ProgressProviderVariant> makeProvider(int kind)
{
    switch (kind) {
    case ParseStdout:
        return std::make_shared<ProgressProviderVariant>(std::in_place_index<ParseStdout>, QStringList{});
    case EventSystem:
        return std::make_shared<ProgressProviderVariant>(std::in_place_index<EventSystem>);
    case EventSystemParseStdout:
        return std::make_shared<ProgressProviderVariant>(std::in_place_index<EventSystemParseStdout>);
    default:
        return std::make_shared<ProgressProviderVariant>(std::in_place_index<Default>, 1);
    }
}

} // namespace

TEST(TaskConnector, FactoryMatchesKindAndProvider)
{
    ensureCoreApplication();
    struct Case
    {
        // Plain ints let a row hold 9, for which makeProvider has no case; the cast to the enum
        // happens only at the factory call.
        int kind;
        int providerKind;
        const char* className; // null: no connector
    };
    // Kind and provider must match, so EventSystem with an EventSystemParseStdout provider gives
    // null. Kind 9 is handled like Default: it gets the default connector with a Default provider,
    // but null with a ParseStdout one.
    const Case cases[] = {
        {Default, Default, "YvQtTasks::DefaultTaskConnector"},
        {ParseStdout, ParseStdout, "YvQtTasks::ParseStdoutTaskConnector"},
        {EventSystem, EventSystem, "YvQtTasks::EventSystemTaskConnector"},
        {EventSystemParseStdout, EventSystemParseStdout, "YvQtTasks::EventSystemParseStdoutTaskConnector"},
        {9, Default, "YvQtTasks::DefaultTaskConnector"},
        {9, ParseStdout, nullptr},
        {EventSystem, EventSystemParseStdout, nullptr},
        {ParseStdout, Default, nullptr},
        {Default, EventSystem, nullptr},
    };
    TaskManager manager;
    // Declared after manager, so it is destroyed first and deletes its child connectors while
    // manager still exists.
    QObject parent;
    for (const Case& c : cases) {
        const auto provider = makeProvider(c.providerKind);
        ITaskConnector* connector =
            createTaskConnector(ProgressProvidingImplemetation(c.kind), manager, provider.get(), &parent);
        if (!c.className) {
            EXPECT_EQ(connector, nullptr) << c.kind << "/" << c.providerKind;
            continue;
        }
        ASSERT_NE(connector, nullptr) << c.kind;
        // A cross-cast from the interface to the QObject side of the same object; it needs
        // run-time type information, not Qt's meta-object.
        auto* object = dynamic_cast<QObject*>(connector);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->metaObject()->className(), c.className);
        EXPECT_EQ(object->parent(), &parent);
        EXPECT_EQ(qobject_cast<ITaskConnector*>(object), connector);
        // The lookup by interface id returns the address of the ITaskConnector part, which may
        // differ from the object's own address. That is why connector, not object, is cast to
        // void* for the comparison.
        EXPECT_EQ(object->qt_metacast("YVORAN.YvQtTasks.ITaskConnector"), static_cast<void*>(connector));
    }
    // Without a provider even the Default kind gives null.
    EXPECT_EQ(createTaskConnector(Default, manager, nullptr, &parent), nullptr);
}

TEST(TaskConnector, ExistingConnectionsMakeAStepFail)
{
    ensureCoreApplication();
    TaskManager manager;
    const auto provider = makeProvider(ParseStdout);
    // The null parent leaves the unique_ptr as sole owner; with a parent the connector could be
    // deleted twice.
    std::unique_ptr<ITaskConnector> connector(createTaskConnector(ParseStdout, manager, provider.get(), nullptr));
    ASSERT_TRUE(connector);
    EXPECT_TRUE(connector->connectProgressProviderWithTaskManager());
    // The step reports success only when it makes new connections, so repeating it returns false.
    EXPECT_FALSE(connector->connectProgressProviderWithTaskManager());

    // Task steps need a current task.
    EXPECT_FALSE(connector->connectTaskWithTaskManager());
    manager.pushBackTask(std::make_shared<Task>(nullptr));
    manager.executeTask(0); // no connector in use: nothing is connected
    EXPECT_TRUE(connector->connectTaskWithTaskManager());
    EXPECT_FALSE(connector->connectTaskWithTaskManager());
}

// What reaches the manager from a real stand-in run, by connector kind.
TEST(TaskConnector, OutputAndProgressRoutesByKind)
{
    ensureCoreApplication();
    struct Case
    {
        ProgressProvidingImplemetation kind;
        bool markersInOutput;
        int progressValues; // -1: the markers and the final 1.0
    };
    const Case cases[] = {
        {Default, true, 0},
        {EventSystem, true, 1}, // no events: only the provider's 1.0 at the end
        {EventSystemParseStdout, false, -1},
    };
    for (const Case& c : cases) {
        // Project, manager, provider and task are new in each round, so no connection or signal
        // count carries over to the next kind.
        StandinProject project;
        TaskManager manager;
        const auto provider = makeProvider(c.kind);
        ITaskConnector* connector = createTaskConnector(c.kind, manager, provider.get(), &manager);
        // Connector and provider have to be set before execute(), since a manager without a
        // connector takes up the task but does not start it.
        manager.useTaskConnector(connector);
        manager.useProgressProvider(provider.get());
        const auto task = std::make_shared<Task>(project.command(0, true), nullptr);
        manager.pushBackTask(task);

        // The spies record only what is emitted after their creation, so they are set up before
        // execute().
        QSignalSpy output(&manager, &TaskManager::currentTaskStdoutFlashed);
        QSignalSpy progress(&manager, &TaskManager::progressUpdated);
        QSignalSpy finished(&manager, &TaskManager::executionFinished);
        // Listens to the task directly and so sees the output before a connector can filter it.
        QSignalSpy taskOutput(task.get(), &Task::flashStandardOutErr);
        manager.execute();
        ASSERT_TRUE(finished.wait(20000)) << c.kind;

        // Output arrives in pieces and a marker may be split between two of them, so the pieces
        // are joined before searching.
        QString text;
        for (const auto& piece : output)
            text += piece.at(0).toString();
        QString raw;
        for (const auto& piece : taskOutput)
            raw += piece.at(0).toString();
        // Shows that the program did print markers. Otherwise their absence from the manager's
        // text would prove nothing about the connector.
        EXPECT_TRUE(raw.contains("[Conversion progress: 1.0]"));
        EXPECT_EQ(text.contains("[Conversion progress:"), c.markersInOutput) << c.kind;
        EXPECT_TRUE(text.contains("Total: 2 table(s),")) << c.kind;
        if (c.progressValues >= 0) {
            EXPECT_EQ(progress.count(), c.progressValues) << c.kind;
        } else {
            // Fatal on a mismatch, because the at() calls below need four entries.
            ASSERT_EQ(progress.count(), 4);
            // The markers in order, then the provider's own 1.0 after the task's end.
            EXPECT_NEAR(progress.at(0).at(0).toDouble(), 1.0 / 3.0, 1e-3);
            EXPECT_NEAR(progress.at(1).at(0).toDouble(), 2.0 / 3.0, 1e-3);
            EXPECT_EQ(progress.at(2).at(0).toDouble(), 1.0);
            EXPECT_EQ(progress.at(3).at(0).toDouble(), 1.0);
        }
    }
}
