#pragma once
// How an option set copies, overwrites and releases a value of one type, found
// by the value's type tag. Sets keep their own copies of the values they are
// given, so no stored address ever points into a caller's variable.

#include <cstring>
#include <memory>

struct OptionValueType
{
    const char* tag;
    void* (*create)(const void* source); // a new copy of *source
    void (*assign)(void* target, const void* source); // in place: the address stays
    void (*destroy)(void* value);

    bool HasTag(const char* other) const { return other && std::strcmp(tag, other) == 0; }
};

// The operations of T under the tag of OptionValueTraits<T>.
template <class T, class Traits> const OptionValueType& MakeOptionValueType()
{
    static const OptionValueType type{
        Traits::kTag,
        [](const void* source) -> void* { return std::make_unique<T>(*static_cast<const T*>(source)).release(); },
        [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
        [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); },
    };
    return type;
}
