#pragma once
// Everything a database description does without a live database, written
// once for the description interface I (IYVDBDatabaseInfo2, or the session
// interface IYVDBDatabaseSession): identifier case from its options or the
// DBMS's guess, catalogue queries through a cache, the factory and registry
// of described objects, the dependency id lists and make-depend step, and the
// lists of registered objects. O is the class of plain objects the factory
// makes, C the class of columns.

#include "YVEUnicodeString.h"
#include "naming/CNormalizeName.h"
#include "objects/CObjectInfoT.h"
#include "objects/CYVDBUnknownListT.h"
#include "objects/IYVDBDatabaseSession.h"
#include "objects/IYVDBTransformer.h"
#include "objects/ProcedureCallObject.h"
#include "objects/YVDBObjectDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/OptionsHost.h"
#include "registry/DbInfoQueries.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/YVDBObjectKinds.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <class I, class O, class C> class CDatabaseInfoT : public OptionsHost<I>
{
    static_assert(std::is_base_of<IYVDBDatabaseInfo2, I>::value, "a description implements IYVDBDatabaseInfo2");

public:
    ~CDatabaseInfoT() override = default;

    int get_IdentifierCase(long* identifierCase) override
    {
        return CaseOf("IdentifierCase", &YVDBGetIdentifierCaseGuess, identifierCase);
    }

    int get_QuotedIdentifierCase(long* quotedCase) override
    {
        return CaseOf("QuotedIdentifierCase", &YVDBGetQuotedIdentifierCaseGuess, quotedCase);
    }

    // The option "IdentifierCase", else the guess for the description's DBMS.
    long GetIdentifierCase()
    {
        long identifierCase = 0;
        get_IdentifierCase(&identifierCase);
        return identifierCase;
    }

    virtual void SetIdentifierCase(long identifierCase)
    {
        CYVDBOptionWrapper::SetOptSetParam<long>(this, "IdentifierCase", identifierCase);
    }

    virtual void SetQuotedIdentifierCase(long quotedCase)
    {
        CYVDBOptionWrapper::SetOptSetParam<long>(this, "QuotedIdentifierCase", quotedCase);
    }

    // A cached answer is given again without asking the database; only an
    // answer that succeeded (0) is cached, so a failed query is asked again.
    int ExecuteQuery(const char* query, Yve::U8CString& result, bool cache) override
    {
        const Yve::U8CString key(query ? query : "");
        const auto cached = m_QueryCache.find(key);
        if (cached != m_QueryCache.end()) {
            result = cached->second.c_str();
            return 0;
        }
        const int rc = this->ExecuteDatabaseQuery(key.c_str(), result, true);
        if (cache && rc == 0)
            m_QueryCache[key] = result;
        return rc;
    }

    int TryExecuteQuery(const char* query, Yve::U8CString& result) override
    {
        return this->ExecuteDatabaseQuery(query, result, false);
    }

    // Runs a query on the live database; a description without one answers -3.
    virtual int ExecuteDatabaseQuery(const char* /*query*/, Yve::U8CString& /*result*/, bool /*flag*/) { return -3; }

    int GetProcedureCallObject(PROCEDURE_CALL_OBJECT& /*call*/) override { return -3; }

    int CallProcedure(PROCEDURE_CALL_OBJECT /*call*/, Yve::U8CString& result) override
    {
        result.Empty();
        return -3;
    }

    // 17 makes a column, 0 a table, anything else a plain object; the object
    // is registered under its "ObjectID" and bound to this description when
    // it is a session.
    int create_new_object(std::shared_ptr<IYVDBObjectInfo>& object, int type) override
    {
        std::shared_ptr<IYVDBObjectInfo> made;
        if (type == YVDB_DBO_COLUMN) {
            made = std::make_shared<C>(this->template cast<IYVDBDatabaseInfo2>());
        } else if (type == YVDB_DBO_TABLE) {
            made = std::make_shared<CObjectInfoT<YVDB_DBO_TABLE, IYVDBObjectInfo>>();
        } else {
            made = std::make_shared<O>();
        }
        object = made;
        const int id = ObjectIdOf(made);
        this->set_ObjectId(id, made);
        try {
            YVDBSetDatabaseInfo(made.get(), this->template cast<IYVDBDatabaseSession>());
        } catch (...) {
            this->unset_ObjectId(id);
            throw;
        }
        return 0;
    }

    // The new object's id, or -4 for a null object name: the arguments are
    // checked before anything is made, and an object whose naming fails is
    // unregistered again, so no half-built object stays listed.
    int CreateObject(const char* typeName, const char* schemaName, const char* objectName,
                     unsigned short flags) override
    {
        if (!objectName)
            return -4;
        const Yve::U8CString type(typeName ? typeName : "");
        std::shared_ptr<IYVDBObjectInfo> object;
        this->create_new_object(object, static_cast<int>(YVDBIdentifierStringToType(type)));
        const int id = ObjectIdOf(object);
        try {
            object->set_SchemaName(schemaName);
            object->set_ObjectName(objectName);
            CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", type);
            if (flags & 1u)
                CYVDBOptionWrapper::SetOptSetParam<bool>(object.get(), "TargetObjectCreatedInTranslator", true);
        } catch (...) {
            this->unset_ObjectId(id);
            throw;
        }
        return id;
    }

    int set_ObjectId(int id, std::shared_ptr<IYVDBObjectInfo> object) override
    {
        if (!object)
            return -1;
        m_ObjectIds[id] = std::move(object);
        return 0;
    }

    int get_ObjectId(int id, std::shared_ptr<IYVDBObjectInfo>& object) override
    {
        object.reset();
        const auto found = m_ObjectIds.find(id);
        if (found == m_ObjectIds.end())
            return 100;
        object = found->second;
        return 0;
    }

    // 0 when the object was removed, 100 when none was registered under id.
    virtual int unset_ObjectId(int id) { return m_ObjectIds.erase(id) ? 0 : 100; }

    int addObjectRefID(double referId, double fkId) override
    {
        m_ReferObjectsID.push_back(referId);
        m_FkObjectsID.push_back(fkId);
        return 0;
    }

    int clearReferObjectsID() override
    {
        m_ReferObjectsID.clear();
        m_FkObjectsID.clear();
        return 0;
    }

    std::vector<double> getReferObjectsID() override { return m_ReferObjectsID; }
    std::vector<double> getFkObjectsID() override { return m_FkObjectsID; }

    // Runs the make-depend transformer for one object; the transformation is
    // loaded only when its name differs from the one loaded last.
    int MakeDepend(const char* name, int objectId) override
    {
        std::shared_ptr<IYVDBTransformer> transformer;
        try {
            transformer = this->CreateMakeDependTransformer();
        } catch (...) {
            return -1;
        }
        if (!transformer)
            return -1;
        const Yve::U8CString wanted(name ? name : "");
        if (wanted.bytes() != m_LastDependName.bytes()) {
            if (!transformer->Load(wanted.bytes(), std::string()))
                return -1;
            m_LastDependName = wanted;
        }
        if (!transformer->SetParam("selected_object", std::to_string(objectId)))
            return -1;
        return transformer->Run(0) ? 0 : -1;
    }

    void GetObjectsFromCache(std::shared_ptr<YVDBObjectInfoList>& objects, long type) override
    {
        auto list = std::make_shared<CYVDBObjectInfoList>();
        for (const auto& entry : m_ObjectIds) {
            if (YVDBIdentifierStringToType(TextOption(entry.second, "XMLName")) == type)
                list->Add(entry.second);
        }
        list->Reset();
        objects = list;
    }

    void GetObjectsFromCache(std::shared_ptr<YVDBObjectInfoList>& objects, long type, bool all) override
    {
        auto list = std::make_shared<CYVDBObjectInfoList>();
        for (const auto& entry : m_ObjectIds) {
            const Yve::U8CString xmlName = TextOption(entry.second, "XMLName");
            Yve::U8CString needCreateDDL;
            const bool hasNeedCreateDDL = CYVDBOptionWrapper::GetParam(entry.second, "NeedCreateDDL", needCreateDDL);
            bool needConvert = false;
            CYVDBOptionWrapper::GetOptSetParam<bool>(entry.second.get(), "NeedConvert", needConvert);
            const bool wanted = YVDBIdentifierStringToType(xmlName) == type &&
                                ((hasNeedCreateDDL && needCreateDDL == Yve::U8CString("1")) || needConvert);
            if (all || wanted)
                list->Add(entry.second);
        }
        list->Reset();
        objects = list;
    }

    CNormalizeName* GetIdentifierConverter() override { return &m_IdentifierConverter; }

protected:
    CDatabaseInfoT() = default;

    // The description's own DBMS identity, as its registry questions see it.
    DB_VERSION_INFO OwnIdentity() { return GetDbInfo(this->template cast<I>()); }

private:
    using CaseGuess = unsigned short (*)(DB_VERSION_INFO);

    int CaseOf(const char* option, CaseGuess guess, long* value)
    {
        if (!value)
            return -4;
        long stored = 0;
        if (CYVDBOptionWrapper::GetOptSetParam<long>(this, option, stored)) {
            *value = stored;
            return 0;
        }
        *value = guess(OwnIdentity());
        return 0;
    }

    static int ObjectIdOf(const std::shared_ptr<IYVDBObjectInfo>& object)
    {
        int id = 0;
        CYVDBOptionWrapper::GetParam<int>(object, "ObjectID", id);
        return id;
    }

    static Yve::U8CString TextOption(const std::shared_ptr<IYVDBObjectInfo>& object, const char* name)
    {
        Yve::U8CString text;
        CYVDBOptionWrapper::GetParam(object, name, text);
        return text;
    }

    CNormalizeName m_IdentifierConverter;
    std::map<int, std::shared_ptr<IYVDBObjectInfo>> m_ObjectIds;
    std::map<Yve::U8CString, Yve::U8CString> m_QueryCache;
    std::vector<double> m_ReferObjectsID;
    std::vector<double> m_FkObjectsID;
    Yve::U8CString m_LastDependName;
};
