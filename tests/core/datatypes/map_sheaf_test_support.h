#pragma once
// Helpers for the tests of the generic-to-DBMS data-type maps: keys, the
// answer to a request through the registry's lookups, and the shape of a
// registered sheaf read through the registry's getters.

#include "datatypes/DataTypeRegistry.h"
#include "datatypes/YVDBToDBMSDataType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace DataTypeMapTest {

// The key a map is registered under: version 0.0, no subtype, no second DBMS.
inline DB_VERSION_INFO MapKey(int64_t kind, int64_t subType = -1, int64_t major = 0, int64_t minor = 0)
{
    return YVDBMakeVersionInfo(kind, subType, major, minor);
}

// The walk over a sheaf's rows as a reference: the first row from the id's
// first to its last index, whatever id each row carries, whose bound and
// scale range admit the request, else the id's last row. Null when the id
// has no row.
inline const SYVDBToDBMSDataType* ReferenceAnsweringRow(const std::vector<SYVDBToDBMSDataType>& rows,
                                                        const DataTypeIdIndex& first, const DataTypeIdIndex& last,
                                                        int64_t id, uint64_t length, int64_t scale)
{
    const auto firstEntry = first.find(id);
    const auto lastEntry = last.find(id);
    if (firstEntry == first.end() || lastEntry == last.end())
        return nullptr;
    for (uint64_t i = firstEntry->second; i < lastEntry->second; ++i) {
        const SYVDBToDBMSDataType& row = rows.at(i);
        if (length <= row.maxSize && row.minScale <= scale && scale <= row.maxScale)
            return &row;
    }
    return &rows.at(lastEntry->second);
}

// The reference walk in the sheaf the registry chooses for the key.
inline const SYVDBToDBMSDataType* ReferenceAnsweringRow(const DB_VERSION_INFO& key, int64_t id, uint64_t length,
                                                        int64_t scale)
{
    return ReferenceAnsweringRow(GetYVDBToDBMSDataTypeList(key), GetYVDBToDBMSDataTypeMapFirst(key),
                                 GetYVDBToDBMSDataTypeMapLast(key), id, length, scale);
}

// The row the registry's range lookup puts first for the request: the row
// whose name the type-name lookup answers. Null when the id has no row.
inline const SYVDBToDBMSDataType* AnsweringRow(const DB_VERSION_INFO& key, int64_t id, uint64_t length, int64_t scale)
{
    YVDB::CArray<const SYVDBToDBMSDataType*> rows;
    YVDBToDBMSDataTypesRange(key, id, length, 0, scale, rows, false);
    return rows.empty() ? nullptr : rows.front();
}

// The type name the registry answers for the request.
inline std::string MappedTypeName(const DB_VERSION_INFO& key, int64_t id, uint64_t length, int64_t scale)
{
    return YVDBToDBMSDataType2(key, id, length, 0, scale).bytes();
}

// The 0-based positions of the rows the range lookup collects: with tooShort
// false the fitting rows and then the id's last row, with tooShort true the
// rows before the last whose bound is below the length.
inline std::vector<uint64_t> CollectedRows(const DB_VERSION_INFO& key, int64_t id, uint64_t length, int64_t scale,
                                           bool tooShort)
{
    YVDB::CArray<const SYVDBToDBMSDataType*> rows;
    YVDBToDBMSDataTypesRange(key, id, length, 0, scale, rows, tooShort);
    const auto& sheaf = GetYVDBToDBMSDataTypeList(key);
    std::vector<uint64_t> positions;
    for (const SYVDBToDBMSDataType* row : rows)
        positions.push_back(static_cast<uint64_t>(row - sheaf.data()));
    return positions;
}

// A kind's default type: VARCHAR(255), with the outputs set to its parameters.
inline void ExpectDefaultType(int64_t kind, const char* expected)
{
    int64_t dataType = -7, precision = -7, scale = -7;
    uint64_t length = 7;
    EXPECT_STREQ(GetDefaultDBMSDataType(MapKey(kind), dataType, length, precision, scale).c_str(), expected)
        << "kind " << kind;
    EXPECT_EQ(dataType, 1);
    EXPECT_EQ(length, 255u);
    EXPECT_EQ(precision, 0);
    EXPECT_EQ(scale, 0);
}

// One expected answer: kind, generic id, length, scale, type name.
struct LookupCase
{
    int64_t kind;
    int64_t id;
    uint64_t length;
    int64_t scale;
    const char* expected;
};

