#include "app/regularfile.h"
#include "dbinfo/systemreason.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString notRegular()
{
    return QObject::tr("it is not a regular file");
}

} // namespace

QString RegularFile::open(const QString& path, QFile& file, QString* openError)
{
    // Opened without waiting and checked before the first read: a FIFO would
    // block the window until some writer came.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) // a socket
            return notRegular();
        // ENOTDIR: a file where a folder of the path should be; nothing is there either.
        if (openError && errno != ENOENT && errno != ENOTDIR)
            *openError = systemReason(errno);
        return QString();
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        ::close(fd);
    return QString();
}

QString RegularFile::setAside(const QString& path)
{
    QString target = path + QStringLiteral(".broken");
    for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n) {
        if (n == 1000)
            return QString();
        target = path + QStringLiteral(".broken-%1").arg(n);
    }
    return QFile::rename(path, target) ? target : QString();
}
