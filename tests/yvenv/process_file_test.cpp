/*
 * Takes YVFile through creating, opening, reading, writing, resizing and closing real files, and
 * checks the file objects that YVEProcess hands out. Failures arrive as a Yve::YVException thrown
 * by pointer, which RaisedBy turns into a code and message that a test can compare. The codes tell
 * the kind of operation: -999 open, -998 create, -997 read, -996 write or flush, -995 size and
 * position. Options such as ReadOnly and DeleteOnClose are set before the file is opened or
 * created.
 */
#include "YVEException.h"
#include "YVEFile.h"
#include "YVEProcess.h"

#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using Yve::YVFile;
using yvtest::ScratchDirectory;

// Code 0 with an empty message stands for a call that threw nothing; the codes expected from
// failures here are negative.
struct Raised
{
    int code = 0;
    std::string message;
};

// Catches just the pointer form of YVException. Anything else thrown passes through and fails the
// test in the framework.
Raised RaisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (Yve::YVException* raw) {
        // The exception was thrown as a raw pointer, so the handler must delete it; the unique_ptr
        // does so on return.
        std::unique_ptr<Yve::YVException> error(raw);
        // The message is copied into a std::string before the exception that supplied it is
        // destroyed.
        return {error->ErrCode(), error->ErrMsg()};
    }
    return {};
}

// The address passed on is that of a parameter, which ends with this call, so the file has to take
// the value during SetOption.
void SetBool(YVFile& file, const char* name, bool value)
{
    file.SetOption(Yve::YVOptionBool, name, &value);
}

TEST(YVFile, CreateWriteReadAndMove)
{
    ScratchDirectory scratch;
    // Non-ASCII letters, blanks and both kinds of quote must reach the file system and Name()
    // unchanged.
    const std::string path = scratch / "Ünï it's \"data\".bin";
    YVFile file;
    EXPECT_EQ(file.Descriptor(), -1);
    file.Create(path.c_str());
    EXPECT_EQ(file.Name(), path);

    struct stat status
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits. Exactly 0600 means the owner reads and writes, while
    // group and others get nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_EQ(file.Write("hello world", 11), 11u);
    EXPECT_EQ(file.Flush(), 0);
    EXPECT_EQ(file.Size(), 11u);
    EXPECT_EQ(file.FilePosition(), 11u);
    // Offset 6 is the "w" of "hello world", so the 16-byte read below comes back short with the 5
    // bytes left. The zeroed buffer supplies the terminator for the string comparison.
    EXPECT_EQ(file.GoTo(6), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u) << "end of file";
    EXPECT_EQ(file.GoToBegin(), 0u);
    EXPECT_EQ(file.GoTo(static_cast<size_t>(-1)), 11u) << "all ones goes to the end";
    EXPECT_EQ(file.GoToEnd(), 11u);

    // Shrinking from 11 to 4 bytes also moves the position, which stood at 11, to the new end.
    EXPECT_EQ(file.Resize(4), 4u);
    EXPECT_EQ(file.FilePosition(), 4u);
    file.Close();
    EXPECT_EQ(file.Descriptor(), -1);
    EXPECT_EQ(file.Name(), "");
    file.Close(); // closing again does nothing
    EXPECT_EQ(yvtest::readBytes(path), "hell");
}

TEST(YVFile, ResizeExtendsAnEmptyFile)
{
    ScratchDirectory scratch;
    YVFile file;
    file.Create((scratch / "empty").c_str());
    // Growing moves the position too: it goes from 0 to 10, so a following write would land after
    // the new bytes, not over them.
    EXPECT_EQ(file.Resize(10), 10u);
    EXPECT_EQ(file.FilePosition(), 10u);
    EXPECT_EQ(file.Size(), 10u);
}

TEST(YVFile, CreateTruncates)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("old", "previous content");
    YVFile file;
    file.Create(path.c_str());
    EXPECT_EQ(file.Size(), 0u);
}

TEST(YVFile, ReadOnlyOpen)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("with space.txt", "abc");
    YVFile file;
    SetBool(file, "ReadOnly", true);
    file.Open(path.c_str());
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_STREQ(buffer, "abc");
    // The descriptor lacks write access, so the failure appears at Write and not at Open. The file
    // stays open afterwards, unlike after a failed Open.
    const Raised raised = RaisedBy([&] { file.Write("x", 1); });
    EXPECT_EQ(raised.code, -996);
    EXPECT_EQ(raised.message, "cannot write to file: " + path);
    EXPECT_EQ(file.Descriptor() >= 0, true) << "a failed write leaves it open";
    EXPECT_EQ(yvtest::readBytes(path), "abc");
}

