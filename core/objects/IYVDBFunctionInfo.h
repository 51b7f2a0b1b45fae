#pragma once
// A function description that knows what it depends on. Built by the code
// that reads the catalogue, outside the core library.

#include "objects/IYVDBList.h"
#include "objects/IYVDBObjectInfo.h"

#include <memory>

class IYVDBFunctionInfo : public IYVDBObjectInfo
{
public:
    ~IYVDBFunctionInfo() override = default;

    // The objects it depends on; 300 when there is no answer, negative on failure.
    virtual int get_Dependencies(std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObjectInfo>>>& list) = 0;

protected:
    IYVDBFunctionInfo() = default;
};
