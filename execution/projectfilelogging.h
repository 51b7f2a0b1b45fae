#pragma once
// The project file's category: the object groups written to dunmere.xml, and
// a file that could not be written.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProjectFile)
