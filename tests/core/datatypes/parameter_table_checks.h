#pragma once
// Checks shared by the tests of the parameter tables. They read the tables
// only through the registry's getters, as every other reader does.

#include "datatypes/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace ParameterTableChecks {

// What a table looks like as a whole once start-up is over.
struct TableShape
{
    const char* label;
    int64_t dbType;
    int64_t subType;
    std::size_t rows;
    std::size_t distinctNames;
    const char* firstRowName;
    const char* lastRowName;
    std::size_t aliasRows;
};

// A name and the rows the two name maps give for it.
struct NameSpan
{
    const char* label;
    int64_t dbType;
    int64_t subType;
    const char* name;
    uint64_t firstRow;
    uint64_t lastRow;
    int64_t firstGenericId;
    int64_t lastGenericId;
};

// A name's single row and the values a lookup by that name must meet.
struct NamedRow
{
    const char* label;
    int64_t dbType;
    int64_t subType;
    const char* name;
    uint64_t row;
    int64_t genericId;
    uint64_t columnSize;
};

// A text that must be a key of neither name map.
struct AbsentName
{
    const char* label;
    int64_t dbType;
    int64_t subType;
    const char* name;
};

inline bool SameText(const char* left, const char* right)
{
    return std::strcmp(left ? left : "", right ? right : "") == 0;
}

inline bool SameRow(const SDataTypeParams& a, const SDataTypeParams& b)
{
    return a.dataType == b.dataType && SameText(a.typeName, b.typeName) && a.columnSize == b.columnSize &&
           a.columnSizePurpose == b.columnSizePurpose && a.leadingPrecision == b.leadingPrecision &&
           a.leadingPrecisionValid == b.leadingPrecisionValid && a.minScale == b.minScale && a.maxScale == b.maxScale &&
           a.scaleValid == b.scaleValid && a.precScaleFixed == b.precScaleFixed &&
           SameText(a.createParams, b.createParams) && a.isAlias == b.isAlias;
}

// Row count, name count, both ends, the alias count, and that each map entry
// points at the lowest (first map) or highest (last map) row of its name.
inline void ExpectTableShape(const TableShape& shape)
{
    SCOPED_TRACE(shape.label);
    const auto& rows = GetDBMSDataTypeParamsList(shape.dbType, shape.subType);
    const auto& first = GetDBMSDataTypeParamsMapFirst(shape.dbType, shape.subType);
    const auto& last = GetDBMSDataTypeParamsMapLast(shape.dbType, shape.subType);
    ASSERT_EQ(rows.size(), shape.rows);
    EXPECT_EQ(first.size(), shape.distinctNames);
    EXPECT_EQ(last.size(), shape.distinctNames);
    EXPECT_STREQ(rows.front().typeName, shape.firstRowName);
    EXPECT_STREQ(rows.back().typeName, shape.lastRowName);

    std::size_t aliasRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i].typeName;
        if (rows[i].isAlias)
            ++aliasRows;
        const auto inFirst = first.find(Yve::U8CString(name.c_str()));
        const auto inLast = last.find(Yve::U8CString(name.c_str()));
        ASSERT_NE(inFirst, first.end()) << name;
        ASSERT_NE(inLast, last.end()) << name;
        EXPECT_LE(inFirst->second, i) << name;
        EXPECT_GE(inLast->second, i) << name;
    }
    EXPECT_EQ(aliasRows, shape.aliasRows);
    for (const auto& entry : first) {
        ASSERT_LT(entry.second, rows.size());
        EXPECT_STREQ(rows[entry.second].typeName, entry.first.c_str());
    }
    for (const auto& entry : last) {
        ASSERT_LT(entry.second, rows.size());
        EXPECT_STREQ(rows[entry.second].typeName, entry.first.c_str());
    }
    // Room for every name before the first row went in: registering never rehashed.
    EXPECT_GE(first.bucket_count(), 128u);
    EXPECT_GE(last.bucket_count(), 128u);
}

