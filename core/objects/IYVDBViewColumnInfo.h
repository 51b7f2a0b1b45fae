#pragma once
// One column of a view.

#include "objects/IYVDBObject.h"

#include <cstddef>

class IYVDBViewColumnInfo : public IYVDBObject
{
public:
    ~IYVDBViewColumnInfo() override = default;
    virtual int get_ColumnName(char* buf, size_t size, size_t* length) = 0;
};
