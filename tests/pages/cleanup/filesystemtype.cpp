/*
 * Stands in for statfs, fstatfs and their 64-bit forms: ask() makes the real call, then typeFor()
 * notes the path and gives the type to put in its result. The mutex guards the folder, the type
 * and the note together.
 */
#include "filesystemtype.h"

#include <cerrno>
#include <climits>
#include <mutex>

#include <dlfcn.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

std::mutex typeMutex;
QByteArray toldFolder;
long toldType = 0;
QByteArrayList asked;

// Notes `path` where it is at or below the folder; the type to tell, or 0.
long typeFor(const QByteArray& path)
{
    const std::lock_guard<std::mutex> lock(typeMutex);
    // The added slash keeps siblings out: for /p/Export, /p/Export/a is noted but /p/Exports is
    // not.
    if (toldFolder.isEmpty() || !(path == toldFolder || path.startsWith(toldFolder + '/')))
        return 0;
    asked.append(path);
    return path == toldFolder ? toldType : 0;
}

// The path of the descriptor `folder` as the system names it.
QByteArray pathOf(int folder)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    // Empty when the link cannot be read, which typeFor() matches to no folder.
    return length > 0 ? QByteArray(path, length) : QByteArray();
}

template <typename Info, typename Where> int ask(const char* name, Where where, const QByteArray& path, Info* info)
{
    using Call = int (*)(Where, Info*);
    // Each pairing of Entry and Where is a function of its own, so each name keeps its own
    // pointer.
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
    const int result = real(where, info);
    const int error = errno;
    // typeFor() runs first, so a call that failed is noted too; only a successful one has its type
    // changed.
    if (const long type = typeFor(path); result == 0 && type != 0)
        info->f_type = type;
    errno = error;
    return result;
}

} // namespace

void HolliskTest::tellFileSystemType(const QByteArray& folder, long type)
{
    const std::lock_guard<std::mutex> lock(typeMutex);
    toldFolder = folder;
    toldType = type;
    asked.clear();
}

QByteArrayList HolliskTest::fileSystemsAsked()
{
    const std::lock_guard<std::mutex> lock(typeMutex);
    return asked;
}

// These take the place of the C library's for this program.
extern "C" int fstatfs(int folder, struct statfs* info) noexcept
{
    return ask("fstatfs", folder, pathOf(folder), info);
}

extern "C" int fstatfs64(int folder, struct statfs64* info) noexcept
{
    return ask("fstatfs64", folder, pathOf(folder), info);
}

extern "C" int statfs(const char* path, struct statfs* info) noexcept
{
    // Matched as the caller wrote it: a relative path or one through a link is not resolved first.
    return ask("statfs", path, QByteArray(path), info);
}

extern "C" int statfs64(const char* path, struct statfs64* info) noexcept
{
    return ask("statfs64", path, QByteArray(path), info);
}
