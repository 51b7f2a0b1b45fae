#pragma once
// Data types in the description: the DataType element, its delimited twin,
// and whole generic-to-DBMS maps of one DBMS version as DataTypes documents.

#include "YVEUnicodeString.h"
#include "datatypes/DataTypeRows.h"
#include "registry/DBVersionInfo.h"

#include <memory>
#include <vector>

class IYVDBObjectInfo;

class CompleteNameCache;

// The DataType element. caseCode 3 keeps the name's case; any other value
// upper-cases it. A cache, when given, keeps the full type texts formatted.
Yve::U8CString FormatDataTypeInfo(std::shared_ptr<IYVDBObjectInfo> dataType, DB_VERSION_INFO version,
                                  const char* typeName, long genericId, long length, bool lengthValid, long precision,
                                  bool precisionValid, long leadingPrecision, bool leadingPrecisionValid, long minScale,
                                  bool minScaleValid, long maxScale, bool maxScaleValid, bool precScaleFixed,
                                  bool isUnsigned, bool unsignedValid, long userType, const char* createParams,
                                  long caseCode, CompleteNameCache* cache = nullptr);

// The same fields as delimited text, marked by fixed tokens; the name is
// always upper-cased.
Yve::U8CString FormatDataTypeInfoStr(std::shared_ptr<IYVDBObjectInfo> dataType, DB_VERSION_INFO version,
                                     const char* typeName, long genericId, long length, bool lengthValid,
                                     long precision, bool precisionValid, long leadingPrecision,
                                     bool leadingPrecisionValid, long minScale, bool minScaleValid, long maxScale,
                                     bool maxScaleValid, bool precScaleFixed, bool isUnsigned, bool unsignedValid,
                                     const char* createParams);

// Appends the element of one map row; 0.
int AddDataTypeInfo(DB_VERSION_INFO version, const SYVDBToDBMSDataType& row, Yve::U8CString& out);
// out := "<DataTypes>", the elements of the version's map (or of the given
// rows), "</DataTypes>"; 0.
int GetYVDBToDBMSDataTypeMapping(DB_VERSION_INFO version, Yve::U8CString& out);
int GetYVDBToDBMSDataTypeMapping(DB_VERSION_INFO version, const std::vector<SYVDBToDBMSDataType>& rows,
                                 Yve::U8CString& out);
