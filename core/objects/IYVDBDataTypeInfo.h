#pragma once
// A data type as a DBMS spells it, with the generic type it maps to and its
// size, scales, leading precision and create parameters. Getters of
// attributes that do not apply answer 300.

#include "objects/IYVDBObjectInfo.h"

#include <cstdint>

class IYVDBDataTypeInfo : public IYVDBObjectInfo
{
public:
    ~IYVDBDataTypeInfo() override = default;

    virtual int get_DataType(long* dataType) = 0;
    virtual int get_OriginalTypeName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Length(long* length) = 0;
    virtual void set_Length(long length) = 0;
    virtual int get_Precision(long* precision) = 0;
    virtual int get_MinScale(long* scale) = 0;
    virtual int get_MaxScale(long* scale) = 0;
    virtual void set_MaxScale(long scale) = 0;
    virtual int IsPrecScaleFixed(bool* fixed) = 0;
    virtual int get_CreateParams(char* buf, size_t size, size_t* length) = 0;
    virtual int IsUnsigned(bool* isUnsigned) = 0;
    virtual int get_LeadingPrecision(long* precision) = 0;
    virtual int64_t GetUserType() = 0;
    virtual int get_ArrayType(char* buf, size_t size, size_t* length) = 0;

protected:
    IYVDBDataTypeInfo() = default;
};
