/*
 * Records converted names under the path of an object (level kinds, level names, a qualifier) and
 * finds them again for a kind of the same group. Init comes first: it picks a layout for the DBMS
 * and fills the relations and kind groups from it. SetObject turns the path into a key without the
 * last kind, finds or adds that key's bucket and stores the name there under the last kind. Search
 * builds the same key and tries the group's kinds in the bucket. m_Generation rises when an
 * earlier answer may have changed.
 */
#include "naming/Repositary2.h"

#include "naming/AsciiText.h"

#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include "YVEAsciiCharacters.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// One value per shape of relations and kind groups; LayoutOf maps several DBMS types to one shape,
// and TableOf gives the shape's lists.
enum class Layout
{
    Oracle,
    DB2,
    PostgreSQL,
    CSharp,
    Pervasive,
    Sybase,
    MySQL,
    Informix,
    OpenEdge,
    NonStop,
    SqlServer,
    InterBase,
    Default
};

// inSchema and inTable are the kinds Init hangs below a schema and a table, on top of those common
// to the layouts. Kinds in one of the groups share their names: a search for one of them may be
// answered by a record of another. The lists only point at their elements, so a table is
// initialised in place as a static for the elements to live on with it.
struct LayoutTable
{
    std::initializer_list<int> inSchema;
    std::initializer_list<int> inTable;
    std::initializer_list<std::initializer_list<int>> groups;
};

// The kinds from column to check constraint, spelled out.
#define TABLE_MEMBER_KINDS                                                                                             \
    YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20, YVDB_DBO_PRIMARY_KEY,     \
        YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT

