#pragma once
// Windows C runtime and API names over POSIX, so that shared code keeps
// calling them unchanged. Results follow each Windows name: an error number
// (errno, 0 for success) or a truth value.
//
// Unlike their older forms here, the copy functions honour the destination
// size they are given: a result that does not fit leaves an empty text (or
// zeroed bytes) and returns ERANGE, as the Windows secure functions do.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "YVEString.h"
#include "YVEUnicodeString.h"

namespace Yve {
namespace Compat {

// Files and streams.
FILE* fopen(const U8CString& path, const U8CString& mode);
// 0 when the file was opened (stored in *out), otherwise errno.
int fopen_s(FILE** out, const U8CString& path, const U8CString& mode);
int _isatty(int descriptor);
int _fileno(FILE* stream);
// Read-only flags of Windows have no counterpart: 0, nothing changed.
int ClearReadOnlyFlag(const char* path);

// Strings and characters. A null text counts as empty.
// strncmp over n bytes of the two texts lower-cased by their Unicode case mapping.
int _strnicmp(const char* a, const char* b, size_t n);
// Locale collation of the case-folded texts: negative, 0 or positive.
int stricmp(const char* a, const char* b);
// The copies return 0, EINVAL for a null or zero-sized destination or a null
// source, ERANGE when the result does not fit (dst is then emptied).
int strcpy_s(char* dst, size_t size, const char* src);
// EINVAL as well when dst holds no NUL within size.
int strcat_s(char* dst, size_t size, const char* src);
// Copies at most n bytes of src and always ends the copy with a NUL.
int strncpy_s(char* dst, size_t size, const char* src, size_t n);
// ERANGE (dst zeroed) when n > size; EINVAL (dst zeroed) for a null source.
int memcpy_s(void* dst, size_t size, const void* src, size_t n);
// Upper-cases a-z (the ASCII rules; other bytes stay) up to the NUL; EINVAL,
// and an empty text, when there is no NUL within size.
int _strupr_s(char* text, size_t size);
// A-Z, a-z and 0-9 only.
bool IsCharAlphaNumeric(char c);
// The text of value in radix 2 to 36 (lower-case digits); a negative value
// gets a sign in radix 10 and is taken as unsigned 32 bits in the others.
// An invalid radix gives an empty text. dst needs 34 bytes for radix 2.
char* itoa(int value, char* dst, int radix);

// Numbers: the C library's parsers, so base (0 or 2 to 36) is honoured and
// *end (when end is not null) points after the digits read, or at text when
// there is none. A null text gives 0.
uint64_t _strtoui64(const char* text, char** end, int base);
unsigned long strtoul(const char* text, char** end, int base);
int64_t _strtoi64(const char* text, char** end, int base);
long strtol(const char* text, char** end, int base);
int64_t _atoi64(const char* text);

// Errors.
int GetLastError();
U8CString GetLastErrorMessage();

// Process, places and code page.
// The target of /proc/self/exe; empty when it cannot be read.
U8CString GetCurrentProcessExePath();
// The temporary directory; false (out unchanged) when it cannot be found.
bool GetTempPathW(U8CString& out);
// Creates a new empty file dir/prefixXXXXXX (the six characters chosen by
// mkstemp, owner-only permissions) and puts its path into out. number is not
// used. False when the file cannot be made, the prefix holds a '/' or the
// path would not fit 4096 bytes.
bool GetTempFileNameW(const U8CString& dir, const U8CString& prefix, unsigned int number, U8CString& out);
// 0 when a file was made in the temporary directory and its path is in out, 2 otherwise.
unsigned int GetTemporaryFilePath(const U8CString& prefix, U8CString& out);
// False when the real user has no password-database entry; out gets its home
// directory when the entry has one.
bool GetUserDirectory(U8CString& out);
// There is no public directory here: false, out emptied.
bool GetPublicDirectory(U8CString& out);
// No ANSI code page: 0.
unsigned int GetACP();

// Time.
// ctime_r text (26 bytes with the NUL); ERANGE (buffer emptied) when it does
// not fit size, EINVAL for a null argument or a time ctime cannot show.
int ctime_s(char* buffer, size_t size, const time_t* time);
int localtime_s(struct tm* out, const time_t* time);

// Paths. The sizes _splitpath assumes for its four buffers (a file name
// element has at most 255 bytes here, a path 4095).
constexpr size_t kSplitDriveSize = 3;
constexpr size_t kSplitDirSize = 4096;
constexpr size_t kSplitFileNameSize = 256;
constexpr size_t kSplitExtensionSize = 256;
// drive empty, dir the parent path, fname the stem of the last element, ext
// its extension with the dot. A part that does not fit its size empties all
// four and gives ERANGE; a null argument gives EINVAL.
int _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* fname,
                 size_t fnameSize, char* ext, size_t extSize);
// _splitpath_s with the sizes above.
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);

// No counterpart here: each throws its const char* text and does nothing else.
void GetPrivateProfileString(const U8CString& section, const U8CString& key, const U8CString& defaultValue,
                             U8CString& result, const U8CString& file);
int GetPrivateProfileInt(const U8CString& section, const U8CString& key, int defaultValue, const U8CString& file);
void FindFirstFileExA(const YVEstring& pattern, YVEstring& result);

} // namespace Compat
} // namespace Yve
