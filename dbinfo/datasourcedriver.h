#pragma once
// The driver a data source names, found before the driver is called: its
// library, and for SQLite the database file. Some drivers need keywords or
// checks of their own before they connect (an SQLite driver creates a missing
// file, the MariaDB driver ignores the login timeout attribute), and SQLite's
// failures are told by SQLite's own result code.

#include "dbinfo/drivertraits.h"

#include <QList>
#include <QPair>
#include <QString>

class DataSourceDriver
{
public:
    // How long the SQLite drivers wait for a file another program holds
    // locked, in milliseconds (their own default is minutes). They wait on
    // the caller's thread, once at connect and once at the first read.
    static constexpr int kSqliteBusyTimeoutMs = 2000;

    // `connectionString` is the one handed to the driver manager: "DSN=..."
    // (the data source's entry is read from the ODBC data-source files) or
    // the keys of a file data source with "Driver=...".
    static DataSourceDriver fromConnectionString(const QString& connectionString);

    // The keys of a connection string in order, braces taken off a value
    // that has them ("}}" is one "}"); `braced` (may be null) tells, per
    // key, whether its value had them.
    static QList<QPair<QString, QString>> connectionKeys(const QString& connectionString,
                                                         QList<bool>* braced = nullptr);
    // Whether `value` reads the same without braces to the driver manager and
    // to a driver that takes braces literally (SQLite's): no ';', no '{'
    // first, no blanks at either end.
    static bool readsAlikeBare(const QString& value);

    const DriverTraits& traits() const { return m_traits; }
    bool isSqlite() const { return m_traits.sqlite; }
    // The library the driver list names for the driver; empty when unknown.
    QString library() const { return m_library; }
    // SQLite: the "Database" value as the data source gives it.
    QString databaseFile() const { return m_databaseFile; }
    // PostgreSQL: the data source's own `pqopt` (libpq options) and
    // `ConnSettings` (statements run after the login, split at ';'), as the
    // driver reads them: from the connection string, else from the data
    // source's entry; empty when it sets none.
    QString ownPqOptions() const { return m_ownPqOptions; }
    QString ownConnSettings() const { return m_ownConnSettings; }

    // Appended to the connection string: the driver takes a keyword given
    // there instead of the data source's own, so ours are joined to its own.
    // The login's: the data source's `pqopt`, as libpq reads it and written
    // again with its values quoted, with the traits' loginOptions after it
    // (the later option wins in libpq).
    QString loginKeywords() const;
    // Appended after loginKeywords to read a database in its own bytes: the
    // data source's `ConnSettings` with the traits' ownBytesStatement after
    // it, so the client encoding stays ours.
    QString ownBytesKeywords() const;

    // Why the driver must not be called for this source; empty when nothing
    // speaks against it. An SQLite source whose database file is missing
    // would get a new empty file; a folder or a file the user may not read
    // gets only "connect failed" from the driver. A PostgreSQL source's own
    // `pqopt` that libpq cannot read would fail the login with words that
    // name neither the source nor the entry.
    QString problemBeforeConnect(const QString& dataSource) const;
    // Keywords that go in front of the connection string, where they win over
    // the same keys later in the string or in the data source's entry.
    QString leadingKeywords(int loginTimeoutSeconds) const;
    // SQLite: why the database file could not be read, told by SQLite's
    // result code (the native error of the driver's diagnostic) and by the
    // state of the file, its companion files and its folder.
    QString sqliteFailure(const QString& dataSource, int resultCode) const;

private:
    QString pqOptionsProblem(const QString& dataSource) const;
    // Why SQLite could not open or write what it needs beside the database
    // file; empty when the file and its folder give no reason.
    QString sqlitePlaceProblem(const QString& dataSource) const;

    QString m_library;
    QString m_databaseFile;
    bool m_hasDatabaseKey = false;
    // The driver itself finds the data source's entry: the name reaches it
    // as the data-source files spell it.
    bool m_entryReadByDriver = false;
    QString m_ownPqOptions;
    QString m_ownConnSettings;
    DriverTraits m_traits;
};
