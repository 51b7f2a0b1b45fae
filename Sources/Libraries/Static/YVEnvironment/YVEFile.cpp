/*
 * Owns one POSIX descriptor and turns failed opens, reads, writes and position calls into thrown
 * YVException pointers. Open, Create and CreateFromHandle first close whatever is held, then store
 * the new descriptor and the name used in later messages. Reading and writing share the
 * descriptor's one offset, which the GoTo calls and Resize move. With nothing open the descriptor
 * is -1, so the system calls fail and the methods throw. Options are looked up only during Open or
 * Create and so must be set before.
 */
#include "YVEFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "YVEException.h"

namespace Yve {

namespace {

const char* Printable(const char* text)
{
    return text ? text : "(null)";
}

} // namespace

YVFile::~YVFile()
{
    if (m_descriptor != -1)
        ::close(m_descriptor);
}

bool YVFile::BoolOption(const char* name)
{
    bool value = false;
    // A result of GetOption other than 0 counts as off, whatever it left in value.
    return GetOption(YVOptionBool, name, static_cast<void*>(&value)) == 0 && value;
}

void YVFile::Open(const char* path)
{
    // Closing comes first, so a failed open leaves the object with no file rather than with the
    // former one.
    Close();
    const int flags = (BoolOption("ReadOnly") ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    const int descriptor = path ? ::open(path, flags) : -1;
    if (descriptor < 0)
        YVE_THROW(YVERR_FILE_OPEN, "cannot open file: %s", Printable(path));
    m_descriptor = descriptor;
    m_name = path;
}

void YVFile::Create(const char* path)
{
    Close();
    const int descriptor = path ? ::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    if (descriptor < 0)
        YVE_THROW(YVERR_FILE_CREATE, "cannot create file: %s", Printable(path));
    m_descriptor = descriptor;
    m_name = path;
    // The open descriptor keeps the data reachable after the name is gone.
    if (BoolOption("DeleteOnClose"))
        ::unlink(path);
}

void YVFile::CreateFromHandle(int descriptor, const char* name)
{
    Close();
    // The descriptor now belongs to this object: Close or the destructor closes it.
    m_descriptor = descriptor;
    m_name = name ? name : "";
}

void YVFile::Close()
{
    if (m_descriptor == -1)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
    m_name.clear();
}

size_t YVFile::Read(void* buffer, size_t n)
{
    ssize_t got;
    // A signal that arrives before any byte was read is not a failure, so the call is repeated; a
    // short count is returned as it is.
    do {
        got = ::read(m_descriptor, buffer, n);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        YVE_THROW(YVERR_FILE_READ, "cannot read from file: %s", m_name.c_str());
    return static_cast<size_t>(got);
}

size_t YVFile::Write(const void* buffer, size_t n)
{
    ssize_t put;
    do {
        put = ::write(m_descriptor, buffer, n);
    } while (put < 0 && errno == EINTR);
    if (put < 0)
        YVE_THROW(YVERR_FILE_WRITE, "cannot write to file: %s", m_name.c_str());
    return static_cast<size_t>(put);
}

int YVFile::Flush()
{
    if (::fsync(m_descriptor) != 0)
        YVE_THROW(YVERR_FILE_WRITE, "cannot write to file: %s", m_name.c_str());
    return 0;
}

size_t YVFile::Resize(size_t n)
{
    // A size too large for the signed off_t turns negative and is refused before the system call.
    if (static_cast<off_t>(n) < 0 || ::ftruncate(m_descriptor, static_cast<off_t>(n)) != 0)
        YVE_THROW(YVERR_FILE_ACCESS, "cannot access file: %s", m_name.c_str());
    return GoToEnd();
}

size_t YVFile::Size() const
{
    struct stat status
    {
    };
    if (::fstat(m_descriptor, &status) != 0)
        YVE_THROW(YVERR_FILE_ACCESS, "cannot access file: %s", m_name.c_str());
    return static_cast<size_t>(status.st_size);
}

size_t YVFile::FilePosition() const
{
    const off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position < 0)
        YVE_THROW(YVERR_FILE_ACCESS, "cannot access file: %s", m_name.c_str());
    return static_cast<size_t>(position);
}

size_t YVFile::GoTo(size_t offset)
{
    if (offset == static_cast<size_t>(-1))
        return GoToEnd();
    const off_t position =
        static_cast<off_t>(offset) < 0 ? -1 : ::lseek(m_descriptor, static_cast<off_t>(offset), SEEK_SET);
    if (position < 0)
        YVE_THROW(YVERR_FILE_ACCESS, "cannot access file: %s", m_name.c_str());
    return static_cast<size_t>(position);
}

size_t YVFile::GoToBegin()
{
    return GoTo(0);
}

size_t YVFile::GoToEnd()
{
    const off_t position = ::lseek(m_descriptor, 0, SEEK_END);
    if (position < 0)
        YVE_THROW(YVERR_FILE_ACCESS, "cannot access file: %s", m_name.c_str());
    return static_cast<size_t>(position);
}

} // namespace Yve