inline void ExpectLookups(const LookupCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const LookupCase& c = cases[i];
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", id " + std::to_string(c.id) + ", length " +
                     std::to_string(c.length) + ", scale " + std::to_string(c.scale));
        EXPECT_EQ(MappedTypeName(MapKey(c.kind), c.id, c.length, c.scale), c.expected);
    }
}

template <std::size_t N> void ExpectLookups(const LookupCase (&cases)[N])
{
    ExpectLookups(cases, N);
}

// The index maps agree with the rows: one entry per distinct id, both ends
// pointing at rows of that id, the first never after the last.
inline void ExpectIndexMapsMatchRows(const DB_VERSION_INFO& key)
{
    const auto& rows = GetYVDBToDBMSDataTypeList(key);
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
    std::set<int64_t> ids;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int64_t id = rows[i].dataType;
        if (ids.insert(id).second) {
            ASSERT_EQ(first.count(id), 1u) << "id " << id;
            EXPECT_EQ(first.at(id), i) << "id " << id;
        }
        ASSERT_EQ(last.count(id), 1u) << "id " << id;
        EXPECT_LE(i, last.at(id)) << "id " << id;
    }
    EXPECT_EQ(first.size(), ids.size());
    EXPECT_EQ(last.size(), ids.size());
    for (const auto& entry : last)
        EXPECT_EQ(rows.at(entry.second).dataType, entry.first);
}

// Where the rows of chosen ids begin and end in a map.
struct IndexEnds
{
    int64_t id;
    uint64_t first;
    uint64_t last;
};

inline void ExpectIndexEnds(const DB_VERSION_INFO& key, const std::vector<IndexEnds>& ends)
{
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
    for (const IndexEnds& e : ends) {
        SCOPED_TRACE("id " + std::to_string(e.id));
        ASSERT_EQ(first.count(e.id), 1u);
        ASSERT_EQ(last.count(e.id), 1u);
        EXPECT_EQ(first.at(e.id), e.first);
        EXPECT_EQ(last.at(e.id), e.last);
    }
}

inline void ExpectNoEntries(const DB_VERSION_INFO& key, const std::vector<int64_t>& ids)
{
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
    const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
    for (int64_t id : ids) {
        EXPECT_EQ(first.count(id), 0u) << "id " << id;
        EXPECT_EQ(last.count(id), 0u) << "id " << id;
    }
}

inline std::size_t DistinctTypeNames(const DB_VERSION_INFO& key)
{
    std::set<std::string> names;
    for (const auto& row : GetYVDBToDBMSDataTypeList(key))
        names.insert(row.typeName);
    return names.size();
}

// Two sheaves are separate registrations with equal rows.
inline void ExpectSeparateSheavesWithEqualRows(const DB_VERSION_INFO& a, const DB_VERSION_INFO& b)
{
    EXPECT_NE(GetIndex(a), GetIndex(b));
    const auto& rowsA = GetYVDBToDBMSDataTypeList(a);
    const auto& rowsB = GetYVDBToDBMSDataTypeList(b);
    ASSERT_EQ(rowsA.size(), rowsB.size());
    EXPECT_NE(rowsA.data(), rowsB.data());
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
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

// A map's expected shape: rows, distinct ids and distinct type names.
struct MapShape
{
    int64_t kind;
    std::size_t rows;
    std::size_t ids;
    std::size_t names; // 0: the count of names is not checked
};

inline void ExpectShape(const MapShape& shape)
{
    SCOPED_TRACE("kind " + std::to_string(shape.kind));
    const DB_VERSION_INFO key = MapKey(shape.kind);
    const uint64_t sheaf = GetIndex(key);
    ASSERT_NE(sheaf, kNoDataTypeSheaf);
    EXPECT_EQ(GetYVDBToDBMSDataTypeList(key).size(), shape.rows);
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(key).size(), shape.ids);
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapLast(key).size(), shape.ids);
    if (shape.names != 0) {
        EXPECT_EQ(DistinctTypeNames(key), shape.names);
    }
    ExpectIndexMapsMatchRows(key);
    // Sized before the first row, so filling them never rehashes.
    EXPECT_GE(GetYVDBToDBMSDataTypeMapFirst(key).bucket_count(), 128u);
    EXPECT_GE(GetYVDBToDBMSDataTypeMapLast(key).bucket_count(), 128u);
    // The kind has this one map: any subtype and version reach it.
    EXPECT_EQ(GetIndex(MapKey(shape.kind, 1, 11, 0)), sheaf);
    EXPECT_EQ(GetIndex(MapKey(shape.kind, -1, 5, 0)), sheaf);
    EXPECT_EQ(GetIndex(YVDBMakeVersionInfo(shape.kind, -1)), sheaf);
}

} // namespace DataTypeMapTest
