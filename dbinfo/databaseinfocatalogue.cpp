// DatabaseInfo's catalogue lists: the system schemas, the object kinds read
// through the query file or SQLTables, and the checks that a list was read
// whole.

#include "dbinfo/databaseinfo.h"

#include "dbinfo/apiodbc.h"
#include "dbinfo/counttext.h"
#include "dbinfo/databaseinfoshared.h"
#include "dbinfo/dbinfologging.h"
#include "dbinfo/objectkindqueries.h"

#include "BasicSqlCheck.h"
#include "DatabaseInfoHelper.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using YvQtApp::Hollisk::KindFunctions;
using YvQtApp::Hollisk::KindPackages;
using YvQtApp::Hollisk::KindStoredProcedures;
using YvQtApp::Hollisk::KindTables;
using YvQtApp::Hollisk::KindViews;

using DatabaseInfoShared::kBoxTitle;
using DatabaseInfoShared::succeeded;

void DatabaseInfo::setOracleSystemView(const QString& prefix)
{
    // The prefix becomes part of the view names in the SQL: only the two
    // dictionary families are accepted.
    oracleSystemView = prefix == QLatin1String("DBA") ? prefix : QStringLiteral("ALL");
}

QString DatabaseInfo::systemSchemaListFromText(const QString& text)
{
    // No quote survives, so a name can never close its literal.
    QString cleaned = text;
    for (const QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\''), QLatin1Char('"')})
        cleaned.remove(c);
    cleaned = cleaned.trimmed();
    QString separatorsOnly = cleaned;
    for (const QChar c : {QLatin1Char(';'), QLatin1Char('.'), QLatin1Char(',')})
        separatorsOnly.remove(c);
    if (separatorsOnly.trimmed().isEmpty())
        return QString();

    QStringList names;
    for (const QString& part : cleaned.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name.isEmpty() || BasicSqlCheck::CheckHasKeywordsStdString(name.toStdString()))
            continue;
        names.append(QStringLiteral("'%1'").arg(name));
    }
    return names.join(QStringLiteral(", "));
}

QString DatabaseInfo::defaultSystemSchemaList(int32_t type, int32_t subType, int32_t major, bool minimal)
{
    const auto widen = [](int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); };
    QStringList names;
    for (const Yve::U8CString& name :
         DatabaseInfoHelper::GetDefaultSystemSchemas(widen(type), widen(subType), widen(major), minimal))
        names.append(QStringLiteral("'%1'").arg(QString::fromUtf8(name.c_str(), qsizetype(name.GetByteLength()))));
    return names.join(QStringLiteral(", "));
}

void DatabaseInfo::SetSystemSchemas(bool found, const QString& text)
{
    if (!traits.systemSchemaList)
        return;
    QString list = systemSchemaListFromText(text);
    if (list.isEmpty())
        list = defaultSystemSchemaList(versionInfo.dbmsType, versionInfo.dbmsSubType, versionInfo.majorVersion, !found);
    queryParameters.insert(QStringLiteral("SystemSchemas"), list);
    systemSchemaText = list;
}

