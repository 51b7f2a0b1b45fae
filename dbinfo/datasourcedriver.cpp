#include "dbinfo/datasourcedriver.h"
#include "dbinfo/libpqoptions.h"
#include "dbinfo/systemreason.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>

#include <odbcinst.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for one value of the data-source files; paths can be long.
constexpr int kProfileValueBytes = 32768;

// One value of an ODBC data-source file ("odbc.ini": the user's and then the
// system's data sources; "odbcinst.ini": the driver list), UTF-8 as unixODBC
// keeps it; empty when the section or key is missing.
QString profileValue(const QString& section, const char* key, const char* file)
{
    std::vector<char> value(kProfileValueBytes, 0);
    const QByteArray name = section.toUtf8();
    const int length = SQLGetPrivateProfileString(name.constData(), key, "", value.data(), kProfileValueBytes, file);
    if (length <= 0)
        return QString();
    return QString::fromUtf8(value.data(), qsizetype(qstrnlen(value.data(), kProfileValueBytes)));
}

QString keyValue(const QList<QPair<QString, QString>>& keys, const char* wanted, bool* found = nullptr)
{
    // The first one counts, as the driver manager and the drivers read it.
    for (const auto& key : keys) {
        if (key.first.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return key.second;
        }
    }
    if (found)
        *found = false;
    return QString();
}

// SQLite's primary result codes (sqlite3.h); the driver gives one as the
// native error of its diagnostics, and an extended code keeps it in its low byte.
enum SqliteResult
{
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26,
};

// errno of opening `path` for reading; 0 when it opens. Never blocks on a
// FIFO, never becomes our terminal.
int openForReadingError(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// SQLite's file header: bytes 18 and 19 are 2 for a database in WAL mode.
bool isWalDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && (header.at(18) == 2 || header.at(19) == 2);
}

// A value of psqlodbc's that it reads percent-encoded: '+' is a space, %HH a
// byte.
QString percentDecoded(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// psqlodbc takes a data source's stored ConnSettings of at most two words as
// percent-encoded (how it once stored them), a longer one as it stands.
bool storedPercentEncoded(const QString& value)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\v\\f\\r]+"));
    return value.split(blanks, Qt::SkipEmptyParts).size() <= 2;
}

// The value of the last of these keys (the one the driver keeps), read as
// the driver reads it: a value without braces is percent-encoded.
QString lastValue(const QList<QPair<QString, QString>>& keys, const QList<bool>& braced,
                  std::initializer_list<const char*> names, bool* found)
{
    *found = false;
    QString value;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        for (const char* name : names) {
            if (keys[i].first.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                *found = true;
                value = braced[i] ? keys[i].second : percentDecoded(keys[i].second);
            }
        }
    }
    return value;
}

// In braces whatever it holds: psqlodbc reads a value without them
// percent-encoded, so a '+' or '%' would change.
QString bracedValue(QString value)
{
    value.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + value + QLatin1Char('}');
}

QString joined(const QString& theirs, QChar separator, const QString& ours)
{
    return theirs.trimmed().isEmpty() ? ours : theirs + separator + ours;
}

} // namespace

bool DataSourceDriver::readsAlikeBare(const QString& value)
{
    return !value.isEmpty() && !value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('{')) &&
           !value.front().isSpace() && !value.back().isSpace();
}

