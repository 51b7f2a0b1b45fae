/*
 * Gives tests real databases to work on, reached through the unixODBC driver manager. Connection
 * values of the PostgreSQL and MariaDB test servers are read from small state files, one value per
 * file, and feed either a connection string or a section of a private odbc.ini. The sections are
 * gathered in memory and reach the driver manager only once install() has written them out and set
 * ODBCINI for this process, so that call has to precede connecting by DSN. Statements run through
 * plain ODBC calls on a connection opened and closed within a single call, and failures come back
 * as text instead of stopping the test.
 */
#include "testdatabases.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <sql.h>
#include <sqlext.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace HolliskTest {

namespace {

QString readValue(const QString& dir, const QString& name)
{
    // An unreadable file gives an empty string, just as an empty file does. Trimming drops the
    // newline at the end of the file, and with it any spaces around the value, so a value cannot
    // begin or end with white space.
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Lowest-common-denominator ODBC (narrow calls, UTF-8 text) so the helpers do
// not depend on the code they help to test.
QString diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QString text;
    // Diagnostic records count from 1, and the first number without a record ends the loop. A
    // message longer than the buffer is cut but still counts as success, so later records are read
    // too. Several messages are joined with newlines.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLCHAR message[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRec(type, handle, record, state, &native, message, sizeof message, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromUtf8(reinterpret_cast<const char*>(message));
    }
    return text;
}

} // namespace

// The port file decides whether there is a server: when it is missing, not a number or not
// positive, `available` is not set to true and `error` tells how to run the test. Other values
// that cannot be read stay empty without an error.
PgServer PgServer::fromFixture()
{
    PgServer server;
    const QString dir = QStringLiteral(HOLLISK_PG_STATE_DIR);
    bool ok = false;
    server.port = readValue(dir, QStringLiteral("port")).toInt(&ok);
    if (!ok || server.port <= 0) {
        server.error = QStringLiteral("no test PostgreSQL server in %1 (run the test through ctest "
                                      "so the fixture \"postgres\" starts one)")
                           .arg(dir);
        return server;
    }
    server.host = readValue(dir, QStringLiteral("host"));
    server.database = readValue(dir, QStringLiteral("database"));
    server.user = readValue(dir, QStringLiteral("user"));
    server.password = readValue(dir, QStringLiteral("password"));
    server.oddUser = readValue(dir, QStringLiteral("odd_user"));
    server.oddPassword = readValue(dir, QStringLiteral("odd_password"));
    server.intlUser = readValue(dir, QStringLiteral("intl_user"));
    server.intlPassword = readValue(dir, QStringLiteral("intl_password"));
    server.available = true;
    return server;
}

// Follows the same rule as the PostgreSQL counterpart, with the port as the sign of a server, but
// reads its own state directory, so either server can be there without the other.
MariaDbServer MariaDbServer::fromFixture()
{
    MariaDbServer server;
    const QString dir = QStringLiteral(HOLLISK_MARIADB_STATE_DIR);
    bool ok = false;
    server.port = readValue(dir, QStringLiteral("port")).toInt(&ok);
    if (!ok || server.port <= 0) {
        server.error = QStringLiteral("no test MariaDB server in %1 (run the test through ctest "
                                      "so the fixture \"mariadb\" starts one)")
                           .arg(dir);
        return server;
    }
    server.host = readValue(dir, QStringLiteral("host"));
    server.database = readValue(dir, QStringLiteral("database"));
    server.user = readValue(dir, QStringLiteral("user"));
    server.password = readValue(dir, QStringLiteral("password"));
    server.oddUser = readValue(dir, QStringLiteral("odd_user"));
    server.oddPassword = readValue(dir, QStringLiteral("odd_password"));
    server.intlUser = readValue(dir, QStringLiteral("intl_user"));
    server.intlPassword = readValue(dir, QStringLiteral("intl_password"));
    server.available = true;
    return server;
}