bool DatabaseInfo::fillObjectLists()
{
    bool ok = false;
    int major = getMajorDbmsVersion().toInt(&ok, 10);
    if (!ok)
        major = 0;
    qCDebug(lcDbInfo) << "Major version: " << major;
    const QString path = queryDirectory + queryFileName;
    qCDebug(lcDbInfo).noquote() << "Query file: " + path;
    queryReader = std::make_unique<XmlQueryReader>(path, major);
    allObjects.clear();

    // All objects of this family share the empty schema: reading every
    // database at once would mix them, so one database must be named.
    if (isMySqlFamily() && databaseName.isEmpty()) {
        DbInfoMessage box;
        box.kind = DbInfoMessage::Kind::NoDatabase;
        box.icon = DbInfoMessage::Icon::Warning;
        box.ownWindow = false;
        box.title = kBoxTitle;
        box.text = QObject::tr("The data source \"%1\" names no database, so there are no objects to list.\n\n"
                               "Name the database to assess with the \"Database\" keyword of the data source "
                               "(for example Database=sales in its entry in odbc.ini, or in the .dsn file), "
                               "then press Next again.")
                       .arg(connectionDsn);
        box.format = Qt::PlainText;
        box.buttons = QStringList{QObject::tr("OK")};
        writeLog(QStringLiteral("The data source names no database.\n"));
        show(box);
        clearConnectionOptions();
        return false;
    }
    checkUnicode();

    // The SQLite driver answers SQLTables on a file another program holds
    // with success and no rows, so a list could come back short unnoticed.
    // One read transaction, opened by a statement that does report the lock,
    // keeps the file as it is until every kind has been read.
    const bool sqliteReading = connectedDriver.isSqlite();
    if (sqliteReading && !beginSqliteReading())
        return false;
    const auto endSqliteReading = qScopeGuard([this, sqliteReading] {
        if (!sqliteReading || !hdbc.isConnected())
            return;
        OdbcHandle statement(SQL_HANDLE_STMT);
        if (succeeded(statement.allocate(hdbc.get())))
            ApiODBC::SQLExecDirectW(statement.get(), QStringLiteral("ROLLBACK"));
    });

    leftOutObjects.clear();
    for (int kind = 0; kind < YvQtApp::Hollisk::kDbObjectTypeCount; ++kind) {
        if (beforeKindRead)
            beforeKindRead(kind);
        ObjectsEntry entry;
        bool found = false;
        if (!getObjectsMap(entry, kind, found))
            return false;
        if (found)
            allObjects.insert(YvQtApp::Hollisk::dbObjectTypeName(kind), entry);
    }
    // One box for the whole reading, after every kind has been read.
    if (!leftOutObjects.isEmpty())
        tellNotUtf8Text(leftOutObjects);
    return true;
}

bool DatabaseInfo::beginSqliteReading()
{
    // A deferred transaction takes the file's shared lock at its first read
    // and keeps it until it ends: no other program can then take the file.
    hstmt.allocate(hdbc.get());
    SQLRETURN rc = hstmt ? ApiODBC::SQLExecDirectW(hstmt.get(), QStringLiteral("BEGIN")) : SQL_ERROR;
    if (succeeded(rc)) {
        hstmt.allocate(hdbc.get());
        rc = hstmt ? ApiODBC::SQLExecDirectW(hstmt.get(), QStringLiteral("SELECT count(*) FROM sqlite_master"))
                   : SQL_ERROR;
    }
    if (succeeded(rc)) {
        hstmt.reset();
        return true;
    }
    const short handleType = hstmt ? SQL_HANDLE_STMT : SQL_HANDLE_DBC;
    const QString dataSource = connectionDsn;
    writeLog(QStringLiteral("\nThe database file could not be read; the object lists are not used.\n"));
    allObjects.clear();
    clearConnectionOptions();
    if (!showSqliteFailure(connectedDriver, dataSource, handleType)) {
        const QString reason = diagnose(handleType, 0, nullptr, true);
        showConnectionError(QObject::tr("The file \"%1\" of the data source \"%2\" could not be read.\n%3")
                                .arg(connectedDriver.databaseFile(), dataSource, reason));
    }
    hstmt.reset();
    disconnect();
    return false;
}

QString DatabaseInfo::sqlLiteralText(const QString& value) const
{
    QString text = value;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    // MySQL and MariaDB also take the backslash as an escape in literals.
    if (traits.mySqlFamily)
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return text;
}

