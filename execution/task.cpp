#include "execution/task.h"

#include "dbinfo/systemreason.h"
#include "execution/dunmerecommandbuilder.h"
#include "execution/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace YvQtTasks {

namespace {

// Runs in the child between fork and exec, so async-signal-safe calls only:
// every descriptor above the standard streams becomes close-on-exec, whoever
// opened it (the event socket, a driver's connection, a log file), so the
// engine inherits none of them.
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

// Also between fork and exec: the engine leads a process group of its own, so
// ending the run reaches whatever the engine started as well.
// Room in each output pipe of the engine: the window takes what is there
// once an event-loop turn, and an engine that writes fast would otherwise
// wait on Linux's default 64 kB between two turns. The system's maximum
// (pipe-max-size) is 1 MiB by default; where it is smaller the pipe stays
// as it is.
constexpr int kEnginePipeBytes = 1024 * 1024;

void prepareEngineProcess()
{
    ::setpgid(0, 0);
    closeOnExecAboveStandardStreams();
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kEnginePipeBytes);
    ::fcntl(STDERR_FILENO, F_SETPIPE_SZ, kEnginePipeBytes);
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
    if (process.state() != QProcess::NotRunning) {
        killEngineGroup();
        process.waitForFinished();
    }
    endLeftoversOfEngine();
    leftovers.endNow();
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
    leftovers.endNow();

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
    process.setChildProcessModifier(prepareEngineProcess);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = command.environment.cbegin(); it != command.environment.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    const QString program = resolvedProgram(command.program);
    process.start(program, command.arguments, QIODevice::ReadWrite);

    log() << "Started new process: " << command.program << " "
          << YvQtInterlayers::ToolExecution::LegacyCombinedToolCommandBuilder::maskedArguments(command.arguments)
                 .join(QLatin1Char(' '))
          << YvQtApp::Logger::endl();

    if (process.waitForStarted(kStartTimeoutMs)) {
        enginePid = process.processId();
        return;
    }

    // Shown in the execution log too, so in the user's language.
    errorText = tr("ERROR: Unable to start process. %1: %2.")
                    .arg(QDir::toNativeSeparators(program), startFailureReason(program));
    log() << errorText << YvQtApp::Logger::endl();
    Q_EMIT flashStandardOutErr(errorText);
    exitStatus = TaskExitStatus::CrashExit;
    state = TaskState::FailedToStart;
    recordElapsed();
    Q_EMIT executionFinished();
}

QString Task::startFailureReason(const QString& program) const
{
    // The program is looked at as the system looked at it to start it; what
    // the look cannot tell (a file the system cannot run, a missing script
    // interpreter) is in the process object's words, the system's reason.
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
    const QString interpreterFault = scriptInterpreterFault(path);
    return interpreterFault.isEmpty() ? process.errorString() : interpreterFault;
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
    const QByteArray lookedFor =
        interpreter.startsWith('/') ? interpreter : QFile::encodeName(process.workingDirectory()) + '/' + interpreter;
    struct stat info
    {
    };
    int fault = 0;
    if (::stat(lookedFor.constData(), &info) != 0 || ::access(lookedFor.constData(), X_OK) != 0)
        fault = errno;
    else if (S_ISDIR(info.st_mode))
        fault = EISDIR;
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

void Task::terminate()
{
    state = TaskState::Terminated;
    exitStatus = TaskExitStatus::None;
    killEngineGroup();
    recordElapsed();
    Q_EMIT executionFinished();
}

void Task::onProcessExecutionFinished(int code, QProcess::ExitStatus status)
{
    endLeftoversOfEngine();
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

void Task::killEngineGroup()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The engine is not reaped yet (that happens in the event loop or in a
    // wait), so its pid still names its group and no other process's.
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
}

void Task::endLeftoversOfEngine()
{
    if (enginePid <= 0)
        return;
    leftovers.start(enginePid);
    enginePid = 0;
}

void Task::recordElapsed()
{
    elapsed = timer.isValid() ? timer.elapsed() : 0;
    elapsedRecorded = true;
}

} // namespace YvQtTasks
