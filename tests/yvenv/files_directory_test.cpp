/*
 * Checks creating, deleting and listing directories on the real file system. Tests that touch
 * files build their own tree in a ScratchDirectory, call Yve::Directory on it and then look at the
 * result, partly through std::filesystem so that the class is not its own witness. Listings are
 * sorted before they are compared. The last test takes rights away and runs its calls through
 * yvtest::runUnprivileged, collecting failures as bits in one number.
 */
#include "YVEDirectory.h"
#include "YVEFileSystem.h"

#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Yve::Directory;
using Yve::U8CString;
using yvtest::ScratchDirectory;

// A directory is read in no fixed order, so names are sorted by bytes to make lists comparable.
std::vector<std::string> Sorted(const std::vector<U8CString>& files)
{
    std::vector<std::string> names;
    for (const U8CString& file : files)
        names.emplace_back(file.c_str());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Directory, ExistsCreateDelete)
{
    ScratchDirectory scratch;
    const std::string file = scratch.write("file", "x");
    const std::string deep = scratch / "Ünï dir/it's \"q\"/deeper";

    // Create makes the missing parents too: none of the three levels exists yet. Spaces, quotes
    // and non-ASCII letters must be taken literally.
    EXPECT_TRUE(Directory::Create(deep.c_str()));
    EXPECT_TRUE(Directory::Exists(deep.c_str()));
    // False can therefore also mean that the directory is there, so callers cannot read it as
    // "missing".
    EXPECT_FALSE(Directory::Create(deep.c_str())) << "existed already";
    EXPECT_FALSE(Directory::Create((scratch / "file/sub").c_str())) << "a file is in the way";
    EXPECT_FALSE(Directory::Exists(file.c_str()));
    EXPECT_FALSE(Directory::Exists((scratch / "missing").c_str()));

    const std::string top = scratch / "Ünï dir";
    // The second argument allows removal of contents; without it a directory that is not empty
    // stays whole.
    EXPECT_FALSE(Directory::Delete(top.c_str(), false)) << "not empty";
    EXPECT_TRUE(Directory::Exists(deep.c_str())) << "nothing removed";
    EXPECT_FALSE(Directory::Delete(file.c_str(), true)) << "not a directory";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Directory::Delete(deep.c_str(), false));
    EXPECT_FALSE(Directory::Exists(deep.c_str()));
    // After the leaf is gone the top still holds the middle directory, so only the recursive form
    // can remove it.
    EXPECT_TRUE(Directory::Delete(top.c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(top));
    EXPECT_FALSE(Directory::Delete((scratch / "missing").c_str(), true));
}

TEST(Directory, DeleteOfALinkKeepsItsTarget)
{
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "target");
    scratch.write("target/kept", "x");
    std::filesystem::create_directory_symlink(scratch / "target", scratch / "link");
    // Recursion must stop at the link; following it would delete the kept file in the target.
    EXPECT_TRUE(Directory::Delete((scratch / "link").c_str(), true));
    EXPECT_TRUE(std::filesystem::exists(scratch / "target/kept"));
}