QMap<QString, QString> DatabaseInfo::catalogueQueryParameters(int kindIndex) const
{
    QMap<QString, QString> params{
        {QStringLiteral("QueryName"), QString::fromLatin1(YvQtApp::Hollisk::kDbObjectQueryName[size_t(kindIndex)])},
        {QStringLiteral("ObjectPattern"), QStringLiteral("%")},
        {QStringLiteral("ObjectPatternOperator"), QStringLiteral("like")},
        {QStringLiteral("SchemaPattern"), QStringLiteral("%")},
        {QStringLiteral("SchemaPatternOperator"), QStringLiteral("like")},
        {QStringLiteral("withbody"), QStringLiteral("false")},
        {QStringLiteral("subtype"), getSubType()},
        {QStringLiteral("DatabaseName"), sqlLiteralText(databaseName)},
        {QStringLiteral("useNextvalForSequence"), QStringLiteral("false")},
        {QStringLiteral("PrecacheMode"), QStringLiteral("true")},
    };
    if (traits.systemViewPrefix)
        params.insert(QStringLiteral("Access"), oracleSystemView);
    if (traits.firebirdDialects && kindIndex == KindTables && firebirdDialect == QLatin1String("1"))
        params.insert(QStringLiteral("QueryName"), QStringLiteral("YVDB_QUERY_TABLELIST_LOW_DIALECT"));
    for (auto it = queryParameters.cbegin(); it != queryParameters.cend(); ++it)
        params.insert(it.key(), it.value());
    // DB2 and Oracle queries keep their system schemas out with a NOT IN list,
    // which must not be empty even when no list was set.
    if (traits.systemSchemaList && params.value(QStringLiteral("SystemSchemas")).isEmpty())
        params.insert(
            QStringLiteral("SystemSchemas"),
            defaultSystemSchemaList(versionInfo.dbmsType, versionInfo.dbmsSubType, versionInfo.majorVersion, true));
    return params;
}

