#pragma once
// What the source reader must know of a data source's ODBC driver before it
// connects (the DBMS is identified only afterwards), told by the driver's
// name and library file as the driver manager's lists give them
// (DataSourceDriver finds those).

#include <QString>

struct DriverTraits
{
    // The driver's name as the data source gives it (a path for a data source
    // that names the library itself); empty when none was found.
    QString name;
    // False for SQLite's drivers: they read a connection-string value up to
    // the next ';' and take braces as part of it, so a login value holding
    // ';' would set another keyword.
    bool bracesHonoured = true;
    // SQLite's drivers: they make a new empty file for a missing database
    // and list nothing, with no error, in a file that is not a database.
    bool sqlite = false;
    // MariaDB's driver: its login timeout attribute does not bound the wait
    // for the server's greeting, this keyword does.
    bool loginTimeoutNeedsKeyword = false;
    // Appended to the connection string: MariaDB's and MySQL's drivers take
    // the connection's character set from it ahead of the data source's
    // CHARSET and the locale.
    QString utf8Keyword;
    // Run right after connecting: the PostgreSQL drivers take their client
    // encoding from the locale or from the data source's ConnSettings,
    // MariaDB's and MySQL's their character set from the data source's
    // INITSTMT after CHARSET (their drivers refuse SET NAMES itself).
    QString utf8Statement;
    // PostgreSQL: the server's character set, asked before utf8Statement. A
    // SQL_ASCII database holds bytes of no character set: with a UTF-8
    // client the server refuses every catalogue query that meets a name not
    // UTF-8, so such a database is read with its own bytes
    // (ownBytesStatement instead of utf8Statement). So is a MULE_INTERNAL
    // one, which has no conversion to UTF-8 at all.
    QString serverEncodingQuery;
    QString ownBytesStatement;
    // PostgreSQL: libpq options the login adds to the data source's own
    // `pqopt` (DataSourceDriver::loginKeywords). The login asks for no
    // conversion, which every database grants, so a database with none to
    // the driver's own client encoding refuses only the driver's setting of
    // it, with the server's SQLSTATE noConversionState, not the login with
    // the driver's generic 08001. Such a database is connected to again with
    // ownBytesStatement after the data source's own `ConnSettings`, which
    // also keeps the driver from setting its own
    // (DataSourceDriver::ownBytesKeywords).
    QString loginOptions;
    QString noConversionState;

    // `library` is the file the driver's entry in odbcinst.ini names (empty
    // when unknown).
    static DriverTraits forDriver(const QString& driver, const QString& library);
};