TEST(Directory, GetFilesByExpression)
{
    ScratchDirectory scratch;
    const std::string dir = scratch / "scripts dir";
    std::filesystem::create_directory(dir);
    for (const char* name : {"a.sql", "b.SQL", "c.sql.bak", "Ünï ж.sql", "it's \"q\".sql", "notes.txt"})
        scratch.write(std::string("scripts dir/") + name, "x");
    // A directory whose name fits the expression: it must not be listed, nor may the search
    // descend to inner.sql.
    std::filesystem::create_directory(dir + "/sub.sql");
    scratch.write("scripts dir/sub.sql/inner.sql", "x");
    std::filesystem::create_symlink(dir + "/a.sql", dir + "/link.sql");
    std::filesystem::create_symlink(dir + "/missing", dir + "/dangling.sql");

    // The part after the last slash is an expression that has to match the whole name, with case:
    // ".*\.sql" leaves out c.sql.bak and b.SQL. A link to a file is listed, a dangling one is not.
    // A bad expression or a missing directory gives an empty list, not an error.
    const struct
    {
        std::string mask;
        std::vector<std::string> expected;
    } cases[] = {
        {dir + "/.*\\.sql", {dir + "/a.sql", dir + "/it's \"q\".sql", dir + "/link.sql", dir + "/Ünï ж.sql"}},
        {dir + "/[a-c]\\..*", {dir + "/a.sql", dir + "/b.SQL", dir + "/c.sql.bak"}},
        {dir + "/Ünï .\\.sql", {dir + "/Ünï ж.sql"}}, // one code point matches '.'
        {dir + "/notes.txt", {dir + "/notes.txt"}},
        {dir + "/*.sql", {}}, // a glob is no valid expression
        {dir + "/(", {}},
        {scratch / "missing/.*", {}},
        {dir + "/sub\\.sql", {}}, // directories are not listed
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected = c.expected;
        // Sorted like the results, so rows may be written in any order.
        std::sort(expected.begin(), expected.end());
        const auto found = Sorted(Directory::GetFiles(c.mask.c_str()));
        EXPECT_EQ(found, expected) << c.mask;
    }
}

TEST(Directory, GetFilesListsEveryMatch)
{
    ScratchDirectory scratch;
    for (const char* name : {"one.sql", "two.sql", "three.txt"})
        scratch.write(name, "x");
    const auto found = Sorted(Directory::GetFiles((scratch / ".*\\.sql").c_str()));
    EXPECT_EQ(found, (std::vector<std::string>{scratch / "one.sql", scratch / "two.sql"}));
}

TEST(Directory, GetFilesWithPatternIsNotAvailable)
{
    // The thrown value is a plain string pointer, so a handler for std::exception would not catch
    // it.
    try {
        Directory::GetFiles("/tmp", ".*");
        FAIL() << "nothing thrown";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Yve::Directory::GetFiles not implemented!");
    }
}

// Directories the user may not write or list.
TEST(Directory, WithoutRights)
{
    ScratchDirectory scratch;
    const std::string locked = scratch / "locked";
    const std::string hidden = scratch / "hidden";
    std::filesystem::create_directory(locked);
    std::filesystem::create_directory(hidden);
    scratch.write("hidden/a.sql", "x");
    // Contents are made before the modes change, since 0555 forbids new entries. 0311 lets the
    // owner enter the directory but not read its list of names.
    std::filesystem::create_directory(locked + "/keep");
    ::chmod(locked.c_str(), 0555);
    ::chmod(hidden.c_str(), 0311);

    std::string whyNot;
    // Mode bits do not hold back root, hence the unprivileged run. Each failed check sets its own
    // bit: a result of 34 would mean YVMakeFullDir (2) and GetFiles (32).
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        int failed = 0;
        if (Yve::YVMakeDir((locked + "/new").c_str()))
            failed |= 1;
        if (Yve::YVMakeFullDir((locked + "/new/deeper").c_str()))
            failed |= 2;
        // Unlike Create, YVMakeFullDir reports success for a directory that already exists, even
        // where nothing could be created.
        if (!Yve::YVMakeFullDir((locked + "/keep").c_str()))
            failed |= 4; // there already
        if (Directory::Create((locked + "/new").c_str()))
            failed |= 8;
        if (Directory::Delete((locked + "/keep").c_str(), true))
            failed |= 16;
        if (!Directory::GetFiles((hidden + "/.*").c_str()).empty())
            failed |= 32;
        if (!Directory::Exists((locked + "/keep").c_str()))
            failed |= 64;
        return failed;
    });
    // Tested before the bits are judged, because this value means that the checks could not be run
    // at all.
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bits: 1 YVMakeDir, 2 YVMakeFullDir, 4 existing, 8 Create, 16 Delete, "
                              "32 GetFiles, 64 kept";
    // Looks at the disk itself, independently of what the calls returned.
    EXPECT_TRUE(std::filesystem::exists(locked + "/keep"));
    EXPECT_FALSE(std::filesystem::exists(locked + "/new"));
}

} // namespace
