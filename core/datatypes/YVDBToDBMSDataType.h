#pragma once
// Generic types to DBMS types: the sheaf GetIndex chooses for a DBMS version
// names the DBMS type a generic type (with a length and scale) becomes. A
// generic id the sheaf does not map falls back to the sheaf's VARCHAR type.
// The precision arguments take no part in any choice.

#include "datatypes/DataTypeRows.h"
#include "datatypes/YVDBArray.h"
#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// Appends the rows of the id: with tooShort false, those that fit the length
// and scale and then the id's last row; with tooShort true, those (other than
// the last) whose size is below the length.
void YVDBToDBMSDataTypesRange(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t precision,
                              int64_t scale, YVDB::CArray<const SYVDBToDBMSDataType*>& rows, bool tooShort);
// The DBMS type name; "UNKNOWN" when neither the id nor VARCHAR has a row.
Yve::U8CString YVDBToDBMSDataType2(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t precision,
                                   int64_t scale);
// As YVDBToDBMSDataType2, with the identity-column spellings of Pervasive and Sybase.
Yve::U8CString YVDBToDBMSDataType(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t precision,
                                  int64_t scale, bool identity);
// The DBMS's type for VARCHAR(255); sets the outputs to that default's parameters.
Yve::U8CString GetDefaultDBMSDataType(DB_VERSION_INFO version, int64_t& dataType, uint64_t& length, int64_t& precision,
                                      int64_t& scale);