inline void ExpectNameSpan(const NameSpan& span)
{
    SCOPED_TRACE(std::string(span.label) + " " + span.name);
    const auto& rows = GetDBMSDataTypeParamsList(span.dbType, span.subType);
    const auto& first = GetDBMSDataTypeParamsMapFirst(span.dbType, span.subType);
    const auto& last = GetDBMSDataTypeParamsMapLast(span.dbType, span.subType);
    const auto inFirst = first.find(Yve::U8CString(span.name));
    const auto inLast = last.find(Yve::U8CString(span.name));
    ASSERT_NE(inFirst, first.end());
    ASSERT_NE(inLast, last.end());
    EXPECT_EQ(inFirst->second, span.firstRow);
    EXPECT_EQ(inLast->second, span.lastRow);
    ASSERT_LT(span.lastRow, rows.size());
    EXPECT_EQ(rows[span.firstRow].dataType, span.firstGenericId);
    EXPECT_EQ(rows[span.lastRow].dataType, span.lastGenericId);
}

inline void ExpectNamedRow(const NamedRow& named)
{
    SCOPED_TRACE(std::string(named.label) + " " + named.name);
    const auto& rows = GetDBMSDataTypeParamsList(named.dbType, named.subType);
    const auto& first = GetDBMSDataTypeParamsMapFirst(named.dbType, named.subType);
    const auto& last = GetDBMSDataTypeParamsMapLast(named.dbType, named.subType);
    const auto inFirst = first.find(Yve::U8CString(named.name));
    const auto inLast = last.find(Yve::U8CString(named.name));
    ASSERT_NE(inFirst, first.end());
    ASSERT_NE(inLast, last.end());
    EXPECT_EQ(inFirst->second, named.row);
    EXPECT_EQ(inLast->second, named.row);
    ASSERT_LT(named.row, rows.size());
    EXPECT_EQ(rows[named.row].dataType, named.genericId);
    EXPECT_EQ(rows[named.row].columnSize, named.columnSize);
}

inline void ExpectAbsentName(const AbsentName& absent)
{
    SCOPED_TRACE(std::string(absent.label) + " \"" + absent.name + "\"");
    const Yve::U8CString key(absent.name);
    EXPECT_EQ(GetDBMSDataTypeParamsMapFirst(absent.dbType, absent.subType).count(key), 0u);
    EXPECT_EQ(GetDBMSDataTypeParamsMapLast(absent.dbType, absent.subType).count(key), 0u);
}

// The indexes of the rows a data-type list shows: those without the alias flag.
inline std::vector<uint64_t> ListedRows(int64_t dbType, int64_t subType)
{
    std::vector<uint64_t> listed;
    const auto& rows = GetDBMSDataTypeParamsList(dbType, subType);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].isAlias)
            listed.push_back(i);
    return listed;
}

// Two keys that register the same rows: equal contents, separate tables.
inline void ExpectSeparateEqualTables(int64_t dbTypeA, int64_t subTypeA, int64_t dbTypeB, int64_t subTypeB)
{
    const auto& rowsA = GetDBMSDataTypeParamsList(dbTypeA, subTypeA);
    const auto& rowsB = GetDBMSDataTypeParamsList(dbTypeB, subTypeB);
    EXPECT_NE(&rowsA, &rowsB);
    EXPECT_NE(&GetDBMSDataTypeParamsMapFirst(dbTypeA, subTypeA), &GetDBMSDataTypeParamsMapFirst(dbTypeB, subTypeB));
    EXPECT_NE(&GetDBMSDataTypeParamsMapLast(dbTypeA, subTypeA), &GetDBMSDataTypeParamsMapLast(dbTypeB, subTypeB));
    ASSERT_EQ(rowsA.size(), rowsB.size());
    for (std::size_t i = 0; i < rowsA.size(); ++i)
        EXPECT_TRUE(SameRow(rowsA[i], rowsB[i])) << "row " << i;
    EXPECT_EQ(GetDBMSDataTypeParamsMapFirst(dbTypeA, subTypeA), GetDBMSDataTypeParamsMapFirst(dbTypeB, subTypeB));
    EXPECT_EQ(GetDBMSDataTypeParamsMapLast(dbTypeA, subTypeA), GetDBMSDataTypeParamsMapLast(dbTypeB, subTypeB));
}

// Names of a table that the other lacks, in row order of the first.
inline std::vector<std::string> NamesMissingFrom(int64_t dbType, int64_t subType, int64_t otherDbType,
                                                 int64_t otherSubType)
{
    std::vector<std::string> missing;
    std::set<std::string> seen;
    const auto& other = GetDBMSDataTypeParamsMapFirst(otherDbType, otherSubType);
    for (const auto& row : GetDBMSDataTypeParamsList(dbType, subType))
        if (other.count(Yve::U8CString(row.typeName)) == 0 && seen.insert(row.typeName).second)
            missing.push_back(row.typeName);
    return missing;
}

} // namespace ParameterTableChecks
