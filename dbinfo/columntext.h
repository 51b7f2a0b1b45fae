#pragma once
// One column of the current catalogue row, read as the bytes the driver
// hands over and decoded as UTF-8.

#include <QByteArrayView>
#include <QString>

#include <sqlext.h>

// One column of the current row as qGetStringData read it.
struct ColumnText
{
    // Empty for SQL NULL and after a failed read.
    QString text;
    bool isNull = false;
    // False when the driver refused the read; the diagnostic is on the statement.
    bool read = false;
    // False when the driver's bytes were not UTF-8: `text` holds U+FFFD for
    // each sequence that could not be decoded, the rest as it came.
    bool utf8 = true;
    // Only when `utf8` is false: the bytes with each one that is not part of
    // a UTF-8 character written \xHH (and '\' as "\\"), to name the value
    // to the user.
    QString escaped;
};

// Reads the whole text of column `column` (from 0) of the current row as
// narrow characters, which every connection hands over as UTF-8. Columns are
// read in ascending order, as every driver allows.
ColumnText qGetStringData(SQLHSTMT statement, int column);

// `bytes` with each byte that is not part of a UTF-8 character written \xHH
// and '\' as "\\", to name a value to the user.
QString escapedNotUtf8(QByteArrayView bytes);
