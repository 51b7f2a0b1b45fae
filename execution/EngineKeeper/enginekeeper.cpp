// hollisk-engine-keeper ENGINE_PID WIZARD_PID
//
// Started by the wizard in place of the engine's parent: the engine is its
// child, and as a child subreaper it inherits whatever the engine leaves
// running, even a process that left the engine's group or session (setsid, a
// shell's job, a double fork). When the engine has ended, those get SIGTERM
// and, still running half a second later, SIGKILL; on SIGTERM (Terminate, the
// wizard closing, or the wizard gone) everything gets SIGKILL at once. Then
// the keeper ends as the engine ended, so the wizard sees the engine's own
// exit code or signal.
//
// Only its own children are signalled: a child's pid stays its own until the
// keeper reaps it, so no other process can receive the signal.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace {

constexpr long kGraceMs = 500;
constexpr long kRoundMs = 50;
// After this, children that still run (stuck in the kernel) are left.
constexpr long kGiveUpMs = 10000;

long nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The keeper's running children, from /proc (one thread, so one list).
std::set<pid_t> children()
{
    std::set<pid_t> found;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/children", int(::getpid()));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return found;
    char text[4096];
    long pid = 0;
    bool inNumber = false;
    for (;;) {
        const ssize_t length = ::read(fd, text, sizeof text);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break;
        for (ssize_t i = 0; i < length; ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                pid = pid * 10 + (text[i] - '0');
                inNumber = true;
            } else if (inNumber) {
                found.insert(pid_t(pid));
                pid = 0;
                inNumber = false;
            }
        }
    }
    if (inNumber)
        found.insert(pid_t(pid));
    ::close(fd);
    return found;
}

class Keeper
{
public:
    Keeper(pid_t engine, pid_t wizard)
        : engine(engine)
        , wizard(wizard)
    {
    }

    int run()
    {
        sigset_t awaited;
        sigemptyset(&awaited);
        sigaddset(&awaited, SIGCHLD);
        sigaddset(&awaited, SIGTERM);
        // A SIGTERM sent before this point is pending, not lost: the wizard's
        // side held it from before the exec (execution/task.cpp).
        ::sigprocmask(SIG_SETMASK, &awaited, nullptr);
        std::signal(SIGCHLD, SIG_DFL);
        // The wizard may have gone before its death could be told.
        if (::getppid() != wizard)
            endNow = true;

        long graceEnds = 0;
        long startedEnding = 0;
        for (;;) {
            reap();
            if (engineEnded && startedEnding == 0) {
                startedEnding = nowMs();
                graceEnds = startedEnding + kGraceMs;
            }
            if (endNow && startedEnding == 0)
                startedEnding = nowMs();
            const std::set<pid_t> running = children();
            if (engineEnded && running.empty())
                break;
            if (startedEnding != 0 && nowMs() - startedEnding >= kGiveUpMs)
                break;
            if (endNow || (engineEnded && nowMs() >= graceEnds)) {
                for (pid_t pid : running)
                    ::kill(pid, SIGKILL);
            } else if (engineEnded) {
                for (pid_t pid : running) {
                    if (warned.insert(pid).second)
                        ::kill(pid, SIGTERM);
                }
            }
            long waitMs = -1;
            if (startedEnding != 0)
                waitMs = endNow ? kRoundMs : std::max(1L, std::min(kRoundMs, graceEnds - nowMs()));
            awaitSignal(awaited, waitMs);
        }
        return endAsTheEngine();
    }

private:
    void reap()
    {
        for (;;) {
            int status = 0;
            const pid_t pid = ::waitpid(-1, &status, WNOHANG);
            if (pid < 0 && errno == EINTR)
                continue;
            if (pid <= 0)
                return;
            warned.erase(pid);
            if (pid == engine) {
                engineStatus = status;
                engineEnded = true;
            }
        }
    }

    // Returns after SIGCHLD, SIGTERM or `ms` (none when negative).
    void awaitSignal(const sigset_t& awaited, long ms)
    {
        timespec timeout{ms / 1000, (ms % 1000) * 1000000};
        const int signal = ::sigtimedwait(&awaited, nullptr, ms < 0 ? nullptr : &timeout);
        if (signal == SIGTERM)
            endNow = true;
    }

    int endAsTheEngine()
    {
        if (!engineEnded || WIFEXITED(engineStatus))
            return engineEnded ? WEXITSTATUS(engineStatus) : 255;
        const int signal = WTERMSIG(engineStatus);
        // The engine has left its own core file or crash report, if any; the
        // same signal raised here is no crash of the keeper's: no core file,
        // and, no longer dumpable, nothing handed to a crash reporter that
        // core_pattern pipes to either (a pipe does not heed the limit).
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::prctl(PR_SET_DUMPABLE, 0);
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        ::kill(::getpid(), signal);
        return 128 + signal;
    }

    const pid_t engine;
    const pid_t wizard;
    int engineStatus = 0;
    bool engineEnded = false;
    bool endNow = false;
    // The children that have had SIGTERM, so each gets it once.
    std::set<pid_t> warned;
};

} // namespace

int main(int argc, char* argv[])
{
    // The engine's output pipes are the engine's alone.
    ::syscall(SYS_close_range, 0U, ~0U, 0U);
    if (argc != 3)
        return 255;
    const long engine = std::strtol(argv[1], nullptr, 10);
    const long wizard = std::strtol(argv[2], nullptr, 10);
    if (engine <= 0 || wizard <= 0)
        return 255;
    return Keeper(pid_t(engine), pid_t(wizard)).run();
}
