#pragma once
// Programs whose start the system refuses for their loader or their header,
// made from a real one for the tests of the start's failure text.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <elf.h>
#include <spawn.h>
#include <sys/wait.h>

// A real program (/bin/true) whose loader path names `loader` instead; a
// shorter path, ended early by a NUL, as the system reads it. Empty when
// the program names no loader from /lib or /lib64 to replace.
inline QByteArray programWithLoader(const QByteArray& loader)
{
    QFile real(QStringLiteral("/bin/true"));
    if (!real.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray program = real.readAll();
    // The loader's path lies in the first page, after the headers.
    qsizetype at = program.left(4096).indexOf("/lib64/ld-");
    if (at < 0)
        at = program.left(4096).indexOf("/lib/ld-");
    if (at < 0)
        return QByteArray();
    const qsizetype length = program.indexOf('\0', at) - at;
    if (loader.size() > length)
        return QByteArray();
    program.replace(at, length, loader + QByteArray(length - loader.size(), '\0'));
    return program;
}

// A 32-bit little-endian program for `machine` (EM_386 runs on x86-64,
// EM_ARM on AArch64) naming `loader`, made from its bytes as no 32-bit
// compiler may be at hand: the ELF header, a table of a PT_INTERP and a
// PT_LOAD entry, and the loader's path. The system looks for the loader
// before it runs any of it.
inline QByteArray program32WithLoader(const QByteArray& loader, quint16 machine)
{
    const auto put = [](QByteArray& to, qsizetype at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            to[at + i] = char((value >> (8 * i)) & 0xff);
    };
    constexpr quint32 kBase = 0x08048000;
    constexpr qsizetype kTable = sizeof(Elf32_Ehdr);
    constexpr qsizetype kPath = kTable + 2 * sizeof(Elf32_Phdr);
    const QByteArray path = loader + '\0';
    QByteArray program(kPath, '\0');
    program += path;
    const auto size = quint32(program.size());
    program.replace(0, SELFMAG, ELFMAG);
    program[EI_CLASS] = ELFCLASS32;
    program[EI_DATA] = ELFDATA2LSB;
    program[EI_VERSION] = EV_CURRENT;
    put(program, 16, ET_EXEC, 2);
    put(program, 18, machine, 2);
    put(program, 20, EV_CURRENT, 4);
    put(program, 24, kBase + size, 4); // e_entry
    put(program, 28, quint32(kTable), 4); // e_phoff
    put(program, 40, sizeof(Elf32_Ehdr), 2);
    put(program, 42, sizeof(Elf32_Phdr), 2);
    put(program, 44, 2, 2); // e_phnum
    const qsizetype interp = kTable;
    put(program, interp, PT_INTERP, 4);
    put(program, interp + 4, quint32(kPath), 4);
    put(program, interp + 8, kBase + quint32(kPath), 4);
    put(program, interp + 12, kBase + quint32(kPath), 4);
    put(program, interp + 16, quint32(path.size()), 4);
    put(program, interp + 20, quint32(path.size()), 4);
    put(program, interp + 24, PF_R, 4);
    put(program, interp + 28, 1, 4);
    const qsizetype load = kTable + sizeof(Elf32_Phdr);
    put(program, load, PT_LOAD, 4);
    put(program, load + 8, kBase, 4);
    put(program, load + 12, kBase, 4);
    put(program, load + 16, size, 4);
    put(program, load + 20, size, 4);
    put(program, load + 24, PF_R | PF_X, 4);
    put(program, load + 28, 0x1000, 4);
    return program;
}

// The 32-bit machine whose programs this one's system runs too, or EM_NONE.
inline quint16 ownMachine32()
{
#if defined(__x86_64__)
    return EM_386;
#elif defined(__aarch64__)
    return EM_ARM;
#else
    return EM_NONE;
#endif
}

// A loader missing here of the name this machine's 32-bit programs give:
// /lib/ld-linux.so.2 (x86) where it is missing, else a path like it.
inline QByteArray missingLoader32()
{
    const QByteArray usual = ownMachine32() == EM_ARM ? "/lib/ld-linux-armhf.so.3" : "/lib/ld-linux.so.2";
    return QFile::exists(QFile::decodeName(usual)) ? "/no/such" + usual : usual;
}

// A half-word field of the ELF header, where either word size puts it.
enum class ElfHeaderField
{
    Type, // e_type
    Machine, // e_machine
    ProgramHeaderEntrySize, // e_phentsize
};

// `program` (an ELF file) with `field` set to `value`, in the file's own
// byte order; empty when it is too short to hold the header.
inline QByteArray withElfHeaderField(QByteArray program, ElfHeaderField field, quint16 value)
{
    if (program.size() < 64)
        return QByteArray();
    const bool wide = program.at(4) == 2;
    const bool bigEndian = program.at(5) == 2;
    const qsizetype at = field == ElfHeaderField::Type ? 16 : field == ElfHeaderField::Machine ? 18 : wide ? 54 : 42;
    program[at + (bigEndian ? 1 : 0)] = char(value & 0xff);
    program[at + (bigEndian ? 0 : 1)] = char(value >> 8);
    return program;
}

// The code the system refuses to start `program` with, as a real execve of
// it returns it; 0 when it starts (and has then ended).
inline int execRefusal(const QString& program)
{
    const QByteArray path = QFile::encodeName(program);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    char* const noEnvironment[] = {nullptr};
    pid_t child = 0;
    const int refusal = ::posix_spawn(&child, path.constData(), nullptr, nullptr, arguments, noEnvironment);
    if (refusal == 0)
        ::waitpid(child, nullptr, 0);
    return refusal;
}