TEST(YVFile, OpenReadsAndWritesWithoutReadOnly)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("f", "abc");
    YVFile file;
    SetBool(file, "ReadOnly", false);
    file.Open(path.c_str());
    // Opening neither truncates nor appends: the single byte written at position 0 turns "abc"
    // into "Xbc".
    EXPECT_EQ(file.Write("X", 1), 1u);
    file.Close();
    EXPECT_EQ(yvtest::readBytes(path), "Xbc");
}

TEST(YVFile, OptionOfAnotherTypeCountsAsFalse)
{
    ScratchDirectory scratch;
    const std::string path = scratch.write("f", "abc");
    YVFile file;
    int one = 1;
    // The integer 1 is not taken for true. The write below succeeds, which shows that the file was
    // opened for reading and writing.
    file.SetOption(Yve::YVOptionInt, "ReadOnly", &one);
    file.Open(path.c_str());
    EXPECT_EQ(file.Write("Z", 1), 1u);
}

TEST(YVFile, DeleteOnClose)
{
    ScratchDirectory scratch;
    const std::string path = scratch / "gone";
    YVFile file;
    SetBool(file, "DeleteOnClose", true);
    file.Create(path.c_str());
    // The name is already gone while the file is in use. POSIX keeps the content of an unlinked
    // file until its last descriptor is closed, so the write and read below still work.
    EXPECT_FALSE(std::filesystem::exists(path)) << "no directory entry";
    EXPECT_EQ(file.Write("kept inside", 11), 11u);
    EXPECT_EQ(file.GoToBegin(), 0u);
    char buffer[12] = {};
    EXPECT_EQ(file.Read(buffer, 11), 11u);
    EXPECT_STREQ(buffer, "kept inside");
}

TEST(YVFile, Failures)
{
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch / "dir");
    // The message ends with the name of the file, so it stops after the colon for an object that
    // was not opened. A null path is shown as "(null)".
    const struct
    {
        const char* what;
        std::function<void(YVFile&)> call;
        int code;
        std::string message;
    } cases[] = {
        {"open missing", [&](YVFile& f) { f.Open((scratch / "missing").c_str()); }, -999,
         "cannot open file: " + (scratch / "missing")},
        {"open directory read-write", [&](YVFile& f) { f.Open((scratch / "dir").c_str()); }, -999,
         "cannot open file: " + (scratch / "dir")},
        {"create without parent", [&](YVFile& f) { f.Create((scratch / "no/such").c_str()); }, -998,
         "cannot create file: " + (scratch / "no/such")},
        {"open null", [](YVFile& f) { f.Open(nullptr); }, -999, "cannot open file: (null)"},
        {"read closed",
         [](YVFile& f) {
             char b[1];
             f.Read(b, 1);
         },
         -997, "cannot read from file: "},
        {"write closed", [](YVFile& f) { f.Write("x", 1); }, -996, "cannot write to file: "},
        {"flush closed", [](YVFile& f) { f.Flush(); }, -996, "cannot write to file: "},
        {"size closed", [](YVFile& f) { f.Size(); }, -995, "cannot access file: "},
        {"resize closed", [](YVFile& f) { f.Resize(3); }, -995, "cannot access file: "},
        {"position closed", [](YVFile& f) { f.FilePosition(); }, -995, "cannot access file: "},
        {"goto closed", [](YVFile& f) { f.GoTo(1); }, -995, "cannot access file: "},
        {"goto end closed", [](YVFile& f) { f.GoToEnd(); }, -995, "cannot access file: "},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps one failure from influencing the next.
        YVFile file;
        const Raised raised = RaisedBy([&] { c.call(file); });
        EXPECT_EQ(raised.code, c.code) << c.what;
        EXPECT_EQ(raised.message, c.message) << c.what;
        EXPECT_EQ(file.Descriptor(), -1) << c.what;
    }
    // Create must not make the missing parent folder on its way to failing.
    EXPECT_FALSE(std::filesystem::exists(scratch / "no"));
}

TEST(YVFile, FailedOpenClosesThePreviousFile)
{
    ScratchDirectory scratch;
    YVFile file;
    file.Create((scratch / "first").c_str());
    // The object does not fall back to "first" when the second open fails: descriptor and name are
    // both reset.
    EXPECT_EQ(RaisedBy([&] { file.Open((scratch / "missing").c_str()); }).code, -999);
    EXPECT_EQ(file.Descriptor(), -1);
    EXPECT_EQ(file.Name(), "");
    EXPECT_TRUE(std::filesystem::exists(scratch / "first")) << "nothing on disk removed";
}

