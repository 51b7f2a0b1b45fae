#pragma once
// A transformer a database description hands out (dependency making, object
// transformation). No class of the core library makes one; the description's
// host supplies them.

#include <string>

class IYVDBTransformer
{
public:
    virtual ~IYVDBTransformer() = default;

    // Loads the named transformation; text is passed empty by the core library.
    virtual bool Load(const std::string& name, const std::string& text) = 0;
    virtual bool SetParam(const std::string& name, const std::string& value) = 0;
    virtual bool Run(int mode) = 0;

protected:
    IYVDBTransformer() = default;
    IYVDBTransformer(const IYVDBTransformer&) = delete;
    IYVDBTransformer& operator=(const IYVDBTransformer&) = delete;
};
