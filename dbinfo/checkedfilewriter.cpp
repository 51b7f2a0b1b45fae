#include "dbinfo/checkedfilewriter.h"
#include "dbinfo/systemreason.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

CheckedFileWriter::CheckedFileWriter(const QString& path, Mode mode)
    : m_path(path)
    , m_mode(mode)
{
}

CheckedFileWriter::~CheckedFileWriter()
{
    if (m_mode == Mode::Replace && !m_committed)
        dropReplacement();
}

bool CheckedFileWriter::open(QFileDevice::Permissions permissions)
{
    m_error.clear();
    m_committed = false;
    if (m_mode == Mode::Replace) {
        // QSaveFile words this and the errors below in English of its own:
        // the system's reason is told instead, in the person's language.
        if (QFileInfo(m_path).isDir())
            return fail(systemReason(EISDIR));
        auto file = std::make_unique<QSaveFile>(m_path);
        // Never the old file itself: a failure half way would destroy it.
        file->setDirectWriteFallback(false);
        m_file = std::move(file);
        errno = 0;
        if (!m_file->open(QIODevice::WriteOnly)) {
            // Set by the call that failed: the temporary file's creation, or
            // the check that an existing file may be written.
            const int error = errno;
            return fail(error != 0 ? systemReason(error) : m_file->errorString());
        }
    } else {
        // Opened without waiting: a FIFO in the log's place would hold the
        // window until some program read it. One that is read takes the log.
        const QByteArray name = QFile::encodeName(m_path);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0)
            return fail(errno == ENXIO ? QObject::tr("it is a FIFO that no program reads") : systemReason(errno));
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        m_file = std::make_unique<QFile>();
        if (!static_cast<QFile*>(m_file.get())->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return fail(m_file->errorString());
        }
    }
    if (permissions && !m_file->setPermissions(permissions))
        return fail(m_file->errorString());
    return true;
}

bool CheckedFileWriter::write(const QByteArray& bytes)
{
    if (failed())
        return false;
    if (!m_file || !m_file->isOpen())
        return fail(QObject::tr("the file is not open"));
    // Straight to the descriptor: QFileDevice keeps small writes in its buffer
    // and reports success until a flush meets the full disk, and after a
    // short write it loses the system's reason for the failure that follows.
    const int fd = m_file->handle();
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemReason(errno));
        }
        data += written;
        left -= written;
    }
    return true;
}

bool CheckedFileWriter::commit()
{
    if (!m_file || !m_file->isOpen()) {
        if (!failed())
            fail(QObject::tr("the file is not open"));
        return false;
    }
    // A file system that reserves space late reports a full disk only here;
    // QSaveFile ignores what its own sync says.
    if (!failed() && ::fsync(m_file->handle()) != 0 && errno != EINVAL && errno != EROFS)
        fail(systemReason(errno));

    if (m_mode == Mode::Log) {
        m_file->close();
        m_committed = !failed();
        return m_committed;
    }
    if (failed()) {
        dropReplacement();
        return false;
    }
    auto* save = static_cast<QSaveFile*>(m_file.get());
    if (!save->commit())
        return fail(save->errorString());
    m_committed = true;
    return true;
}

bool CheckedFileWriter::replace(const QString& path, const QByteArray& content, QString* errorString,
                                QFileDevice::Permissions permissions)
{
    if (holdsAlready(path, content, permissions))
        return true;
    CheckedFileWriter writer(path, Mode::Replace);
    const bool written = writer.open(permissions) && writer.write(content) && writer.commit();
    if (!written && errorString)
        *errorString = writer.errorString();
    return written;
}

bool CheckedFileWriter::holdsAlready(const QString& path, const QByteArray& content,
                                     QFileDevice::Permissions permissions)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != content.size())
        return false;
    if (permissions && (info.st_mode & 07777) != modeBits(permissions))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

mode_t CheckedFileWriter::modeBits(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [permission, bit] : bits)
        if (permissions.testFlag(permission))
            mode |= bit;
    return mode;
}

bool CheckedFileWriter::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason.isEmpty() ? QObject::tr("unknown error") : reason;
    return false;
}

void CheckedFileWriter::dropReplacement()
{
    auto* save = static_cast<QSaveFile*>(m_file.get());
    if (!save || !save->isOpen())
        return;
    // Marked as failed, commit() removes the temporary file and leaves the old one.
    save->cancelWriting();
    save->commit();
}
