// Columns: their own texts, the name with its option fallback, and the data
// type that is assigned or made on demand.

#include "objects/CColumnInfoBase.h"
#include "objects/CDataTypeInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks a column description without any database: how its getters fill buffers, where its name
// comes from and how its data type is kept. Each test starts from a new blank column, then fills
// fields, options or setters and reads back through the interface. The getters answer with codes,
// 0 for success, -1 for a text getter without a length pointer or a column without a type, and -4
// for a null number pointer. The data type tests depend on call order, since get_DataType creates
// and stores a type when none is there.
std::shared_ptr<CColumnInfoBase> makeColumn()
{
    return std::make_shared<CColumnInfoBase>();
}

// Since length begins at 0, a getter that fails without setting it gives an empty string here, not
// leftovers of the uninitialised buffer.
std::string columnName(IYVDBColumnInfo& column)
{
    char buffer[64];
    size_t length = 0;
    EXPECT_EQ(column.get_ColumnName(buffer, sizeof buffer, &length), 0);
    return std::string(buffer, length);
}

TEST(Column, NewColumnIsBlank)
{
    auto column = makeColumn();
    using Getter = int (IYVDBColumnInfo::*)(char*, size_t, size_t*);
    // The Getter alias picks the overload that fills a buffer, which matters for names such as
    // get_SchemaName that also have a form without arguments.
    const std::vector<Getter> getters{
        &IYVDBColumnInfo::get_ColumnName,        &IYVDBColumnInfo::get_DefaultValue,
        &IYVDBColumnInfo::get_DefaultValueType,  &IYVDBColumnInfo::get_DefaultColumnType,
        &IYVDBColumnInfo::get_IdentityGenerated, &IYVDBColumnInfo::get_IdentityCycl,
        &IYVDBColumnInfo::get_NestedName,        &IYVDBColumnInfo::get_TimeDimension,
        &IYVDBColumnInfo::get_Virtual,           &IYVDBColumnInfo::get_Collation,
        &IYVDBColumnInfo::get_GenType,           &IYVDBColumnInfo::get_GenExpression,
        &IYVDBColumnInfo::get_ComputedColumn,    &IYVDBColumnInfo::get_CharacterSet,
        &IYVDBColumnInfo::get_GeneratedAlways,   &IYVDBColumnInfo::get_IdentityGeneration,
        &IYVDBColumnInfo::get_Description,       &IYVDBColumnInfo::get_Format,
        &IYVDBColumnInfo::get_DisplayOrder,      &IYVDBColumnInfo::get_Decimals,
        &IYVDBColumnInfo::get_MaxWidth,          &IYVDBColumnInfo::get_SchemaName,
        &IYVDBColumnInfo::get_ObjectName,
    };
    IYVDBColumnInfo& asColumn = *column;
    for (size_t i = 0; i < getters.size(); ++i) {
        SCOPED_TRACE(i);
        // Buffer and length start with other values, so a getter that returns 0 without writing
        // anything is caught.
        char buffer[4] = "xyz";
        size_t length = 9;
        EXPECT_EQ((asColumn.*getters[i])(buffer, sizeof buffer, &length), 0);
        EXPECT_EQ(length, 0u);
        EXPECT_STREQ(buffer, "");
        // The length pointer is required even though the buffer is valid.
        EXPECT_EQ((asColumn.*getters[i])(buffer, sizeof buffer, nullptr), -1);
    }
    long number = 5;
    EXPECT_EQ(column->get_ArrayExtent(&number), 0);
    EXPECT_EQ(number, 0);
    number = 5;
    EXPECT_EQ(column->get_Computed(&number), 0);
    EXPECT_EQ(number, 0);
    // A null number pointer gives -4, not the -1 of the text getters.
    EXPECT_EQ(column->get_ArrayExtent(nullptr), -4);
    EXPECT_EQ(column->get_Computed(nullptr), -4);
}

TEST(Column, FieldsAreHandedOut)
{
    auto column = makeColumn();
    column->m_DefaultValue = "now()";
    column->m_Collation = "C";
    column->m_ArrayExtent = 3;
    column->m_Computed = 1;
    char buffer[16];
    size_t length = 0;
    EXPECT_EQ(column->get_DefaultValue(buffer, sizeof buffer, &length), 0);
    EXPECT_STREQ(buffer, "now()");
    // A buffer of one byte has room for the terminator alone: "C" is cut to nothing, and the call
    // still succeeds.
    EXPECT_EQ(column->get_Collation(buffer, 1, &length), 0);
    EXPECT_STREQ(buffer, "");
    long number = 0;
    column->get_ArrayExtent(&number);
    EXPECT_EQ(number, 3);
    column->get_Computed(&number);
    EXPECT_EQ(number, 1);
}