// All thirteen tables are built on the first call, before the switch picks one, and the returned
// reference holds for the rest of the program. The order of the groups counts: where a kind stands
// in two of them, GroupOf answers with the first.
const LayoutTable& TableOf(Layout layout)
{
    // Primary keys and indexes hang below the schema and share a group apart from tables, so a
    // search for an index may be answered by a primary key. Foreign keys hang below the table and
    // share a group with columns.
    static const LayoutTable oracle{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_USER_DEFINED_TYPE,
         YVDB_DBO_EXCEPTION, YVDB_DBO_EVENT, YVDB_DBO_PRIMARY_KEY, YVDB_DBO_INDEX},
        {YVDB_DBO_FOREIGN_KEY},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_USER_DEFINED_TYPE},
         {YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20, YVDB_DBO_FOREIGN_KEY,
          YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // The schema kind is in the group of tables and views. On one-level paths both kinds give the
    // same key, so a recorded schema X answers a search for a table X; on a path below a schema,
    // Search passes over the schema kind because it stands on an outer level.
    static const LayoutTable db2{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_USER_DEFINED_TYPE,
         YVDB_DBO_INDEX},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_PACKAGE, YVDB_DBO_SCHEMA},
         {YVDB_DBO_USER_DEFINED_TYPE},
         {YVDB_DBO_TRIGGER},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Functions and triggers are listed twice, and the earlier group decides what a search for
    // them sees. A search for a function looks at functions alone, while one for a stored
    // procedure uses the later group and also accepts a function. In the same way a search for a
    // table accepts a trigger, but not the other way round. Moving the wider groups to the front
    // would change these answers.
    static const LayoutTable postgres{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_PACKAGE, YVDB_DBO_USER_DEFINED_TYPE, YVDB_DBO_INDEX},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_TRIGGER},
         {YVDB_DBO_FUNCTION},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE, YVDB_DBO_TRIGGER,
          YVDB_DBO_PACKAGE, YVDB_DBO_USER_DEFINED_TYPE, YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // The one layout with the class kind in a group, so a search for a class can succeed here and
    // in no other layout.
    static const LayoutTable csharp{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL},
         {YVDB_DBO_CLASS}}};
    // With the schema list empty, Init relates no kind to the schema as its owner. Indexes share
    // the group of columns and constraints.
    static const LayoutTable pervasive{
        {},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE},
         {TABLE_MEMBER_KINDS, YVDB_DBO_INDEX, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Tables and views share names with each other but not with procedures, triggers or data
    // types, which form a second group. Foreign keys and references constraints are kept apart
    // from columns, whereas primary keys are not.
    static const LayoutTable sybase{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_VIEW},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_DATATYPE, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE, YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION,
          YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
         {YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20, YVDB_DBO_PRIMARY_KEY,
          YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Foreign keys and references constraints hang below the schema and have a group of their own;
    // primary keys and indexes stay below the table.
    static const LayoutTable mysql{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE,
         YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_INDEX},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
         {YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20, YVDB_DBO_PRIMARY_KEY,
          YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Synonyms join tables and views, procedures join functions, and triggers stand alone, so a
    // trigger and a table of one name do not answer for each other.
    static const LayoutTable informix{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM},
         {YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION},
         {YVDB_DBO_TRIGGER},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_DATATYPE, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Tables and data types are the one pair among the schema's kinds; the others stand alone, so
    // a view is not found by a search for a table of the same name.
    static const LayoutTable openEdge{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE},
         {YVDB_DBO_VIEW},
         {YVDB_DBO_STORED_PROCEDURE},
         {YVDB_DBO_TRIGGER},
         {YVDB_DBO_FUNCTION},
         {YVDB_DBO_PACKAGE},
         {YVDB_DBO_USER_ACCOUNT},
         {YVDB_DBO_SEQUENCE},
         {YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Differs from the fallback in one point: packages have a group of their own.
    static const LayoutTable nonStop{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_SCHEMA},
         {YVDB_DBO_PACKAGE},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Primary and foreign keys hang below the schema and, with references constraints, share the
    // group of tables and views, so a search for a table may be answered by a primary key of that
    // name. Unique and check constraints stay with the columns.
    static const LayoutTable sqlServer{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE,
         YVDB_DBO_DEFAULT, YVDB_DBO_USER_DEFINED_TYPE, YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY},
        {YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_SYNONYM, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE,
          YVDB_DBO_DEFAULT, YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT},
         {YVDB_DBO_USER_DEFINED_TYPE},
         {YVDB_DBO_INDEX},
         {YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20,
          YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Exceptions and events belong to the schema and share the group of tables and procedures.
    static const LayoutTable interBase{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE,
         YVDB_DBO_EXCEPTION, YVDB_DBO_EVENT},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_SCHEMA},
         {YVDB_DBO_ALIAS},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE,
          YVDB_DBO_USER_DEFINED_TYPE, YVDB_DBO_EXCEPTION, YVDB_DBO_EVENT},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // Serves Layout::Default: the DBMS types LayoutOf does not name, the remaining Sybase
    // subtypes, and Progress without the OpenEdge flag.
    static const LayoutTable fallback{
        {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
         YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
        {YVDB_DBO_PRIMARY_KEY, YVDB_DBO_FOREIGN_KEY, YVDB_DBO_REFERENCES_CONSTRAINT, YVDB_DBO_INDEX},
        {{YVDB_DBO_ALIAS},
         {YVDB_DBO_SCHEMA},
         {YVDB_DBO_TABLE, YVDB_DBO_DATATYPE, YVDB_DBO_VIEW, YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE,
          YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION, YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE, YVDB_DBO_RULE},
         {YVDB_DBO_INDEX},
         {TABLE_MEMBER_KINDS, YVDB_DBO_CURSOR, YVDB_DBO_VARIABLE},
         {YVDB_DBO_LABEL}}};
    // There is no default label, so a compiler that checks enum switches can point out a layout
    // added without a case; such a value would get the fallback.
    switch (layout) {
    case Layout::Oracle:
        return oracle;
    case Layout::DB2:
        return db2;
    case Layout::PostgreSQL:
        return postgres;
    case Layout::CSharp:
        return csharp;
    case Layout::Pervasive:
        return pervasive;
    case Layout::Sybase:
        return sybase;
    case Layout::MySQL:
        return mysql;
    case Layout::Informix:
        return informix;
    case Layout::OpenEdge:
        return openEdge;
    case Layout::NonStop:
        return nonStop;
    case Layout::SqlServer:
        return sqlServer;
    case Layout::InterBase:
        return interBase;
    case Layout::Default:
        break;
    }
    return fallback;
}

#undef TABLE_MEMBER_KINDS

// progressOpenEdge counts for YVDB_DB_PROGRESS alone, and subType for YVDB_DB_SYBASE alone; for
// other types both are ignored.
Layout LayoutOf(const DB_VERSION_INFO& version, bool progressOpenEdge)
{
    switch (version.dbType) {
    case YVDB_DB_ORA:
        return Layout::Oracle;
    case YVDB_DB_DB2:
    case YVDB_DB_HIRDB:
    case YVDB_DB_SAP_HANA:
        return Layout::DB2;
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
        return Layout::PostgreSQL;
    case YVDB_DB_CS:
        return Layout::CSharp;
    case YVDB_DB_PERVASIVE:
        return Layout::Pervasive;
    case YVDB_DB_SYBASE:
        return version.subType == 2 || version.subType == 3 ? Layout::Sybase : Layout::Default;
    case YVDB_DB_MySQL:
    case YVDB_DB_INGRES:
    case YVDB_DB_SingleStoreDB:
        return Layout::MySQL;
    case YVDB_DB_INFORMIX:
    case YVDB_DB_SEABASE:
        return Layout::Informix;
    case YVDB_DB_PROGRESS:
        return progressOpenEdge ? Layout::OpenEdge : Layout::Default;
    case YVDB_DB_HPNonStop:
        return Layout::NonStop;
    case YVDB_DB_MSSQL:
        return Layout::SqlServer;
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        return Layout::InterBase;
    default:
        return Layout::Default;
    }
}

// "_/", the kind in decimal, "/_": at most this long.
constexpr size_t kLongestLevelMarker = 2 + 11 + 2;

// Builds the digits backwards in a local buffer and copies them between the separators: kind 14
// gives _/14/_, six bytes. Returns the position after the marker and writes no terminating zero.
char* WriteMarkerDigits(char* out, int kind)
{
    char digits[12];
    char* const end = digits + sizeof(digits);
    char* first = end;
    // Negating as unsigned also covers the smallest int, whose positive counterpart no int can
    // hold: -2147483648 gives ten digits and a sign, the eleven counted in kLongestLevelMarker.
    unsigned magnitude = kind < 0 ? 0u - static_cast<unsigned>(kind) : static_cast<unsigned>(kind);
    // The test comes last so that kind 0 still yields one digit.
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (kind < 0)
        *--first = '-';
    *out++ = '_';
    *out++ = '/';
    const size_t length = static_cast<size_t>(end - first);
    std::memcpy(out, first, length);
    out += length;
    *out++ = '/';
    *out++ = '_';
    return out;
}

// The markers of the kinds in use, written once.
struct MarkerText
{
    char text[8];
    size_t length;
};
// Two-digit kinds need at most six of the eight bytes in MarkerText, as in _/63/_. A limit above
// 10000 would admit five-digit kinds, whose nine bytes overflow text.
constexpr int kMarkedKinds = 64;

// The vector is filled on first use and not changed afterwards, so the pointer stays good. Its
// elements start zeroed, which gives the unused end of each text a defined value for the
// eight-byte copy in WriteLevelMarker.
const MarkerText* SmallKindMarkers()
{
    static const std::vector<MarkerText> markers = [] {
        std::vector<MarkerText> written(kMarkedKinds);
        for (int kind = 0; kind < kMarkedKinds; ++kind) {
            char buffer[kLongestLevelMarker];
            written[kind].length = static_cast<size_t>(WriteMarkerDigits(buffer, kind) - buffer);
            std::memcpy(written[kind].text, buffer, written[kind].length);
        }
        return written;
    }();
    return markers.data();
}

// Writes the kind's marker; out has room for the longest marker.
char* WriteLevelMarker(char* out, int kind)
{
    if (kind < 0 || kind >= kMarkedKinds)
        return WriteMarkerDigits(out, kind);
    const MarkerText& marker = SmallKindMarkers()[kind];
    // All eight bytes: one move, and the room is there.
    static_assert(sizeof(marker.text) == 8 && kLongestLevelMarker >= 8, "a marker is copied as one word");
    // For _/7/_ this writes three zero bytes behind the five of the marker. The returned position
    // leaves them out, and the next write goes over them.
    std::memcpy(out, marker.text, sizeof(marker.text));
    return out + marker.length;
}

void AppendLevelMarker(std::string& key, int kind)
{
    char buffer[kLongestLevelMarker];
    key.append(buffer, static_cast<size_t>(WriteLevelMarker(buffer, kind) - buffer));
}

// A name's byte count in decimal and ':': at most this long.
constexpr size_t kLongestLengthMark = 20 + 1;

// Writes the byte count of a name and ':'; out has room for the longest mark.
inline char* WriteLengthMark(char* out, size_t length)
{
    // Names are short: one or two digits without a loop.
    if (length < 10) {
        *out++ = static_cast<char>('0' + length);
    } else if (length < 100) {
        out[0] = static_cast<char>('0' + length / 10);
        out[1] = static_cast<char>('0' + length % 10);
        out += 2;
    } else {
        // Twenty digits hold the largest 64-bit count, 18446744073709551615. They are made last
        // digit first: 137 is stored as 7, 3, 1 from the end of the buffer backwards.
        char digits[20];
        char* const end = digits + sizeof(digits);
        char* first = end;
        do {
            *--first = static_cast<char>('0' + length % 10);
            length /= 10;
        } while (length != 0);
        std::memcpy(out, first, static_cast<size_t>(end - first));
        out += end - first;
    }
    *out++ = ':';
    return out;
}

// Reads a decimal number that ends at stop and steps past stop; false when
// the text holds none there.
bool ReadNumber(std::string_view text, size_t& at, char stop, long long& value)
{
    // A minus sign is accepted because WriteMarkerDigits writes one for a negative kind.
    const bool negative = at < text.size() && text[at] == '-';
    if (negative)
        ++at;
    const size_t first = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    // Fails without a digit, at the end of the text, or on a character other than stop. The
    // position may have moved by then, so a caller gives up instead of reading on from it.
    if (at == first || at >= text.size() || text[at] != stop)
        return false;
    ++at;
    if (negative)
        value = -value;
    return true;
}

// Whether an outer level of a path key (the levels before outerEnd) is of the kind.
bool OuterLevelsHold(std::string_view pathKey, size_t outerEnd, int kind)
{
    // In _/5/_3:dbo|6:Orders, with outerEnd 10, this reads kind 5 and length 3 and jumps over dbo
    // to position 10, where the loop ends. Names are skipped by their length and not read, so a
    // name spelled _/7/_ does not count as a level of kind 7. The last level lies behind outerEnd,
    // and its kind is not in the key at all.
    size_t at = 0;
    while (at + 2 <= outerEnd && pathKey.compare(at, 2, "_/") == 0) {
        at += 2;
        long long levelKind = 0;
        long long length = 0;
        if (!ReadNumber(pathKey, at, '/', levelKind) || at >= outerEnd || pathKey[at] != '_')
            return false;
        ++at;
        if (!ReadNumber(pathKey, at, ':', length))
            return false;
        if (levelKind == kind)
            return true;
        at += static_cast<size_t>(length);
    }
    return false;
}

// Upper-cases the ASCII letters of the bytes in place, eight at a time;
// false when some byte is not ASCII.
bool UpperCaseAscii(char* bytes, size_t size)
{
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    uint64_t seen = 0;
    size_t index = 0;
    for (; index + 8 <= size; index += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + index, 8);
        seen |= word;
        // A byte's high bit is set in lower when it lies in 'a'..'z'.
        const uint64_t sevenBits = word & ~kHighBits;
        // Adding to seven bits per byte keeps sums from carrying into the next byte: the largest
        // is 0x7F + 0x1F = 0x9E. 'a' gives 0x61 + 0x1F = 0x80 and sets the high bit in fromA. In
        // pastZ 'z' gives 0x7A + 0x05 = 0x7F and leaves it clear, while the character after it
        // reaches 0x80.
        const uint64_t fromA = sevenBits + (0x80 - 'a') * kOnes;
        const uint64_t pastZ = sevenBits + (0x80 - 'z' - 1) * kOnes;
        // Masking with ~word leaves out bytes above 0x7F, whose low seven bits can look like a
        // letter: 0xE1 would otherwise pass for 0x61.
        const uint64_t lower = (fromA ^ pastZ) & ~word & kHighBits;
        // The mark 0x80 moved down two places is 0x20, the bit in which the two cases of an ASCII
        // letter differ: 0x61 becomes 0x41.
        word ^= lower >> 2;
        std::memcpy(bytes + index, &word, 8);
    }
    // The up to seven bytes left over get the same treatment one at a time.
    for (; index < size; ++index) {
        const unsigned char byte = static_cast<unsigned char>(bytes[index]);
        seen |= byte;
        if (byte >= 'a' && byte <= 'z')
            bytes[index] = static_cast<char>(byte - ('a' - 'A'));
    }
    // ASCII letters have been changed even when the answer is false, so the caller then has to
    // start again from the original names.
    return (seen & kHighBits) == 0;
}

size_t HashOf(const std::string& key)
{
    return std::hash<std::string_view>()(std::string_view(key));
}

// The lower bits of the hash choose the slot, so the tag takes the upper half to tell apart keys
// that meet there. The forced low bit keeps a tag from being zero. With a 32-bit size_t the tag is
// 1 for all keys, and the full hash in the bucket decides.
uint32_t TagOf(size_t hash)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32) | 1u;
}

