#include "dbinfo/datasourcedriver.h"

#include <QFileInfo>
#include <QObject>

#include <odbcinst.h>

#include <vector>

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

} // namespace

QList<QPair<QString, QString>> DataSourceDriver::connectionKeys(const QString& connectionString)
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
        if (at < size && connectionString.at(at) == QLatin1Char('{')) {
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
        if (!key.isEmpty())
            keys.append({key, value});
    }
    return keys;
}

DataSourceDriver DataSourceDriver::fromConnectionString(const QString& connectionString)
{
    const QList<QPair<QString, QString>> keys = connectionKeys(connectionString);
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
    return driver;
}

QString DataSourceDriver::problemBeforeConnect(const QString& dataSource) const
{
    if (!m_traits.sqlite)
        return QString();
    if (m_databaseFile.trimmed().isEmpty())
        return QObject::tr("The SQLite data source \"%1\" names no database file (its \"Database\" entry is missing "
                           "or empty), so there is no database to read.")
            .arg(dataSource);
    if (!QFileInfo::exists(m_databaseFile))
        return QObject::tr("The database file \"%1\" of the data source \"%2\" does not exist.\n"
                           "Please correct the \"Database\" entry of the data source, or put the file back.")
            .arg(m_databaseFile, dataSource);
    return QString();
}

QString DataSourceDriver::leadingKeywords(int loginTimeoutSeconds) const
{
    // SQLite: a missing file is an error, not a new empty database.
    if (m_traits.sqlite)
        return QStringLiteral("NoCreat=1;");
    if (m_traits.loginTimeoutNeedsKeyword)
        return QStringLiteral("CONN_TIMEOUT=%1;").arg(loginTimeoutSeconds);
    return QString();
}
