// Table elements: the head, the collections of a table's children, its
// partitions and query-result rows.

#include "description/CXMLDatabaseInfoBuilder.h"

#include "description/BuilderText.h"
#include "objects/CYVDBUnknownListT.h"
#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDatabaseSession.h"
#include "objects/IYVDBExecuteDatabaseInfo.h"
#include "objects/IYVDBPartitionInfo.h"
#include "objects/IYVDBTableInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBQueryText.h"

#include "LogSystem.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <list>
#include <regex>
#include <string>

using YVDBBuilderText::Escape;
using YVDBBuilderText::Read;

namespace {

// DBMS kinds whose keys, indexes, constraints and comments come as
// query-result rows; the rows are kept on the table, not in its element.
constexpr int64_t kRowResultDbmsKinds[] = {
    YVDB_DB_MSSQL,        YVDB_DB_ORA,       YVDB_DB_SYBASE,      YVDB_DB_DB2,       YVDB_DB_SAP_HANA,
    YVDB_DB_HIRDB,        YVDB_DB_INFORMIX,  YVDB_DB_POSTGRESQL,  YVDB_DB_VPOSTGRES, YVDB_DB_GREENPLUM,
    YVDB_DB_ENTERPRISEDB, YVDB_DB_INTERBASE, YVDB_DB_FIREBIRD,    YVDB_DB_MySQL,     YVDB_DB_INGRES,
    YVDB_DB_PROGRESS,     YVDB_DB_ADABAS,    YVDB_DB_4DSQLSERVER, YVDB_DB_SQR,       YVDB_DB_TERADATA,
};
constexpr long kRowResultChildKinds[] = {
    YVDB_DBO_PRIMARY_KEY,      YVDB_DBO_FOREIGN_KEY, YVDB_DBO_UNIQUE_CONSTRAINT,
    YVDB_DBO_CHECK_CONSTRAINT, YVDB_DBO_COMMENT,     YVDB_DBO_RULE_BINDING,
    YVDB_DBO_DEFAULT_BINDING,  YVDB_DBO_INDEX,       YVDB_DBO_PHYSICAL_FILE_KEY,
};

bool IsRowResultChildKind(long kind)
{
    return std::find(std::begin(kRowResultChildKinds), std::end(kRowResultChildKinds), kind) !=
           std::end(kRowResultChildKinds);
}

bool IsInterBaseFamily(int64_t kind)
{
    return kind == YVDB_DB_INTERBASE || kind == YVDB_DB_FIREBIRD;
}

// SQL Server's temporal kind and history table of one user table.
constexpr const char* kTemporalQuery =
    "SELECT s.name AS SCHEMA_NAME, o.name AS TAB_NAME, t.temporal_type_desc AS temporal_type, "
    "object_name(t.history_table_id) AS history_table "
    "FROM sysobjects o JOIN sys.schemas s ON o.uid = s.schema_id JOIN sys.tables t ON o.id = t.object_id "
    "WHERE o.type = 'U' AND o.name NOT IN ('DTPROPERTIES', 'sysdiagrams') AND s.name = {L1} AND o.name = {L2} "
    "ORDER BY s.name, o.name";

} // namespace

int64_t CXMLDatabaseInfoBuilder::SessionDbmsKind()
{
    if (!m_spSession)
        return kYVDBNoDatabaseType;
    const DB_VERSION_INFO* version = m_spSession->get_DbmsVersion();
    return version ? version->dbType : kYVDBNoDatabaseType;
}

bool CXMLDatabaseInfoBuilder::SessionDeliversRows()
{
    const int64_t kind = SessionDbmsKind();
    return std::find(std::begin(kRowResultDbmsKinds), std::end(kRowResultDbmsKinds), kind) !=
           std::end(kRowResultDbmsKinds);
}

void CXMLDatabaseInfoBuilder::AppendTemporalAttributes(const Yve::U8CString& schema, const Yve::U8CString& name,
                                                       Yve::U8CString& head)
{
    DB_VERSION_INFO version;
    m_spSession->get_DbmsVersion(&version);
    // The names go in as SQL literals; a quote in a name stays text.
    const Yve::U8CString query = YVDBFormatQueryText(kTemporalQuery, {schema, name}, version);
    Yve::U8CString result;
    if (m_spSession->ExecuteQuery(query.c_str(), result, true) != 0)
        return;
    static const std::regex kTemporal("temporal_type=\"([^\"]+)\" history_table=\"([^\"]+)\"");
    std::smatch match;
    const std::string& bytes = result.bytes();
    if (!std::regex_search(bytes, match, kTemporal))
        return;
    // The result's own text may hold anything; escape it as any value.
    head.AppendFormat(" temporal_type=\"%s\" history_table=\"%s\"",
                      Escape(YVDBBuilderText::UnescapeXML(Yve::U8CString(match[1].str()))).c_str(),
                      Escape(YVDBBuilderText::UnescapeXML(Yve::U8CString(match[2].str()))).c_str());
}

