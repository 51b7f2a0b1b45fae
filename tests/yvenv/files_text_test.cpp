/*
 * Tests reading, writing, deleting and measuring text files, with attention to encodings, byte
 * order marks and exact error texts. Inputs are written byte for byte into a ScratchDirectory,
 * passed to the File functions, and compared as raw bytes so that silent conversions show up.
 * Failing reads are turned into strings by ErrorOf, while failing writes and deletes are reported
 * by a false result. Permission cases run through runUnprivileged, whose body returns a sum of
 * bits naming the checks that failed.
 */
#include "YVEFileOperations.h"
#include "YVEScriptSize.h"

#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using Yve::File;
using Yve::U8CString;
using yvtest::ScratchDirectory;

// Compared character by character, so any change of wording breaks the tests. This text is
// expected for whatever is not a file, including directories and the empty path; kUnreadable is
// for a file that exists but may not be read.
const char* const kMissing = "Unable to open file. File does not exists.";
const char* const kUnreadable =
    "Unable to open file. The file does not exist, or there are insufficient read permissions.";
const char* const kUnknownEncoding = "Unable to detect file encoding.";

// Returns the message of a std::runtime_error, or a marker that equals none of the expected
// messages, so a call that fails to throw also fails the comparison. Exceptions of other types
// pass through to the test framework.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST(DetectEncoding, ByteOrderMarks)
{
    // The UTF-32LE mark begins with the UTF-16LE mark, so the longer one has to win: FF FE 00 00
    // gives Utf32LE with 4 bytes, FF FE 41 00 gives Utf16LE with 2. An incomplete mark such as EF
    // BB leaves the given encoding and a mark length of 0. A value outside the enumeration is
    // handed back unchanged.
    const struct
    {
        // Some literals are split after the mark because a hex escape swallows all hex digits that
        // follow; "\xBFabc" would be read as one escape.
        std::string bytes;
        File::Encoding given;
        File::Encoding encoding;
        size_t mark;
    } cases[] = {
        {"\xFE\xFF\x00\x41", File::Utf8, File::Utf16BE, 2},
        {std::string("\xFF\xFE\x41\x00", 4), File::Utf8, File::Utf16LE, 2},
        {std::string("\xFF\xFE\x00\x00", 4), File::Utf8, File::Utf32LE, 4},
        {"\xFF\xFE", File::Utf8, File::Utf16LE, 2},
        {"\xEF\xBB\xBF"
         "abc",
         File::System, File::Utf8Bom, 3},
        {"\xEF\xBB"
         "x",
         File::Utf8, File::Utf8, 0},
        {std::string("\x00\x00\xFE\xFF", 4), File::Utf8, File::Utf32BE, 4},
        {std::string("\x00\x00\x00\x41", 4), File::Utf16LE, File::Utf16LE, 0},
        // No mark: nothing is to be skipped, whatever the given encoding announces.
        {"abcd", File::Utf16LE, File::Utf16LE, 0},
        {"abcd", File::Utf8Bom, File::Utf8Bom, 0},
        {"abcd", File::Utf32BE, File::Utf32BE, 0},
        {"a", File::Utf8, File::Utf8, 0},
        {"", File::Utf8, File::Utf8, 0},
        {"abcd", static_cast<File::Encoding>(9), static_cast<File::Encoding>(9), 0},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.bytes);
        const auto [encoding, mark] = Yve::DetectEncoding(stream, c.given);
        // PrintToString escapes unprintable bytes, which keeps a failure message readable.
        EXPECT_EQ(encoding, c.encoding) << testing::PrintToString(c.bytes);
        EXPECT_EQ(mark, c.mark) << testing::PrintToString(c.bytes);
    }
}

