#pragma once
// A fresh directory under the temporary directory, removed with its content
// at the end of a test, and a way to run checks as an unprivileged user.

#include "passablepaths.h"

#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace yvtest {

class ScratchDirectory
{
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "yvenv-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchDirectory()
    {
        if (m_path.empty())
            return;
        std::error_code error;
        // Read-only subdirectories left by a test must not block the cleanup.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_directory(error))
                ::chmod(it->path().c_str(), 0700);
        }
        std::filesystem::remove_all(m_path, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Writes bytes into name (inside the directory) and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = *this / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::string m_path;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What runUnprivileged returns when it cannot run the checks as a user
// without privileges (no such user, or the scratch directory out of its reach).
constexpr int kNoUnprivilegedRun = 125;

// Root ignores permission bits, so as root the checks run in a child process
// that has become "nobody"; the scratch directory is handed to that user
// first, and below a folder that user may not pass the child opens the way to
// it in a mount namespace of its own (passablepaths.h). Returns the checks'
// result (the child's exit status; keep it below 125), or kNoUnprivilegedRun.
inline int runUnprivileged(const ScratchDirectory& scratch, const std::function<int()>& checks)
{
    if (::geteuid() != 0)
        return checks();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return kNoUnprivilegedRun;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(scratch.path(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (::lchown(it->path().c_str(), uid, gid) != 0)
            return kNoUnprivilegedRun;
    if (::chown(scratch.path().c_str(), uid, gid) != 0)
        return kNoUnprivilegedRun;

    HolliskTest::PassablePaths way({scratch.path()}, uid, gid);
    if (!way.errorString().empty())
        return kNoUnprivilegedRun;

    const pid_t child = ::fork();
    if (child < 0)
        return kNoUnprivilegedRun;
    if (child == 0) {
        if (!way.apply() || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
            ::access(scratch.path().c_str(), R_OK | W_OK | X_OK) != 0)
            ::_exit(kNoUnprivilegedRun);
        ::_exit(checks());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 126; // the checks crashed
    return WEXITSTATUS(status);
}

} // namespace yvtest
