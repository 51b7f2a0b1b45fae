/*
 * Keeps the value types in two parts: a fixed array searched without a lock, and a growing list
 * guarded by one mutex. A lookup tries the array first and takes the lock only on a miss. Both
 * parts hold pointers to descriptors that are function-local statics, so a pointer handed out
 * stays valid after the lock is released and when the list grows.
 */
#include "options/OptionValueTypeRegistry.h"

#include <array>
#include <mutex>
#include <vector>

namespace {

template <class T> const OptionValueType* typeOf()
{
    return &MakeOptionValueType<T, OptionValueTraits<T>>();
}

// Built once, read-only afterwards: finding these needs no lock.
const std::array<const OptionValueType*, 14>& builtInTypes()
{
    // The size must match the list: a missing entry would be null, and findIn dereferences the
    // entries it passes.
    static const std::array<const OptionValueType*, 14> types{
        typeOf<Yve::U8CString>(),
        typeOf<bool>(),
        typeOf<int>(),
        typeOf<unsigned int>(),
        typeOf<long>(),
        typeOf<unsigned long>(),
        typeOf<unsigned long long>(),
        typeOf<double>(),
        typeOf<DB_VERSION_INFO>(),
        typeOf<YVOptionInfo>(),
        typeOf<std::shared_ptr<IYVDBDatabaseSession>>(),
        typeOf<std::weak_ptr<IYVDBDatabaseSession>>(),
        typeOf<std::string>(),
        typeOf<YVDB::TextToTextMap>(),
    };
    return types;
}

// Types added later; they may be added from any thread.
std::mutex& addedTypesLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<const OptionValueType*>& addedTypes()
{
    static std::vector<const OptionValueType*> types;
    return types;
}

const OptionValueType* findIn(const OptionValueType* const* first, const OptionValueType* const* last, const char* tag)
{
    for (; first != last; ++first)
        if ((*first)->HasTag(tag))
            return *first;
    return nullptr;
}

} // namespace

const OptionValueType* OptionValueTypeRegistry::Find(const char* tag)
{
    if (!tag)
        return nullptr;
    const auto& builtIn = builtInTypes();
    if (const OptionValueType* type = findIn(builtIn.data(), builtIn.data() + builtIn.size(), tag))
        return type;
    std::lock_guard<std::mutex> guard(addedTypesLock());
    const auto& added = addedTypes();
    return findIn(added.data(), added.data() + added.size(), tag);
}

bool OptionValueTypeRegistry::Add(const OptionValueType& type)
{
    // Find takes the same non-recursive mutex, so it has to run before the guard below.
    if (Find(type.tag))
        return false;
    std::lock_guard<std::mutex> guard(addedTypesLock());
    auto& added = addedTypes();
    // Asked again under the lock: another thread may have added the tag since Find returned.
    if (findIn(added.data(), added.data() + added.size(), type.tag))
        return false;
    added.push_back(&type);
    return true;
}
