#include "openat2refusal.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>

#include <dlfcn.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> refusal{0};
std::atomic<bool> watchesRefused{false};
std::atomic<bool> movesHidden{false};

} // namespace

void HolliskTest::refuseOpenat2(int error)
{
    refusal = error;
}

void HolliskTest::refuseFolderWatches(bool refused)
{
    watchesRefused = refused;
}

void HolliskTest::hideFolderMoves(bool hidden)
{
    movesHidden = hidden;
}

extern "C" int inotify_add_watch(int inotify, const char* path, uint32_t mask) noexcept
{
    using Call = int (*)(int, const char*, uint32_t);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "inotify_add_watch"));
    if (watchesRefused) {
        errno = ENOSPC;
        return -1;
    }
    return real(inotify, path, movesHidden ? mask & ~uint32_t(IN_MOVE_SELF) : mask);
}

// Takes the place of the C library's for this program. Like the C library,
// it passes on six arguments whatever the call takes: the unused ones are
// never read by the kernel.
extern "C" long syscall(long number, ...) noexcept
{
    using Call = long (*)(long, ...);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "syscall"));
    if (const int error = refusal; number == SYS_openat2 && error != 0) {
        errno = error;
        return -1;
    }
    va_list arguments;
    va_start(arguments, number);
    long values[6];
    for (long& value : values)
        value = va_arg(arguments, long);
    va_end(arguments);
    return real(number, values[0], values[1], values[2], values[3], values[4], values[5]);
}