// Kinds from 0 up to this limit find their group by a direct index; GroupOf searches the groups
// for the others.
constexpr int kKindsIndexed = 64;

// The addresses of a list's names, on the stack for the usual short paths.
class NameAddresses
{
public:
    // Takes addresses and no copies: the vector must outlive this object and must not change while
    // the list is in use.
    explicit NameAddresses(const std::vector<Yve::U8CString>& names)
    {
        const Yve::U8CString** out = m_onStack;
        // Nine or more names go to the heap. The vector gets its full size before its address is
        // taken, as growing later would move the elements.
        if (names.size() > kOnStack) {
            m_onHeap.resize(names.size());
            out = m_onHeap.data();
        }
        for (size_t index = 0; index < names.size(); ++index)
            out[index] = &names[index];
        m_list = out;
    }
    // m_list may point into this object's own array, so a copied object would go on referring to
    // the array of the first.
    NameAddresses(const NameAddresses&) = delete;
    NameAddresses& operator=(const NameAddresses&) = delete;
    Repositary2::NameRefs Get() const { return m_list; }

private:
    static constexpr size_t kOnStack = 8;
    const Yve::U8CString* m_onStack[kOnStack] = {};
    std::vector<const Yve::U8CString*> m_onHeap;
    const Yve::U8CString* const* m_list = nullptr;
};

} // namespace

