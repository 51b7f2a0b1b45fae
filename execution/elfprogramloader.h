#pragma once
// The program loader an ELF program names (its PT_INTERP entry), read as the
// system reads it to start the program, so that a start the system refuses
// for a loader that cannot be run is told by the loader's name.

#include <QByteArray>
#include <QList>

class QIODevice;

namespace YvQtTasks {

class ElfProgramLoader
{
public:
    // What an ELF header says a program is built for: its word size
    // (EI_CLASS), byte order (EI_DATA) and machine (e_machine).
    struct Kind
    {
        char elfClass;
        char byteOrder;
        quint16 machine;
    };

    // The kinds of program this system runs: the wizard's own and, on a
    // 64-bit system that runs them too, its 32-bit programs. Empty where the
    // wizard does not know its machine.
    static QList<Kind> runnable();
    // The loader's path as `program` names it; empty when it is no ELF
    // program of a kind this system runs, names no loader, or its headers
    // are cut short, malformed or out of bounds. A program the system refuses
    // by its header alone names none: the system never looks for its loader.
    // Reads at most a few kilobytes, wherever the headers point.
    static QByteArray namedIn(QIODevice& program);
    // The same for a system that runs programs of `kinds`.
    static QByteArray namedIn(QIODevice& program, const QList<Kind>& kinds);
};

} // namespace YvQtTasks
