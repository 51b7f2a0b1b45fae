// The engine is started with its arguments and environment as the task was
// given them: the launch child makes the exec itself, and what it hands the
// system is what the engine gets, bytes unchanged.

#include "execution/task.h"

#include "coreapp.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace YvQtTasks;
using YvQtInterlayers::ToolExecution::ExecutionCommand;

extern char** environ;

namespace {

constexpr int kWaitMs = 20000;

class TaskExecTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureCoreApplication(); }
};

// All the engine wrote until it ended.
QByteArray outputOf(Task& task)
{
    QByteArray output;
    QObject::connect(&task, &Task::outputRead, [&output](const QByteArray& bytes) { output += bytes; });
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    if (finished.count() == 0)
        finished.wait(kWaitMs);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(task.getErrorText().isEmpty()) << task.getErrorText().toStdString();
    EXPECT_EQ(task.getExitCode(), 0);
    return output;
}

QList<QByteArray> sorted(QList<QByteArray> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST_F(TaskExecTest, ArgumentsReachTheEngineAsGiven)
{
    const QStringList arguments = {"a b", "\"quoted\" 'single'", "über", "", "$HOME", "-x"};
    Task task(ExecutionCommand{"/usr/bin/printf", QStringList{"%s\\0"} + arguments}, nullptr);
    QByteArray expected;
    for (const QString& argument : arguments)
        expected += argument.toUtf8() + '\0';
    EXPECT_EQ(outputOf(task).toStdString(), expected.toStdString());
}

// The wizard's variables as the system holds them, a value that is no text
// in the wizard's encoding too, and those the task sets over them.
TEST_F(TaskExecTest, EnvironmentReachesTheEngineAsGiven)
{
    qputenv("HOLLISK_EXEC_TEST_BYTES", QByteArray("\xff\xfe not UTF-8"));
    qputenv("HOLLISK_EXEC_TEST_REPLACED", "old");
    const QMap<QString, QString> set = {{"HOLLISK_EXEC_TEST_REPLACED", "new"}, {"HOLLISK_EXEC_TEST_ADDED", "über"}};
    QList<QByteArray> expected;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strchr(*entry, '=') && !QByteArray(*entry).startsWith("HOLLISK_EXEC_TEST_REPLACED="))
            expected.append(*entry);
    }
    expected.append("HOLLISK_EXEC_TEST_REPLACED=new");
    expected.append(QByteArray("HOLLISK_EXEC_TEST_ADDED=über"));
    Task task(ExecutionCommand{"/usr/bin/env", {"-0"}, set}, nullptr);
    QByteArray output = outputOf(task);
    qunsetenv("HOLLISK_EXEC_TEST_BYTES");
    qunsetenv("HOLLISK_EXEC_TEST_REPLACED");
    ASSERT_TRUE(output.endsWith('\0'));
    output.chop(1);
    EXPECT_EQ(sorted(output.split('\0')), sorted(expected));
}
