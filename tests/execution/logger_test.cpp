#include "execution/logger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A logger of its own file; the process-wide instance has no file.
class FileLogger : public YvQtApp::Logger
{
public:
    explicit FileLogger(const QString& path)
        : Logger(path)
    {
    }
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Logger, PiecesAppendWithoutDecorationAndFileIsReopenedPerPiece)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qt.log");
    FileLogger logger(path);

    logger << QStringLiteral("a") << QStringLiteral("b") << YvQtApp::Logger::endl();
    EXPECT_EQ(contents(path), "ab\n");

    // Someone else appends between two pieces: the next piece goes after it.
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write("X");
    }
    logger << "c" << QByteArray("d\xff") << YvQtApp::Logger::endl();
    EXPECT_EQ(contents(path), "ab\nXcd\xff\n");
}

TEST(Logger, NumbersAndUnicodeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qt.log");
    FileLogger logger(path);

    logger << -5 << " " << qint64(5000000000LL) << " " << QStringLiteral(u"Zürich €") << YvQtApp::Logger::endl();
    EXPECT_EQ(contents(path), QByteArray("-5 5000000000 Z\xc3\xbcrich \xe2\x82\xac\n"));
}

TEST(Logger, ProcessInstanceKeepsItsFirstEmptyNameAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("never.log");
    YvQtApp::Logger& first = YvQtApp::Logger::getInstance(QString());
    YvQtApp::Logger& later = YvQtApp::Logger::getInstance(path);
    EXPECT_EQ(&first, &later);
    later << "text" << YvQtApp::Logger::endl();
    EXPECT_FALSE(QFile::exists(path));
}