TEST(ReadAllText, EncodingsAndMarks)
{
    ScratchDirectory scratch;
    // Two rows reach the same character by different routes. In UTF-16LE, 3D D8 00 DE is the pair
    // D83D DE00: 0x3D * 0x400 + 0x200 + 0x10000 = 0x1F600. In UTF-32LE, 00 F6 01 00 is 0x1F600
    // directly. Both must become F0 9F 98 80. Inputs with zero bytes carry an explicit length, as
    // a string built from a plain literal ends at its first NUL.
    const struct
    {
        std::string bytes;
        File::Encoding given;
        std::string expected;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "abc",
         File::Utf8, "abc"},
        {std::string("\xFF\xFE\x41\x00", 4), File::Utf8, "A"},
        {std::string("\xFE\xFF\x00\x41\x20\xAC", 6), File::Utf8, "A\xE2\x82\xAC"},
        {std::string("\xFF\xFE\x00\x00\x00\xF6\x01\x00", 8), File::Utf8, "\xF0\x9F\x98\x80"},
        {std::string("\x00\x00\xFE\xFF\x00\x00\x00\x41", 8), File::Utf8, "A"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), File::Utf8, "\xF0\x9F\x98\x80"},
        {"", File::Utf8, ""},
        {"plain ascii", File::Utf8, "plain ascii"},
        {"Ünïcødé", File::Utf8, "Ünïcødé"},
        // A NUL ends UTF-8 text; the system encoding keeps every byte.
        {std::string("ab\0cd", 5), File::Utf8, "ab"},
        {std::string("ab\0cd", 5), File::System, std::string("ab\0cd", 5)},
        // Given encodings apply from the first byte when there is no mark.
        {std::string("\x41\x00\x42\x00", 4), File::Utf16LE, "AB"},
        {std::string("\x00\x41\x00\x42", 4), File::Utf16BE, "AB"},
        {std::string("\x41\x00\x00\x00", 4), File::Utf32LE, "A"},
        {"abc", File::Utf8Bom, "abc"},
        // A mark overrides the given encoding.
        {"\xEF\xBB\xBF"
         "x",
         File::Utf16LE, "x"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string path = scratch.write("case" + std::to_string(index++), c.bytes);
        const U8CString text = File::ReadAllText(path.c_str(), c.given);
        // The expected side is a std::string, so bytes behind a NUL count: "ab\0cd" must come back
        // as two bytes for Utf8 and as all five for System.
        EXPECT_EQ(text.bytes(), c.expected) << testing::PrintToString(c.bytes);
    }
}

TEST(ReadAllText, DefaultIsUtf8)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("f", "\xEF\xBB\xBF"
                                                "line 1\nline 2\n");
    EXPECT_EQ(File::ReadAllText(path.c_str()), "line 1\nline 2\n");
}

TEST(ReadAllText, LargeFile)
{
    // The text is 488,890 bytes long: 250,000 for the fixed parts of the rows and 238,890 digits.
    // Numbered rows make a lost or repeated block visible, which uniform filler would not.
    ScratchDirectory scratch;
    std::string content;
    for (int i = 0; i < 50000; ++i)
        content += "row " + std::to_string(i) + "\n";
    const std::string path = scratch.write("large", content);
    EXPECT_EQ(File::ReadAllText(path.c_str()).bytes(), content);
}

TEST(ReadAllText, FilesWithoutSizeAreReadToTheEnd)
{
    // Files under /proc report a size of 0 although reading them yields text. A reader that
    // trusted the reported size would return nothing here.
    const U8CString status = File::ReadAllText("/proc/self/status");
    EXPECT_NE(status.Find("Pid:"), -1);
}

