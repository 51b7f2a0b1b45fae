#include "dbinfo/apiodbc.h"

#include "YVESqlWchar.h"

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

static_assert(std::is_same_v<SQLWCHAR, unsigned short>, "the bridge takes unixODBC's 16-bit SQLWCHAR");

namespace {

// The two conversions between Qt strings and SQLWCHAR (UTF-16LE) text go
// through the utility library's bridge, with UTF-8 in between.
using SqlWcharBuffer = std::unique_ptr<SQLWCHAR[]>;

// NUL-terminated copy for one call; null for an empty text.
SqlWcharBuffer toSqlWchar(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    const QByteArray utf8 = text.toUtf8();
    unsigned short* units = nullptr;
    long unitCount = 0;
    Yve::UTF8StringToSqlWchar(utf8.constData(), static_cast<long>(utf8.size()), &units, &unitCount);
    return SqlWcharBuffer(units);
}

// `length` in characters; the text ends at its first NUL.
QString fromSqlWchar(const SQLWCHAR* text, long length)
{
    if (!text || length <= 0)
        return {};
    const Yve::U8CString utf8 = Yve::SqlWcharToUTF8String(text, length * static_cast<long>(sizeof(SQLWCHAR)));
    return QString::fromUtf8(utf8.c_str(), static_cast<qsizetype>(utf8.GetByteLength()));
}

using OutputBuffer = std::array<SQLWCHAR, ApiODBC::kOutputBufferChars + 1>;

// The driver reports the full length even when it had to cut the text.
QString outputText(const OutputBuffer& buffer, long reportedChars)
{
    return fromSqlWchar(buffer.data(), std::min<long>(reportedChars, ApiODBC::kOutputBufferChars));
}

} // namespace

namespace ApiODBC {

SQLRETURN SQLExecDirectW(SQLHSTMT statement, const QString& text)
{
    const SqlWcharBuffer sql = toSqlWchar(text);
    return ::SQLExecDirectW(statement, sql.get(), SQL_NTS);
}

SQLRETURN SQLTablesW(SQLHSTMT statement, const QString& catalog, const QString& schema, const QString& table,
                     const QString& tableTypes)
{
    const SqlWcharBuffer catalogText = toSqlWchar(catalog);
    const SqlWcharBuffer schemaText = toSqlWchar(schema);
    const SqlWcharBuffer tableText = toSqlWchar(table);
    const SqlWcharBuffer typesText = toSqlWchar(tableTypes);
    return ::SQLTablesW(statement, catalogText.get(), catalogText ? SQL_NTS : 0, schemaText.get(),
                        schemaText ? SQL_NTS : 0, tableText.get(), SQL_NTS, typesText.get(), SQL_NTS);
}

QString SqlWcharToUTF8QString(const SQLWCHAR* text, long length)
{
    return fromSqlWchar(text, length);
}

SQLRETURN SQLDataSourcesW(SQLHENV environment, SQLUSMALLINT direction, QString& name, QString& description)
{
    OutputBuffer nameBuffer{};
    OutputBuffer descriptionBuffer{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    const SQLRETURN rc = ::SQLDataSourcesW(environment, direction, nameBuffer.data(), kOutputBufferChars, &nameLength,
                                           descriptionBuffer.data(), kOutputBufferChars, &descriptionLength);
    name = outputText(nameBuffer, nameLength);
    description = outputText(descriptionBuffer, descriptionLength);
    return rc;
}

SQLRETURN SQLDriverConnectW(SQLHDBC connection, SQLHWND window, const QString& connectionString,
                            QString& completedConnectionString, SQLUSMALLINT completion)
{
    const SqlWcharBuffer text = toSqlWchar(connectionString);
    OutputBuffer completed{};
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc = ::SQLDriverConnectW(connection, window, text.get(), SQL_NTS, completed.data(),
                                             kOutputBufferChars, &completedLength, completion);
    completedConnectionString = outputText(completed, completedLength);
    return rc;
}

SQLRETURN SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, QString& value)
{
    OutputBuffer buffer{};
    SQLSMALLINT lengthBytes = 0;
    // The buffer length of string information is a byte count.
    const SQLRETURN rc =
        ::SQLGetInfoW(connection, infoType, buffer.data(), kOutputBufferChars * sizeof(SQLWCHAR), &lengthBytes);
    value = lengthBytes > 0 ? fromSqlWchar(buffer.data(), kOutputBufferChars) : QString();
    return rc;
}

} // namespace ApiODBC
