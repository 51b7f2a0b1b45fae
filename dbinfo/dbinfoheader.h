#pragma once
// Header of the examined source database, filled by the source reader and
// written verbatim into the project file.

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
};

} // namespace Hollisk
} // namespace YvQtApp
