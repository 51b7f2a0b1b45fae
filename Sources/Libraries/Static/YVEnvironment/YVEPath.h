#pragma once
// Path texts (UTF-8) through the standard file-system facility: '/' is the
// only separator and there are no drive letters. The bytes of a path go to
// the facility as they are, so names that are not valid UTF-8 survive too.

#include "YVEUnicodeString.h"

namespace Yve {

class Path
{
public:
    Path() = delete;

    // Generic form; the root alone is "/". Throws std::filesystem::filesystem_error
    // when the working directory cannot be read.
    static U8CString GetCurrentPath();
    // The running program's path; empty when it cannot be read.
    static U8CString GetExePath();

    // a when b is empty, b when a is empty or b is absolute, else a/b (one '/').
    static U8CString Combine(const U8CString& a, const U8CString& b);
    static U8CString Combine(const U8CString& a, const U8CString& b, const U8CString& c);

    // The absolute, weakly canonical form of path; a relative path is taken
    // against base (itself made absolute against the working directory), or
    // against the working directory when base is empty. The facility's
    // exceptions go through.
    static U8CString GetFullPath(const U8CString& path, const U8CString& base);
    static U8CString GetFullPath(const U8CString& path);

    // Everything before the last element.
    static U8CString GetDirectory(const U8CString& path);
    // The last element, or its stem.
    static U8CString GetFileName(const U8CString& path, bool withoutExtension);
    // ".gz" of "a.tar.gz" ("gz" with the flag); empty for ".profile", "." and "..".
    static U8CString GetExtension(const U8CString& path, bool withoutDot);

    static bool IsAbsolute(const U8CString& path);
    static bool IsRelative(const U8CString& path);
};

} // namespace Yve
