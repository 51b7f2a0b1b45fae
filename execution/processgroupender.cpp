#include "execution/processgroupender.h"

#include "execution/logger.h"

#include <QStringList>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace YvQtTasks {

namespace {

// How long endNow() waits for the members to go.
constexpr int kEndNowMs = 2000;

struct ProcessStatus
{
    qint64 group = 0;
    qint64 session = 0;
    bool running = false;
};

// From /proc/PID/stat: "PID (NAME) STATE PPID PGRP SESSION ...", where NAME may
// hold blanks and parentheses, so the fields are read after the last ')'.
bool readStatus(qint64 pid, ProcessStatus& status)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[512];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return false;
    text[length] = '\0';
    const char* close = std::strrchr(text, ')');
    char state = 0;
    long long parent = 0;
    long long group = 0;
    long long session = 0;
    if (!close || std::sscanf(close + 1, " %c %lld %lld %lld", &state, &parent, &group, &session) != 4)
        return false;
    status.group = group;
    status.session = session;
    status.running = state != 'Z' && state != 'X' && state != 'x';
    return true;
}

// Any task (process or thread) with this number.
bool numberInUse(qint64 pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld", static_cast<long long>(pid));
    struct stat info
    {
    };
    return ::stat(path, &info) == 0;
}

bool isMember(qint64 pid, qint64 group, qint64 session)
{
    ProcessStatus status;
    return pid != group && readStatus(pid, status) && status.running && status.group == group &&
           status.session == session;
}

// Sends `signal` to `pid` only if, once a handle pins it, it still is a
// member; without pidfds (an old kernel) the check and the signal are close.
void signalMember(qint64 pid, qint64 group, qint64 session, int signal)
{
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (handle < 0) {
        if (errno == ENOSYS && isMember(pid, group, session))
            ::kill(pid_t(pid), signal);
        return;
    }
    if (isMember(pid, group, session))
        ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0);
    ::close(handle);
}

YvQtApp::Logger& log()
{
    return YvQtApp::Logger::getInstance(QString());
}

} // namespace

ProcessGroupEnder::ProcessGroupEnder(QObject* parent)
    : QObject(parent)
{
    timer.setInterval(kSweepIntervalMs);
    connect(&timer, &QTimer::timeout, this, &ProcessGroupEnder::sweep);
}

ProcessGroupEnder::~ProcessGroupEnder()
{
    endNow();
}

QList<qint64> ProcessGroupEnder::members(qint64 group)
{
    QList<qint64> found;
    if (group <= 0 || numberInUse(group))
        return found;
    const qint64 session = ::getsid(0);
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return found;
    while (const dirent* entry = ::readdir(processes)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid > 0 && end && *end == '\0' && isMember(pid, group, session))
            found << pid;
    }
    ::closedir(processes);
    return found;
}

void ProcessGroupEnder::start(qint64 leader)
{
    endNow();
    group = leader;
    warned.clear();
    since.start();
    if (signalMembers(SIGTERM, true))
        timer.start();
    else
        stop();
}

void ProcessGroupEnder::endNow()
{
    if (!isActive())
        return;
    QElapsedTimer clock;
    clock.start();
    while (signalMembers(SIGKILL, false) && clock.elapsed() < kEndNowMs)
        QThread::msleep(5);
    stop();
}

void ProcessGroupEnder::sweep()
{
    if (!isActive())
        return;
    if (since.elapsed() >= kGiveUpMs) {
        QStringList left;
        for (qint64 pid : members(group))
            left << QString::number(pid);
        if (!left.isEmpty())
            log() << "Processes of the engine's group " << group << " did not end: " << left.join(QLatin1Char(' '))
                  << YvQtApp::Logger::endl();
        stop();
        return;
    }
    const bool graceOver = since.elapsed() >= kGraceMs;
    if (!signalMembers(graceOver ? SIGKILL : SIGTERM, !graceOver))
        stop();
}

bool ProcessGroupEnder::signalMembers(int signal, bool onlyNew)
{
    const QList<qint64> pids = members(group);
    // The number given to a new process while the list was made: the group
    // left no member behind, and whatever now has its id is not ours.
    if (numberInUse(group))
        return false;
    const qint64 session = ::getsid(0);
    for (qint64 pid : pids) {
        if (onlyNew && warned.count(pid))
            continue;
        signalMember(pid, group, session, signal);
        if (signal == SIGTERM)
            warned.insert(pid);
    }
    return !pids.isEmpty();
}

void ProcessGroupEnder::stop()
{
    timer.stop();
    group = 0;
    warned.clear();
}

} // namespace YvQtTasks
