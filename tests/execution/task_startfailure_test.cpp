// A start that fails says why: the engine's path, then the reason as the
// system tells it apart by the error's code, a script's interpreter or a
// program's loader named when that is what cannot be run.

#include "execution/task.h"

#include "coreapp.h"
#include "dbinfo/systemreason.h"
#include "heldexec.h"
#include "programwithloader.h"
#include "standin.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include <elf.h>
#include <sys/stat.h>

using namespace YvQtTasks;
using YvQtInterlayers::ToolExecution::ExecutionCommand;

namespace {

class TaskStartFailureTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureCoreApplication(); }
};

} // namespace

namespace {
constexpr int kWaitMs = 20000;

QString interpreterFault(const QString& interpreter, int error)
{
    return "the interpreter " + interpreter + " on its first line cannot be run: " + systemReason(error);
}

QString loaderFault(const QString& loader, int error)
{
    return "the program loader " + loader + " named in it cannot be run: " + systemReason(error);
}

// `path` as seen from the engine's working directory (the application's),
// as a relative interpreter on a script's first line is looked up.
QByteArray fromWorkingDirectory(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(canonical));
}

} // namespace

TEST_F(TaskStartFailureTest, FailedStartNamesTheReason)
{
    QTemporaryDir dir;
    const auto file = [&dir](const char* name, const QByteArray& content, QFileDevice::Permissions permissions) {
        QFile made(dir.filePath(name));
        if (made.open(QIODevice::WriteOnly))
            made.write(content);
        made.close();
        made.setPermissions(permissions);
        return made.fileName();
    };
    const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions runnable = readWrite | QFileDevice::ExeOwner | QFileDevice::ExeGroup;
    const QByteArray noLoader = programWithLoader("/no/such/ld.so");
    ASSERT_FALSE(noLoader.isEmpty());
    const QByteArray cutInLoaderPath = noLoader.left(noLoader.indexOf("/no/such/ld.so") + 4);
    // Relative interpreters: one beside the scripts only, one the working
    // directory leads to that may not be run.
    const QString besideScripts = file("beside-scripts", "#!/bin/sh\n", runnable);
    const QByteArray notRunnable = fromWorkingDirectory(file("not-runnable-interpreter", "#!/bin/sh\n", readWrite));
    ASSERT_TRUE(notRunnable.startsWith("..")) << notRunnable.toStdString();
    ASSERT_LT(notRunnable.size(), 200) << "the first line of a script holds 256 bytes";
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0700), 0);
    struct Case
    {
        const char* what;
        QString program;
        QString reason;
    };
    const Case cases[] = {
        {"missing", dir.filePath("no-such-engine"), systemReason(ENOENT)},
        {"a file where a folder should be", file("plain", "x", runnable) + "/Dunmere", systemReason(ENOTDIR)},
        {"a folder", dir.filePath("folder"), systemReason(EISDIR)},
        {"no execute permission", file("not-executable", "#!/bin/sh\n", readWrite), systemReason(EACCES)},
        {"a FIFO", dir.filePath("fifo"), "it is not a regular file"},
        // Runnable to look at, refused by the system when started.
        {"no program format", file("garbage", QByteArray(64, '\x01'), runnable), systemReason(ENOEXEC)},
        // A script's interpreter that cannot be run is named, as its first
        // line has it.
        {"a missing interpreter", file("script", "#!/no/such/interpreter\n", runnable),
         interpreterFault("/no/such/interpreter", ENOENT)},
        {"a missing interpreter, a blank and an argument", file("argument", "#! /no/such/shell -e\necho\n", runnable),
         interpreterFault("/no/such/shell", ENOENT)},
        // The system's root, as a folder whose path holds no blank: the
        // system ends the interpreter's path at the first one.
        {"a folder as the interpreter", file("folder-script", "#!/\n", runnable), interpreterFault("/", EISDIR)},
        {"Windows line ends", file("windows", "#!/bin/sh\r\necho hello\r\n", runnable),
         interpreterFault("/bin/sh", ENOENT) +
             " (the line ends in a carriage return: the script has Windows line ends)"},
        // A relative interpreter is looked up from the working directory, not
        // from the script's folder, as the system does.
        {"a missing relative interpreter", file("relative", "#!no-such-folder/interpreter\n", runnable),
         interpreterFault("no-such-folder/interpreter", ENOENT)},
        {"a relative interpreter beside the script only", file("beside", "#!./beside-scripts\n", runnable),
         interpreterFault("./beside-scripts", ENOENT)},
        {"a relative interpreter that may not be run", file("not-runnable", "#!" + notRunnable + "\n", runnable),
         interpreterFault(QFile::decodeName(notRunnable), EACCES)},
        // A program's loader that cannot be run is named, as the program has it.
        {"a missing program loader", file("no-loader", noLoader, runnable), loaderFault("/no/such/ld.so", ENOENT)},
        {"a folder as the program loader", file("folder-loader", programWithLoader("/"), runnable),
         loaderFault("/", EISDIR)},
        {"a missing relative program loader", file("relative-loader", programWithLoader("no-such/ld.so"), runnable),
         loaderFault("no-such/ld.so", ENOENT)},
        // Cut short, it names no loader the system could look for.
        {"a program cut in its headers", file("cut-headers", programWithLoader("/no/such/ld.so").left(200), runnable),
         systemReason(ENOEXEC)},
        {"a program cut in its loader's path", file("cut-loader", cutInLoaderPath, runnable), systemReason(EIO)},
    };
    // This process works in the scripts' folder meanwhile, which the engine's
    // working directory is not.
    const QString ownWorkingDirectory = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&ownWorkingDirectory] { QDir::setCurrent(ownWorkingDirectory); });
    for (const Case& c : cases) {
        Task task(ExecutionCommand{c.program, {"/STATS"}}, nullptr);
        QSignalSpy output(&task, &Task::flashStandardOutErr);
        QSignalSpy started(&task, &Task::executionStarted);
        QSignalSpy finished(&task, &Task::executionFinished);
        task.execute();
        // Everything happens before execute() returns.
        EXPECT_EQ(started.count(), 1) << c.what;
        EXPECT_EQ(finished.count(), 1) << c.what;
        const QString expected = "ERROR: Unable to start process. " + c.program + ": ";
        EXPECT_TRUE(task.getErrorText().startsWith(expected)) << c.what << ": " << task.getErrorText().toStdString();
        EXPECT_TRUE(task.getErrorText().endsWith(c.reason + "."))
            << c.what << ": " << task.getErrorText().toStdString();
        ASSERT_EQ(output.count(), 1) << c.what;
        EXPECT_EQ(output.at(0).at(0).toString(), task.getErrorText()) << c.what;
        EXPECT_EQ(task.getState(), TaskState::FailedToStart) << c.what;
        EXPECT_EQ(task.getExitStatus(), TaskExitStatus::CrashExit) << c.what;
        EXPECT_EQ(task.getExitCode(), 1) << c.what;
    }
}

