#include "openat2refusal.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> refusing{false};

} // namespace

void HolliskTest::refuseOpenat2(bool refused)
{
    refusing = refused;
}

// Takes the place of the C library's for this program. Like the C library,
// it passes on six arguments whatever the call takes: the unused ones are
// never read by the kernel.
extern "C" long syscall(long number, ...) noexcept
{
    using Call = long (*)(long, ...);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "syscall"));
    if (number == SYS_openat2 && refusing) {
        errno = ENOSYS;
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
