/*
 * Turns stored error fields into the answers of an error interface: the code is copied out as a
 * long and the three texts go through YVDBGetStrValue. The interface is the template parameter, so
 * the same storage can serve another one with these getters.
 */
#pragma once
// An error record; its producer fills the fields.

#include "YVEUnicodeString.h"
#include "objects/IYVDBErrorInfo.h"
#include "objects/YVDBGetStrValue.h"

#include <cstdint>

template <class I> class CYVDBErrorInfoT : public I
{
public:
    CYVDBErrorInfoT() = default;
    ~CYVDBErrorInfoT() override = default;

    // Answered without looking at the pointer, so null gives -3 too.
    int get_HelpContext(long* /*context*/) override { return -3; }
    int get_Code(long* code) override
    {
        if (!code)
            return -4;
        *code = static_cast<long>(m_Code);
        return 0;
    }
    int get_Description(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_Description.c_str(), buf, size, length);
    }
    int get_NativeInfo(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_NativeInfo.c_str(), buf, size, length);
    }
    int get_FailedQuery(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_FailedQuery.c_str(), buf, size, length);
    }

    // Wider than get_Code's result on some platforms: with a 32-bit long, 4294967297 reads as 1.
    int64_t m_Code = 0;
    Yve::U8CString m_Description;
    Yve::U8CString m_NativeInfo;
    Yve::U8CString m_FailedQuery;
};

using CYVDBErrorInfo = CYVDBErrorInfoT<IYVDBErrorInfo>;
