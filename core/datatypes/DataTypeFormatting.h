#pragma once
// Data-type texts in their two shapes: the text a DBMS writes ("NUMBER(10,2)")
// and the table spelling with "()" placeholders plus numbers and validity
// flags. PreFormatDBMSDataType reads a source text into the table spelling
// (and, for the kinds whose parameters come from the text or fixed rules, into
// values); FormatDBMSDataType writes a table spelling and numbers back as the
// DBMS's text. Nothing here reports an error: texts that match no rule pass
// through normalised.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// The length that stands for "unlimited" (SQL Server's MAX types).
constexpr uint64_t kUnlimitedTypeLength = 2147483647;

// Rewrites text into the spelling of the source DBMS's parameter table and
// applies the per-DBMS rules; caseCode is passed to NormalizeTypeName.
void PreFormatDBMSDataType(DB_VERSION_INFO version, Yve::U8CString& text, uint64_t& length, bool& lengthValid,
                           int64_t& scale, bool& scaleValid, int64_t& leadingPrecision, bool& leadingPrecisionValid,
                           int64_t caseCode);
// The same with every flag false, leading precision 0 and case code -1; the
// flags and leading precision it computes are dropped.
void PreFormatDBMSDataType(DB_VERSION_INFO version, Yve::U8CString& text, uint64_t& length, int64_t& scale);

// Writes name with its parameters as createParams (a parameter row's create
// params: words joined by "," within a group, groups separated by ";") say.
// columnSize, rowLeadingPrecision, minScale and maxScale are the row's.
Yve::U8CString FormatDBMSDataType(DB_VERSION_INFO version, const char* name, int64_t length, int64_t columnSize,
                                  int64_t leadingPrecision, int64_t rowLeadingPrecision, int64_t scale,
                                  int64_t minScale, int64_t maxScale, const char* createParams);
// Picks the parameter row of name (by generic id and length) and writes the
// text with it; a name the table does not know comes back unchanged, apart
// from Teradata's PERIOD forms.
Yve::U8CString FormatDBMSDataType(DB_VERSION_INFO version, const char* name, int64_t length, int64_t scale,
                                  int64_t leadingPrecision, int64_t dataType);

// The type text with the contents of its first bracket pair removed:
// "INTEGER[10]" gives "INTEGER[]".
Yve::U8CString GetArrayDataType(const Yve::U8CString& text);
