#include "removalwatch.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::mutex watchMutex;
std::function<void(bool)> watch;
// Lock-free and trivially destroyed: a removal may still be under way while
// the program ends.
std::atomic<int> underWay{0};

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
    ++underWay;
    std::function<void(bool)> before;
    {
        const std::lock_guard<std::mutex> lock(watchMutex);
        before = watch;
    }
    if (before)
        before((flags & AT_REMOVEDIR) != 0);
    const int result = real(folder, name, flags);
    const int error = errno;
    --underWay;
    errno = error;
    return result;
}

int HolliskTest::removalsUnderWay()
{
    return underWay;
}
