// The engine's keeper (execution/EngineKeeper) started by hand, as the
// wizard's side starts it: the engine its child, then the keeper's exec.

#include "coreapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <charconv>
#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 20000;

// The decimal digits of `number`, between fork and exec: std::to_chars
// neither allocates nor reads the locale.
void writeNumber(long number, char* text)
{
    *std::to_chars(text, text + 23, number).ptr = '\0';
}

// Why core dumps cannot be caught in a folder of the test's here; empty
// when they can: the system writes them into the dumping process's working
// directory, and the hard limit lets a process raise its own.
std::string whyCoresCannotBeCaught()
{
    QFile patternFile(QStringLiteral("/proc/sys/kernel/core_pattern"));
    if (!patternFile.open(QIODevice::ReadOnly))
        return "the core file pattern cannot be read: " + patternFile.errorString().toStdString();
    const QByteArray pattern = patternFile.readAll().trimmed();
    if (pattern.startsWith('|'))
        return "core dumps go to the program " + pattern.mid(1).toStdString() +
               ", which a dump would leave a crash report with";
    if (pattern.startsWith('/'))
        return "core dumps go to " + pattern.toStdString() + ", outside the test's folders";
    if (pattern.isEmpty())
        return "the core file pattern is empty";
    rlimit limit{};
    if (::getrlimit(RLIMIT_CORE, &limit) != 0 || limit.rlim_max == 0)
        return "the hard limit of core files is 0 here";
    return std::string();
}

// Waits until `child` ends; its wait status, or -1 (the child killed) after
// `timeoutMs`.
int waitForChild(pid_t child, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        QThread::msleep(10);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

} // namespace

// When the engine dies by a signal that dumps core, the keeper ends by the
// same signal, so the wizard sees the engine's end, but dumps no core of its
// own: the engine's core (the engine's limits are its own) is the only one.
TEST(EngineKeeperTest, EndsAsTheEngineWithoutACoreOfItsOwn)
{
    ensureCoreApplication();
    const std::string why = whyCoresCannotBeCaught();
    if (!why.empty())
        GTEST_SKIP() << why;
    const QByteArray keeper =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/hollisk-engine-keeper"));
    ASSERT_EQ(::access(keeper.constData(), X_OK), 0) << keeper.toStdString();
    char wizard[24];
    writeNumber(long(::getpid()), wizard);
    for (const int signal : {SIGSEGV, SIGABRT, SIGQUIT}) {
        QTemporaryDir keeperDir;
        QTemporaryDir engineDir;
        const QByteArray keeperFolder = QFile::encodeName(keeperDir.path());
        const QByteArray engineFolder = QFile::encodeName(engineDir.path());
        const QByteArray engineScript = "kill -" + QByteArray::number(signal) + " $$";
        const pid_t launcher = ::fork();
        if (launcher == 0) {
            // Cores as large as the hard limit lets, for the engine and keeper alike.
            rlimit limit{};
            ::getrlimit(RLIMIT_CORE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_CORE, &limit);
            if (::chdir(keeperFolder.constData()) != 0)
                ::_exit(126);
            const pid_t engine = ::fork();
            if (engine == 0) {
                // Whatever this test was started with (a background job
                // ignores SIGQUIT), the shell dies of the signal.
                ::signal(signal, SIG_DFL);
                sigset_t only;
                sigemptyset(&only);
                sigaddset(&only, signal);
                ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
                if (::chdir(engineFolder.constData()) != 0)
                    ::_exit(126);
                ::execl("/bin/sh", "sh", "-c", engineScript.constData(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            char enginePid[24];
            writeNumber(long(engine), enginePid);
            ::execl(keeper.constData(), keeper.constData(), enginePid, wizard, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(launcher, 0);
        const int status = waitForChild(launcher, kWaitMs);
        ASSERT_NE(status, -1) << signal << ": the keeper did not end";
        ASSERT_TRUE(WIFSIGNALED(status)) << signal << ": the keeper ended with the status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(WCOREDUMP(status)) << signal << ": the keeper dumped core";
        const QStringList keepers = QDir(keeperDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        EXPECT_TRUE(keepers.isEmpty()) << signal << ": " << keepers.join(' ').toStdString();
        const QStringList engines = QDir(engineDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        EXPECT_FALSE(engines.isEmpty()) << signal << ": the engine left no core";
    }
}
