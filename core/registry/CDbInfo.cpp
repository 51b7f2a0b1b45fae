#include "registry/CDbInfo.h"

#include "YVECompat.h"
#include "registry/DbInfoRowData.h"
#include "registry/YVDBDatabaseType.h"

namespace YVDB {
namespace {

const Yve::U8CString* nameOf(const DB_INFO_ROW& row, CDbInfo::DbInfoNameCategory category)
{
    switch (category) {
    case CDbInfo::DBINFO_SHORT_NAME:
        return &row.shortName;
    case CDbInfo::DBINFO_FULL_NAME:
        return &row.fullName;
    case CDbInfo::DBINFO_WIZARD_NAME:
        return &row.wizardName;
    case CDbInfo::DBINFO_VISIBLE_NAME:
        return &row.visibleName;
    }
    return nullptr;
}

bool equalIgnoringCase(const Yve::U8CString& rowName, const char* name)
{
    return rowName.CollateNoCase(name) == 0;
}

} // namespace

CDbInfo::CDbInfo()
{
    m_unknown.resourceIndex = kUnknownResourceIndex;
    m_unknown.shortName = "UNKDB";
    m_unknown.fullName = "UNKNOWN_DB";
    m_unknown.wizardName = "UNKNOWN_DB";

    m_rows.reserve(kDbInfoRowCount);
    for (const DbInfoRowData& data : kDbInfoRowData) {
        DB_INFO_ROW row;
        row.key = YVDBMakeVersionInfo(data.kind, data.subtype);
        row.resourceIndex = data.resourceIndex;
        row.shortName = data.shortName;
        row.fullName = data.fullName;
        row.wizardName = data.wizardName;
        row.visibleName = data.visibleName;
        row.defaultExtension = data.defaultExtension;
        // A generic row answers for every subtype of its kind; every row for
        // every version.
        const uint64_t subtype =
            data.subtype == YVDB_DB_SUB_TYPE_UNKNOWN ? Ver::kAnySubType : static_cast<uint64_t>(data.subtype);
        row.condition = Ver(static_cast<uint64_t>(data.kind), subtype, "*-*", false);
        m_rows.push_back(std::move(row));
    }
}

const DB_INFO_ROW& CDbInfo::findDbInfo(const DB_VERSION_INFO& key) const
{
    for (const DB_INFO_ROW& row : m_rows) {
        if (row.condition.IsValid(static_cast<uint64_t>(key.dbType), static_cast<uint64_t>(key.subType),
                                  static_cast<uint64_t>(key.major), static_cast<uint64_t>(key.minor))) {
            return row;
        }
    }
    return m_unknown;
}

int32_t CDbInfo::findResourceIndex(uint64_t kind, uint64_t subtype) const
{
    for (const DB_INFO_ROW& row : m_rows) {
        if (static_cast<uint64_t>(row.key.dbType) == kind && static_cast<uint64_t>(row.key.subType) == subtype) {
            return static_cast<int32_t>(row.resourceIndex);
        }
    }
    return -1;
}

const DB_INFO_ROW& CDbInfo::findDbInfo(int32_t resourceIndex) const
{
    const auto wanted = static_cast<uint64_t>(static_cast<int64_t>(resourceIndex));
    for (const DB_INFO_ROW& row : m_rows) {
        if (row.resourceIndex == wanted)
            return row;
    }
    return m_unknown;
}

template <typename Equal> const DB_INFO_ROW& CDbInfo::findByName(DbInfoNameCategory category, Equal equal) const
{
    for (const DB_INFO_ROW& row : m_rows) {
        const Yve::U8CString* rowName = nameOf(row, category);
        if (!rowName)
            return m_unknown; // not a category
        if (equal(*rowName))
            return row;
    }
    return m_unknown;
}

const DB_INFO_ROW& CDbInfo::findDbInfo(DbInfoNameCategory category, const char* name) const
{
    return findByName(category, [name](const Yve::U8CString& rowName) { return rowName.Collate(name) == 0; });
}

const DB_INFO_ROW& CDbInfo::findDbInfoIgnoreCase(DbInfoNameCategory category, const char* name) const
{
    return findByName(category, [name](const Yve::U8CString& rowName) { return equalIgnoringCase(rowName, name); });
}

const DB_INFO_ROW& CDbInfo::findDbInfoAnyNameIgnoreCase(const char* name, bool skipWizardName) const
{
    for (const DB_INFO_ROW& row : m_rows) {
        if (equalIgnoringCase(row.fullName, name) || equalIgnoringCase(row.shortName, name) ||
            equalIgnoringCase(row.visibleName, name) || (!skipWizardName && equalIgnoringCase(row.wizardName, name))) {
            return row;
        }
    }
    return m_unknown;
}

int32_t CDbInfo::findResourceIndexAnyNameIgnoreCase(const char* name, bool skipWizardName) const
{
    const DB_INFO_ROW& row = findDbInfoAnyNameIgnoreCase(name, skipWizardName);
    return isUnknownDbInfo(row) ? -1 : static_cast<int32_t>(row.resourceIndex);
}

bool CDbInfo::containsName(DbInfoNameCategory category, const char* name) const
{
    return !isUnknownDbInfo(findDbInfo(category, name));
}

bool CDbInfo::containsNameIgnoreCase(DbInfoNameCategory category, const char* name) const
{
    return !isUnknownDbInfo(findDbInfoIgnoreCase(category, name));
}

bool CDbInfo::containsAnyNameIgnoreCase(const char* name) const
{
    return !isUnknownDbInfo(findDbInfoAnyNameIgnoreCase(name, false));
}

bool CDbInfo::isUnknownDbInfo(const DB_INFO_ROW& row) const
{
    return row.resourceIndex == kUnknownResourceIndex;
}

bool CDbInfo::IsNonExistentDirection(const char* name)
{
    return Yve::Compat::stricmp(name, "unknown") == 0 || Yve::Compat::stricmp(name, "sybase") == 0 ||
           Yve::Compat::stricmp(name, "enterprisedb") == 0;
}

std::map<int32_t, std::string> CDbInfo::getIndexesFullnames() const
{
    std::map<int32_t, std::string> fullNames;
    for (const DB_INFO_ROW& row : m_rows) {
        if (IsNonExistentDirection(row.fullName.c_str()))
            continue;
        fullNames[static_cast<int32_t>(row.resourceIndex)] = row.fullName.bytes();
    }
    return fullNames;
}

} // namespace YVDB
