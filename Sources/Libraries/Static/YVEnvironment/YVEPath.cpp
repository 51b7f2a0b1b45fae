/*
 * Answers path questions by turning the text into a std::filesystem path, asking the library, and
 * turning the result back. Splitting, joining and the absolute test work on the text alone;
 * GetCurrentPath and GetFullPath consult the file system, so their results depend on the working
 * directory and on links.
 */
#include "YVEPath.h"

#include <filesystem>
#include <string>

#include "YVECompat.h"

namespace fs = std::filesystem;

namespace Yve {

namespace {

fs::path ToPath(const U8CString& text)
{
    return fs::path(text.bytes());
}

U8CString FromPath(const fs::path& path)
{
    return U8CString(path.string());
}

} // namespace

U8CString Path::GetCurrentPath()
{
    return U8CString(fs::current_path().generic_string());
}

U8CString Path::GetExePath()
{
    return Compat::GetCurrentProcessExePath();
}

U8CString Path::Combine(const U8CString& a, const U8CString& b)
{
    if (b.IsEmpty())
        return a;
    if (a.IsEmpty())
        return b;
    // The operator / below would also drop the left side for an absolute right side; returning b
    // here keeps its text untouched.
    const fs::path right = ToPath(b);
    if (right.has_root_directory())
        return b;
    return FromPath(ToPath(a) / right);
}

U8CString Path::Combine(const U8CString& a, const U8CString& b, const U8CString& c)
{
    // Joining from the right lets the last absolute part win: "a", "/b", "c" gives "/b/c".
    return Combine(a, Combine(b, c));
}

U8CString Path::GetFullPath(const U8CString& path, const U8CString& base)
{
    const fs::path target = ToPath(path);
    // weakly_canonical resolves links in the leading part that exists and only normalises the
    // rest, so the target need not exist.
    if (target.has_root_directory())
        return FromPath(fs::weakly_canonical(target));
    fs::path start;
    if (base.IsEmpty())
        start = fs::current_path();
    else if (ToPath(base).has_root_directory())
        start = ToPath(base);
    else
        start = fs::absolute(ToPath(base));
    return FromPath(fs::weakly_canonical(start / target));
}

U8CString Path::GetFullPath(const U8CString& path)
{
    return GetFullPath(path, U8CString());
}

U8CString Path::GetDirectory(const U8CString& path)
{
    return FromPath(ToPath(path).parent_path());
}

U8CString Path::GetFileName(const U8CString& path, bool withoutExtension)
{
    const fs::path p = ToPath(path);
    // Only the last extension goes: "a.tar.gz" gives "a.tar".
    return FromPath(withoutExtension ? p.stem() : p.filename());
}

U8CString Path::GetExtension(const U8CString& path, bool withoutDot)
{
    std::string extension = ToPath(path).extension().string();
    if (withoutDot && !extension.empty())
        extension.erase(0, 1);
    return U8CString(extension);
}

bool Path::IsAbsolute(const U8CString& path)
{
    return ToPath(path).has_root_directory();
}

bool Path::IsRelative(const U8CString& path)
{
    return !IsAbsolute(path);
}

} // namespace Yve