int CXMLDatabaseInfoBuilder::GetTable(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out, bool shortForm)
{
    out.Empty();
    if (!table)
        return -1;
    const Yve::U8CString schema = table->get_SchemaName();
    const Yve::U8CString name = table->get_ObjectName();
    Yve::U8CString typeName = table->get_TypeName();

    Yve::U8CString attributes;
    if (const YVDBXMLAttributes* map = table->get_XMLAttributes())
        std::for_each(map->begin(), map->end(), AttrBuilder(attributes));

    DB_VERSION_INFO version;
    if (m_spSession)
        m_spSession->get_DbmsVersion(&version);

    Yve::U8CString head;
    head.FormatImpl("<Table %s schema=\"%s\" name=\"%s\"", attributes.c_str(), Escape(schema).c_str(),
                    Escape(name).c_str());
    if (IsInterBaseFamily(version.dbType) && m_spSession) {
        // A table without a type name takes the last one seen.
        if (!typeName.IsEmpty())
            CYVDBOptionWrapper::SetOptSetParam<std::string>(m_spSession.get(), "TABLE_TYPE_NAME", typeName.bytes());
        else {
            std::string last;
            if (CYVDBOptionWrapper::GetOptSetParam<std::string>(m_spSession.get(), "TABLE_TYPE_NAME", last))
                typeName = Yve::U8CString(last);
        }
        head.AppendFormat(" typeName=\"%s\"", Escape(typeName).c_str());
    } else if (version.dbType == YVDB_DB_MSSQL && YVDBVersionFieldLess(12, version.major) && m_spSession) {
        AppendTemporalAttributes(schema, name, head);
    }
    head += ">";
    out += head;

    SetObjectToMap(YVDB_DBO_TABLE, schema, name, table);

    if (!shortForm) {
        Yve::U8CString text;
        Yve::U8CString errors;
        auto run = [&](long kind, ChildWriter writer, bool added) {
            BuildTable(table, text, errors, kind, writer);
            if (added && !text.IsEmpty())
                out += text;
        };
        run(YVDB_DBO_TABLE_PART_18, &CXMLDatabaseInfoBuilder::GetTableColumnDefaultValue, false);
        run(YVDB_DBO_TABLE_PART_19, &CXMLDatabaseInfoBuilder::GetTableColumnIdentity, false);
        run(YVDB_DBO_TABLE_PART_20, &CXMLDatabaseInfoBuilder::GetTableColumnIdentityMax, false);
        run(YVDB_DBO_COLUMN, &CXMLDatabaseInfoBuilder::GetTableColumn, true);
        run(YVDB_DBO_PARTITION, &CXMLDatabaseInfoBuilder::GetTablePartition, true);
        run(YVDB_DBO_FOREIGN_KEY, nullptr, true);
        run(YVDB_DBO_INDEX, nullptr, true);

        bool convertLogicalFileKeys = false;
        if (m_spSession)
            CYVDBOptionWrapper::GetOptSetParam<bool>(m_spSession.get(), "CONVERT_LF_KEYS", convertLogicalFileKeys);
        CLogWrapper::WriteTraceF("\nConvert logical file keys option: %s.\n", convertLogicalFileKeys ? "yes" : "no");
        if (convertLogicalFileKeys)
            run(YVDB_DBO_PHYSICAL_FILE_KEY, nullptr, false);

        run(YVDB_DBO_PRIMARY_KEY, nullptr, true);
        run(YVDB_DBO_UNIQUE_CONSTRAINT, nullptr, true);
        run(YVDB_DBO_CHECK_CONSTRAINT, nullptr, true);

        bool convertComments = true;
        if (m_spSession)
            CYVDBOptionWrapper::GetOptSetStrParam(m_spSession.get(), "CONVERT_COMMENTS", convertComments);
        if (convertComments)
            run(YVDB_DBO_COMMENT, nullptr, true);

        run(YVDB_DBO_OTHER_OBJECT, &CXMLDatabaseInfoBuilder::GetSQLScript, true);
    }

    if (const YVDBChildObjects* children = table->get_ChildObjects()) {
        for (const YVDBObjectInfoHandle& child : *children) {
            Yve::U8CString text;
            GetSQLScript(child, table, text);
            out += text;
        }
    }

    out += "</Table>";
    CLogWrapper::WriteTraceF("\nRead database structure result xml:\n%s\n", out.c_str());
    return 0;
}

