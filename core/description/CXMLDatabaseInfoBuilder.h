#pragma once
// Writes what a database session knows about a database as XML: the
// DatabaseInfo document (general attributes, data types, object collections)
// with an Errors document beside it, table and column elements, generic
// object elements, dependencies, and delimited text forms of tables and
// columns. A builder serves one job on one thread and is then dropped.
//
// Result convention of the writing operations: 0 done; a failing step throws
// an int code, and an operation that catches returns that code unchanged (100
// a list has nothing more, 300 the session has no answer, negative codes of
// the session or a list) and -1 for any other exception.

#include "YVECStringHash.h"
#include "YVEUnicodeString.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "objects/IYVDBObjectInfo.h"
#include "registry/DBVersionInfo.h"
#include "registry/YVDBObjectKinds.h"

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class IYVDBDatabaseSession;
class CompleteNameCache;
class IYVDBColumnInfo;
class IYVDBDataTypeInfo;
class IYVDBErrorInfo;

class CXMLDatabaseInfoBuilder
{
public:
    // Appends every attribute of a map as name="escaped value" and one blank;
    // line feeds (and CR LF pairs) inside a value become "&#xA;". Names are
    // the program's own and go as they are.
    class AttrBuilder
    {
    public:
        explicit AttrBuilder(Yve::U8CString& text)
            : m_text(&text)
        {
        }
        void operator()(const std::pair<const Yve::U8CString, Yve::U8CString>& attribute);

    private:
        Yve::U8CString* m_text;
    };

    // Appends the escaped value of every attribute that has one, without
    // names or separators (the delimited text forms).
    class AttrBuilderStr
    {
    public:
        explicit AttrBuilderStr(Yve::U8CString& text)
            : m_text(&text)
        {
        }
        void operator()(const std::pair<const Yve::U8CString, Yve::U8CString>& attribute);

    private:
        Yve::U8CString* m_text;
    };

    // Writes one child of a table; (child, table, out).
    using ChildWriter = int (CXMLDatabaseInfoBuilder::*)(std::shared_ptr<IYVDBObject>, std::shared_ptr<IYVDBObjectInfo>,
                                                         Yve::U8CString&);
    // Writes one child of a table as delimited text; (child, out).
    using TextChildWriter = int (CXMLDatabaseInfoBuilder::*)(std::shared_ptr<IYVDBObject>, Yve::U8CString&);
    using ObjectInfoListHandle = std::shared_ptr<YVDBObjectInfoList>;
    using ObjectsMap = std::unordered_map<Yve::U8CString, std::shared_ptr<IYVDBObjectInfo>, YVDB::CStringHash>;

    // Object kinds 0 to 16 have a cache map each.
    static constexpr size_t kCachedKinds = 17;
    static constexpr size_t kCacheBuckets = 8192;

    // The session may be empty (a plain object renders itself without one).
    explicit CXMLDatabaseInfoBuilder(std::shared_ptr<IYVDBDatabaseSession> session);
    CXMLDatabaseInfoBuilder(const CXMLDatabaseInfoBuilder&) = delete;
    CXMLDatabaseInfoBuilder& operator=(const CXMLDatabaseInfoBuilder&) = delete;
    virtual ~CXMLDatabaseInfoBuilder();