// Drops what was recorded before and sets up relations and groups for the DBMS. The generation is
// raised and not reset, so that an answer kept under an older number, as
// RememberedAnswers::lastParent has one, cannot pass for current.
void Repositary2::Init(DB_VERSION_INFO version, int quotedCase, bool progressOpenEdge)
{
    m_Structure.Reset();
    m_Groups.clear();
    m_GroupOfKind.assign(kKindsIndexed, -1);
    // Buckets refer to texts kept in m_KeyTexts, so the two are emptied together.
    m_Buckets.clear();
    m_KeyTexts.Clear();
    m_Slots.clear();
    ++m_Generation;
    m_RecordCount = 0;
    m_QuotedIdentifierCase = quotedCase;
    // Key names are folded when either case field is 4. With 3 set here, quotedCase alone decides
    // it after Init.
    m_IdentifierCase = 3;

    const Layout layout = LayoutOf(version, progressOpenEdge);
    const LayoutTable& table = TableOf(layout);

    // The owner comes first, then the kind below it. The relations up to the table members are
    // common to all layouts; the layout's own lists add the rest.
    m_Structure.AddRelation(YVDB_DBO_CLASS, YVDB_DBO_ALIAS);
    for (int owner : {YVDB_DBO_USER_ACCOUNT, YVDB_DBO_SEQUENCE, YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_FUNCTION,
                      YVDB_DBO_TRIGGER, YVDB_DBO_PACKAGE}) {
        m_Structure.AddRelation(owner, YVDB_DBO_VARIABLE);
        m_Structure.AddRelation(owner, YVDB_DBO_CURSOR);
    }
    m_Structure.AddRelation(YVDB_DBO_STORED_PROCEDURE, YVDB_DBO_LABEL);
    for (int member : {YVDB_DBO_COLUMN, YVDB_DBO_TABLE_PART_18, YVDB_DBO_TABLE_PART_19, YVDB_DBO_TABLE_PART_20,
                       YVDB_DBO_UNIQUE_CONSTRAINT, YVDB_DBO_CHECK_CONSTRAINT})
        m_Structure.AddRelation(YVDB_DBO_TABLE, member);
    if (layout != Layout::OpenEdge)
        m_Structure.AddRelation(YVDB_DBO_DATABASE, YVDB_DBO_SCHEMA);
    for (int child : table.inSchema)
        m_Structure.AddRelation(YVDB_DBO_SCHEMA, child);
    for (int child : table.inTable)
        m_Structure.AddRelation(YVDB_DBO_TABLE, child);
    if (layout == Layout::Oracle || layout == Layout::DB2 || layout == Layout::PostgreSQL)
        m_Structure.AddRelation(YVDB_DBO_USER_DEFINED_TYPE, YVDB_DBO_COLUMN);

    // A kind listed in two groups keeps the number of the first, since the test for a negative
    // entry lets no later group replace it. m_Groups.size() is read before the group is added and
    // is therefore the index that group will get.
    for (const auto& group : table.groups) {
        for (int kind : group)
            if (kind >= 0 && kind < kKindsIndexed && m_GroupOfKind[kind] < 0)
                m_GroupOfKind[kind] = static_cast<int>(m_Groups.size());
        m_Groups.emplace_back(group.begin(), group.end());
    }
}

