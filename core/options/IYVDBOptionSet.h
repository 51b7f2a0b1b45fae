#pragma once
// A store of named values of any type. Each value carries a type tag; a reader
// names the type it expects and gets the value's address only when the tags
// agree. The slot order of the operations is part of the interface.

#include "YVEUnicodeString.h"

#include <cstdint>

class IYVDBOptionSet
{
public:
    virtual ~IYVDBOptionSet() = default;

    // 0 and the value's address; 1 (address null) when the name is absent;
    // -1 when it is stored under another tag (the address is still given).
    virtual int32_t GetOptValue(const char* name, const char* type, void** value) = 0;
    // Stores a copy of *value under name; the first store fixes the name's tag.
    virtual int32_t SetOptValue(const char* name, const char* type, const void* value) = 0;
    virtual bool IsOptionValid(const char* name) = 0;
    // 1 and the stored tag, or 0 with type unchanged.
    virtual int GetOptTypeName(const char* name, Yve::U8CString& type) = 0;
    virtual bool IsEmpty() = 0;
    // The text option "BodyXML": 0 found, 1 absent, -1 not readable as text.
    virtual int32_t get_BodyXML_Option(Yve::U8CString& body) = 0;

protected:
    IYVDBOptionSet() = default;
    IYVDBOptionSet(const IYVDBOptionSet&) = delete;
    IYVDBOptionSet& operator=(const IYVDBOptionSet&) = delete;
};
