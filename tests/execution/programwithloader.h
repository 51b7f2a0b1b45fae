#pragma once
// Programs whose start the system refuses for their loader, made from a real
// one for the tests of the start's failure text.

#include <QByteArray>
#include <QFile>
#include <QString>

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
