// The DatabaseInfo document and the object collections of the builder.

#include "description/CXMLDatabaseInfoBuilder.h"

#include "description/BuilderText.h"
#include "objects/CDatabaseApi.h"
#include "objects/IYVDBDatabaseSession.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/YVDBObjectKinds.h"

#include "LogSystem.h"
#include "ProfilerWrapper.h"

using YVDBBuilderText::Escape;

namespace {

struct CollectionRow
{
    int type;
    const char* element;
    int listPosition; // 0: not fed by the list form of Build
    const char* watchPoint;
    bool traced;
};

const CollectionRow kCollections[] = {
    {YVDB_DBO_TABLE, "Tables", 1, "strTablesXml", false},
    {YVDB_DBO_VIEW, "Views", 2, "strViewsXml", false},
    {YVDB_DBO_STORED_PROCEDURE, "StoredProcedures", 3, "strStoredProceduresXml", false},
    {YVDB_DBO_FUNCTION, "Functions", 4, "strFunctionsXml", false},
    {YVDB_DBO_TRIGGER, "Triggers", 5, "strTriggersXml", false},
    {YVDB_DBO_PACKAGE, "Packages", 6, "strPackagesXml", false},
    {YVDB_DBO_USER_ACCOUNT, "UserAccounts", 0, "strUserAccountsXml", false},
    {YVDB_DBO_USER_DEFINED_TYPE, "UserDefinedTypes", 0, "strUserDefinedTypesXml", false},
    {YVDB_DBO_SEQUENCE, "Sequences", 8, "strSequencesXml", false},
    {YVDB_DBO_SYNONYM, "Synonyms", 10, "strSynonymsXml", false},
    {YVDB_DBO_MACRO, "Macros", 0, "strMacrosXml", true},
    {YVDB_DBO_EXCEPTION, "Exceptions", 0, "strExceptionsXml", true},
    {YVDB_DBO_EVENT, "Events", 0, "strEventsXml", true},
};

void WriteWatchPointProfile(const char* watchPoint)
{
    CLogWrapper::WriteProfile(CProfilerWrapper::GetWatchPoint(watchPoint).c_str());
}

} // namespace

void CXMLDatabaseInfoBuilder::AppendCollection(const char* element, const Yve::U8CString& text)
{
    m_strXml += "<";
    m_strXml += element;
    m_strXml += ">";
    m_strXml += text;
    m_strXml += "</";
    m_strXml += element;
    m_strXml += ">";
}

