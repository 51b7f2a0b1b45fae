#pragma once
// Version and product texts of the module. Linux modules carry no version
// resources, so every answer says that nothing is available.

#include "YVEString.h"

namespace Yve {

class YVEResourceManager
{
public:
    YVEResourceManager() = default;
    YVEResourceManager(const YVEResourceManager&) = delete;
    YVEResourceManager& operator=(const YVEResourceManager&) = delete;
    virtual ~YVEResourceManager();

    // Each returns false and leaves its outputs as they were.
    bool GetModuleStrParam(const char* name, YVEstring& out) const;
    bool GetVersion(unsigned short* major, unsigned short* minor, unsigned short* build,
                    unsigned short* revision) const;
    bool GetProductNameRu(YVEstring& out) const;
    bool GetLegalCopyrightRu(YVEstring& out) const;

private:
    void* m_block = nullptr; // the resource block, from the C allocator
};

// False; the four parts (those not null) are set to 0.
bool GetAppVersion(unsigned short* major, unsigned short* minor, unsigned short* build, unsigned short* revision);

} // namespace Yve
