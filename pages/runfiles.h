#pragma once
// The calls of the file system the execution and report pages make below the
// project's `Export`: the look at the report before and after a run, and the
// file that keeps the engine's whole output. A share there whose server no
// longer answers holds a call for good, so none of them runs in the window's
// thread. They run one after the other in one thread of this object's, which
// is there while work waits: a job queued behind a call that hangs waits for
// it in that thread, so no thread is added however often it is asked. The
// thread uses the system's calls and byte strings only, and finishes the call
// under way on its own after this object is gone. Answers come as signals in
// the object's thread; a job that is waited for and has not answered after
// about 2 s is told by waiting(), with the path of the call that holds it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cerrno>
#include <memory>
#include <vector>

class QTimer;

class RunFiles : public QObject
{
    Q_OBJECT

public:
    // What a look found at the report's path (stat(), links followed).
    struct ReportLook
    {
        // 0 when it is there, else the system's error (ENOENT: it is not).
        int error = ENOENT;
        bool isFile = false;
        bool isFolder = false;
        // Its time of last change, in nanoseconds since the epoch.
        qint64 modifiedNs = 0;
        // Of a file whose end was read: a report cut short by a full disk or
        // a crash still opens, as a page that ends half way, so whole is one
        // whose HTML reaches its closing tag.
        enum class Content
        {
            NotRead,
            Empty,
            Cut,
            Whole,
            Unreadable,
        };
        Content content = Content::NotRead;
        // The system's error for Unreadable.
        int readError = 0;
        // Whether the folder the report is in is a folder.
        bool folderIsFolder = false;
    };
    // The call of the file system under way, and for how long.
    struct Call
    {
        QString path;
        qint64 forMs = 0;
    };

    explicit RunFiles(QObject* parent = nullptr);
    ~RunFiles() override;

    // Each job's number comes with its answer.
    // Looks at the report at `reportPath` and its folder, and reads its end:
    // reportLooked().
    quint64 lookAtReport(const QString& reportPath);
    // Before a run: looks at the report an earlier run left at `reportPath`
    // (not at its content), then opens `projectDir`/Export/engine_output.log
    // anew, making Export when it is missing: runPrepared(). Without a
    // project directory no file is opened.
    quint64 prepareRun(const QString& reportPath, const QString& projectDir);
    // Queues `bytes` for the output file in their order; false, queueing
    // nothing, when so much waits already that the file system does not keep
    // up. A write that fails is told by outputLogFailed(), and the file
    // takes no more.
    bool writeOutput(const QByteArray& bytes);
    // Answers writesDone() once the output queued before is written.
    quint64 finishWrites();
    // Closes the output file once the output queued before is written.
    void closeOutputLog();
    // Waits a moment (up to about 10 ms) for the answer of `job`; when it
    // comes, its signal is emitted before this returns. A look at a small
    // folder is over by then, so the page shows no wait.
    void answerAtOnce(quint64 job);
    // The answer of `job` is no longer wanted: it is not emitted, and the job
    // is left out unless begun; a run prepared meanwhile closes its file.
    void cancel(quint64 job);

    // Output queued and not yet written, or a write under way.
    bool writesPending() const;
    // Empty path when no call is under way.
    Call callUnderWay() const;

    // How long a job that is waited for may wait before waiting() tells it.
    static constexpr int kWaitToldAfterMs = 2000;

Q_SIGNALS:
    void reportLooked(quint64 job, const RunFiles::ReportLook& look);
    // `outputLogError`: 0 when the file is open, else the system's error.
    void runPrepared(quint64 job, const RunFiles::ReportLook& before, int outputLogError);
    void writesDone(quint64 job);
    // A write to the output file failed with `error`.
    void outputLogFailed(int error);
    // `job` has waited about 2 s for the call of the file system at `path`,
    // under way as long. Told once for each job.
    void waiting(quint64 job, const QString& path);

private:
    struct Job;
    struct Worker;

    quint64 queue(std::shared_ptr<Job> job, bool awaited);
    // Emits the answer of `job` unless it was emitted or is not wanted.
    void answer(const std::shared_ptr<Job>& job);
    void lookForAWait();

    // Shared with the thread, which keeps it as long as it runs.
    std::shared_ptr<Worker> m_worker;
    quint64 m_lastJob = 0;
    // The jobs waited for that have not answered, since when (in ms of the
    // steady clock), and whether their wait was told.
    struct Awaited
    {
        std::shared_ptr<Job> job;
        qint64 sinceMs;
        bool told;
    };
    std::vector<Awaited> m_awaited;
    QTimer* m_waitTimer = nullptr;
    // A file was asked for since the last close; which one.
    bool m_logMayBeOpen = false;
    quint64 m_logGeneration = 0;
};
