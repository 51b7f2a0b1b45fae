#pragma once
// Questions about a source database answered through its description: tables
// by schema and name, their columns, column counts and names, data-type
// attributes, a column's data type as XML, and the completion of columns whose
// type is user-defined. It keeps no cache of its own: tables come from the
// source description's object cache, columns from the tables' own listings.
// Failures, result codes and exceptions of the object model all end a look-up
// with its empty answer (empty handle, empty text, 0). Also: the built-in
// lists of schemas that belong to the DBMS itself.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

class IYVDBColumnInfo;
class IYVDBDataTypeInfo;
class IYVDBDatabaseInfo2;
class IYVDBDatabaseSession;
class IYVDBObjectInfo;
class IYVDBTableInfo;

class CDatabaseInfoHelper
{
public:
    // One schema name per element, upper case, in the order callers join them.
    using SchemaList = std::vector<Yve::U8CString>;
    using ColumnVector = std::vector<std::shared_ptr<IYVDBColumnInfo>>;

    CDatabaseInfoHelper() = default;
    CDatabaseInfoHelper(std::shared_ptr<IYVDBDatabaseInfo2> source, std::shared_ptr<IYVDBDatabaseInfo2> target);

    // Store the handle, an empty one too; 0 for a handle, -1 for an empty one.
    int set_SourceDatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> source);
    int set_TargetDatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> target);
    // The live session on the source; only user-defined types need it.
    void set_DatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session);

    std::shared_ptr<IYVDBDatabaseInfo2> GetDbInfoSource() const { return m_source; }
    std::shared_ptr<IYVDBDatabaseInfo2> GetDbInfoTarget() const { return m_target; }
    std::shared_ptr<IYVDBDatabaseSession> get_DatabaseSession() const { return m_session; }

    // The source's case code for quoted identifiers; 0 when there is no
    // source or it cannot tell.
    long GetIdentifierSearchMode();
    // The name as the source DBMS stores it. Exceptions of the normaliser
    // reach the caller.
    Yve::U8CString NormalizeIdentifier(const char* name);
    Yve::U8CString GetNormalizeIdentifier(const char* name);
    // The data type's type name; empty when it has none.
    Yve::U8CString GetType(std::shared_ptr<IYVDBDataTypeInfo> dataType);

    // The default system schemas of the DBMS (kind and subtype of the first
    // half of `version`); empty when the DBMS has no list. `minimal` asks for
    // the short list where there is one.
    static SchemaList GetDefaultSystemSchemas(DB_VERSION_INFO version, bool minimal);

    // The first object the source's cache holds for that kind and names.
    std::shared_ptr<IYVDBObjectInfo> GetCachedObject(long kind, const char* schema, const char* name);
    std::shared_ptr<IYVDBObjectInfo> GetCachedObject(long kind, const char* database, const char* schema,
                                                     const char* name);

    // Reads the table into the source's cache (one pass, or two with more
    // detail unless singleRead) and hands out the cached table.
    std::shared_ptr<IYVDBTableInfo> GetTable(const char* schema, const char* name, bool singleRead);
    std::shared_ptr<IYVDBTableInfo> GetTable(const char* database, const char* schema, const char* name,
                                             bool singleRead, bool alreadyNormalised);

    static long GetColumnsNumber(std::shared_ptr<IYVDBTableInfo> table);
    long GetColumnsNumber(const char* schema, const char* table);
    // The name of the column at 0-based `index` (a negative index: the first).
    static Yve::U8CString GetColumnName(std::shared_ptr<IYVDBTableInfo> table, long index);
    Yve::U8CString GetColumnName(const char* schema, const char* table, long index);
    // The column named so, ignoring case; of several, the last one listed.
    std::shared_ptr<IYVDBColumnInfo> GetColumn(std::shared_ptr<IYVDBTableInfo> table, const char* column);
    std::shared_ptr<IYVDBColumnInfo> GetColumn(const char* schema, const char* table, const char* column);
    // The columns of the table's cached listing.
    static ColumnVector GetTableCachedColumnVector(std::shared_ptr<IYVDBTableInfo> table);

    // Length (or precision) and maximum scale of the source DBMS's data type
    // named typeName. 0 also when no type has that name (arguments untouched);
    // -4 without a session, otherwise the object model's negative code.
    int DefineMoreOfDataType(const char* typeName, long& length, long& scale);
    // The column's data type as a <data_type> XML fragment; empty when the
    // column or a part of its type cannot be read.
    Yve::U8CString GetTableColumnType(const char* schema, const char* table, const char* column);
    // For a Firebird source with a session: sets length and scale of the
    // column's user-defined type from the session's type query. Exceptions of
    // the session and the data type reach the caller.
    void SetUDTColumnType(const char* schema, const char* table, const char* column);

private:
    // The column, its table found by schema and name, and its data type;
    // empty when one of them is missing.
    std::shared_ptr<IYVDBDataTypeInfo> FindColumnDataType(const char* schema, const char* table, const char* column);
    // One read pass of the tables of that name into the source's cache.
    bool ReadTables(const char* database, const char* schema, const char* name, unsigned long flags);
    std::shared_ptr<IYVDBTableInfo> ReadTable(const char* database, const char* schema, const char* name,
                                              bool singleRead);

    std::shared_ptr<IYVDBDatabaseInfo2> m_source;
    std::shared_ptr<IYVDBDatabaseInfo2> m_target;
    std::shared_ptr<IYVDBDatabaseSession> m_session;
};

namespace DatabaseInfoHelper {

// The wizard's entry: kind, subtype and major version widened with their sign
// (a subtype of -1 arrives with all bits set).
CDatabaseInfoHelper::SchemaList GetDefaultSystemSchemas(uint64_t kind, uint64_t subtype, uint64_t major, bool minimal);

} // namespace DatabaseInfoHelper
