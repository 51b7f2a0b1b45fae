#pragma once
// One source column type converted into the type a target DBMS uses for it,
// through the generic types: the source spelling (or, failing that, the ODBC
// SQL type code) gives the generic type, the generic type the target spelling,
// and the formatting writes the parameters. Nothing here reports an error: a
// source type that nothing identifies becomes the target's VARCHAR(255).

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// text goes in as the source type text and comes out as the target type name
// ("()" where the target spells parameters); the values end as the source's
// pre-formatting left them (length 255 and scale 0 for an unknown type).
// dataType, when given, receives the generic id used.
Yve::U8CString DBMSToDBMSDataType(DB_VERSION_INFO source, DB_VERSION_INFO target, Yve::U8CString& text,
                                  uint64_t& length, bool& lengthValid, int64_t& leadingPrecision,
                                  bool& leadingPrecisionValid, int64_t& scale, bool& scaleValid, bool identity,
                                  int64_t odbcType, int64_t* dataType = nullptr);

// The default conversion of a column type whose generic id the caller may
// already know (-1 when not); dataType may change. Answers the formatted
// target text when formatted is true, else the target type name. precision
// stands in for a length of 0 and serves as the leading precision; extra
// takes no part.
Yve::U8CString GetDefDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* text,
                                          int64_t& dataType, uint64_t length, uint64_t precision, int64_t extra,
                                          int64_t scale, bool identity, bool formatted);
