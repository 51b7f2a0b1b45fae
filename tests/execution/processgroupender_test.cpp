#include "execution/processgroupender.h"

#include "coreapp.h"
#include "standin.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using YvQtTasks::ProcessGroupEnder;

namespace {

constexpr int kWaitMs = 10000;

// A process leading a group of its own, with one more process in it; both
// wait until killed. Returns the leader's pid.
pid_t startGroup()
{
    const pid_t leader = ::fork();
    if (leader != 0)
        return leader;
    ::setpgid(0, 0);
    if (::fork() < 0)
        ::_exit(1);
    for (;;)
        ::pause();
}

void waitHandlingEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

} // namespace

// The group's number names it only while its leader is gone and a member
// holds the number: while a process has that pid, nothing of the group is
// touched; once the leader is reaped, the member left is ended.
TEST(ProcessGroupEnder, EndsOnlyWhatTheReapedLeaderLeft)
{
    ensureCoreApplication();
    const pid_t leader = startGroup();
    ASSERT_GT(leader, 0);
    QList<qint64> running;
    for (int waited = 0; running.size() < 2 && waited < kWaitMs; waited += 10) {
        QThread::msleep(10);
        running = groupMembers(leader);
    }
    ASSERT_EQ(running.size(), 2);
    const qint64 member = running.at(0) == leader ? running.at(1) : running.at(0);

    EXPECT_TRUE(ProcessGroupEnder::members(leader).isEmpty());
    ProcessGroupEnder ender;
    ender.start(leader);
    waitHandlingEvents(ProcessGroupEnder::kGraceMs + 200);
    EXPECT_TRUE(processRuns(leader));
    EXPECT_TRUE(processRuns(member));

    ::kill(leader, SIGKILL);
    ASSERT_EQ(::waitpid(leader, nullptr, 0), leader);
    EXPECT_EQ(ProcessGroupEnder::members(leader), QList<qint64>{member});
    ender.start(leader);
    EXPECT_TRUE(ender.isActive());
    EXPECT_TRUE(waitUntilEnded(member, kWaitMs));
    EXPECT_TRUE(ProcessGroupEnder::members(leader).isEmpty());
    killGroupLeftovers(leader);
}
