/*
 * Declares what callers can ask of a table column as pure virtual calls, so records with different
 * storage are read alike. Text attributes share the buf, size and length triple, numbers come back
 * through a long pointer, and the data type travels as a shared handle. Apart from the column name
 * and the data type info, everything is read-only here.
 */
#pragma once
// A column of a table: its name, data type, default, identity, computed and
// generated properties, collation and character set, and display attributes.

#include "objects/IYVDBObjectInfo.h"

#include <memory>

// A forward declaration is enough because only handles pass through; code that calls the type
// needs its full header.
class IYVDBDataTypeInfo;

class IYVDBColumnInfo : public IYVDBObjectInfo
{
public:
    ~IYVDBColumnInfo() override = default;

    virtual int get_ColumnName(char* buf, size_t size, size_t* length) = 0;
    // Takes a non-const char*, so a string literal cannot be passed directly, and returns no code
    // to report a failure.
    virtual void set_ColumnName(char* name) = 0;
    virtual int get_DataType(std::shared_ptr<IYVDBDataTypeInfo>& dataType) = 0;
    virtual int get_DefaultValue(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DefaultValueType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DefaultColumnType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_IdentityGenerated(char* buf, size_t size, size_t* length) = 0;
    virtual int get_IdentityCycl(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo>& dataType) = 0;
    // Taken by value, so an implementation can move the handle into its own storage.
    virtual int set_DataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType) = 0;
    virtual int get_NestedName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_TimeDimension(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Virtual(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Collation(char* buf, size_t size, size_t* length) = 0;
    virtual int get_GenType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_GenExpression(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ArrayExtent(long* extent) = 0;
    virtual int get_Computed(long* computed) = 0;
    virtual int get_ComputedColumn(char* buf, size_t size, size_t* length) = 0;
    virtual int get_CharacterSet(char* buf, size_t size, size_t* length) = 0;
    virtual int get_GeneratedAlways(char* buf, size_t size, size_t* length) = 0;
    virtual int get_IdentityGeneration(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Description(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Format(char* buf, size_t size, size_t* length) = 0;
    // Order, decimals and width are handed out as text, so a caller that needs numbers converts
    // them.
    virtual int get_DisplayOrder(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Decimals(char* buf, size_t size, size_t* length) = 0;
    virtual int get_MaxWidth(char* buf, size_t size, size_t* length) = 0;

protected:
    IYVDBColumnInfo() = default;
};