TEST(ReadAllText, Failures)
{
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "dir");
    const std::string file = scratch.write("file", "x");
    // The last two rows use a readable file, so only the encoding value can be the cause of their
    // failure.
    const struct
    {
        std::string path;
        File::Encoding encoding;
        const char* message;
    } cases[] = {
        {scratch / "missing", File::Utf8, kMissing},
        {scratch / "dir", File::Utf8, kMissing},
        {"", File::Utf8, kMissing},
        {file, static_cast<File::Encoding>(7), kUnknownEncoding},
        {file, static_cast<File::Encoding>(-1), kUnknownEncoding},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { File::ReadAllText(c.path.c_str(), c.encoding); }), c.message) << c.path;
    EXPECT_EQ(ErrorOf([&] { File::GetFileSize((scratch / "missing").c_str()); }), kMissing);
}

TEST(ReadAllText, UnreadableFile)
{
    ScratchDirectory scratch;
    // Mode 0200 allows writing only. The file can still be found, but opening it for reading is
    // refused, which separates kUnreadable from kMissing.
    const std::string file = scratch.write("secret", "x");
    ::chmod(file.c_str(), 0200);
    std::string whyNot;
    // Root is not bound by permission bits, so the checks need an ordinary user. Their outcome
    // travels in the return value: 3 would mean that both calls gave the wrong message.
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        int failed = 0;
        if (ErrorOf([&] { File::ReadAllText(file.c_str()); }) != kUnreadable)
            failed |= 1;
        if (ErrorOf([&] { File::GetFileSize(file.c_str()); }) != kUnreadable)
            failed |= 2;
        return failed;
    });
    // Being unable to switch users is not a failure of the code under test. The skip returns from
    // the test, so the special value never reaches the comparison below.
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bit 1: ReadAllText, bit 2: GetFileSize";
}

TEST(WriteAllText, RoundTripsBytesUnchanged)
{
    ScratchDirectory scratch;
    // Line ends must not be translated, and a mark must be neither added nor removed; "\r\n" and
    // EF BB BF are written just as they stand.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"plain", "abc"},
        {"with space.txt", "line\r\nline\n"},
        {"it's \"q\"", "\xEF\xBB\xBF"
                       "marked stays marked"},
        {"Ünïcødé ж", "Ünïcødé ж 日本"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const std::string path = scratch / c.name;
        ASSERT_TRUE(File::WriteAllText(path.c_str(), U8CString(c.text))) << c.name;
        EXPECT_EQ(yvtest::readBytes(path), c.text) << c.name;
        // The size counts bytes, not characters: 日本 alone takes six bytes for two characters.
        EXPECT_EQ(File::GetFileSize(path.c_str()), static_cast<long>(c.text.size())) << c.name;
    }
    // Truncates what was there.
    const std::string path = scratch.write("shrinks", "a much longer text");
    // Without truncation the old tail would survive and the file would read "shorth longer text".
    ASSERT_TRUE(File::WriteAllText(path.c_str(), "short"));
    EXPECT_EQ(yvtest::readBytes(path), "short");
}

TEST(WriteAllText, ReportsFailure)
{
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "dir");
    EXPECT_FALSE(File::WriteAllText((scratch / "missing/f").c_str(), "x")) << "no parent";
    EXPECT_FALSE(File::WriteAllText((scratch / "dir").c_str(), "x")) << "a directory";
    // On /dev/full opening succeeds and writing fails. With buffered output one byte fails only at
    // flush or close, so success must not be reported before that point.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(File::WriteAllText("/dev/full", "x")) << "no space left";
    }
}

TEST(WriteAllText, ReadOnlyDirectory)
{
    ScratchDirectory scratch;
    const std::string locked = scratch / "locked";
    std::filesystem::create_directory(locked);
    // Written before the modes are tightened below, because afterwards an ordinary user could not
    // create it.
    const std::string kept = scratch.write("locked/kept", "old");
    ::chmod(kept.c_str(), 0444);
    ::chmod(locked.c_str(), 0555);
    std::string whyNot;
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        int failed = 0;
        if (File::WriteAllText((locked + "/new").c_str(), "x"))
            failed |= 1;
        if (File::WriteAllText(kept.c_str(), "x"))
            failed |= 2;
        // Removing a file depends on the directory's permissions, not on the file's own. Mode 0555
        // on the directory is what must stop this call.
        if (File::Delete(kept.c_str()))
            failed |= 4;
        // Runs last in the body so that it sees any damage done by the attempts above.
        if (File::ReadAllText(kept.c_str()) != "old")
            failed |= 8;
        return failed;
    });
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bit 1: new file, 2: read-only file, 4: delete, 8: content kept";
    EXPECT_EQ(yvtest::readBytes(kept), "old");
}

