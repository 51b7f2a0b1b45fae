#pragma once
// Directory operations on UTF-8 paths through the standard file-system facility.

#include <vector>

#include "YVEUnicodeString.h"

namespace Yve {

class Directory
{
public:
    Directory() = delete;

    // True when the path (links followed) is a directory; errors give false.
    static bool Exists(const U8CString& path);
    // Creates the directory and its missing parents; true only when a
    // directory was made now.
    static bool Create(const U8CString& path);
    // False when Exists is false; otherwise removes the directory (with its
    // content when recursive, else only when empty) and says whether it went.
    static bool Delete(const U8CString& path, bool recursive);
    // The regular files of GetDirectory(mask) whose whole name matches the
    // last element of mask as an ECMAScript expression (".*\\.sql", not
    // "*.sql"), in the directory's own order. An invalid expression or an
    // unreadable directory ends the listing with the files found so far.
    static std::vector<U8CString> GetFiles(const U8CString& mask);
    // Not available: throws the const char* "Yve::Directory::GetFiles not implemented!".
    static std::vector<U8CString> GetFiles(const U8CString& dir, const U8CString& pattern);
};

} // namespace Yve
