/*
 * Finds the folders above the given paths that a user cannot pass, and opens a way through them in
 * a forked child. The constructor does the looking and allocating: plan() walks down to a path and
 * planCover() records the entries of a closed folder in m_covers. The object must exist before the
 * fork, since apply() works in the child on its copy of that plan. The pipe made here is shared by
 * both processes: failedAt() writes a record into it and failureInChild() reads it in the parent.
 */
#include "passablepaths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HolliskTest {

namespace {

// The first class that matches decides alone, as in the kernel's own check: a folder of mode 0707
// whose group is `gid` is closed to the user, though others may pass it. Only this one group is
// compared, no supplementary ones.
bool passableBy(const struct stat& status, uid_t uid, gid_t gid)
{
    if (status.st_uid == uid)
        return (status.st_mode & S_IXUSR) != 0;
    if (status.st_gid == gid)
        return (status.st_mode & S_IXGRP) != 0;
    return (status.st_mode & S_IXOTH) != 0;
}

} // namespace

PassablePaths::PassablePaths(const std::vector<std::string>& paths, uid_t uid, gid_t gid)
{
    // The first error ends the planning; later paths are not looked at.
    for (const std::string& path : paths) {
        if (m_error.empty())
            plan(path, uid, gid);
    }
    // A folder is covered before the folders in it.
    std::stable_sort(m_covers.begin(), m_covers.end(),
                     [](const Cover& a, const Cover& b) { return a.folder.size() < b.folder.size(); });
    // Non-blocking, so that failureInChild() returns at once when the child wrote nothing: the
    // parent holds the write end too, and a blocking read would wait for ever. With no covers
    // apply() cannot fail, and the descriptors stay -1.
    if (m_error.empty() && !m_covers.empty() && ::pipe2(m_failures, O_CLOEXEC | O_NONBLOCK) != 0)
        m_error = std::string("a pipe for the child's failures: ") + std::strerror(errno);
}

