#include "climbwatch.h"

#include <atomic>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

using Openat = int (*)(int, const char*, int, ...);
// Looked up as the program starts, before any thread or child exists.
const Openat realOpenat = reinterpret_cast<Openat>(::dlsym(RTLD_NEXT, "openat"));

std::atomic<int> longest{0};
// The levels of the climb under way in this thread.
thread_local int climbing = 0;

// The ".." steps `path` is made of, or 0 where it names anything else.
int stepsUp(const char* path)
{
    int steps = 0;
    while (std::strncmp(path, "..", 2) == 0 && (path[2] == '/' || path[2] == '\0')) {
        ++steps;
        path += path[2] == '/' ? 3 : 2;
    }
    return *path == '\0' ? steps : 0;
}

} // namespace

void HolliskTest::forgetClimbs()
{
    longest = 0;
}

int HolliskTest::longestClimb()
{
    return longest;
}

// Takes the place of the C library's for this program.
extern "C" int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, unsigned int)) : 0;
    va_end(arguments);
    const int steps = stepsUp(path);
    climbing = steps > 0 ? climbing + steps : 0;
    for (int known = longest; climbing > known && !longest.compare_exchange_weak(known, climbing);) { }
    const Openat real = realOpenat ? realOpenat : reinterpret_cast<Openat>(::dlsym(RTLD_NEXT, "openat"));
    return real(folder, path, flags, mode);
}
