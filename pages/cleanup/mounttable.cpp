/*
 * Reads the system's mount table from /proc/self/mountinfo and tells which mount points lie below
 * one folder. read() turns the folder's descriptor into a path and keeps the mount points below it
 * in m_below, sorted and relative to that folder. isMountPoint() and isOnTheWay() ask only this
 * snapshot, so a mount made later shows only after another read(). rootOf() keeps nothing and goes
 * through the table anew at each call.
 */
#include "pages/cleanup/mounttable.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A table of tens of thousands of mounts is still far below this.
constexpr qsizetype kMostTableBytes = 64 * 1024 * 1024;

// The folder's path as the table names mount points: from this process's
// root, as the system sees it now.
QByteArray pathOf(int folder)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder);
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), path.data(), size_t(path.size()));
    // readlink cuts a long path without an error, so a length that fills the buffer counts as
    // failure.
    if (length <= 0 || length >= path.size() || path.at(0) != '/')
        return QByteArray();
    path.truncate(qsizetype(length));
    // A folder removed meanwhile has no place left.
    if (path.endsWith(" (deleted)"))
        return QByteArray();
    return path;
}

bool readWhole(const char* file, QByteArray* text)
{
    const int descriptor = ::open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // Checked before the append, so `text` never grows past the limit. Only a read of 0, the
        // end of the file, is success; after a failure `text` may hold part of the table.
        if (got <= 0 || text->size() + got > kMostTableBytes) {
            ::close(descriptor);
            return got == 0;
        }
        text->append(chunk, qsizetype(got));
    }
}

int octal(char digit)
{
    return digit >= '0' && digit <= '7' ? digit - '0' : -1;
}

// Field `index` (from 0) of one line of the table, its escapes undone: the
// root and the mount point escape blanks, tabs, line ends and backslashes.
QByteArray fieldOf(const QByteArray& line, int index)
{
    qsizetype start = 0;
    for (int field = 0; field < index; ++field) {
        start = line.indexOf(' ', start);
        if (start < 0)
            return QByteArray();
        ++start;
    }
    qsizetype end = line.indexOf(' ', start);
    if (end < 0)
        end = line.size();
    QByteArray field;
    field.reserve(end - start);
    for (qsizetype at = start; at < end; ++at) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal digits
        // after it in the field is kept as it stands.
        if (line.at(at) == '\\' && at + 3 < end) {
            const int high = octal(line.at(at + 1));
            const int middle = octal(line.at(at + 2));
            const int low = octal(line.at(at + 3));
            if (high >= 0 && middle >= 0 && low >= 0) {
                field.append(char(high * 64 + middle * 8 + low));
                at += 3;
                continue;
            }
        }
        field.append(line.at(at));
    }
    return field;
}

} // namespace

QByteArray MountTable::mountPointOf(const QByteArray& line)
{
    // "36 35 98:0 /root /mount/point options … - type source options".
    return fieldOf(line, 4);
}

QByteArray MountTable::rootOf(quint64 mount)
{
    QByteArray table;
    if (!readWhole("/proc/self/mountinfo", &table))
        return QByteArray();
    // The blank ends the number: mount 36 must not match the line of mount 361.
    const QByteArray id = QByteArray::number(mount) + ' ';
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf('\n', start);
        if (end < 0)
            end = table.size();
        const QByteArray line = table.mid(start, end - start);
        if (line.startsWith(id))
            return fieldOf(line, 3);
        start = end + 1;
    }
    // Empty also when no line has this id; exportOnBoundFolder() then takes the folder as bound,
    // since this is not "/".
    return QByteArray();
}

bool MountTable::read(int folder)
{
    // Emptied first: after a failed read both look-ups answer false for every path.
    m_below.clear();
    QByteArray path = pathOf(folder);
    QByteArray table;
    if (path.isEmpty() || !readWhole("/proc/self/mountinfo", &table))
        return false;
    // With the slash, "/a/Export" does not take in "/a/Export2/x"; the root "/" already has it.
    if (!path.endsWith('/'))
        path += '/';
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf('\n', start);
        if (end < 0)
            end = table.size();
        const QByteArray point = mountPointOf(table.mid(start, end - start));
        if (point.size() > path.size() && point.startsWith(path))
            m_below.push_back(point.mid(path.size()));
        start = end + 1;
    }
    // isMountPoint() searches by halves and needs this order. Mounts stacked on one folder give
    // the same path more than once.
    std::sort(m_below.begin(), m_below.end());
    m_below.erase(std::unique(m_below.begin(), m_below.end()), m_below.end());
    return true;
}

bool MountTable::isMountPoint(const QByteArray& relativePath) const
{
    return std::binary_search(m_below.cbegin(), m_below.cend(), relativePath);
}

bool MountTable::isOnTheWay(const QByteArray& relativePath) const
{
    // The mount point "a/b" is on the way to "a/b" and "a/b/c", but not to "a/bc".
    return std::any_of(m_below.cbegin(), m_below.cend(), [&relativePath](const QByteArray& point) {
        return relativePath.startsWith(point) &&
               (relativePath.size() == point.size() || relativePath.at(point.size()) == '/');
    });
}
