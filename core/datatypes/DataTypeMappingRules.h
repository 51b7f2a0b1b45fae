#pragma once
// Data-type mapping rules: one rule (a source type text with bounds for
// length, precision and scale, and perhaps a target type text) applied to one
// source column. The rule either matches the column or not; a matching rule
// gives the target type, by its own text or by the default conversion.
// Four texts come back, each XML-escaped: the source type, its generic type
// name ("UNKNOWN" when none), the source type written with its parameters and
// the target type (both empty when the rule does not match).

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// The source column a rule is applied to.
struct SDataTypeMappingColumn
{
    const char* sourceType; // as the source DBMS writes it
    const char* genericName; // catalogue name of its generic type; may be empty
    uint64_t length; // 0 when it has none
    uint64_t precision; // stands in for the length when that is 0
    int64_t extra; // takes no part
    int64_t scale;
    bool identity;
};

// A mapping rule.
struct SDataTypeMappingRule
{
    const char* sourceType; // empty matches only an empty source type
    uint64_t length; // largest accepted (the exact one with exact sizes)
    uint64_t precision; // largest accepted (the exact one with exact sizes)
    int64_t minScale; // kNoScaleBound: no lower bound
    int64_t maxScale; // kNoScaleBound: no upper bound
    bool flag; // takes no part
    const char* targetType; // empty: the default conversion
    bool withParameters; // write the target type with its parameters
};

constexpr int64_t kNoScaleBound = -2147483648LL;

// The joint between the four texts of GetDBMSToDBMSConvertingEx.
constexpr const char* kDataTypeMappingDelimiter = "__YV_DELIM_DOT__";

void ConvertParams(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType, const char* genericName,
                   uint64_t length, uint64_t precision, int64_t extra, int64_t scale, bool identity,
                   const char* ruleSourceType, uint64_t ruleLength, uint64_t rulePrecision, int64_t ruleMinScale,
                   int64_t ruleMaxScale, bool ruleFlag, const char* ruleTargetType, bool withParameters,
                   Yve::U8CString& resultSourceType, Yve::U8CString& resultGenericType,
                   Yve::U8CString& resultSourceText, Yve::U8CString& resultTargetType, bool exactSizes);

// The four texts joined by kDataTypeMappingDelimiter. The source type and the
// rule source type are compared upper-cased and without array bounds.
Yve::U8CString GetDBMSToDBMSConvertingEx(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType,
                                         const char* genericName, uint64_t length, uint64_t precision, int64_t extra,
                                         int64_t scale, bool identity, const char* ruleSourceType, uint64_t ruleLength,
                                         uint64_t rulePrecision, int64_t ruleMinScale, int64_t ruleMaxScale,
                                         bool ruleFlag, const char* ruleTargetType, bool withParameters,
                                         bool exactSizes);

// The four texts as <DataType name="" type="" source="" target="">target</DataType>;
// the texts are compared as passed.
Yve::U8CString GetDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType,
                                       const char* genericName, uint64_t length, uint64_t precision, int64_t extra,
                                       int64_t scale, bool identity, const char* ruleSourceType, uint64_t ruleLength,
                                       uint64_t rulePrecision, int64_t ruleMinScale, int64_t ruleMaxScale,
                                       bool ruleFlag, const char* ruleTargetType, bool withParameters, bool exactSizes);

// The same operations with the column and the rule as records.
void ConvertParams(DB_VERSION_INFO source, DB_VERSION_INFO target, const SDataTypeMappingColumn& column,
                   const SDataTypeMappingRule& rule, Yve::U8CString& resultSourceType,
                   Yve::U8CString& resultGenericType, Yve::U8CString& resultSourceText,
                   Yve::U8CString& resultTargetType, bool exactSizes);
Yve::U8CString GetDBMSToDBMSConvertingEx(DB_VERSION_INFO source, DB_VERSION_INFO target,
                                         const SDataTypeMappingColumn& column, const SDataTypeMappingRule& rule,
                                         bool exactSizes);
Yve::U8CString GetDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target,
                                       const SDataTypeMappingColumn& column, const SDataTypeMappingRule& rule,
                                       bool exactSizes);
