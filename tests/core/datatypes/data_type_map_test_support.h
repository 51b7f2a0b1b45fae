#pragma once
// Shared checks for the tests of the generic-to-DBMS data-type maps: the shape
// of a registered sheaf, the choice of a sheaf by version, and reading a type
// text the way the registry's range lookup reads it.

#include "datatypes/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace datatypemaptest {

inline std::vector<int64_t> Joined(std::vector<int64_t> ids, const std::vector<int64_t>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// Generic ids that none of the SQL Server maps (nor Access) has rows for.
inline const std::vector<int64_t> kNoSqlServerRow = {3,   7,   11,  12,  13,  22,  24,  30,  44,  45,  50,  51,  68,
                                                     81,  82,  85,  86,  88,  89,  90,  91,  92,  93,  95,  97,  98,
                                                     99,  101, 104, 111, 113, 114, 116, 117, 118, 119, 120, 121, 122,
                                                     123, 127, 128, 130, 131, 132, 133, 134, 138, 139};
// Ids only the SQL Server 11.0 map has rows for.
inline const std::vector<int64_t> kOnlyInSqlServer110 = {31, 32, 115, 141};
// Ids the SQL Server maps have from 9.0 on.
inline const std::vector<int64_t> kInSqlServerFrom90 = {108, 109, 110};

inline DB_VERSION_INFO Key(int64_t dbType, int64_t subType, int64_t major, int64_t minor)
{
    return YVDBMakeVersionInfo(dbType, subType, major, minor);
}

// First and last row index of one generic type.
struct IdSpan
{
    int64_t id;
    uint64_t first;
    uint64_t last;
};

struct SheafShape
{
    const char* name;
    DB_VERSION_INFO key;
    std::size_t rows;
    std::size_t ids;
    std::size_t texts; // distinct type texts; 0 when not known
    std::vector<IdSpan> spans;
    std::vector<int64_t> absentIds;
    bool rowsOfAnIdAdjacent; // no row of another type between an id's first and last row
};

// Walks a type's rows as the registry does: the first row before the type's
// last row whose bound admits the length and whose scale range holds the
// scale, else the last row; a type without rows is asked again as VARCHAR
// with scale 0.
inline std::string MapType(DB_VERSION_INFO key, int64_t id, uint64_t length, int64_t scale)
{
    const auto& rows = GetYVDBToDBMSDataTypeList(key);
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
    const auto firstIt = first.find(id);
    if (firstIt == first.end())
        return id == 1 ? std::string("<no VARCHAR row>") : MapType(key, 1, length, 0);
    const auto lastIt = last.find(id);
    const uint64_t end = lastIt == last.end() ? rows.size() - 1 : lastIt->second;
    for (uint64_t i = firstIt->second; i < rows.size(); ++i) {
        const SYVDBToDBMSDataType& row = rows[i];
        if (i == end)
            return row.typeName != nullptr ? row.typeName : "UNKNOWN";
        if (row.maxSize >= length && row.minScale <= scale && scale <= row.maxScale)
            return row.typeName;
    }
    return "<walk ran off the rows>";
}

// The rows the registry's range lookup collects, as 1-based row numbers: with
// shortRows false the fitting rows before the type's last row and then the
// last row; with shortRows true the rows before the last whose bound is below
// the length. Rows of other types inside the stretch are tested too.
inline std::vector<uint64_t> CollectRows(DB_VERSION_INFO key, int64_t id, uint64_t length, int64_t scale,
                                         bool shortRows)
{
    std::vector<uint64_t> collected;
    const auto& rows = GetYVDBToDBMSDataTypeList(key);
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
    const auto firstIt = first.find(id);
    if (firstIt == first.end())
        return collected;
    const auto lastIt = last.find(id);
    const uint64_t end = lastIt == last.end() ? rows.size() - 1 : lastIt->second;
    for (uint64_t i = firstIt->second; i < rows.size(); ++i) {
        const SYVDBToDBMSDataType& row = rows[i];
        if (i == end) {
            if (!shortRows)
                collected.push_back(i + 1);
            break;
        }
        const bool fits =
            shortRows ? row.maxSize < length : row.maxSize >= length && row.minScale <= scale && scale <= row.maxScale;
        if (fits)
            collected.push_back(i + 1);
    }
    return collected;
}

struct CollectCase
{
    DB_VERSION_INFO key;
    int64_t id;
    uint64_t length;
    int64_t scale;
    bool shortRows;
    std::vector<uint64_t> rows; // 1-based
};

inline void ExpectCollected(const std::vector<CollectCase>& cases)
{
    for (const CollectCase& c : cases) {
        EXPECT_EQ(CollectRows(c.key, c.id, c.length, c.scale, c.shortRows), c.rows)
            << "DBMS " << c.key.dbType << " subtype " << c.key.subType << ", generic id " << c.id << ", length "
            << c.length << ", scale " << c.scale << (c.shortRows ? ", short rows" : "");
    }
}

// Two sheaves hold equal rows (text compared by content) and equal index maps.
inline void ExpectSameSheaf(DB_VERSION_INFO a, DB_VERSION_INFO b)
{
    const auto& rowsA = GetYVDBToDBMSDataTypeList(a);
    const auto& rowsB = GetYVDBToDBMSDataTypeList(b);
    ASSERT_EQ(rowsA.size(), rowsB.size());
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        SCOPED_TRACE("row index " + std::to_string(i));
        EXPECT_EQ(rowsA[i].dataType, rowsB[i].dataType);
        EXPECT_EQ(rowsA[i].maxSize, rowsB[i].maxSize);
        EXPECT_EQ(rowsA[i].leadingPrecision, rowsB[i].leadingPrecision);
        EXPECT_EQ(rowsA[i].minScale, rowsB[i].minScale);
        EXPECT_EQ(rowsA[i].maxScale, rowsB[i].maxScale);
        EXPECT_STREQ(rowsA[i].typeName, rowsB[i].typeName);
    }
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(a), GetYVDBToDBMSDataTypeMapFirst(b));
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapLast(a), GetYVDBToDBMSDataTypeMapLast(b));
}

