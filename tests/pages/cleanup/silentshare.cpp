/*
 * Mounts a FUSE file system and plays its server on one thread. mount() opens /dev/fuse and an
 * eventfd, mounts, then starts serve(), which polls both descriptors, has answerInit() reply to
 * the handshake and notes the caller of each request it holds. That list is shared with the test's
 * threads under m_mutex, and m_taken tells of its growth. end() wakes the server through the
 * eventfd and joins it before it closes the descriptors the server uses.
 */
#include "silentshare.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The kernel reads no request into a buffer smaller than this, nor one
// smaller than a write of max_write bytes with its headers.
constexpr size_t kReadBufferBytes = 64 * 1024;
// Told to the kernel in answerInit(). With its headers, a write of 4096 bytes stays far below the
// 65536 bytes of the read buffer.
constexpr uint32_t kMaxWrite = 4096;

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool HolliskTest::SilentShare::mount(const QString& where, QString* whyNot)
{
    // Non-blocking, as a request poll() told of may be gone by the time of the read: a blocking
    // read would then wait where m_stop cannot wake it.
    m_device = ::open("/dev/fuse", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_device < 0) {
        *whyNot = QStringLiteral("/dev/fuse cannot be opened: %1").arg(reasonOf(errno));
        return false;
    }
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    // The root's mode is octal, 40000 being a folder. The text reads, for example,
    // "fd=7,rootmode=40000,user_id=0,group_id=0".
    const QByteArray options = "fd=" + QByteArray::number(m_device) +
                               ",rootmode=40000,user_id=" + QByteArray::number(::getuid()) +
                               ",group_id=" + QByteArray::number(::getgid());
    const QByteArray encoded = QFile::encodeName(where);
    if (m_stop < 0 ||
        ::mount("hollisk-silent-share", encoded.constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        *whyNot = QStringLiteral("no FUSE mount can be made here: %1").arg(reasonOf(errno));
        // m_where is still empty here, so end() closes the descriptors and unmounts nothing.
        end();
        return false;
    }
    m_where = encoded;
    // The kernel sends FUSE_INIT once mounted; the server answers it.
    m_server = std::thread(&SilentShare::serve, this);
    return true;
}

bool HolliskTest::SilentShare::waitForHeldRequests(int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is checked before the first wait too, so requests taken earlier count. Nothing
    // shortens m_heldFor, not even end().
    return m_taken.wait_for(lock, timeout, [&] { return int(m_heldFor.size()) >= count; });
}

int HolliskTest::SilentShare::heldRequests() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_heldFor.size());
}

std::vector<long> HolliskTest::SilentShare::heldFor() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_heldFor;
}

void HolliskTest::SilentShare::end()
{
    // Not joinable before a mount or after an earlier end(), so end() may be called again, as the
    // destructor does.
    if (m_server.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
        m_server.join();
    }
    // Detached, as a plain unmount would fail with EBUSY while held calls still use the mount.
    if (!m_where.isEmpty())
        ::umount2(m_where.constData(), MNT_DETACH);
    m_where.clear();
    // Aborts the connection: every request still held fails.
    if (m_device >= 0)
        ::close(m_device);
    m_device = -1;
    if (m_stop >= 0)
        ::close(m_stop);
    m_stop = -1;
}

void HolliskTest::SilentShare::serve()
{
    std::vector<char> buffer(kReadBufferBytes);
    for (;;) {
        pollfd watched[2] = {{m_device, POLLIN, 0}, {m_stop, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the device, so that waiting requests do not put off the end.
        if (watched[1].revents != 0)
            return;
        const ssize_t size = ::read(m_device, buffer.data(), buffer.size());
        // ENOENT means that the request was aborted before it was read; the server goes on to the
        // next.
        if (size < 0 && (errno == EINTR || errno == EAGAIN || errno == ENOENT))
            continue;
        // ENODEV: unmounted from outside, the connection is over.
        if (size < ssize_t(sizeof(fuse_in_header)))
            return;
        fuse_in_header header{};
        std::memcpy(&header, buffer.data(), sizeof header);
        if (header.opcode == FUSE_INIT) {
            if (!answerInit(buffer.data(), size_t(size)))
                return;
            continue;
        }
        // These want no answer; any other is held.
        if (header.opcode == FUSE_FORGET || header.opcode == FUSE_BATCH_FORGET || header.opcode == FUSE_INTERRUPT)
            continue;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_heldFor.push_back(long(header.pid));
        }
        m_taken.notify_all();
    }
}

bool HolliskTest::SilentShare::answerInit(const char* request, size_t size)
{
    fuse_in_header header{};
    std::memcpy(&header, request, sizeof header);
    fuse_init_in in{};
    // An older kernel may send a shorter fuse_init_in: what is missing stays 0. serve() has
    // checked that `size` covers the header, without which the subtraction would wrap.
    std::memcpy(&in, request + sizeof header, std::min(sizeof in, size - sizeof header));
    struct
    {
        fuse_out_header header;
        fuse_init_out init;
    } reply{};
    reply.header.len = sizeof reply;
    reply.header.error = 0;
    // The kernel matches a reply to its request by this number, and wants `len` to equal the bytes
    // of the one write.
    reply.header.unique = header.unique;
    reply.init.major = FUSE_KERNEL_VERSION;
    // The kernel speaks the lower of the two versions.
    reply.init.minor = std::min<uint32_t>(in.minor, FUSE_KERNEL_MINOR_VERSION);
    reply.init.max_readahead = in.max_readahead;
    reply.init.max_write = kMaxWrite;
    reply.init.time_gran = 1;
    return ::write(m_device, &reply, sizeof reply) == ssize_t(sizeof reply);
}
