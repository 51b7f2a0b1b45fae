#pragma once
// The mount points below a folder, read from the system's mount table
// (/proc/self/mountinfo). Nothing of what is mounted there is asked: a
// share whose server no longer answers is told as well as any other mount.
// The clean-up of Export tells mounts by it where openat2 is refused.

#include <QByteArray>

#include <vector>

class MountTable
{
public:
    // Reads the table anew for the folder open as `folder`; false (and no
    // mount point known) when the table or the folder's path cannot be read.
    bool read(int folder);
    // Whether `relativePath`, a path below that folder, is a mount point.
    bool isMountPoint(const QByteArray& relativePath) const;
    // Whether it, or a folder on the way to it, is one.
    bool isOnTheWay(const QByteArray& relativePath) const;

    // The folder of its file system that the mount `mount` (statx's mount
    // id) shows at its mount point: "/" for the file system's root, another
    // for a bind mount of a folder (a container's "/" often is one). Empty
    // when the table cannot be read or has no such mount.
    static QByteArray rootOf(quint64 mount);

    // The mount point of one line of the table, its escapes (\040 for a
    // blank and the like) undone; empty when the line has none.
    static QByteArray mountPointOf(const QByteArray& line);

private:
    // Below the folder, sorted.
    std::vector<QByteArray> m_below;
};
