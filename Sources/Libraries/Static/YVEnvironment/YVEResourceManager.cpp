/*
 * Gives the fixed answer "not available" to each version and product query, so callers need their
 * own fallback texts.
 */
#include "YVEResourceManager.h"

#include <cstdlib>
#include <initializer_list>

namespace Yve {

YVEResourceManager::~YVEResourceManager()
{
    // m_block starts as null, which free accepts; a block put there must come from malloc, not
    // new.
    std::free(m_block);
}

bool YVEResourceManager::GetModuleStrParam(const char*, YVEstring&) const
{
    return false;
}

bool YVEResourceManager::GetVersion(unsigned short*, unsigned short*, unsigned short*, unsigned short*) const
{
    return false;
}

bool YVEResourceManager::GetProductNameRu(YVEstring&) const
{
    return false;
}

bool YVEResourceManager::GetLegalCopyrightRu(YVEstring&) const
{
    return false;
}

bool GetAppVersion(unsigned short* major, unsigned short* minor, unsigned short* build, unsigned short* revision)
{
    // Null pointers are skipped, so a caller may ask for just some parts.
    for (unsigned short* part : {major, minor, build, revision})
        if (part)
            *part = 0;
    return false;
}

} // namespace Yve