    // Binds the session; a non-empty one also gives the version data types
    // are written for.
    void SetDatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session);
    void SetDatabaseVersion(DB_VERSION_INFO version);
    const DB_VERSION_INFO& GetDatabaseVersion() const { return m_DbVersion; }

    // The two documents as they stand; valid until the builder changes them.
    const char* get_Xml() const { return m_strXml.c_str(); }
    const char* get_Errors() const { return m_strErrors.c_str(); }

    // The cache of written objects, by kind and "[schema].[name]". A kind
    // outside 0..16 is refused: nothing stored, nothing found.
    void SetObjectToMap(long type, const char* schema, const char* name, std::shared_ptr<IYVDBObjectInfo> object);
    std::shared_ptr<IYVDBObjectInfo> GetObjectFromMap(long type, const char* schema, const char* name);
    // 0 found, -1 not (object is then emptied).
    int GetObjectByName(std::shared_ptr<IYVDBObjectInfo>& object, long type, const char* schema, const char* name);
    void InitObjectsMaps();
    // The map of a kind; null outside 0..16.
    const ObjectsMap* GetObjectsMap(long type) const;

    // Appends an ErrorInfo entry for the session's last error (none: nothing);
    // a non-empty message replaces the record's description.
    int AddError(const char* message, Yve::U8CString& errors);
    static int AddError(Yve::U8CString& errors, std::shared_ptr<IYVDBErrorInfo> error, const char* message);

    // out := the attributes of the DatabaseInfo element.
    int GetGeneralInfo(Yve::U8CString& out);

    // Data types.
    int GetDataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType, Yve::U8CString& out, bool element);
    int GetDataTypes(Yve::U8CString& out);
    int GetDBMSToDBMSDataTypeMapping(DB_VERSION_INFO target, const char* typeName, const char* genericTypeName,
                                     unsigned long length, unsigned long precision, long scale, Yve::U8CString& out,
                                     const DB_VERSION_INFO* source);
    int GetResolvedDataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType, Yve::U8CString& out);
    int GetResolvedDataTypes(Yve::U8CString& out);

    // The whole document, for the kinds whose bits (1 << kind) are set.
    int Build(long flags, bool shortForm);
    // The same from lists the caller holds: tables, views, stored procedures,
    // functions, triggers, packages, -, sequences, -, synonyms, -, -.
    int Build(ObjectInfoListHandle tables, ObjectInfoListHandle views, ObjectInfoListHandle procedures,
              ObjectInfoListHandle functions, ObjectInfoListHandle triggers, ObjectInfoListHandle packages,
              ObjectInfoListHandle unused7, ObjectInfoListHandle sequences, ObjectInfoListHandle unused9,
              ObjectInfoListHandle synonyms, ObjectInfoListHandle unused11, ObjectInfoListHandle unused12,
              bool shortForm);
    // The elements of the objects of a kind that match the patterns; out is replaced.
    int GetObjects(int type, Yve::U8CString& out, bool shortForm, const char* schemaPattern, const char* namePattern);
    // The elements of the objects of a list, appended to out; failures are thrown.
    int GetObjects(int type, Yve::U8CString& out, ObjectInfoListHandle list, bool shortForm);
    // The description text := the body of a written object.
    int BuildObjectBody(long type, const char* schema, const char* name);
    int BuildViewBody(const char* schema, const char* name) { return BuildObjectBody(YVDB_DBO_VIEW, schema, name); }
    int BuildStoredProcedureBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_STORED_PROCEDURE, schema, name);
    }
    int BuildFunctionBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_FUNCTION, schema, name);
    }
    int BuildTriggerBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_TRIGGER, schema, name);
    }
    int BuildPackageBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_PACKAGE, schema, name);
    }
    int BuildUserAccountBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_USER_ACCOUNT, schema, name);
    }
    int BuildUserDefinedTypeBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_USER_DEFINED_TYPE, schema, name);
    }
    int BuildSequenceBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_SEQUENCE, schema, name);
    }
    int BuildSynonymBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_SYNONYM, schema, name);
    }
    int BuildExceptionBody(const char* schema, const char* name)
    {
        return BuildObjectBody(YVDB_DBO_EXCEPTION, schema, name);
    }
    int BuildEventBody(const char* schema, const char* name) { return BuildObjectBody(YVDB_DBO_EVENT, schema, name); }

    // Tables. An empty table handle writes nothing (-1).
    int GetTable(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out, bool shortForm);
    int BuildTable(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out, Yve::U8CString& errors, long kind,
                   ChildWriter writer);
    int BuildTableColumns(std::shared_ptr<IYVDBObjectInfo> table);
    int BuildTableColumns(const char* schema, const char* name);
    int BuildTableSqlScriptts(std::shared_ptr<IYVDBObjectInfo> table);
    int GetTablePartition(std::shared_ptr<IYVDBObject> child, std::shared_ptr<IYVDBObjectInfo> table,
                          Yve::U8CString& out);
    int GetTableExecuteDatabase(std::shared_ptr<IYVDBObject> row, Yve::U8CString& out);

    // Columns.
    int GetTableColumn(std::shared_ptr<IYVDBObject> column, std::shared_ptr<IYVDBObjectInfo> table,
                       Yve::U8CString& out);
    int GetTableColumnDefaultValue(std::shared_ptr<IYVDBObject> column, std::shared_ptr<IYVDBObjectInfo> table,
                                   Yve::U8CString& out);
    int GetTableColumnIdentity(std::shared_ptr<IYVDBObject> column, std::shared_ptr<IYVDBObjectInfo> table,
                               Yve::U8CString& out);
    int GetTableColumnIdentityMax(std::shared_ptr<IYVDBObject> column, std::shared_ptr<IYVDBObjectInfo> table,
                                  Yve::U8CString& out);

    // Generic elements. out := the element of object with its children's
    // elements inside; parent is only handed on to the children. 0; -4 when
    // object is not a described object. A child that is its own ancestor is
    // written once, without its children again.
    int GetSQLScript(std::shared_ptr<IYVDBObject> object, std::shared_ptr<IYVDBObjectInfo> parent, Yve::U8CString& out);
    int GetObjectName(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& database, Yve::U8CString& schema,
                      Yve::U8CString& name);
    int GetStoredProcedureDependencies(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& out);
    int GetFunctionDependencies(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& out);
    int GetViewDependencies(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& out);
    int GetSynonymRefObject(std::shared_ptr<IYVDBObjectInfo> synonym, Yve::U8CString& schema, Yve::U8CString& name);
    int GetSynonymRefObjectType(std::shared_ptr<IYVDBObjectInfo> synonym, enYVDB_DATABASE_OBJECT& type);

    // Delimited text forms.
    int GetTableStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int BuildTableStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out, long kind, TextChildWriter writer);
    int GetColumnsStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int PrimaryKeysStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int ForigenKeysStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int GetUniqueConstrainsStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int IndexesStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out);
    int GetTableColumnStr(std::shared_ptr<IYVDBObject> column, Yve::U8CString& out);

    // The collection element of a child kind; empty for a kind without one.
    Yve::U8CString ChildCollectionName(long kind) const;

