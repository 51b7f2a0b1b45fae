#include "pages/exportfolderwalk.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The folder `path` (names without "..") below `folder`, no link followed and
// no mount crossed; -1 with `refused` set where the system has no openat2
// (a kernel before 5.6) or a sandbox forbids it.
int openBeneath(int folder, const char* path, bool* refused)
{
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_NO_XDEV;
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
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_MNT_ID, &info) == 0) {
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
    if (::fstatat(folder, name, &plain, flags | AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    *look = {plain.st_mode, plain.st_dev, plain.st_ino, false, 0};
    look->mountKnown = mountByHandle(folder, name, flags, &look->mount);
    return 0;
}

namespace {

bool isFolder(int folder, dev_t device, ino_t inode)
{
    struct stat info
    {
    };
    return ::fstat(folder, &info) == 0 && info.st_dev == device && info.st_ino == inode;
}

} // namespace

ExportFolderWalk::ExportFolderWalk(QByteArray projectPath)
    : m_projectPath(std::move(projectPath))
{
}

ExportFolderWalk::~ExportFolderWalk()
{
    closeAll();
}

void ExportFolderWalk::run(const std::function<void()>& tellOwner)
{
    {
        const std::lock_guard<std::mutex> lock(m_overMutex);
        m_began = true;
    }
    m_overChanged.notify_all();
    if (openExport()) {
        while (!m_stop && step()) { }
    }
    closeAll();
    m_phase = Phase::Idle;
    {
        const std::lock_guard<std::mutex> lock(m_overMutex);
        m_over = true;
        if (!m_stop)
            tellOwner();
    }
    m_overChanged.notify_all();
}

void ExportFolderWalk::stop()
{
    const std::lock_guard<std::mutex> lock(m_overMutex);
    m_stop = true;
}

bool ExportFolderWalk::waitForEnd(std::chrono::milliseconds threadStart, std::chrono::milliseconds atOnce)
{
    std::unique_lock<std::mutex> lock(m_overMutex);
    m_overChanged.wait_for(lock, threadStart, [this] { return m_began; });
    return m_overChanged.wait_for(lock, atOnce, [this] { return m_over; });
}

bool ExportFolderWalk::openExport()
{
    const int project = ::open(m_projectPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (project < 0) {
        // No project folder, or no folder there: nothing of an earlier run.
        return errno != ENOENT && errno != ENOTDIR && fail(QByteArray(), errno);
    }
    m_export = ::openat(project, "Export", kOpenFolder);
    const int error = errno;
    ::close(project);
    if (m_export < 0) {
        // No output folder, or a file or a link in its place: nothing to
        // remove, and nothing followed.
        return error != ENOENT && error != ENOTDIR && error != ELOOP && fail(QByteArray(), error);
    }
    Look look{};
    if (const int lookError = lookAt(m_export, "", AT_EMPTY_PATH, &look); lookError != 0)
        return fail(QByteArray(), lookError);
    // `Export` may be a file system of its own: that is the one emptied.
    m_exportDevice = look.device;
    m_exportInode = look.inode;
    m_exportMountKnown = look.mountKnown;
    m_exportMount = look.mount;
    const int listed = ::dup(m_export);
    if (listed < 0)
        return fail(QByteArray(), errno);
    m_phase = Phase::Files;
    return openListing(listed, 0);
}

bool ExportFolderWalk::step()
{
    switch (m_phase) {
    case Phase::Idle:
        return false;
    case Phase::Files:
        return stepFiles();
    case Phase::Reports:
        return stepReports();
    }
    return false;
}

bool ExportFolderWalk::stepFiles()
{
    errno = 0;
    const dirent* entry = ::readdir(m_listing);
    if (!entry) {
        if (errno != 0)
            return fail(QByteArray(), errno);
        closeListing();
        m_phase = Phase::Reports;
        return enter(m_export, QByteArrayLiteral("reports"));
    }
    // Files with an extension; hidden entries and folders stay.
    const QByteArray name(entry->d_name);
    if (name.startsWith('.') || !name.contains('.'))
        return true;
    Look look{};
    if (const int error = lookAt(m_export, name.constData(), 0, &look); error != 0)
        return error == ENOENT || fail(name, error);
    if (S_ISDIR(look.mode))
        return true;
    // A file of another file system bound there.
    if (onOtherMount(look)) {
        noteMount(name);
        return true;
    }
    switch (removeInPlace(m_export, m_exportDevice, m_exportInode, 0, -1, name, 0, name)) {
    case Removal::Done:
        return true;
    case Removal::Left:
        // `Export` has left the project directory: nothing in it is ours now.
        return done();
    case Removal::Failed:
        break;
    }
    return false;
}

bool ExportFolderWalk::stepReports()
{
    errno = 0;
    const dirent* entry = ::readdir(m_listing);
    if (!entry) {
        if (errno != 0)
            return fail(m_path, errno);
        if (m_passEmpty)
            return leave();
        // Something was removed in this pass: a listing may skip entries
        // while entries go, so the folder is empty once a pass finds none.
        ::rewinddir(m_listing);
        m_passEmpty = true;
        return true;
    }
    if (isDotOrDotDot(entry->d_name))
        return true;
    return enter(::dirfd(m_listing), QByteArray(entry->d_name));
}

bool ExportFolderWalk::enter(int parent, const QByteArray& name)
{
    if (stopsHere())
        return false;
    // Once the reports folder itself is handled, nothing is left to do.
    const auto handled = [this] { return !m_levels.empty() || done(); };
    const auto unlinkEntry = [&] {
        const bool inExport = m_levels.empty();
        switch (removeInPlace(parent, inExport ? m_exportDevice : m_levels.back().device,
                              inExport ? m_exportInode : m_levels.back().inode, m_levels.size(),
                              inExport ? -1 : m_path.size(), name, 0, entryPath(name))) {
        case Removal::Done:
            return handled();
        case Removal::Left:
            return walkAgain(false);
        case Removal::Failed:
            break;
        }
        return false;
    };
    Look look{};
    if (const int error = lookAt(parent, name.constData(), 0, &look); error != 0)
        return error == ENOENT ? handled() : fail(entryPath(name), error);
    // Seen to stay in an earlier pass over this folder: this pass goes on.
    if (isKept(look))
        return true;
    if (onOtherMount(look))
        return keepMount(look, name);
    m_passEmpty = false;
    if (!S_ISDIR(look.mode))
        return unlinkEntry();
    const int folder = ::openat(parent, name.constData(), kOpenFolder);
    if (folder < 0) {
        // A link or a file took the folder's place after it was looked at.
        if (errno == ELOOP || errno == ENOTDIR)
            return unlinkEntry();
        return errno == ENOENT ? handled() : fail(entryPath(name), errno);
    }
    if (const int error = lookAt(folder, "", AT_EMPTY_PATH, &look); error != 0) {
        ::close(folder);
        return fail(entryPath(name), error);
    }
    // Mounted there after the first look.
    if (onOtherMount(look)) {
        ::close(folder);
        return keepMount(look, name);
    }
    if (!m_levels.empty()) {
        m_levels.back().resumeAt = ::telldir(m_listing);
        closeListing();
    }
    if (!m_path.isEmpty())
        m_path += '/';
    m_path += name;
    m_levels.push_back({look.device, look.inode, 0, int(name.size()), false});
    m_passEmpty = true;
    return openListing(folder, 0);
}

bool ExportFolderWalk::onOtherMount(const Look& look) const
{
    return look.device != m_exportDevice || (look.mountKnown && m_exportMountKnown && look.mount != m_exportMount);
}

bool ExportFolderWalk::isKept(const Look& look) const
{
    return std::any_of(m_kept.cbegin(), m_kept.cend(), [&](const Kept& kept) {
        return kept.depth == m_levels.size() && kept.device == look.device && kept.inode == look.inode;
    });
}

void ExportFolderWalk::noteMount(const QByteArray& relativePath)
{
    if (m_mountCount++ == 0)
        m_firstMount = relativePath;
}

bool ExportFolderWalk::keepMount(const Look& look, const QByteArray& name)
{
    noteMount(entryPath(name));
    // The reports folder itself: nothing of it is ours.
    if (m_levels.empty())
        return done();
    m_levels.back().keeps = true;
    m_kept.push_back({look.device, look.inode, m_levels.size()});
    return true;
}

void ExportFolderWalk::forgetKeptBelow(size_t depth)
{
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(), [depth](const Kept& kept) { return kept.depth > depth; }),
                 m_kept.end());
}

bool ExportFolderWalk::leave()
{
    if (stopsHere())
        return false;
    const int up = ::openat(::dirfd(m_listing), "..", kOpenFolder);
    if (up < 0) {
        // Removed meanwhile, as by the last call of a stopped earlier walk.
        return errno == ENOENT ? walkAgain(false) : fail(m_path, errno);
    }
    struct stat info
    {
    };
    if (::fstat(up, &info) != 0) {
        const int error = errno;
        ::close(up);
        return fail(m_path, error);
    }
    const bool above = m_levels.size() == 1;
    const dev_t device = above ? m_exportDevice : m_levels[m_levels.size() - 2].device;
    const ino_t inode = above ? m_exportInode : m_levels[m_levels.size() - 2].inode;
    if (info.st_dev != device || info.st_ino != inode) {
        // Moved elsewhere while it was emptied: it stays where it went.
        ::close(up);
        return walkAgain(true);
    }
    closeListing();
    const Level left = m_levels.back();
    const QByteArray name = m_path.right(left.nameLength);
    const qsizetype upLength = above ? -1 : m_path.size() - left.nameLength - 1;
    // The entries seen to stay in it are done with.
    forgetKeptBelow(m_levels.size() - 1);
    // Another file system is mounted in it: it stays, and so do the folders above it.
    if (!left.keeps) {
        const Removal removal =
            removeInPlace(up, device, inode, m_levels.size() - 1, upLength, name, AT_REMOVEDIR, m_path);
        if (removal != Removal::Done) {
            ::close(up);
            return removal == Removal::Left && walkAgain(false);
        }
    }
    m_levels.pop_back();
    m_path.chop(m_levels.empty() ? left.nameLength : left.nameLength + 1);
    if (m_levels.empty()) {
        ::close(up);
        return done();
    }
    if (left.keeps) {
        m_levels.back().keeps = true;
        m_kept.push_back({left.device, left.inode, m_levels.size()});
    }
    m_passEmpty = false;
    return openListing(up, m_levels.back().resumeAt);
}

ExportFolderWalk::Removal ExportFolderWalk::removeInPlace(int folder, dev_t device, ino_t inode, size_t depth,
                                                          qsizetype pathLength, const QByteArray& name, int flags,
                                                          const QByteArray& shownPath)
{
    if (stopsHere())
        return Removal::Failed;
    int error = 0;
    if (!inPlace(folder, device, inode, depth, pathLength, &error)) {
        if (error == 0)
            return Removal::Left;
        fail(shownPath, error);
        return Removal::Failed;
    }
    if (stopsHere())
        return Removal::Failed;
    // Whatever leaves between the look and this call takes along only this entry.
    if (::unlinkat(folder, name.constData(), flags) == 0 || errno == ENOENT)
        return Removal::Done;
    fail(shownPath, errno);
    return Removal::Failed;
}

bool ExportFolderWalk::inPlace(int folder, dev_t device, ino_t inode, size_t depth, qsizetype pathLength,
                               int* error) const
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
        const int next = openBeneath(at, piece, &refused);
        closeKeepingError(at);
        if (refused)
            return climbsToExport(folder, depth, error);
        at = next;
        if (at < 0)
            return leftOrFailed();
    }
    const bool same = isFolder(at, device, inode);
    ::close(at);
    return same;
}

