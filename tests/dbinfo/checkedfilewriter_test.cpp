// The writer of the wizard's files on file systems where writes really fail:
// a tmpfs filled to the last page (where mounting is permitted) and a lowered
// file-size limit in a child process. Whatever fails, the old file stays as
// it was, no temporary file is left, and the system's reason is given.

#include "dbinfo/checkedfilewriter.h"
#include "failingfilesystem.h"
#include "tests/support/fifowatchdog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using HolliskTest::FullTmpfs;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePlain(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What one attempt reported, carried out of a child process through a pipe.
struct Outcome
{
    bool written = false;
    QString error;
};

enum class Failure
{
    FullTmpfs,
    FileSizeLimit
};

// The file-size limit in the child: larger than nothing, smaller than what is written.
constexpr qint64 kLimit = 64;

// Where a failing write happens: a directory, and how to run an attempt there.
class FailingPlace
{
public:
    explicit FailingPlace(Failure failure)
        : m_failure(failure)
    {
        if (failure == Failure::FullTmpfs)
            m_tmpfs.emplace();
    }

    // Where no tmpfs may be mounted here; any other failure is a fault (error()).
    QString skipReason() const { return m_failure == Failure::FullTmpfs ? m_tmpfs->whyNot() : QString(); }
    std::string error() const
    {
        return m_failure == Failure::FullTmpfs && !m_tmpfs->isMounted() ? m_tmpfs->errorString().toStdString()
                                                                        : std::string();
    }
    QString dir() const { return m_failure == Failure::FullTmpfs ? m_tmpfs->path() : m_scratch.path(); }
    QString expectedReason() const
    {
        return HolliskTest::systemReason(m_failure == Failure::FullTmpfs ? ENOSPC : EFBIG);
    }

    // Runs `attempt` where writes fail: on the filled tmpfs, or in a child
    // under the limit. The tmpfs gets its room back afterwards.
    Outcome attempt(const std::function<Outcome()>& attempt)
    {
        if (m_failure == Failure::FullTmpfs) {
            EXPECT_TRUE(m_tmpfs->fill());
            Outcome outcome = attempt();
            m_tmpfs->makeRoom();
            return outcome;
        }
        int channel[2];
        if (::pipe(channel) != 0)
            return {true, QStringLiteral("no pipe")};
        const int code = HolliskTest::runInChild([&] {
            ::close(channel[0]);
            if (!HolliskTest::limitFileSize(kLimit))
                return 3;
            const Outcome outcome = attempt();
            const QByteArray text = outcome.error.toUtf8();
            if (::write(channel[1], text.constData(), size_t(text.size())) != text.size())
                return 4;
            return outcome.written ? 1 : 0;
        });
        ::close(channel[1]);
        QByteArray text;
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, got);
        ::close(channel[0]);
        EXPECT_TRUE(code == 0 || code == 1) << "child exited with " << code;
        return {code == 1, QString::fromUtf8(text)};
    }

private:
    Failure m_failure;
    std::optional<FullTmpfs> m_tmpfs;
    QTemporaryDir m_scratch;
};

struct Case
{
    const char* name;
    Failure failure;
    QByteArray content; // what the new file would hold
};

} // namespace

// Readable failures: gtest prints a QString as its code units otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class CheckedFileWriterOnFailingFileSystem : public testing::TestWithParam<Case>
{
};

// The old file is kept byte for byte, nothing else is left in the directory,
// and the reason is the system's. Small contents are the case QSaveFile alone
// gets wrong: they sit in its buffer until commit().
TEST_P(CheckedFileWriterOnFailingFileSystem, ReplacementKeepsTheOldFile)
{
    FailingPlace place(GetParam().failure);
    if (!place.skipReason().isEmpty())
        GTEST_SKIP() << place.skipReason().toStdString();
    ASSERT_EQ(place.error(), "");
    const QString path = place.dir() + QStringLiteral("/dunmere.xml");
    const QByteArray old = "<?xml version=\"1.0\" ?>\n<DatabaseInfo>a good old project file</DatabaseInfo>\n";
    writePlain(path, old);
    const QByteArray content = GetParam().content;

    const Outcome outcome = place.attempt([&] {
        Outcome result;
        result.written =
            CheckedFileWriter::replace(path, content, &result.error, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return result;
    });
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.error, place.expectedReason());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(entries(place.dir()), QStringList{QStringLiteral("dunmere.xml")});
}

