// DatabaseInfo: the live ODBC session (data sources, connection, server
// information, diagnostics, catalogue lists) and the dbinfo.log it writes.

#include "dbinfo/databaseinfo.h"

#include "dbinfo/apiodbc.h"
#include "dbinfo/checkedfilewriter.h"
#include "dbinfo/dbinfologging.h"
#include "dbinfo/objectkindqueries.h"
#include "dbinfo/utf8environment.h"

#include "BasicSqlCheck.h"
#include "DatabaseInfoHelper.h"
#include "YVEUtf8Codec.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>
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

namespace {

const QString kBoxTitle = QStringLiteral("Yvoran Hollisk");
const QString kDefaultSupportContact = QStringLiteral("support@yvoran.com");

// Diagnostic messages are read into this many bytes first; a longer one is
// read again with more room.
constexpr SQLSMALLINT kDiagnosticBytes = 2048;
constexpr WORD kInstallerErrorBytes = 4096;
constexpr SQLLEN kMinimumPieceBytes = 256;

// Passwords shorter than this are not blanked out of driver messages: doing
// so would garble every message that happens to hold those few characters.
constexpr int kMinimumHiddenPasswordLength = 4;

// The most names of objects left out that one box lists; dbinfo.log has all.
constexpr int kMaxNamesInBox = 20;

bool succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

QString escapedNotUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    QString text;
    while (p < end) {
        const Yve::Utf8Codec::Decoded decoded = Yve::Utf8Codec::DecodeNext(p, end);
        if (decoded.status != Yve::Utf8Codec::DecodeStatus::Ok) {
            // Each byte of a sequence that is not UTF-8 is shown by its value.
            for (std::size_t i = 0; i < decoded.length; ++i)
                text += QStringLiteral("\\x") + QString::number(p[i], 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else if (*p == '\\') {
            text += QStringLiteral("\\\\");
        } else {
            text += QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(decoded.length));
        }
        p += decoded.length;
    }
    return text;
}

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

// Narrow reads: the drivers hand UTF-8 through unixODBC unchanged, while
// SQL_C_WCHAR fails on PostgreSQL ANSI ("Received an unsupported type") and,
// outside a UTF-8 locale, on PostgreSQL Unicode.
ColumnText qGetStringData(SQLHSTMT statement, int column)
{
    const SQLUSMALLINT columnNumber = static_cast<SQLUSMALLINT>(column + 1);
    // The bytes are gathered first and decoded once, so a character split
    // between two pieces stays whole. Names are short: one piece on the stack
    // is the common case.
    char piece[kMinimumPieceBytes];
    std::vector<char> longer;
    QByteArray bytes;
    char* buffer = piece;
    SQLLEN bufferBytes = kMinimumPieceBytes;
    ColumnText result;
    // Stateless: a sequence cut off at the end counts as an error too; a
    // leading byte-order mark is part of the name.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, columnNumber, SQL_C_CHAR, buffer, bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!succeeded(rc))
            return result;
        if (indicator == SQL_NULL_DATA) {
            result.isNull = true;
            result.read = true;
            return result;
        }
        const bool lengthUnknownOrTooLong = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
        if (rc == SQL_SUCCESS_WITH_INFO && lengthUnknownOrTooLong) {
            // The buffer is full but for its terminating zero byte.
            bytes.append(buffer, bufferBytes - 1);
            if (indicator != SQL_NO_TOTAL && indicator - (bufferBytes - 1) + 1 > bufferBytes) {
                longer.assign(static_cast<size_t>(indicator - (bufferBytes - 1) + 1), 0);
                buffer = longer.data();
                bufferBytes = static_cast<SQLLEN>(longer.size());
            }
            continue;
        }
        // The last piece; a driver that cannot tell its length leaves it
        // zero-terminated.
        const qsizetype read =
            lengthUnknownOrTooLong ? qsizetype(qstrnlen(buffer, uint(bufferBytes - 1))) : qsizetype(indicator);
        if (bytes.isEmpty()) {
            // The usual single piece is decoded where it lies.
            result.text = decoder(QByteArrayView(buffer, read));
            result.utf8 = !decoder.hasError();
            if (!result.utf8)
                result.escaped = escapedNotUtf8(QByteArrayView(buffer, read));
            result.read = true;
            return result;
        }
        bytes.append(buffer, read);
        break;
    }
    result.text = decoder(bytes);
    result.utf8 = !decoder.hasError();
    if (!result.utf8)
        result.escaped = escapedNotUtf8(bytes);
    result.read = true;
    return result;
}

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
    notUtf8Objects.clear();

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
    driverConnectionString += driver.traits().utf8Keyword;
    if (driverConnectionString.size() > kMaxConnectionStringLength) {
        clearConnectionOptions();
        showConnectionError(QObject::tr("The connection string of the data source has %1 characters; at most %2 "
                                        "are accepted. Please shorten the entries of the data source.")
                                .arg(driverConnectionString.size())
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
    if (hdbc) {
        QString completed;
        rc = ApiODBC::SQLDriverConnectW(hdbc.get(), nullptr, driverConnectionString, completed, SQL_DRIVER_NOPROMPT);
    }
    if (succeeded(rc)) {
        hdbc.setConnected(true);
        askForUtf8Text(driver.traits());
        return connectedSourceIsReadable(driver);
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
        if (encoding.text == QLatin1String("SQL_ASCII")) {
            sql = driver.ownBytesStatement;
            writeLog(QStringLiteral("The database's character set is SQL_ASCII: names are read as they are "
                                    "stored, and those that are not UTF-8 are left out.\n"));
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

void DatabaseInfo::tellNotUtf8Text(const QStringList& leftOut)
{
    if (notUtf8Told)
        return;
    notUtf8Told = true;
    DbInfoMessage box;
    box.kind = DbInfoMessage::Kind::NotUtf8Text;
    box.icon = DbInfoMessage::Icon::Warning;
    box.title = kBoxTitle;
    if (leftOut.isEmpty()) {
        box.text = QObject::tr("The ODBC driver of the data source \"%1\" handed over names that are not UTF-8 text. "
                               "Every character that could not be read is kept as \"%2\", so these names may "
                               "differ from those in the database.\n\n"
                               "Check the character set settings of the data source and of its driver.")
                       .arg(connectionDsn, QString(QChar(QChar::ReplacementCharacter)));
    } else {
        QString names = leftOut.mid(0, kMaxNamesInBox).join(QLatin1Char('\n'));
        if (leftOut.size() > kMaxNamesInBox)
            names +=
                QLatin1Char('\n') + QObject::tr("(%1 objects in all; dbinfo.log lists every one)").arg(leftOut.size());
        box.text = QObject::tr("The ODBC driver of the data source \"%1\" handed over names that are not UTF-8 "
                               "text. They cannot be passed on exactly, so these objects are left out of the lists "
                               "and of the project (a byte that is not UTF-8 is shown as \\xHH):\n%2\n\n"
                               "Check the character set settings of the data source and of its driver.")
                       .arg(connectionDsn, names);
    }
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

    notUtf8Objects.clear();
    for (int kind = 0; kind < YvQtApp::Hollisk::kDbObjectTypeCount; ++kind) {
        ObjectsEntry entry;
        bool found = false;
        if (!getObjectsMap(entry, kind, found))
            return false;
        if (found)
            allObjects.insert(YvQtApp::Hollisk::dbObjectTypeName(kind), entry);
    }
    // One box for the whole reading, after every kind has been read.
    if (!notUtf8Objects.isEmpty())
        tellNotUtf8Text(notUtf8Objects);
    return true;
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
        const bool lost = connectionLost(handleType);
        hstmt.reset();
        if (lost)
            return readingLost(entry.first);
        if (proceed)
            return true;
        clearConnectionOptions();
        return false;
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
        entry.first = QObject::tr("The catalogue query of %1 gives %2 column(s); the list reads %3.")
                          .arg(kindName)
                          .arg(resultColumns)
                          .arg(neededColumns);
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
    // A row holding text that is not UTF-8 is left out: its name could only
    // be passed on as another one. `shown` receives the text to name it by.
    bool rowExact = true;
    auto read = [&](int columnNumber, QString* shown = nullptr) {
        if (readFailed)
            return QString();
        const ColumnText column = qGetStringData(statement, columnNumber - 1);
        if (!column.read)
            readFailed = true;
        else if (!column.utf8)
            rowExact = false;
        if (shown)
            *shown = column.utf8 ? column.text : column.escaped;
        return column.text;
    };
    QStringList leftOut;
    // Procedures stored so far per schema and plain name (iSeries overloads).
    QHash<QString, int> storedProcedures;
    SQLRETURN fetched = SQL_SUCCESS;
    // The object lines of dbinfo.log go out once per kind, not once per row:
    // large catalogues would otherwise spend their time in flushes.
    QString objectLines;
    // Success with information (a truncated value, a driver notice) is a row
    // like any other: the columns are read whole below.
    while (succeeded(fetched = SQLFetch(statement))) {
        rowExact = true;
        QString schemaShown;
        QString nameShown;
        const QString schema = columns.schema >= 0 ? catalogueName(read(columns.schema + 1, &schemaShown)) : QString();
        QString name = catalogueName(read(columns.name + 1, &nameShown));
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
        if (!rowExact) {
            leftOut.append(schemaShown.isEmpty() ? nameShown : schemaShown + QLatin1Char('.') + nameShown);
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
    for (const QString& object : std::as_const(leftOut))
        notUtf8Objects.append(kindName + QStringLiteral(": ") + object);
    if (readFailed || fetched != SQL_NO_DATA)
        return listFailed(entry, kindIndex);
    hstmt.reset();
    return true;
}

QString DatabaseInfo::catalogueName(const QString& text) const
{
    return traits.paddedNames ? text.trimmed() : text;
}

void DatabaseInfo::logLeftOut(const QStringList& names)
{
    if (names.isEmpty())
        return;
    writeLog(QStringLiteral("Left out, not UTF-8:\n") + names.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool DatabaseInfo::listFailed(ObjectsEntry& entry, int kindIndex)
{
    bool proceed = true;
    entry.first = diagnose(SQL_HANDLE_STMT, kindIndex, &proceed, true);
    if (entry.first.isEmpty())
        entry.first = QObject::tr("The ODBC driver stopped the list without giving a reason.");
    writeLog(QStringLiteral("\n%1\n").arg(entry.first));
    const bool lost = connectionLost(SQL_HANDLE_STMT);
    hstmt.reset();
    if (lost)
        return readingLost(entry.first);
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
    QStringList leftOut;
    bool readFailed = false;
    while (succeeded(fetched = SQLFetchScroll(hstmt.get(), SQL_FETCH_NEXT, 0))) {
        const ColumnText schema = qGetStringData(hstmt.get(), 1);
        const ColumnText name = schema.read ? qGetStringData(hstmt.get(), 2) : ColumnText{};
        if (!name.read) {
            readFailed = true;
            break;
        }
        if (!schema.utf8 || !name.utf8) {
            const QString shownName = name.utf8 ? name.text : name.escaped;
            const QString shownSchema = schema.utf8 ? schema.text : schema.escaped;
            leftOut.append(shownSchema.isEmpty() ? shownName : shownSchema + QLatin1Char('.') + shownName);
            continue;
        }
        objectLines += schema.text + QLatin1Char('.') + name.text + QLatin1Char('\n');
        entry.second.insert(schema.text, name.text);
    }
    writeLog(objectLines);
    logLeftOut(leftOut);
    const QString kindName = YvQtApp::Hollisk::dbObjectTypeName(kindIndex);
    for (const QString& object : std::as_const(leftOut))
        notUtf8Objects.append(kindName + QStringLiteral(": ") + object);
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
