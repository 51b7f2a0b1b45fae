#pragma once
// The INI option table (option number to INI section and key), the keys whose
// values pass unprocessed, and the process-wide option holders. All are built
// during static initialisation and read-only afterwards.

#include "YVEUnicodeString.h"
#include "options/INIOptionRows.h"
#include "options/YVDBOptionDefaultValues.h"
#include "options/YVDBOptionSet.h"

#include <set>

extern YVDBOptionDefaultValues g_INIOptionsDefaultMap;
extern YVDBOptionSet m_INIOptionInitValue;
extern const INIOptionTableMap sectionOptions;
extern const std::set<Yve::U8CString> optionsWithRawValues;
extern YVDBOptionSet g_DefaultValues;

// The set every typed option read falls back to; never null.
YVDBOptionSet* GetDefaultsValues();
// The set of initial INI option values; never null.
YVDBOptionSet* GetInitINIOptionsMap();
// The key / section of an option number; null when the table lacks it.
const char* GetOptionName(int id);
const char* GetOptionSection(int id);
