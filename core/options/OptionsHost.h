#pragma once
// The option-set operations for any interface I derived from IYVDBOptionSet.
// Every description object of the object model is one; the values it stores
// live as long as the object.

#include "options/IYVDBOptionSet.h"
#include "options/OptionResultCodes.h"
#include "options/OptionValueStore.h"
#include "options/OptionValueTraits.h"

#include <type_traits>

template <class I> class OptionsHost : public I
{
    static_assert(std::is_base_of<IYVDBOptionSet, I>::value, "OptionsHost implements an option-set interface");

public:
    ~OptionsHost() override = default;

    int32_t GetOptValue(const char* name, const char* type, void** value) override
    {
        const int32_t check = OptionValueStore::CheckArguments(name, type);
        if (check != YVDB::OPTION_OK)
            return check;
        return m_values.Find(name, type, value);
    }

    int32_t SetOptValue(const char* name, const char* type, const void* value) override
    {
        const int32_t check = OptionValueStore::CheckArguments(name, type);
        if (check != YVDB::OPTION_OK)
            return check;
        // Asked through the object itself, which may answer by its own rules.
        void* stored = nullptr;
        const int32_t found = this->GetOptValue(name, type, &stored);
        if (found < 0)
            return found;
        if (!value)
            return YVDB::OPTION_NULL_VALUE;
        return m_values.Store(name, type, value);
    }

    bool IsOptionValid(const char* name) override { return m_values.Contains(name ? name : ""); }

    int GetOptTypeName(const char* name, Yve::U8CString& type) override
    {
        const char* tag = m_values.TagOf(name ? name : "");
        if (!tag)
            return 0;
        type = tag;
        return 1;
    }

    bool IsEmpty() override { return m_values.IsEmpty(); }

    int32_t get_BodyXML_Option(Yve::U8CString& body) override
    {
        body.Empty();
        void* stored = nullptr;
        const int32_t found = this->GetOptValue("BodyXML", OptionValueTraits<Yve::U8CString>::kTag, &stored);
        if (found < 0)
            return -1;
        if (found != YVDB::OPTION_OK || !stored)
            return 1;
        body = static_cast<const Yve::U8CString*>(stored)->c_str();
        return 0;
    }

private:
    OptionValueStore m_values;
};