int CXMLDatabaseInfoBuilder::BuildTable(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out,
                                        Yve::U8CString& errors, long kind, ChildWriter writer)
{
    errors = "<Errors>";
    out.Empty();
    Yve::U8CString collected;
    int result = 0;
    if (!table) {
        errors += "</Errors>";
        return 0;
    }

    try {
        const auto started = std::chrono::steady_clock::now();
        Yve::U8CString database;
        Yve::U8CString schema;
        Yve::U8CString name;
        // Most kinds of most tables list nothing: their names are read only
        // when a child, a failure or the stored rows need them.
        bool namesRead = false;
        auto readNames = [&]() {
            if (namesRead)
                return;
            GetObjectName(table, database, schema, name);
            namesRead = true;
        };
        const Yve::U8CString collection = ChildCollectionName(kind);
        const Yve::U8CString open = "<" + collection + ">";
        const Yve::U8CString close = "</" + collection + ">";
        out += open;

        const std::shared_ptr<IYVDBTableInfo> tableInfo = table->cast<IYVDBTableInfo>();
        const bool deliversRows = SessionDeliversRows();
        const bool rows = (kind == YVDB_DBO_COLUMN || IsRowResultChildKind(kind)) && deliversRows;
        // Only row kinds keep what they wrote on the table.
        const bool keepsRows = IsRowResultChildKind(kind) && deliversRows;
        std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>> list;
        bool listed = false;
        // A table without children of a kind answers 300, often: the list
        // part reports codes by value, not by throwing.
        auto listChildren = [&]() -> int {
            if (!tableInfo)
                return -1;
            int rc = tableInfo->get_TableObjects(kind, list, "%");
            if (rc < 0 || rc == 300)
                return rc;
            listed = list != nullptr;
            if (!list)
                return 0;
            list->Reset();
            Yve::U8CString text;
            for (;;) {
                std::shared_ptr<IYVDBObject> child;
                rc = list->get_Next(child);
                if (rc < 0)
                    return rc;
                if (rc == 100)
                    return 0;
                if (!child)
                    continue;
                readNames();
                text.Empty();
                if (rows && kind == YVDB_DBO_COLUMN) {
                    const std::shared_ptr<IYVDBColumnInfo> column = child->cast<IYVDBColumnInfo>();
                    if (column) {
                        Yve::U8CString childDatabase;
                        Yve::U8CString childSchema;
                        Yve::U8CString childName;
                        GetObjectName(column, childDatabase, childSchema, childName);
                        const bool ownColumn = (childSchema == schema && childName == name) ||
                                               (childSchema.IsEmpty() && childName.IsEmpty());
                        if (ownColumn && writer)
                            (this->*writer)(child, table, text);
                    }
                } else if (rows) {
                    const std::shared_ptr<IYVDBExecuteDatabaseInfo> row = child->cast<IYVDBExecuteDatabaseInfo>();
                    if (row) {
                        Yve::U8CString rowDatabase;
                        Yve::U8CString rowSchema;
                        Yve::U8CString rowName;
                        GetObjectName(row, rowDatabase, rowSchema, rowName);
                        if (rowSchema == schema && rowName == name)
                            row->get_RowXml(text);
                    }
                } else if (writer) {
                    (this->*writer)(child, table, text);
                }
                if (!text.IsEmpty()) {
                    out += text;
                    if (keepsRows)
                        collected += text;
                }
            }
        };
        auto recordFailure = [&]() {
            readNames();
            Yve::U8CString message;
            message.FormatImpl("Cannot retrieve list of %s for table %s.%s.", collection.c_str(), schema.c_str(),
                               name.c_str());
            AddError(message.c_str(), m_strErrors);
        };
        try {
            result = listChildren();
            if (result < 0)
                recordFailure();
        } catch (int code) {
            result = code;
            if (code < 0)
                recordFailure();
        } catch (...) {
            recordFailure();
            result = -1;
        }
        out += close;

        if (listed) {
            size_t read = 0;
            size_t cached = 0;
            list->get_Count(read, cached);
            CLogWrapper::WriteTraceF("\n\tTotal readed %s: %zu readed, %zu cached\n",
                                     YVDBIdentifierTypeToString(static_cast<unsigned long>(kind)).c_str(), read,
                                     cached);
            if (kind == YVDB_DBO_COLUMN)
                CYVDBOptionWrapper::SetOptSetParam<unsigned long>(table.get(), "COLUMN_COUNT",
                                                                  static_cast<unsigned long>(read));
        }

        if (keepsRows) {
            out = open + close;
            if (collected.IsEmpty()) {
                errors += "</Errors>";
                return result;
            }
            readNames();
            collected = "<Result>" + collected + "</Result>";
            CLogWrapper::WriteTraceF("\n\txml body ---> %s\n", collected.c_str());
            if (tableInfo) {
                tableInfo->set_TableObjectsXml(kind, collected);
                if (kind == YVDB_DBO_FOREIGN_KEY)
                    CYVDBOptionWrapper::SetParam<Yve::U8CString>(tableInfo, "TAB_WITH_FK", "1");
                if (kind == YVDB_DBO_PRIMARY_KEY)
                    CYVDBOptionWrapper::SetParam<Yve::U8CString>(tableInfo, "TAB_WITH_PK", "1");
            }
            if (m_spSession)
                m_spSession->AddObjectsToCache(kind, database.c_str(), schema.c_str(), name.c_str(),
                                               std::make_shared<CYVDBUnknownListT<std::shared_ptr<IYVDBObject>>>());
        }

        // Formatting the trace costs time per table; skip it without a log.
        if (CLogWrapper::m_spLog) {
            const auto elapsed = std::chrono::steady_clock::now() - started;
            const long long milliseconds =
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000);
            CLogWrapper::WriteTraceF("\nFINISHED Build Table %s (result: %d, %lld msec)", collection.c_str(), result,
                                     milliseconds);
            const std::time_t now = std::time(nullptr);
            char stamp[64] = {0};
            ctime_r(&now, stamp);
            CLogWrapper::WriteTraceF("\nTimestamp: %s", stamp);
        }
    } catch (...) {
        CLogWrapper::WriteTrace("\ncatch BuildTable exception\n");
        result = -1;
    }
    errors += "</Errors>";
    return result;
}

