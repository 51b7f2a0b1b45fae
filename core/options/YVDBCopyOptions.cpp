/*
 * Both copies walk the option table's number range, last number included, and move one value at a
 * time through the typed accessors: one as whole records, the other as text.
 */
#include "options/YVDBCopyOptions.h"

#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/INIOptionRows.h"
#include "options/INIOptionTable.h"

void YVDBCopyINIOptions(IYVDBDatabaseInfo2* source, IYVDBDatabaseInfo2* destination)
{
    for (int id = PLOXAWZD_OPTION_FIRST; id <= PLOXAWZD_OPTION_LAST; ++id) {
        const char* key = GetOptionName(id);
        if (!key)
            continue;
        // Made anew for each number, so nothing of the previous option's record carries over.
        YVOptionInfo record;
        CYVDBOptionWrapper::GetParam<YVOptionInfo>(source, key, record);
        CYVDBOptionWrapper::SetParam<YVOptionInfo>(destination, key, record);
    }
}

void YVDBCopyOptions(IYVDBDatabaseInfo2* source, IYVDBDatabaseInfo2* destination)
{
    // Needed because the source is called directly below, not only through the wrapper.
    if (!source)
        return;
    for (int id = PLOXAWZD_OPTION_FIRST; id <= PLOXAWZD_OPTION_LAST; ++id) {
        const char* key = GetOptionName(id);
        if (!source->IsOptionValid(key ? key : ""))
            continue;
        Yve::U8CString text;
        CYVDBOptionWrapper::GetParam(source, key, text);
        CYVDBOptionWrapper::SetParam<Yve::U8CString>(destination, key, text);
    }
}
