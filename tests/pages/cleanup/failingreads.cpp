/*
 * Stands in for readdir() and readdir64() in this program: readEntry() asks errorFor() whether the
 * open listing is of the folder failReadsOf() set, and calls the real function if not.
 */
#include "failingreads.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<bool> failing{false};
std::mutex failureMutex;
std::string failingFolder;
int failingError = 0;

// The error for a listing of `listing`, or 0.
int errorFor(DIR* listing)
{
    // Read without the lock, so that with no failure set a listing costs no readlink.
    if (!failing)
        return 0;
    const std::string link = "/proc/self/fd/" + std::to_string(::dirfd(listing));
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    const std::lock_guard<std::mutex> lock(failureMutex);
    // readlink ends the path with no null byte, so its length bounds the comparison.
    return length > 0 && failingFolder.compare(0, std::string::npos, path, size_t(length)) == 0 ? failingError : 0;
}

template <typename Entry> Entry* readEntry(const char* name, DIR* listing)
{
    using Call = Entry* (*)(DIR*);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
    // A null from readdir means the end or an error, told apart by errno alone, so what errorFor()
    // does to it must not show.
    const int error = errno;
    if (const int failure = errorFor(listing); failure != 0) {
        errno = failure;
        return nullptr;
    }
    errno = error;
    return real(listing);
}

} // namespace

void HolliskTest::failReadsOf(const QByteArray& folder, int error)
{
    const std::lock_guard<std::mutex> lock(failureMutex);
    failingFolder = folder.toStdString();
    failingError = error;
    failing = !folder.isEmpty();
}

// These take the place of the C library's for this program.
extern "C" dirent* readdir(DIR* listing)
{
    return readEntry<dirent>("readdir", listing);
}

extern "C" dirent64* readdir64(DIR* listing)
{
    return readEntry<dirent64>("readdir64", listing);
}
