/*
 * Checks how Yve::GetOSVersion picks the PRETTY_NAME value out of a release file, and what the
 * version and resource queries answer when they have nothing to report. The parsing tests write
 * their own text into a ScratchDirectory and pass its path, so the machine's real file matters to
 * ThisMachine alone. Missing, unreadable and malformed sources are expected to give an empty
 * string.
 */
#include "YVEOSInfo.h"
#include "YVEResourceManager.h"

#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using yvtest::ScratchDirectory;

TEST(GetOSVersion, ReleaseFiles)
{
    // A value counts when PRETTY_NAME starts the line and a double quote ends it, which is why
    // inner quotes survive. A line that does not fit is skipped, so a quoted one after it still
    // wins. A backslash goes before a quote, backslash, dollar or backtick and stays elsewhere. In
    // "lone quote" the one quote must not serve as both the opening and the closing one.
    const struct
    {
        const char* what;
        std::string content;
        std::string expected;
    } cases[] = {
        {"plain", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"first wins", "PRETTY_NAME=\"First\"\nPRETTY_NAME=\"Second\"\n", "First"},
        {"last line without line feed", "ID=x\nPRETTY_NAME=\"No Newline\"", "No Newline"},
        {"no PRETTY_NAME", "NAME=\"Debian\"\nVERSION_ID=\"12\"\n", ""},
        {"empty file", "", ""},
        {"empty value", "PRETTY_NAME=\"\"\n", ""},
        {"unquoted", "PRETTY_NAME=Plain\n", ""},
        {"single quotes", "PRETTY_NAME='Single'\n", ""},
        {"unquoted, then quoted", "PRETTY_NAME=Plain\nPRETTY_NAME=\"Quoted\"\n", "Quoted"},
        {"carriage return", "PRETTY_NAME=\"Windows Ends\"\r\n", ""},
        {"leading blank", " PRETTY_NAME=\"Indented\"\n", ""},
        {"trailing text", "PRETTY_NAME=\"Tail\" # comment\n", ""},
        {"other key with the same ending", "X_PRETTY_NAME=\"Other\"\n", ""},
        {"inner quotes", "PRETTY_NAME=\"Say \"hi\" there\"\n", "Say \"hi\" there"},
        {"escaped quotes", "PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"escaped backslash, dollar, backtick", "PRETTY_NAME=\"a\\\\b \\$HOME \\`x\\`\"\n", "a\\b $HOME `x`"},
        {"other backslashes stay", "PRETTY_NAME=\"C:\\path\\n\"\n", "C:\\path\\n"},
        {"non-ASCII", "PRETTY_NAME=\"Ünïcødé Лінукс 日本\"\n", "Ünïcødé Лінукс 日本"},
        {"lone quote", "PRETTY_NAME=\"\n", ""},
    };
    ScratchDirectory scratch;
    int index = 0;
    for (const auto& c : cases) {
        // The index gives each case its own file: os-release-0 for "plain", os-release-1 for
        // "first wins".
        const std::string path = scratch.write("os-release-" + std::to_string(index++), c.content);
        EXPECT_EQ(Yve::GetOSVersion(path), c.expected) << c.what;
    }
}

TEST(GetOSVersion, UnreadableSources)
{
    ScratchDirectory scratch;
    EXPECT_EQ(Yve::GetOSVersion(scratch / "missing"), "");
    EXPECT_EQ(Yve::GetOSVersion(scratch.path()), "") << "a directory";
    // The device delivers zero bytes without a line feed or an end, so a reader without a limit
    // would not return.
    EXPECT_EQ(Yve::GetOSVersion("/dev/zero"), "") << "an endless line is cut off";

    // Mode 0200 lets the owner write but not read. Root would read it anyway, hence the run as
    // another user.
    const std::string secret = scratch.write("secret", "PRETTY_NAME=\"Hidden\"\n");
    ::chmod(secret.c_str(), 0200);
    std::string whyNot;
    // The verdict travels as a return value because the lambda may run in a forked child, where a
    // failed EXPECT would not reach this process.
    const int failures =
        yvtest::runUnprivileged(scratch, &whyNot, [&] { return Yve::GetOSVersion(secret).empty() ? 0 : 1; });
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0);
}

TEST(GetOSVersion, LongFileBeforeTheLine)
{
    ScratchDirectory scratch;
    std::string content;
    // Ten lines of 19 bytes and ninety of 20 put 1990 bytes ahead of the wanted line.
    for (int i = 0; i < 100; ++i)
        content += "COMMENT_" + std::to_string(i) + "=\"filler\"\n";
    content += "PRETTY_NAME=\"After Filler\"\n";
    EXPECT_EQ(Yve::GetOSVersion(scratch.write("long", content)), "After Filler");
}

TEST(GetOSVersion, ThisMachine)
{
    // The default reads /etc/os-release; compare with the path overload.
    EXPECT_EQ(Yve::GetOSVersion(), Yve::GetOSVersion("/etc/os-release"));
    if (std::filesystem::exists("/etc/os-release")) {
        EXPECT_FALSE(Yve::GetOSVersion().empty());
    }
}

TEST(YVEResourceManager, NothingIsAvailable)
{
    const Yve::YVEResourceManager resources;
    Yve::YVEstring out("kept");
    EXPECT_FALSE(resources.GetModuleStrParam("ProductName", out));
    EXPECT_FALSE(resources.GetProductNameRu(out));
    EXPECT_FALSE(resources.GetLegalCopyrightRu(out));
    EXPECT_EQ(out, "kept");

    // Four different nonzero values show whether a failed GetVersion touched any of them.
    unsigned short major = 9, minor = 8, build = 7, revision = 6;
    EXPECT_FALSE(resources.GetVersion(&major, &minor, &build, &revision));
    EXPECT_EQ(major, 9);
    EXPECT_EQ(minor, 8);
    EXPECT_EQ(build, 7);
    EXPECT_EQ(revision, 6);

    // Unlike GetVersion above, this call fails and still sets all four parts to 0.
    EXPECT_FALSE(Yve::GetAppVersion(&major, &minor, &build, &revision));
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(build, 0);
    EXPECT_EQ(revision, 0);
    // Null is accepted for parts the caller does not want.
    EXPECT_FALSE(Yve::GetAppVersion(&major, nullptr, nullptr, nullptr));
}

} // namespace
