#pragma once
// The program loader an ELF program names (its PT_INTERP entry), read as the
// system reads it to start the program, so that a start the system refuses
// for a loader that cannot be run is told by the loader's name.

#include <QByteArray>

class QIODevice;

namespace YvQtTasks {

class ElfProgramLoader
{
public:
    // The loader's path as `program` names it; empty when it is no ELF
    // program, names no loader, or its headers are cut short or out of
    // bounds. Reads at most a few kilobytes, wherever the headers point.
    static QByteArray namedIn(QIODevice& program);
};

} // namespace YvQtTasks
