#pragma once
// Ends the processes an engine left in its process group after the engine
// itself has been reaped: a helper it started and did not wait for.
//
// Once reaped, the engine's pid (which names the group) can be given to a new
// process. The number stays taken while any member of the group lives, so the
// group is still the engine's as long as no process has that pid; each member
// is then signalled through a handle of its own (a pidfd), never through the
// group id, so no other process can receive the signal.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <set>

namespace YvQtTasks {

class ProcessGroupEnder : public QObject
{
    Q_OBJECT
public:
    // How long the members have to end after SIGTERM before SIGKILL follows.
    static constexpr int kGraceMs = 500;
    static constexpr int kSweepIntervalMs = 50;
    // After this, members that still run (stuck in the kernel) are left.
    static constexpr int kGiveUpMs = 10000;

    explicit ProcessGroupEnder(QObject* parent = nullptr);
    // Whatever is left of a group being ended is ended at once.
    ~ProcessGroupEnder() override;

    // The leader of `group` has been reaped: its members get SIGTERM now and,
    // those still running after the grace, SIGKILL. Nothing waits here; the
    // rest happens on a timer. A group being ended before is ended at once.
    void start(qint64 group);
    // The members left get SIGKILL now; returns once none runs (or after a
    // short bounded wait). For a run that goes away.
    void endNow();
    bool isActive() const { return group > 0; }

    // The running processes of `group` in this process's session, its
    // leader left out; empty once a process has the group's number as its
    // pid (the group is gone and the number reused).
    static QList<qint64> members(qint64 group);

private:
    void sweep();
    // Signals the running members; false when none is left.
    bool signalMembers(int signal, bool onlyNew);
    void stop();

    qint64 group = 0;
    QTimer timer;
    QElapsedTimer since;
    // The members that have had SIGTERM, so each gets it once.
    std::set<qint64> warned;
};

} // namespace YvQtTasks
