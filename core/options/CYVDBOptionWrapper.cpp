#include "options/CYVDBOptionWrapper.h"

#include "LogSystem.h"
#include "options/INIOptionTable.h"
#include "options/OptionResultCodes.h"

namespace {

const char* const kTextTag = OptionValueTraits<Yve::U8CString>::kTag;

} // namespace

bool CYVDBOptionWrapper::IsTextTag(const Yve::U8CString& tag)
{
    return tag.compare(kTextTag) == 0;
}

CYVDBOptionWrapper::Lookup CYVDBOptionWrapper::FindForRead(IYVDBOptionSet* set, const std::string& name,
                                                           const char* tag)
{
    Lookup lookup;
    if (!set) {
        CLogWrapper::WriteTraceF("\nFAILED to get option %s (pObject is NULL)", name.c_str());
        return lookup;
    }
    IYVDBOptionSet* holder = set;
    int32_t result = set->GetOptValue(name.c_str(), tag, &lookup.address);
    if (result == YVDB::OPTION_ABSENT) {
        holder = GetDefaultsValues();
        result = holder->GetOptValue(name.c_str(), tag, &lookup.address);
        if (result == YVDB::OPTION_ABSENT) {
            lookup.outcome = Outcome::Missing;
            return lookup;
        }
        if (result != YVDB::OPTION_OK)
            CLogWrapper::WriteTraceF("\nFAILED to get default value for option %s (result: %d)", name.c_str(), result);
    }
    if (result == YVDB::OPTION_OK) {
        lookup.outcome = lookup.address ? Outcome::Found : Outcome::Failed;
        return lookup;
    }
    if (result == YVDB::OPTION_TYPE_CLASH) {
        holder->GetOptTypeName(name.c_str(), lookup.storedTag);
        lookup.outcome = Outcome::Clash;
        return lookup;
    }
    CLogWrapper::WriteTraceF("\nFAILED to get option %s (result: %d)", name.c_str(), result);
    return lookup;
}

CYVDBOptionWrapper::Lookup CYVDBOptionWrapper::FindForWrite(IYVDBOptionSet* set, const std::string& name,
                                                            const char* tag)
{
    Lookup lookup;
    if (!set) {
        CLogWrapper::WriteTraceF("\nFAILED to set option %s (pObject is NULL)", name.c_str());
        return lookup;
    }
    const int32_t result = set->GetOptValue(name.c_str(), tag, &lookup.address);
    if (result == YVDB::OPTION_OK || result == YVDB::OPTION_ABSENT) {
        lookup.outcome = result == YVDB::OPTION_OK ? Outcome::Found : Outcome::Missing;
        return lookup;
    }
    if (result == YVDB::OPTION_TYPE_CLASH) {
        set->GetOptTypeName(name.c_str(), lookup.storedTag);
        lookup.outcome = Outcome::Clash;
        return lookup;
    }
    CLogWrapper::WriteTraceF("\nFAILED to set option %s (type: %s, result: %d)", name.c_str(), tag, result);
    return lookup;
}

int CYVDBOptionWrapper::StoreFound(IYVDBOptionSet* set, const std::string& name, const char* tag, const void* value)
{
    const int32_t result = set->SetOptValue(name.c_str(), tag, value);
    if (result == YVDB::OPTION_OK)
        return 0;
    CLogWrapper::WriteTraceF("\nFAILED to set option %s (type: %s, result: %d)", name.c_str(), tag, result);
    return -1;
}

bool CYVDBOptionWrapper::GetText(IYVDBOptionSet* set, const std::string& name, Yve::U8CString& value)
{
    const Lookup found = FindForRead(set, name, kTextTag);
    switch (found.outcome) {
    case Outcome::Found:
        value = static_cast<const Yve::U8CString*>(found.address)->c_str();
        return true;
    case Outcome::Missing:
    case Outcome::Failed:
        return false;
    case Outcome::Clash:
        break;
    }
    if (!IsTextTag(found.storedTag))
        return GetOptSetParam(set, name, found.storedTag, value);
    TraceUnsupportedStrGet(kTextTag);
    return false;
}

int CYVDBOptionWrapper::SetText(IYVDBOptionSet* set, const std::string& name, const Yve::U8CString& value)
{
    const Lookup found = FindForWrite(set, name, kTextTag);
    switch (found.outcome) {
    case Outcome::Found:
    case Outcome::Missing: {
        const Yve::U8CString text(value.c_str()); // stored up to its first NUL
        return StoreFound(set, name, kTextTag, &text);
    }
    case Outcome::Failed:
        return -1;
    case Outcome::Clash:
        break;
    }
    if (!IsTextTag(found.storedTag))
        return SetOptSetParam(set, name, found.storedTag, value);
    TraceUnsupportedStrSet(kTextTag);
    return -1;
}