int CXMLDatabaseInfoBuilder::BuildTableColumns(std::shared_ptr<IYVDBObjectInfo> table)
{
    return BuildTable(table, m_strXml, m_strErrors, YVDB_DBO_COLUMN, &CXMLDatabaseInfoBuilder::GetTableColumn);
}

int CXMLDatabaseInfoBuilder::BuildTableColumns(const char* schema, const char* name)
{
    return BuildTableColumns(GetObjectFromMap(YVDB_DBO_TABLE, schema, name));
}

int CXMLDatabaseInfoBuilder::BuildTableSqlScriptts(std::shared_ptr<IYVDBObjectInfo> table)
{
    return BuildTable(table, m_strXml, m_strErrors, YVDB_DBO_OTHER_OBJECT, &CXMLDatabaseInfoBuilder::GetSQLScript);
}

int CXMLDatabaseInfoBuilder::GetTablePartition(std::shared_ptr<IYVDBObject> child,
                                               std::shared_ptr<IYVDBObjectInfo> /*table*/, Yve::U8CString& out)
{
    if (!child)
        return -1;
    out.Empty();
    try {
        const std::shared_ptr<IYVDBPartitionInfo> partition = child->cast<IYVDBPartitionInfo>();
        if (!partition)
            return -1;
        const Yve::U8CString type =
            Read([&](char* b, size_t s, size_t* l) { return partition->get_PartitionType(b, s, l); });
        const Yve::U8CString column =
            Read([&](char* b, size_t s, size_t* l) { return partition->get_PartitionColumn(b, s, l); });
        const Yve::U8CString partitionName =
            Read([&](char* b, size_t s, size_t* l) { return partition->get_PartitionName(b, s, l); });
        const Yve::U8CString text =
            Read([&](char* b, size_t s, size_t* l) { return partition->get_PartitionText(b, s, l); });
        out.FormatImpl("<Partition partition_type=\"%s\" partition_column=\"%s\" partition_name=\"%s\" "
                       "partition_text=\"%s\" />",
                       Escape(type).c_str(), Escape(column).c_str(), Escape(partitionName).c_str(),
                       Escape(text).c_str());
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetTableExecuteDatabase(std::shared_ptr<IYVDBObject> row, Yve::U8CString& out)
{
    if (!row)
        return -1;
    out.Empty();
    try {
        const std::shared_ptr<IYVDBExecuteDatabaseInfo> result = row->cast<IYVDBExecuteDatabaseInfo>();
        if (!result)
            return -1;
        std::deque<Yve::U8CString> values;
        std::list<Yve::U8CString> names;
        result->get_RowValues(values);
        result->get_RowNames(names);
        const bool trimmed = IsInterBaseFamily(SessionDbmsKind());
        out = "<Row ";
        size_t index = 0;
        for (Yve::U8CString name : names) {
            // A row with fewer values than names gives the rest empty values.
            Yve::U8CString value = index < values.size() ? values[index] : Yve::U8CString();
            ++index;
            if (trimmed) {
                name.TrimRight();
                value.TrimRight();
            }
            if (!name.IsEmpty())
                out += Escape(name);
            out += "=\"";
            if (!value.IsEmpty())
                out += Escape(value);
            out += "\" ";
        }
        out += "/>";
        CLogWrapper::WriteTraceF("\t%s\n", out.c_str());
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}
