#pragma once
// The older file-system calls of the library, over POSIX, taking C texts.

#include "YVEString.h"
#include "YVEUnicodeString.h"

namespace Yve {

// Creates one directory with mode 0700; true when it was made.
bool YVMakeDir(const char* path);
// Creates the directory and its missing parents (split at '/' or '\'), each
// with mode 0700; true when the path is a directory at the end, whether it
// was made now or existed before.
bool YVMakeFullDir(const char* path);
// dir, a '/' unless dir is empty or already ends with one, then name. Null
// texts count as empty.
YVEstring YVMakePath(const char* dir, const char* name);
// A file name (no directory, no file is made) "yv_tmp" followed by two
// random 32-bit values in lower-case hexadecimal, drawn from the system's
// random source so that nobody can guess it. Create the file with O_EXCL.
YVEstring YVGetTmpFileName();
// True when the path (links followed) is a regular file.
bool YVFileExists(const char* path);
// The working directory without a trailing '/' (so the root gives an empty
// text); empty when it cannot be read.
YVEstring YVGetCurrentDir();
// The real user's home directory; empty when there is none.
U8CString YVGetUserProfileDir();

} // namespace Yve
