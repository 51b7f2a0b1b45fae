#pragma once
// Folders an earlier run might leave in Export/reports, too deep or too wide
// to make or remove by path, and the peak of this process's memory while one
// is removed.

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HolliskTest {

inline bool makeFiles(int folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "file" + QByteArray::number(i) + ".html";
        const int file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (file < 0 || ::close(file) != 0)
            return false;
    }
    return true;
}

// Makes below the folder open as `folder` a chain of `depth` folders
// `name`, each with `filesEach` empty files and the deepest with one more;
// each step works in the folder made before it.
inline bool makeFolderChain(int folder, int depth, int filesEach = 0, const QByteArray& name = "d")
{
    int at = ::dup(folder);
    for (int level = 0; at >= 0 && level < depth; ++level) {
        int next = ::mkdirat(at, name.constData(), 0777) == 0
                       ? ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                       : -1;
        ::close(at);
        if (next >= 0 && !makeFiles(next, filesEach)) {
            ::close(next);
            next = -1;
        }
        at = next;
    }
    if (at < 0)
        return false;
    const int file = ::openat(at, "last.html", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ::close(at);
    return file >= 0 && ::close(file) == 0;
}

// The same below `path`, which it makes first.
inline bool makeFolderChain(const QString& path, int depth, int filesEach = 0, const QByteArray& name = "d")
{
    if (!QDir().mkpath(path))
        return false;
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool made = makeFolderChain(folder, depth, filesEach, name);
    ::close(folder);
    return made;
}

// Opens the folder `levels` folders `name` below `path`, one at a time,
// however deep; -1 where it is not there.
inline int openChain(const QString& path, int levels, const QByteArray& name = "d")
{
    int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    for (int level = 0; folder >= 0 && level < levels; ++level) {
        const int next = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder;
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
        const bool made = makeFiles(folder, filesEach);
        ::close(folder);
        if (!made)
            return false;
    }
    return true;
}

// Removes `path` and all below it however deep, which QDir cannot: goes
// down into each folder not empty yet and back up by "..", with two folders
// open at a time. Only for trees no one changes meanwhile.
inline bool removeTree(const QString& path)
{
    const QByteArray top = QFile::encodeName(path);
    int folder = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno == ENOENT || ::unlink(top.constData()) == 0;
    for (int depth = 0;;) {
        DIR* listing = ::fdopendir(folder);
        if (!listing) {
            ::close(folder);
            return false;
        }
        int below = -1;
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0 ||
                ::unlinkat(::dirfd(listing), entry->d_name, AT_REMOVEDIR) == 0)
                continue;
            below = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below < 0) {
                // Neither removed nor a folder to empty: it stays.
                ::closedir(listing);
                return false;
            }
            break;
        }
        if (below < 0 && depth == 0) {
            ::closedir(listing);
            return ::rmdir(top.constData()) == 0;
        }
        // Further down, or back up to list the folder above again.
        const int next = below >= 0 ? below : ::openat(::dirfd(listing), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::closedir(listing);
        if (next < 0)
            return false;
        depth += below >= 0 ? 1 : -1;
        folder = next;
    }
}

// The files below `path` however deep, not counting folders (a link is
// one): goes down into each folder by name and back up by "..", with two
// folders open at a time. Only for trees no one changes meanwhile; -1 where
// one cannot be read.
inline int filesBelow(const QString& path)
{
    int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Per level: the folders in it, and the next one to go into.
    struct Level
    {
        QByteArrayList folders;
        qsizetype next = 0;
    };
    QList<Level> levels;
    int count = 0;
    for (bool listed = false; folder >= 0;) {
        if (!listed) {
            const int listing = ::dup(folder);
            DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
            if (!entries) {
                if (listing >= 0)
                    ::close(listing);
                break;
            }
            Level level;
            while (const dirent* entry = ::readdir(entries)) {
                const QByteArray name(entry->d_name);
                if (name == "." || name == "..")
                    continue;
                struct stat info
                {
                };
                const bool isFolder =
                    entry->d_type == DT_DIR ||
                    (entry->d_type == DT_UNKNOWN && ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISDIR(info.st_mode));
                if (isFolder)
                    level.folders.append(name);
                else
                    ++count;
            }
            ::closedir(entries);
            levels.append(level);
        }
        // Further down, or back up to the folder above once this one is done.
        QByteArray next = QByteArrayLiteral("..");
        if (Level& level = levels.last(); level.next < level.folders.size())
            next = level.folders.at(level.next++);
        else
            levels.removeLast();
        if (levels.isEmpty()) {
            ::close(folder);
            return count;
        }
        listed = next == "..";
        const int opened = ::openat(folder, next.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = opened;
    }
    if (folder >= 0)
        ::close(folder);
    return -1;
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
