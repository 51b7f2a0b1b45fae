#pragma once
// Schema names a DBMS implies or reserves.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"

// The schema objects of the DBMS belong to when none is named ("dbo",
// "informix", "public"), or the empty text.
Yve::U8CString GetDefaultSchema(DB_VERSION_INFO dbms);

// False when the DBMS reserves the name (any letter case) as a schema it
// does not let objects be converted into ("guest", "public").
bool YVDBIsValidSchemaName(DB_VERSION_INFO dbms, Yve::U8CString name);
