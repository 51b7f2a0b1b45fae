#include "YVECompat.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "YVEAsciiCharacters.h"
#include "YVEPath.h"

namespace Yve {
namespace Compat {

namespace {

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

// The longest path the temporary-file and link functions work with.
constexpr size_t kPathBufferSize = 4096;

} // namespace

// ---------------------------------------------------------------- files

FILE* fopen(const U8CString& path, const U8CString& mode)
{
    return ::fopen(path.c_str(), mode.c_str());
}

int fopen_s(FILE** out, const U8CString& path, const U8CString& mode)
{
    if (!out)
        return EINVAL;
    *out = ::fopen(path.c_str(), mode.c_str());
    if (*out)
        return 0;
    return errno ? errno : EINVAL;
}

int _isatty(int descriptor)
{
    return ::isatty(descriptor);
}

int _fileno(FILE* stream)
{
    return ::fileno(stream);
}

int ClearReadOnlyFlag(const char*)
{
    return 0;
}

// ---------------------------------------------------------------- strings

int _strnicmp(const char* a, const char* b, size_t n)
{
    U8CString left(OrEmpty(a));
    U8CString right(OrEmpty(b));
    left.MakeLower();
    right.MakeLower();
    return std::strncmp(left.c_str(), right.c_str(), n);
}

int stricmp(const char* a, const char* b)
{
    return U8CString(OrEmpty(a)).CollateNoCase(OrEmpty(b));
}

int strcpy_s(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0)
        return EINVAL;
    if (!src) {
        dst[0] = '\0';
        return EINVAL;
    }
    const size_t length = std::strlen(src);
    if (length >= size) {
        dst[0] = '\0';
        return ERANGE;
    }
    std::memcpy(dst, src, length + 1);
    return 0;
}

int strcat_s(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0)
        return EINVAL;
    const void* end = std::memchr(dst, '\0', size);
    if (!src || !end) {
        dst[0] = '\0';
        return EINVAL;
    }
    const size_t used = static_cast<const char*>(end) - dst;
    const size_t length = std::strlen(src);
    if (length >= size - used) {
        dst[0] = '\0';
        return ERANGE;
    }
    std::memcpy(dst + used, src, length + 1);
    return 0;
}

int strncpy_s(char* dst, size_t size, const char* src, size_t n)
{
    if (!dst || size == 0)
        return EINVAL;
    if (!src) {
        dst[0] = '\0';
        return EINVAL;
    }
    const void* nul = std::memchr(src, '\0', n);
    const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - src) : n;
    if (length >= size) {
        dst[0] = '\0';
        return ERANGE;
    }
    std::memcpy(dst, src, length);
    dst[length] = '\0';
    return 0;
}

int memcpy_s(void* dst, size_t size, const void* src, size_t n)
{
    if (n == 0)
        return 0;
    if (!dst)
        return EINVAL;
    if (!src || n > size) {
        std::memset(dst, 0, size);
        return src ? ERANGE : EINVAL;
    }
    std::memmove(dst, src, n);
    return 0;
}

int _strupr_s(char* text, size_t size)
{
    if (!text || size == 0)
        return EINVAL;
    if (!std::memchr(text, '\0', size)) {
        text[0] = '\0';
        return EINVAL;
    }
    for (char* p = text; *p; ++p)
        *p = Ascii::ToUpper(*p);
    return 0;
}

bool IsCharAlphaNumeric(char c)
{
    return Ascii::IsAlnum(c);
}

char* itoa(int value, char* dst, int radix)
{
    if (!dst)
        return dst;
    if (radix < 2 || radix > 36) {
        dst[0] = '\0';
        return dst;
    }
    const bool negative = radix == 10 && value < 0;
    uint32_t magnitude = static_cast<uint32_t>(value);
    if (negative)
        magnitude = 0u - magnitude;
    char digits[33];
    size_t count = 0;
    do {
        digits[count++] = "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % static_cast<uint32_t>(radix)];
        magnitude /= static_cast<uint32_t>(radix);
    } while (magnitude != 0);
    char* out = dst;
    if (negative)
        *out++ = '-';
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return dst;
}

// ---------------------------------------------------------------- numbers

namespace {

bool UsableBase(int base)
{
    return base == 0 || (base >= 2 && base <= 36);
}

// A null text or an unusable base reads nothing.
bool ReadsNothing(const char* text, char** end, int base)
{
    if (text && UsableBase(base))
        return false;
    if (end)
        *end = const_cast<char*>(text);
    return true;
}

} // namespace

uint64_t _strtoui64(const char* text, char** end, int base)
{
    if (ReadsNothing(text, end, base))
        return 0;
    return std::strtoull(text, end, base);
}

