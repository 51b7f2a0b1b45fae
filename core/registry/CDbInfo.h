#pragma once
// YVDB::CDbInfo: the registry of the DBMS kinds and source languages the
// product family knows. Lookups scan the rows in order and the first match
// wins; a miss answers the unknown row (resource index 8) or -1. Built once,
// read-only afterwards.

#include "registry/DbInfoRow.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace YVDB {

class CDbInfo
{
public:
    enum DbInfoNameCategory : int32_t
    {
        DBINFO_SHORT_NAME = 0,
        DBINFO_FULL_NAME = 1,
        DBINFO_WIZARD_NAME = 2,
        DBINFO_VISIBLE_NAME = 3,
    };

    static constexpr uint64_t kUnknownResourceIndex = 8;

    CDbInfo();

    // The first row whose condition accepts the key's kind, subtype, major
    // and minor.
    const DB_INFO_ROW& findDbInfo(const DB_VERSION_INFO& key) const;
    // Resource index of the first row keyed exactly by kind and subtype; -1.
    int32_t findResourceIndex(uint64_t kind, uint64_t subtype) const;
    const DB_INFO_ROW& findDbInfo(int32_t resourceIndex) const;
    // By one name, under the collation (letter case counts) or ignoring case.
    const DB_INFO_ROW& findDbInfo(DbInfoNameCategory category, const char* name) const;
    const DB_INFO_ROW& findDbInfoIgnoreCase(DbInfoNameCategory category, const char* name) const;
    // By any name ignoring case: full, short, visible, then wizard unless
    // skipped.
    const DB_INFO_ROW& findDbInfoAnyNameIgnoreCase(const char* name, bool skipWizardName) const;
    // -1 when the row found is the unknown row or the table's "UNKNOWN" row.
    int32_t findResourceIndexAnyNameIgnoreCase(const char* name, bool skipWizardName) const;

    bool containsName(DbInfoNameCategory category, const char* name) const;
    bool containsNameIgnoreCase(DbInfoNameCategory category, const char* name) const;
    bool containsAnyNameIgnoreCase(const char* name) const;
    bool isUnknownDbInfo(const DB_INFO_ROW& row) const;

    // Full names of rows that are no conversion directions of their own
    // ("Unknown", and the generic "Sybase" and "EnterpriseDB").
    static bool IsNonExistentDirection(const char* name);
    // Resource index to full name of every row that is a direction.
    std::map<int32_t, std::string> getIndexesFullnames() const;

    std::vector<DB_INFO_ROW> m_rows;
    DB_INFO_ROW m_unknown;

private:
    template <typename Equal> const DB_INFO_ROW& findByName(DbInfoNameCategory category, Equal equal) const;
};

} // namespace YVDB
