// How the walk of ExportFolderWalk looks at an entry, opens a folder and
// checks before a removal that the folder it is made in is still in its
// place, never asking a file system mounted below `Export`.

#include "pages/cleanup/exportfolderwalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// `path` (names without "..") below `folder` opened with `flags`, no link
// followed and no mount crossed (EXDEV: a mount point on the way or at its
// end, whose file system is not asked); -1 with `refused` set where the
// system has no openat2 (a kernel before 5.6) or a sandbox forbids it.
int openBeneath(int folder, const char* path, int flags, bool* refused, quint64 beneath = RESOLVE_BENEATH)
{
    open_how how{};
    how.flags = quint64(flags);
    how.resolve = beneath | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_NO_XDEV;
    ExportFolderWalk::callBegins();
    const long opened = ::syscall(SYS_openat2, folder, path, &how, sizeof how);
    *refused = opened < 0 && (errno == ENOSYS || errno == EPERM);
    return int(opened);
}

// Closes `folder` keeping errno as it was.
void closeKeepingError(int folder)
{
    const int error = errno;
    ::close(folder);
    errno = error;
}

// The mount of the entry `name` of `folder` where statx gives none (Linux
// before 5.8, or a sandbox that forbids statx): a file handle's look-up tells
// it wherever the file system makes handles, as most local ones do. Without
// it a folder of the same file system bound in `Export` looks like any other.
bool mountByHandle(int folder, const char* name, int flags, quint64* mount)
{
    alignas(file_handle) unsigned char room[sizeof(file_handle) + MAX_HANDLE_SZ];
    auto* handle = reinterpret_cast<file_handle*>(room);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int id = 0;
    if (::name_to_handle_at(folder, name, handle, &id, flags & AT_EMPTY_PATH) != 0)
        return false;
    *mount = quint64(id);
    return true;
}

// What a path lookup says when a folder on the way is simply not there (any
// more), a link or a file in its place.
bool meansLeft(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EXDEV || error == EAGAIN;
}

} // namespace