TEST(YVFile, FullDevice)
{
    // This Linux device can be opened for writing but answers writes with "no space left", which
    // reaches the error path of Write through a valid descriptor.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    YVFile file;
    file.Open("/dev/full");
    const Raised raised = RaisedBy([&] { file.Write("x", 1); });
    EXPECT_EQ(raised.code, -996);
    EXPECT_EQ(raised.message, "cannot write to file: /dev/full");
}

TEST(YVFile, ReadOnlyDirectory)
{
    ScratchDirectory scratch;
    const std::string locked = scratch / "locked";
    std::filesystem::create_directory(locked);
    // The file has to be made before the folder loses its write permission below; afterwards an
    // ordinary user could not add it.
    const std::string existing = scratch.write("locked/existing", "data");
    ::chmod(existing.c_str(), 0444);
    ::chmod(locked.c_str(), 0555);
    std::string whyNot;
    // The result may have to pass through a child's exit status, so each failed check sets its own
    // bit. A result of 5 means that create (1) and the read-only open (4) went wrong. The largest
    // sum, 7, stays clear of the reserved 125 and 126.
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        int failed = 0;
        YVFile file;
        if (RaisedBy([&] { file.Create((locked + "/new").c_str()); }).code != -998)
            failed |= 1;
        if (RaisedBy([&] { file.Open(existing.c_str()); }).code != -999)
            failed |= 2;
        // The same object is used again after two failures, now with ReadOnly set. Mode 0444
        // permits this open, so code 0, nothing raised, is expected.
        bool readOnly = true;
        file.SetOption(Yve::YVOptionBool, "ReadOnly", &readOnly);
        if (RaisedBy([&] { file.Open(existing.c_str()); }).code != 0)
            failed |= 4;
        return failed;
    });
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bit 1: create, 2: open for writing, 4: open read-only";
    EXPECT_FALSE(std::filesystem::exists(locked + "/new"));
}

TEST(YVFile, CreateFromHandleAdoptsTheDescriptor)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    {
        // The inner scope ends the lives of both objects, whose destructors close the descriptors
        // they adopted. The test must not close them itself.
        YVFile reader;
        YVFile writer;
        // The second argument is a label reported by Name(), not a path to open.
        reader.CreateFromHandle(pipeEnds[0], "pipe read");
        writer.CreateFromHandle(pipeEnds[1], "pipe write");
        EXPECT_EQ(reader.Name(), "pipe read");
        // Writing comes first, since a read from an empty pipe with an open write end would block.
        EXPECT_EQ(writer.Write("ping", 4), 4u);
        char buffer[5] = {};
        EXPECT_EQ(reader.Read(buffer, 4), 4u);
        EXPECT_STREQ(buffer, "ping");
    }
    // Both ends were closed with the objects.
    EXPECT_EQ(::fcntl(pipeEnds[0], F_GETFD), -1);
    // F_GETFD fails with -1 on a descriptor that is no longer open.
    EXPECT_EQ(::fcntl(pipeEnds[1], F_GETFD), -1);
}

TEST(YVEProcess, StartsNothing)
{
    EXPECT_EQ(Yve::YVEProcess::GetThisProcessId(), static_cast<int>(::getpid()));

    Yve::YVEProcess process;
    // Both file objects exist from construction on, before any Start, and are distinct and
    // unopened.
    ASSERT_TRUE(process.GetInCmdFile());
    ASSERT_TRUE(process.GetOutCmdFile());
    EXPECT_NE(process.GetInCmdFile(), process.GetOutCmdFile());
    EXPECT_EQ(process.GetInCmdFile()->Descriptor(), -1);

    process.Start("/bin/true", "");
    process.Start("/bin/true", "", 0);
    EXPECT_EQ(process.GetInCmdFile()->Name(), "");
    // A third argument of 1 gives the two files their names, while leaving it out or passing 0
    // left the name empty. The descriptor stays at -1 in this case as well.
    process.Start("/bin/true", "", 1);
    EXPECT_EQ(process.GetInCmdFile()->Name(), "cmd ouput read");
    EXPECT_EQ(process.GetOutCmdFile()->Name(), "cmd input write");
    EXPECT_EQ(process.GetInCmdFile()->Descriptor(), -1) << "no pipe here";
    process.Wait(100);
    EXPECT_TRUE(process.PrepareSockets());

    // The files outlive the process object through their shared pointers.
    std::shared_ptr<YVFile> kept = process.GetOutCmdFile();
    {
        Yve::YVEProcess other;
        // The assignment drops the first process's file and takes one from "other". Once that
        // object is destroyed, this pointer keeps the file alive for the check below.
        kept = other.GetInCmdFile();
    }
    EXPECT_EQ(kept->Descriptor(), -1);
}

} // namespace