QString MariaDbServer::connectionString(const QString& databaseName) const
{
    // Values with separators go in braces, '}' doubled.
    const auto value = [](QString text) {
        if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('{')) && !text.contains(QLatin1Char('}')))
            return text;
        // For example, the value a;b}c becomes {a;b}}c}. Without the braces the driver manager
        // would end the value at the semicolon and read the rest as another key.
        return QLatin1Char('{') + text.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
    };
    // The statements are UTF-8 whatever the test's locale.
    QString text = QStringLiteral("Driver=MariaDB Unicode;Server=%1;Port=%2;UID=%3;PWD=%4;CHARSET=utf8mb4")
                       .arg(host, QString::number(port), value(user), value(password));
    // An empty name leaves the key out, which connects without choosing a database, as is needed
    // to create one first.
    if (!databaseName.isEmpty())
        text += QStringLiteral(";Database=") + value(databaseName);
    return text;
}

OdbcIni::OdbcIni(const QString& directory)
    : m_path(QDir(directory).filePath(QStringLiteral("odbc.ini")))
{
}

void OdbcIni::add(const QString& dsn, const Keys& keys)
{
    m_sources.append({dsn, keys});
}

void OdbcIni::addSqlite(const QString& dsn, const QString& databaseFile)
{
    add(dsn, {{QStringLiteral("Driver"), QStringLiteral("SQLite3")},
              {QStringLiteral("Description"), QStringLiteral("Test database")},
              {QStringLiteral("Database"), databaseFile},
              {QStringLiteral("Timeout"), QStringLiteral("2000")}});
}

// Keys compare without regard to case, and a match replaces only the value: Port=5432 merged with
// port=1 gives Port=1, in the old place and spelling. This keeps a key from appearing twice in a
// section. Unmatched keys go to the end.
OdbcIni::Keys OdbcIni::merged(Keys keys, const Keys& extra)
{
    for (const auto& key : extra) {
        const auto same = std::find_if(keys.begin(), keys.end(), [&](const auto& k) {
            return k.first.compare(key.first, Qt::CaseInsensitive) == 0;
        });
        if (same != keys.end())
            same->second = key.second;
        else
            keys.append(key);
    }
    return keys;
}

// A `port` of 0 or less means the server's own; another one can point the source at a port where
// no server listens. `extra` is merged last and so wins over every default here, the port
// included.
void OdbcIni::addPostgres(const QString& dsn, const PgServer& server, int port, const Keys& extra)
{
    add(dsn, merged({{QStringLiteral("Driver"), QStringLiteral("PostgreSQL Unicode")},
                     {QStringLiteral("Description"), QStringLiteral("Test server")},
                     {QStringLiteral("Servername"), server.host},
                     {QStringLiteral("Port"), QString::number(port > 0 ? port : server.port)},
                     {QStringLiteral("Database"), server.database},
                     {QStringLiteral("ConnSettings"), QString()},
                     // A server that is down must fail fast, not after the default wait.
                     {QStringLiteral("ConnectTimeout"), QStringLiteral("5")}},
                    extra));
}

void OdbcIni::addPostgresAnsi(const QString& dsn, const PgServer& server, const Keys& extra)
{
    addPostgres(dsn, server, 0, extra);
    // Relies on addPostgres() having just appended its source as the last one. The driver is
    // changed after the merge, so it also replaces a driver given in `extra`. The exact comparison
    // finds the key because merged() keeps the first spelling.
    for (auto& key : m_sources.last().second) {
        if (key.first == QLatin1String("Driver"))
            key.second = QStringLiteral("PostgreSQL ANSI");
    }
}

void OdbcIni::addMariaDb(const QString& dsn, const MariaDbServer& server, const QString& database, const Keys& extra)
{
    Keys keys{{QStringLiteral("Driver"), QStringLiteral("MariaDB Unicode")},
              {QStringLiteral("Description"), QStringLiteral("Test MariaDB server")},
              {QStringLiteral("Server"), server.host},
              {QStringLiteral("Port"), QString::number(server.port)}};
    if (!database.isEmpty())
        keys.append({QStringLiteral("Database"), database});
    add(dsn, merged(keys, extra));
}

// Writes all sources gathered so far, so it can be called again after more were added. QSaveFile
// puts the new file in place only on commit, hence a failure leaves an earlier odbc.ini as it was
// and ODBCINI unchanged.
bool OdbcIni::install(QString* error)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    for (const auto& source : m_sources) {
        out << '[' << source.first << "]\n";
        for (const auto& key : source.second)
            out << key.first << '=' << key.second << '\n';
        out << '\n';
    }
    // The text stream has a buffer of its own; what is still in it at commit would be missing from
    // the file.
    out.flush();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    qputenv("ODBCINI", QFile::encodeName(m_path));
    return true;
}

