#pragma once
// The operating system's description for the information button.

#include <QString>

// The quoted value of the line `PRETTY_NAME="..."` of an os-release file;
// empty text when the file cannot be read or has no such line.
QString readOsPrettyName(const QString& osReleasePath = QStringLiteral("/etc/os-release"));
