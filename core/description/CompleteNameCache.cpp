#include "description/CompleteNameCache.h"

#include "datatypes/DataTypeFormatting.h"

const Yve::U8CString& CompleteNameCache::Get(const DB_VERSION_INFO& version, const char* name, int64_t size,
                                             int64_t scale, int64_t leadingPrecision, int64_t dataType)
{
    // Every field of the version takes part: the text depends on all of them.
    std::string key(reinterpret_cast<const char*>(&version), sizeof(version));
    const int64_t numbers[] = {size, scale, leadingPrecision, dataType};
    key.append(reinterpret_cast<const char*>(numbers), sizeof(numbers));
    key += name ? name : "";
    auto found = m_Texts.find(key);
    if (found != m_Texts.end())
        return found->second;
    return m_Texts.emplace(std::move(key), FormatDBMSDataType(version, name, size, scale, leadingPrecision, dataType))
        .first->second;
}
