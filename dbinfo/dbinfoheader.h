#pragma once
// Header of the examined source database, filled by the source reader and
// written verbatim into the project file, with how its object names are made.

#include <QString>

namespace YvQtApp {
namespace Hollisk {

struct DbInfoHeader
{
    QString DatabaseName;
    QString DbmsType;
    QString DbmsName;
    QString DbmsVersion;
    QString MajorDbmsVersion;
    QString MinorDbmsVersion;
    QString DataDriverName;
    QString DataDriverVersion;
    QString ODBCVersion;
    QString active;
    // Not written: whether the object names carry parts the reader appended
    // after a backslash (DbmsTraits::namesCarryReaderParts), which the
    // writer turns into attributes. Otherwise each name is written whole.
    bool namesCarryReaderParts = false;
};

} // namespace Hollisk
} // namespace YvQtApp
