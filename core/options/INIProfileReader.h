#pragma once
// Reads single values of INI files, with the contract of the Windows profile
// functions: the stored text or integer, or the given default when the file,
// section or key is missing. The default reader goes through the utility
// library's compatibility layer; tests and hosts hand in their own.

#include "YVEUnicodeString.h"

class IINIProfileReader
{
public:
    virtual ~IINIProfileReader() = default;
    virtual void GetString(const Yve::U8CString& section, const Yve::U8CString& key, const Yve::U8CString& defaultValue,
                           Yve::U8CString& result, const Yve::U8CString& file) = 0;
    virtual int GetInt(const Yve::U8CString& section, const Yve::U8CString& key, int defaultValue,
                       const Yve::U8CString& file) = 0;
};

// The reader of the compatibility layer. On this platform its reads throw
// their const char* text.
class CCompatINIProfileReader : public IINIProfileReader
{
public:
    void GetString(const Yve::U8CString& section, const Yve::U8CString& key, const Yve::U8CString& defaultValue,
                   Yve::U8CString& result, const Yve::U8CString& file) override;
    int GetInt(const Yve::U8CString& section, const Yve::U8CString& key, int defaultValue,
               const Yve::U8CString& file) override;
};