bool DatabaseInfo::getObjectsMap(ObjectsEntry& entry, int kindIndex, bool& found)
{
    QMap<QString, QString> params = catalogueQueryParameters(kindIndex);
    lastQuery = queryReader ? queryReader->findQuery(params) : QString();
    qCDebug(lcDbInfo).noquote() << params.value(QStringLiteral("QueryName")) + QStringLiteral(" = ") + lastQuery;
    const QString kindName = YvQtApp::Hollisk::dbObjectTypeName(kindIndex);
    writeLog(QStringLiteral("\nData type: %1\n").arg(kindName));
    found = false;
    entry.first.clear();

    if (lastQuery.isEmpty()) {
        // Without a query, tables and views come from the ODBC catalogue.
        if (kindIndex == KindTables || kindIndex == KindViews) {
            found = true;
            checkUnicode();
            return getSqlTables(entry, kindIndex == KindTables ? Tables : Views);
        }
        return true;
    }

    found = true;
    writeLog(QStringLiteral("Query: \"%1\"\n").arg(lastQuery.trimmed()));
    writeLog(QStringLiteral("Objects:\n"));

    hstmt.allocate(hdbc.get());
    const SQLRETURN rc = hstmt ? ApiODBC::SQLExecDirectW(hstmt.get(), lastQuery) : SQL_ERROR;
    if (!succeeded(rc)) {
        // Read the diagnostic before the handle that holds it goes.
        bool proceed = true;
        const short handleType = hstmt ? SQL_HANDLE_STMT : SQL_HANDLE_DBC;
        entry.first = diagnose(handleType, kindIndex, &proceed, true);
        return endFailedList(handleType, entry.first, proceed);
    }

    const YvQtApp::Hollisk::ObjectQueryColumns columns = YvQtApp::Hollisk::kDbObjectQueryIndex[size_t(kindIndex)];
    const bool iSeries = traits.iSeriesObjects;
    const bool temporalTables = kindIndex == KindTables && traits.temporalTables;
    // A result without the columns the list reads is refused here: some
    // drivers (MariaDB's) crash when asked for a column that is not there.
    int neededColumns = std::max(columns.schema, columns.name) + 1;
    if (temporalTables)
        neededColumns = std::max(neededColumns, 4);
    if (iSeries && (kindIndex == KindTables || kindIndex == KindViews))
        neededColumns = std::max(neededColumns, columns.further + 1);
    if (iSeries && kindIndex == KindStoredProcedures)
        neededColumns = std::max(neededColumns, 3);
    SQLSMALLINT resultColumns = 0;
    const bool columnsCounted = succeeded(SQLNumResultCols(hstmt.get(), &resultColumns));
    if (!columnsCounted && connectionLost(SQL_HANDLE_STMT))
        return listFailed(entry, kindIndex);
    if (!columnsCounted || resultColumns < neededColumns) {
        entry.first =
            countText(&QObject::tr, resultColumns,
                      QT_TRANSLATE_NOOP("QObject", "The catalogue query of %1 gives 1 column; the list reads %2."),
                      QT_TRANSLATE_N_NOOP("QObject", "The catalogue query of %1 gives %Ln columns; the list reads %2."))
                .arg(kindName, QString::number(neededColumns));
        writeLog(QStringLiteral("\n%1\n").arg(entry.first));
        DbInfoMessage box;
        box.kind = DbInfoMessage::Kind::DriverWarning;
        box.icon = DbInfoMessage::Icon::Warning;
        box.title = kBoxTitle;
        box.text = entry.first;
        box.format = Qt::PlainText;
        box.buttons = QStringList{QObject::tr("OK")};
        show(box);
        hstmt.reset();
        return true;
    }

    QStringList db2SystemSchemas;
    if (traits.db2SystemSchemas) {
        for (QString part : systemSchemaText.split(QLatin1Char(' '))) {
            part.remove(QLatin1Char(','));
            part.remove(QLatin1Char('\''));
            db2SystemSchemas.append(part);
        }
    }

    SQLHSTMT statement = hstmt.get();
    // A read the driver refuses ends the list with its diagnostic as the
    // kind's error text; the rows read before it stay.
    bool readFailed = false;
    // A row holding text that is not UTF-8, or a character the project file
    // cannot carry, is left out: its name could only be passed on as another
    // one. `kept` receives the column, to name the object by.
    LeftOutObject row;
    auto read = [&](int columnNumber, ColumnText* kept = nullptr) {
        if (readFailed)
            return QString();
        ColumnText column = qGetStringData(statement, columnNumber - 1);
        if (!column.read)
            readFailed = true;
        row.notUtf8 = row.notUtf8 || !column.utf8;
        row.notXml = row.notXml || !column.xmlCarried;
        const QString text = column.text;
        if (kept)
            *kept = std::move(column);
        return text;
    };
    QList<LeftOutObject> leftOut;
    // Procedures stored so far per schema and plain name (iSeries overloads).
    QHash<QString, int> storedProcedures;
    SQLRETURN fetched = SQL_SUCCESS;
    // The object lines of dbinfo.log go out once per kind, not once per row:
    // large catalogues would otherwise spend their time in flushes.
    QString objectLines;
    // Success with information (a truncated value, a driver notice) is a row
    // like any other: the columns are read whole below.
    while (succeeded(fetched = SQLFetch(statement))) {
        row = LeftOutObject{kindIndex, QString(), false, false};
        ColumnText schemaColumn;
        ColumnText nameColumn;
        const QString schema = columns.schema >= 0 ? catalogueName(read(columns.schema + 1, &schemaColumn)) : QString();
        QString name = catalogueName(read(columns.name + 1, &nameColumn));
        if (temporalTables)
            name += formTemporalLabel(read(4));
        if (iSeries && (kindIndex == KindTables || kindIndex == KindViews)) {
            const QString kind = read(columns.further + 1);
            if (kind == QLatin1String("0"))
                name += kindIndex == KindTables ? QStringLiteral("\\Table") : QStringLiteral("\\View");
            else if (kind == QLatin1String("1"))
                name += kindIndex == KindTables ? QStringLiteral("\\Physical File") : QStringLiteral("\\Logical File");
        }
        QString plainName;
        if (iSeries && kindIndex == KindStoredProcedures) {
            // Overloads share a name: the specific name tells them apart,
            // and a running number keeps them distinct in the list.
            plainName = schema + QChar(0) + name;
            const int sameName = storedProcedures.value(plainName);
            name += QLatin1Char('\\') + read(3);
            if (sameName != 0)
                name += QStringLiteral("\\(%1)").arg(sameName + 1);
        }
        if (readFailed)
            break;
        if (row.notUtf8 || row.notXml) {
            bool bytesShown = false;
            row.name = objectShown(schemaColumn, nameColumn, &bytesShown);
            row.notUtf8 = row.notUtf8 || bytesShown;
            leftOut.append(row);
            continue;
        }
        if (traits.db2SystemSchemas && db2SystemSchemas.contains(schema))
            continue;
        entry.second.insert(schema, name);
        if (!plainName.isEmpty())
            ++storedProcedures[plainName];
        objectLines += schema + QLatin1Char('.') + name + QLatin1Char('\n');
    }
    writeLog(objectLines);
    logLeftOut(leftOut);
    if (readFailed || fetched != SQL_NO_DATA)
        return listFailed(entry, kindIndex);
    hstmt.reset();
    return true;
}

