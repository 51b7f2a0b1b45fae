/*
 * Searches and edits the record list by linear scan. The calls that take an option number turn it
 * into section and key through the option table and then use the text versions, so both ways reach
 * the same record.
 */
#include "options/YVDBOptionDefaultValues.h"

#include "options/INIOptionTable.h"

namespace {

Yve::U8CString sectionOf(int id)
{
    return Yve::U8CString(GetOptionSection(id)); // null counts as empty
}

Yve::U8CString nameOf(int id)
{
    return Yve::U8CString(GetOptionName(id));
}

} // namespace

YVOptionInfo* YVDBOptionDefaultValues::GetOption(const Yve::U8CString& section, const Yve::U8CString& name)
{
    for (YVOptionInfo& record : m_records) {
        // The order of the records decides, not which of the two keys matched.
        const bool nameMatches = record.keyName == name || record.alternativeKeyName == name;
        if (nameMatches && record.sectionName == section)
            return &record;
    }
    return nullptr;
}

YVOptionInfo* YVDBOptionDefaultValues::GetOption(int id)
{
    return GetOption(sectionOf(id), nameOf(id));
}

Yve::U8CString YVDBOptionDefaultValues::GetValue(const Yve::U8CString& section, const Yve::U8CString& name)
{
    const YVOptionInfo* record = GetOption(section, name);
    return record ? record->valueText : Yve::U8CString();
}

Yve::U8CString YVDBOptionDefaultValues::GetValue(int id)
{
    return GetValue(sectionOf(id), nameOf(id));
}

void YVDBOptionDefaultValues::SetValue(const Yve::U8CString& section, const Yve::U8CString& name,
                                       const Yve::U8CString& value)
{
    // Only the value text changes; a record found by its alternative key keeps its own key.
    if (YVOptionInfo* record = GetOption(section, name)) {
        record->valueText = value;
        return;
    }
    YVOptionInfo record;
    record.keyName = name;
    record.sectionName = section;
    record.valueText = value;
    // A deque does not move its elements when it grows at the end, so earlier GetOption results
    // stay valid.
    m_records.push_back(std::move(record));
}

void YVDBOptionDefaultValues::SetValue(int id, const Yve::U8CString& value)
{
    SetValue(sectionOf(id), nameOf(id), value);
}
