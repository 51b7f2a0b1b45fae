/*
 * Replaces unlinkat for the program: each call first tells a registered callback whether a folder
 * is being removed, then goes on to the next definition that dlsym finds.
 */
#include "removalwatch.h"

#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::mutex watchMutex;
std::function<void(bool)> watch;

} // namespace

void HolliskTest::watchRemovals(std::function<void(bool folder)> before)
{
    const std::lock_guard<std::mutex> lock(watchMutex);
    watch = std::move(before);
}

// Takes the place of the C library's for this program.
extern "C" int unlinkat(int folder, const char* name, int flags) noexcept
{
    using Call = int (*)(int, const char*, int);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "unlinkat"));
    std::function<void(bool)> before;
    {
        // Copied out so that the callback runs unlocked and may itself remove files.
        const std::lock_guard<std::mutex> lock(watchMutex);
        before = watch;
    }
    if (before)
        before((flags & AT_REMOVEDIR) != 0);
    return real(folder, name, flags);
}