PassablePaths::~PassablePaths()
{
    for (int descriptor : m_failures) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

std::vector<std::string> PassablePaths::closedFolders() const
{
    std::vector<std::string> folders;
    for (const Cover& cover : m_covers)
        folders.push_back(cover.folder);
    return folders;
}

// Each folder above `path` that the user cannot pass gets a cover; `path`
// itself keeps its modes (a private runtime folder stays closed). Symbolic
// links are resolved first, so the folders are the ones a lookup passes.
void PassablePaths::plan(const std::string& path, uid_t uid, gid_t gid)
{
    char resolved[PATH_MAX];
    // A relative path, or one that does not resolve, adds no cover and is no error.
    if (path.empty() || path[0] != '/' || !::realpath(path.c_str(), resolved))
        return;
    const std::string real(resolved);
    std::string folder;
    std::size_t at = 0;
    for (;;) {
        // For "/root/a/b" the slashes found are at 5 and 7, which gives "/root" and "/root/a";
        // then none is left and the walk ends before the path itself. "/" is not looked at.
        const std::size_t next = real.find('/', at + 1);
        if (next == std::string::npos)
            return;
        folder = real.substr(0, next);
        at = next;
        struct stat status
        {
        };
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return;
        // Paths that share a closed folder get one cover for it.
        if (!passableBy(status, uid, gid) && !isPlanned(folder)) {
            planCover(folder);
            if (!m_error.empty())
                return;
        }
    }
}

bool PassablePaths::isPlanned(const std::string& folder) const
{
    for (const Cover& cover : m_covers) {
        if (cover.folder == folder)
            return true;
    }
    return false;
}

void PassablePaths::planCover(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    // Without the listing the cover would hide entries it could not put back, so this is an error
    // and not a skip.
    if (!listing) {
        m_error = folder + ": " + std::strerror(errno);
        return;
    }
    Cover cover;
    cover.folder = folder;
    while (const dirent* item = ::readdir(listing)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        Entry entry;
        entry.place = folder + "/" + name;
        struct stat status
        {
        };
        // lstat, so that a link is recorded as a link and not as what it leads to. An entry that
        // has gone since it was listed is left out.
        if (::lstat(entry.place.c_str(), &status) != 0)
            continue;
        entry.isFolder = S_ISDIR(status.st_mode);
        entry.isLink = S_ISLNK(status.st_mode);
        if (entry.isLink) {
            char target[PATH_MAX];
            const ssize_t length = ::readlink(entry.place.c_str(), target, sizeof target - 1);
            if (length < 0)
                continue;
            // readlink() writes no terminating null, so the length it returns sets the end.
            entry.linksTo.assign(target, std::size_t(length));
        }
        cover.entries.push_back(entry);
    }
    ::closedir(listing);
    m_covers.push_back(cover);
}

namespace {

// "/proc/self/fd/N" into `path` (room for 32), without allocating.
void descriptorPath(int descriptor, char* path)
{
    // The digits come out last first and are then copied backwards: 47 gives '7', '4' and ends as
    // "/proc/self/fd/47". The prefix takes 14 characters and an int at most 10 digits, so 32 is
    // enough with the null.
    const char prefix[] = "/proc/self/fd/";
    std::size_t length = 0;
    for (const char* c = prefix; *c; ++c)
        path[length++] = *c;
    char digits[16];
    std::size_t count = 0;
    // The body runs before the test, so that descriptor 0 still yields a digit.
    do {
        digits[count++] = char('0' + descriptor % 10);
        descriptor /= 10;
    } while (descriptor > 0 && count < sizeof digits);
    while (count > 0)
        path[length++] = digits[--count];
    path[length] = '\0';
}

} // namespace

bool PassablePaths::apply()
{
    if (m_covers.empty())
        return true;
    if (::unshare(CLONE_NEWNS) != 0)
        return failedAt(NamespaceStep);
    // Nothing done here may reach the system's mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failedAt(PrivateStep);
    for (std::size_t at = 0; at < m_covers.size(); ++at) {
        // With covers for "/a" and "/a/b", "b" is bound back into the cover of "/a" first; the
        // entries of "/a/b" are then opened through that bind.
        Cover& cover = m_covers[at];
        // The originals are opened in this namespace (a bind takes no mount
        // of another) before the cover hides their paths; close-on-exec, so
        // the program the child becomes never sees them.
        for (Entry& entry : cover.entries) {
            if (!entry.isLink)
                entry.descriptor = ::open(entry.place.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (::mount("hollisk-passable", cover.folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0)
            return failedAt(CoverStep, at);
        // An entry that cannot be bound back (another file system's that
        // refuses) stays missing: only the way to the paths must hold.
        for (Entry& entry : cover.entries) {
            // A link is made anew with the same text. As it stands at the same path, a relative
            // target still leads to the same place.
            if (entry.isLink) {
                if (::symlink(entry.linksTo.c_str(), entry.place.c_str()) != 0) {
                    // it stays missing
                }
                continue;
            }
            if (entry.descriptor < 0)
                continue;
            // A bind needs a target of the same kind: a folder for a folder, a file for anything
            // else. An empty one is made in the tmpfs first.
            bool placed = false;
            if (entry.isFolder) {
                placed = ::mkdir(entry.place.c_str(), 0755) == 0;
            } else {
                const int made = ::open(entry.place.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                placed = made >= 0;
                if (placed)
                    ::close(made);
            }
            // The original's path now leads into the cover, so the bind takes its source through
            // the open descriptor.
            char origin[32];
            descriptorPath(entry.descriptor, origin);
            if (placed)
                ::mount(origin, entry.place.c_str(), nullptr, MS_BIND | MS_REC, nullptr);
            ::close(entry.descriptor);
            entry.descriptor = -1;
        }
    }
    return true;
}

bool PassablePaths::failedAt(Step step, std::size_t cover)
{
    // Kept because write() may change errno, which the caller of apply() is to find as the failed
    // step left it.
    const int error = errno;
    const int record[3] = {int(step), error, int(cover)};
    if (::write(m_failures[1], record, sizeof record) != ssize_t(sizeof record)) {
        // The parent then knows no reason, and the child's exit fails its test.
    }
    errno = error;
    return false;
}

std::string PassablePaths::failureInChild(bool* cannotBeMadeHere)
{
    if (cannotBeMadeHere)
        *cannotBeMadeHere = false;
    int record[3] = {};
    // Reading takes the record out of the pipe, so a second call for the same child returns an
    // empty string.
    if (m_failures[0] < 0 || ::read(m_failures[0], record, sizeof record) != ssize_t(sizeof record))
        return std::string();
    const int error = record[1];
    const std::string reason = std::strerror(error);
    switch (Step(record[0])) {
    case NamespaceStep:
        if (error != EPERM)
            return "no mount namespace could be made (unshare: " + reason + ")";
        if (cannotBeMadeHere)
            *cannotBeMadeHere = true;
        return "root may not make a mount namespace here, without the right to mount (CAP_SYS_ADMIN; unshare: " +
               reason + ")";
    case PrivateStep:
        if (error != EINVAL)
            return "the mounts of a new mount namespace could not be made private (" + reason + ")";
        if (cannotBeMadeHere)
            *cannotBeMadeHere = true;
        return "the mounts of a mount namespace cannot be made private here, as \"/\" is no mount point (a chroot; " +
               reason + ")";
    case CoverStep:
        // The index was written by the child, whose covers have the parent's order, as they were
        // sorted before the fork. It is checked against the list before use.
        if (record[2] >= 0 && std::size_t(record[2]) < m_covers.size())
            return "no tmpfs could cover " + m_covers[std::size_t(record[2])].folder + " (" + reason + ")";
        break;
    case NoStep:
        break;
    }
    return "the way could not be opened (" + reason + ")";
}

} // namespace HolliskTest