bool ExportFolderWalk::climbsToExport(int folder, size_t depth, int* error) const
{
    // Each ".." is the folder's true parent, never a link's: `depth` of them
    // from the folder lead to `Export` as long as no folder on the way has
    // left its place below it. Cheap however deep, unlike looking up each
    // name from the top for each removal.
    char climb[PATH_MAX];
    constexpr size_t kMostSteps = (sizeof climb - 1) / 3;
    int at = -1;
    for (size_t left = depth; left > 0;) {
        const size_t steps = std::min(left, kMostSteps);
        for (size_t step = 0; step < steps; ++step)
            std::memcpy(climb + 3 * step, "../", 3);
        climb[3 * steps - 1] = '\0';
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

bool ExportFolderWalk::walkAgain(bool upWentElsewhere)
{
    if (stopsHere())
        return false;
    closeListing();
    int error = 0;
    if (!inPlace(m_export, m_exportDevice, m_exportInode, 0, -1, &error))
        return error != 0 ? fail(QByteArray(), error) : done();
    const QList<QByteArray> names = m_path.split('/');
    int folder = m_export;
    size_t kept = 0;
    for (; kept < m_levels.size(); ++kept) {
        const int next = ::openat(folder, names.at(qsizetype(kept)).constData(), kOpenFolder);
        struct stat info
        {
        };
        const bool same = next >= 0 && ::fstat(next, &info) == 0 && info.st_dev == m_levels[kept].device &&
                          info.st_ino == m_levels[kept].inode;
        if (!same) {
            if (next >= 0)
                ::close(next);
            break;
        }
        if (folder != m_export)
            ::close(folder);
        folder = next;
    }
    if (kept == m_levels.size() && upWentElsewhere) {
        // Every folder is where it was, yet ".." led elsewhere.
        if (folder != m_export)
            ::close(folder);
        return fail(m_path, ESTALE);
    }
    m_levels.resize(kept);
    forgetKeptBelow(kept);
    qsizetype length = 0;
    for (const Level& level : m_levels)
        length += level.nameLength + (length > 0 ? 1 : 0);
    m_path.truncate(length);
    if (m_levels.empty())
        return enter(m_export, QByteArrayLiteral("reports"));
    // What now stands in the moved folder's place is listed afresh.
    m_passEmpty = false;
    return openListing(folder, 0);
}

bool ExportFolderWalk::openListing(int folder, long resumeAt)
{
    m_listing = ::fdopendir(folder);
    if (!m_listing) {
        const int error = errno;
        ::close(folder);
        return fail(m_path, error);
    }
    if (resumeAt != 0)
        ::seekdir(m_listing, resumeAt);
    return true;
}

void ExportFolderWalk::closeListing()
{
    if (m_listing)
        ::closedir(m_listing);
    m_listing = nullptr;
}

void ExportFolderWalk::closeAll()
{
    closeListing();
    if (m_export >= 0)
        ::close(m_export);
    m_export = -1;
    m_levels.clear();
    m_levels.shrink_to_fit();
    m_kept.clear();
    m_kept.shrink_to_fit();
    m_path.clear();
    m_path.squeeze();
}

bool ExportFolderWalk::stopsHere()
{
    if (!m_stop)
        return false;
    done();
    return true;
}

bool ExportFolderWalk::fail(const QByteArray& relativePath, int error)
{
    m_failed = true;
    m_failedEntry = relativePath;
    m_failedError = error;
    return done();
}

bool ExportFolderWalk::done()
{
    closeAll();
    m_phase = Phase::Idle;
    return false;
}

QByteArray ExportFolderWalk::entryPath(const QByteArray& name) const
{
    return m_path.isEmpty() ? name : m_path + '/' + name;
}
