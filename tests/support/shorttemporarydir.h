#pragma once
// A private temporary folder with a short path free of spaces, for what cannot
// live below the checkout's folder however long and odd its path is: a Unix
// socket that must be a file (its whole path may have 107 bytes) and a program
// that Qt starts through a command line it splits at spaces (the desktop
// services' xdg-open).
//
// The folders are made in one root per build folder, HOLLISK_TEST_SHORT_TMPDIR
// (set by ctest; /tmp/hollisk-test-UID when a test runs by hand). Each folder
// is removed when its object ends; what a test stopped at its time limit left
// goes with the root when the last ctest run that uses it ends (the fixture
// "short_tmpdir", tests/support/short-tmpdir).

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace HolliskTest {

class ShortTemporaryDir
{
public:
    ShortTemporaryDir()
    {
        const std::string root = makeRoot(m_error);
        if (root.empty())
            return;
        // The folder made in it is private.
        std::string pattern = root + "/XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            m_error = pattern + ": " + std::strerror(errno);
            return;
        }
        m_path = pattern;
    }
    ~ShortTemporaryDir()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    ShortTemporaryDir(const ShortTemporaryDir&) = delete;
    ShortTemporaryDir& operator=(const ShortTemporaryDir&) = delete;

    bool isValid() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }
    // Why there is no folder; empty when there is one.
    const std::string& errorString() const { return m_error; }

    // The root, made when missing; empty, with the reason in `error`, when it
    // cannot be used. Made as the fixture "short_tmpdir" makes it, open to
    // pass through only (the fixture servers' users reach their folders in
    // it), or taken only when it is ours and no other user may look or write
    // in it: another user's folder there must not receive our sockets.
    static std::string makeRoot(std::string& error)
    {
        const std::string root = rootPath();
        if (::mkdir(root.c_str(), 0711) != 0 && errno != EEXIST) {
            error = root + ": " + std::strerror(errno);
            return std::string();
        }
        struct stat status
        {
        };
        if (::lstat(root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
            (status.st_mode & 066) != 0) {
            error = root + " is not a folder of this user closed to others";
            return std::string();
        }
        return root;
    }

private:
    static std::string rootPath()
    {
        const char* root = std::getenv("HOLLISK_TEST_SHORT_TMPDIR");
        if (root && *root)
            return root;
        return "/tmp/hollisk-test-" + std::to_string(::geteuid());
    }

    std::string m_path;
    std::string m_error;
};

} // namespace HolliskTest
