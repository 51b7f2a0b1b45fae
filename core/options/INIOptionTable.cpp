#include "options/INIOptionTable.h"

// Defined in this order on purpose: they are built in it and torn down in
// the reverse order at exit.
YVDBOptionDefaultValues g_INIOptionsDefaultMap;
YVDBOptionSet m_INIOptionInitValue;
const INIOptionTableMap sectionOptions(kINIOptionRows, kINIOptionRows + kINIOptionRowCount);
const std::set<Yve::U8CString> optionsWithRawValues{"IMPORT_CLIENT_OPTIONS", "BCP_COMMAND_LINE_CUSTOM_PARAMETERS"};
YVDBOptionSet g_DefaultValues;

YVDBOptionSet* GetDefaultsValues()
{
    return &g_DefaultValues;
}

YVDBOptionSet* GetInitINIOptionsMap()
{
    return &m_INIOptionInitValue;
}

const char* GetOptionName(int id)
{
    const auto found = sectionOptions.find(static_cast<enPLOXAWZDOPTIONS>(id));
    return found == sectionOptions.end() ? nullptr : found->second.second;
}

const char* GetOptionSection(int id)
{
    const auto found = sectionOptions.find(static_cast<enPLOXAWZDOPTIONS>(id));
    return found == sectionOptions.end() ? nullptr : found->second.first;
}