// Gives null for a kind in no group; otherwise the pointer is good until the next Init. Both ways
// end at the first group that lists the kind.
const std::set<int>* Repositary2::GroupOf(int kind) const
{
    if (kind >= 0 && kind < static_cast<int>(m_GroupOfKind.size()))
        return m_GroupOfKind[kind] < 0 ? nullptr : &m_Groups[m_GroupOfKind[kind]];
    for (const auto& group : m_Groups)
        if (group.count(kind))
            return &group;
    return nullptr;
}

// Steps from the hash's slot to the next, wrapping at the end, until the text matches or an empty
// slot shows that the key is absent. The loop ends because FindOrAddBucket keeps at least half the
// slots empty. The mask works because slot counts are 64 or a doubling of it. A slot stores the
// bucket's position plus one, with 0 for empty.
const Repositary2::Bucket* Repositary2::FindBucket(std::string_view pathKey, size_t hash) const
{
    if (m_Slots.empty())
        return nullptr;
    const size_t mask = m_Slots.size() - 1;
    const uint32_t tag = TagOf(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& probed = m_Slots[slot];
        if (probed.bucket == 0)
            return nullptr;
        // Comparing the tag first passes over a slot of another key without touching its bucket.
        // Equal tags prove nothing yet, so hash and text are compared in full.
        if (probed.hashTag != tag)
            continue;
        const Bucket& bucket = m_Buckets[probed.bucket - 1];
        if (bucket.hash == hash && bucket.pathKey == pathKey)
            return &bucket;
    }
}

// The reference is good until a bucket is next added or removed, since the list may move its
// elements.
Repositary2::Bucket& Repositary2::FindOrAddBucket(std::string_view pathKey, size_t hash)
{
    if (const Bucket* found = FindBucket(pathKey, hash))
        return const_cast<Bucket&>(*found);
    // The slots grow before they would be more than half full: 64 slots take 32 buckets, and the
    // thirty-third (66 > 64) doubles them to 128. The very first bucket finds no slots and gets
    // 64.
    if ((m_Buckets.size() + 1) * 2 > m_Slots.size())
        RebuildIndex(m_Slots.empty() ? 64 : m_Slots.size() * 2);
    Bucket added;
    // The given text may be that of m_KeyScratch, which the next lookup overwrites, so the bucket
    // refers to a kept one.
    added.pathKey = m_KeyTexts.Keep(pathKey);
    added.hash = hash;
    m_Buckets.push_back(std::move(added));
    const size_t mask = m_Slots.size() - 1;
    size_t slot = hash & mask;
    while (m_Slots[slot].bucket != 0)
        slot = (slot + 1) & mask;
    // The size is read after push_back and so equals the position plus one that a slot stores.
    m_Slots[slot] = {static_cast<uint32_t>(m_Buckets.size()), TagOf(hash)};
    return m_Buckets.back();
}

// Lays out the slots from the hashes held in the buckets, without reading the key texts again.
// slotCount has to be a power of two for the mask and larger than the number of buckets, or the
// search for a free slot would not end.
void Repositary2::RebuildIndex(size_t slotCount)
{
    m_Slots.assign(slotCount, Slot());
    const size_t mask = slotCount - 1;
    for (size_t index = 0; index < m_Buckets.size(); ++index) {
        size_t slot = m_Buckets[index].hash & mask;
        while (m_Slots[slot].bucket != 0)
            slot = (slot + 1) & mask;
        m_Slots[slot] = {static_cast<uint32_t>(index + 1), TagOf(m_Buckets[index].hash)};
    }
}

// Gives FullKey's text, which differs from the length-marked path key used for lookups, and
// returns true for whatever path it gets.
bool Repositary2::GetValidKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                              Yve::U8CString& key, std::string_view qualifier) const
{
    key = Yve::U8CString(FullKey(types, names, qualifier));
    return true;
}

// Unlike the path key, this one includes the last kind: kinds 5 and 7, names dbo and Orders and
// qualifier q give _/5/_dbo_/7/_Orders|q where case is kept. Lists of unequal length are cut to
// the shorter, and an empty qualifier adds no bar.
std::string Repositary2::FullKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                                 std::string_view qualifier) const
{
    std::string key;
    const size_t levels = types.size() < names.size() ? types.size() : names.size();
    for (size_t level = 0; level < levels; ++level) {
        AppendLevelMarker(key, types[level]);
        AppendKeyName(key, names[level]);
    }
    if (!qualifier.empty()) {
        key += '|';
        key.append(qualifier.data(), qualifier.size());
    }
    return key;
}

