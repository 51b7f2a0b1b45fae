#include "slowcalls.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> slowCalls{false};
std::atomic<int> made{0};

template <typename Call> Call real(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}
using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
using Fstat = int (*)(int, struct stat*);
using Open = int (*)(const char*, int, ...);
using Openat = int (*)(int, const char*, int, ...);
using Syscall = long (*)(long, ...);
// Looked up as the program starts, before any thread or child exists.
const Statx realStatx = real<Statx>("statx");
const Fstat realFstat = real<Fstat>("fstat");
const Open realOpen = real<Open>("open");
const Openat realOpenat = real<Openat>("openat");
const Syscall realSyscall = real<Syscall>("syscall");
// A call made earlier still, by a library as it starts, looks up its own.
template <typename Call> Call realOr(Call early, const char* name)
{
    return early ? early : real<Call>(name);
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, unsigned int)) : 0;
}

} // namespace

void HolliskTest::slowEveryCall(bool slow)
{
    made = 0;
    slowCalls = slow;
}

int HolliskTest::slowCallsMade()
{
    return made;
}

void HolliskTest::waitAsASlowCall()
{
    static constexpr int kLateMs[] = {300, 550, kSlowCallAtMostMs};
    if (!slowCalls || ::gettid() == ::getpid())
        return;
    const int number = made++;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLateMs[number % 3]));
}

// These take the place of the C library's for this program.
extern "C" int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) noexcept
{
    HolliskTest::waitAsASlowCall();
    return realOr(realStatx, "statx")(folder, path, flags, mask, info);
}

extern "C" int fstat(int descriptor, struct stat* info) noexcept
{
    HolliskTest::waitAsASlowCall();
    return realOr(realFstat, "fstat")(descriptor, info);
}

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    HolliskTest::waitAsASlowCall();
    return realOr(realOpen, "open")(path, flags, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    HolliskTest::waitAsASlowCall();
    return realOr(realOpenat, "openat")(folder, path, flags, mode);
}

// Like the C library, it passes on six arguments whatever the call takes:
// the unused ones are never read by the kernel.
extern "C" long syscall(long number, ...) noexcept
{
    va_list arguments;
    va_start(arguments, number);
    long values[6];
    for (long& value : values)
        value = va_arg(arguments, long);
    va_end(arguments);
    if (number == SYS_openat2)
        HolliskTest::waitAsASlowCall();
    return realOr(realSyscall, "syscall")(number, values[0], values[1], values[2], values[3], values[4], values[5]);
}
