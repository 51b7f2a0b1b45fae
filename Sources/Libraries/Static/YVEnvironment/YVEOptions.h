#pragma once
// A typed map of named options, the base of objects that take settings by name.

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "YVEBuffer.h"

namespace Yve {

enum YVOptionType : int
{
    YVOptionBool = 0, // value: pointer to a bool; 1 byte stored
    YVOptionInt = 1, // value: pointer to an int; 4 bytes stored
    YVOptionText = 2, // value: the C text itself; its bytes and NUL stored
    YVOptionString = 3, // value: pointer to a byte string (std::string or Yve::YVEstring)
};

struct YVOption
{
    YVOptionType type = YVOptionBool;
    YVBuffer value; // length is the stored byte count
};

// strcmp order of the names: case-sensitive.
struct YVLess
{
    using is_transparent = void;
    bool operator()(const std::string& a, const std::string& b) const { return std::strcmp(a.c_str(), b.c_str()) < 0; }
    bool operator()(const std::string& a, const char* b) const { return std::strcmp(a.c_str(), b) < 0; }
    bool operator()(const char* a, const std::string& b) const { return std::strcmp(a, b.c_str()) < 0; }
};

class YVOptions
{
public:
    YVOptions() = default;
    YVOptions(const YVOptions&) = delete;
    YVOptions& operator=(const YVOptions&) = delete;
    virtual ~YVOptions();

    // Finds or creates the entry of name (the name is copied), sets its type
    // and stores the value's bytes. 0; -1 for a null name, or a null value of
    // types 0 to 3 (nothing is changed then).
    virtual int SetOption(YVOptionType type, const char* name, void* value);
    // SetOption; a negative result throws Yve::YVException* -972 "cannot set option: %s".
    virtual int SetOptionSafe(YVOptionType type, const char* name, void* value);
    // 0 when out received the value, -2 when no option has that name, -3 when
    // the stored type does not answer the asked one. For the text types (2
    // and 3, in any mix) out must point to a byte string object (std::string
    // or Yve::YVEstring), which receives the text up to its first NUL; for
    // bool out points to a bool, for int to an int. A char buffer is never
    // taken for a string object: the char* overload is deleted, use the
    // sized one below.
    virtual int GetOption(YVOptionType type, const char* name, void* out);
    int GetOption(YVOptionType type, const char* name, char* out) = delete;
    int GetOption(YVOptionType type, const char* name, unsigned char* out) = delete;
    int GetOption(YVOptionType type, const char* name, signed char* out) = delete;
    // A text option (2 or 3) into a C buffer of size bytes: 0 and the text,
    // -4 (buffer emptied) when it does not fit with its NUL, -2 and -3 as above.
    int GetOption(YVOptionType type, const char* name, char* out, size_t size);
    virtual bool IsEmpty();
    virtual bool IsValid(const char* name);

    // 1 for bool, 4 for int, 0 for any other type.
    static size_t GetValueSize(YVOptionType type);

private:
    std::map<std::string, std::unique_ptr<YVOption>, YVLess> m_options;
};

} // namespace Yve
