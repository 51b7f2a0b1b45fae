#pragma once
// Expectations of the parameter-table tests, key by key: what every table must
// show whatever its rows are (the name maps agree with the rows), what the
// table of one key is known to hold (counts, first and last rows of names,
// names it lacks), and what keys that register one list must share.

#include "parameter_table_checks.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DataTypeRegistry.h"
#include "registry/DBVersionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ParameterTableExpectations {

using ParameterTableChecks::SameRow;

// The first and last row of one name, as the two maps must give them.
struct NameRows
{
    const char* name;
    uint64_t first;
    uint64_t last;
};

// What the table of one key is known to hold.
struct TableExpectation
{
    const char* label; // test name: letters, digits and underscores
    int64_t dbType;
    int64_t subType;
    std::size_t rowCount;
    std::size_t nameCount;
    const char* firstRowName;
    const char* lastRowName;
    std::vector<uint64_t> aliasRows; // indexes of the rows with the alias flag
    std::vector<uint64_t> fixedRows; // indexes of the rows with precision/scale fixed
    std::vector<NameRows> names;
    std::vector<const char*> absentNames;
};

inline std::string LabelOf(const testing::TestParamInfo<TableExpectation>& info)
{
    return info.param.label;
}

// Every row's name is a key of both maps and no other text is; the first map
// gives the lowest index of the name's rows and the last map the highest.
inline void ExpectMapsIndexTheRows(int64_t dbType, int64_t subType)
{
    const auto& rows = GetDBMSDataTypeParamsList(dbType, subType);
    const auto& first = GetDBMSDataTypeParamsMapFirst(dbType, subType);
    const auto& last = GetDBMSDataTypeParamsMapLast(dbType, subType);
    EXPECT_GE(first.bucket_count(), 128u);
    EXPECT_GE(last.bucket_count(), 128u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i].typeName, nullptr) << "row " << i;
        ASSERT_NE(rows[i].createParams, nullptr) << "row " << i;
        const Yve::U8CString name(rows[i].typeName);
        const auto f = first.find(name);
        const auto l = last.find(name);
        ASSERT_NE(f, first.end()) << rows[i].typeName;
        ASSERT_NE(l, last.end()) << rows[i].typeName;
        EXPECT_LE(f->second, i) << rows[i].typeName;
        EXPECT_GE(l->second, i) << rows[i].typeName;
    }
    for (const auto& entry : first) {
        ASSERT_LT(entry.second, rows.size());
        EXPECT_STREQ(rows[entry.second].typeName, entry.first.c_str());
    }
    for (const auto& entry : last) {
        ASSERT_LT(entry.second, rows.size());
        EXPECT_STREQ(rows[entry.second].typeName, entry.first.c_str());
    }
}

inline void ExpectTable(const TableExpectation& t)
{
    const auto& rows = GetDBMSDataTypeParamsList(t.dbType, t.subType);
    const auto& first = GetDBMSDataTypeParamsMapFirst(t.dbType, t.subType);
    const auto& last = GetDBMSDataTypeParamsMapLast(t.dbType, t.subType);
    ASSERT_EQ(rows.size(), t.rowCount);
    EXPECT_EQ(first.size(), t.nameCount);
    EXPECT_EQ(last.size(), t.nameCount);
    EXPECT_STREQ(rows.front().typeName, t.firstRowName);
    EXPECT_STREQ(rows.back().typeName, t.lastRowName);
    std::vector<uint64_t> aliases;
    std::vector<uint64_t> fixed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isAlias)
            aliases.push_back(i);
        if (rows[i].precScaleFixed)
            fixed.push_back(i);
    }
    EXPECT_EQ(aliases, t.aliasRows);
    EXPECT_EQ(fixed, t.fixedRows);
    ExpectMapsIndexTheRows(t.dbType, t.subType);
    for (const auto& n : t.names) {
        const auto f = first.find(Yve::U8CString(n.name));
        const auto l = last.find(Yve::U8CString(n.name));
        ASSERT_NE(f, first.end()) << n.name;
        ASSERT_NE(l, last.end()) << n.name;
        EXPECT_EQ(f->second, n.first) << n.name;
        EXPECT_EQ(l->second, n.last) << n.name;
    }
    for (const char* name : t.absentNames) {
        EXPECT_EQ(first.count(Yve::U8CString(name)), 0u) << name;
        EXPECT_EQ(last.count(Yve::U8CString(name)), 0u) << name;
    }
}

// Each alias (hidden) row repeats every value of the nearest row before it
// without the flag, its name and flag apart; exceptions are listed by index.
inline void ExpectAliasRowsRepeatTheirPrimary(int64_t dbType, int64_t subType,
                                              const std::vector<uint64_t>& exceptions = {})
{
    const auto& rows = GetDBMSDataTypeParamsList(dbType, subType);
    const SDataTypeParams* primary = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isAlias) {
            primary = &rows[i];
            continue;
        }
        ASSERT_NE(primary, nullptr) << "row " << i;
        SDataTypeParams copy = *primary;
        copy.typeName = rows[i].typeName;
        copy.isAlias = true;
        const bool excepted = std::find(exceptions.begin(), exceptions.end(), i) != exceptions.end();
        EXPECT_EQ(SameRow(copy, rows[i]), !excepted) << "row " << i << ' ' << rows[i].typeName;
    }
}

// Keys that register one list: each holds its own copy (its own row list and
// maps), equal row for row and entry for entry to the first key's.
struct Key
{
    int64_t dbType;
    int64_t subType;
};

