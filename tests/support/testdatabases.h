#pragma once
// Real databases for tests: the fixture's PostgreSQL server, SQLite files made
// by the test, and a private ODBC data-source file (ODBCINI) that lists them.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace HolliskTest {

// The server started by the CTest fixture "postgres" (tests/support/pg-server).
struct PgServer
{
    bool available = false;
    QString error; // why it is not available
    int port = 0;
    QString host;
    QString database;
    QString user; // superuser, owner of `database`
    QString password;
    QString oddUser; // password holds ';', '}' and '{'
    QString oddPassword;
    QString intlUser; // user name and password outside ASCII
    QString intlPassword;

    static PgServer fromFixture();
};

// The server started by the CTest fixture "mariadb" (tests/support/mariadb-server).
struct MariaDbServer
{
    bool available = false;
    QString error; // why it is not available
    int port = 0;
    QString host;
    QString database; // the default database of the test user
    QString user; // may do everything, may create databases
    QString password;
    QString oddUser; // password holds ';', '}' and '{'
    QString oddPassword;
    QString intlUser; // user name and password outside ASCII
    QString intlPassword;

    static MariaDbServer fromFixture();
    // A connection string of the "MariaDB Unicode" driver; an empty
    // `database` names none.
    QString connectionString(const QString& database) const;
};

// The user data-source file of this test process. unixODBC remembers where the
// file is, so a process sets it once, with all the data sources it needs,
// before its first ODBC call.
class OdbcIni
{
public:
    using Keys = QList<QPair<QString, QString>>;

    explicit OdbcIni(const QString& directory);

    void add(const QString& dsn, const Keys& keys);
    void addSqlite(const QString& dsn, const QString& databaseFile);
    // `extra` keys replace the usual ones of the same name or come after them.
    void addPostgres(const QString& dsn, const PgServer& server, int port = 0, const Keys& extra = {});
    // The same server through "PostgreSQL ANSI", the driver without wide entry points.
    void addPostgresAnsi(const QString& dsn, const PgServer& server, const Keys& extra = {});
    // An empty `database` leaves the Database keyword out.
    void addMariaDb(const QString& dsn, const MariaDbServer& server, const QString& database, const Keys& extra = {});

    // Writes the file and points ODBCINI at it.
    bool install(QString* error = nullptr);
    QString path() const { return m_path; }

private:
    static Keys merged(Keys keys, const Keys& extra);

    QString m_path;
    QList<QPair<QString, Keys>> m_sources;
};

// Runs each statement on a new connection; stops at the first failure.
bool runStatements(const QString& connectionString, const QStringList& statements, QString* error = nullptr);

// Creates (or replaces) an SQLite database file and runs the statements in it.
bool createSqliteDatabase(const QString& path, const QStringList& statements, QString* error = nullptr);

// A TCP port on 127.0.0.1 that nothing listened on a moment ago.
int unusedTcpPort();

// The large PostgreSQL catalogue of the benchmarks: `schemas` schemas s01,
// s02, ..., each with tables t1.., views v1.. (one per table, from the start)
// and SQL functions f1...
struct LargeCatalogue
{
    int schemas = 20;
    int tablesPerSchema = 1000;
    int viewsPerSchema = 250;
    int functionsPerSchema = 100;

    // One DO block per schema, so each transaction holds the locks of its own
    // schema's objects only; ANALYZE last.
    QStringList statements() const;
};

} // namespace HolliskTest
