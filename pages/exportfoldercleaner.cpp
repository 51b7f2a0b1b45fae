#include "pages/exportfoldercleaner.h"
#include "dbinfo/systemreason.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Work done before start() returns, the rest going to a thread of its own: a
// small folder is done at once, and a single slow call of the file system
// holds the window only this once. At least the entries, so that a folder of
// a few files is done at once on a loaded machine too.
constexpr qint64 kAtOnceMs = 10;
constexpr int kAtOnceEntries = 500;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

ExportFolderCleaner::ExportFolderCleaner(QObject* parent)
    : QObject(parent)
{
}

ExportFolderCleaner::~ExportFolderCleaner()
{
    cancel();
}

bool ExportFolderCleaner::start(const QString& projectDir)
{
    cancel();
    m_exportPath = projectDir + QStringLiteral("/Export");
    const int project = ::open(QFile::encodeName(projectDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (project < 0) {
        // No project folder, or no folder there: nothing of an earlier run.
        return errno == ENOENT || errno == ENOTDIR || !fail(QByteArray(), errno);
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
        return error == ENOENT || error == ENOTDIR || error == ELOOP || !fail(QByteArray(), error);
    }
    if (::fstat(m_export, &info) != 0)
        return !fail(QByteArray(), errno);
    m_exportDevice = info.st_dev;
    m_exportInode = info.st_ino;
    const int listed = ::dup(m_export);
    if (listed < 0)
        return !fail(QByteArray(), errno);
    m_phase = Phase::Files;
    if (!openListing(listed, 0) || runFor(kAtOnceMs, kAtOnceEntries))
        return true;
    // From here on only the thread touches the walk, until it is joined.
    m_running = true;
    m_stop = false;
    const quint64 generation = ++m_generation;
    m_worker = std::thread([this, generation] {
        while (!m_stop && step()) { }
        QMetaObject::invokeMethod(
            this, [this, generation] { workerDone(generation); }, Qt::QueuedConnection);
    });
    return false;
}

void ExportFolderCleaner::cancel()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    m_running = false;
    closeAll();
    m_phase = Phase::Idle;
    m_failedPath.clear();
    m_reason.clear();
}

void ExportFolderCleaner::workerDone(quint64 generation)
{
    // Cancelled meanwhile, or an end of an earlier start.
    if (generation != m_generation || !m_running)
        return;
    m_worker.join();
    m_running = false;
    Q_EMIT finished();
}

bool ExportFolderCleaner::runFor(qint64 budgetMs, int leastEntries)
{
    QElapsedTimer clock;
    clock.start();
    for (int entries = 1; m_phase != Phase::Idle; ++entries) {
        if (!step())
            return true;
        if (entries >= leastEntries && clock.elapsed() >= budgetMs)
            return false;
    }
    return true;
}

bool ExportFolderCleaner::step()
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

bool ExportFolderCleaner::stepFiles()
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
    return ::unlinkat(m_export, name.constData(), 0) == 0 || errno == ENOENT || fail(name, errno);
}

bool ExportFolderCleaner::stepReports()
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

bool ExportFolderCleaner::enter(int parent, const QByteArray& name)
{
    // Once the reports folder itself is handled, nothing is left to do.
    const auto handled = [this] { return !m_levels.empty() || done(); };
    const auto unlinkEntry = [&] {
        return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT ? handled()
                                                                               : fail(entryPath(name), errno);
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

bool ExportFolderCleaner::leave()
{
    const int up = ::openat(::dirfd(m_listing), "..", kOpenFolder);
    if (up < 0)
        return fail(m_path, errno);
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
        return walkAgain();
    }
    closeListing();
    const int nameLength = m_levels.back().nameLength;
    const QByteArray name = m_path.right(nameLength);
    if (::unlinkat(up, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        const int error = errno;
        ::close(up);
        return fail(m_path, error);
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

bool ExportFolderCleaner::walkAgain()
{
    closeListing();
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
    if (kept == m_levels.size()) {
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

bool ExportFolderCleaner::openListing(int folder, long resumeAt)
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

void ExportFolderCleaner::closeListing()
{
    if (m_listing)
        ::closedir(m_listing);
    m_listing = nullptr;
}

void ExportFolderCleaner::closeAll()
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

bool ExportFolderCleaner::fail(const QByteArray& relativePath, int error)
{
    m_failedPath =
        relativePath.isEmpty() ? m_exportPath : m_exportPath + QLatin1Char('/') + QFile::decodeName(relativePath);
    m_reason = systemReason(error);
    return done();
}

bool ExportFolderCleaner::done()
{
    closeAll();
    m_phase = Phase::Idle;
    return false;
}

QByteArray ExportFolderCleaner::entryPath(const QByteArray& name) const
{
    return m_path.isEmpty() ? name : m_path + '/' + name;
}
