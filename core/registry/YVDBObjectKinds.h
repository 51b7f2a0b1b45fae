#pragma once
// Object-kind codes of described database objects, their type names (the XML
// element names of objects), the reverse mappings, readable names for
// messages, and the process-wide object-id counter.

#include "YVEUnicodeString.h"

#include <cstdint>

enum enYVDB_DATABASE_OBJECT : int32_t
{
    YVDB_DBO_UNKNOWN = -1,
    YVDB_DBO_TABLE = 0,
    YVDB_DBO_DATATYPE = 1,
    YVDB_DBO_VIEW = 2,
    YVDB_DBO_SYNONYM = 3,
    YVDB_DBO_USER_ACCOUNT = 4,
    YVDB_DBO_SEQUENCE = 5,
    YVDB_DBO_STORED_PROCEDURE = 6,
    YVDB_DBO_FUNCTION = 7,
    YVDB_DBO_TRIGGER = 8,
    YVDB_DBO_PACKAGE = 9,
    YVDB_DBO_RULE = 10,
    YVDB_DBO_DEFAULT = 11,
    YVDB_DBO_USER_DEFINED_TYPE = 12,
    YVDB_DBO_SCRIPT = 13,
    YVDB_DBO_MACRO = 14,
    YVDB_DBO_EXCEPTION = 15,
    YVDB_DBO_EVENT = 16,
    YVDB_DBO_COLUMN = 17,
    // Kinds nested in tables that have no type name.
    YVDB_DBO_TABLE_PART_18 = 18,
    YVDB_DBO_TABLE_PART_19 = 19,
    YVDB_DBO_TABLE_PART_20 = 20,
    YVDB_DBO_PRIMARY_KEY = 21,
    YVDB_DBO_FOREIGN_KEY = 22,
    YVDB_DBO_REFERENCES_CONSTRAINT = 23,
    YVDB_DBO_UNIQUE_CONSTRAINT = 24,
    YVDB_DBO_CHECK_CONSTRAINT = 25,
    YVDB_DBO_PARTITION = 26,
    YVDB_DBO_COMMENT = 27,
    YVDB_DBO_TABLE_DATA = 28,
    // Any object other than a table, column or data type; no type name.
    YVDB_DBO_OTHER_OBJECT = 29,
    YVDB_DBO_RULE_BINDING = 30,
    YVDB_DBO_DEFAULT_BINDING = 31,
    // What the type name "DataType" reads back as; no type name of its own.
    YVDB_DBO_DATATYPE_BY_NAME = 32,
    YVDB_DBO_INDEX = 33,
    YVDB_DBO_PHYSICAL_FILE_KEY = 34,
    YVDB_DBO_ADDITIONAL_OBJECT = 35,
    YVDB_DBO_SCHEMA = 36,
    YVDB_DBO_LABEL = 37,
    // The database level of a name path; no type name.
    YVDB_DBO_DATABASE = 38,
    YVDB_DBO_CURSOR = 39,
    YVDB_DBO_ALIAS = 40,
    YVDB_DBO_CLASS = 41,
    YVDB_DBO_VARIABLE = 42,
};

// Type name of a code; empty for codes without one (18-20, 26, 29, 32, 38,
// above 42, and -1).
Yve::U8CString YVDBIdentifierTypeToString(unsigned long code);

// Code of a type name, compared exactly. "Unknown" gives -1, and any text it
// does not know gives 13 (Script). "DataType" gives 32.
int64_t YVDBIdentifierStringToType(Yve::U8CString name);

// The short table of type names: codes 0 (Table) to 16 (Event).
extern const char* const DBOTypes[18];

// Name in the short table; empty for indexes past its end.
Yve::U8CString YVDB_DBO_TypeToString(unsigned long index);

// Index in the short table of a name compared without regard to case; -1 when
// it is not there.
int64_t StringToYVDB_DBO_Type(Yve::U8CString name);

// Lower-case name for messages: "stored procedure", "user defined type".
Yve::U8CString YVDBGetLogObjectName(int code);

// Views, stored procedures, functions, triggers, packages and scripts.
bool IsBusinessLogicObject(int code);

// Next object id of this process: 1, 2, 3 ... Ids are unique within one run.
int YVDBGetNextObjectID();

Yve::U8CString YVDBToString(int value);
Yve::U8CString YVDBToString(Yve::U8CString const& text);
Yve::U8CString YVDBToString(char const* text);