QList<QPair<QString, QString>> DataSourceDriver::connectionKeys(const QString& connectionString, QList<bool>* braced)
{
    QList<QPair<QString, QString>> keys;
    const qsizetype size = connectionString.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype equals = connectionString.indexOf(QLatin1Char('='), at);
        if (equals < 0)
            break;
        const QString key = connectionString.mid(at, equals - at).trimmed();
        at = equals + 1;
        QString value;
        const bool inBraces = at < size && connectionString.at(at) == QLatin1Char('{');
        if (inBraces) {
            // Up to the brace that is not doubled.
            ++at;
            while (at < size) {
                const QChar c = connectionString.at(at);
                if (c == QLatin1Char('}')) {
                    if (at + 1 < size && connectionString.at(at + 1) == QLatin1Char('}')) {
                        value += c;
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += c;
                ++at;
            }
            const qsizetype separator = connectionString.indexOf(QLatin1Char(';'), at);
            at = separator < 0 ? size : separator + 1;
        } else {
            const qsizetype separator = connectionString.indexOf(QLatin1Char(';'), at);
            const qsizetype end = separator < 0 ? size : separator;
            value = connectionString.mid(at, end - at);
            at = end + 1;
        }
        if (!key.isEmpty()) {
            keys.append({key, value});
            if (braced)
                braced->append(inBraces);
        }
    }
    return keys;
}

DataSourceDriver DataSourceDriver::fromConnectionString(const QString& connectionString)
{
    QList<bool> braced;
    const QList<QPair<QString, QString>> keys = connectionKeys(connectionString, &braced);
    DataSourceDriver driver;
    QString driverName = keyValue(keys, "DRIVER");
    driver.m_databaseFile = keyValue(keys, "DATABASE", &driver.m_hasDatabaseKey);
    const QString dsn = keyValue(keys, "DSN");
    if (driverName.isEmpty() && !dsn.isEmpty()) {
        driverName = profileValue(dsn, "Driver", "odbc.ini");
        if (!driver.m_hasDatabaseKey) {
            driver.m_databaseFile = profileValue(dsn, "Database", "odbc.ini");
            driver.m_hasDatabaseKey = !driver.m_databaseFile.isEmpty();
        }
    }
    if (driverName.isEmpty())
        return driver;

    // A data source names its driver by the driver list's name or by the
    // library's path.
    driver.m_library =
        driverName.contains(QLatin1Char('/')) ? driverName : profileValue(driverName, "Driver", "odbcinst.ini");
    if (driver.m_library.isEmpty() && driverName.endsWith(QLatin1String(".so")))
        driver.m_library = driverName;
    driver.m_traits = DriverTraits::forDriver(driverName, driver.m_library);
    driver.m_entryReadByDriver = !dsn.isEmpty() && (driver.m_traits.bracesHonoured || readsAlikeBare(dsn));
    if (!driver.m_traits.loginOptions.isEmpty()) {
        // psqlodbc reads the data source's entry first; a keyword of the
        // connection string replaces its value there (the drivers know the
        // names in any case, and by their short forms).
        bool found = false;
        driver.m_ownPqOptions = lastValue(keys, braced, {"pqopt", "D5"}, &found);
        if (!found && !dsn.isEmpty())
            driver.m_ownPqOptions = profileValue(dsn, "pqopt", "odbc.ini");
        driver.m_ownConnSettings = lastValue(keys, braced, {"ConnSettings", "A6"}, &found);
        if (!found && !dsn.isEmpty()) {
            driver.m_ownConnSettings = profileValue(dsn, "ConnSettings", "odbc.ini");
            if (storedPercentEncoded(driver.m_ownConnSettings))
                driver.m_ownConnSettings = percentDecoded(driver.m_ownConnSettings);
        }
    }
    return driver;
}

QString DataSourceDriver::loginKeywords() const
{
    if (m_traits.loginOptions.isEmpty())
        return QString();
    // Theirs written again, every value quoted: a value of theirs left open
    // would otherwise take ours in (problemBeforeConnect refuses the ones
    // libpq cannot read at all).
    return QStringLiteral(";pqopt=") +
           bracedValue(joined(LibpqOptions::parse(m_ownPqOptions).written(), QLatin1Char(' '), m_traits.loginOptions));
}

QString DataSourceDriver::ownBytesKeywords() const
{
    if (m_traits.ownBytesStatement.isEmpty())
        return QString();
    return QStringLiteral(";ConnSettings=") +
           bracedValue(joined(m_ownConnSettings, QLatin1Char(';'), m_traits.ownBytesStatement));
}

QString DataSourceDriver::problemBeforeConnect(const QString& dataSource) const
{
    if (!m_traits.loginOptions.isEmpty())
        return pqOptionsProblem(dataSource);
    if (!m_traits.sqlite)
        return QString();
    if (m_databaseFile.trimmed().isEmpty())
        return QObject::tr("The SQLite data source \"%1\" names no database file (its \"Database\" entry is missing "
                           "or empty), so there is no database to read.")
            .arg(dataSource);
    struct stat status = {};
    if (::stat(QFile::encodeName(m_databaseFile).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QObject::tr("The database file \"%1\" of the data source \"%2\" does not exist.\n"
                               "Please correct the \"Database\" entry of the data source, or put the file back.")
                .arg(m_databaseFile, dataSource);
        return QObject::tr("The database file \"%1\" of the data source \"%2\" cannot be reached: %3.")
            .arg(m_databaseFile, dataSource, systemReason(error));
    }
    if (S_ISDIR(status.st_mode))
        return QObject::tr("The \"Database\" entry of the data source \"%2\" names the folder \"%1\", not a "
                           "database file.\nPlease enter the path of the database file itself.")
            .arg(m_databaseFile, dataSource);
    if (const int error = openForReadingError(m_databaseFile)) {
        if (error == EACCES || error == EPERM)
            return QObject::tr("You have no right to read the database file \"%1\" of the data source \"%2\" "
                               "(%3).\nPlease ask the owner of the file for the right to read it, or use a copy "
                               "that you may read.")
                .arg(m_databaseFile, dataSource, systemReason(error));
        return QObject::tr("The database file \"%1\" of the data source \"%2\" cannot be opened: %3.")
            .arg(m_databaseFile, dataSource, systemReason(error));
    }
    // The path then goes into the connection string, where the driver ends
    // it at the ';'; only the driver's own reading of the entry keeps it whole.
    if (m_databaseFile.contains(QLatin1Char(';')) && !m_entryReadByDriver)
        return QObject::tr("The path of the database file \"%1\" of the data source \"%2\" holds a semicolon (;), "
                           "where the SQLite ODBC driver ends the path.\nPlease move or rename the file to a path "
                           "without a semicolon.")
            .arg(m_databaseFile, dataSource);
    return QString();
}

QString DataSourceDriver::pqOptionsProblem(const QString& dataSource) const
{
    // Told here, not by the driver: libpq's own words name no data source
    // and no entry.
    const LibpqOptions options = LibpqOptions::parse(m_ownPqOptions);
    switch (options.fault()) {
    case LibpqOptions::Fault::None:
        break;
    case LibpqOptions::Fault::Uri:
        return QObject::tr("The libpq options (\"pqopt\") of the data source \"%1\" are written as a connection "
                           "URI, which libpq reads as a whole: the client encoding Hollisk must add to "
                           "them cannot follow it.\nPlease write the \"pqopt\" entry of the data source as "
                           "name=value options.")
            .arg(dataSource);
    case LibpqOptions::Fault::MissingEquals:
        return QObject::tr("The libpq options (\"pqopt\") of the data source \"%1\" hold \"%2\" with no \"=\" "
                           "after it, so libpq cannot read them.\nPlease write each option of the \"pqopt\" entry "
                           "of the data source as name=value.")
            .arg(dataSource, options.faultName());
    case LibpqOptions::Fault::UnterminatedQuote:
        return QObject::tr("In the libpq options (\"pqopt\") of the data source \"%1\", the value of \"%2\" "
                           "opens a quote (') that is never closed, so libpq cannot read them, and the client "
                           "encoding Hollisk adds after them would become part of that value.\nPlease "
                           "close the quote in the \"pqopt\" entry of the data source, or write a quote inside a "
                           "value as \\'.")
            .arg(dataSource, options.faultName());
    }
    return QString();
}

QString DataSourceDriver::leadingKeywords(int loginTimeoutSeconds) const
{
    if (m_traits.sqlite) {
        // A missing file is an error, not a new empty database; a file
        // another program holds is told after a short wait, not minutes.
        QString keywords = QStringLiteral("NoCreat=1;Timeout=%1;").arg(kSqliteBusyTimeoutMs);
        // The driver takes braces as part of a value: a data-source name or
        // a .dsn path that needed them would name no file, or an empty
        // database. The path itself goes bare; absolute, it never starts
        // with a brace, which the driver manager would read as quoting.
        if (!m_databaseFile.contains(QLatin1Char(';')))
            keywords += QStringLiteral("Database=%1;").arg(QFileInfo(m_databaseFile).absoluteFilePath());
        return keywords;
    }
    if (m_traits.loginTimeoutNeedsKeyword)
        return QStringLiteral("CONN_TIMEOUT=%1;").arg(loginTimeoutSeconds);
    return QString();
}

QString DataSourceDriver::sqliteFailure(const QString& dataSource, int resultCode) const
{
    switch (resultCode & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return QObject::tr("The database file \"%1\" of the data source \"%2\" is in use by another program, "
                           "which holds it locked while it changes the database. The file itself is not harmed.\n"
                           "Please try again when that program has finished its work, or close it.")
            .arg(m_databaseFile, dataSource);
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return QObject::tr("The file \"%1\" of the data source \"%2\" is not a readable SQLite database: "
                           "it is damaged, or it is not a database.")
            .arg(m_databaseFile, dataSource);
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteCantOpen: {
        const QString place = sqlitePlaceProblem(dataSource);
        if (!place.isEmpty())
            return place;
        break;
    }
    default:
        break;
    }
    return QObject::tr("SQLite could not read the database file \"%1\" of the data source \"%2\" (SQLite result "
                       "code %3).")
        .arg(m_databaseFile, dataSource)
        .arg(resultCode);
}

QString DataSourceDriver::sqlitePlaceProblem(const QString& dataSource) const
{
    // SQLite reads the companion files it finds beside the database: the
    // write-ahead log and its index, or a rollback journal left behind.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = m_databaseFile + QLatin1String(suffix);
        struct stat status = {};
        if (::stat(QFile::encodeName(companion).constData(), &status) != 0)
            continue;
        if (const int error = openForReadingError(companion))
            return QObject::tr("SQLite must read the file \"%1\", which it keeps beside the database file \"%2\" "
                               "of the data source \"%3\", and it cannot: %4.\nPlease ask the owner of that file "
                               "for the right to read it.")
                .arg(companion, m_databaseFile, dataSource, systemReason(error));
    }
    const QString folder = QFileInfo(m_databaseFile).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return QString();
    const int error = errno;
    const QString need = isWalDatabase(m_databaseFile)
                             ? QObject::tr("The database is in WAL mode: to read it, SQLite must create its "
                                           "companion files (\"-wal\", \"-shm\") beside it.")
                             : QObject::tr("To open this database, SQLite must write beside it.");
    if (error == EROFS)
        return QObject::tr("The database file \"%1\" of the data source \"%2\" lies on a read-only file "
                           "system. %3\nPlease copy the file to a place where you may write, and name the copy in "
                           "the data source.")
            .arg(m_databaseFile, dataSource, need);
    return QObject::tr("The database file \"%1\" of the data source \"%2\" lies in the folder \"%3\", where you "
                       "may not create files (%4). %5\nPlease copy the file to a place where you may write, and "
                       "name the copy in the data source, or ask for the right to write in that folder.")
        .arg(m_databaseFile, dataSource, folder, systemReason(error), need);
}
