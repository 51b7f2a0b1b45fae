#pragma once
// The values of one option set by name. The store owns its values: it keeps a
// copy of each value it is given, overwrites that copy in place on later
// stores (its address never changes) and releases it by its type when the
// store is destroyed. Names are case-sensitive.

#include "YVECStringHash.h"
#include "YVEUnicodeString.h"
#include "options/OptionValueType.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class OptionValueStore
{
public:
    OptionValueStore() = default;
    OptionValueStore(const OptionValueStore&) = delete;
    OptionValueStore& operator=(const OptionValueStore&) = delete;

    // The argument checks of the raw operations, in their order: -3, -4, -5,
    // -6, or 0 when name and type are usable.
    static int32_t CheckArguments(const char* name, const char* type);

    // 1 (value null) when absent; 0 or -1 as the tags agree, with the address.
    int32_t Find(const char* name, const char* type, void** value) const;
    // Copies *value into the name's value (created with the tag's type when
    // the name is new). 0; -7 when no type is known for the tag of a new name,
    // -1 when the name holds another type.
    int32_t Store(const char* name, const char* type, const void* value);
    bool Contains(const char* name) const;
    // The name's tag, or null when the name is absent.
    const char* TagOf(const char* name) const;
    bool IsEmpty() const { return m_values.empty(); }

private:
    struct Value
    {
        const OptionValueType* type;
        std::unique_ptr<void, void (*)(void*)> owned; // released by its type
    };
    std::unordered_map<Yve::U8CString, Value, YVDB::CStringHash> m_values;
};