// A relative interpreter that the working directory leads to is the one the
// system runs: the script starts, whatever its own folder holds.
TEST_F(TaskStartFailureTest, RelativeInterpreterIsTakenFromTheWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link("/bin/sh", dir.filePath("shell")));
    const QByteArray shell = fromWorkingDirectory(dir.filePath("shell"));
    ASSERT_TRUE(shell.startsWith("..")) << shell.toStdString();
    ASSERT_LT(shell.size(), 200) << "the first line of a script holds 256 bytes";
    QFile script(dir.filePath("engine"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!" + shell + "\necho ran by $0\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Task task(ExecutionCommand{script.fileName(), {}}, nullptr);
    QSignalSpy output(&task, &Task::flashStandardOutErr);
    QSignalSpy finished(&task, &Task::executionFinished);
    task.execute();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(kWaitMs));
    EXPECT_TRUE(task.getErrorText().isEmpty()) << task.getErrorText().toStdString();
    EXPECT_EQ(task.getExitCode(), 0);
    QString text;
    for (const auto& arguments : output)
        text += arguments.at(0).toString();
    EXPECT_EQ(text, "ran by " + script.fileName() + "\n");
}

// A program the system refuses by its header (another machine, no program,
// table entries of the wrong size) is told by the system's own reason, the
// one a real execve of it gives: the system never looked for its loader,
// missing or not. This system's program whose loader is missing is told by
// the loader's name, a 32-bit one it runs too (an i386 program on x86-64)
// like a 64-bit one.
TEST_F(TaskStartFailureTest, ProgramRefusedByItsHeaderIsToldTheSystemsReason)
{
    QTemporaryDir dir;
    const QByteArray noLoader = programWithLoader("/no/such/ld.so");
    ASSERT_FALSE(noLoader.isEmpty());
    QFile standin(QCoreApplication::applicationDirPath() + "/Dunmere");
    ASSERT_TRUE(standin.open(QIODevice::ReadOnly));
    const QByteArray engine = standin.readAll();
    const auto wide = [](const QByteArray& program) { return program.at(EI_CLASS) == ELFCLASS64; };
    struct Case
    {
        const char* what;
        QByteArray program;
        // The loader the text names; empty: the system's reason.
        QString loader;
    };
    std::vector<Case> cases = {
        {"this machine's program", noLoader, "/no/such/ld.so"},
        {"AArch64", withElfHeaderField(noLoader, ElfHeaderField::Machine, EM_AARCH64), ""},
        {"RISC-V", withElfHeaderField(noLoader, ElfHeaderField::Machine, EM_RISCV), ""},
        {"PowerPC64", withElfHeaderField(noLoader, ElfHeaderField::Machine, EM_PPC64), ""},
        {"a relocatable object", withElfHeaderField(noLoader, ElfHeaderField::Type, ET_REL), ""},
        {"table entries of the other word size",
         withElfHeaderField(noLoader, ElfHeaderField::ProgramHeaderEntrySize,
                            quint16(wide(noLoader) ? sizeof(Elf32_Phdr) : sizeof(Elf64_Phdr))),
         ""},
        {"table entries larger than needed", withElfHeaderField(noLoader, ElfHeaderField::ProgramHeaderEntrySize, 64),
         ""},
        // The engine stand-in as built for AArch64, its loader here.
        {"the engine for AArch64", withElfHeaderField(engine, ElfHeaderField::Machine, EM_AARCH64), ""},
    };
    if (ownMachine32() != EM_NONE) {
        const QByteArray loader = missingLoader32();
        cases.push_back(
            {"this machine's 32-bit program", program32WithLoader(loader, ownMachine32()), QFile::decodeName(loader)});
    }
    int index = 0;
    for (const Case& c : cases) {
        ASSERT_FALSE(c.program.isEmpty()) << c.what;
        QFile file(dir.filePath(QString::number(index++)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.program) == c.program.size()) << c.what;
        file.close();
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const int refusal = execRefusal(file.fileName());
        ASSERT_NE(refusal, 0) << c.what << ": the system runs it";
        // A system built without 32-bit programs refuses them by the header.
        const bool loaderLookedFor = !c.loader.isEmpty() && refusal != ENOEXEC;
        const QString reason = loaderLookedFor ? loaderFault(c.loader, refusal) : systemReason(refusal);
        Task task(ExecutionCommand{file.fileName(), {}}, nullptr);
        task.execute();
        EXPECT_EQ(task.getState(), TaskState::FailedToStart) << c.what;
        EXPECT_EQ(task.getErrorText().toStdString(),
                  ("ERROR: Unable to start process. " + file.fileName() + ": " + reason + ".").toStdString())
            << c.what;
    }
}