// The entry `name` of `folder` (with AT_EMPTY_PATH: `folder` itself), its
// link not followed; 0 or the system's error.
int ExportFolderWalk::lookAt(int folder, const char* name, int flags, Look* look)
{
    struct statx info
    {
    };
    // Type, device and inode do not change: cached ones do, and a network
    // file system need not be asked.
    callBegins();
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO | STATX_MNT_ID,
                &info) == 0) {
        look->mode = info.stx_mode;
        look->device = makedev(info.stx_dev_major, info.stx_dev_minor);
        look->inode = info.stx_ino;
        look->mountKnown = (info.stx_mask & STATX_MNT_ID) != 0;
        look->mount = info.stx_mnt_id;
        if (!look->mountKnown)
            look->mountKnown = mountByHandle(folder, name, flags, &look->mount);
        return 0;
    }
    if (errno != ENOSYS && errno != EPERM)
        return errno;
    // Before statx (Linux 4.11), or a sandbox that forbids it: the device
    // alone tells another file system.
    struct stat plain
    {
    };
    callBegins();
    if (::fstatat(folder, name, &plain, flags | AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    *look = {plain.st_mode, plain.st_dev, plain.st_ino, false, 0};
    look->mountKnown = mountByHandle(folder, name, flags, &look->mount);
    return 0;
}

namespace {

// The file systems, by statfs's f_type (named as in linux/magic.h or in the
// file system's own sources), whose folders another machine may move:
// inotify tells only of moves made through this system's own calls.
constexpr quint32 kNetworkFileSystems[] = {
    0x6969, // NFS_SUPER_MAGIC
    0xFF534D42, // CIFS_SUPER_MAGIC
    0xFE534D42, // SMB2_SUPER_MAGIC (SMB 2 and 3)
    0x517B, // SMB_SUPER_MAGIC (the old smbfs)
    0x65735546, // FUSE_SUPER_MAGIC (sshfs, GlusterFS, rclone and the like)
    0x01021997, // V9FS_MAGIC (9p)
    0x00C36400, // CEPH_SUPER_MAGIC
    0x5346414F, // AFS_SUPER_MAGIC (kAFS)
    0x6B414653, // AFS_FS_MAGIC (OpenAFS)
    0x73757245, // CODA_SUPER_MAGIC
    0x7461636F, // OCFS2_SUPER_MAGIC (a disk shared by a cluster)
    0x01161970, // GFS2_MAGIC (the same)
    0x0BD00BD0, // LL_SUPER_MAGIC (Lustre)
    0x47504653, // GPFS_SUPER_MAGIC (IBM Storage Scale)
    0x19830326, // BEEGFS_MAGIC
};

} // namespace

bool ExportFolderWalk::onNetworkFileSystem(int folder)
{
    struct statfs info
    {
    };
    if (::fstatfs(folder, &info) != 0)
        return true;
    // f_type is signed on some systems: the magic number is its low 32 bits.
    return std::find(std::begin(kNetworkFileSystems), std::end(kNetworkFileSystems), quint32(info.f_type)) !=
           std::end(kNetworkFileSystems);
}

ExportFolderWalk::Seen ExportFolderWalk::seeEntry(int folder, const QByteArray& name, Look* look, int* error)
{
    if (!m_openat2Refused) {
        bool refused = false;
        const int entry = openBeneath(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC, &refused);
        if (entry >= 0) {
            *error = lookAt(entry, "", AT_EMPTY_PATH, look);
            ::close(entry);
            return *error == 0 ? Seen::Entry : Seen::Failed;
        }
        if (!refused) {
            *error = errno;
            return *error == EXDEV ? Seen::Mount : *error == ENOENT ? Seen::Gone : Seen::Failed;
        }
        m_openat2Refused = true;
    }
    if (mountTable().isMountPoint(entryPath(name)))
        return Seen::Mount;
    *error = lookAt(folder, name.constData(), 0, look);
    if (*error != 0)
        return *error == ENOENT ? Seen::Gone : Seen::Failed;
    // Mounted since the table was read, told by its device or mount.
    return onOtherMount(*look) ? Seen::Mount : Seen::Entry;
}

int ExportFolderWalk::openFolder(int folder, const QByteArray& name)
{
    if (!m_openat2Refused) {
        bool refused = false;
        const int opened = openBeneath(folder, name.constData(), kOpenFolder, &refused);
        if (!refused)
            return opened;
        m_openat2Refused = true;
    }
    callBegins();
    return ::openat(folder, name.constData(), kOpenFolder);
}

int ExportFolderWalk::openParent(int folder)
{
    if (!m_openat2Refused) {
        // Not beneath: ".." leads out of the folder, but never into a mount
        // made on the folder above.
        bool refused = false;
        const int opened = openBeneath(folder, "..", kOpenFolder, &refused, 0);
        if (!refused)
            return opened;
        m_openat2Refused = true;
    }
    callBegins();
    return ::openat(folder, "..", kOpenFolder);
}

bool ExportFolderWalk::mountedNow(int folder, const QByteArray& name, const QByteArray& relativePath)
{
    if (!m_openat2Refused) {
        bool refused = false;
        const int entry = openBeneath(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC, &refused);
        if (entry >= 0)
            ::close(entry);
        if (!refused)
            return entry < 0 && errno == EXDEV;
        m_openat2Refused = true;
    }
    m_mountTableRead = false;
    return mountTable().isMountPoint(relativePath);
}

const MountTable& ExportFolderWalk::mountTable()
{
    // Where the table cannot be read, mounts are told by their devices.
    if (!m_mountTableRead)
        m_mountTable.read(m_export);
    m_mountTableRead = true;
    return m_mountTable;
}

namespace {

bool isFolder(int folder, dev_t device, ino_t inode)
{
    struct stat info
    {
    };
    ExportFolderWalk::callBegins();
    return ::fstat(folder, &info) == 0 && info.st_dev == device && info.st_ino == inode;
}

} // namespace

bool ExportFolderWalk::inPlace(int folder, dev_t device, ino_t inode, size_t depth, qsizetype pathLength, int* error)
{
    *error = 0;
    const auto leftOrFailed = [error] {
        if (!meansLeft(errno))
            *error = errno;
        return false;
    };
    // `Export` by its name in the project directory: it may be a mount point.
    int at = ::open(m_projectPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (at >= 0) {
        callBegins();
        const int exportFolder = ::openat(at, "Export", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        closeKeepingError(at);
        at = exportFolder;
    }
    if (at < 0)
        return leftOrFailed();
    if (!isFolder(at, m_exportDevice, m_exportInode) || depth == 0) {
        const bool same = depth == 0 && isFolder(at, device, inode);
        ::close(at);
        return same;
    }
    if (m_openat2Refused) {
        ::close(at);
        return inPlaceWithoutOpenat2(folder, depth, error);
    }
    // The path below it, in pieces of whole names the system takes.
    char piece[PATH_MAX];
    const char* rest = m_path.constData();
    size_t left = size_t(pathLength);
    while (left > 0) {
        size_t used = 0;
        while (left > 0) {
            const auto* slash = static_cast<const char*>(std::memchr(rest, '/', left));
            const size_t length = slash ? size_t(slash - rest) : left;
            if (used + 1 + length >= sizeof piece)
                break;
            if (used > 0)
                piece[used++] = '/';
            std::memcpy(piece + used, rest, length);
            used += length;
            rest += length;
            left -= length;
            if (left > 0) {
                ++rest;
                --left;
            }
        }
        piece[used] = '\0';
        bool refused = false;
        const int next = openBeneath(at, piece, O_PATH | O_DIRECTORY | O_CLOEXEC, &refused);
        closeKeepingError(at);
        if (refused) {
            m_openat2Refused = true;
            return inPlaceWithoutOpenat2(folder, depth, error);
        }
        at = next;
        if (at < 0)
            return leftOrFailed();
    }
    const bool same = isFolder(at, device, inode);
    ::close(at);
    return same;
}

bool ExportFolderWalk::inPlaceWithoutOpenat2(int folder, size_t depth, int* error)
{
    // Each folder down to it has been watched since it was entered, and none
    // has moved: it is where it was entered. Not so on a network file
    // system, where another machine's move is told by no watch.
    if (!m_exportOnNetwork && m_firstUnwatched >= depth)
        return !m_moves.moved();
    if (depth > kDeepestClimb && exportOnBoundFolder())
        return walksDownFromExport(depth, error);
    return climbsToExport(folder, depth, error);
}

bool ExportFolderWalk::isChildOf(int folder, size_t depth) const
{
    Look info{};
    if (lookAt(folder, "..", 0, &info) != 0)
        return false;
    const dev_t device = depth == 0 ? m_exportDevice : m_levels[depth - 1].device;
    const ino_t inode = depth == 0 ? m_exportInode : m_levels[depth - 1].inode;
    return info.device == device && info.inode == inode;
}

bool ExportFolderWalk::climbsToExport(int folder, size_t depth, int* error) const
{
    // Each ".." is the folder's true parent, never a link's: `depth` of them
    // from the folder lead to `Export` as long as no folder on the way has
    // left its place below it. Cheap however deep on a file system's root;
    // on a bound folder the system checks each ".." against the mount's
    // root, at a cost that grows with the depth.
    char climb[PATH_MAX];
    constexpr size_t kMostSteps = (sizeof climb - 1) / 3;
    int at = -1;
    for (size_t left = depth; left > 0;) {
        const size_t steps = std::min(left, kMostSteps);
        for (size_t step = 0; step < steps; ++step)
            std::memcpy(climb + 3 * step, "../", 3);
        climb[3 * steps - 1] = '\0';
        callBegins();
        const int next = ::openat(at < 0 ? folder : at, climb, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (at >= 0)
            closeKeepingError(at);
        at = next;
        if (at < 0) {
            if (!meansLeft(errno))
                *error = errno;
            return false;
        }
        left -= steps;
    }
    const bool same = isFolder(at, m_exportDevice, m_exportInode);
    ::close(at);
    return same;
}

bool ExportFolderWalk::walksDownFromExport(size_t depth, int* error)
{
    qsizetype wayLength = -1;
    for (size_t level = 0; level < depth && wayLength < m_path.size(); ++level) {
        const qsizetype slash = m_path.indexOf('/', wayLength + 1);
        wayLength = slash < 0 ? m_path.size() : slash;
    }
    // Nor is a file system mounted on the way since it was entered: opening
    // its root by name would let a network share be asked. The table, read
    // anew, tells it without asking it.
    m_mountTableRead = false;
    if (mountTable().isOnTheWay(m_path.left(wayLength)))
        return false;
    // Down from `Export` in stretches of up to kStretch names. Each name is
    // first asked whether it is a link, its path taken from the stretch's
    // start, whose earlier names were each found no link: a link, a file or
    // nothing in a folder's place ends the walk. The stretch's last folder
    // is then opened and must be the one entered there. Unlike "..", each
    // name costs the same however deep, and one call a name is the fewest
    // that never follows a link.
    constexpr int kStretch = 16;
    const char* name = m_path.constData();
    const char* const end = name + m_path.size();
    char stretch[PATH_MAX];
    size_t used = 0;
    int names = 0;
    int at = m_export;
    bool same = true;
    const auto failedWith = [error](int failure) {
        if (!meansLeft(failure))
            *error = failure;
        return false;
    };
    for (size_t level = 0; same && level < depth; ++level) {
        const auto* slash = static_cast<const char*>(std::memchr(name, '/', size_t(end - name)));
        // A name as the listing gave it, never longer than NAME_MAX.
        const size_t length = std::min(size_t((slash ? slash : end) - name), size_t(NAME_MAX));
        if (used > 0)
            stretch[used++] = '/';
        std::memcpy(stretch + used, name, length);
        used += length;
        stretch[used] = '\0';
        ++names;
        name = slash ? slash + 1 : end;
        // EINVAL: there, and not a link.
        char target;
        callBegins();
        if (::readlinkat(at, stretch, &target, 1) >= 0) {
            same = false;
            break;
        }
        if (errno != EINVAL) {
            same = failedWith(errno);
            break;
        }
        // A stretch ends while one more name still fits.
        const bool last = level + 1 == depth;
        if (!last && names < kStretch && used + 1 + NAME_MAX < sizeof stretch)
            continue;
        callBegins();
        const int next = ::openat(at, stretch, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (at != m_export)
            closeKeepingError(at);
        at = next;
        Look look{};
        const int lookError = at < 0 ? errno : lookAt(at, "", AT_EMPTY_PATH, &look);
        if (lookError != 0)
            same = failedWith(lookError);
        else
            same = look.device == m_levels[level].device && look.inode == m_levels[level].inode && !onOtherMount(look);
        used = 0;
        names = 0;
    }
    if (at >= 0 && at != m_export)
        ::close(at);
    return same;
}

bool ExportFolderWalk::exportOnBoundFolder()
{
    // Where the table or `Export`'s mount cannot be told, taken as bound: the
    // walk down is as sound as the climb, only slower on a file system's root.
    if (!m_exportOnBoundFolder)
        m_exportOnBoundFolder = !m_exportMountKnown || MountTable::rootOf(m_exportMount) != "/";
    return *m_exportOnBoundFolder;
}
