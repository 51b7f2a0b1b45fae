/*
 * Pins down how the Yve path and directory helpers behave on a real Linux file system. Most tests
 * walk a table of inputs with expected results, while those that need files build them under a
 * ScratchDirectory and check the outcome with independent stat or std::filesystem calls. Tests of
 * relative paths switch the working directory through WorkingDirectory, which is state of the
 * whole process, so they must not overlap with other tests in the same process. Some tables depend
 * on their row order, because one row creates what a later row expects.
 */
#include "YVEFileSystem.h"
#include "YVEPath.h"

#include "scratch_directory.h"
#include "shorttemporarydir.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

using Yve::Path;
using Yve::U8CString;
using yvtest::ScratchDirectory;

// Names a user may give a project: blanks, quotes, backslashes, non-ASCII.
const char* const kAwkwardNames[] = {"with space", "it's \"quoted\"", "back\\slash", "Ünïcødé ж 日本"};

// stat follows symbolic links, so a link to a directory counts as one. A missing or empty path
// makes stat fail and gives false.
bool IsDirectory(const std::string& path)
{
    // The struct keyword is required here, since stat also names the function and would otherwise
    // hide the type.
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Runs a test body in another working directory and comes back.
class WorkingDirectory
{
public:
    // The old directory is saved in the initializer, before the body changes anything. If the
    // change throws, no object exists, no destructor runs and the process stays where it was.
    explicit WorkingDirectory(const std::string& path)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    // The previous directory must still be reachable here: this overload throws on failure, and an
    // exception leaving a destructor ends the program.
    ~WorkingDirectory() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

TEST(YVMakePath, JoinsWithOneSeparator)
{
    // A separator goes in only if the directory is non-empty and does not already end in one, so
    // "/tmp/" and "x" give "/tmp/x". A null or empty directory yields the bare name, but a null or
    // empty name still leaves "/tmp/" with its separator.
    const struct
    {
        const char* dir;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/tmp", "x", "/tmp/x"}, {"/tmp/", "x", "/tmp/x"},  {nullptr, "x", "x"},   {"", "x", "x"},
        {"/", "x", "/x"},        {"a b", "c d", "a b/c d"}, {"/tmp", "", "/tmp/"}, {"/tmp", nullptr, "/tmp/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Yve::YVMakePath(c.dir, c.name), c.expected) << (c.dir ? c.dir : "(null)");
}

TEST(YVMakeDir, MakesOneLevelOnly)
{
    ScratchDirectory scratch;
    EXPECT_TRUE(Yve::YVMakeDir((scratch / "one").c_str()));
    EXPECT_TRUE(IsDirectory(scratch / "one"));
    EXPECT_FALSE(Yve::YVMakeDir((scratch / "one").c_str())) << "exists already";
    EXPECT_FALSE(Yve::YVMakeDir((scratch / "two/three").c_str())) << "parent missing";
    EXPECT_FALSE(Yve::YVMakeDir(nullptr));

    struct stat status
    {
    };
    ASSERT_EQ(::stat((scratch / "one").c_str(), &status), 0);
    // The mask strips the file type bits and leaves the permissions. A usual umask such as 022
    // clears only group and other bits, so it cannot change 0700.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(YVMakeFullDir, ReportsWhetherTheDirectoryIsThere)
{
    ScratchDirectory scratch;
    scratch.write("plain-file", "x");
    // Row order matters: the second row passes only because the first has already created a/b/c.
    // The rows on plain-file show that a path which exists is still a failure unless it is a
    // directory.
    const struct
    {
        std::string path;
        bool expected;
        bool isDirectory;
    } cases[] = {
        {scratch / "a/b/c", true, true},
        {scratch / "a/b/c", true, true}, // existing, given with separators
        {scratch / "trailing/slash/", true, true},
        {scratch / "plain-file/sub", false, false}, // a file stands in the way
        {scratch / "plain-file", false, false}, // exists, but not as a directory
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Yve::YVMakeFullDir(c.path.c_str()), c.expected) << c.path;
        // Asks the file system separately from the return value, so a true without a directory and
        // a false that left one behind are both caught.
        EXPECT_EQ(IsDirectory(c.path), c.isDirectory) << c.path;
    }
    EXPECT_FALSE(Yve::YVMakeFullDir(nullptr));
}

TEST(YVMakeFullDir, ExistingDirectoryWithoutSeparator)
{
    ScratchDirectory scratch;
    // Declared after scratch and therefore destroyed first, so the process has left the directory
    // before the scratch object goes.
    WorkingDirectory here(scratch.path());
    ASSERT_TRUE(Yve::YVMakeDir("local"));
    EXPECT_TRUE(Yve::YVMakeFullDir("local")) << "the directory is there at the end";
    EXPECT_TRUE(Yve::YVMakeFullDir("fresh"));
    EXPECT_TRUE(IsDirectory(scratch / "fresh"));
}

TEST(YVMakeFullDir, AwkwardNames)
{
    ScratchDirectory scratch;
    for (const char* name : kAwkwardNames) {
        // Uses the name as parent and as child, for example "with space/with space", so both an
        // intermediate and the last component have to survive unchanged.
        const std::string path = scratch / (std::string(name) + "/" + name);
        EXPECT_TRUE(Yve::YVMakeFullDir(path.c_str())) << name;
        EXPECT_TRUE(IsDirectory(path)) << name;
    }
}

TEST(YVMakeFullDir, ParentsEachGetOwnerOnlyMode)
{
    ScratchDirectory scratch;
    ASSERT_TRUE(Yve::YVMakeFullDir((scratch / "p/q").c_str()));
    // Checks the parent made on the way as well as the last level; a looser mode on "p" would
    // otherwise go unnoticed.
    for (const char* level : {"p", "p/q"}) {
        struct stat status
        {
        };
        ASSERT_EQ(::stat((scratch / level).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << level;
    }
}

TEST(YVGetTmpFileName, UnpredictableNamesOfTheFixedForm)
{
    // regex_match must cover the whole name: the prefix and then 2 to 16 lowercase hex digits.
    // "yv_tmp1f" fits, "yv_tmp1" does not.
    const std::regex form("yv_tmp[0-9a-f]{1,8}[0-9a-f]{1,8}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = Yve::YVGetTmpFileName();
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        // insert reports false in second when the name is already in the set, so one repeat within
        // 200 draws fails the test.
        EXPECT_TRUE(seen.insert(name).second) << "repeated " << name;
    }
}

TEST(YVFileExists, RegularFilesOnly)
{
    ScratchDirectory scratch;
    const std::string file = scratch.write("file", "x");
    std::filesystem::create_directory(scratch / "dir");
    std::filesystem::create_symlink(file, scratch / "link-to-file");
    // A symbolic link may be created without its target, which gives a name that exists but leads
    // nowhere.
    std::filesystem::create_symlink(scratch / "missing", scratch / "dangling");

    // A socket's mode shares the regular-file bit; it is still no file. Its
    // path must fit a socket address, whatever the checkout's path.
    const HolliskTest::ShortTemporaryDir sockets;
    ASSERT_TRUE(sockets.isValid()) << sockets.errorString();
    const std::string socketPath = sockets.path() + "/sock";
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the closing NUL. The copy below writes none itself; it comes
    // from the zeros that address was initialized with.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // bind alone creates the socket's entry in the file system, so no listen or accept is needed.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // On Linux the type field is 0100000 for a regular file and 0140000 for a socket. Testing only
    // the shared bit would accept the socket; the whole field has to be compared.
    const struct
    {
        std::string path;
        bool expected;
    } cases[] = {
        {file, true},
        {scratch / "dir", false},
        {scratch / "link-to-file", true},
        {scratch / "dangling", false},
        {scratch / "missing", false},
        {socketPath, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Yve::YVFileExists(c.path.c_str()), c.expected) << c.path;
    EXPECT_FALSE(Yve::YVFileExists(nullptr));
    ::close(descriptor);
}

TEST(CurrentDirectory, RootAndNestedDirectories)
{
    ScratchDirectory scratch;
    const std::string nested = scratch / "Ünïcødé dir";
    std::filesystem::create_directory(nested);
    {
        WorkingDirectory root("/");
        // The two calls differ at the root: this one returns an empty string, GetCurrentPath
        // returns "/".
        EXPECT_EQ(Yve::YVGetCurrentDir(), "");
        EXPECT_EQ(Path::GetCurrentPath(), "/");
    }
    {
        WorkingDirectory here(nested);
        // The system reports the working directory with links resolved, so the expected value must
        // be resolved too, in case the scratch path runs through a link.
        const std::string canonical = std::filesystem::canonical(nested).string();
        EXPECT_EQ(Yve::YVGetCurrentDir(), canonical);
        EXPECT_EQ(Path::GetCurrentPath(), canonical.c_str());
    }
}

TEST(CurrentDirectory, RemovedWorkingDirectory)
{
    ScratchDirectory scratch;
    const std::string gone = scratch / "gone";
    std::filesystem::create_directory(gone);
    WorkingDirectory here(gone);
    std::filesystem::remove(gone);
    // An empty result thus stands for the root as well as for a failed lookup, and callers cannot
    // tell the two apart. GetCurrentPath throws instead.
    EXPECT_EQ(Yve::YVGetCurrentDir(), "");
    EXPECT_THROW(Path::GetCurrentPath(), std::filesystem::filesystem_error);
}

TEST(YVGetUserProfileDir, HomeOfTheRealUser)
{
    // Takes the real user's entry in the password database as the reference, not the HOME
    // variable. The entry lives in storage that a later getpwuid may overwrite, so no other user
    // should be looked up before it is read.
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Yve::YVGetUserProfileDir(), entry->pw_dir);
}

TEST(Path, Combine)
{
    // An absolute second part replaces the first. An empty second part adds no separator, unlike
    // YVMakePath, where "/tmp" and "" give "/tmp/". A backslash is an ordinary character.
    const struct
    {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"/a", "/b", "/b"}, {"a/", "b", "a/b"},        {"", "b", "b"},          {"a", "", "a"}, {"a", "b", "a/b"},
        {"/", "b", "/b"},   {"a b", "c d", "a b/c d"}, {"a", "b\\c", "a/b\\c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Path::Combine(c.a, c.b), c.expected) << c.a << " + " << c.b;
    EXPECT_EQ(Path::Combine("a", "b", "c"), "a/b/c");
    EXPECT_EQ(Path::Combine("a", "b", "/c"), "/c");
}

TEST(Path, Elements)
{
    // Only the last suffix is the extension, so "a.tar.gz" has stem "a.tar", and a leading dot
    // starts none. With the flag set, GetFileName drops the extension and GetExtension drops its
    // dot, so "name." yields "." or "". Backslashes do not separate, which leaves "c:\dir\f.txt" a
    // single name without a directory.
    const struct
    {
        const char* path;
        const char* directory;
        const char* name;
        const char* stem;
        const char* extension;
        const char* bareExtension;
    } cases[] = {
        {"/d/a.tar.gz", "/d", "a.tar.gz", "a.tar", ".gz", "gz"},
        {"/d/.profile", "/d", ".profile", ".profile", "", ""},
        {"/d/e/f.txt", "/d/e", "f.txt", "f", ".txt", "txt"},
        {"plain", "", "plain", "plain", "", ""},
        {"/d/..", "/d", "..", "..", "", ""},
        {"/d/.", "/d", ".", ".", "", ""},
        {"/d/name.", "/d", "name.", "name", ".", ""},
        {"/a b/it's \"x\".sql", "/a b", "it's \"x\".sql", "it's \"x\"", ".sql", "sql"},
        {"/ж/файл.тест", "/ж", "файл.тест", "файл", ".тест", "тест"},
        {"c:\\dir\\f.txt", "", "c:\\dir\\f.txt", "c:\\dir\\f", ".txt", "txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path::GetDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(Path::GetFileName(c.path, false), c.name) << c.path;
        EXPECT_EQ(Path::GetFileName(c.path, true), c.stem) << c.path;
        EXPECT_EQ(Path::GetExtension(c.path, false), c.extension) << c.path;
        EXPECT_EQ(Path::GetExtension(c.path, true), c.bareExtension) << c.path;
    }
}

TEST(Path, AbsoluteAndRelative)
{
    // Only a leading slash makes a path absolute; drive letters and the empty path count as
    // relative.
    const struct
    {
        const char* path;
        bool absolute;
    } cases[] = {{"/", true}, {"/x/y", true}, {"x/y", false}, {"", false}, {"./x", false}, {"c:\\x", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Path::IsAbsolute(c.path), c.absolute) << c.path;
        EXPECT_EQ(Path::IsRelative(c.path), !c.absolute) << c.path;
    }
}

TEST(Path, GetFullPath)
{
    ScratchDirectory scratch;
    // Expected results have their links resolved, so the root they are built from must be resolved
    // as well.
    const std::string root = std::filesystem::canonical(scratch.path()).string();
    std::filesystem::create_directories(scratch / "real/sub");
    std::filesystem::create_directory_symlink(scratch / "real", scratch / "link");

    WorkingDirectory here(scratch / "real");
    // An empty base means the working directory, here real. Dots are removed even where nothing
    // exists: "missing/dir/../f" becomes real/missing/f. An absolute path ignores the base, and
    // link/sub resolves to real/sub.
    const struct
    {
        std::string path;
        std::string base;
        std::string expected;
    } cases[] = {
        {"sub", "", root + "/real/sub"},
        {"sub/../x.txt", "", root + "/real/x.txt"},
        {"missing/dir/../f", "", root + "/real/missing/f"},
        {root + "/link/sub", "ignored", root + "/real/sub"},
        {"sub", root + "/link", root + "/real/sub"},
        {"f", "sub", root + "/real/sub/f"}, // relative base against the working directory
        {"..", root + "/real/sub", root + "/real"},
        {"a b/Ünï", root, root + "/a b/Ünï"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Path::GetFullPath(c.path.c_str(), c.base.c_str()), c.expected.c_str()) << c.path << " @ " << c.base;
    EXPECT_EQ(Path::GetFullPath("sub"), (root + "/real/sub").c_str());
}

TEST(Path, GetExePathIsThisProgram)
{
    const U8CString exe = Path::GetExePath();
    ASSERT_FALSE(exe.IsEmpty());
    EXPECT_TRUE(Path::IsAbsolute(exe));
    // /proc/self/exe is the kernel's link to the running binary, which gives a reference
    // independent of how the program was started.
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").string(), exe.c_str());
}

} // namespace