unsigned long strtoul(const char* text, char** end, int base)
{
    return static_cast<unsigned long>(_strtoui64(text, end, base));
}

int64_t _strtoi64(const char* text, char** end, int base)
{
    if (ReadsNothing(text, end, base))
        return 0;
    return std::strtoll(text, end, base);
}

long strtol(const char* text, char** end, int base)
{
    return static_cast<long>(_strtoi64(text, end, base));
}

int64_t _atoi64(const char* text)
{
    return _strtoi64(text, nullptr, 10);
}

// ---------------------------------------------------------------- errors

int GetLastError()
{
    return errno;
}

U8CString GetLastErrorMessage()
{
    const int error = errno;
    char buffer[256] = {};
    // The GNU form returns the text, in buffer or static.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return U8CString(OrEmpty(text));
}

// ---------------------------------------------------------------- places

U8CString GetCurrentProcessExePath()
{
    char buffer[kPathBufferSize] = {};
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // A link that fills the buffer may have been cut: no path beats a wrong one.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return U8CString();
    return U8CString(buffer, static_cast<size_t>(length));
}

bool GetTempPathW(U8CString& out)
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    out = U8CString(directory.string());
    return true;
}

bool GetTempFileNameW(const U8CString& dir, const U8CString& prefix, unsigned int, U8CString& out)
{
    // The prefix names a file inside dir, never another place.
    if (prefix.Find('/') >= 0)
        return false;
    std::string path = dir.bytes();
    path += '/';
    path += prefix.bytes();
    path += "XXXXXX";
    if (path.size() >= kPathBufferSize || path.find('\0') != std::string::npos)
        return false;
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    out = U8CString(name.data());
    return true;
}

unsigned int GetTemporaryFilePath(const U8CString& prefix, U8CString& out)
{
    U8CString directory;
    if (!GetTempPathW(directory))
        return 2;
    return GetTempFileNameW(directory, prefix, 0, out) ? 0 : 2;
}

bool GetUserDirectory(U8CString& out)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return false;
    if (found->pw_dir)
        out = found->pw_dir;
    return true;
}

bool GetPublicDirectory(U8CString& out)
{
    out.Empty();
    return false;
}

unsigned int GetACP()
{
    return 0;
}

// ---------------------------------------------------------------- time

int ctime_s(char* buffer, size_t size, const time_t* time)
{
    if (!buffer || size == 0)
        return EINVAL;
    buffer[0] = '\0';
    if (!time)
        return EINVAL;
    // Far years make the text longer than 26 bytes; room enough for any of them.
    char text[128] = {};
    if (!::ctime_r(time, text))
        return EINVAL;
    return strcpy_s(buffer, size, text);
}

int localtime_s(struct tm* out, const time_t* time)
{
    if (!out || !time)
        return EINVAL;
    if (::localtime_r(time, out))
        return 0;
    return errno ? errno : EINVAL;
}

// ---------------------------------------------------------------- paths

int _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* fname,
                 size_t fnameSize, char* ext, size_t extSize)
{
    if (!path || !drive || !dir || !fname || !ext || driveSize == 0 || dirSize == 0 || fnameSize == 0 || extSize == 0) {
        if (drive && driveSize)
            drive[0] = '\0';
        if (dir && dirSize)
            dir[0] = '\0';
        if (fname && fnameSize)
            fname[0] = '\0';
        if (ext && extSize)
            ext[0] = '\0';
        return EINVAL;
    }
    const U8CString text(path);
    const U8CString directory = Path::GetDirectory(text);
    const U8CString stem = Path::GetFileName(text, true);
    const U8CString extension = Path::GetExtension(text, false);
    drive[0] = '\0';
    if (strcpy_s(dir, dirSize, directory.c_str()) != 0 || strcpy_s(fname, fnameSize, stem.c_str()) != 0 ||
        strcpy_s(ext, extSize, extension.c_str()) != 0) {
        dir[0] = fname[0] = ext[0] = '\0';
        return ERANGE;
    }
    return 0;
}

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext)
{
    _splitpath_s(path, drive, kSplitDriveSize, dir, kSplitDirSize, fname, kSplitFileNameSize, ext, kSplitExtensionSize);
}

// ---------------------------------------------------------------- not available

void GetPrivateProfileString(const U8CString&, const U8CString&, const U8CString&, U8CString&, const U8CString&)
{
    throw "Compat::GetPrivateProfileString not implemented!";
}

int GetPrivateProfileInt(const U8CString&, const U8CString&, int, const U8CString&)
{
    throw "Compat::GetPrivateProfileInt not implemented!";
}

void FindFirstFileExA(const YVEstring&, YVEstring&)
{
    throw "Compat::FindFirstFileExA not implemented!";
}

} // namespace Compat
} // namespace Yve
