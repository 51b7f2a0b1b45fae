#include "app/projectdirectorylock.h"
#include "dbinfo/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString ProjectDirectoryLock::kFileName = QStringLiteral(".hollisk.lock");

namespace {

// Readable by every account that shares the folder, whatever the umask, so
// that each can lock it and read who holds it.
constexpr mode_t kLockFileMode = 0644;

QByteArray holderText()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// "<pid> <host>" as the holder wrote it; empty when it says nothing usable,
// or names a process of this machine that is gone (a holder that could not
// write its own name leaves an earlier one's there).
QString holderOf(int fd)
{
    char text[256] = {};
    const ssize_t size = fd < 0 ? -1 : ::pread(fd, text, sizeof text - 1, 0);
    if (size <= 0)
        return QString();
    const QStringList parts = QString::fromUtf8(text, int(size)).trimmed().split(QLatin1Char('\n'));
    bool isNumber = false;
    const qint64 pid = parts.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || parts.size() < 2)
        return QString();
    if (parts.at(1) == QSysInfo::machineHostName() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return QString();
    return QStringLiteral("%1 %2").arg(pid).arg(parts.at(1));
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

// Taking a lock file, and putting one in another's place, happen one wizard
// at a time: each holds a lock on the folder itself meanwhile, for moments.
// -1 when the folder cannot be locked (no right to read it, a file system
// without such locks, or something else holding it for long).
int lockDirectory(const QByteArray& directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        QThread::usleep(2000);
    }
    ::close(fd);
    return -1;
}

enum class LockState
{
    Free,
    Held,
    Unknown,
};

// Whether any process holds a lock on the file with inode `inode`, as the
// system's list of locks tells; it shows locks whatever the file's modes.
// The device is left out, which errs towards "held": the list names some
// file systems' devices otherwise than stat() does. Processes the list does
// not show (another PID namespace) are not seen.
LockState lockStateOf(ino_t inode)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return LockState::Unknown;
    const QByteArray wanted = ':' + QByteArray::number(quint64(inode));
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:01:5417257 0 EOF"; a waiter's line has "->" after the number.
        for (const QByteArray& field : line.simplified().split(' ')) {
            if (field.count(':') == 2 && field.endsWith(wanted))
                return LockState::Held;
        }
    }
    return LockState::Free;
}

