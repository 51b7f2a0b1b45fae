#include "naming/SourceOptionCache.h"

#include "options/CYVDBOptionWrapper.h"
#include "options/INIOptionTable.h"
#include "options/IYVDBOptionSet.h"
#include "options/OptionChangeCount.h"
#include "options/OptionValueTraits.h"

#include <cstring>

bool SourceOptionCache::IsQuietRead(IYVDBOptionSet* set, const char* name)
{
    // A text stored in the set, or else in the defaults, or in neither, is
    // read without a trace; any other type is converted and may trace.
    Yve::U8CString tag;
    IYVDBOptionSet* defaults = GetDefaultsValues();
    if (!set->GetOptTypeName(name, tag) && (!defaults || !defaults->GetOptTypeName(name, tag))) return true;
    return tag.bytes() == OptionValueTraits<Yve::U8CString>::kTag;
}

bool SourceOptionCache::Text(IYVDBOptionSet* set, const char* name, Yve::U8CString& value)
{
    const uint64_t changeCount = YVDB::OptionChangeCount();
    if (set != m_Set || changeCount != m_ChangeCount) {
        m_Answers.clear();
        m_Names.clear();
        m_Set = set;
        m_ChangeCount = changeCount;
    }
    const auto known = m_Answers.find(std::string_view(name));
    if (known != m_Answers.end()) {
        if (known->second.read) value = known->second.text;
        return known->second.read;
    }
    Answer answer;
    answer.read = CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(set, name, value);
    if (answer.read) answer.text = value;
    // Reading answers nothing new, but a conversion could have stored
    // something: remember only when nothing changed meanwhile.
    if (YVDB::OptionChangeCount() == m_ChangeCount && IsQuietRead(set, name)) {
        m_Names.emplace_back(name);
        m_Answers.emplace(std::string_view(m_Names.back()), answer);
    }
    return answer.read;
}

void SourceOptionCache::Clear()
{
    m_Answers.clear();
    m_Names.clear();
    m_Set = nullptr;
    m_ChangeCount = 0;
}