// A start that reaches its time limit, the engine's exec held as on a share
// that no longer answers, has no code reported: that report is read without
// waiting for one, and execute() returns once the limit is over, with the
// process object's reason. A read that waited would wait for good, as the
// report's channel is open in this process too: the test then ends failed
// long after the limit.
TEST_F(TaskStartFailureTest, StartPastItsTimeLimitReturns)
{
    QTemporaryDir dir;
    const QString engine = dir.filePath("engine");
    ASSERT_TRUE(QFile::copy("/bin/true", engine));
    HolliskTest::holdExecOf(QFile::encodeName(engine));
    const auto release = qScopeGuard([] { HolliskTest::holdExecOf(QByteArray()); });
    constexpr std::chrono::milliseconds kReturnsWithin{Task::kStartTimeoutMs + 60000};
    std::promise<void> returned;
    std::future<void> done = returned.get_future();
    std::thread watchdog([&done, kReturnsWithin] {
        if (done.wait_for(kReturnsWithin) != std::future_status::ready) {
            std::fprintf(stderr, "FAIL! the start had not returned %lld ms after it began\n",
                         static_cast<long long>(kReturnsWithin.count()));
            std::fflush(nullptr);
            std::_Exit(EXIT_FAILURE);
        }
    });
    Task task(ExecutionCommand{engine, {}}, nullptr);
    QSignalSpy finished(&task, &Task::executionFinished);
    QElapsedTimer clock;
    clock.start();
    task.execute();
    const qint64 tookMs = clock.elapsed();
    returned.set_value();
    watchdog.join();
    // The limit, not another failure, ended the start.
    EXPECT_GE(tookMs, Task::kStartTimeoutMs);
    EXPECT_EQ(task.getState(), TaskState::FailedToStart);
    EXPECT_EQ(finished.count(), 1);
    const QString prefix = "ERROR: Unable to start process. " + engine + ": ";
    EXPECT_TRUE(task.getErrorText().startsWith(prefix) && task.getErrorText().size() > prefix.size() + 1)
        << task.getErrorText().toStdString();
}
