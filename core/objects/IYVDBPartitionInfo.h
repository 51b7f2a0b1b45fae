#pragma once
// One partition of a table.

#include "objects/IYVDBObject.h"

#include <cstddef>

class IYVDBPartitionInfo : public IYVDBObject
{
public:
    ~IYVDBPartitionInfo() override = default;
    virtual int get_PartitionType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_PartitionColumn(char* buf, size_t size, size_t* length) = 0;
    virtual int get_PartitionName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_PartitionText(char* buf, size_t size, size_t* length) = 0;
};
