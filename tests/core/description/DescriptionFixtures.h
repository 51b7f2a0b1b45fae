#pragma once
// Objects and sessions for the description builder's tests, built on the
// core test kit: a session whose data-type list is scripted, tables with
// scripted child lists, columns and data types with fixed attributes, and an
// XML parser check.

#include "core/ScriptedList.h"
#include "core/ScriptedTable.h"
#include "core/TestDatabaseSession.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/CYVDBErrorInfoT.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/YVDBDatabaseType.h"

#include <expat.h>

#include <memory>
#include <string>
#include <vector>

namespace desctest {

using ObjectHandle = std::shared_ptr<IYVDBObject>;
using InfoHandle = std::shared_ptr<IYVDBObjectInfo>;
using ChildList = yvtest::ScriptedList<ObjectHandle>;
using InfoList = yvtest::ScriptedList<InfoHandle>;

// A session whose data-type list is scripted (the registry's list otherwise).
class Session : public yvtest::TestDatabaseSession
{
public:
    explicit Session(DB_VERSION_INFO version)
        : TestDatabaseSession(version)
    {
    }

    int get_DataTypes(std::shared_ptr<YVDBObjectList>& types) override
    {
        if (dataTypesThrown)
            throw *dataTypesThrown;
        types = dataTypes;
        return dataTypesCode;
    }

    std::shared_ptr<yvtest::ScriptedList<ObjectHandle>> dataTypes =
        std::make_shared<yvtest::ScriptedList<ObjectHandle>>();
    int dataTypesCode = 0;
    const int* dataTypesThrown = nullptr;
};

inline std::shared_ptr<Session> MakeSession(int64_t kind, int64_t major = -1, int64_t subType = -1)
{
    auto session = std::make_shared<Session>(YVDBMakeVersionInfo(kind, subType, major));
    session->SetSessionTexts("db", "dbms", "1.0", "driver", "2.0", "03.80");
    return session;
}

// Objects are made with "id" and "NeedDepend" attributes; tests that pin
// exact texts start from none.
template <class T> void ClearAttributes(const std::shared_ptr<T>& object)
{
    object->get_XMLAttributes()->clear();
}

inline std::shared_ptr<yvtest::ScriptedTable> MakeTable(const char* schema, const char* name)
{
    auto table = std::make_shared<yvtest::ScriptedTable>();
    table->set_SchemaName(schema);
    table->set_ObjectName(name);
    ClearAttributes(table);
    return table;
}

inline std::shared_ptr<CDataTypeInfo> MakeDataType(const char* name, int64_t genericId, int64_t size = -1,
                                                   int64_t maxScale = -1)
{
    auto type = std::make_shared<CDataTypeInfo>();
    type->set_TypeName(name);
    type->m_DataType = genericId;
    if (size >= 0) {
        type->m_ColumnSize = size;
        type->m_ColumnSizeSet = true;
    }
    if (maxScale >= 0) {
        type->m_MaxScale = maxScale;
        type->m_MaxScaleSet = true;
    }
    ClearAttributes(type);
    return type;
}

inline std::shared_ptr<CColumnInfoBase> MakeColumn(const char* name, std::shared_ptr<CDataTypeInfo> type = nullptr)
{
    auto column = std::make_shared<CColumnInfoBase>();
    column->m_ColumnName = name;
    if (type)
        column->set_DataTypeInfo(type);
    else
        column->set_DataTypeInfo(MakeDataType("INTEGER", GetYVDBDataType("INTEGER")));
    ClearAttributes(column);
    return column;
}

inline std::shared_ptr<CPlainObjectInfo> MakePlain(const char* xmlName, const char* schema, const char* name,
                                                   int id = -1)
{
    auto object = std::make_shared<CPlainObjectInfo>();
    object->set_SchemaName(schema);
    object->set_ObjectName(name);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", xmlName);
    if (id >= 0)
        CYVDBOptionWrapper::SetOptSetParam<int>(object.get(), "ObjectID", id);
    ClearAttributes(object);
    return object;
}

template <class H> std::shared_ptr<yvtest::ScriptedList<H>> ListOf(std::vector<H> elements)
{
    return std::make_shared<yvtest::ScriptedList<H>>(std::move(elements));
}

inline std::shared_ptr<CYVDBErrorInfo> MakeError(int64_t code, const char* description, const char* native = "",
                                                 const char* failed = "")
{
    auto error = std::make_shared<CYVDBErrorInfo>();
    error->m_Code = code;
    error->m_Description = description;
    error->m_NativeInfo = native;
    error->m_FailedQuery = failed;
    return error;
}

// Whether a real XML parser accepts the text as a document.
inline bool ParsesAsDocument(const std::string& text)
{
    XML_Parser parser = XML_ParserCreate("UTF-8");
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

// The same for a fragment: any run of elements and text.
inline bool ParsesAsFragment(const std::string& text)
{
    return ParsesAsDocument("<root>" + text + "</root>");
}

// Names that break SQL, XML, format strings and regular-expression
// replacements if they are not kept as text.
inline const std::vector<std::string>& HostileNames()
{
    static const std::vector<std::string> names = {"O'Brien",
                                                   "a<b>&\"c\"",
                                                   "x'); DROP TABLE t; --",
                                                   "%s%n%d",
                                                   "$&$1\\1",
                                                   "]].[[",
                                                   "\xC3\xA9t\xC3\xA9 \"q\"",
                                                   "</Table>",
                                                   "CREATE SYNONYM a FOR b.c"};
    return names;
}

} // namespace desctest
