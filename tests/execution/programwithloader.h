#pragma once
// Programs whose start the system refuses for their loader or their header,
// made from a real one for the tests of the start's failure text.

#include <QByteArray>
#include <QFile>
#include <QString>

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