inline void ExpectShape(const SheafShape& shape)
{
    SCOPED_TRACE(shape.name);
    const auto& rows = GetYVDBToDBMSDataTypeList(shape.key);
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(shape.key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(shape.key);
    ASSERT_EQ(rows.size(), shape.rows);
    EXPECT_EQ(first.size(), shape.ids);
    EXPECT_EQ(last.size(), shape.ids);
    // Both index maps were sized before the first row went in.
    EXPECT_GE(first.bucket_count(), 128u);
    EXPECT_GE(last.bucket_count(), 128u);

    std::set<int64_t> ids;
    std::set<std::string> texts;
    for (const SYVDBToDBMSDataType& row : rows) {
        ids.insert(row.dataType);
        ASSERT_NE(row.typeName, nullptr);
        texts.insert(row.typeName);
    }
    EXPECT_EQ(ids.size(), shape.ids);
    if (shape.texts != 0) {
        EXPECT_EQ(texts.size(), shape.texts);
    }

    // Every id's entries point at its own first and last row.
    for (int64_t id : ids) {
        SCOPED_TRACE("generic id " + std::to_string(id));
        ASSERT_EQ(first.count(id), 1u);
        ASSERT_EQ(last.count(id), 1u);
        const uint64_t f = first.at(id);
        const uint64_t l = last.at(id);
        ASSERT_LE(f, l);
        ASSERT_LT(l, rows.size());
        EXPECT_EQ(rows[f].dataType, id);
        EXPECT_EQ(rows[l].dataType, id);
        for (uint64_t i = 0; i < f; ++i)
            EXPECT_NE(rows[i].dataType, id) << "row " << i << " precedes the first entry";
        for (uint64_t i = l + 1; i < rows.size(); ++i)
            EXPECT_NE(rows[i].dataType, id) << "row " << i << " follows the last entry";
        if (shape.rowsOfAnIdAdjacent) {
            for (uint64_t i = f; i <= l; ++i)
                EXPECT_EQ(rows[i].dataType, id) << "row " << i;
        }
    }
    for (const IdSpan& span : shape.spans) {
        SCOPED_TRACE("span of generic id " + std::to_string(span.id));
        ASSERT_EQ(first.count(span.id), 1u);
        EXPECT_EQ(first.at(span.id), span.first);
        EXPECT_EQ(last.at(span.id), span.last);
    }
    for (int64_t id : shape.absentIds) {
        EXPECT_EQ(first.count(id), 0u) << "generic id " << id;
        EXPECT_EQ(last.count(id), 0u) << "generic id " << id;
    }
}

struct MapCase
{
    DB_VERSION_INFO key;
    int64_t id;
    uint64_t length;
    int64_t scale;
    const char* expected;
};

inline void ExpectMapCases(const std::vector<MapCase>& cases)
{
    for (const MapCase& c : cases) {
        EXPECT_EQ(MapType(c.key, c.id, c.length, c.scale), c.expected)
            << "DBMS " << c.key.dbType << " subtype " << c.key.subType << " version " << c.key.major << '.'
            << c.key.minor << ", generic id " << c.id << ", length " << c.length << ", scale " << c.scale;
    }
}

// The sheaf a key must get, named by the key under which that sheaf was declared.
struct ChoiceCase
{
    DB_VERSION_INFO asked;
    DB_VERSION_INFO chosen;
    std::size_t chosenRows;
};

inline void ExpectChoices(const std::vector<ChoiceCase>& cases)
{
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("asked DBMS " + std::to_string(c.asked.dbType) + " subtype " + std::to_string(c.asked.subType) +
                     " version " + std::to_string(c.asked.major) + "." + std::to_string(c.asked.minor));
        EXPECT_EQ(GetIndex(c.asked), GetIndex(c.chosen));
        EXPECT_EQ(GetYVDBToDBMSDataTypeList(c.asked).size(), c.chosenRows);
    }
}

} // namespace datatypemaptest