// Puts a new lock file, locked and naming this process, in place of the one
// at `path`, and returns it; -1 with errno set when it could not be put there.
int replaceLockFile(const QByteArray& path)
{
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    const QByteArray holder = holderText();
    if (::fchmod(fd, kLockFileMode) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::write(fd, holder.constData(), size_t(holder.size())) != holder.size() ||
        ::rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

ProjectDirectoryLock::~ProjectDirectoryLock()
{
    release();
}

bool ProjectDirectoryLock::stillInPlace() const
{
    return m_fd >= 0 && sameFile(m_fd, QFile::encodeName(m_lockPath));
}

bool ProjectDirectoryLock::isHeld(const QString& directory) const
{
    if (m_fd < 0 || QFileInfo(directory).canonicalFilePath() != m_directory)
        return false;
    struct stat folder
    {
    };
    return ::stat(QFile::encodeName(m_directory).constData(), &folder) == 0 && folder.st_dev == m_directoryDevice &&
           folder.st_ino == m_directoryInode && stillInPlace();
}

void ProjectDirectoryLock::refuseHeld(int fd, const QString& nativeDirectory)
{
    const QString holder = holderOf(fd);
    if (holder.isEmpty()) {
        m_error = tr("Another Hollisk window uses the project directory \"%1\".\n"
                     "Please choose another project directory.")
                      .arg(nativeDirectory);
    } else {
        m_error =
            tr("Another Hollisk window (process %1 on %2) uses the project directory \"%3\".\n"
               "Please choose another project directory.")
                .arg(holder.section(QLatin1Char(' '), 0, 0), holder.section(QLatin1Char(' '), 1), nativeDirectory);
    }
}

bool ProjectDirectoryLock::hold(const QString& directory)
{
    m_error.clear();
    const QString nativeDirectory = QDir::toNativeSeparators(directory);
    // One folder reached by two paths is one folder: the hold stays, while
    // its lock file is the one others find there.
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    if (m_fd >= 0 && !canonical.isEmpty() && canonical == m_directory) {
        if (isHeld(canonical))
            return true;
        forget();
    }
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        m_error = tr("The project directory \"%1\" does not exist.").arg(nativeDirectory);
        return false;
    }
    const QString lockPath = QDir(canonical).filePath(kFileName);
    const QString nativeLockPath = QDir::toNativeSeparators(lockPath);
    const QByteArray name = QFile::encodeName(lockPath);
    const auto cannotMake = [&](int error) {
        m_error = tr("The lock file \"%1\" could not be made in the project directory: %2.\n"
                     "Please choose another project directory.")
                      .arg(nativeLockPath, systemReason(error));
        return false;
    };
    const auto cannotLock = [&](int error) {
        m_error = tr("The lock file \"%1\" could not be locked: %2.\n"
                     "Please choose another project directory.")
                      .arg(nativeLockPath, systemReason(error));
        return false;
    };
    // The folder as it is before its lock file is taken, for isHeld(): a
    // folder put in its place later is another.
    struct stat folder
    {
    };
    if (::stat(QFile::encodeName(canonical).constData(), &folder) != 0) {
        m_error = tr("The project directory \"%1\" does not exist.").arg(nativeDirectory);
        return false;
    }
    const auto take = [&](int fd) {
        release();
        m_directoryDevice = folder.st_dev;
        m_directoryInode = folder.st_ino;
        m_fd = fd;
        m_lockPath = lockPath;
        m_directory = canonical;
        return true;
    };

    const int guard = lockDirectory(QFile::encodeName(canonical));
    const auto unguard = qScopeGuard([guard] {
        if (guard >= 0)
            ::close(guard);
    });
    // A holder letting go removes the file between another's open and lock:
    // that one then holds a file nobody sees, and tries again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Another account's file cannot be opened for writing, and a lock
        // needs none.
        bool writable = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
        const int createError = fd < 0 ? errno : 0;
        if (fd >= 0) {
            ::fchmod(fd, kLockFileMode);
        } else if (errno == EEXIST) {
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0 && errno == EACCES) {
                writable = false;
                fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            }
        }
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0 && errno == EACCES) {
            // Another account's file that this one may not even read (an
            // owner-only umask): it is put aside for our own only while no
            // process holds it, which the folder's lock keeps so until then.
            struct stat named
            {
            };
            if (::lstat(name.constData(), &named) != 0) {
                // No file there, and none may be made: a folder this account
                // may read but not write.
                if (createError == EACCES)
                    return cannotMake(createError);
                continue;
            }
            if (guard < 0)
                return cannotLock(EACCES);
            switch (lockStateOf(named.st_ino)) {
            case LockState::Held:
                refuseHeld(-1, nativeDirectory);
                return false;
            case LockState::Unknown:
                return cannotLock(EACCES);
            case LockState::Free:
                break;
            }
            const int own = replaceLockFile(name);
            return own >= 0 ? take(own) : cannotMake(errno);
        }
        if (fd < 0)
            return cannotMake(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const auto closeFile = qScopeGuard([fd] { ::close(fd); });
            if (error != EWOULDBLOCK)
                return cannotLock(error);
            refuseHeld(fd, nativeDirectory);
            return false;
        }
        if (!sameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        if (!writable) {
            // Held, but naming whoever made it: a file of our own takes its
            // place, which nobody can take meanwhile. Where the folder keeps
            // others' files from being replaced (its sticky bit) the hold
            // stands as it is, and another wizard names no process.
            const int own = replaceLockFile(name);
            if (own >= 0) {
                ::close(fd);
                fd = own;
            }
            return take(fd);
        }
        // Who holds it, for the message another wizard shows. Should this
        // fail, the hold stands all the same; only the other's message is the poorer.
        const QByteArray holder = holderText();
        if (::ftruncate(fd, 0) == 0) {
            const ssize_t written = ::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
            Q_UNUSED(written)
        }
        return take(fd);
    }
    m_error = tr("The lock file \"%1\" keeps changing.\nPlease choose another project directory.").arg(nativeLockPath);
    return false;
}

void ProjectDirectoryLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so nobody takes the file that goes; one
    // another wizard has put there since (the folder made again) stays.
    if (stillInPlace())
        ::unlink(QFile::encodeName(m_lockPath).constData());
    forget();
}

void ProjectDirectoryLock::forget()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_directoryDevice = 0;
    m_directoryInode = 0;
    m_lockPath.clear();
    m_directory.clear();
}