// Piece by piece: every piece written before the failure is on disk, the
// failure is reported by the write that met it, and nothing after it is written.
TEST_P(CheckedFileWriterOnFailingFileSystem, LogStopsAtTheFirstFailure)
{
    FailingPlace place(GetParam().failure);
    if (!place.skipReason().isEmpty())
        GTEST_SKIP() << place.skipReason().toStdString();
    ASSERT_EQ(place.error(), "");
    const QString path = place.dir() + QStringLiteral("/dbinfo.log");
    const bool onTmpfs = GetParam().failure == Failure::FullTmpfs;
    // Under the limit a first short line still fits; on the full tmpfs nothing does.
    const QByteArray first = onTmpfs ? QByteArray() : QByteArray("first line\n");

    const Outcome outcome = place.attempt([&] {
        Outcome result;
        CheckedFileWriter log(path, CheckedFileWriter::Mode::Log);
        bool fine = log.open();
        if (!first.isEmpty())
            fine = fine && log.write(first);
        const bool failedPiece = !log.write(GetParam().content);
        const bool laterRefused = !log.write("after\n");
        result.written = !fine || !failedPiece || !laterRefused || log.commit();
        result.error = log.errorString();
        return result;
    });
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.error, place.expectedReason());
    const QByteArray kept = readAll(path);
    EXPECT_TRUE(kept.startsWith(first)) << kept.toStdString();
    EXPECT_FALSE(kept.contains("after"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CheckedFileWriterOnFailingFileSystem,
    testing::Values(Case{"FullTmpfsSmallPiece", Failure::FullTmpfs, QByteArray("<DatabaseInfo/>\n")},
                    Case{"FullTmpfsLargerThanTheBuffer", Failure::FullTmpfs, QByteArray(100000, 'x')},
                    Case{"FileSizeLimitSmallPiece", Failure::FileSizeLimit, QByteArray(kLimit + 16, 's')},
                    Case{"FileSizeLimitLargerThanTheBuffer", Failure::FileSizeLimit, QByteArray(100000, 'x')}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CheckedFileWriter, ReplacesWholeFilesWithTheirPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dunmere_wzd.ini"));
    writePlain(path, "old\n");
    QString error;
    ASSERT_TRUE(CheckedFileWriter::replace(path, "[SOURCEDATABASE]\nDSN=demo\n", &error,
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("[SOURCEDATABASE]\nDSN=demo\n"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("dunmere_wzd.ini")});

    // Empty content is a file of its own, not a failure.
    ASSERT_TRUE(CheckedFileWriter::replace(path, QByteArray(), &error));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// Each Execute writes the same files again: an unchanged file keeps its
// inode (it was not replaced), but loose permissions or new content still
// replace it.
TEST(CheckedFileWriter, UnchangedFileIsLeftInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dunmere_wzd.ini"));
    const QByteArray name = QFile::encodeName(path);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QByteArray content("[SOURCEDATABASE]\nDSN=demo\n");
    ASSERT_TRUE(CheckedFileWriter::replace(path, content, nullptr, ownerOnly));
    struct stat first
    {
    };
    ASSERT_EQ(::stat(name.constData(), &first), 0);

    ASSERT_TRUE(CheckedFileWriter::replace(path, content, nullptr, ownerOnly));
    struct stat again
    {
    };
    ASSERT_EQ(::stat(name.constData(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino);

    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    ASSERT_TRUE(CheckedFileWriter::replace(path, content, nullptr, ownerOnly));
    struct stat tightened
    {
    };
    ASSERT_EQ(::stat(name.constData(), &tightened), 0);
    EXPECT_EQ(tightened.st_mode & 0777, 0600u);

    ASSERT_TRUE(CheckedFileWriter::replace(path, "[SOURCEDATABASE]\nDSN=other\n", nullptr, ownerOnly));
    EXPECT_EQ(readAll(path), QByteArray("[SOURCEDATABASE]\nDSN=other\n"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("dunmere_wzd.ini")});
}

TEST(CheckedFileWriter, UncommittedOrRefusedReplacementLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dunmere.xml"));
    writePlain(path, "kept");
    {
        CheckedFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(QByteArray(50000, 'n')));
        // Gone without commit().
    }
    EXPECT_EQ(readAll(path), QByteArray("kept"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("dunmere.xml")});

    // A directory that does not exist: the reason is the system's.
    QString error;
    EXPECT_FALSE(CheckedFileWriter::replace(dir.filePath(QStringLiteral("missing/dunmere.xml")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // A directory in the file's place cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    error.clear();
    EXPECT_FALSE(CheckedFileWriter::replace(dir.filePath(QStringLiteral("taken")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("dunmere.xml")});
}

TEST(CheckedFileWriter, LogIsRecreatedAndOnDiskPieceByPiece)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbinfo.log"));
    writePlain(path, "an earlier reading\n");
    CheckedFileWriter log(path, CheckedFileWriter::Mode::Log);
    ASSERT_TRUE(log.open());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    ASSERT_TRUE(log.write("one\n"));
    // Another reader sees the piece at once.
    EXPECT_EQ(readAll(path), QByteArray("one\n"));
    ASSERT_TRUE(log.write("two\n"));
    EXPECT_TRUE(log.commit());
    EXPECT_EQ(readAll(path), QByteArray("one\ntwo\n"));
}

// A FIFO in the log's place never holds the caller: without a reader the log
// fails at once with a reason, and a program that reads it gets the log.
TEST(CheckedFileWriter, LogNeverWaitsOnAFifo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbinfo.log"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        HolliskTest::FifoWatchdog watchdog(path);
        CheckedFileWriter log(path, CheckedFileWriter::Mode::Log);
        EXPECT_FALSE(log.open());
        EXPECT_FALSE(watchdog.fired());
        EXPECT_EQ(log.errorString(), QStringLiteral("it is a FIFO that no program reads"));
    }

    const int readEnd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    CheckedFileWriter log(path, CheckedFileWriter::Mode::Log);
    ASSERT_TRUE(log.open()) << log.errorString().toStdString();
    ASSERT_TRUE(log.write("one\n"));
    EXPECT_TRUE(log.commit());
    char text[16] = {};
    EXPECT_EQ(::read(readEnd, text, sizeof text), 4);
    EXPECT_EQ(QByteArray(text), QByteArray("one\n"));
    ::close(readEnd);
}

} // namespace
