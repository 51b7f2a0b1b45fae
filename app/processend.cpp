/*
 * Registers an exit handler that closes the descriptors from 3 upward, with one system call or,
 * where that fails, one by one.
 */
#include "app/processend.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

void ProcessEnd::closeDescriptorsAtExit()
{
    std::atexit(closeDescriptorsLeft);
}

void ProcessEnd::closeDescriptorsLeft()
{
    if (::close_range(STDERR_FILENO + 1, ~0U, 0) == 0)
        return;
    // Before Linux 5.9: the list of /proc/self/fd, read whole first, as each close changes it.
    std::vector<int> open;
    if (DIR* list = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(list);
        while (const dirent* entry = ::readdir(list)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            // "." and ".." yield no digits and drop out; the listing's own descriptor is left to
            // closedir().
            if (end != entry->d_name && *end == '\0' && fd > STDERR_FILENO && fd != own)
                open.push_back(int(fd));
        }
        ::closedir(list);
    }
    for (const int fd : open)
        ::close(fd);
}
