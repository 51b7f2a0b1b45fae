#include "mountrefusal.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Read between fork and exec too: lock-free, nothing allocated.
std::atomic<int> namespaceRefusal{0};
std::atomic<int> privateRefusal{0};
std::atomic<int> tmpfsRefusal{0};

int refused(int error)
{
    errno = error;
    return -1;
}

} // namespace

void HolliskTest::refuseMountNamespaces(int error)
{
    namespaceRefusal = error;
}

void HolliskTest::refusePrivateMounts(int error)
{
    privateRefusal = error;
}

void HolliskTest::refuseTmpfsMounts(int error)
{
    tmpfsRefusal = error;
}

// These take the place of the C library's for this program: the system's
// calls themselves, which need no look-up between fork and exec.
extern "C" int unshare(int flags) noexcept
{
    if (const int error = namespaceRefusal; error != 0 && (flags & CLONE_NEWNS) != 0)
        return refused(error);
    return int(::syscall(SYS_unshare, flags));
}

extern "C" int mount(const char* source, const char* target, const char* type, unsigned long flags,
                     const void* data) noexcept
{
    if (const int error = privateRefusal; error != 0 && (flags & MS_PRIVATE) != 0)
        return refused(error);
    if (const int error = tmpfsRefusal; error != 0 && type && std::strcmp(type, "tmpfs") == 0)
        return refused(error);
    return int(::syscall(SYS_mount, source, target, type, flags, data));
}