TEST(File, ExistsAndDelete)
{
    ScratchDirectory scratch;
    const std::string file = scratch.write("Ünï file", "x");
    std::filesystem::create_directory(scratch / "dir");
    std::filesystem::create_symlink(file, scratch / "link");

    // Exists follows a link to its target, whereas Delete further down acts on the link itself. A
    // changed implementation has to keep this difference.
    EXPECT_TRUE(File::Exists(file.c_str()));
    EXPECT_TRUE(File::Exists((scratch / "link").c_str()));
    EXPECT_FALSE(File::Exists((scratch / "dir").c_str()));
    EXPECT_FALSE(File::Exists((scratch / "missing").c_str()));

    // The directory is empty, so a plain std::filesystem::remove would succeed in removing it;
    // Delete must refuse.
    EXPECT_FALSE(File::Delete((scratch / "dir").c_str()));
    EXPECT_TRUE(std::filesystem::exists(scratch / "dir"));
    EXPECT_FALSE(File::Delete((scratch / "missing").c_str()));
    EXPECT_TRUE(File::Delete((scratch / "link").c_str())) << "removes the link";
    EXPECT_TRUE(File::Exists(file.c_str())) << "not its target";
    EXPECT_TRUE(File::Delete(file.c_str()));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(File, MakeFileExecutable)
{
    ScratchDirectory scratch;
    const std::string file = scratch.write("script", "#!/bin/sh\n");
    ::chmod(file.c_str(), 0640);
    // The result is a std::error_code, so false means success.
    EXPECT_FALSE(File::MakeFileExecutable(file.c_str()));
    struct stat status
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // Only the owner's execute bit is added: 0640 | 0100 = 0740.
    EXPECT_EQ(status.st_mode & 0777, 0740u);

    const std::error_code missing = File::MakeFileExecutable((scratch / "missing").c_str());
    EXPECT_EQ(missing, std::errc::no_such_file_or_directory);
}

TEST(GetScriptQuantityLines, Measures)
{
    const std::string bytes33(33, 'x');
    const std::string bytes32(32, 'x');
    // Quantity counts started blocks of 32 bytes: 32 bytes give 1, 33 give 2, and 99 give 4. Blank
    // lines and line ends around the text add nothing, so 32 bytes between empty lines still
    // measure 1. The lines of 16 and 17 bytes add up to 33 and therefore give 2. Lines holding
    // only blanks are not counted.
    const struct
    {
        std::string script;
        uint64_t quantity;
        uint64_t lines;
    } cases[] = {
        {"", 0, 0},
        {"   \n\t\n\r\n\n\n  \t \r", 0, 0},
        {"ab\n\tcd \n", 1, 2},
        {bytes33, 2, 1},
        {bytes32, 1, 1},
        {"\n\n" + bytes32 + "\n\n\n", 1, 1},
        {std::string(16, 'a') + "\r\n" + std::string(17, 'b') + "\r\n", 2, 2},
        {"a\tb\n", 1, 1}, // inner tab becomes a space: "a b"
        {std::string(33 * 3, 'z'), 4, 1},
        {"ж\n", 1, 1},
    };
    for (const auto& c : cases) {
        const auto [quantity, lines] = Yve::GetScriptQuantityLines(U8CString(c.script));
        EXPECT_EQ(quantity, c.quantity) << testing::PrintToString(c.script);
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.script);
    }
}

} // namespace
