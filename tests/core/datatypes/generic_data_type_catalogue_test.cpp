// The generic data-type catalogue: ids with and without rows, the names that
// occur twice, and the answers for ids and names it does not know.

#include "datatypes/GenericDataTypeCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

const int64_t kIdsWithoutRow[] = {6, 15, 18, 19, 21, 55, 140, -1, 142, -2, INT64_MAX, INT64_MIN};

TEST(GenericDataTypeCatalogue, HoldsOneRowPerIdExceptTheGapsAndTheSecondGuid)
{
    EXPECT_EQ(GetYVDBDataTypeParamsList().size(), 136u);
    EXPECT_EQ(GetYVDBDataTypeParamsMap().size(), 135u);
    const std::set<int64_t> gaps = {6, 15, 18, 19, 21, 55, 140};
    for (int64_t id = 0; id <= 141; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        const SDataTypeParams* row = GetYVDBDataTypeParams(id);
        ASSERT_EQ(row == nullptr, gaps.count(id) == 1);
        if (row == nullptr)
            continue;
        EXPECT_EQ(row->dataType, id);
        // Every catalogue row is a plain type: no leading precision, no alias.
        EXPECT_FALSE(row->leadingPrecisionValid);
        EXPECT_EQ(row->leadingPrecision, 0);
        EXPECT_FALSE(row->isAlias);
        EXPECT_STREQ(GetYVDBDataTypeName(id), row->typeName);
        // A name leads back to its id, except where an earlier id has the same name.
        const int64_t byName = GetYVDBDataType(row->typeName);
        const int64_t expected = id == 47 ? 46 : id == 60 ? 59 : id;
        EXPECT_EQ(byName, expected);
    }
}

TEST(GenericDataTypeCatalogue, SecondRowOfAnIdWinsLookupsByIdFirstRowWinsLookupsByName)
{
    EXPECT_EQ(GetYVDBDataType("GUID"), 103);
    EXPECT_EQ(GetYVDBDataType("UUID"), 103);
    EXPECT_STREQ(GetYVDBDataTypeName(103), "UUID");
    // The "GUID" row has "LENGTH"; the id answers with the "UUID" row's empty text.
    EXPECT_STREQ(GetYVDBDataTypeCreateParams(103), "");
    EXPECT_EQ(GetYVDBDataType("DOUBLE"), 46);
    EXPECT_EQ(GetYVDBDataType("MONEY"), 59);
    EXPECT_STREQ(GetYVDBDataTypeName(47), "DOUBLE");
    EXPECT_STREQ(GetYVDBDataTypeName(60), "MONEY");
    // The two MONEY ids differ in their scale range.
    EXPECT_EQ(GetYVDBDataTypeParams(59)->maxScale, 4);
    EXPECT_EQ(GetYVDBDataTypeParams(60)->maxScale, 32);
}

TEST(GenericDataTypeCatalogue, NamesCompareExactly)
{
    const char* const unknownNames[] = {"char", "Char", "CHAR ", " CHAR", "", "UNKNOWN", "%inVlD%"};
    for (const char* name : unknownNames)
        EXPECT_EQ(GetYVDBDataType(name), -1) << '"' << name << '"';
    EXPECT_EQ(GetYVDBDataType(nullptr), -1);
    EXPECT_EQ(GetYVDBDataType("CHAR"), 0);
    EXPECT_EQ(GetYVDBDataType("TIME() WITH TIME ZONE"), 56);
}

TEST(GenericDataTypeCatalogue, IdsWithoutRowAnswerTheNotFoundValues)
{
    const std::size_t mapSize = GetYVDBDataTypeParamsMap().size();
    for (int64_t id : kIdsWithoutRow) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_EQ(GetYVDBDataTypeParams(id), nullptr);
        EXPECT_STREQ(GetYVDBDataTypeName(id), "UNKNOWN");
        EXPECT_EQ(GetYVDBDataTypeColumnSizePurpose(id), -1);
        EXPECT_FALSE(IsYVDBDataTypeScaleValid(id));
        EXPECT_FALSE(IsYVDBDataTypePrecScaleFixed(id));
        EXPECT_STREQ(GetYVDBDataTypeCreateParams(id), "");
    }
    // Lookups never add an entry.
    EXPECT_EQ(GetYVDBDataTypeParamsMap().size(), mapSize);
}

TEST(GenericDataTypeCatalogue, ParameterRulesByKindOfType)
{
    struct Case
    {
        int64_t id;
        int64_t purpose;
        bool scaleValid;
        bool precScaleFixed;
        const char* createParams;
    } const cases[] = {
        {42, 1, true, false, ""}, // REAL
        {48, 0, false, false, ""}, // DATE
        {1, 0, false, false, "LENGTH"}, // VARCHAR
        {25, 1, true, false, "PRECISION,SCALE"}, // DECIMAL
        {35, 1, true, true, ""}, // INTEGER
        {58, 1, true, true, ""}, // SMALLMONEY
        {141, 0, false, false, "LENGTH"}, // the last id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        EXPECT_EQ(GetYVDBDataTypeColumnSizePurpose(c.id), c.purpose);
        EXPECT_EQ(IsYVDBDataTypeScaleValid(c.id), c.scaleValid);
        EXPECT_EQ(IsYVDBDataTypePrecScaleFixed(c.id), c.precScaleFixed);
        EXPECT_STREQ(GetYVDBDataTypeCreateParams(c.id), c.createParams);
    }
    // JSON's size is the largest 32-bit unsigned length, not -1.
    EXPECT_EQ(GetYVDBDataTypeParams(127)->columnSize, 4294967295ULL);
}

} // namespace
