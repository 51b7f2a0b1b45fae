#pragma once
// Empties the engine's output folder `Export` of a project directory before a
// run (see ExportFolderWalk for what goes and what stays). The walk runs in a
// thread of its own, so the window answers however slow the file system is;
// finished() comes in the object's thread. Nothing here waits for that
// thread: a walk stopped finishes the call of the file system under way on
// its own, and the thread then ends without touching this object. A clean-up
// started again begins its walk only once that call has returned, in the
// same thread: nothing of the stopped walk touches `Export` after it.

#include "pages/cleanup/cleanupstep.h"

#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class ExportFolderWalk;

class ExportFolderCleaner : public QObject
{
    Q_OBJECT

public:
    explicit ExportFolderCleaner(QObject* parent = nullptr);
    ~ExportFolderCleaner() override;

    // Starts emptying `projectDir`/Export, ending an earlier clean-up. True
    // when it is over already (a small folder is done at once, within about
    // 10 ms); otherwise finished() follows.
    bool start(const QString& projectDir);
    // Stops at once without finished(), and forgets an earlier outcome; what
    // was removed stays removed. The call of the file system under way ends
    // by itself (a removal too), and nothing more is removed.
    void cancel();
    bool isRunning() const { return m_running; }

    // After the end: empty when everything was removed, else the entry that
    // stayed (the first one), the step of it that failed and the system's
    // reason.
    QString failedPath() const { return m_failedPath; }
    CleanupStep failedStep() const { return m_failedStep; }
    QString reason() const { return m_reason; }
    // After the end: the file systems mounted in the folder that were left
    // as they are, the first one found and how many in all.
    QString firstMountPath() const { return m_firstMountPath; }
    qsizetype mountCount() const { return m_mountCount; }

    // How long one call of the file system may wait before waiting() tells
    // it; a step of several calls that each answer is no wait.
    static constexpr int kWaitToldAfterMs = 2000;

Q_SIGNALS:
    void finished();
    // The clean-up has waited about 2 s for the file system at `path`;
    // `forStoppedOne`: for the last call of the earlier clean-up that was
    // stopped, which this one waits for. Told once of each kind per start().
    void waiting(const QString& path, bool forStoppedOne);

private:
    struct Worker;

    void workerDone(quint64 generation);
    // Takes the walk's outcome once its thread is over.
    void takeOutcome();
    void lookForAWait();

    QString m_exportPath;
    QString m_failedPath;
    CleanupStep m_failedStep = CleanupStep::Removed;
    QString m_reason;
    QString m_firstMountPath;
    qsizetype m_mountCount = 0;
    // Set while the thread goes on with the walk.
    bool m_running = false;
    quint64 m_generation = 0;
    // Shared with the thread, which keeps it as long as it runs.
    std::shared_ptr<ExportFolderWalk> m_walk;
    // The thread that runs the walks one after the other, shared with it.
    std::shared_ptr<Worker> m_worker;
    QTimer* m_waitTimer = nullptr;
    // The step last seen, since when, and which waits were told.
    quint64 m_seenCall = 0;
    qint64 m_seenSinceMs = 0;
    bool m_ownWaitTold = false;
    bool m_stoppedWaitTold = false;
    qint64 m_startedMs = 0;
};
