#pragma once
// Reading the wizard's own files (the project file, the settings file) when
// they may be anything a person or a program left under that name: only a
// regular file is read, never a FIFO that would block the window or a device
// that never ends; what cannot be used is moved aside, not overwritten.

#include <QString>

class QFile;

class RegularFile
{
public:
    // Opens `path` read-only when it is a regular file (links followed),
    // without ever waiting on it; for anything else the reason it is refused.
    // A file that is missing or cannot be opened is left closed with no
    // reason; for one that is there but cannot be opened, `openError` (when
    // given) gets the system's reason.
    static QString open(const QString& path, QFile& file, QString* openError = nullptr);

    // Moves a broken file aside ("dunmere.xml" becomes "dunmere.xml.broken",
    // then ".broken-2" ...), so writing a new one loses nothing; a link is
    // moved itself, never what it leads to. Returns the new path, or empty
    // when the move failed.
    static QString setAside(const QString& path);
};
