/*
 * Wraps std::filesystem so that file-system failures come back as false or as a shorter list:
 * calls that can take an error code do so, and the listing catches what its iterator or the
 * expression throws.
 */
#include "YVEDirectory.h"

#include <exception>
#include <filesystem>
#include <locale>
#include <regex>
#include <string>

#include "YVEPath.h"

namespace fs = std::filesystem;

namespace Yve {

namespace {

fs::path ToPath(const U8CString& text)
{
    return fs::path(text.bytes());
}

} // namespace

bool Directory::Exists(const U8CString& path)
{
    std::error_code error;
    return fs::is_directory(fs::status(ToPath(path), error));
}

bool Directory::Create(const U8CString& path)
{
    std::error_code error;
    return fs::create_directories(ToPath(path), error) && !error;
}

bool Directory::Delete(const U8CString& path, bool recursive)
{
    if (!Exists(path))
        return false;
    std::error_code error;
    if (recursive) {
        const auto removed = fs::remove_all(ToPath(path), error);
        // On failure remove_all gives the count of all ones, which must not pass for a success; a
        // directory with two files in it gives 3.
        return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
    }
    return fs::remove(ToPath(path), error) && !error;
}

std::vector<U8CString> Directory::GetFiles(const U8CString& mask)
{
    std::vector<U8CString> files;
    const U8CString directory = Path::GetDirectory(mask);
    const U8CString pattern = Path::GetFileName(mask, false);
    try {
        // Character classes by the classic locale, not the process's.
        std::wregex expression;
        // Setting the locale discards an expression already held, so imbue has to come before
        // assign.
        expression.imbue(std::locale::classic());
        expression.assign(pattern.toWide(), std::regex::ECMAScript);
        for (const fs::directory_entry& entry : fs::directory_iterator(ToPath(directory))) {
            if (!entry.is_regular_file())
                continue;
            const U8CString name(entry.path().filename().string());
            if (std::regex_match(name.toWide(), expression))
                files.push_back(Path::Combine(directory, name));
        }
    } catch (const std::exception&) {
        // The listing ends here; what was found stands.
    }
    return files;
}

std::vector<U8CString> Directory::GetFiles(const U8CString&, const U8CString&)
{
    // A C string is thrown, which a handler for std::exception does not catch.
    throw "Yve::Directory::GetFiles not implemented!";
}

} // namespace Yve
