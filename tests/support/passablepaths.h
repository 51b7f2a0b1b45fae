#pragma once
// The way to given paths opened for a child process that is about to give up
// root for another user: the checks that rerun as "nobody" must reach the
// build, the sources and their scratch folders wherever the checkout is, even
// below a folder only root may pass (a home of mode 0700).
//
// Planned in the parent, applied in the child while it is still root: in a
// mount namespace of the child's own, each folder above the paths that the
// user may not pass is covered by a tmpfs that anyone may pass, holding every
// entry of the folder bound back in place. The entries keep their own modes,
// so nothing on the way is opened wider than the folder itself; the
// namespace, and with it every cover, ends with the child. Where nothing is
// closed the child runs in the system's namespace as before.
//
// A child whose apply() failed tells the parent the step and its errno, so
// that a test skips only where no such namespace can be made at all, and
// fails for any other failure.

#include <string>
#include <sys/types.h>
#include <vector>

namespace HolliskTest {

class PassablePaths
{
public:
    // The ways to `paths` (those that exist) for the user `uid`:`gid`.
    PassablePaths(const std::vector<std::string>& paths, uid_t uid, gid_t gid);
    ~PassablePaths();
    PassablePaths(const PassablePaths&) = delete;
    PassablePaths& operator=(const PassablePaths&) = delete;

    // The folders that the user could not pass, the first of them first.
    std::vector<std::string> closedFolders() const;
    // Why the way cannot be opened; empty when it can.
    const std::string& errorString() const { return m_error; }

    // In the child, still root: makes the covers. Only system calls on what
    // the plan holds (no allocation), so it is safe between fork and exec in
    // a process with other threads. False, with errno set, when a step fails.
    bool apply();

    // In the parent, once a child whose apply() failed has ended: what
    // failed, with the system's reason; empty when the child told of no
    // failure. `cannotBeMadeHere` tells, by the errno, whether no mount
    // namespace with mounts of its own can be made here at all: root without
    // the right to mount (CAP_SYS_ADMIN), or a chroot whose "/" is no mount
    // point. Read once per child that failed.
    std::string failureInChild(bool* cannotBeMadeHere = nullptr);

private:
    enum Step
    {
        NoStep,
        NamespaceStep,
        PrivateStep,
        CoverStep,
    };
    struct Entry
    {
        std::string place; // its path, below the cover once it is made
        std::string linksTo; // the target, for a symbolic link
        bool isFolder = false;
        bool isLink = false;
        // The original, held open in the child while it is covered.
        int descriptor = -1;
    };
    struct Cover
    {
        std::string folder;
        std::vector<Entry> entries;
    };

    void plan(const std::string& path, uid_t uid, gid_t gid);
    bool isPlanned(const std::string& folder) const;
    void planCover(const std::string& folder);
    bool failedAt(Step step, std::size_t cover = 0);

    std::vector<Cover> m_covers;
    std::string m_error;
    // A failing child writes its step, errno and cover here for the parent.
    int m_failures[2] = {-1, -1};
};

} // namespace HolliskTest
