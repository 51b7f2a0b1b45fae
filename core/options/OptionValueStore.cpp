#include "options/OptionValueStore.h"

#include "options/OptionChangeCount.h"
#include "options/OptionResultCodes.h"
#include "options/OptionValueTypeRegistry.h"

int32_t OptionValueStore::CheckArguments(const char* name, const char* type)
{
    if (!name)
        return YVDB::OPTION_NULL_NAME;
    if (!*name)
        return YVDB::OPTION_EMPTY_NAME;
    if (!type)
        return YVDB::OPTION_NULL_TYPE;
    if (!*type)
        return YVDB::OPTION_EMPTY_TYPE;
    return YVDB::OPTION_OK;
}

int32_t OptionValueStore::Find(const char* name, const char* type, void** value) const
{
    *value = nullptr;
    const auto found = m_values.find(Yve::U8CString(name));
    if (found == m_values.end())
        return YVDB::OPTION_ABSENT;
    *value = found->second.owned.get();
    return found->second.type->HasTag(type) ? YVDB::OPTION_OK : YVDB::OPTION_TYPE_CLASH;
}

int32_t OptionValueStore::Store(const char* name, const char* type, const void* value)
{
    const Yve::U8CString key(name);
    const auto found = m_values.find(key);
    if (found != m_values.end()) {
        Value& stored = found->second;
        if (!stored.type->HasTag(type))
            return YVDB::OPTION_TYPE_CLASH;
        if (stored.owned.get() != value)
            stored.type->assign(stored.owned.get(), value);
        YVDB::NoteOptionChange();
        return YVDB::OPTION_OK;
    }
    const OptionValueType* valueType = OptionValueTypeRegistry::Find(type);
    if (!valueType)
        return YVDB::OPTION_UNKNOWN_TYPE;
    Value created{valueType, {valueType->create(value), valueType->destroy}};
    m_values.emplace(key, std::move(created));
    YVDB::NoteOptionChange();
    return YVDB::OPTION_OK;
}

bool OptionValueStore::Contains(const char* name) const
{
    return m_values.count(Yve::U8CString(name)) != 0;
}

const char* OptionValueStore::TagOf(const char* name) const
{
    const auto found = m_values.find(Yve::U8CString(name));
    return found == m_values.end() ? nullptr : found->second.type->tag;
}
