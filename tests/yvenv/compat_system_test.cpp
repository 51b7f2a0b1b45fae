/*
 * Runs the file, place, time and error functions of Compat against the real system and compares
 * them with what POSIX calls and std::filesystem report. Tests that need files build them in a
 * ScratchDirectory, and those that need a temporary directory point TMPDIR there through
 * TemporaryDirectoryVariable. TMPDIR and TZ belong to the whole process, so both are put back when
 * the test is done. Outputs often hold a known value before a call that must fail, which shows
 * whether the refusal touched them.
 */
#include "YVECompat.h"

#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

namespace Compat = Yve::Compat;
using Yve::U8CString;
using yvtest::ScratchDirectory;

// Points TMPDIR somewhere else for one test.
class TemporaryDirectoryVariable
{
public:
    explicit TemporaryDirectoryVariable(const std::string& value)
    {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = ::getenv("TMPDIR"))
            m_previous = old;
        ::setenv("TMPDIR", value.c_str(), 1);
    }
    // Two of these in one scope undo each other in the right order: the later one is destroyed
    // first and puts back the value the earlier one had set.
    ~TemporaryDirectoryVariable()
    {
        if (m_previous)
            ::setenv("TMPDIR", m_previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    // Empty when the variable was not set, which the destructor must tell apart from a variable
    // set to an empty text.
    std::optional<std::string> m_previous;
};

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare cuts the count to the length of the text, so a text shorter than the prefix is
    // simply unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(CompatFiles, FopenAndFopenS)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("Ünï file 'q'.txt", "content");

    FILE* file = Compat::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_GE(Compat::_fileno(file), 0);
    // A regular file is no terminal.
    EXPECT_EQ(Compat::_isatty(Compat::_fileno(file)), 0);
    std::fclose(file);

    errno = EACCES; // an earlier error does not leak into a success
    file = nullptr;
    EXPECT_EQ(Compat::fopen_s(&file, path.c_str(), "rb"), 0);
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    // A bogus pointer, so the null check below proves that a failed open overwrites it.
    file = reinterpret_cast<FILE*>(1);
    EXPECT_EQ(Compat::fopen_s(&file, (scratch / "missing").c_str(), "rb"), ENOENT);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(Compat::fopen_s(nullptr, path.c_str(), "rb"), EINVAL);
    EXPECT_EQ(Compat::ClearReadOnlyFlag(path.c_str()), 0);
}

TEST(CompatErrors, LastError)
{
    errno = ENOENT;
    EXPECT_EQ(Compat::GetLastError(), ENOENT);
    // Set again because the check above may itself have changed errno.
    errno = ENOENT;
    EXPECT_EQ(Compat::GetLastErrorMessage(), std::strerror(ENOENT));
}

TEST(CompatPlaces, ExePath)
{
    const U8CString exe = Compat::GetCurrentProcessExePath();
    // On Linux /proc/self/exe links to the running program, and canonical follows it to the real
    // path.
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").string(), exe.c_str());
}

TEST(CompatPlaces, TempPath)
{
    ScratchDirectory scratch;
    TemporaryDirectoryVariable variable(scratch.path());
    U8CString out("unchanged");
    EXPECT_TRUE(Compat::GetTempPathW(out));
    EXPECT_EQ(out, scratch.path().c_str());

    // This directory is never created, so the call must refuse it and leave the output alone.
    TemporaryDirectoryVariable missing(scratch / "missing");
    out = "unchanged";
    EXPECT_FALSE(Compat::GetTempPathW(out));
    EXPECT_EQ(out, "unchanged");
}

TEST(CompatPlaces, TempFileNamesAreNewPrivateFiles)
{
    ScratchDirectory scratch;
    // Blanks, quotes and letters outside ASCII must come through into the path unchanged.
    for (const char* dirName : {"plain", "with space", "it's \"quoted\"", "Ünïcødé ж"}) {
        const std::string dir = scratch / dirName;
        std::filesystem::create_directory(dir);
        std::set<std::string> seen;
        for (int i = 0; i < 20; ++i) {
            U8CString out;
            // In the Windows call of this name a number other than 0 goes into the name and no
            // file is made. Here 7 still yields a new file each time, as twenty calls with equal
            // arguments show.
            ASSERT_TRUE(Compat::GetTempFileNameW(dir.c_str(), "tmp", 7, out)) << dirName;
            const std::string path = out.c_str();
            EXPECT_TRUE(StartsWith(path, dir + "/tmp")) << path;
            // Directory, one slash, the three letters of the prefix and six more characters.
            EXPECT_EQ(path.size(), dir.size() + 1 + 3 + 6) << path;
            EXPECT_TRUE(seen.insert(path).second) << "repeated " << path;
            // The word struct is needed because stat also names the function; the braces zero the
            // fields.
            struct stat status
            {
            };
            ASSERT_EQ(::stat(path.c_str(), &status), 0) << path;
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_size, 0);
            // The mask drops the file type bits. What remains is read and write for the owner
            // alone.
            EXPECT_EQ(status.st_mode & 0777, 0600u);
        }
    }
}

TEST(CompatPlaces, TempFileNameRefusals)
{
    ScratchDirectory scratch;
    U8CString out("unchanged");
    const struct
    {
        std::string dir;
        // A slash in the prefix could lead out of the directory or into another one, so it is
        // refused. 5000 letters are far beyond what a file name may hold.
        std::string prefix;
    } cases[] = {
        {scratch / "missing", "tmp"},
        {scratch.path(), "../escape"},
        {scratch.path(), "sub/x"},
        {scratch.path(), std::string(5000, 'p')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Compat::GetTempFileNameW(c.dir.c_str(), c.prefix.c_str(), 0, out)) << c.dir << " " << c.prefix;
        EXPECT_EQ(out, "unchanged");
    }
    // The output alone would not show a file that was created and then reported as a failure.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path())) << "nothing was made";
}