void Repositary2::AppendKeyName(std::string& key, const Yve::U8CString& name) const
{
    // Case-insensitive DBMSs: names differing only in case share a key. The
    // markers hold no letters, so folding name by name folds the whole key.
    if (m_QuotedIdentifierCase != 4 && m_IdentifierCase != 4) {
        key += name.bytes();
        return;
    }
    // ASCII names are folded byte by byte as they are appended, in one pass;
    // a name with any other byte is folded as a whole.
    const size_t start = key.size();
    key += name.bytes();
    for (size_t index = start; index < key.size(); ++index) {
        const unsigned char byte = static_cast<unsigned char>(key[index]);
        if (byte >= 0x80) {
            // Takes back the bytes of this name appended so far; UpperCased then works from the
            // unchanged original.
            key.resize(start);
            key += YVDBNaming::UpperCased(name).bytes();
            return;
        }
        if (byte >= 'a' && byte <= 'z')
            key[index] = static_cast<char>(byte - 'a' + 'A');
    }
}

void Repositary2::AppendMarkedName(std::string& key, const Yve::U8CString& name) const
{
    // Folding may change a name's byte count: the mark gives the count of
    // the name as the key holds it.
    std::string folded;
    AppendKeyName(folded, name);
    char mark[kLongestLengthMark];
    key.append(mark, static_cast<size_t>(WriteLengthMark(mark, folded.size()) - mark));
    key += folded;
}

bool Repositary2::HasGroup(int kind) const
{
    return GroupOf(kind) != nullptr;
}

// Returns a copy the caller may keep past the next Init; it is empty for a kind in no group.
std::set<int> Repositary2::GetGroup(int kind) const
{
    const std::set<int>* group = GroupOf(kind);
    return group ? *group : std::set<int>();
}

// Kinds 5 and 7 with dbo and Orders give _/5/_3:dbo|6:Orders and outerEnd 10. Leaving out the last
// kind lets a table and a view of one name share a bucket. The lengths keep paths apart whatever
// the names contain, and let the qualifier follow without a separator: name A with qualifier B
// gives |1:AB, name AB alone |2:AB. types must not be empty, and names needs an entry for each
// level.
void Repositary2::PathKeyWithoutLastKind(const std::vector<int>& types, NameRefs names, std::string_view qualifier,
                                         std::string& pathKey, size_t* outerEnd) const
{
    // Written once into room on the stack (or, for a long path, on the
    // heap) and copied into the key: every lookup builds a key.
    const bool fold = m_QuotedIdentifierCase == 4 || m_IdentifierCase == 4;
    // An upper bound: markers and lengths count at their longest, and the last level is given room
    // for a marker it does not write. The slack also takes the bytes WriteLevelMarker copies past
    // a short marker.
    size_t room = 1 + kLongestLengthMark + qualifier.size();
    for (size_t level = 0; level < types.size(); ++level)
        room += kLongestLevelMarker + kLongestLengthMark + names[level]->bytes().size();
    char onStack[512];
    std::unique_ptr<char[]> onHeap;
    if (room > sizeof(onStack))
        onHeap.reset(new char[room]);
    char* const start = onHeap ? onHeap.get() : onStack;
    char* out = start;
    auto writeName = [&](const Yve::U8CString& name) {
        const std::string& bytes = name.bytes();
        out = WriteLengthMark(out, bytes.size());
        std::memcpy(out, bytes.data(), bytes.size());
        out += bytes.size();
    };
    for (size_t level = 0; level + 1 < types.size(); ++level) {
        out = WriteLevelMarker(out, types[level]);
        writeName(*names[level]);
    }
    // Taken before the bar is written, so that it marks the end of the levels OuterLevelsHold
    // walks through.
    const size_t outer = static_cast<size_t>(out - start);
    *out++ = '|';
    writeName(*names[types.size() - 1]);
    const size_t lastNameEnd = static_cast<size_t>(out - start);
    // Markers and length marks hold neither letters nor bytes above 0x7F:
    // the names are folded in one pass.
    const bool asciiOnly = !fold || UpperCaseAscii(start, lastNameEnd);
    // Copied after the folding, so a qualifier keeps its case even where names do not. An empty
    // view may carry a null pointer, which memcpy must not be given.
    if (!qualifier.empty())
        std::memcpy(out, qualifier.data(), qualifier.size());
    out += qualifier.size();
    // The buffer's text is dropped, and outerEnd is worked out anew because the length marks may
    // have changed with the names.
    if (!asciiOnly) {
        // Other characters are folded name by name, as a whole.
        pathKey.clear();
        for (size_t level = 0; level + 1 < types.size(); ++level) {
            AppendLevelMarker(pathKey, types[level]);
            AppendMarkedName(pathKey, *names[level]);
        }
        *outerEnd = pathKey.size();
        pathKey += '|';
        AppendMarkedName(pathKey, *names[types.size() - 1]);
        pathKey.append(qualifier.data(), qualifier.size());
        return;
    }
    pathKey.assign(start, static_cast<size_t>(out - start));
    *outerEnd = outer;
}

