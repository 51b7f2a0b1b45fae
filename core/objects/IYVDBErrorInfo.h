#pragma once
// The last error of a session: code, text, the driver's message and the
// query that failed.

#include <cstddef>

class IYVDBErrorInfo
{
public:
    virtual ~IYVDBErrorInfo() = default;
    // Kept for the slot order; no error record has help context (-3).
    virtual int get_HelpContext(long* context) = 0;
    virtual int get_Code(long* code) = 0;
    virtual int get_Description(char* buf, size_t size, size_t* length) = 0;
    virtual int get_NativeInfo(char* buf, size_t size, size_t* length) = 0;
    virtual int get_FailedQuery(char* buf, size_t size, size_t* length) = 0;

protected:
    IYVDBErrorInfo() = default;
    IYVDBErrorInfo(const IYVDBErrorInfo&) = default;
    IYVDBErrorInfo& operator=(const IYVDBErrorInfo&) = default;
};
