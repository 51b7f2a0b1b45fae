#include "pages/cleanup/exportfolderwalk.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

thread_local ExportFolderWalk* ExportFolderWalk::s_walkHere = nullptr;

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
    s_walkHere = this;
    if (!m_stop && openExport()) {
        while (!m_stop && step()) { }
    }
    closeAll();
    s_walkHere = nullptr;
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

ExportFolderWalk::Call ExportFolderWalk::callUnderWay() const
{
    const std::lock_guard<std::mutex> lock(m_callMutex);
    if (m_callName.isEmpty())
        return {m_callNumber, m_callFolder};
    return {m_callNumber, m_callFolder.isEmpty() ? m_callName : m_callFolder + '/' + m_callName};
}

void ExportFolderWalk::callBegins()
{
    if (!s_walkHere)
        return;
    const std::lock_guard<std::mutex> lock(s_walkHere->m_callMutex);
    ++s_walkHere->m_callNumber;
}

void ExportFolderWalk::publish(const QByteArray& folderPath, const QByteArray& name)
{
    const std::lock_guard<std::mutex> lock(m_callMutex);
    ++m_callNumber;
    m_callFolder = folderPath;
    m_callName = name;
}

bool ExportFolderWalk::openExport()
{
    publish(QByteArray(), QByteArray());
    callBegins();
    const int project = ::open(m_projectPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (project < 0) {
        // No project folder, or no folder there: nothing of an earlier run.
        return errno != ENOENT && errno != ENOTDIR && fail(CleanupStep::Opened, QByteArray(), errno);
    }
    callBegins();
    m_export = ::openat(project, "Export", kOpenFolder);
    const int error = errno;
    ::close(project);
    if (m_export < 0) {
        // No output folder, or a file or a link in its place: nothing to
        // remove, and nothing followed.
        return error != ENOENT && error != ENOTDIR && error != ELOOP && fail(CleanupStep::Opened, QByteArray(), error);
    }
    Look look{};
    if (const int lookError = lookAt(m_export, "", AT_EMPTY_PATH, &look); lookError != 0)
        return fail(CleanupStep::LookedAt, QByteArray(), lookError);
    // `Export` may be a file system of its own: that is the one emptied.
    m_exportDevice = look.device;
    m_exportInode = look.inode;
    m_exportMountKnown = look.mountKnown;
    m_exportMount = look.mount;
    // Asked of `Export` only, which the walk lists anyway: never of what is
    // mounted below it.
    m_exportOnNetwork = onNetworkFileSystem(m_export);
    const int listed = ::dup(m_export);
    if (listed < 0)
        return fail(CleanupStep::Opened, QByteArray(), errno);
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
    publish(QByteArray(), QByteArray());
    errno = 0;
    callBegins();
    const dirent* entry = ::readdir(m_listing);
    if (!entry) {
        if (errno != 0)
            return fail(CleanupStep::Read, QByteArray(), errno);
        closeListing();
        m_phase = Phase::Reports;
        return enter(m_export, QByteArrayLiteral("reports"));
    }
    // Files with an extension; hidden entries and folders stay, a folder
    // another file system is mounted on too (the listing tells the folder).
    const QByteArray name(entry->d_name);
    if (name.startsWith('.') || !name.contains('.') || entry->d_type == DT_DIR)
        return true;
    publish(QByteArray(), name);
    Look look{};
    int error = 0;
    switch (seeEntry(m_export, name, &look, &error)) {
    case Seen::Gone:
        return true;
    case Seen::Failed:
        return fail(CleanupStep::LookedAt, name, error);
    case Seen::Mount:
        // A file bound there.
        noteMount(name);
        return true;
    case Seen::Entry:
        break;
    }
    if (S_ISDIR(look.mode))
        return true;
    switch (removeInPlace(m_export, m_exportDevice, m_exportInode, 0, -1, name, 0, name)) {
    case Removal::Done:
        return true;
    case Removal::Mounted:
        noteMount(name);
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
    publish(m_path, QByteArray());
    errno = 0;
    callBegins();
    const dirent* entry = ::readdir(m_listing);
    if (!entry) {
        if (errno != 0)
            return fail(CleanupStep::Read, m_path, errno);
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
    publish(m_path, name);
    // Once the reports folder itself is handled, nothing is left to do.
    const auto handled = [this] { return !m_levels.empty() || done(); };
    const auto unlinkEntry = [&] {
        const bool inExport = m_levels.empty();
        switch (removeInPlace(parent, inExport ? m_exportDevice : m_levels.back().device,
                              inExport ? m_exportInode : m_levels.back().inode, m_levels.size(),
                              inExport ? -1 : m_path.size(), name, 0, entryPath(name))) {
        case Removal::Done:
            return handled();
        case Removal::Mounted:
            return keepMount(name);
        case Removal::Left:
            return walkAgain(false);
        case Removal::Failed:
            break;
        }
        return false;
    };
    // Seen to stay in an earlier pass over this folder: this pass goes on,
    // and a mount is not asked again.
    if (isKept(name))
        return true;
    Look look{};
    int error = 0;
    switch (seeEntry(parent, name, &look, &error)) {
    case Seen::Gone:
        return handled();
    case Seen::Failed:
        return fail(CleanupStep::LookedAt, entryPath(name), error);
    case Seen::Mount:
        return keepMount(name);
    case Seen::Entry:
        break;
    }
    m_passEmpty = false;
    if (!S_ISDIR(look.mode))
        return unlinkEntry();
    const int folder = openFolder(parent, name);
    if (folder < 0) {
        // Mounted there after the look.
        if (errno == EXDEV)
            return keepMount(name);
        // A link or a file took the folder's place after it was looked at.
        if (errno == ELOOP || errno == ENOTDIR)
            return unlinkEntry();
        return errno == ENOENT ? handled() : fail(CleanupStep::Opened, entryPath(name), errno);
    }
    if (const int lookError = lookAt(folder, "", AT_EMPTY_PATH, &look); lookError != 0) {
        ::close(folder);
        return fail(CleanupStep::LookedAt, entryPath(name), lookError);
    }
    // Mounted there after the look, where the table told nothing yet.
    if (onOtherMount(look)) {
        ::close(folder);
        return keepMount(name);
    }
    int watch = -1;
    if (!watchEntered(folder, m_levels.size(), &watch)) {
        ::close(folder);
        return walkAgain(false);
    }
    if (!m_levels.empty()) {
        m_levels.back().resumeAt = ::telldir(m_listing);
        closeListing();
    }
    if (!m_path.isEmpty())
        m_path += '/';
    m_path += name;
    pushLevel({look.device, look.inode, 0, int(name.size()), false, watch});
    m_passEmpty = true;
    return openListing(folder, 0);
}

bool ExportFolderWalk::watchEntered(int folder, size_t parentDepth, int* watch)
{
    *watch = -1;
    if (!m_openat2Refused)
        return true;
    *watch = m_moves.watch(folder);
    // Watched from here on: it must not have moved since it was opened.
    if (*watch < 0 || isChildOf(folder, parentDepth))
        return true;
    m_moves.unwatch(*watch);
    *watch = -1;
    // A ".." that cannot be looked at (a folder that may be listed but not
    // searched) tells no move: its place is then checked by the climb.
    Look up{};
    return lookAt(folder, "..", 0, &up) != 0;
}

void ExportFolderWalk::pushLevel(const Level& level)
{
    if (level.watch < 0 && m_firstUnwatched == SIZE_MAX)
        m_firstUnwatched = m_levels.size();
    m_levels.push_back(level);
}

void ExportFolderWalk::popLevel()
{
    m_moves.unwatch(m_levels.back().watch);
    m_levels.pop_back();
    if (m_firstUnwatched >= m_levels.size())
        m_firstUnwatched = SIZE_MAX;
}

void ExportFolderWalk::truncateLevels(size_t depth)
{
    while (m_levels.size() > depth)
        popLevel();
}

bool ExportFolderWalk::onOtherMount(const Look& look) const
{
    return look.device != m_exportDevice || (look.mountKnown && m_exportMountKnown && look.mount != m_exportMount);
}

bool ExportFolderWalk::isKept(const QByteArray& name) const
{
    return std::any_of(m_kept.cbegin(), m_kept.cend(),
                       [&](const Kept& kept) { return kept.depth == m_levels.size() && kept.name == name; });
}

void ExportFolderWalk::noteMount(const QByteArray& relativePath)
{
    // A mount found again after the walk went back to a folder above.
    if (m_mounts.insert(relativePath).second && m_mounts.size() == 1)
        m_firstMount = relativePath;
}

bool ExportFolderWalk::keepMount(const QByteArray& name)
{
    noteMount(entryPath(name));
    // The reports folder itself: nothing of it is ours.
    if (m_levels.empty())
        return done();
    m_levels.back().keeps = true;
    m_kept.push_back({m_levels.size(), name});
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
    publish(m_path, QByteArray());
    const bool above = m_levels.size() == 1;
    // What fails of ".." is told of the folder above.
    const qsizetype upLength = above ? -1 : m_path.size() - m_levels.back().nameLength - 1;
    const QByteArray upPath = above ? QByteArray() : m_path.left(upLength);
    const int up = openParent(::dirfd(m_listing));
    if (up < 0) {
        // Removed meanwhile, as by the last call of a stopped earlier walk,
        // or mounted on.
        return errno == ENOENT || errno == EXDEV ? walkAgain(false) : fail(CleanupStep::Opened, upPath, errno);
    }
    Look info{};
    if (const int error = lookAt(up, "", AT_EMPTY_PATH, &info); error != 0) {
        ::close(up);
        return fail(CleanupStep::LookedAt, upPath, error);
    }
    const dev_t device = above ? m_exportDevice : m_levels[m_levels.size() - 2].device;
    const ino_t inode = above ? m_exportInode : m_levels[m_levels.size() - 2].inode;
    if (info.device != device || info.inode != inode) {
        // Moved elsewhere while it was emptied: it stays where it went.
        ::close(up);
        return walkAgain(true);
    }
    closeListing();
    Level& left = m_levels.back();
    const QByteArray name = m_path.right(left.nameLength);
    // The entries seen to stay in it are done with.
    forgetKeptBelow(m_levels.size() - 1);
    // Another file system is mounted in it: it stays, and so do the folders above it.
    bool keeps = left.keeps;
    if (!keeps) {
        // Its own removal is no move.
        m_moves.unwatch(left.watch);
        left.watch = -1;
        switch (removeInPlace(up, device, inode, m_levels.size() - 1, upLength, name, AT_REMOVEDIR, m_path)) {
        case Removal::Done:
            break;
        case Removal::Mounted:
            // Mounted on as it was emptied.
            noteMount(m_path);
            keeps = true;
            break;
        case Removal::Left:
            ::close(up);
            return walkAgain(false);
        case Removal::Failed:
            ::close(up);
            return false;
        }
    }
    popLevel();
    m_path.chop(m_levels.empty() ? name.size() : name.size() + 1);
    if (m_levels.empty()) {
        ::close(up);
        return done();
    }
    if (keeps) {
        m_levels.back().keeps = true;
        m_kept.push_back({m_levels.size(), name});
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
        // The folder the removal is made in could not be looked up.
        fail(CleanupStep::LookedAt, pathLength < 0 ? QByteArray() : m_path.left(pathLength), error);
        return Removal::Failed;
    }
    if (stopsHere())
        return Removal::Failed;
    // Whatever leaves between the look and this call takes along only this entry.
    callBegins();
    if (::unlinkat(folder, name.constData(), flags) == 0 || errno == ENOENT)
        return Removal::Done;
    const int removalError = errno;
    // Something has been mounted there since the look: it stays like any mount.
    if (removalError == EBUSY && mountedNow(folder, name, shownPath))
        return Removal::Mounted;
    fail(CleanupStep::Removed, shownPath, removalError);
    return Removal::Failed;
}

bool ExportFolderWalk::walkAgain(bool upWentElsewhere)
{
    if (stopsHere())
        return false;
    publish(m_path, QByteArray());
    closeListing();
    // What moved until now is looked at below; so are mounts made meanwhile.
    m_moves.forget();
    m_mountTableRead = false;
    int error = 0;
    if (!inPlace(m_export, m_exportDevice, m_exportInode, 0, -1, &error))
        return error != 0 ? fail(CleanupStep::LookedAt, QByteArray(), error) : done();
    const QList<QByteArray> names = m_path.split('/');
    int folder = m_export;
    size_t kept = 0;
    qsizetype length = 0;
    for (; kept < m_levels.size(); ++kept) {
        const QByteArray& name = names.at(qsizetype(kept));
        const qsizetype nextLength = length + (kept > 0 ? 1 : 0) + name.size();
        // A mount point is not entered: the folder above lists it anew.
        const bool mounted = m_openat2Refused && mountTable().isMountPoint(m_path.left(nextLength));
        const int next = mounted ? -1 : openFolder(folder, name);
        struct stat info
        {
        };
        callBegins();
        bool same = next >= 0 && ::fstat(next, &info) == 0 && info.st_dev == m_levels[kept].device &&
                    info.st_ino == m_levels[kept].inode;
        // A folder whose watch went with its move is watched again.
        if (same && m_levels[kept].watch < 0)
            same = watchEntered(next, kept, &m_levels[kept].watch);
        if (!same) {
            if (next >= 0)
                ::close(next);
            break;
        }
        if (folder != m_export)
            ::close(folder);
        folder = next;
        length = nextLength;
    }
    if (kept == m_levels.size() && upWentElsewhere) {
        // Every folder is where it was, yet ".." led elsewhere.
        if (folder != m_export)
            ::close(folder);
        return fail(CleanupStep::LookedAt, m_path, ESTALE);
    }
    truncateLevels(kept);
    const auto unwatched =
        std::find_if(m_levels.cbegin(), m_levels.cend(), [](const Level& level) { return level.watch < 0; });
    m_firstUnwatched = unwatched == m_levels.cend() ? SIZE_MAX : size_t(unwatched - m_levels.cbegin());
    forgetKeptBelow(kept);
    m_path.truncate(length);
    if (m_levels.empty())
        return enter(m_export, QByteArrayLiteral("reports"));
    // What now stands in the moved folder's place is listed afresh.
    m_passEmpty = false;
    return openListing(folder, 0);
}

bool ExportFolderWalk::openListing(int folder, long resumeAt)
{
    callBegins();
    m_listing = ::fdopendir(folder);
    if (!m_listing) {
        const int error = errno;
        ::close(folder);
        return fail(CleanupStep::Read, m_path, error);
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
    m_moves.close();
    m_levels.clear();
    m_levels.shrink_to_fit();
    m_firstUnwatched = SIZE_MAX;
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

bool ExportFolderWalk::fail(CleanupStep step, const QByteArray& relativePath, int error)
{
    m_failed = true;
    m_failedStep = step;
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
