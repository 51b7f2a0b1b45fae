/*
 * Defines statx, name_to_handle_at, open and open64 in the program itself, so that its calls reach
 * these before the C library's. The setters turn four atomic switches on and off, and the replaced
 * calls read them on whatever thread makes the call. A call then fails with a chosen errno, loses
 * part of its result or goes on to the real function, which dlsym(RTLD_NEXT) finds at the first
 * use. All switches start off, so until a test sets one the calls behave as usual.
 */
#include "mountidwithholding.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::atomic<bool> mountIdsWithheld{false};
std::atomic<bool> fileHandlesWithheld{false};
std::atomic<bool> mountTableWithheld{false};
std::atomic<bool> statxRefused{false};

// Compares the whole path as text: another spelling, such as /proc/1234/mountinfo, still opens
// while the table is withheld.
bool isMountTable(const char* path)
{
    return mountTableWithheld && path && std::strcmp(path, "/proc/self/mountinfo") == 0;
}

// Reads the mode from the caller's list, so open and open64 must start the list before this and
// end it after.
template <typename Call> int openWithheld(Call real, const char* path, int flags, va_list arguments)
{
    // The mode is there only for a file made by the call.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, unsigned int)) : 0;
    if (isMountTable(path)) {
        errno = ENOENT;
        return -1;
    }
    return real(path, flags, mode);
}

} // namespace

void HolliskTest::withholdStatxMountIds(bool withheld)
{
    mountIdsWithheld = withheld;
}

void HolliskTest::withholdFileHandles(bool withheld)
{
    fileHandlesWithheld = withheld;
}

void HolliskTest::withholdMountTable(bool withheld)
{
    mountTableWithheld = withheld;
}

void HolliskTest::refuseStatx(bool refused)
{
    statxRefused = refused;
}

// These take the place of the C library's for this program.
extern "C" int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) noexcept
{
    using Call = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "statx"));
    // Comes before the real call, so a refused statx leaves `info` untouched.
    if (statxRefused) {
        errno = ENOSYS;
        return -1;
    }
    const int result = real(folder, path, flags, mask, info);
    // Changes a successful answer alone, and both mask and id: a granted mask of 0x17ff comes back
    // as 0x7ff, with id 0 and the result still 0.
    if (result == 0 && mountIdsWithheld) {
        info->stx_mask &= ~unsigned(STATX_MNT_ID);
        info->stx_mnt_id = 0;
    }
    return result;
}

extern "C" int name_to_handle_at(int folder, const char* path, struct file_handle* handle, int* mount,
                                 int flags) noexcept
{
    using Call = int (*)(int, const char*, struct file_handle*, int*, int);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "name_to_handle_at"));
    if (fileHandlesWithheld) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(folder, path, handle, mount, flags);
}

extern "C" int open(const char* path, int flags, ...)
{
    using Call = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const int result = openWithheld(real, path, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int open64(const char* path, int flags, ...)
{
    using Call = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "open64"));
    va_list arguments;
    va_start(arguments, flags);
    const int result = openWithheld(real, path, flags, arguments);
    va_end(arguments);
    return result;
}