// Stops at the first statement that fails; those before it keep their effect, since ODBC
// connections commit each statement by default. An empty list only tests the connection. `error`
// may be null and is written only on failure.
bool runStatements(const QString& connectionString, const QStringList& statements, QString* error)
{
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool ok = false;
    QString message;
    // The order is fixed by ODBC: the version must be set on the environment before a connection
    // handle can be allocated from it.
    if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)) &&
        SQL_SUCCEEDED(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) &&
        SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        QByteArray text = connectionString.toUtf8();
        // NOPROMPT makes an incomplete connection string fail at once instead of letting a driver
        // ask for the rest in a dialog.
        const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr,
                                              0, nullptr, SQL_DRIVER_NOPROMPT);
        if (SQL_SUCCEEDED(rc)) {
            ok = true;
            for (const QString& statement : statements) {
                SQLHSTMT stmt = SQL_NULL_HSTMT;
                if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) {
                    message = diagnostics(SQL_HANDLE_DBC, dbc);
                    ok = false;
                    break;
                }
                QByteArray sql = statement.toUtf8();
                const SQLRETURN exec = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
                // SQL_NO_DATA is no error: an UPDATE or DELETE that matches no row returns it. The
                // diagnostics belong to the statement handle, so they must be read before it is
                // freed.
                if (!SQL_SUCCEEDED(exec) && exec != SQL_NO_DATA) {
                    message = statement + QStringLiteral(": ") + diagnostics(SQL_HANDLE_STMT, stmt);
                    ok = false;
                }
                SQLFreeHandle(SQL_HANDLE_STMT, stmt);
                if (!ok)
                    break;
            }
            SQLDisconnect(dbc);
        } else {
            message = diagnostics(SQL_HANDLE_DBC, dbc);
        }
    } else {
        message = QStringLiteral("cannot allocate ODBC handles");
    }
    // A connection must be disconnected before its handle is freed, and freed before its
    // environment. The null checks cover a setup that stopped halfway.
    if (dbc != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (env != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    if (!ok && error)
        *error = message;
    return ok;
}

bool createSqliteDatabase(const QString& path, const QStringList& statements, QString* error)
{
    // Starts from an empty database, as tables left by an earlier run would make a CREATE TABLE
    // fail. A file that does not exist is no error here.
    QFile::remove(path);
    // The SQLite driver takes the path as it is (it does not unwrap braces).
    if (path.contains(QLatin1Char(';'))) {
        if (error)
            *error = QStringLiteral("a database path with ';' cannot be given to the SQLite driver");
        return false;
    }
    return runStatements(QStringLiteral("Driver=SQLite3;Database=%1").arg(path), statements, error);
}

QStringList LargeCatalogue::statements() const
{
    QStringList result;
    for (int schema = 1; schema <= schemas; ++schema) {
        result.append(
            QStringLiteral(
                "DO $$DECLARE s text := 's%1'; BEGIN "
                "EXECUTE format('CREATE SCHEMA %I', s); "
                "FOR i IN 1..%2 LOOP EXECUTE format('CREATE TABLE %I.%I (id int, note text)', s, 't' || i); END LOOP; "
                "FOR i IN 1..%3 LOOP EXECUTE format('CREATE VIEW %I.%I AS SELECT id FROM %I.%I', s, 'v' || i, s, "
                "'t' || i); END LOOP; "
                "FOR i IN 1..%4 LOOP EXECUTE format('CREATE FUNCTION %I.%I(x int) RETURNS int LANGUAGE sql "
                "AS ''SELECT x + 1''', s, 'f' || i); END LOOP; END$$")
                .arg(schema, 2, 10, QLatin1Char('0'))
                .arg(tablesPerSchema)
                .arg(viewsPerSchema)
                .arg(functionsPerSchema));
    }
    // Refreshes the planner's statistics, which would otherwise know nothing yet of the many new
    // catalogue rows.
    result.append(QStringLiteral("ANALYZE"));
    return result;
}

// Binding to port 0 lets the kernel pick a free port, which getsockname() then reads back. The
// socket never listens and is closed before returning, so nothing holds the port afterwards.
// Returns 0 when any step fails.
int unusedTcpPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace HolliskTest
