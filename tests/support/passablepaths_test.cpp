// The way that PassablePaths opens for "nobody" below a folder only root may
// pass, as when the checkout lies in root's home: the paths are reached, and
// nothing else on the way is opened wider than it was.

#include "passablepaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of root's, mode 0700, in the temporary folder, holding the way to
// a scratch folder of nobody's and, beside it, what must stay as it was.
class ClosedFolder
{
public:
    ClosedFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "passable-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        m_root = pattern;
        fs::create_directories(closed() + "/way/scratch");
        fs::create_directories(closed() + "/private");
        std::ofstream(closed() + "/way/scratch/file") << "reached";
        std::ofstream(closed() + "/secret") << "root's";
        std::ofstream(closed() + "/private/inner") << "root's";
        fs::create_directory_symlink("way", closed() + "/link");
        ::chmod(m_root.c_str(), 0755);
        ::chmod(closed().c_str(), 0700);
        ::chmod((closed() + "/way").c_str(), 0755);
        ::chmod((closed() + "/secret").c_str(), 0600);
        ::chmod((closed() + "/private").c_str(), 0700);
    }
    ~ClosedFolder()
    {
        std::error_code ignored;
        if (!m_root.empty())
            fs::remove_all(m_root, ignored);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    bool isValid() const { return !m_root.empty(); }
    std::string closed() const { return m_root + "/closed"; }
    std::string scratch() const { return closed() + "/way/scratch"; }

private:
    std::string m_root;
};

// What asNobody returns where PassablePaths tells that no mount namespace
// can be made here at all; the checks have asked the system first
// (mountNamespaceHere), so for them it is a fault.
constexpr int kNoWayHere = 4;

// Runs `check` as nobody in a child that applied `way` first: 0 when it
// holds, 1 when not, 2 when the way could not be opened (kNoWayHere where
// PassablePaths tells it cannot be here; `why` then tells why), 3 when the
// child could not become nobody.
int asNobody(HolliskTest::PassablePaths& way, uid_t uid, gid_t gid, const std::function<bool()>& check,
             std::string* why)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!way.apply())
            ::_exit(2);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    bool cannotBeMadeHere = false;
    *why = way.failureInChild(&cannotBeMadeHere);
    if (WEXITSTATUS(status) == 2 && cannotBeMadeHere)
        return kNoWayHere;
    return WEXITSTATUS(status);
}

bool opensForReading(const std::string& path, int expectedErrno)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return expectedErrno == 0;
    }
    return errno == expectedErrno;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a child of this process may make a mount namespace with mounts of
// its own, asked of the system itself: the checks skip only where it may
// not, never by what PassablePaths tells of a failure.
bool mountNamespaceHere()
{
    const pid_t child = ::fork();
    if (child == 0) {
        const bool made =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool systemMountsHold(const std::string& what)
{
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        if (line.find(what) != std::string::npos)
            return true;
    }
    return false;
}

TEST(PassablePaths, NobodyReachesThePathsAndNothingMore)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can become nobody; as another user the checks run as that user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "there is no user \"nobody\"";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    ClosedFolder folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chown(folder.scratch().c_str(), uid, gid), 0);
    const std::string closed = folder.closed();
    const std::vector<std::string> namesAsRoot = namesIn(closed);

    struct Case
    {
        const char* what;
        std::function<bool()> check;
    };
    const std::vector<Case> cases = {
        {"the path is reached", [&] { return opensForReading(folder.scratch() + "/file", 0); }},
        {"nobody may write in the scratch folder it owns",
         [&] { return ::access(folder.scratch().c_str(), W_OK) == 0; }},
        {"a file beside the way keeps its modes", [&] { return opensForReading(closed + "/secret", EACCES); }},
        {"a closed folder beside the way stays closed",
         [&] { return opensForReading(closed + "/private/inner", EACCES); }},
        {"a link beside the way still leads where it did",
         [&] { return opensForReading(closed + "/link/scratch/file", 0); }},
        {"the covered folder lists what it held", [&] { return namesIn(closed) == namesAsRoot; }},
    };
    HolliskTest::PassablePaths way({folder.scratch()}, uid, gid);
    ASSERT_EQ(way.errorString(), "");
    // The folders above it too, where the checkout lies below a closed one.
    ASSERT_FALSE(way.closedFolders().empty());
    ASSERT_EQ(way.closedFolders().back(), closed);
    if (!mountNamespaceHere())
        GTEST_SKIP() << "nobody cannot pass " << closed << ", and no mount namespace can be made here";
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(asNobody(way, uid, gid, c.check, &why), 0) << c.what << why;
    }
    EXPECT_FALSE(systemMountsHold("hollisk-passable")) << "a cover reached the system's mounts";
}

// The paths themselves keep their modes: a private runtime folder named by
// the environment stays closed, only the way to it is opened.
TEST(PassablePaths, ClosedPathItselfStaysClosed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can become nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ClosedFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string closedPath = folder.closed() + "/private";
    HolliskTest::PassablePaths way({closedPath, folder.scratch()}, nobody->pw_uid, nobody->pw_gid);
    ASSERT_FALSE(way.closedFolders().empty());
    EXPECT_EQ(way.closedFolders().back(), folder.closed());
    if (!mountNamespaceHere())
        GTEST_SKIP() << "nobody cannot pass " << folder.closed() << ", and no mount namespace can be made here";
    std::string why;
    const int result = asNobody(
        way, nobody->pw_uid, nobody->pw_gid, [&] { return opensForReading(closedPath + "/inner", EACCES); }, &why);
    EXPECT_EQ(result, 0) << why;
}

// A way that fails for anything but a namespace that cannot be made here
// (its closed folder gone before the cover) fails, and says why.
TEST(PassablePaths, CoverThatFailsIsAFault)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can become nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ClosedFolder folder;
    ASSERT_TRUE(folder.isValid());
    HolliskTest::PassablePaths way({folder.scratch()}, nobody->pw_uid, nobody->pw_gid);
    ASSERT_FALSE(way.closedFolders().empty());
    ASSERT_EQ(way.closedFolders().back(), folder.closed());
    if (!mountNamespaceHere())
        GTEST_SKIP() << "nobody cannot pass " << folder.closed() << ", and no mount namespace can be made here";
    fs::rename(folder.closed(), folder.closed() + "-gone");
    std::string why;
    const int result = asNobody(
        way, nobody->pw_uid, nobody->pw_gid, [] { return true; }, &why);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(why, "no tmpfs could cover " + folder.closed() + " (" + std::strerror(ENOENT) + ")");
}

// Where nothing on the way is closed the child stays in the system's mount
// namespace.
TEST(PassablePaths, OpenWayNeedsNoCover)
{
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const HolliskTest::PassablePaths way({"/tmp", "/usr/bin/env"}, nobody->pw_uid, nobody->pw_gid);
    EXPECT_EQ(way.errorString(), "");
    EXPECT_TRUE(way.closedFolders().empty());
}

} // namespace