// For empty lists or lists of unequal length the key is marked invalid but keeps its former text
// and hash, so valid has to be tested before the rest is used.
void Repositary2::BuildKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                           std::string_view qualifier, Key& key) const
{
    key.valid = types.size() == names.size() && !types.empty();
    if (!key.valid)
        return;
    const NameAddresses addresses(names);
    BuildKey(types, addresses.Get(), qualifier, key);
}

// The bare addresses carry no count, so this overload cannot check that there is a name for each
// kind; that is up to the caller.
void Repositary2::BuildKey(const std::vector<int>& types, NameRefs names, std::string_view qualifier, Key& key) const
{
    key.valid = !types.empty();
    if (!key.valid)
        return;
    PathKeyWithoutLastKind(types, names, qualifier, key.text, &key.outerEnd);
    // A bucket keeps where the parts end in 32 bits: longer keys are neither recorded nor found.
    if (key.text.size() > UINT32_MAX)
        key.valid = false;
    key.hash = HashOf(key.text);
}

// The group is asked for before the key is built, so a kind without one costs no key. Although the
// method is const, it writes the shared m_KeyScratch: two searches, or a search and a SetObject,
// must not run on one repository at the same time.
int Repositary2::Search(const std::vector<int>& types, NameRefs names, CConvertedName& found,
                        std::string_view qualifier) const
{
    if (types.empty())
        return -1;
    if (!GroupOf(types.back()))
        return -1;
    BuildKey(types, names, qualifier, m_KeyScratch);
    return Search(types, m_KeyScratch, found);
}

// Returns the kind of the record found, which may be another kind of the group: a search for a
// table can return the view kind. On -1, found is left as it was. The key must come from the same
// outer levels as types; the last kind is not part of it, so one key can serve searches for
// several kinds.
int Repositary2::Search(const std::vector<int>& types, const Key& key, CConvertedName& found) const
{
    if (!key.valid || types.empty())
        return -1;
    const std::set<int>* group = GroupOf(types.back());
    if (!group)
        return -1;
    const Bucket* bucket = FindBucket(key.text, key.hash);
    if (!bucket)
        return -1;
    // The set is walked in rising order: with several kinds recorded in the bucket, the lowest
    // number answers, even before the kind asked for.
    for (int kind : *group) {
        // A kind that stands on an outer level cannot answer for the last one. In the SQL Server
        // layout, a path from a table to a primary key passes over the table kind, although it is
        // in the primary key's group.
        bool onOuterLevel = false;
        for (size_t level = 0; level + 1 < types.size(); ++level)
            if (types[level] == kind)
                onOuterLevel = true;
        if (onOuterLevel)
            continue;
        if (const RecordedName* record = bucket->Find(kind)) {
            // An empty view may have no text to point at, so an empty name is made without its
            // pointer.
            found.name =
                record->name.empty() ? Yve::U8CString() : Yve::U8CString(record->name.data(), record->name.size());
            found.reasons = record->reasons;
            return kind;
        }
    }
    return -1;
}

bool Repositary2::GetObjectStr(const std::vector<int>& types, const Key& key, CConvertedName& found) const
{
    return Search(types, key, found) != -1;
}

bool Repositary2::GetObjectStr(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                               CConvertedName& found, std::string_view qualifier) const
{
    return GetObjectType(types, names, found, qualifier) != -1;
}

// Unequal lists are refused here because Search receives bare addresses and would read past the
// last name.
int Repositary2::GetObjectType(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                               CConvertedName& found, std::string_view qualifier) const
{
    if (types.size() != names.size())
        return -1;
    const NameAddresses addresses(names);
    return Search(types, addresses.Get(), found, qualifier);
}

bool Repositary2::GetObjectStr(const std::vector<int>& types, NameRefs names, CConvertedName& found,
                               std::string_view qualifier) const
{
    return Search(types, names, found, qualifier) != -1;
}

int Repositary2::GetObjectType(const std::vector<int>& types, NameRefs names, CConvertedName& found,
                               std::string_view qualifier) const
{
    return Search(types, names, found, qualifier);
}

// Recording does not ask for a group: a kind in none is stored, but no search returns it. An empty
// path stores nothing and still counts as success, whereas unequal lists or a key too long for a
// bucket give false.
bool Repositary2::SetObject(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                            const CConvertedName& value, std::string_view qualifier)
{
    if (types.size() != names.size())
        return false;
    if (types.empty())
        return true;
    BuildKey(types, names, qualifier, m_KeyScratch);
    if (!m_KeyScratch.valid)
        return false;
    Bucket& bucket = FindOrAddBucket(m_KeyScratch.text, m_KeyScratch.hash);
    return Record(bucket, types.back(), m_KeyScratch, value);
}

// The bucket has to be the one found for this key, as outerEnd is taken over from it. Recording a
// table in a new bucket leaves the generation alone; adding a view to the same bucket afterwards,
// or replacing the table's name, raises it.
bool Repositary2::Record(Bucket& bucket, int kind, const Key& key, CConvertedName value)
{
    // A new bucket answers only lookups that found nothing before; a
    // changed one may answer differently.
    if (!bucket.Empty())
        ++m_Generation;
    bucket.outerEnd = static_cast<uint32_t>(key.outerEnd);
    // Set tells whether the kind is new to the bucket, so replacing a name leaves the count alone.
    // The name's text is kept in m_KeyTexts because value ends with this call.
    if (bucket.Set(kind, RecordedName{m_KeyTexts.Keep(value.name.bytes()), value.reasons}))
        ++m_RecordCount;
    return true;
}

