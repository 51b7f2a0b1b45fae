/*
 * Hands out the one registry instance and lets a name given as a view reach its NUL-terminated
 * search.
 */
#include "registry/DbinfoHelper.h"

#include <string>

namespace YVDB {

DbinfoHelper& DbinfoHelper::getInstance()
{
    static DbinfoHelper instance;
    return instance;
}

bool DbinfoHelper::isSupportedDbms(std::string_view name) const
{
    const std::string text(name);
    return containsAnyNameIgnoreCase(text.c_str());
}

} // namespace YVDB