inline void ExpectOwnEqualCopies(const std::vector<Key>& keys)
{
    ASSERT_GE(keys.size(), 2u);
    const auto& rows0 = GetDBMSDataTypeParamsList(keys[0].dbType, keys[0].subType);
    const auto& first0 = GetDBMSDataTypeParamsMapFirst(keys[0].dbType, keys[0].subType);
    const auto& last0 = GetDBMSDataTypeParamsMapLast(keys[0].dbType, keys[0].subType);
    ASSERT_FALSE(rows0.empty());
    for (std::size_t k = 1; k < keys.size(); ++k) {
        SCOPED_TRACE("key " + std::to_string(keys[k].dbType) + "/" + std::to_string(keys[k].subType));
        const auto& rows = GetDBMSDataTypeParamsList(keys[k].dbType, keys[k].subType);
        const auto& first = GetDBMSDataTypeParamsMapFirst(keys[k].dbType, keys[k].subType);
        const auto& last = GetDBMSDataTypeParamsMapLast(keys[k].dbType, keys[k].subType);
        EXPECT_NE(&rows, &rows0);
        EXPECT_NE(&first, &first0);
        EXPECT_NE(&last, &last0);
        ASSERT_EQ(rows.size(), rows0.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(SameRow(rows[i], rows0[i])) << "row " << i;
        EXPECT_EQ(first, first0);
        EXPECT_EQ(last, last0);
    }
}

// The row that the first (last) map gives for a name; null when it holds none.
inline const SDataTypeParams* FirstRow(int64_t dbType, int64_t subType, const char* name)
{
    const auto& first = GetDBMSDataTypeParamsMapFirst(dbType, subType);
    const auto f = first.find(Yve::U8CString(name));
    if (f == first.end())
        return nullptr;
    return &GetDBMSDataTypeParamsList(dbType, subType)[f->second];
}

inline const SDataTypeParams* LastRow(int64_t dbType, int64_t subType, const char* name)
{
    const auto& last = GetDBMSDataTypeParamsMapLast(dbType, subType);
    const auto l = last.find(Yve::U8CString(name));
    if (l == last.end())
        return nullptr;
    return &GetDBMSDataTypeParamsList(dbType, subType)[l->second];
}

// One value set the lookups must answer for a name of a subtype -1 table,
// taken from the row the first (or the last) map gives.
struct PinnedRow
{
    const char* what;
    int64_t dbType;
    const char* name;
    bool lastRow;
    int64_t dataType;
    uint64_t columnSize;
    int64_t minScale;
    int64_t maxScale;
    const char* createParams;
};

template <std::size_t N> void ExpectPinnedRows(const PinnedRow (&pinned)[N])
{
    for (const PinnedRow& p : pinned) {
        SCOPED_TRACE(p.what);
        const SDataTypeParams* row = p.lastRow ? LastRow(p.dbType, -1, p.name) : FirstRow(p.dbType, -1, p.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->dataType, p.dataType);
        EXPECT_EQ(row->columnSize, p.columnSize);
        EXPECT_EQ(row->minScale, p.minScale);
        EXPECT_EQ(row->maxScale, p.maxScale);
        EXPECT_STREQ(row->createParams, p.createParams);
    }
}

// A type text as a source writes it, and the generic id that the registry's
// lookup answers for it under a key (with a length and scale when asked).
struct LookupCase
{
    const char* what;
    int64_t dbType;
    int64_t subType;
    const char* typeText;
    bool withLength;
    uint64_t length;
    int64_t scale;
    int64_t dataType;
};

template <std::size_t N> void ExpectLookups(const LookupCase (&cases)[N])
{
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.typeText + "\"");
        const DB_VERSION_INFO key = YVDBMakeVersionInfo(c.dbType, c.subType);
        const int64_t answer = c.withLength ? DBMSToYVDBDataType(key, c.typeText, c.length, -1, c.scale)
                                            : DBMSToYVDBDataType(key, c.typeText);
        EXPECT_EQ(answer, c.dataType);
    }
}

// The row that the fetch by type text and generic id gives: an index into the
// key's table, or kNotFound for the registry's not-found row.
constexpr uint64_t kNotFound = UINT64_MAX;

struct RowFetchCase
{
    const char* what;
    int64_t dbType;
    const char* typeText;
    int64_t dataType;
    uint64_t row;
};

template <std::size_t N> void ExpectRowFetches(const RowFetchCase (&cases)[N])
{
    for (const RowFetchCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.typeText + "\"");
        const SDataTypeParams& row = GetDBMSDataTypeParams(YVDBMakeVersionInfo(c.dbType, -1), c.typeText, c.dataType);
        if (c.row == kNotFound) {
            EXPECT_TRUE(SameRow(row, YVDBHelpers::kNullSDataTypeParams));
            EXPECT_EQ(row.dataType, -1);
            EXPECT_STREQ(row.typeName, "%inVlD%");
            continue;
        }
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, -1);
        ASSERT_LT(c.row, rows.size());
        EXPECT_EQ(&row, &rows[c.row]);
    }
}

// A declaration the registry writes from a subtype -1 table's row, chosen by
// name, generic id and length.
struct FormatCase
{
    const char* what;
    int64_t dbType;
    const char* name;
    int64_t length;
    int64_t scale;
    int64_t leadingPrecision;
    int64_t dataType;
    const char* text;
};

template <std::size_t N> void ExpectFormats(const FormatCase (&cases)[N])
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Yve::U8CString text = FormatDBMSDataType(YVDBMakeVersionInfo(c.dbType, -1), c.name, c.length, c.scale,
                                                       c.leadingPrecision, c.dataType);
        EXPECT_STREQ(text.c_str(), c.text);
    }
}

} // namespace ParameterTableExpectations
