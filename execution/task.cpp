#include "execution/task.h"

#include "dbinfo/systemreason.h"
#include "execution/dunmerecommandbuilder.h"
#include "execution/elfprogramloader.h"
#include "execution/engineexec.h"
#include "execution/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace YvQtTasks {

namespace {

void closeOnExecAboveStandardStreams()
{
    if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    rlimit limit{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min<rlim_t>(limit.rlim_cur, 1 << 20)
                            : 1 << 16;
    for (int fd = STDERR_FILENO + 1; rlim_t(fd) < last; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Room in each output pipe of the engine: the window takes what is there
// once an event-loop turn, and an engine that writes fast would otherwise
// wait on Linux's default 64 kB between two turns. The system's maximum
// (pipe-max-size) is 1 MiB by default; where it is smaller the pipe stays
// as it is.
constexpr int kEnginePipeBytes = 1024 * 1024;

// The decimal digits of `number` into `text` (room for 24).
void writeNumber(long number, char* text)
{
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0 && count < 23);
    for (int i = 0; i < count; ++i)
        text[i] = reversed[count - 1 - i];
    text[count] = '\0';
}

// Between fork and exec, in a child that shares the wizard's memory and runs
// while the wizard's other threads do: raw system calls only. The child
// becomes the keeper (a child subreaper, so it inherits what the engine
// leaves, wherever that goes; told of the wizard's end); the process it forks
// returns to be made the engine, leading a process group of its own, while
// the keeper program is started in the child itself, which lets the wizard
// go on. Descriptors above the standard streams, whoever opened them (the
// event socket, a driver's connection, a log file), become close-on-exec, so
// the engine inherits none of them and the keeper closes the rest.
// Not instrumented by AddressSanitizer: the keeper's side never returns from
// here, so the guard marks this frame would leave on the stack the wizard
// shares would stay and be taken for errors once the wizard goes on.
__attribute__((no_sanitize_address)) void prepareEngineProcess(const char* keeper, pid_t wizard)
{
    // SIGTERM (Terminate, the task going away, the wizard's death) may come
    // before the keeper waits for it: held until then, it stays pending
    // through the keeper's exec instead of ending this process and leaving
    // the engine without its keeper. The engine gets the mask it had. (The
    // system's signal mask: one bit per signal in 64 bits.)
    const unsigned long long term = 1ULL << (SIGTERM - 1);
    unsigned long long before = 0;
    ::syscall(SYS_rt_sigprocmask, SIG_BLOCK, &term, &before, sizeof term);
    ::setpgid(0, 0);
    closeOnExecAboveStandardStreams();
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kEnginePipeBytes);
    ::fcntl(STDERR_FILENO, F_SETPIPE_SZ, kEnginePipeBytes);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const long engine = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (engine == 0) {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        ::setpgid(0, 0);
        ::syscall(SYS_rt_sigprocmask, SIG_SETMASK, &before, nullptr, sizeof before);
        return;
    }
    if (engine < 0)
        ::_exit(127);
    char enginePid[24];
    char wizardPid[24];
    writeNumber(engine, enginePid);
    writeNumber(wizard, wizardPid);
    char* const arguments[] = {const_cast<char*>(keeper), enginePid, wizardPid, nullptr};
    char* const noEnvironment[] = {nullptr};
    ::execve(keeper, arguments, noEnvironment);
    ::kill(pid_t(engine), SIGKILL);
    ::waitpid(pid_t(engine), nullptr, 0);
    ::_exit(127);
}

const int kExitStatusMetaType = qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");

YvQtApp::Logger& log()
{
    return YvQtApp::Logger::getInstance(QString());
}
} // namespace

Task::Task(const YvQtInterlayers::ToolExecution::ExecutionCommand& executionCommand, QObject* parent)
    : QObject(parent)
    , command(executionCommand)
{
    Q_UNUSED(kExitStatusMetaType);
}

Task::Task(QObject* parent)
    : QObject(parent)
    , state(TaskState::Idle)
{
}

Task::~Task()
{
    // Nothing is reported while the task goes away; a child that still runs is
    // killed and reaped here rather than by the process object's destructor.
    process.disconnect(this);
    endEngineAtOnce();
}

qint64 Task::getElapsedTime() const
{
    return elapsed;
}

QString Task::resolvedProgram(const QString& program)
{
    if (QDir::isAbsolutePath(program))
        return program;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(program);
}

void Task::execute()
{
    if (command.program.isEmpty()) {
        errorText = QStringLiteral("ERROR: No command is provided.");
        state = TaskState::Terminated;
        exitStatus = TaskExitStatus::None;
        return;
    }

    exitStatus = TaskExitStatus::Running;
    state = TaskState::Started;
    Q_EMIT executionStarted();
    // What a previous run left is not given a grace any longer.
    process.disconnect(this);
    endEngineAtOnce();

    process.disconnect(this);
    connect(&process, &QProcess::readyReadStandardOutput, this, &Task::readOutput);
    connect(&process, &QProcess::readyReadStandardError, this, &Task::readOutput);
    connect(&process, &QProcess::finished, this, &Task::onProcessExecutionFinished);

    timer.restart();
    stdoutDecoder.resetState();
    stderrDecoder.resetState();

    const QString appDir = QCoreApplication::applicationDirPath();
    process.setWorkingDirectory(appDir);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const QString keeper = QDir(appDir).absoluteFilePath(QLatin1String(kKeeperName));
    const QByteArray keeperPath = QFile::encodeName(keeper);
    const pid_t wizard = ::getpid();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = command.environment.cbegin(); it != command.environment.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    const QString program = resolvedProgram(command.program);
    // The engine's child makes the exec itself first, so that a refused
    // start is known by the error's code.
    const auto exec = std::make_shared<const EngineExec>(program, command.arguments, command.environment);
    process.setChildProcessModifier([keeperPath, wizard, exec] {
        prepareEngineProcess(keeperPath.constData(), wizard);
        exec->run();
    });
    if (::access(keeperPath.constData(), X_OK) != 0) {
        failToStart(keeper, systemReason(errno));
        return;
    }
    process.start(program, command.arguments, QIODevice::ReadWrite);

    log() << "Started new process: " << command.program << " "
          << YvQtInterlayers::ToolExecution::LegacyCombinedToolCommandBuilder::maskedArguments(command.arguments)
                 .join(QLatin1Char(' '))
          << YvQtApp::Logger::endl();

    if (process.waitForStarted(kStartTimeoutMs))
        return;
    failToStart(program, startFailureReason(program, exec->refusal()));
}

void Task::failToStart(const QString& program, const QString& reason)
{
    // Shown in the execution log too, so in the user's language.
    errorText = tr("ERROR: Unable to start process. %1: %2.").arg(QDir::toNativeSeparators(program), reason);
    log() << errorText << YvQtApp::Logger::endl();
    Q_EMIT flashStandardOutErr(errorText);
    exitStatus = TaskExitStatus::CrashExit;
    state = TaskState::FailedToStart;
    recordElapsed();
    Q_EMIT executionFinished();
}

QString Task::startFailureReason(const QString& program, int refusal) const
{
    // The program is looked at as the system looked at it to start it; what
    // the look cannot tell is in the system's words, by the code it refused
    // the start with (without one, the process object's).
    const QByteArray path = QFile::encodeName(program);
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0)
        return systemReason(errno);
    if (S_ISDIR(info.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return tr("it is not a regular file");
    if (::access(path.constData(), X_OK) != 0)
        return systemReason(errno);
    if (refusal == 0)
        return process.errorString();
    // A file not found or not to be opened for running, while the program is
    // there and may be run, is its script interpreter or program loader. Any
    // other refusal (a program for another machine: "Exec format error") the
    // system gives before it looks for either.
    const bool fileLookedFor =
        refusal == ENOENT || refusal == ENOTDIR || refusal == EACCES || refusal == ELOOP || refusal == ENAMETOOLONG;
    if (fileLookedFor) {
        const QString interpreterFault = scriptInterpreterFault(path);
        if (!interpreterFault.isEmpty())
            return interpreterFault;
        const QString loaderFault = programLoaderFault(path);
        if (!loaderFault.isEmpty())
            return loaderFault;
    }
    return systemReason(refusal);
}

QString Task::scriptInterpreterFault(const QByteArray& script) const
{
    // The system reads the interpreter from the first bytes (at most 256) of a
    // script that starts with "#!": its path runs from there, blanks skipped,
    // to a blank or the line's end; a carriage return belongs to the path.
    QFile file(QFile::decodeName(script));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(256);
    if (!head.startsWith("#!"))
        return QString();
    qsizetype start = 2;
    while (start < head.size() && (head.at(start) == ' ' || head.at(start) == '\t'))
        ++start;
    qsizetype end = start;
    while (end < head.size() && head.at(end) != ' ' && head.at(end) != '\t' && head.at(end) != '\n' &&
           head.at(end) != '\0')
        ++end;
    QByteArray interpreter = head.mid(start, end - start);
    if (interpreter.isEmpty())
        return QString();
    const int fault = runFault(interpreter);
    if (fault == 0)
        return QString();
    const bool windowsLineEnds = interpreter.endsWith('\r');
    if (windowsLineEnds)
        interpreter.chop(1);
    const QString name = QFile::decodeName(interpreter);
    if (windowsLineEnds)
        return tr("the interpreter %1 on its first line cannot be run: %2 (the line ends in a carriage return: "
                  "the script has Windows line ends)")
            .arg(name, systemReason(fault));
    return tr("the interpreter %1 on its first line cannot be run: %2").arg(name, systemReason(fault));
}

QString Task::programLoaderFault(const QByteArray& program) const
{
    QFile file(QFile::decodeName(program));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray loader = ElfProgramLoader::namedIn(file);
    if (loader.isEmpty())
        return QString();
    const int fault = runFault(loader);
    if (fault == 0)
        return QString();
    return tr("the program loader %1 named in it cannot be run: %2")
        .arg(QFile::decodeName(loader), systemReason(fault));
}

int Task::runFault(const QByteArray& path) const
{
    const QByteArray lookedFor =
        path.startsWith('/') ? path : QFile::encodeName(process.workingDirectory()) + '/' + path;
    struct stat info
    {
    };
    if (::stat(lookedFor.constData(), &info) != 0 || ::access(lookedFor.constData(), X_OK) != 0)
        return errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    return 0;
}

void Task::terminate()
{
    state = TaskState::Terminated;
    exitStatus = TaskExitStatus::None;
    if (process.state() != QProcess::NotRunning)
        process.terminate();
    recordElapsed();
    Q_EMIT executionFinished();
}

void Task::onProcessExecutionFinished(int code, QProcess::ExitStatus status)
{
    // The process object read the pipes empty before it told the end.
    Q_EMIT outputEnded();
    // The killed child's late notification: the task has already ended.
    if (state == TaskState::Terminated)
        return;
    exitCode = code;
    state = TaskState::Finished;
    exitStatus = status == QProcess::NormalExit ? TaskExitStatus::NormalExit : TaskExitStatus::CrashExit;
    recordElapsed();
    Q_EMIT executionFinished();
}

void Task::readOutput()
{
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    if (!out.isEmpty())
        log() << "Dunmere process stdout: " << out << YvQtApp::Logger::endl();
    if (!err.isEmpty())
        log() << "Dunmere process stderr: " << err << YvQtApp::Logger::endl();

    if (!out.isEmpty())
        Q_EMIT outputRead(out);
    if (!err.isEmpty())
        Q_EMIT outputRead(err);
    if (!out.isEmpty()) {
        const QString text = stdoutDecoder.decode(out);
        if (!text.isEmpty())
            Q_EMIT flashStandardOutErr(text);
    }
    if (!err.isEmpty()) {
        const QString text = stderrDecoder.decode(err);
        if (!text.isEmpty())
            Q_EMIT flashStandardOutErr(text);
    }
}

void Task::endEngineAtOnce()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The keeper kills the engine and all it left, then ends.
    process.terminate();
    process.waitForFinished(kEndTimeoutMs);
}

void Task::recordElapsed()
{
    elapsed = timer.isValid() ? timer.elapsed() : 0;
    elapsedRecorded = true;
}

} // namespace YvQtTasks