QString DatabaseInfo::objectShown(const ColumnText& schema, const ColumnText& name, bool* bytesShown) const
{
    // Stored bytes are of no character set: none of them is shown as a letter.
    const bool storedBytes = nameOrigin == NameOrigin::StoredBytes;
    const QString shown = schema.text.isEmpty()
                              ? name.shown(storedBytes)
                              : schema.shown(storedBytes) + QLatin1Char('.') + name.shown(storedBytes);
    const auto ascii = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    *bytesShown = !schema.utf8 || !name.utf8 || (storedBytes && !(ascii(schema.text) && ascii(name.text)));
    return shown;
}

QString DatabaseInfo::catalogueName(const QString& text) const
{
    return traits.paddedNames ? text.trimmed() : text;
}

void DatabaseInfo::logLeftOut(const QList<LeftOutObject>& objects)
{
    if (objects.isEmpty())
        return;
    QString lines = QStringLiteral("Left out, not UTF-8 or holding characters the project file cannot carry:\n");
    for (const LeftOutObject& object : objects)
        lines += object.name + QLatin1Char('\n');
    writeLog(lines);
    leftOutObjects += objects;
}

bool DatabaseInfo::listFailed(ObjectsEntry& entry, int kindIndex)
{
    bool proceed = true;
    entry.first = diagnose(SQL_HANDLE_STMT, kindIndex, &proceed, true);
    if (entry.first.isEmpty())
        entry.first = QObject::tr("The ODBC driver stopped the list without giving a reason.");
    writeLog(QStringLiteral("\n%1\n").arg(entry.first));
    return endFailedList(SQL_HANDLE_STMT, entry.first, proceed);
}

bool DatabaseInfo::endFailedList(short handleType, const QString& diagnostic, bool proceed)
{
    // Asked before the statement goes: the loss is read from its diagnostics.
    const bool lost = connectionLost(handleType);
    hstmt.reset();
    if (lost)
        return readingLost(diagnostic);
    if (proceed)
        return true;
    clearConnectionOptions();
    return false;
}