// The test against kNoRecord keeps an empty bucket from answering when that very value is asked
// for. The pointer is good until the bucket changes.
const Repositary2::RecordedName* Repositary2::Bucket::Find(int kind) const
{
    if (firstKind == kind && kind != kNoRecord)
        return &first;
    if (!more)
        return nullptr;
    for (const auto& record : *more)
        if (record.first == kind)
            return &record.second;
    return nullptr;
}

// The first kind is held in the bucket itself, and the list is allocated when a second kind
// arrives. Returns true for a kind new to the bucket and false for a replaced record.
bool Repositary2::Bucket::Set(int kind, RecordedName value)
{
    if (Empty()) {
        firstKind = kind;
        first = std::move(value);
        return true;
    }
    if (firstKind == kind) {
        first = std::move(value);
        return false;
    }
    if (!more)
        more = std::make_unique<std::vector<std::pair<int, RecordedName>>>();
    for (auto& record : *more) {
        if (record.first == kind) {
            record.second = std::move(value);
            return false;
        }
    }
    more->emplace_back(kind, std::move(value));
    return true;
}

// The further records are tested before the first one, so whichever moves up into the first place
// has already passed. In the other order a record due for removal could move up and stay. Returns
// how many records went, for the caller's count.
template <class Remove> size_t Repositary2::Bucket::RemoveIf(Remove remove)
{
    size_t removed = 0;
    std::vector<std::pair<int, RecordedName>> noMore;
    auto& further = more ? *more : noMore;
    for (auto record = further.begin(); record != further.end();) {
        if (!remove(record->first)) {
            ++record;
            continue;
        }
        // erase returns the element after the removed one, so the iterator is not advanced again.
        record = further.erase(record);
        ++removed;
    }
    if (!Empty() && remove(firstKind)) {
        ++removed;
        // A further record, if any, takes the first's place.
        if (further.empty()) {
            firstKind = kNoRecord;
            first = RecordedName();
        } else {
            firstKind = further.back().first;
            first = std::move(further.back().second);
            further.pop_back();
        }
    }
    return removed;
}

// The value is copied, but the key is used up just as in the overload that moves both.
bool Repositary2::SetObject(const std::vector<int>& types, Key&& key, const CConvertedName& value)
{
    return SetObject(types, std::move(key), CConvertedName(value));
}

// Marks the key invalid once its bucket is found, so passing the same key again records nothing
// and returns false. The last kind is taken from types, as the key does not hold it.
bool Repositary2::SetObject(const std::vector<int>& types, Key&& key, CConvertedName&& value)
{
    if (!key.valid || types.empty())
        return false;
    Bucket& bucket = FindOrAddBucket(key.text, key.hash);
    // Record reads outerEnd from the key and does not look at valid, so the mark can be set before
    // the call.
    key.valid = false;
    return Record(bucket, types.back(), key, std::move(value));
}

// Removes the records of the kind and whatever lies below a level of it. Removing kind 7 takes the
// record of kind 7 out of _/5/_3:dbo|6:Orders but leaves a view recorded there, and it empties
// _/5/_3:dbo_/7/_6:Orders|2:Id altogether.
void Repositary2::RemoveRecords(int kind)
{
    // Raised even when nothing turns out to be removed; an answer kept under the older number is
    // then merely looked up again.
    ++m_Generation;
    // By the kinds of the levels: a name that holds a level marker's text
    // passes through no level of that kind.
    for (Bucket& bucket : m_Buckets) {
        const bool throughOuterLevel = OuterLevelsHold(bucket.pathKey, bucket.outerEnd, kind);
        m_RecordCount -= bucket.RemoveIf([&](int recorded) { return throughOuterLevel || recorded == kind; });
    }
    // Emptied buckets go and the index is laid out again over those left.
    const size_t before = m_Buckets.size();
    m_Buckets.erase(
        std::remove_if(m_Buckets.begin(), m_Buckets.end(), [](const Bucket& bucket) { return bucket.Empty(); }),
        m_Buckets.end());
    // Erasing moves later buckets forward, so the positions in the slots no longer fit. Clearing
    // single slots would not do either: a gap ends the probing in FindBucket and would hide keys
    // placed behind it. Fewer buckets fit the same number of slots.
    if (m_Buckets.size() != before)
        RebuildIndex(m_Slots.size());
}

// Works without a repository, so names keep their case: kinds 5 and 7 with dbo and Orders give
// 5+dbo7+Orders. Empty lists or lists of unequal length give an empty key.
Yve::U8CString MakeKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names)
{
    Yve::U8CString key;
    if (types.size() != names.size() || types.empty())
        return key;
    for (size_t level = 0; level < types.size(); ++level) {
        key += std::to_string(types[level]).c_str();
        key += "+";
        key += names[level];
    }
    return key;
}

// True for Orders; false for ORDERS and for an empty text.
bool ContainsLower(const Yve::U8CString& text)
{
    // Bytes of multi-byte code points have the high bit set and never count.
    for (unsigned char byte : text.bytes())
        if (Yve::Ascii::IsLower(static_cast<char>(byte)))
            return true;
    return false;
}
