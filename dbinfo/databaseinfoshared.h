#pragma once
// What the files of DatabaseInfo share: the boxes' title and the ODBC
// success test.

#include <QString>

#include <sqlext.h>

namespace DatabaseInfoShared {

inline const QString kBoxTitle = QStringLiteral("Yvoran Hollisk");

inline bool succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

} // namespace DatabaseInfoShared
