// DatabaseInfo: the live ODBC session (data sources, connection, server
// information, diagnostics) and the dbinfo.log it writes. The catalogue lists
// are read in databaseinfocatalogue.cpp.

#include "dbinfo/databaseinfo.h"

#include "dbinfo/apiodbc.h"
#include "dbinfo/checkedfilewriter.h"
#include "dbinfo/databaseinfoshared.h"
#include "dbinfo/dbinfologging.h"
#include "dbinfo/objectkindqueries.h"
#include "dbinfo/utf8environment.h"

#include "BasicSqlCheck.h"
#include "DatabaseInfoHelper.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

#include <odbcinst.h>
#include <odbcinstext.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <vector>

// The informer's traces: connection steps, server information, queries.
Q_LOGGING_CATEGORY(lcDbInfo, "hollisk.dbinfo", QtInfoMsg)

using YvQtApp::Hollisk::KindFunctions;
using YvQtApp::Hollisk::KindPackages;
using YvQtApp::Hollisk::KindStoredProcedures;
using YvQtApp::Hollisk::KindTables;
using YvQtApp::Hollisk::KindViews;

using DatabaseInfoShared::kBoxTitle;
using DatabaseInfoShared::succeeded;

namespace {

const QString kDefaultSupportContact = QStringLiteral("support@yvoran.com");

// Diagnostic messages are read into this many bytes first; a longer one is
// read again with more room.
constexpr SQLSMALLINT kDiagnosticBytes = 2048;
constexpr WORD kInstallerErrorBytes = 4096;

// Passwords shorter than this are not blanked out of driver messages: doing
// so would garble every message that happens to hold those few characters.
constexpr int kMinimumHiddenPasswordLength = 4;

// The native error of the first diagnostic record; 0 when there is none.
SQLINTEGER firstNativeError(short handleType, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    SQLCHAR message[1] = {};
    if (handle == SQL_NULL_HANDLE ||
        !succeeded(SQLGetDiagRec(handleType, handle, 1, state, &nativeError, message, 0, &length)))
        return 0;
    return nativeError;
}

} // namespace

DatabaseInfo::DatabaseInfo(DbInfoMessageHandler handler)
    : supportContact(kDefaultSupportContact)
    , messageHandler(std::move(handler))
{
    // Before the first ODBC call (main has done it already; tests and tools
    // start here). The connections ask for UTF-8 themselves too, but a
    // driver that is not asked follows the locale.
    if (!Utf8Environment::settle())
        qCWarning(lcDbInfo) << "No UTF-8 locale for LC_CTYPE; drivers may convert text to"
                            << std::setlocale(LC_CTYPE, nullptr);
    getDsnDescription();
}

DatabaseInfo::~DatabaseInfo()
{
    disconnect();
}

void DatabaseInfo::setMessageHandler(DbInfoMessageHandler handler)
{
    messageHandler = std::move(handler);
}

bool DatabaseInfo::show(const DbInfoMessage& message) const
{
    if (messageHandler)
        return messageHandler(message);
    qCWarning(lcDbInfo).noquote() << message.title << message.text;
    return message.buttons.size() < 2;
}