bool CYVDBOptionWrapper::GetOptSetParam(IYVDBOptionSet* set, std::string name, Yve::U8CString type,
                                        Yve::U8CString& value)
{
    if (type == OptionValueTraits<bool>::kTag)
        return RenderAs<bool>(set, name, value);
    if (type == OptionValueTraits<int>::kTag)
        return RenderAs<int>(set, name, value);
    if (type == OptionValueTraits<unsigned int>::kTag)
        return RenderAs<unsigned int>(set, name, value);
    if (type == OptionValueTraits<long>::kTag)
        return RenderAs<long>(set, name, value);
    if (type == OptionValueTraits<unsigned long>::kTag)
        return RenderAs<unsigned long>(set, name, value);
    if (type == OptionValueTraits<double>::kTag)
        return RenderAs<double>(set, name, value);
    if (type == OptionValueTraits<unsigned long long>::kTag)
        return RenderAs<unsigned long long>(set, name, value);
    TraceUnsupportedTypedGet(kTextTag);
    return false;
}

int CYVDBOptionWrapper::SetOptSetParam(IYVDBOptionSet* set, std::string name, Yve::U8CString type,
                                       const Yve::U8CString& value)
{
    if (type == OptionValueTraits<bool>::kTag)
        return ParseAndWrite<bool>(set, name, value);
    if (type == OptionValueTraits<int>::kTag)
        return ParseAndWrite<int>(set, name, value);
    if (type == OptionValueTraits<unsigned int>::kTag)
        return ParseAndWrite<unsigned int>(set, name, value);
    if (type == OptionValueTraits<long>::kTag)
        return ParseAndWrite<long>(set, name, value);
    if (type == OptionValueTraits<unsigned long>::kTag)
        return ParseAndWrite<unsigned long>(set, name, value);
    if (type == OptionValueTraits<double>::kTag)
        return ParseAndWrite<double>(set, name, value);
    TraceUnsupportedTypedSet(kTextTag);
    return -1;
}

bool CYVDBOptionWrapper::GetOptSetStrParam(IYVDBOptionSet* set, std::string name, bool& value)
{
    Yve::U8CString text;
    if (!GetText(set, name, text))
        return false;
    value = OptionTextConversions::ParseBool(text);
    return true;
}

int CYVDBOptionWrapper::SetOptSetStrParam(IYVDBOptionSet* set, std::string name, const bool& value)
{
    return SetText(set, name, OptionValueTraits<bool>::ToText(value));
}

void CYVDBOptionWrapper::TraceUnsupportedStrGet(const char* tag)
{
    CLogWrapper::WriteTraceF("\nFAILED to get str option. Unsupported option type (type: %s)", tag);
}

void CYVDBOptionWrapper::TraceUnsupportedTypedGet(const char* tag)
{
    CLogWrapper::WriteTraceF("\nFAILED to get typed option. Unsupported option type (value type: %s)", tag);
}

void CYVDBOptionWrapper::TraceUnsupportedStrSet(const char* tag)
{
    CLogWrapper::WriteTraceF("\nFAILED to set str option. Unsupported option type (type: %s)", tag);
}

void CYVDBOptionWrapper::TraceUnsupportedTypedSet(const char* tag)
{
    CLogWrapper::WriteTraceF("\nFAILED to set typed option. Unsupported option type (value type: %s)", tag);
}

void CYVDBOptionWrapper::TraceUnparsableText(const std::string& name, const char* tag)
{
    // The text itself stays out of the trace: options carry passwords.
    CLogWrapper::WriteTraceF("\nFAILED to set option %s. The text is no value of the option type (type: %s)",
                             name.c_str(), tag);
}

void CYVDBOptionWrapper::TraceEmptyHandle(HandleUse use, const char* printedName)
{
    switch (use) {
    case HandleUse::GetParam:
        CLogWrapper::WriteTraceF("\nFAILED to get param. Unsupported object type (type: %s)", printedName);
        break;
    case HandleUse::SetParam:
        CLogWrapper::WriteTraceF("\nFAILED to set param. Unsupported object type (type: %s)", printedName);
        break;
    case HandleUse::GetStrParam:
        CLogWrapper::WriteTraceF("\nFAILED to get str param. Unsupported object type (type: %s)", printedName);
        break;
    }
}