TEST(CompatPlaces, TemporaryFilePath)
{
    ScratchDirectory scratch;
    TemporaryDirectoryVariable variable(scratch.path());
    U8CString out;
    EXPECT_EQ(Compat::GetTemporaryFilePath("tmp", out), 0u);
    EXPECT_TRUE(StartsWith(out.c_str(), scratch / "tmp")) << out;
    EXPECT_TRUE(std::filesystem::is_regular_file(out.c_str()));
    EXPECT_TRUE(std::filesystem::is_empty(out.c_str()));

    TemporaryDirectoryVariable missing(scratch / "missing");
    // The result is a code, not a flag: 0 above means success, and 2 is expected for a missing
    // directory as well as for the read-only one in the next test.
    EXPECT_EQ(Compat::GetTemporaryFilePath("tmp", out), 2u);
}

TEST(CompatPlaces, TempFileInReadOnlyDirectory)
{
    ScratchDirectory scratch;
    const std::string locked = scratch / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    std::string whyNot;
    // Root may write into a directory whatever its mode, so the calls have to run as an ordinary
    // user. The lambda uses no test macros and returns one bit for each failed check, so 3 means
    // both failed.
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        U8CString out;
        int failed = 0;
        if (Compat::GetTempFileNameW(locked.c_str(), "tmp", 0, out))
            failed |= 1;
        TemporaryDirectoryVariable variable(locked);
        if (Compat::GetTemporaryFilePath("tmp", out) != 2)
            failed |= 2;
        return failed;
    });
    // This value means the calls could not be run at all, so the test is skipped and not failed.
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bit 1: GetTempFileNameW, 2: GetTemporaryFilePath";
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST(CompatPlaces, UserAndPublicDirectories)
{
    // The expected home directory comes from the user database, not from the HOME variable.
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    U8CString home;
    EXPECT_TRUE(Compat::GetUserDirectory(home));
    EXPECT_EQ(home, entry->pw_dir);

    U8CString shared("something");
    // Unlike the temporary path calls, this failure empties the output.
    EXPECT_FALSE(Compat::GetPublicDirectory(shared));
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_EQ(Compat::GetACP(), 0u);
}

TEST(CompatTime, CtimeAndLocaltime)
{
    const char* oldZone = ::getenv("TZ");
    // Copied before TZ changes, as setenv may invalidate oldZone. From then on oldZone is only
    // tested for null, to choose between putting TZ back and removing it.
    const std::string previous = oldZone ? oldZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();

    const time_t epoch = 0;
    // 24 characters, the newline and the NUL.
    char buffer[26];
    EXPECT_EQ(Compat::ctime_s(buffer, sizeof buffer, &epoch), 0);
    EXPECT_STREQ(buffer, "Thu Jan  1 00:00:00 1970\n");
    EXPECT_EQ(Compat::ctime_s(buffer, sizeof buffer, nullptr), EINVAL);
    EXPECT_EQ(Compat::ctime_s(nullptr, 26, &epoch), EINVAL);

    // A year past 9999 needs more than 26 bytes: refused, not written past the buffer.
    const time_t far = static_cast<time_t>(400000000000LL);
    char small[26];
    std::memset(small, '#', sizeof small);
    // The seconds lead to about the year 14645, and its fifth digit makes the text one byte too
    // long. Only failure is required, not a particular code.
    EXPECT_NE(Compat::ctime_s(small, sizeof small, &far), 0);
    EXPECT_STREQ(small, "");

    tm parts{};
    EXPECT_EQ(Compat::localtime_s(&parts, &epoch), 0);
    // tm_year counts from 1900, so 70 is 1970.
    EXPECT_EQ(parts.tm_year, 70);
    EXPECT_EQ(parts.tm_mday, 1);
    EXPECT_EQ(Compat::localtime_s(nullptr, &epoch), EINVAL);
    EXPECT_EQ(Compat::localtime_s(&parts, nullptr), EINVAL);

    if (oldZone)
        ::setenv("TZ", previous.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(CompatMissing, RaiseTheirTexts)
{
    // Runs a call and returns the text it threw. Only a thrown const char* is caught; any other
    // type leaves the lambda and fails the test.
    const auto textOf = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const char* text) {
            return text;
        }
        // Differs from each expected text, so a call that returns quietly fails the comparison.
        return "(nothing thrown)";
    };
    U8CString result("kept");
    Yve::YVEstring found("kept");
    EXPECT_EQ(textOf([&] { Compat::GetPrivateProfileString("s", "k", "d", result, "f.ini"); }),
              "Compat::GetPrivateProfileString not implemented!");
    EXPECT_EQ(textOf([] { Compat::GetPrivateProfileInt("s", "k", 3, "f.ini"); }),
              "Compat::GetPrivateProfileInt not implemented!");
    EXPECT_EQ(textOf([&] { Compat::FindFirstFileExA("*.sql", found); }), "Compat::FindFirstFileExA not implemented!");
    // The calls throw before they touch their outputs.
    EXPECT_EQ(result, "kept");
    EXPECT_EQ(found, "kept");
}

} // namespace
