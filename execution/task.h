#pragma once
// One run of an external program (the conversion engine) as a child process.

#include "execution/executioncommand.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>

#include <cstdint>

namespace YvQtTasks {

// Values shared with the status records; there is no 4.
enum class TaskState : int32_t
{
    Idle = 0,
    Waiting = 1,
    Current = 2,
    Started = 3,
    Finished = 5,
    Terminated = 6,
    FailedToStart = 7,
};

enum class TaskExitStatus : int32_t
{
    None = 0,
    Running = 1,
    NormalExit = 2,
    CrashExit = 3,
};

class Task : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStartTimeoutMs = 30000;
    // How long ending the engine at once may take (the keeper kills and reaps).
    static constexpr int kEndTimeoutMs = 10000;
    static constexpr const char* kKeeperName = "hollisk-engine-keeper";

    Task(const YvQtInterlayers::ToolExecution::ExecutionCommand& command, QObject* parent);
    explicit Task(QObject* parent);
    ~Task() override;

    qint64 getElapsedTime() const;

    TaskState getState() const { return state; }
    void setState(TaskState newState) { state = newState; }
    TaskExitStatus getExitStatus() const { return exitStatus; }
    const QString& getErrorText() const { return errorText; }
    int getExitCode() const { return exitCode; }
    // The program ran to its end by itself and reported success (exit code 0).
    bool succeeded() const
    {
        return state == TaskState::Finished && exitStatus == TaskExitStatus::NormalExit && exitCode == 0;
    }
    const YvQtInterlayers::ToolExecution::ExecutionCommand& getCommand() const { return command; }

Q_SIGNALS:
    void flashStandardOutErr(const QString& text);
    // The program's output as it wrote it, before any decoding.
    void outputRead(const QByteArray& bytes);
    // Nothing more of the program's output comes: it has been reaped, and
    // what its pipes still held has been read.
    void outputEnded();
    void executionStarted();
    void executionFinished();
    // Declared for the connectors; nothing emits it.
    void executionTerminated();

public Q_SLOTS:
    void execute();
    virtual void terminate();
    void onProcessExecutionFinished(int exitCode, QProcess::ExitStatus exitStatus);

private Q_SLOTS:
    void readOutput();

private:
    void recordElapsed();
    void failToStart(const QString& program, const QString& reason);
    // Kills the running engine and all it left running, and waits for that.
    void endEngineAtOnce();
    // The program as an absolute path: a bare or relative name is taken from
    // the application directory, never looked up through PATH.
    static QString resolvedProgram(const QString& program);
    // Why `program` could not be started, in the person's language;
    // `refusal` is the code the system refused the exec with, 0 if unknown.
    QString startFailureReason(const QString& program, int refusal) const;
    // What keeps the interpreter that `script` names on its first line from
    // being run; empty when it is no script or its interpreter can be run.
    QString scriptInterpreterFault(const QByteArray& script) const;
    // What keeps the program loader that the ELF program `program` names
    // from being run; empty when it names none or its loader can be run.
    QString programLoaderFault(const QByteArray& program) const;
    // Why the system cannot run `path` (a relative one taken from the
    // working directory, as the system takes it); 0 when it can.
    int runFault(const QByteArray& path) const;

    YvQtInterlayers::ToolExecution::ExecutionCommand command;
    // The engine's keeper (execution/EngineKeeper): the engine's parent, it
    // ends what the engine leaves running (SIGTERM, SIGKILL after half a
    // second) and then ends as the engine did, so this process reports the
    // engine's exit. SIGTERM has it kill all at once.
    QProcess process;
    QElapsedTimer timer;
    qint64 elapsed = 0;
    QString errorText;
    TaskExitStatus exitStatus = TaskExitStatus::None;
    TaskState state = TaskState::Waiting;
    int exitCode = 1;
    bool elapsedRecorded = false;
    // One stateful decoder per channel, so a character split across two reads
    // arrives whole.
    QStringDecoder stdoutDecoder{QStringDecoder::Utf8};
    QStringDecoder stderrDecoder{QStringDecoder::Utf8};
};

} // namespace YvQtTasks
