#include "pages/exportfolderwalk.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The folder `path` (names without "..") below `folder`, no link followed.
int openBeneath(int folder, const char* path)
{
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long opened = ::syscall(SYS_openat2, folder, path, &how, sizeof how);
    if (opened >= 0 || (errno != ENOSYS && errno != EPERM))
        return int(opened);
    // A kernel before 5.6, or a sandbox that forbids the call: name by name.
    int at = ::dup(folder);
    for (const char* name = path; at >= 0 && *name != '\0';) {
        const char* end = std::strchr(name, '/');
        const std::string part(name, end ? size_t(end - name) : std::strlen(name));
        const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(at);
        errno = error;
        at = next;
        name = end ? end + 1 : name + part.size();
    }
    return at;
}

// What a path lookup says when a folder on the way is simply not there (any
// more), a link or a file in its place.
bool meansLeft(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EXDEV || error == EAGAIN;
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
    struct stat info
    {
    };
    if (m_export < 0) {
        // No output folder, or a file or a link in its place: nothing to
        // remove, and nothing followed.
        return error != ENOENT && error != ENOTDIR && error != ELOOP && fail(QByteArray(), error);
    }
    if (::fstat(m_export, &info) != 0)
        return fail(QByteArray(), errno);
    m_exportDevice = info.st_dev;
    m_exportInode = info.st_ino;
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
    struct stat info
    {
    };
    if (::fstatat(m_export, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || fail(name, errno);
    if (S_ISDIR(info.st_mode))
        return true;
    switch (removeInPlace(m_export, m_exportDevice, m_exportInode, -1, name, 0, name)) {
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
    m_passEmpty = false;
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
                              inExport ? m_exportInode : m_levels.back().inode, inExport ? -1 : m_path.size(), name, 0,
                              entryPath(name))) {
        case Removal::Done:
            return handled();
        case Removal::Left:
            return walkAgain(false);
        case Removal::Failed:
            break;
        }
        return false;
    };
    struct stat info
    {
    };
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? handled() : fail(entryPath(name), errno);
    if (!S_ISDIR(info.st_mode))
        return unlinkEntry();
    const int folder = ::openat(parent, name.constData(), kOpenFolder);
    if (folder < 0) {
        // A link or a file took the folder's place after it was looked at.
        if (errno == ELOOP || errno == ENOTDIR)
            return unlinkEntry();
        return errno == ENOENT ? handled() : fail(entryPath(name), errno);
    }
    if (::fstat(folder, &info) != 0) {
        const int error = errno;
        ::close(folder);
        return fail(entryPath(name), error);
    }
    if (!m_levels.empty()) {
        m_levels.back().resumeAt = ::telldir(m_listing);
        closeListing();
    }
    if (!m_path.isEmpty())
        m_path += '/';
    m_path += name;
    m_levels.push_back({info.st_dev, info.st_ino, 0, int(name.size())});
    m_passEmpty = true;
    return openListing(folder, 0);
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
    const int nameLength = m_levels.back().nameLength;
    const QByteArray name = m_path.right(nameLength);
    const qsizetype upLength = above ? -1 : m_path.size() - nameLength - 1;
    const Removal removal = removeInPlace(up, device, inode, upLength, name, AT_REMOVEDIR, m_path);
    if (removal != Removal::Done) {
        ::close(up);
        return removal == Removal::Left && walkAgain(false);
    }
    m_levels.pop_back();
    m_path.chop(m_levels.empty() ? nameLength : nameLength + 1);
    if (m_levels.empty()) {
        ::close(up);
        return done();
    }
    m_passEmpty = false;
    return openListing(up, m_levels.back().resumeAt);
}

ExportFolderWalk::Removal ExportFolderWalk::removeInPlace(int folder, dev_t device, ino_t inode, qsizetype pathLength,
                                                          const QByteArray& name, int flags,
                                                          const QByteArray& shownPath)
{
    if (stopsHere())
        return Removal::Failed;
    int error = 0;
    if (!inPlace(device, inode, pathLength, &error)) {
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

bool ExportFolderWalk::inPlace(dev_t device, ino_t inode, qsizetype pathLength, int* error) const
{
    *error = 0;
    int at = ::open(m_projectPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // "Export/" and the path below it, in pieces of whole names the system takes.
    char piece[PATH_MAX];
    std::memcpy(piece, "Export", 6);
    size_t used = 6;
    const char* rest = m_path.constData();
    size_t left = pathLength > 0 ? size_t(pathLength) : 0;
    while (at >= 0) {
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
        const int next = openBeneath(at, piece);
        const int lookup = errno;
        ::close(at);
        errno = lookup;
        at = next;
        if (left == 0)
            break;
        used = 0;
    }
    if (at < 0) {
        if (!meansLeft(errno))
            *error = errno;
        return false;
    }
    struct stat info
    {
    };
    const bool same = ::fstat(at, &info) == 0 && info.st_dev == device && info.st_ino == inode;
    ::close(at);
    return same;
}

bool ExportFolderWalk::walkAgain(bool upWentElsewhere)
{
    if (stopsHere())
        return false;
    closeListing();
    int error = 0;
    if (!inPlace(m_exportDevice, m_exportInode, -1, &error))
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
