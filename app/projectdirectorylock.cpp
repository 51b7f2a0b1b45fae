#include "app/projectdirectorylock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString ProjectDirectoryLock::kFileName = QStringLiteral(".hollisk.lock");

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// "<pid> <host>" as the holder wrote it; empty when it says nothing usable.
QString holderOf(int fd)
{
    char text[256] = {};
    const ssize_t size = ::pread(fd, text, sizeof text - 1, 0);
    if (size <= 0)
        return QString();
    const QStringList parts = QString::fromUtf8(text, int(size)).trimmed().split(QLatin1Char('\n'));
    bool isNumber = false;
    const qint64 pid = parts.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || parts.size() < 2)
        return QString();
    return QStringLiteral("%1 %2").arg(pid).arg(parts.at(1));
}

} // namespace

ProjectDirectoryLock::~ProjectDirectoryLock()
{
    release();
}

bool ProjectDirectoryLock::hold(const QString& directory)
{
    m_error.clear();
    const QString nativeDirectory = QDir::toNativeSeparators(directory);
    // One folder reached by two paths is one folder: the hold stays.
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    if (m_fd >= 0 && !canonical.isEmpty() && canonical == m_directory)
        return true;
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        m_error = tr("The project directory \"%1\" does not exist.").arg(nativeDirectory);
        return false;
    }
    const QString lockPath = QDir(canonical).filePath(kFileName);
    const QByteArray name = QFile::encodeName(lockPath);
    // A holder letting go removes the file between another's open and lock:
    // that one then holds a file nobody sees, and tries again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            m_error = tr("The lock file \"%1\" could not be made in the project directory: %2.\n"
                         "Please choose another project directory.")
                          .arg(QDir::toNativeSeparators(lockPath), systemError(errno));
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const QString holder = holderOf(fd);
            ::close(fd);
            if (error != EWOULDBLOCK) {
                m_error = tr("The lock file \"%1\" could not be locked: %2.\n"
                             "Please choose another project directory.")
                              .arg(QDir::toNativeSeparators(lockPath), systemError(error));
            } else if (holder.isEmpty()) {
                m_error = tr("Another Hollisk window uses the project directory \"%1\".\n"
                             "Please choose another project directory.")
                              .arg(nativeDirectory);
            } else {
                m_error = tr("Another Hollisk window (process %1 on %2) uses the project directory \"%3\".\n"
                             "Please choose another project directory.")
                              .arg(holder.section(QLatin1Char(' '), 0, 0), holder.section(QLatin1Char(' '), 1),
                                   nativeDirectory);
            }
            return false;
        }
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        // Who holds it, for the message another wizard shows.
        const QByteArray holder =
            QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        // Should this fail, the hold stands all the same; only the other's message is the poorer.
        if (::ftruncate(fd, 0) == 0) {
            const ssize_t written = ::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
            Q_UNUSED(written)
        }
        release();
        m_fd = fd;
        m_lockPath = lockPath;
        m_directory = canonical;
        return true;
    }
    m_error = tr("The lock file \"%1\" keeps changing.\nPlease choose another project directory.")
                  .arg(QDir::toNativeSeparators(lockPath));
    return false;
}

void ProjectDirectoryLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so nobody takes the file that goes.
    ::unlink(QFile::encodeName(m_lockPath).constData());
    ::close(m_fd);
    m_fd = -1;
    m_lockPath.clear();
    m_directory.clear();
}
