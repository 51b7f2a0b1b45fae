#include "execution/elfprogramloader.h"

#include <QIODevice>

#include <cstdint>

namespace YvQtTasks {

namespace {

// Limits the system sets: a table of program headers beyond 64 kB, or a
// loader's path longer than PATH_MAX or without its closing NUL, is refused.
constexpr quint64 kMaxHeaderTableBytes = 65536;
constexpr quint64 kMaxLoaderBytes = 4096;
constexpr quint32 kProgramLoaderEntry = 3; // PT_INTERP

// One word of `bytes` at `offset`, in the file's byte order.
quint64 word(const QByteArray& bytes, qsizetype offset, int size, bool bigEndian)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint64 byte = quint8(bytes.at(offset + (bigEndian ? i : size - 1 - i)));
        value = (value << 8) | byte;
    }
    return value;
}

// `length` bytes from `offset`, or nothing when the file ends sooner.
QByteArray readAt(QIODevice& file, quint64 offset, quint64 length)
{
    const qint64 size = file.size();
    if (size < 0 || offset > quint64(size) || length > quint64(size) - offset)
        return QByteArray();
    if (!file.seek(qint64(offset)))
        return QByteArray();
    const QByteArray bytes = file.read(qint64(length));
    return quint64(bytes.size()) == length ? bytes : QByteArray();
}

} // namespace

QByteArray ElfProgramLoader::namedIn(QIODevice& program)
{
    const QByteArray header = readAt(program, 0, 64);
    if (!header.startsWith("\x7f"
                           "ELF"))
        return QByteArray();
    const char elfClass = header.at(4);
    const char byteOrder = header.at(5);
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return QByteArray();
    const bool wide = elfClass == 2;
    const bool bigEndian = byteOrder == 2;
    // The header's fields where the 32- and 64-bit layouts put them.
    const quint64 tableOffset = wide ? word(header, 32, 8, bigEndian) : word(header, 28, 4, bigEndian);
    const quint64 entrySize = word(header, wide ? 54 : 42, 2, bigEndian);
    const quint64 entries = word(header, wide ? 56 : 44, 2, bigEndian);
    const quint64 expectedEntrySize = wide ? 56 : 32;
    if (entrySize != expectedEntrySize || entries == 0 || entries * entrySize > kMaxHeaderTableBytes)
        return QByteArray();
    const QByteArray table = readAt(program, tableOffset, entries * entrySize);
    if (table.isEmpty())
        return QByteArray();
    for (quint64 i = 0; i < entries; ++i) {
        const qsizetype entry = qsizetype(i * entrySize);
        if (word(table, entry, 4, bigEndian) != kProgramLoaderEntry)
            continue;
        const quint64 offset = wide ? word(table, entry + 8, 8, bigEndian) : word(table, entry + 4, 4, bigEndian);
        const quint64 length = wide ? word(table, entry + 32, 8, bigEndian) : word(table, entry + 16, 4, bigEndian);
        if (length < 2 || length > kMaxLoaderBytes)
            return QByteArray();
        const QByteArray path = readAt(program, offset, length);
        if (path.isEmpty() || path.back() != '\0')
            return QByteArray();
        // The path ends at its first NUL, as the system reads it.
        return QByteArray(path.constData());
    }
    return QByteArray();
}

} // namespace YvQtTasks
