// Delimited text forms of tables and columns: fields marked by fixed tokens
// instead of XML markup.

#include "description/CXMLDatabaseInfoBuilder.h"

#include "description/BuilderText.h"
#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBTableInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include "LogSystem.h"

#include <algorithm>
#include <cstdlib>

using YVDBBuilderText::Escape;
using YVDBBuilderText::Read;

int CXMLDatabaseInfoBuilder::GetTableStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    out.Empty();
    if (!table)
        return -1;
    const Yve::U8CString schema = table->get_SchemaName();
    const Yve::U8CString name = table->get_ObjectName();
    Yve::U8CString attributes;
    if (const YVDBXMLAttributes* map = table->get_XMLAttributes())
        std::for_each(map->begin(), map->end(), AttrBuilder(attributes));
    out += "__YV_DELIM_TABLE_ID__";
    out += attributes;
    out += "__YV_DELIM_SCHEMA__";
    out += Escape(schema);
    out += "__YV_DELIM_TABLE_NAME__";
    out += Escape(name);
    return 0;
}

int CXMLDatabaseInfoBuilder::BuildTableStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out, long kind,
                                           TextChildWriter writer)
{
    out.Empty();
    if (!table)
        return 0;
    Yve::U8CString database;
    Yve::U8CString schema;
    Yve::U8CString name;
    Yve::U8CString collection;
    try {
        GetObjectName(table, database, schema, name);
        collection = ChildCollectionName(kind);
    } catch (...) {
        return -1;
    }
    auto record = [&]() {
        Yve::U8CString message;
        message.FormatImpl("Cannot retrieve list of %s for table %s.%s.", collection.c_str(), schema.c_str(),
                           name.c_str());
        AddError(message.c_str(), m_strErrors);
    };
    try {
        const std::shared_ptr<IYVDBTableInfo> tableInfo = table->cast<IYVDBTableInfo>();
        if (!tableInfo)
            throw -1;
        std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>> list;
        int rc = tableInfo->get_TableObjects(kind, list, "%");
        if (rc < 0 || rc == 300)
            throw rc;
        if (!list)
            return 0;
        list->Reset();
        for (;;) {
            std::shared_ptr<IYVDBObject> child;
            rc = list->get_Next(child);
            if (rc < 0)
                throw rc;
            if (rc == 100)
                break;
            Yve::U8CString text;
            if (writer && child)
                (this->*writer)(child, text);
            if (!text.IsEmpty())
                out += text;
        }
        return 0;
    } catch (int code) {
        if (code < 0)
            record();
        return code;
    } catch (...) {
        record();
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetColumnsStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    BuildTableStr(table, out, YVDB_DBO_COLUMN, &CXMLDatabaseInfoBuilder::GetTableColumnStr);
    return 0;
}

int CXMLDatabaseInfoBuilder::PrimaryKeysStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    BuildTableStr(table, out, YVDB_DBO_PRIMARY_KEY, nullptr);
    return 0;
}

int CXMLDatabaseInfoBuilder::ForigenKeysStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    BuildTableStr(table, out, YVDB_DBO_FOREIGN_KEY, nullptr);
    return 0;
}

int CXMLDatabaseInfoBuilder::GetUniqueConstrainsStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    BuildTableStr(table, out, YVDB_DBO_UNIQUE_CONSTRAINT, nullptr);
    return 0;
}

int CXMLDatabaseInfoBuilder::IndexesStr(std::shared_ptr<IYVDBObjectInfo> table, Yve::U8CString& out)
{
    BuildTableStr(table, out, YVDB_DBO_INDEX, nullptr);
    return 0;
}

int CXMLDatabaseInfoBuilder::GetTableColumnStr(std::shared_ptr<IYVDBObject> object, Yve::U8CString& out)
{
    if (!object)
        return -1;
    out.Empty();
    try {
        const std::shared_ptr<IYVDBColumnInfo> column = object->cast<IYVDBColumnInfo>();
        if (!column)
            return -1;
        IYVDBColumnInfo& c = *column;
        const Yve::U8CString name = Read([&](char* b, size_t s, size_t* l) { return c.get_ColumnName(b, s, l); });
        const Yve::U8CString defaultValue =
            Read([&](char* b, size_t s, size_t* l) { return c.get_DefaultValue(b, s, l); });
        const Yve::U8CString identityGenerated =
            Read([&](char* b, size_t s, size_t* l) { return c.get_IdentityGenerated(b, s, l); });

        long nullable = 2;
        Yve::U8CString nullableText;
        if (CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(column.get(), "Nullable", nullableText))
            nullable = std::strtol(nullableText.c_str(), nullptr, 10);

        bool isIdentity = false;
        CYVDBOptionWrapper::GetOptSetStrParam(column.get(), "IsIdentity", isIdentity);
        CLogWrapper::WriteTraceF("GetStrParam OPT_IsIdentity value: %d", isIdentity ? 1 : 0);
        Yve::U8CString identityStart;
        Yve::U8CString identityInc;
        Yve::U8CString identityMax;
        if (isIdentity) {
            CYVDBOptionWrapper::GetParam(column, "IdentityStart", identityStart);
            CYVDBOptionWrapper::GetParam(column, "IdentityInc", identityInc);
            CYVDBOptionWrapper::GetParam(column, "IdentityMax", identityMax);
        }

        Yve::U8CString text = "__YV_DELIM_COLUMN__";
        if (const YVDBXMLAttributes* map = column->get_XMLAttributes())
            std::for_each(map->begin(), map->end(), AttrBuilderStr(text));
        text += "__YV_DELIMETR_COLUMN_NAME__";
        text += Escape(name);
        if (nullable != 2) {
            Yve::U8CString number;
            number.FormatImpl("%ld", nullable);
            text += "__NULLABLE__";
            text += Escape(number);
        }
        if (!defaultValue.IsEmpty()) {
            text += "__DEFAULT__";
            text += Escape(defaultValue);
        }
        if (isIdentity) {
            text += "__IDENTITY_START__";
            text += Escape(identityStart);
            text += "__IDENTITY_INC__";
            text += Escape(identityInc);
            text += "__IDENTITY_MAX__";
            text += Escape(identityMax);
        }
        if (!identityGenerated.IsEmpty()) {
            text += "__IDENTITY_GENERATED__";
            text += Escape(identityGenerated);
        }
        out += text;

        std::shared_ptr<IYVDBDataTypeInfo> dataType;
        if (column->get_DataType(dataType) >= 0 && dataType) {
            Yve::U8CString dataText;
            GetDataTypeInfo(dataType, dataText, false);
            out += dataText;
        }
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}
