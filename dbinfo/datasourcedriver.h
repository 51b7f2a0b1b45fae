#pragma once
// The driver a data source names, found before the driver is called: its
// library, and for SQLite the database file. Some drivers need keywords or
// checks of their own before they connect (an SQLite driver creates a missing
// file, the MariaDB driver ignores the login timeout attribute).

#include "dbinfo/drivertraits.h"

#include <QList>
#include <QPair>
#include <QString>

class DataSourceDriver
{
public:
    // `connectionString` is the one handed to the driver manager: "DSN=..."
    // (the data source's entry is read from the ODBC data-source files) or
    // the keys of a file data source with "Driver=...".
    static DataSourceDriver fromConnectionString(const QString& connectionString);

    // The keys of a connection string in order, braces taken off a value
    // that has them ("}}" is one "}").
    static QList<QPair<QString, QString>> connectionKeys(const QString& connectionString);

    const DriverTraits& traits() const { return m_traits; }
    bool isSqlite() const { return m_traits.sqlite; }
    // The library the driver list names for the driver; empty when unknown.
    QString library() const { return m_library; }
    // SQLite: the "Database" value as the data source gives it.
    QString databaseFile() const { return m_databaseFile; }

    // Why the driver must not be called for this source; empty when nothing
    // speaks against it. An SQLite source whose database file is missing
    // would get a new empty file.
    QString problemBeforeConnect(const QString& dataSource) const;
    // Keywords that go in front of the connection string, where they win over
    // the same keys later in the string or in the data source's entry.
    QString leadingKeywords(int loginTimeoutSeconds) const;

private:
    QString m_library;
    QString m_databaseFile;
    bool m_hasDatabaseKey = false;
    DriverTraits m_traits;
};