bool DatabaseInfo::connectionLost(short handleType) const
{
    // Class 08 is "connection exception" in every driver's SQLSTATEs.
    const SQLHANDLE handle = handleOf(handleType);
    for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        SQLCHAR message[1] = {};
        if (!succeeded(SQLGetDiagRec(handleType, handle, record, state, &nativeError, message, 0, &length)))
            break;
        if (state[0] == '0' && state[1] == '8')
            return true;
    }
    // Some drivers report the end of the connection under a state of their
    // own (PostgreSQL's 57P01 for an ended backend, MariaDB's HY018 for a
    // killed connection, or no record at all) but know that it is gone.
    SQLUINTEGER dead = SQL_CD_FALSE;
    return hdbc && succeeded(SQLGetConnectAttr(hdbc.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

bool DatabaseInfo::readingLost(const QString& diagnostic)
{
    const QString dataSource = connectionDsn;
    writeLog(QStringLiteral("\nThe connection was lost; the object lists are not used.\n"));
    allObjects.clear();
    clearConnectionOptions();
    disconnect();
    showConnectionError(QObject::tr("The connection to the data source \"%1\" was lost while its objects were "
                                    "read. The object lists are incomplete, so none of them is used.\n%2")
                            .arg(dataSource, diagnostic));
    return false;
}

bool DatabaseInfo::getSqlTables(ObjectsEntry& entry, int types)
{
    writeLog(QStringLiteral("Function: SQLTables()\n"));
    writeLog(QStringLiteral("Objects:\n"));
    entry.first.clear();
    const int kindIndex = (types & Views) && !(types & Tables) ? 1 : 0;

    hstmt.allocate(hdbc.get());
    if (!hstmt) {
        bool proceed = true;
        entry.first = diagnose(SQL_HANDLE_DBC, kindIndex, &proceed, true);
        writeLog(QStringLiteral("\n%1\n").arg(entry.first));
        if (connectionLost(SQL_HANDLE_DBC))
            return readingLost(entry.first);
        return proceed;
    }
    const SQLRETURN attribute =
        SQLSetStmtAttr(hstmt.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
    if (attribute != SQL_SUCCESS) {
        entry.first = diagnose(SQL_HANDLE_STMT, 0, nullptr, true);
        writeLog(QStringLiteral("set attr error. %1\n").arg(entry.first));
        if (attribute == SQL_ERROR) {
            const bool lost = connectionLost(SQL_HANDLE_STMT);
            hstmt.reset();
            return lost ? readingLost(entry.first) : true;
        }
    }

    QStringList typeList;
    if (types & Tables)
        typeList.append(QStringLiteral("TABLE"));
    if (types & Views)
        typeList.append(QStringLiteral("VIEW"));
    if (types & SystemTables)
        typeList.append(QStringLiteral("SYSTEM TABLE"));
    if (!succeeded(ApiODBC::SQLTablesW(hstmt.get(), QString(), QString(), QString(), typeList.join(QLatin1Char(',')))))
        return listFailed(entry, kindIndex);

    SQLRETURN fetched = SQL_SUCCESS;
    QString objectLines;
    QList<LeftOutObject> leftOut;
    bool readFailed = false;
    while (succeeded(fetched = SQLFetchScroll(hstmt.get(), SQL_FETCH_NEXT, 0))) {
        const ColumnText schema = qGetStringData(hstmt.get(), 1);
        const ColumnText name = schema.read ? qGetStringData(hstmt.get(), 2) : ColumnText{};
        if (!name.read) {
            readFailed = true;
            break;
        }
        const bool notUtf8 = !schema.utf8 || !name.utf8;
        const bool notXml = !schema.xmlCarried || !name.xmlCarried;
        if (notUtf8 || notXml) {
            bool bytesShown = false;
            const QString shown = objectShown(schema, name, &bytesShown);
            leftOut.append(LeftOutObject{kindIndex, shown, bytesShown, notXml});
            continue;
        }
        objectLines += schema.text + QLatin1Char('.') + name.text + QLatin1Char('\n');
        entry.second.insert(schema.text, name.text);
    }
    writeLog(objectLines);
    logLeftOut(leftOut);
    if (readFailed || fetched != SQL_NO_DATA)
        return listFailed(entry, kindIndex);
    hstmt.reset();
    return true;
}

void DatabaseInfo::checkUnicode()
{
    // Once per connection: the next source may sit behind a driver that
    // converts differently.
    if (unicodeChecked)
        return;
    writeLog(QStringLiteral("checkUnicode():\n"));

    struct Conversion
    {
        SQLUSMALLINT infoType;
        SQLUINTEGER bit;
        const char* logLine;
    };
    const Conversion conversions[] = {
        {SQL_CONVERT_CHAR, SQL_CVT_WCHAR, "SQL_CONVERT_CHAR\n\n"},
        {SQL_CONVERT_VARCHAR, SQL_CVT_WVARCHAR, "SQL_CONVERT_VARCHAR\n\n"},
        {SQL_CONVERT_LONGVARCHAR, SQL_CVT_WLONGVARCHAR, "SQL_CONVERT_LONGVARCHAR\n\n"},
    };
    for (const Conversion& conversion : conversions) {
        SQLUINTEGER mask = 0;
        if (succeeded(SQLGetInfo(hdbc.get(), conversion.infoType, &mask, sizeof mask, nullptr)) &&
            (mask & conversion.bit))
            writeLog(QString::fromLatin1(conversion.logLine));
    }

    // What the driver makes of a literal, narrow and wide: for dbinfo.log only.
    const QByteArray probe = traits.literalProbe;
    for (const bool wide : {false, true}) {
        hstmt.allocate(hdbc.get());
        if (!hstmt)
            break;
        QByteArray sql = probe;
        if (SQLExecDirect(hstmt.get(), reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS) != SQL_SUCCESS)
            continue;
        writeLog(QStringLiteral("SQLExecDirect\n"));
        if (SQLFetch(hstmt.get()) != SQL_SUCCESS)
            continue;
        char buffer[20] = {};
        SQLLEN indicator = 0;
        if (!wide) {
            writeLog(QStringLiteral("SQLGetData SQLCHAR buf\n"));
            if (SQLGetData(hstmt.get(), 1, SQL_C_CHAR, buffer, sizeof buffer, &indicator) == SQL_SUCCESS) {
                QString line;
                for (int i = 0; i < 10; ++i)
                    line += (buffer[i] ? QString(QLatin1Char(buffer[i])) : QStringLiteral("\\0")) + QLatin1Char(' ');
                writeLog(line + QLatin1Char('\n'));
            }
        } else {
            writeLog(QStringLiteral("SQLGetData SQLWCHAR buf\n"));
            if (SQLGetData(hstmt.get(), 1, SQL_C_WCHAR, buffer, sizeof buffer, &indicator) == SQL_SUCCESS) {
                SQLWCHAR units[10];
                std::memcpy(units, buffer, sizeof units);
                QString spaced;
                QString joined;
                for (const SQLWCHAR unit : units) {
                    spaced += (unit ? QString::number(unit) : QStringLiteral("\\0")) + QLatin1Char(' ');
                    joined += QString::number(unit);
                }
                writeLog(spaced + QLatin1Char('\n'));
                writeLog(joined + QLatin1Char('\n'));
                const bool isTest = ApiODBC::SqlWcharToUTF8QString(units, 10) == QLatin1String("test");
                writeLog(QStringLiteral("testWChar = %1\n").arg(isTest ? 1 : 0));
            }
        }
    }
    hstmt.reset();
    unicodeChecked = true;
}

QStringList DatabaseInfo::defaultSystemSchemas() const
{
    // Signed values widened with their sign: an unknown subtype of -1 stays -1.
    const auto widen = [](int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); };
    const CDatabaseInfoHelper::SchemaList defaults = DatabaseInfoHelper::GetDefaultSystemSchemas(
        widen(versionInfo.dbmsType), widen(versionInfo.dbmsSubType), widen(versionInfo.majorVersion), false);
    QStringList names;
    for (const auto& name : defaults)
        names << QString::fromUtf8(name.c_str());
    return names;
}
