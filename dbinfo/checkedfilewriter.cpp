#include "dbinfo/checkedfilewriter.h"
#include "dbinfo/systemreason.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>

#include <cerrno>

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
        // Every step by a call of our own, so that a failure gives that
        // call's reason, in the person's language.
        if (QFileInfo(m_path).isDir())
            return fail(systemReason(EISDIR));
        // A link is written through, to the file it names.
        QFileInfo target(m_path);
        for (int depth = 0; target.isSymLink() && depth < kMaxLinkDepth; ++depth)
            target = QFileInfo(target.symLinkTarget());
        m_finalName = QFile::encodeName(target.filePath());
        struct stat existing
        {
        };
        const bool exists = ::stat(m_finalName.constData(), &existing) == 0;
        // Never the old file itself: a failure half way would destroy it.
        if (exists && ::access(m_finalName.constData(), W_OK) != 0)
            return fail(systemReason(errno));
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        // Short, whatever the file's name: a name near the limit still has room.
        const QByteArray prefix = folder + "/.replacement-";
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            m_temporaryName = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            fd = ::open(m_temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) {
                m_temporaryName.clear();
                return fail(systemReason(errno));
            }
        }
        if (fd < 0) {
            m_temporaryName.clear();
            return fail(systemReason(EEXIST));
        }
        // The old file's permissions stay with the new one.
        if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            const int error = errno;
            ::close(fd);
            dropReplacement();
            return fail(systemReason(error));
        }
        auto file = std::make_unique<QFile>();
        if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            dropReplacement();
            return fail(file->errorString());
        }
        m_file = std::move(file);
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
    if (permissions && ::fchmod(m_file->handle(), modeBits(permissions)) != 0)
        return fail(systemReason(errno));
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
    // A file system that reserves space late reports a full disk only here.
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
    m_file->close();
    if (::rename(m_temporaryName.constData(), m_finalName.constData()) != 0) {
        fail(systemReason(errno));
        dropReplacement();
        return false;
    }
    m_temporaryName.clear();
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
    if (m_file)
        m_file->close();
    if (!m_temporaryName.isEmpty())
        ::unlink(m_temporaryName.constData());
    m_temporaryName.clear();
}