void DatabaseInfo::getDsnDescription()
{
    dsnDescriptions.clear();
    OdbcHandle environment(SQL_HANDLE_ENV);
    if (!succeeded(environment.allocate(SQL_NULL_HANDLE)))
        return;
    if (!succeeded(
            SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
        return;
    // FETCH_NEXT from the start walks the user and then the system data sources.
    QString name;
    QString description;
    while (succeeded(ApiODBC::SQLDataSourcesW(environment.get(), SQL_FETCH_NEXT, name, description))) {
        dsnDescriptions.insert(name, description);
        qCDebug(lcDbInfo).noquote() << "DSN: " + name + ", Description: " + description;
    }
}

void DatabaseInfo::createNewDSN()
{
    // The installer takes its own window record, not a native window id; an
    // empty UI name lets it choose its dialog plugin and pass it no window.
    ODBCINSTWND window;
    std::memset(&window, 0, sizeof window);
    if (SQLCreateDataSource(reinterpret_cast<HWND>(&window), nullptr))
        return;

    std::array<char, kInstallerErrorBytes + 1> message{};
    DWORD code = 0;
    WORD length = 0;
    SQLInstallerError(1, &code, message.data(), kInstallerErrorBytes, &length);
    const QString text = QString::fromUtf8(message.data(), qsizetype(qstrnlen(message.data(), kInstallerErrorBytes)));

    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::DsnCreationError;
    box.icon = DbInfoMessage::Icon::Warning;
    box.ownWindow = false;
    box.title = QObject::tr("DSN Creation Error Dialog");
    box.text = QObject::tr("<b>New DSN wasn't created!</b><br>%1").arg(text.toHtmlEscaped());
    box.format = Qt::RichText;
    box.buttons = QStringList{QObject::tr("Close")};
    show(box);
}

void DatabaseInfo::startLog(const QString& directory)
{
    logDirectory = directory;
    QDir().mkpath(directory);
    createLog();
}

void DatabaseInfo::createLog()
{
    const QString path = logDirectory + QStringLiteral("/dbinfo.log");
    qCDebug(lcDbInfo).noquote() << "Log file path: " + path;
    if (logWriter)
        logWriter->commit();
    logWriter = std::make_unique<CheckedFileWriter>(path, CheckedFileWriter::Mode::Log);
    if (!logWriter->open()) {
        tellLogFailure();
        logWriter.reset();
    }
}

void DatabaseInfo::writeLog(QString text)
{
    // After a failed write the log is given up: the user was told once.
    if (!logWriter || logWriter->failed())
        return;
    if (!logWriter->write(hidePassword(std::move(text)).toUtf8()))
        tellLogFailure();
}

void DatabaseInfo::tellLogFailure()
{
    const QString path = logDirectory + QStringLiteral("/dbinfo.log");
    const QString reason = logWriter ? logWriter->errorString() : QString();
    qCWarning(lcDbInfo).noquote() << "dbinfo.log:" << path << reason;
    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::LogWriteError;
    box.icon = DbInfoMessage::Icon::Warning;
    box.ownWindow = false;
    box.title = QStringLiteral("Yvoran Hollisk");
    box.text = QObject::tr("The log file \"%1\" could not be written: %2.\n"
                           "Reading the source database goes on without it.")
                   .arg(QDir::toNativeSeparators(path), reason);
    show(box);
}

bool DatabaseInfo::connect(const QString& dataSource, const QString& user, const QString& password)
{
    // A connection left open by an earlier run is closed, not leaked.
    disconnect();
    unicodeChecked = false;
    notUtf8Told = false;
    ownBytesEncoding.clear();
    leftOutObjects.clear();

    // Refused before any driver is called: over-long values crash some drivers.
    const QString refused = loginValuesProblem(dataSource, user, password);
    if (!refused.isEmpty()) {
        clearConnectionOptions();
        showConnectionError(refused);
        return false;
    }

    connectionDsn = dataSource;
    connectionUser = user;
    connectionPassword = password;
    passwordToHide = password;
    connectionString = connectionStringFor(dataSource, user, QStringLiteral("***"));
    qCDebug(lcDbInfo).noquote() << "Connecting:" << connectionString;

    QString driverConnectionString = connectionStringFor(dataSource, user, password);
    const bool fileDataSource = dataSource.endsWith(QStringLiteral(".dsn"));
    if (fileDataSource) {
        // The file's keys go into the string here, each value quoted as it
        // needs: unixODBC's own FILEDSN reading cuts a value at its first ';'.
        // A missing file or driver is told as such, not as an unknown source.
        QString problem;
        driverConnectionString = fileDataSourceConnectionString(dataSource, user, password, &problem);
        if (driverConnectionString.isEmpty()) {
            clearConnectionOptions();
            showConnectionError(problem);
            return false;
        }
    }
    // Checks and keywords that the data source's driver needs before it is
    // called: a missing SQLite file, a login value a driver without braces
    // would split, UTF-8 text and a login timeout it only takes as keywords.
    const DataSourceDriver driver = DataSourceDriver::fromConnectionString(driverConnectionString);
    QString sourceProblem = driver.problemBeforeConnect(dataSource);
    if (sourceProblem.isEmpty())
        sourceProblem = separatorProblem(driver.traits(), dataSource, user, password);
    if (!sourceProblem.isEmpty()) {
        clearConnectionOptions();
        showConnectionError(sourceProblem);
        return false;
    }
    if (!driver.traits().bracesHonoured && !fileDataSource)
        driverConnectionString = connectionStringFor(dataSource, user, password, false);
    driverConnectionString.prepend(driver.leadingKeywords(kLoginTimeoutSeconds));
    driverConnectionString += driver.traits().utf8Keyword + driver.loginKeywords();
    // The longest one it may be handed: the connect again in a database's own bytes.
    const qsizetype longest = driverConnectionString.size() + driver.ownBytesKeywords().size();
    if (longest > kMaxConnectionStringLength) {
        clearConnectionOptions();
        showConnectionError(QObject::tr("The connection string of the data source has %1 characters; at most %2 "
                                        "are accepted. Please shorten the entries of the data source.")
                                .arg(longest)
                                .arg(kMaxConnectionStringLength));
        return false;
    }

    henv.allocate(SQL_NULL_HANDLE);
    if (henv) {
        SQLSetEnvAttr(henv.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        hdbc.allocate(henv.get());
    }
    if (hdbc)
        SQLSetConnectAttr(hdbc.get(), SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kLoginTimeoutSeconds), 0);
    SQLRETURN rc = SQL_ERROR;
    QString completed;
    if (hdbc)
        rc = ApiODBC::SQLDriverConnectW(hdbc.get(), nullptr, driverConnectionString, completed, SQL_DRIVER_NOPROMPT);
    QString refusal;
    if (!succeeded(rc) && hdbc && refusedForNoConversion(driver.traits())) {
        // Its own bytes, then: the encoding asked of the server tells
        // whether that was the cause.
        refusal = hidePassword(readDiagnosticText(SQL_HANDLE_DBC, hdbc.get()));
        rc = ApiODBC::SQLDriverConnectW(hdbc.get(), nullptr, driverConnectionString + driver.ownBytesKeywords(),
                                        completed, SQL_DRIVER_NOPROMPT);
    }
    if (succeeded(rc)) {
        hdbc.setConnected(true);
        nameOrigin = driver.isSqlite() ? NameOrigin::SqliteFile : NameOrigin::Driver;
        connectedDriver = driver;
        askForUtf8Text(driver.traits());
        if (refusal.isEmpty() || !ownBytesEncoding.isEmpty())
            return connectedSourceIsReadable(driver);
        clearConnectionOptions();
        showConnectionError(refusal);
        disconnect();
        return false;
    }

    clearConnectionOptions();
    if (driver.isSqlite() && hdbc && showSqliteFailure(driver, dataSource, SQL_HANDLE_DBC)) {
        disconnect();
        return false;
    }
    QString reason = hdbc ? diagnose(SQL_HANDLE_DBC, 0, nullptr, true) : QString();
    if (reason.isEmpty())
        reason = hdbc ? QObject::tr("The ODBC driver gave no reason.")
                      : QObject::tr("The ODBC driver manager could not allocate a connection.");
    showConnectionError(reason);
    disconnect();
    return false;
}

bool DatabaseInfo::refusedForNoConversion(const DriverTraits& driver) const
{
    if (driver.noConversionState.isEmpty())
        return false;
    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    SQLCHAR message[1] = {};
    for (SQLSMALLINT record = 1;
         succeeded(SQLGetDiagRec(SQL_HANDLE_DBC, hdbc.get(), record, state, &nativeError, message, 0, &length));
         ++record) {
        if (QLatin1String(reinterpret_cast<const char*>(state), 5) == driver.noConversionState)
            return true;
    }
    return false;
}

void DatabaseInfo::askForUtf8Text(const DriverTraits& driver)
{
    if (driver.utf8Statement.isEmpty())
        return;
    QString sql = driver.utf8Statement;
    if (!driver.serverEncodingQuery.isEmpty()) {
        OdbcHandle query(SQL_HANDLE_STMT);
        ColumnText encoding;
        if (succeeded(query.allocate(hdbc.get())) &&
            succeeded(ApiODBC::SQLExecDirectW(query.get(), driver.serverEncodingQuery)) &&
            succeeded(SQLFetch(query.get())))
            encoding = qGetStringData(query.get(), 0);
        // Bytes of no character set, or of one with no conversion to UTF-8.
        if (encoding.text == QLatin1String("SQL_ASCII") || encoding.text == QLatin1String("MULE_INTERNAL")) {
            sql = driver.ownBytesStatement;
            ownBytesEncoding = encoding.text;
            nameOrigin = NameOrigin::StoredBytes;
            writeLog(QStringLiteral("The database's character set is %1: names are read as they are "
                                    "stored, and those that are not UTF-8 are left out.\n")
                         .arg(encoding.text));
        }
    }
    OdbcHandle statement(SQL_HANDLE_STMT);
    if (succeeded(statement.allocate(hdbc.get())) && succeeded(ApiODBC::SQLExecDirectW(statement.get(), sql)))
        return;
    // The catalogue is read all the same: text that is not UTF-8 is told
    // when it comes.
    const QString reason = hidePassword(statement ? readDiagnosticText(SQL_HANDLE_STMT, statement.get())
                                                  : readDiagnosticText(SQL_HANDLE_DBC, hdbc.get()));
    qCWarning(lcDbInfo).noquote() << sql << "failed:" << reason;
    writeLog(QStringLiteral("%1 failed: %2\n").arg(sql, reason));
}

namespace {

// Why names that are not UTF-8 arrive so, and what the user can do.
QString notUtf8Remedy(DatabaseInfo::NameOrigin origin)
{
    switch (origin) {
    case DatabaseInfo::NameOrigin::StoredBytes:
        return QObject::tr("The database stores these names as bytes that its server cannot convert to UTF-8, so no "
                           "setting of the data source or of its driver changes them. Rename the objects in the "
                           "database to assess them.");
    case DatabaseInfo::NameOrigin::SqliteFile:
        return QObject::tr("The SQLite file holds these names as bytes that are not UTF-8 text, and SQLite hands "
                           "names over as they were written, so no setting changes them. Rename the objects in the "
                           "file to assess them.");
    case DatabaseInfo::NameOrigin::Driver:
        break;
    }
    return QObject::tr("Check the character set settings of the data source and of its driver.");
}

} // namespace

QString DatabaseInfo::notUtf8KeptText(const QString& dataSource, NameOrigin origin)
{
    return QObject::tr("The ODBC driver of the data source \"%1\" handed over names that are not UTF-8 text. "
                       "Every character that could not be read is kept as \"%2\", so these names may differ from "
                       "those in the database.")
               .arg(dataSource, QString(QChar(QChar::ReplacementCharacter))) +
           QStringLiteral("\n\n") + notUtf8Remedy(origin);
}

QString DatabaseInfo::leftOutText(const QString& dataSource, NameOrigin origin, const QList<LeftOutObject>& objects)
{
    bool notUtf8 = false;
    bool notXml = false;
    QStringList names;
    for (const LeftOutObject& object : objects) {
        notUtf8 = notUtf8 || object.notUtf8;
        notXml = notXml || object.notXml;
        if (names.size() < kMaxNamesInBox)
            names.append(YvQtApp::Hollisk::dbObjectTypeTitle(object.kind) + QStringLiteral(": ") + object.name);
    }
    if (objects.size() > kMaxNamesInBox)
        names.append(QObject::tr("(%1 objects in all; dbinfo.log lists every one)").arg(objects.size()));
    QString text = QObject::tr("These objects of the data source \"%1\" are left out of the lists and of the "
                               "project, because their names cannot be passed on exactly (a backslash in a name is "
                               "shown as \\\\):")
                       .arg(dataSource) +
                   QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    if (notUtf8)
        text += QStringLiteral("\n\n") +
                (origin == NameOrigin::StoredBytes
                     ? QObject::tr("Each \\xHH in a name is a byte of 0x80 or above as the database stores it; such "
                                   "bytes are of no known character set, so none of them is shown as a letter.")
                     : QObject::tr("A name shown with \\xHH is not UTF-8 text: each \\xHH is a byte that is not "
                                   "part of a UTF-8 character.")) +
                QLatin1Char(' ') + notUtf8Remedy(origin);
    if (notXml)
        text += QStringLiteral("\n\n") +
                QObject::tr("A name shown with \\uHHHH holds that character (a control character, U+FFFE or "
                            "U+FFFF): it is valid text, but the project file cannot carry it, so the engine could "
                            "not be given the name. Rename the objects in the database to assess them.");
    return text;
}

void DatabaseInfo::tellNotUtf8Text(const QList<LeftOutObject>& leftOut)
{
    if (notUtf8Told)
        return;
    notUtf8Told = true;
    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::NotUtf8Text;
    box.icon = DbInfoMessage::Icon::Warning;
    box.title = kBoxTitle;
    box.text = leftOut.isEmpty() ? notUtf8KeptText(connectionDsn, nameOrigin)
                                 : leftOutText(connectionDsn, nameOrigin, leftOut);
    box.format = Qt::PlainText;
    box.buttons = QStringList{QObject::tr("OK")};
    qCWarning(lcDbInfo).noquote() << box.text;
    writeLog(QStringLiteral("\n%1\n").arg(box.text));
    show(box);
}

bool DatabaseInfo::connectedSourceIsReadable(const DataSourceDriver& driver)
{
    if (!driver.isSqlite())
        return true;
    const QString dataSource = connectionDsn;
    // The SQLite driver opens any file and lists no tables in one that is not
    // a database (or is damaged, or held by another program); reading the
    // schema is what fails.
    hstmt.allocate(hdbc.get());
    const SQLRETURN rc =
        hstmt ? ApiODBC::SQLExecDirectW(hstmt.get(), QStringLiteral("SELECT count(*) FROM sqlite_master")) : SQL_ERROR;
    if (succeeded(rc)) {
        hstmt.reset();
        return true;
    }
    const short handleType = hstmt ? SQL_HANDLE_STMT : SQL_HANDLE_DBC;
    clearConnectionOptions();
    if (!showSqliteFailure(driver, dataSource, handleType)) {
        const QString reason = diagnose(handleType, 0, nullptr, true);
        showConnectionError(QObject::tr("The file \"%1\" of the data source \"%2\" could not be read.\n%3")
                                .arg(driver.databaseFile(), dataSource, reason));
    }
    disconnect();
    return false;
}

bool DatabaseInfo::showSqliteFailure(const DataSourceDriver& driver, const QString& dataSource, short handleType)
{
    // The driver gives SQLite's result code as the native error; the driver
    // manager's own errors have none.
    const SQLINTEGER resultCode = firstNativeError(handleType, handleOf(handleType));
    if (resultCode <= 0)
        return false;
    const QString diagnostic = diagnose(handleType, 0, nullptr, false);
    showConnectionError(driver.sqliteFailure(dataSource, int(resultCode)) + QLatin1Char('\n') + diagnostic);
    return true;
}

void DatabaseInfo::showConnectionError(const QString& reason)
{
    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::ConnectionError;
    box.icon = DbInfoMessage::Icon::Critical;
    box.ownWindow = false;
    box.title = QObject::tr("Connection Error");
    // Our words and the driver's stand on lines of their own.
    QString lines = reason.trimmed().toHtmlEscaped();
    lines.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    box.text = QObject::tr("<b>Connection error!</b><br>%1").arg(lines);
    box.format = Qt::RichText;
    box.buttons = QStringList{QObject::tr("Close")};
    show(box);
}

void DatabaseInfo::disconnect()
{
    hstmt.reset();
    hdbc.reset();
    henv.reset();
}

void DatabaseInfo::clearConnectionOptions()
{
    connectionDsn.clear();
    connectionUser.clear();
    connectionPassword.clear();
}

void DatabaseInfo::readInfo(SQLUSMALLINT type, const char* typeName, QString& member)
{
    ApiODBC::SQLGetInfoW(hdbc.get(), type, member);
    const QString line = QString::fromLatin1(typeName) + QStringLiteral(": ") + member;
    qCDebug(lcDbInfo).noquote() << line;
    writeLog(line + QLatin1Char('\n'));
}

void DatabaseInfo::getDbInfo()
{
    writeLog(QStringLiteral("Database general info:\n"));
    readInfo(SQL_DATABASE_NAME, "SQL_DATABASE_NAME", databaseName);
    readInfo(SQL_DATA_SOURCE_NAME, "SQL_DATA_SOURCE_NAME", dataSourceName);
    readInfo(SQL_DBMS_NAME, "SQL_DBMS_NAME", dbmsName);
    readInfo(SQL_DBMS_VER, "SQL_DBMS_VER", dbmsVersion);
    driverDescription = dsnDescriptions.value(dataSourceName);
    qCDebug(lcDbInfo).noquote() << "ODBC driver description: " + driverDescription;
    writeLog(QStringLiteral("ODBC driver description: %1\n").arg(driverDescription));
    readInfo(SQL_DRIVER_NAME, "SQL_DRIVER_NAME", driverName);
    readInfo(SQL_DRIVER_VER, "SQL_DRIVER_VER", driverVersion);
    readInfo(SQL_ODBC_VER, "SQL_ODBC_VER", odbcVersion);

    makeDbmsVersion();
    if (isMySqlFamily())
        readCurrentDatabase();
    queryFileName = chooseQueryFile(static_cast<DATABASE_TYPE>(versionInfo.dbmsType));
    qCDebug(lcDbInfo).noquote() << "Query file: " + queryFileName;
    fillDbInfoHeader();
}

bool DatabaseInfo::isMySqlFamily() const
{
    return traits.mySqlFamily;
}

void DatabaseInfo::readCurrentDatabase()
{
    // The MySQL family's drivers answer SQL_DATABASE_NAME with the text
    // "null" when the data source names no database; the server itself
    // answers NULL, and a database really named "null" by its name.
    ColumnText current;
    hstmt.allocate(hdbc.get());
    if (hstmt && succeeded(ApiODBC::SQLExecDirectW(hstmt.get(), QStringLiteral("SELECT DATABASE()"))) &&
        succeeded(SQLFetch(hstmt.get()))) {
        current = qGetStringData(hstmt.get(), 0);
        if (!current.utf8)
            tellNotUtf8Text();
    } else {
        // Without an answer the driver's name stays; the catalogue shows what it finds.
        diagnose(hstmt ? SQL_HANDLE_STMT : SQL_HANDLE_DBC, 0, nullptr, false);
        hstmt.reset();
        return;
    }
    hstmt.reset();
    const bool isNull = current.read && current.isNull;
    databaseName = isNull ? QString() : current.text;
    const QString line = QStringLiteral("Current database: %1").arg(isNull ? QStringLiteral("(none)") : current.text);
    qCDebug(lcDbInfo).noquote() << line;
    writeLog(line + QLatin1Char('\n'));
}

SQLHANDLE DatabaseInfo::handleOf(short handleType) const
{
    switch (handleType) {
    case SQL_HANDLE_ENV:
        return henv.get();
    case SQL_HANDLE_DBC:
        return hdbc.get();
    case SQL_HANDLE_STMT:
        return hstmt.get();
    default:
        return SQL_NULL_HANDLE;
    }
}

QString DatabaseInfo::hidePassword(QString text) const
{
    if (passwordToHide.size() < kMinimumHiddenPasswordLength)
        return text;
    const QString quoted = quoteConnectionValue(passwordToHide);
    if (quoted != passwordToHide)
        text.replace(quoted, QStringLiteral("***"));
    text.replace(passwordToHide, QStringLiteral("***"));
    return text;
}

QString DatabaseInfo::readDiagnosticText(short handleType, SQLHANDLE handle)
{
    if (handle == SQL_NULL_HANDLE)
        return QString();
    // Narrow: unixODBC's wide form widens the UTF-8 message one byte per
    // character.
    std::vector<SQLCHAR> message;
    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLRETURN rc = SQL_ERROR;
    // A message that did not fit is read again with more room. Drivers differ
    // in how they say so: success with information and the full length, or
    // plain success with the length of what fitted, so a full buffer also
    // counts as cut.
    for (SQLSMALLINT room = kDiagnosticBytes;; room = static_cast<SQLSMALLINT>(std::min(room * 4, 32000))) {
        message.assign(static_cast<size_t>(room) + 1, 0);
        SQLSMALLINT length = 0;
        rc = SQLGetDiagRec(handleType, handle, 1, state, &nativeError, message.data(), room, &length);
        const bool cut = rc == SQL_SUCCESS_WITH_INFO ? length >= room : length >= room - 1;
        if (!succeeded(rc) || !cut || room >= 32000)
            break;
    }
    if (!succeeded(rc))
        return QString();
    const char* text = reinterpret_cast<const char*>(message.data());
    return QString::fromUtf8(text, qsizetype(qstrnlen(text, uint(message.size()))));
}

QString DatabaseInfo::diagnose(short handleType, int objectKindIndex, bool* proceed, bool showIt)
{
    const QString text = hidePassword(readDiagnosticText(handleType, handleOf(handleType)));
    if (text.isEmpty())
        return text;
    qCDebug(lcDbInfo).noquote() << "ODBC diagnostic:" << text;
    if (!showIt)
        return text;

    if (needsPrivilegeDialog(traits, objectKindIndex, text)) {
        const bool goOn = showPrivilegeDialog(objectKindIndex, text);
        if (proceed)
            *proceed = goOn;
        return text;
    }

    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::DriverWarning;
    box.icon = DbInfoMessage::Icon::Warning;
    box.title = kBoxTitle;
    box.text = text;
    box.format = Qt::PlainText;
    box.buttons = QStringList{QObject::tr("OK")};
    show(box);
    return text;
}

bool DatabaseInfo::needsPrivilegeDialog(const DbmsTraits& dbms, int objectKindIndex, const QString& diagnostic)
{
    return dbms.privilegeDialog &&
           (objectKindIndex == KindStoredProcedures || objectKindIndex == KindFunctions ||
            objectKindIndex == KindPackages) &&
           diagnostic.contains(QStringLiteral("ORA-00942"));
}

QString DatabaseInfo::privilegeDialogText(const QString& objectKind, const QString& diagnostic, const QString& user,
                                          const QString& lastQuery, const QString& projectDir,
                                          const QString& supportContact)
{
    // Only lower-case "sys." names: those are the system views the query reads.
    static const QRegularExpression systemTable(QStringLiteral("(\\bsys\\.[\\w$@#]+)"));
    QStringList tables;
    for (auto it = systemTable.globalMatch(lastQuery); it.hasNext();)
        tables.append(it.next().captured(1));
    const QString tableList = tables.join(QStringLiteral(", ")).toHtmlEscaped();
    const QString userName = user.toUpper().toHtmlEscaped();
    const QString contact = supportContact.toHtmlEscaped();
    // The link is file:/// followed by the directory, percent-encoded so no
    // character of the path ends the attribute.
    QString directoryLink = QUrl::fromLocalFile(projectDir).toString(QUrl::FullyEncoded);
    directoryLink.remove(0, QStringLiteral("file:///").size());
    directoryLink.replace(QLatin1Char('\''), QStringLiteral("%27"));

    return QObject::tr("<a><b>Query:</b> %1 Object List failed.</a><br /><br />").arg(objectKind.toHtmlEscaped()) +
           QObject::tr("<a><b>Error: ") + diagnostic.toHtmlEscaped() + QStringLiteral("</a></b><br /><br />") +
           QObject::tr("<a><b>Cause:</b></a><br /><a>&nbsp;Your Oracle user <b>%1</b> does not have access "
                       "(privileges) to %2 Oracle system table(s).</a><br /><br />")
               .arg(userName, tableList) +
           QObject::tr("<a><b>Resolution:</b></a><br /><a>&nbsp;- Grant privileges to <b>%1</b> to access the "
                       "<b>%2</b> table(s).</a><br />")
               .arg(userName, tableList) +
           QObject::tr("<a>&nbsp;- Use a User with admin privileges and access to Oracle system tables.</a><br />") +
           QObject::tr("<a>&nbsp;- If after granting the required privileges to a User you get the same error, "
                       "please send a \"dbinfo.log\" to your Yvoran Business Manager or to <a "
                       "href='mailto:%2'>%2</a>. You can find this file <a href='file:///%1'>here</a>.</a><br "
                       "/><br />")
               .arg(directoryLink, contact) +
           QObject::tr("<a>If there is no possibility to grant the required privileges to a User to access the "
                       "specified Oracle system table, you can continue assessment process, but this object "
                       "type will not be chosen for assessment.</a><br />");
}

QString DatabaseInfo::projectDirectory() const
{
    return projectDirectoryReader ? projectDirectoryReader() : logDirectory;
}

bool DatabaseInfo::showPrivilegeDialog(int objectKindIndex, const QString& diagnostic)
{
    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::PrivilegeQuestion;
    box.icon = DbInfoMessage::Icon::Warning;
    box.ownWindow = false;
    box.text = privilegeDialogText(YvQtApp::Hollisk::dbObjectTypeName(objectKindIndex), diagnostic, connectionUser,
                                   lastQuery, projectDirectory(), supportContact);
    box.format = Qt::RichText;
    box.buttons = QStringList{QObject::tr("Continue"), QObject::tr("Cancel")};
    return show(box);
}

QString DatabaseInfo::formTemporalLabel(const QString& kind) const
{
    if (kind.isEmpty())
        return QString();
    switch (kind.front().unicode()) {
    case 'V':
        return QStringLiteral("\\v-temporal");
    case 'T':
        return QStringLiteral("\\t-temporal");
    case 'B':
        return QStringLiteral("\\bitemporal");
    default:
        return QString();
    }
}
