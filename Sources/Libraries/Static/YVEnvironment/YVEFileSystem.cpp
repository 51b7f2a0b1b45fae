/*
 * Creates directories, builds paths and temporary names, and answers simple questions about files
 * and places, reporting failed system calls as false or an empty text. YVGetTmpFileName only makes
 * a name from random bits; it creates no file and does not look whether one exists.
 */
#include "YVEFileSystem.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "YVECompat.h"

namespace Yve {

namespace {

bool IsDirectory(const char* path)
{
    struct stat status
    {
    };
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

uint64_t RandomBits()
{
    uint64_t value = 0;
    size_t filled = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    while (filled < sizeof value) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so filled
        // marks where the next call goes on.
        const ssize_t got = ::getrandom(bytes + filled, sizeof value - filled, 0);
        if (got > 0) {
            filled += static_cast<size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // No getrandom: the standard device is the system's random source too.
            std::random_device device;
            return (static_cast<uint64_t>(device()) << 32) ^ device();
        }
    }
    return value;
}

} // namespace

bool YVMakeDir(const char* path)
{
    return path && ::mkdir(path, 0700) == 0;
}

bool YVMakeFullDir(const char* path)
{
    if (!path || !*path)
        return false;
    // The whole path is tried first, and only ENOENT, a missing parent, leads to the recursion:
    // for /a/b/c with only /a present this call fails, the recursion makes /a/b, and the mkdir
    // after it makes c.
    if (::mkdir(path, 0700) == 0)
        return true;
    if (errno != ENOENT)
        return IsDirectory(path);
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    const char* separator = slash > backslash ? slash : backslash;
    if (!separator)
        return false;
    const std::string parent(path, separator);
    if (!parent.empty())
        YVMakeFullDir(parent.c_str());
    ::mkdir(path, 0700);
    // Testing the path instead of the mkdir result also accepts a directory that exists by now, as
    // with a trailing slash, where the recursion has already made it.
    return IsDirectory(path);
}

YVEstring YVMakePath(const char* dir, const char* name)
{
    YVEstring result(dir ? dir : "");
    if (!result.empty() && result.back() != '/')
        result += '/';
    result += name ? name : "";
    return result;
}

YVEstring YVGetTmpFileName()
{
    const uint64_t bits = RandomBits();
    YVEstring name;
    name.Format("yv_tmp%x%x", static_cast<unsigned>(bits >> 32), static_cast<unsigned>(bits & 0xFFFFFFFFu));
    return name;
}

bool YVFileExists(const char* path)
{
    struct stat status
    {
    };
    return path && ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

YVEstring YVGetCurrentDir()
{
    char buffer[4097] = {};
    if (!::getcwd(buffer, sizeof buffer))
        return YVEstring();
    YVEstring result(buffer);
    if (!result.empty() && result.back() == '/')
        result.pop_back();
    return result;
}

U8CString YVGetUserProfileDir()
{
    U8CString home;
    // The truth value is not needed: home starts empty and is filled only when a home directory is
    // known.
    Compat::GetUserDirectory(home);
    return home;
}

} // namespace Yve
