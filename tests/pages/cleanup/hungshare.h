#pragma once
// A FUSE file system whose server never answers, as a share whose network
// is gone (sshfs, or NFS with a hard mount): the test opens /dev/fuse, mounts
// with that descriptor and never reads it, so every request to it waits.
// Ending it (unmount, descriptor closed) fails what still waits, so that no
// thread of the test's stays held; it may be ended from another thread
// than the one that mounted it (a watch that frees a window held by it).
// Mount it in a mount namespace of the test's own (privatemounts.h).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace HolliskTest {

class HungShare
{
public:
    HungShare() = default;
    HungShare(const HungShare&) = delete;
    HungShare& operator=(const HungShare&) = delete;
    ~HungShare() { end(); }

    // Mounts it on the folder `where`; else `whyNot` says what is missing.
    bool mount(const QString& where, QString* whyNot)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (m_device < 0) {
            *whyNot =
                QStringLiteral("/dev/fuse cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        const QByteArray options = "fd=" + QByteArray::number(m_device) +
                                   ",rootmode=40000,user_id=" + QByteArray::number(::getuid()) +
                                   ",group_id=" + QByteArray::number(::getgid());
        m_where = QFile::encodeName(where);
        if (::mount("hollisk-hung-share", m_where.constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData()) !=
            0) {
            *whyNot =
                QStringLiteral("no FUSE mount can be made here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            ::close(m_device);
            m_device = -1;
            m_where.clear();
            return false;
        }
        return true;
    }
    // The server gone, the mount left in place: every call to the share
    // then fails at once with ENOTCONN ("Transport endpoint is not connected").
    void serverGone()
    {
        if (m_device >= 0)
            ::close(m_device);
        m_device = -1;
    }
    void end()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_where.isEmpty())
            ::umount2(m_where.constData(), MNT_DETACH);
        m_where.clear();
        if (m_device >= 0)
            ::close(m_device);
        m_device = -1;
    }

private:
    std::mutex m_mutex;
    int m_device = -1;
    QByteArray m_where;
};

} // namespace HolliskTest
