#pragma once
// One column of the current catalogue row, read as the bytes the driver
// hands over and decoded as UTF-8, and the checks and the escaped form that
// name a value to the user when it cannot be passed on exactly.

#include <QByteArray>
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
    // False when `text` holds a character that XML, and so the project file,
    // cannot carry (see xmlCarries).
    bool xmlCarried = true;
    // Only when `utf8` or `xmlCarried` is false: the bytes as read, to name
    // the value to the user.
    QByteArray bytes;

    // The value as the user is shown it: escapedName, or storedBytesName
    // for a value of a database read in its stored bytes.
    QString shown(bool storedBytes = false) const;
};

// Reads the whole text of column `column` (from 0) of the current row as
// narrow characters, which every connection hands over as UTF-8. Columns are
// read in ascending order, as every driver allows.
ColumnText qGetStringData(SQLHSTMT statement, int column);

// Whether XML 1.0 can carry the character: TAB, LF, CR, U+0020-U+D7FF,
// U+E000-U+FFFD and U+10000-U+10FFFF. The XML writer drops any other one.
bool xmlCarries(char32_t character);
// Whether XML 1.0 can carry every character of `text` (a lone surrogate
// counts as one it cannot).
bool xmlCarries(QStringView text);

// `bytes` to name a value to the user: each byte that is not part of a UTF-8
// character written \xHH, each character XML cannot carry \uHHHH, and '\'
// as "\\", so that every such name reads back to its bytes.
QString escapedName(QByteArrayView bytes);
// `bytes` of no character set to name a value to the user: escapedName's
// form, but every byte of 0x80 and above written \xHH, also where some
// happen to form a UTF-8 character.
QString storedBytesName(QByteArrayView bytes);
