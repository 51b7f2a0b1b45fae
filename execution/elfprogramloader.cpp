#include "execution/elfprogramloader.h"

#include <QIODevice>

#include <algorithm>
#include <cstdint>

#include <elf.h>

namespace YvQtTasks {

namespace {

// Limits the system sets: a table of program headers beyond 64 kB, or a
// loader's path longer than PATH_MAX or without its closing NUL, is refused.
constexpr quint64 kMaxHeaderTableBytes = 65536;
constexpr quint64 kMaxLoaderBytes = 4096;
constexpr quint32 kProgramLoaderEntry = PT_INTERP;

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

QList<ElfProgramLoader::Kind> ElfProgramLoader::runnable()
{
    constexpr char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr char ownByteOrder = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB;
#if defined(__x86_64__)
    return {{ownClass, ownByteOrder, EM_X86_64}, {ELFCLASS32, ELFDATA2LSB, EM_386}};
#elif defined(__i386__)
    return {{ownClass, ownByteOrder, EM_386}};
#elif defined(__aarch64__)
    return {{ownClass, ownByteOrder, EM_AARCH64}, {ELFCLASS32, ownByteOrder, EM_ARM}};
#elif defined(__arm__)
    return {{ownClass, ownByteOrder, EM_ARM}};
#elif defined(__riscv)
    return {{ownClass, ownByteOrder, EM_RISCV}};
#elif defined(__powerpc64__)
    return {{ownClass, ownByteOrder, EM_PPC64}};
#elif defined(__s390x__)
    return {{ownClass, ownByteOrder, EM_S390}};
#elif defined(__loongarch64)
    return {{ownClass, ownByteOrder, EM_LOONGARCH}};
#else
    Q_UNUSED(ownClass);
    Q_UNUSED(ownByteOrder);
    return {};
#endif
}

QByteArray ElfProgramLoader::namedIn(QIODevice& program)
{
    return namedIn(program, runnable());
}

QByteArray ElfProgramLoader::namedIn(QIODevice& program, const QList<Kind>& kinds)
{
    const QByteArray header = readAt(program, 0, 64);
    if (!header.startsWith(ELFMAG))
        return QByteArray();
    const char elfClass = header.at(EI_CLASS);
    const char byteOrder = header.at(EI_DATA);
    if ((elfClass != ELFCLASS32 && elfClass != ELFCLASS64) || (byteOrder != ELFDATA2LSB && byteOrder != ELFDATA2MSB))
        return QByteArray();
    const bool wide = elfClass == ELFCLASS64;
    const bool bigEndian = byteOrder == ELFDATA2MSB;
    // A program for another machine, word size or byte order, or an ELF file
    // that is no program (an object, a core file), the system refuses as
    // such before it looks for a loader.
    const quint64 type = word(header, 16, 2, bigEndian);
    const quint64 machine = word(header, 18, 2, bigEndian);
    const bool runs = std::any_of(kinds.cbegin(), kinds.cend(), [&](const Kind& kind) {
        return kind.elfClass == elfClass && kind.byteOrder == byteOrder && kind.machine == machine;
    });
    if (!runs || (type != ET_EXEC && type != ET_DYN))
        return QByteArray();
    // The header's fields where the 32- and 64-bit layouts put them.
    const quint64 tableOffset = wide ? word(header, 32, 8, bigEndian) : word(header, 28, 4, bigEndian);
    const quint64 entrySize = word(header, wide ? 54 : 42, 2, bigEndian);
    const quint64 entries = word(header, wide ? 56 : 44, 2, bigEndian);
    // Entries of another size than the word size's (e_phentsize) the system
    // refuses; every field below lies inside an entry of the right size.
    const quint64 expectedEntrySize = wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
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
