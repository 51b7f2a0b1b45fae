#include "registry/DbInfoQueries.h"

#include "registry/DbinfoHelper.h"
#include "registry/IYVDBDatabaseInfo.h"
#include "registry/YVDBDatabaseType.h"

namespace {

YVDB::DbinfoHelper& registry()
{
    return YVDB::DbinfoHelper::getInstance();
}

// Only the first four fields of an identity choose a row.
const DB_INFO_ROW& rowOf(uint64_t kind, uint64_t subtype, uint64_t major, uint64_t minor)
{
    return registry().findDbInfo(YVDBMakeVersionInfo(static_cast<int64_t>(kind), static_cast<int64_t>(subtype),
                                                     static_cast<int64_t>(major), static_cast<int64_t>(minor)));
}

const DB_INFO_ROW& rowOf(const DB_VERSION_INFO& version)
{
    return rowOf(static_cast<uint64_t>(version.dbType), static_cast<uint64_t>(version.subType),
                 static_cast<uint64_t>(version.major), static_cast<uint64_t>(version.minor));
}

const DB_INFO_ROW& secondRowOf(const DB_VERSION_INFO& version)
{
    return rowOf(static_cast<uint64_t>(version.secondDbType), static_cast<uint64_t>(version.secondSubType),
                 static_cast<uint64_t>(version.secondMajor), static_cast<uint64_t>(version.secondMinor));
}

void appendElement(Yve::U8CString& xml, const Yve::U8CString& name, const Yve::U8CString& value)
{
    xml += "<";
    xml += name;
    xml += " value='";
    xml += value;
    xml += "'/>";
}

} // namespace

DB_VERSION_INFO GetDbInfo(std::shared_ptr<IYVDBDatabaseInfo> database)
{
    DB_VERSION_INFO version;
    if (!database)
        return version;
    // Whatever the description answers, the record is taken as it left it.
    (void)database->get_DbmsVersion(&version);
    return version;
}

const DB_INFO_ROW& GetDbInfo(DB_VERSION_INFO version)
{
    return registry().findDbInfo(version);
}

int32_t GetDbResourceIdx(uint64_t kind, uint64_t subtype)
{
    return registry().findResourceIndex(kind, subtype);
}

uint64_t GetDbIndexCount()
{
    return registry().m_rows.size();
}

int32_t GetDbIndexByName(Yve::U8CString name)
{
    return registry().findResourceIndexAnyNameIgnoreCase(name.c_str(), true);
}

const DB_INFO_ROW& GetDbIndexInfo(uint64_t resourceIndex)
{
    return registry().findDbInfo(static_cast<int32_t>(resourceIndex));
}

const DB_INFO_ROW& GetFullNameDbInfo(Yve::U8CString name, bool /*flag*/)
{
    return registry().findDbInfoIgnoreCase(YVDB::CDbInfo::DBINFO_FULL_NAME, name.c_str());
}

Yve::U8CString GetDbTypedName(uint64_t kind, uint64_t subtype, uint64_t major, uint64_t minor, DbNameType type)
{
    const DB_INFO_ROW& row = rowOf(kind, subtype, major, minor);
    switch (type) {
    case DB_NAME_SHORT:
        return row.shortName;
    case DB_NAME_FULL:
        return row.fullName;
    case DB_NAME_WIZARD:
        return row.wizardName;
    case DB_NAME_VISIBLE:
        return row.visibleName;
    }
    return Yve::U8CString();
}

Yve::U8CString GetDbDefaultExtension(uint64_t kind, uint64_t subtype, uint64_t major, uint64_t minor)
{
    return rowOf(kind, subtype, major, minor).defaultExtension;
}

Yve::U8CString GetDbDefaultExtension(DB_VERSION_INFO version)
{
    return rowOf(version).defaultExtension;
}

Yve::U8CString GetDbShortName(DB_VERSION_INFO version)
{
    return rowOf(version).shortName;
}

Yve::U8CString GetDbFullName(DB_VERSION_INFO version)
{
    return rowOf(version).fullName;
}

Yve::U8CString GetDbWzdName(DB_VERSION_INFO version)
{
    return rowOf(version).wizardName;
}

Yve::U8CString GetDbVisibleName(DB_VERSION_INFO version)
{
    return rowOf(version).visibleName;
}

Yve::U8CString GetIniSectionName(const DB_VERSION_INFO version)
{
    switch (version.dbType) {
    case YVDB_DB_DB2:
        return "DB2";
    case YVDB_DB_ORA:
        return "ORACLE";
    case YVDB_DB_MSSQL:
        if (version.subType == 0)
            return "MSAZURESQL";
        if (version.subType == 1)
            return "MSAZURESQLWAREHOUSE";
        break;
    case YVDB_DB_SYBASE:
        return "SYBASE";
    case YVDB_DB_MySQL:
        if (version.subType == YVDB_MySQL_FOR_MariaDB)
            return "MARIADB";
        break;
    case YVDB_DB_POSTGRESQL:
        return version.subType == 2 ? "POSTGRESPRO" : "POSTGRE";
    case YVDB_DB_ENTERPRISEDB:
        return "ENTERPRISEDB";
    case YVDB_DB_SPLICE_MACHINE:
        return "SPLICE_MACHINE";
    case YVDB_DB_VERTICA_ANALYTIC_DATABASE:
        return "VERTICA_ANALYTIC_DATABASE";
    case YVDB_DB_4DSQLSERVER:
        return "4DSQLSERVER";
    case YVDB_DB_4GL_PROGRESS:
        return "PROGRESS4GL";
    case YVDB_DB_PASCAL_FRM:
        return "PASCAL";
    default:
        break;
    }
    return rowOf(version).shortName;
}

Yve::U8CString GetDbInfoXmlBase(const DB_VERSION_INFO& version, Yve::U8CString element)
{
    const DB_INFO_ROW& first = rowOf(version);
    const DB_INFO_ROW& second = secondRowOf(version);
    Yve::U8CString xml;
    appendElement(xml, element, first.shortName);
    appendElement(xml, element + "Full", first.fullName);
    appendElement(xml, element + "2", second.shortName);
    appendElement(xml, element + "Full2", second.fullName);
    return xml;
}

Yve::U8CString GetDbInfoXml(const DB_VERSION_INFO& source, const DB_VERSION_INFO& target)
{
    Yve::U8CString xml("<DB>");
    xml += GetDbInfoXmlBase(source, "SourceDataBase");
    xml += GetDbInfoXmlBase(target, "TargetDataBase");
    xml += "</DB>";
    return xml;
}
