#pragma once
// A column over the data-type class D it creates when asked for a data type
// it does not have. Its schema and object names are its own fields, which the
// inherited setters do not reach; the code that builds columns writes the
// fields directly.

#include "objects/CObjectInfoT.h"
#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/YVDBGetStrValue.h"

#include <cstdint>
#include <memory>

template <class D> class CColumnInfoT : public CObjectInfoT<YVDB_DBO_COLUMN, IYVDBColumnInfo>
{
public:
    CColumnInfoT() = default;
    ~CColumnInfoT() override = default;

    using CObjectInfoT<YVDB_DBO_COLUMN, IYVDBColumnInfo>::get_SchemaName;
    using CObjectInfoT<YVDB_DBO_COLUMN, IYVDBColumnInfo>::get_ObjectName;
    int get_SchemaName(char* buf, size_t size, size_t* length) override
    {
        return Text(m_ColumnSchemaName, buf, size, length);
    }
    int get_ObjectName(char* buf, size_t size, size_t* length) override
    {
        return Text(m_ColumnObjectName, buf, size, length);
    }

    // The name field, or while it is empty the option "ColumnName".
    int get_ColumnName(char* buf, size_t size, size_t* length) override
    {
        Yve::U8CString name = m_ColumnName;
        if (name.IsEmpty())
            CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(this, "ColumnName", name);
        return Text(name, buf, size, length);
    }
    void set_ColumnName(char* name) override
    {
        if (name)
            m_ColumnName = name;
    }

    // The data type, a blank one made on first need.
    int get_DataType(std::shared_ptr<IYVDBDataTypeInfo>& dataType) override
    {
        if (!m_DataType)
            m_DataType = std::make_shared<D>();
        dataType = m_DataType;
        return 0;
    }
    int get_DataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo>& dataType) override
    {
        if (!m_DataType)
            return -1;
        dataType = m_DataType;
        return 0;
    }
    // The column keeps the type's own shared identity; a type that no shared
    // pointer owns leaves the column without a data type.
    int set_DataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType) override
    {
        if (!dataType)
            return 0;
        m_AssignedDataType = dataType;
        m_DataType = dataType->template cast<IYVDBDataTypeInfo>();
        return 0;
    }

    int get_DefaultValue(char* buf, size_t size, size_t* length) override
    {
        return Text(m_DefaultValue, buf, size, length);
    }
    int get_DefaultValueType(char* buf, size_t size, size_t* length) override
    {
        return Text(m_DefaultValueType, buf, size, length);
    }
    int get_DefaultColumnType(char* buf, size_t size, size_t* length) override
    {
        return Text(m_DefaultColumnType, buf, size, length);
    }
    int get_IdentityGenerated(char* buf, size_t size, size_t* length) override
    {
        return Text(m_IdentityGenerated, buf, size, length);
    }
    int get_IdentityCycl(char* buf, size_t size, size_t* length) override
    {
        return Text(m_IdentityCycle, buf, size, length);
    }
    int get_NestedName(char* buf, size_t size, size_t* length) override
    {
        return Text(m_NestedName, buf, size, length);
    }
    int get_TimeDimension(char* buf, size_t size, size_t* length) override
    {
        return Text(m_TimeDimension, buf, size, length);
    }
    int get_Virtual(char* buf, size_t size, size_t* length) override { return Text(m_Virtual, buf, size, length); }
    int get_Collation(char* buf, size_t size, size_t* length) override { return Text(m_Collation, buf, size, length); }
    int get_GenType(char* buf, size_t size, size_t* length) override { return Text(m_GenType, buf, size, length); }
    int get_GenExpression(char* buf, size_t size, size_t* length) override
    {
        return Text(m_GenExpression, buf, size, length);
    }
    int get_ArrayExtent(long* extent) override { return Number(m_ArrayExtent, extent); }
    int get_Computed(long* computed) override { return Number(m_Computed, computed); }
    int get_ComputedColumn(char* buf, size_t size, size_t* length) override
    {
        return Text(m_ComputedColumn, buf, size, length);
    }
    int get_CharacterSet(char* buf, size_t size, size_t* length) override
    {
        return Text(m_CharacterSet, buf, size, length);
    }
    int get_GeneratedAlways(char* buf, size_t size, size_t* length) override
    {
        return Text(m_GeneratedAlways, buf, size, length);
    }
    int get_IdentityGeneration(char* buf, size_t size, size_t* length) override
    {
        return Text(m_IdentityGeneration, buf, size, length);
    }
    int get_Description(char* buf, size_t size, size_t* length) override
    {
        return Text(m_Description, buf, size, length);
    }
    int get_Format(char* buf, size_t size, size_t* length) override { return Text(m_Format, buf, size, length); }
    int get_DisplayOrder(char* buf, size_t size, size_t* length) override
    {
        return Text(m_DisplayOrder, buf, size, length);
    }
    int get_Decimals(char* buf, size_t size, size_t* length) override { return Text(m_Decimals, buf, size, length); }
    int get_MaxWidth(char* buf, size_t size, size_t* length) override { return Text(m_MaxWidth, buf, size, length); }

    Yve::U8CString m_ColumnSchemaName;
    Yve::U8CString m_ColumnObjectName;
    Yve::U8CString m_ColumnName;
    Yve::U8CString m_DefaultValue;
    Yve::U8CString m_DefaultValueType;
    Yve::U8CString m_DefaultColumnType;
    Yve::U8CString m_IdentityGenerated;
    Yve::U8CString m_IdentityCycle;
    std::shared_ptr<IYVDBDataTypeInfo> m_AssignedDataType;
    std::shared_ptr<IYVDBDataTypeInfo> m_DataType;
    Yve::U8CString m_NestedName;
    Yve::U8CString m_TimeDimension;
    Yve::U8CString m_Virtual;
    Yve::U8CString m_Collation;
    Yve::U8CString m_GenType;
    Yve::U8CString m_GenExpression;
    int64_t m_ArrayExtent = 0;
    int64_t m_Computed = 0;
    Yve::U8CString m_ComputedColumn;
    Yve::U8CString m_CharacterSet;
    Yve::U8CString m_GeneratedAlways;
    Yve::U8CString m_IdentityGeneration;
    Yve::U8CString m_Description;
    Yve::U8CString m_Format;
    Yve::U8CString m_DisplayOrder;
    Yve::U8CString m_Decimals;
    Yve::U8CString m_MaxWidth;

private:
    static int Text(const Yve::U8CString& text, char* buf, size_t size, size_t* length)
    {
        return YVDBGetStrValue(text.c_str(), buf, size, length);
    }
    static int Number(int64_t value, long* out)
    {
        if (!out)
            return -4;
        *out = static_cast<long>(value);
        return 0;
    }
};
