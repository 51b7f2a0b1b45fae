#pragma once
// One parameter of a stored procedure or function.

#include "objects/IYVDBObject.h"

#include <cstddef>

class IYVDBStoredProcedureParamInfo : public IYVDBObject
{
public:
    ~IYVDBStoredProcedureParamInfo() override = default;
    virtual int get_ParamType(long* kind) = 0;
    virtual int get_ParamName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamFieldType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamFieldLength(long* value) = 0;
    virtual int get_ParamFieldPrecision(long* value) = 0;
    virtual int get_ParamFieldScale(long* value) = 0;
    virtual int get_CharacterSetId(long* value) = 0;
    virtual int getColumn_name(char* buf, size_t size, size_t* length) = 0;
    virtual int getTable_name(char* buf, size_t size, size_t* length) = 0;
    virtual int getDefault_value(char* buf, size_t size, size_t* length) = 0;
};