int CXMLDatabaseInfoBuilder::Build(long flags, bool shortForm)
{
    try {
        InitObjectsMaps();
        m_strErrors = "<Errors>";
        Yve::U8CString general;
        GetGeneralInfo(general);
        m_strXml = "<DatabaseInfo ";
        m_strXml += general;
        m_strXml += ">";

        CProfilerWrapper::SetWatchPoint("strDataTypesXml");
        Yve::U8CString dataTypes;
        GetDataTypes(dataTypes);
        AppendCollection("DataTypes", dataTypes);
        WriteWatchPointProfile("strDataTypesXml");

        for (const CollectionRow& row : kCollections) {
            CProfilerWrapper::SetWatchPoint(row.watchPoint);
            if (flags & (1L << row.type)) {
                Yve::U8CString text;
                const int rc = GetObjects(row.type, text, shortForm, "%", "%");
                if (rc == 0)
                    AppendCollection(row.element, text);
                if (row.traced)
                    CLogWrapper::WriteTrace(text.c_str());
            }
            WriteWatchPointProfile(row.watchPoint);
        }

        m_strXml += "</DatabaseInfo>";
        m_strErrors += "</Errors>";
        return 0;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::Build(ObjectInfoListHandle tables, ObjectInfoListHandle views,
                                   ObjectInfoListHandle procedures, ObjectInfoListHandle functions,
                                   ObjectInfoListHandle triggers, ObjectInfoListHandle packages,
                                   ObjectInfoListHandle /*unused7*/, ObjectInfoListHandle sequences,
                                   ObjectInfoListHandle /*unused9*/, ObjectInfoListHandle synonyms,
                                   ObjectInfoListHandle /*unused11*/, ObjectInfoListHandle /*unused12*/, bool shortForm)
{
    try {
        const ObjectInfoListHandle byPosition[] = {nullptr,  tables,  views,     procedures, functions, triggers,
                                                   packages, nullptr, sequences, nullptr,    synonyms};
        InitObjectsMaps();
        m_strErrors = "<Errors>";
        Yve::U8CString general;
        GetGeneralInfo(general);
        m_strXml = "<DatabaseInfo ";
        m_strXml += general;
        m_strXml += ">";

        Yve::U8CString dataTypes;
        GetDataTypes(dataTypes);
        AppendCollection("DataTypes", dataTypes);

        for (const CollectionRow& row : kCollections) {
            if (row.listPosition == 0)
                continue;
            CProfilerWrapper::SetWatchPoint(row.watchPoint);
            const ObjectInfoListHandle& list = byPosition[row.listPosition];
            if (list) {
                list->Reset();
                Yve::U8CString text;
                if (GetObjects(row.type, text, list, shortForm) == 0)
                    AppendCollection(row.element, text);
            }
            WriteWatchPointProfile(row.watchPoint);
        }

        m_strXml += "</DatabaseInfo>";
        m_strErrors += "</Errors>";
        return 0;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetObjects(int type, Yve::U8CString& out, bool shortForm, const char* schemaPattern,
                                        const char* namePattern)
{
    Yve::U8CString message;
    message.FormatImpl("Cannot retrieve list of %ss.", YVDBBuilderText::KindNameForMessage(type).c_str());
    out.Empty();
    try {
        if (!m_spSession)
            throw -1;
        const unsigned long mode = shortForm ? 0 : 1;
        ObjectInfoListHandle list;
        int rc = 0;
        if (type == YVDB_DBO_RULE || type == YVDB_DBO_DEFAULT)
            rc = m_spSession->GetObjectsFromCache(type, "", schemaPattern, namePattern, list, mode);
        else
            rc = m_spSession->get_Objects(type, "", schemaPattern, namePattern, list, mode, nullptr);
        if (rc < 0)
            throw -1;
        if (rc == 300)
            throw 300;
        return GetObjects(type, out, list, shortForm);
    } catch (int code) {
        if (type != YVDB_DBO_TABLE && m_spSession) {
            CDatabaseApi* api = m_spSession->GetDatabaseApi();
            if (api && api->GetApiState() == CDatabaseApi::kStateIgnoreObjectReadFailures)
                return 0;
        }
        if (code < 0)
            AddError(message.c_str(), m_strErrors);
        return code;
    } catch (...) {
        AddError(message.c_str(), m_strErrors);
        return -1;
    }
}

void CXMLDatabaseInfoBuilder::AppendShortElement(int type, const std::shared_ptr<IYVDBObjectInfo>& object,
                                                 const Yve::U8CString& schema, const Yve::U8CString& name,
                                                 Yve::U8CString& out)
{
    Yve::U8CString id;
    int objectId = 0;
    if (CYVDBOptionWrapper::GetOptSetParam<int>(object.get(), "ObjectID", objectId))
        id.FormatImpl("%d", objectId);
    out += "<";
    out += YVDBIdentifierTypeToString(static_cast<unsigned long>(type));
    out += " id=\"";
    out += Escape(id);
    out += "\" schema=\"";
    out += Escape(schema);
    out += "\" name=\"";
    out += Escape(name);
    out += "\" ";
    if (type == YVDB_DBO_SEQUENCE) {
        Yve::U8CString restart;
        CYVDBOptionWrapper::GetParam(object, "RESTART_OPTION", restart);
        out += "restart=\"";
        out += Escape(restart);
        out += "\" ";
    }
    out += "/>";
}

int CXMLDatabaseInfoBuilder::GetObjects(int type, Yve::U8CString& out, ObjectInfoListHandle list, bool shortForm)
{
    // An empty handle lists nothing, whatever the kind.
    if (!list)
        return 100;
    // One work text for every element: its buffer is reused, not
    // reallocated per object.
    Yve::U8CString text;
    for (;;) {
        std::shared_ptr<IYVDBObjectInfo> object;
        const int rc = list->get_Next(object);
        if (rc == 100)
            break;
        if (rc < 0)
            throw rc;
        if (rc == 400 || !object)
            continue;

        if (type == YVDB_DBO_TABLE) {
            GetTable(object, text, shortForm);
            out += text;
        } else if (type == YVDB_DBO_RULE || type == YVDB_DBO_DEFAULT) {
            GetSQLScript(object, nullptr, text);
            out += text;
        } else {
            const Yve::U8CString schema = object->get_SchemaName();
            const Yve::U8CString name = object->get_ObjectName();
            if (shortForm) {
                AppendShortElement(type, object, schema, name, out);
            } else {
                Yve::U8CString body;
                CYVDBOptionWrapper::GetParam(object, "BodyXML", body);
                // A body that is not well-formed would break the document.
                out += YVDBBuilderText::AcceptedFragment(body);
            }
            SetObjectToMap(type, schema, name, object);
        }
    }
    return 0;
}

int CXMLDatabaseInfoBuilder::BuildObjectBody(long type, const char* schema, const char* name)
{
    m_strErrors = "<Errors>";
    m_strXml.Empty();
    try {
        const std::shared_ptr<IYVDBObjectInfo> object = GetObjectFromMap(type, schema, name);
        if (object) {
            Yve::U8CString body;
            CYVDBOptionWrapper::GetParam(object, "BodyXML", body);
            m_strXml += YVDBBuilderText::AcceptedFragment(body);
        }
    } catch (...) {
        return -1;
    }
    m_strErrors += "</Errors>";
    return 0;
}
