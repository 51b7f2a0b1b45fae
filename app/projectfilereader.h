#pragma once
// Reads the system-schema list back from a project file (dunmere.xml) with a
// streaming reader that stops at a sane size and nesting depth, so a broken or
// hostile file can neither hang nor exhaust the wizard.

#include <QString>

class ProjectFileReader
{
public:
    // Deeper than any project file the wizard writes (four levels) by far.
    static constexpr int kMaxDepth = 64;
    // Larger than the project file of any real catalogue by far.
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    struct Result
    {
        // The file holds a SystemSchemas element; `text` is its whole text.
        bool found = false;
        QString text;
        // Why an existing file is no usable project file (no regular file,
        // not readable, malformed, too large, too deep, another root
        // element); empty when it is usable or when there is no file.
        QString problem;
    };

    static Result read(const QString& path);
};
