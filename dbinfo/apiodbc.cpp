#include "dbinfo/apiodbc.h"

#include "YVESqlWchar.h"

#include <QByteArray>

#include <type_traits>
#include <vector>

static_assert(std::is_same_v<SQLWCHAR, unsigned short>, "the bridge takes unixODBC's 16-bit SQLWCHAR");

namespace {

// The longest UTF-8 form of kOutputBufferChars characters.
constexpr SQLSMALLINT kOutputBufferBytes = ApiODBC::kOutputBufferChars * 4;

// `length` in characters; the text ends at its first NUL.
QString fromSqlWchar(const SQLWCHAR* text, long length)
{
    if (!text || length <= 0)
        return {};
    const Yve::U8CString utf8 = Yve::SqlWcharToUTF8String(text, length * static_cast<long>(sizeof(SQLWCHAR)));
    return QString::fromUtf8(utf8.c_str(), static_cast<qsizetype>(utf8.GetByteLength()));
}

// A NUL-terminated UTF-8 copy for one call, kept alive by the caller.
class Utf8Text
{
public:
    explicit Utf8Text(const QString& text)
        : bytes(text.toUtf8())
        , empty(text.isEmpty())
    {
    }
    // Null for an empty text.
    SQLCHAR* get() { return empty ? nullptr : reinterpret_cast<SQLCHAR*>(bytes.data()); }

private:
    QByteArray bytes;
    bool empty;
};

// The length of the whole characters among the first `length` bytes.
qsizetype wholeUtf8Length(const char* text, qsizetype length)
{
    qsizetype lead = length;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return length;
    const unsigned char first = static_cast<unsigned char>(text[lead - 1]);
    const qsizetype needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return length - (lead - 1) < needed ? lead - 1 : length;
}

class OutputBuffer
{
public:
    SQLCHAR* data() { return bytes.data(); }
    // The driver reports the full length even when it had to cut the text; a
    // character cut in two is left out.
    QString text(SQLSMALLINT reportedBytes) const
    {
        if (reportedBytes <= 0)
            return {};
        const char* start = reinterpret_cast<const char*>(bytes.data());
        const qsizetype written = static_cast<qsizetype>(qstrnlen(start, uint(kOutputBufferBytes)));
        const qsizetype length =
            reportedBytes > written ? wholeUtf8Length(start, written) : static_cast<qsizetype>(reportedBytes);
        return QString::fromUtf8(start, length);
    }

private:
    std::vector<SQLCHAR> bytes = std::vector<SQLCHAR>(size_t(kOutputBufferBytes) + 2, 0);
};

} // namespace

namespace ApiODBC {

SQLRETURN SQLExecDirectW(SQLHSTMT statement, const QString& text)
{
    Utf8Text sql(text);
    return ::SQLExecDirect(statement, sql.get(), SQL_NTS);
}

SQLRETURN SQLTablesW(SQLHSTMT statement, const QString& catalog, const QString& schema, const QString& table,
                     const QString& tableTypes)
{
    Utf8Text catalogText(catalog);
    Utf8Text schemaText(schema);
    Utf8Text tableText(table);
    Utf8Text typesText(tableTypes);
    return ::SQLTables(statement, catalogText.get(), catalogText.get() ? SQL_NTS : 0, schemaText.get(),
                       schemaText.get() ? SQL_NTS : 0, tableText.get(), SQL_NTS, typesText.get(), SQL_NTS);
}

QString SqlWcharToUTF8QString(const SQLWCHAR* text, long length)
{
    return fromSqlWchar(text, length);
}

SQLRETURN SQLDataSourcesW(SQLHENV environment, SQLUSMALLINT direction, QString& name, QString& description)
{
    OutputBuffer nameBuffer;
    OutputBuffer descriptionBuffer;
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    const SQLRETURN rc = ::SQLDataSources(environment, direction, nameBuffer.data(), kOutputBufferBytes, &nameLength,
                                          descriptionBuffer.data(), kOutputBufferBytes, &descriptionLength);
    name = nameBuffer.text(nameLength);
    description = descriptionBuffer.text(descriptionLength);
    return rc;
}

SQLRETURN SQLDriverConnectW(SQLHDBC connection, SQLHWND window, const QString& connectionString,
                            QString& completedConnectionString, SQLUSMALLINT completion)
{
    Utf8Text text(connectionString);
    OutputBuffer completed;
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc = ::SQLDriverConnect(connection, window, text.get(), SQL_NTS, completed.data(),
                                            kOutputBufferBytes, &completedLength, completion);
    completedConnectionString = completed.text(completedLength);
    return rc;
}

SQLRETURN SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, QString& value)
{
    OutputBuffer buffer;
    SQLSMALLINT lengthBytes = 0;
    const SQLRETURN rc = ::SQLGetInfo(connection, infoType, buffer.data(), kOutputBufferBytes, &lengthBytes);
    // psqlodbcw answers narrow requests in UTF-16 once a wide call has been
    // made on the connection: none of ours is wide.
    value = buffer.text(lengthBytes);
    return rc;
}

} // namespace ApiODBC