private:
    int WriteElement(const std::shared_ptr<IYVDBObject>& object, const std::shared_ptr<IYVDBObjectInfo>& parent,
                     Yve::U8CString& out, std::vector<const IYVDBObject*>& path);
    template <class Described>
    int WriteDependencies(const std::shared_ptr<IYVDBObjectInfo>& object, Yve::U8CString& out,
                          const char* elementFormat, const char* message);
    // The DBMS kind of the session (60 without one or when it cannot tell).
    int64_t SessionDbmsKind();
    // Whether the session's DBMS delivers the table's keys, indexes,
    // constraints and comments as query-result rows.
    bool SessionDeliversRows();
    void AppendShortElement(int type, const std::shared_ptr<IYVDBObjectInfo>& object, const Yve::U8CString& schema,
                            const Yve::U8CString& name, Yve::U8CString& out);
    void AppendTemporalAttributes(const Yve::U8CString& schema, const Yve::U8CString& name, Yve::U8CString& head);
    void SettleIdentityStart(const std::shared_ptr<IYVDBColumnInfo>& column,
                             const std::shared_ptr<IYVDBObjectInfo>& table, const Yve::U8CString& columnName,
                             Yve::U8CString& identityStart, const Yve::U8CString& identityInc,
                             const Yve::U8CString& identityMax, const Yve::U8CString& identityMaxVal);
    int ReadDataTypeList(std::shared_ptr<YVDBObjectList>& list);
    void AppendCollection(const char* element, const Yve::U8CString& text);

    std::shared_ptr<IYVDBDatabaseSession> m_spSession;
    DB_VERSION_INFO m_DbVersion;
    Yve::U8CString m_strXml;
    Yve::U8CString m_strErrors;
    std::array<ObjectsMap, kCachedKinds> m_ObjectsMaps;
    std::unordered_map<long, Yve::U8CString> m_ChildCollections;
    // Full type texts of m_DbVersion already formatted (keyed by version too).
    std::unique_ptr<CompleteNameCache> m_CompleteNames;
};
