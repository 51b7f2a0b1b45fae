#pragma once
// A fresh directory under the temporary directory, removed with its content
// at the end of a test, and a way to run checks as an unprivileged user.

#include "passablepaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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
// without privileges here (no such user, no right to become it, no mount
// namespace to open the way to the scratch directory); its `whyNot` says why.
constexpr int kNoUnprivilegedRun = 125;
// What it returns when the checks did not run or end for a fault (the way
// opened and still not passable, the checks crashed); the test has failed.
constexpr int kUnprivilegedRunFailed = 126;

// Root ignores permission bits, so as root the checks run in a child process
// that has become "nobody"; the scratch directory is handed to that user
// first, and below a folder that user may not pass the child opens the way to
// it in a mount namespace of its own (passablepaths.h). Returns the checks'
// result (the child's exit status), kNoUnprivilegedRun or
// kUnprivilegedRunFailed.
inline int runUnprivileged(const ScratchDirectory& scratch, std::string* whyNot, const std::function<int()>& checks)
{
    if (::geteuid() != 0)
        return checks();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        *whyNot = "there is no user \"nobody\"";
        return kNoUnprivilegedRun;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(scratch.path(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (::lchown(it->path().c_str(), uid, gid) != 0) {
            *whyNot = "the scratch directory cannot be handed to \"nobody\": " + std::string(std::strerror(errno));
            return kNoUnprivilegedRun;
        }
    if (::chown(scratch.path().c_str(), uid, gid) != 0) {
        *whyNot = "the scratch directory cannot be handed to \"nobody\": " + std::string(std::strerror(errno));
        return kNoUnprivilegedRun;
    }

    HolliskTest::PassablePaths way({scratch.path()}, uid, gid);
    if (!way.errorString().empty()) {
        ADD_FAILURE() << "the way to the scratch directory cannot be planned: " << way.errorString();
        return kUnprivilegedRunFailed;
    }
    // The child tells here that it got as far as the checks.
    int started[2];
    if (::pipe2(started, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the child: " << std::strerror(errno);
        return kUnprivilegedRunFailed;
    }
    // Exit codes of the child before the checks; only the pipe tells them
    // from the checks' own.
    constexpr int kWayNotOpened = 124;
    constexpr int kNotReached = 123;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(started[0]);
        if (!way.apply())
            ::_exit(kWayNotOpened);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(kNoUnprivilegedRun);
        if (::access(scratch.path().c_str(), R_OK | W_OK | X_OK) != 0)
            ::_exit(kNotReached);
        if (::write(started[1], "c", 1) != 1)
            ::_exit(kNotReached);
        ::_exit(checks());
    }
    ::close(started[1]);
    int status = 0;
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child;
    char mark = 0;
    const bool checked = ::read(started[0], &mark, 1) == 1;
    ::close(started[0]);
    if (!ended || !WIFEXITED(status)) {
        ADD_FAILURE() << "the checks as \"nobody\" did not end normally";
        return kUnprivilegedRunFailed;
    }
    if (checked)
        return WEXITSTATUS(status);
    bool cannotBeMadeHere = false;
    const std::string wayFailure = way.failureInChild(&cannotBeMadeHere);
    if (cannotBeMadeHere || (wayFailure.empty() && WEXITSTATUS(status) == kNoUnprivilegedRun)) {
        *whyNot = cannotBeMadeHere ? "\"nobody\" cannot pass " + way.closedFolders().front() +
                                         " on the way to the scratch directory, and " + wayFailure
                                   : "cannot become the user \"nobody\"";
        return kNoUnprivilegedRun;
    }
    if (!wayFailure.empty())
        ADD_FAILURE() << "the way to the scratch directory could not be opened for \"nobody\": " << wayFailure;
    else
        ADD_FAILURE() << "\"nobody\" cannot reach the scratch directory " << scratch.path() << " (the child ended with "
                      << WEXITSTATUS(status) << ")";
    return kUnprivilegedRunFailed;
}

} // namespace yvtest
