#pragma once
// Schema names a DBMS gives special meaning: its default schema, and the
// names that never make a valid target schema.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

// The schema objects land in when none is named ("dbo", "informix",
// "public" ...); empty for a DBMS without one.
Yve::U8CString GetDefaultSchema(DB_VERSION_INFO version);
// False for "guest" with SQL Server or Sybase ASE and for "public" with the
// PostgreSQL family (ignoring case); true otherwise.
bool YVDBIsValidSchemaName(DB_VERSION_INFO version, const Yve::U8CString& schema);
