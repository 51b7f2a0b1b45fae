/*
 * Writes to one chosen file block on a condition variable until they are released. holdWritesTo
 * records the file's identity and arms the check; write() compares its descriptor with that
 * identity, waits on a match, and then makes the real call with the mutex no longer held.
 */
#include "heldwrites.h"

#include <QFile>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex holdMutex;
std::condition_variable released;
bool holding = false;
// Lock-free and trivially destroyed: a write may still wait while the program ends.
std::atomic<bool> armed{false};
std::atomic<dev_t> heldDevice{0};
std::atomic<ino_t> heldInode{0};
std::atomic<int> held{0};

} // namespace

bool HolliskTest::holdWritesTo(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const std::lock_guard<std::mutex> lock(holdMutex);
    heldDevice = info.st_dev;
    heldInode = info.st_ino;
    holding = true;
    // Set last, so that a write that sees it armed finds the device and inode already stored.
    armed = true;
    return true;
}

void HolliskTest::releaseWrites()
{
    const std::lock_guard<std::mutex> lock(holdMutex);
    holding = false;
    armed = false;
    released.notify_all();
}

int HolliskTest::writesHeld()
{
    return held;
}

// Takes the place of the C library's for this program.
extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    using Call = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "write"));
    struct stat info
    {
    };
    if (armed && ::fstat(fd, &info) == 0 && info.st_dev == heldDevice && info.st_ino == heldInode) {
        ++held;
        std::unique_lock<std::mutex> lock(holdMutex);
        // If the release comes between the check of armed and this wait, holding is already false
        // and the write goes on without needing a notification.
        released.wait(lock, [] { return !holding; });
        --held;
    }
    return real(fd, data, size);
}
