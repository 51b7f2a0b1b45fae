#pragma once
// The value types that option sets can store, by type tag: every type of
// OptionValueTraits.h from the start, and any further type once the typed
// accessors have met it (or Ensure was called for it).

#include "options/OptionValueTraits.h"
#include "options/OptionValueType.h"

class OptionValueTypeRegistry
{
public:
    // The operations for tag, or null when no type is known under it.
    static const OptionValueType* Find(const char* tag);

    // Makes T storable by the raw store operations; cheap after the first call.
    template <class T> static void Ensure()
    {
        static const bool added = Add(MakeOptionValueType<T, OptionValueTraits<T>>());
        (void)added;
    }

private:
    // Adds a type unless its tag is known already; true when added.
    static bool Add(const OptionValueType& type);
};
