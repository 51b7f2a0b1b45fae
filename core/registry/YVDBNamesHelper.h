#pragma once
// YVDB::NamesHelper: the enumerator names of the DBMS kinds with their values,
// and the categories a kind belongs to. One read-only instance per process.

#include "registry/YVDBDatabaseType.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace YVDB {

class NamesHelper
{
public:
    static NamesHelper& getInstance();

    // Value of the enumerator spelled exactly like name (case-sensitive), or
    // 60 (no DBMS) for any other text.
    uint64_t GetDBType(const char* name) const;

    bool isDatabase(uint64_t value) const;
    // Application and source-language kinds; 60 (no DBMS) counts as one.
    bool isApp(uint64_t value) const;
    // Any value of the enumeration's range, the unnamed 60 and 128 included.
    bool isValid(uint64_t value) const;
    bool isNeedStatisticsCollection(uint64_t value) const;

    NamesHelper(const NamesHelper&) = delete;
    NamesHelper& operator=(const NamesHelper&) = delete;

    std::unordered_map<std::string_view, uint64_t> m_names;
    std::array<enYVDB_DATABASE_TYPE, 62> m_databases;
    std::array<enYVDB_DATABASE_TYPE, 68> m_apps;
    std::array<enYVDB_DATABASE_TYPE, 49> m_needStatistics;

private:
    NamesHelper();
};

} // namespace YVDB
