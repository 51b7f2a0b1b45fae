#pragma once
// Folders an earlier run might leave in Export/reports, too deep or too wide
// to make by path, and the peak of this process's memory while one is
// removed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HolliskTest {

// Makes `path` and below it a chain of `depth` folders "d", with a file in
// the deepest; each step works in the folder made before it.
inline bool makeFolderChain(const QString& path, int depth)
{
    if (!QDir().mkpath(path))
        return false;
    int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; folder >= 0 && level < depth; ++level) {
        const int next =
            ::mkdirat(folder, "d", 0777) == 0 ? ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(folder);
        folder = next;
    }
    if (folder < 0)
        return false;
    const int file = ::openat(folder, "last.html", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ::close(folder);
    return file >= 0 && ::close(file) == 0;
}

// Makes `path` and in it `folders` folders of `filesEach` empty files.
inline bool makeWideFolder(const QString& path, int folders, int filesEach)
{
    for (int f = 0; f < folders; ++f) {
        const QString folderPath = path + QStringLiteral("/part%1").arg(f);
        if (!QDir().mkpath(folderPath))
            return false;
        const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return false;
        for (int i = 0; i < filesEach; ++i) {
            const QByteArray name = "file" + QByteArray::number(i) + ".html";
            const int file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            if (file < 0) {
                ::close(folder);
                return false;
            }
            ::close(file);
        }
        ::close(folder);
    }
    return true;
}

// A value in kB of /proc/self/status ("VmRSS", "VmHWM"); -1 when unknown.
inline qint64 statusKb(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets the peak of resident memory back to what is resident now.
inline bool resetMemoryPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace HolliskTest
