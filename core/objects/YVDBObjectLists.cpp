#include "objects/YVDBObjectLists.h"

#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/DbInfoQueries.h"
#include "registry/NamingHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <set>

namespace {

using YVDBNamingHelpers::IsOneOf;

Yve::U8CString TextOption(const std::shared_ptr<IYVDBObjectInfo>& object, const char* name)
{
    Yve::U8CString text;
    CYVDBOptionWrapper::GetParam(object, name, text);
    return text;
}

bool ListedAsType(const Yve::U8CString& typeName)
{
    return YVDBIdentifierStringToType(typeName) != -1 || typeName == Yve::U8CString("DropTable") ||
           typeName == Yve::U8CString("DropIndex") || typeName == Yve::U8CString("TableData");
}

void CollectChildren(const std::shared_ptr<IYVDBObjectInfo>& object, std::set<const IYVDBObjectInfo*>& path,
                     YVDBObjectHandleList& descendants)
{
    YVDBChildObjects* children = object ? object->get_ChildObjects() : nullptr;
    if (!children)
        return;
    path.insert(object.get());
    for (const auto& child : *children) {
        if (!child || path.count(child.get()))
            continue; // an object that is its own descendant ends the walk
        if (ListedAsType(TextOption(child, "XMLName")))
            descendants.push_back(child);
        CollectChildren(child, path, descendants);
    }
    path.erase(object.get());
}

} // namespace

namespace YVDBObjectListsDetail {

bool IsOfType(const std::shared_ptr<IYVDBObjectInfo>& object, const Yve::U8CString& typeName)
{
    const Yve::U8CString objectType = TextOption(object, "XMLName");
    const Yve::U8CString viewMark = TextOption(object, "Synonym2View");
    const bool listedAsView = viewMark.CollateNoCase("1") == 0;
    if (listedAsView && typeName.CollateNoCase(YVDBIdentifierTypeToString(YVDB_DBO_VIEW)) == 0)
        return true;
    if (listedAsView && typeName.CollateNoCase(YVDBIdentifierTypeToString(YVDB_DBO_SYNONYM)) == 0)
        return false;
    if (objectType.IsEmpty())
        return typeName.IsEmpty();
    return objectType == typeName;
}

} // namespace YVDBObjectListsDetail

YVDBObjectHandleList YVDBGetObjectList(YVDBObjectHandleList& objects, const Yve::U8CString& typeName)
{
    return YVDBGetObjectList(objects.begin(), objects.end(), typeName);
}

YVDBObjectHandleList YVDBGetChildObjectsList(std::shared_ptr<IYVDBObjectInfo> object)
{
    YVDBObjectHandleList descendants;
    std::set<const IYVDBObjectInfo*> path;
    CollectChildren(object, path, descendants);
    return descendants;
}

bool YVDBDBSupportObjectP(int objectKind, std::shared_ptr<IYVDBDatabaseInfo2> database)
{
    if (objectKind != YVDB_DBO_SYNONYM && objectKind != YVDB_DBO_SEQUENCE && objectKind != YVDB_DBO_RULE &&
        objectKind != YVDB_DBO_DEFAULT)
        return true;
    const DB_VERSION_INFO dbms = GetDbInfo(std::shared_ptr<IYVDBDatabaseInfo>(database));
    const int64_t kind = dbms.dbType;
    switch (objectKind) {
    case YVDB_DBO_SYNONYM:
        if (kind == YVDB_DB_MSSQL)
            return YVDBVersionFieldLess(8, dbms.major);
        return IsOneOf(kind, {YVDB_DB_ORA, YVDB_DB_MySQL, YVDB_DB_INFORMIX, YVDB_DB_POSTGRESQL, YVDB_DB_SAP_HANA,
                              YVDB_DB_INGRES, YVDB_DB_SingleStoreDB});
    case YVDB_DBO_SEQUENCE:
        if (kind == YVDB_DB_SYBASE)
            return dbms.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE ||
                   dbms.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE;
        return IsOneOf(kind, {YVDB_DB_DB2, YVDB_DB_ORA, YVDB_DB_MSSQL, YVDB_DB_MySQL, YVDB_DB_INFORMIX,
                              YVDB_DB_POSTGRESQL, YVDB_DB_ENTERPRISEDB, YVDB_DB_GREENPLUM, YVDB_DB_HIRDB, YVDB_DB_ANTS,
                              YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SAP_HANA, YVDB_DB_VPOSTGRES, YVDB_DB_INGRES,
                              YVDB_DB_SingleStoreDB});
    default: // Rule, Default
        return kind == YVDB_DB_MSSQL;
    }
}

void ResetDatatypeInfo(std::shared_ptr<IYVDBObjectInfo> source, std::shared_ptr<IYVDBObjectInfo> target)
{
    if (!source || !target)
        return;
    const auto sourceColumn = source->cast<IYVDBColumnInfo>();
    const auto targetColumn = target->cast<IYVDBColumnInfo>();
    if (!sourceColumn || !targetColumn)
        return;
    std::shared_ptr<IYVDBDataTypeInfo> dataType;
    sourceColumn->get_DataTypeInfo(dataType);
    targetColumn->set_DataTypeInfo(dataType);
}
