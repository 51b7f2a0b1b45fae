#pragma once
// What the source reader does differently for one DBMS kind: chosen once when
// the DBMS is identified, read wherever the difference matters.

#include "dbinfo/databasetype.h"

#include <QByteArray>

struct DbmsTraits
{
    // MySQL and MariaDB: the data source must name a database, and string
    // literals take the backslash as an escape too.
    bool mySqlFamily = false;
    // Oracle: the catalogue queries take the system-view prefix ("Access").
    bool systemViewPrefix = false;
    // Firebird: tables of dialect 1 come from a query of their own.
    bool firebirdDialects = false;
    // DB2 and Oracle: the queries keep system schemas out with a NOT IN list,
    // which must not be empty.
    bool systemSchemaList = false;
    // DB2: its own system schemas are marked in the object lists.
    bool db2SystemSchemas = false;
    // DB2 for i: tables and views carry their file kind, procedures their
    // specific name.
    bool iSeriesObjects = false;
    // Teradata from 13.10 on: tables carry their temporal kind.
    bool temporalTables = false;
    // The reader appends parts after a backslash to object names (file and
    // temporal kinds, specific names); the project file and the trees take
    // them off again. For every other DBMS a backslash belongs to the name.
    bool namesCarryReaderParts() const { return iSeriesObjects || temporalTables; }
    // Oracle: a catalogue query of program units that fails with ORA-00942
    // asks the user about the missing privileges.
    bool privilegeDialog = false;
    // The catalogue may hand names in CHAR columns padded with spaces
    // (Firebird's system tables, for one), so they are trimmed. PostgreSQL
    // and its kin and the MySQL family return each name as it is: " lead"
    // and "lead" are two tables there.
    bool paddedNames = true;
    // The statement whose literal shows how the driver passes text (dbinfo.log).
    QByteArray literalProbe = "select 'test'";

    static DbmsTraits forVersion(const DbmsVersionInfo& info);
};