TEST(Column, NameFieldWinsOverTheOption)
{
    auto column = makeColumn();
    EXPECT_EQ(columnName(*column), "");
    // While the name field is empty the getter falls back to the option. Once the field is filled,
    // the option no longer shows.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "ColumnName", "from_option");
    EXPECT_EQ(columnName(*column), "from_option");
    char name[] = "from_field";
    column->set_ColumnName(name);
    EXPECT_EQ(columnName(*column), "from_field");
    // Null is ignored, so a name can't be cleared this way.
    column->set_ColumnName(nullptr);
    EXPECT_EQ(columnName(*column), "from_field");
}

TEST(Column, OwnSchemaAndObjectNamesAreNotReachedByTheSetters)
{
    auto column = makeColumn();
    column->m_ColumnSchemaName = "own_schema";
    column->m_ColumnObjectName = "own_table";
    // These setters store somewhere other than the column's own two fields, so the getters below
    // keep answering with own_schema and own_table.
    column->set_SchemaName("other_schema");
    column->set_ObjectName("other_table");
    // Reading through the base interface shows that the column's overrides are reached there as
    // well.
    std::shared_ptr<IYVDBObjectInfo> asObject = column;
    EXPECT_STREQ(asObject->get_SchemaName().c_str(), "own_schema");
    EXPECT_STREQ(asObject->get_ObjectName().c_str(), "own_table");
    EXPECT_STREQ(column->get_SchemaName().c_str(), "own_schema");
}

TEST(Column, BlankDataTypeMadeOnDemand)
{
    auto column = makeColumn();
    // A filled handle shows that the failing call leaves the caller's pointer alone.
    auto sentinel = std::make_shared<CDataTypeInfo>();
    std::shared_ptr<IYVDBDataTypeInfo> out = sentinel;
    EXPECT_EQ(column->get_DataTypeInfo(out), -1);
    EXPECT_EQ(out, sentinel);
    std::shared_ptr<IYVDBDataTypeInfo> made;
    // get_DataTypeInfo just reports what exists, while get_DataType makes a blank type and stores
    // it. After this call both hand out the same object, so the failing check has to come first.
    EXPECT_EQ(column->get_DataType(made), 0);
    ASSERT_NE(made, nullptr);
    long dataType = 0;
    made->get_DataType(&dataType);
    EXPECT_EQ(dataType, -1);
    std::shared_ptr<IYVDBDataTypeInfo> again;
    EXPECT_EQ(column->get_DataTypeInfo(again), 0);
    EXPECT_EQ(again, made);
    EXPECT_EQ(column->get_DataType(again), 0);
    EXPECT_EQ(again, made);
}

TEST(Column, AssignedDataTypeIsTheTypesOwnIdentity)
{
    auto column = makeColumn();
    auto type = std::make_shared<CDataTypeInfo>();
    EXPECT_EQ(column->set_DataTypeInfo(type), 0);
    std::shared_ptr<IYVDBDataTypeInfo> out;
    EXPECT_EQ(column->get_DataTypeInfo(out), 0);
    // The cast brings both sides to the same base class, so the addresses can be compared.
    EXPECT_EQ(out.get(), static_cast<IYVDBDataTypeInfo*>(type.get()));
    EXPECT_EQ(column->get_DataType(out), 0);
    EXPECT_EQ(out.get(), static_cast<IYVDBDataTypeInfo*>(type.get()));
    // An empty handle keeps the type.
    EXPECT_EQ(column->set_DataTypeInfo(nullptr), 0);
    EXPECT_EQ(column->get_DataTypeInfo(out), 0);
    EXPECT_EQ(out.get(), static_cast<IYVDBDataTypeInfo*>(type.get()));
}

TEST(Column, ATypeNoSharedPointerOwnsLeavesTheColumnWithoutOne)
{
    auto column = makeColumn();
    CDataTypeInfo onStack;
    // A non-owning handle: the column keeps it but finds no shared identity.
    std::shared_ptr<IYVDBDataTypeInfo> borrowed(std::shared_ptr<IYVDBDataTypeInfo>(), &onStack);
    EXPECT_EQ(column->set_DataTypeInfo(borrowed), 0);
    std::shared_ptr<IYVDBDataTypeInfo> out;
    EXPECT_EQ(column->get_DataTypeInfo(out), -1);
    // The borrowed type can't be shared, so a new one is made in its place.
    EXPECT_EQ(column->get_DataType(out), 0);
    EXPECT_NE(out.get(), static_cast<IYVDBDataTypeInfo*>(&onStack));
    // onStack is destroyed before column, which was declared earlier. Without this reset the
    // column would hold a dangling pointer during its own destruction.
    column->m_AssignedDataType.reset();
}

} // namespace
