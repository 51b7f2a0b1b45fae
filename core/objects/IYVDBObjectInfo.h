#pragma once
// A described database object: names, body, XML attributes, weighted
// references with their back references, child objects, conversion messages,
// and (as an option set) named typed options. The slot order of the
// operations is part of the interface.
//
// Ownership: an object owns its children and the objects it references; a
// back reference is weak, and so is the "DatabaseInfo" option (stored as
// std::weak_ptr<IYVDBDatabaseSession>), so neither keeps anything alive.

#include "YVEUnicodeString.h"
#include "objects/IYVDBObject.h"
#include "options/IYVDBOptionSet.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <set>

class IYVDBDatabaseSession;
class IYVDBObjectInfo;

using YVDBObjectInfoHandle = std::shared_ptr<IYVDBObjectInfo>;
// XML attributes by name, names ordered byte by byte.
using YVDBXMLAttributes = std::map<Yve::U8CString, Yve::U8CString>;
// Children in insertion order; the same child may be listed twice.
using YVDBChildObjects = std::list<YVDBObjectInfoHandle>;
// Referenced objects, ordered by the address of the object.
using YVDBRefObjects = std::set<YVDBObjectInfoHandle>;
// Objects that reference this one; weak, ordered by their owner.
using YVDBBackRefObjects = std::set<std::weak_ptr<IYVDBObjectInfo>, std::owner_less<>>;
// The value of the "DatabaseInfo" option.
using YVDBDatabaseInfoHandle = std::weak_ptr<IYVDBDatabaseSession>;

class IYVDBObjectInfo : public IYVDBObject, public IYVDBOptionSet
{
public:
    ~IYVDBObjectInfo() override = default;

    virtual int get_DatabaseName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_SchemaName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ObjectName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_TypeName(char* buf, size_t size, size_t* length) = 0;
    virtual Yve::U8CString get_DatabaseName() = 0;
    virtual Yve::U8CString get_SchemaName() = 0;
    virtual Yve::U8CString get_ObjectName() = 0;
    virtual Yve::U8CString get_TypeName() = 0;
    virtual int set_DatabaseName(const char* name) = 0;
    virtual int set_SchemaName(const char* name) = 0;
    virtual int set_ObjectName(const char* name) = 0;
    virtual int set_TypeName(const char* name) = 0;
    virtual int Set_XMLAttributes_attrib(const char* name, const char* value) = 0;
    virtual int Get_XMLAttributes_attrib(const char* name, char* buf, size_t size, size_t* length) = 0;
    // The description the object came from; null when it had none or it is gone.
    virtual IYVDBDatabaseSession* GetDatabaseInfo() = 0;
    virtual YVDBXMLAttributes* get_XMLAttributes() = 0;
    virtual YVDBRefObjects* get_RefObjects() = 0;
    virtual YVDBBackRefObjects* get_BackRefObjects() = 0;
    virtual int RefObjects_erase(std::shared_ptr<IYVDBObjectInfo> object) = 0;
    virtual int RefObjects_insert(std::shared_ptr<IYVDBObjectInfo> object, int weight) = 0;
    virtual int RefObjects_GetWeight(std::shared_ptr<IYVDBObjectInfo> object, int* weight) = 0;
    virtual int RefObjects_clear() = 0;
    virtual int ChildObjects_insert(std::shared_ptr<IYVDBObjectInfo> child) = 0;
    virtual YVDBChildObjects* get_ChildObjects() = 0;
    virtual void clear_ConvErrors() = 0;
    virtual void add_ConvError(const char* text) = 0;
    virtual std::list<Yve::U8CString>& get_ConvErrors() = 0;
    virtual void clear_ConvWarnings() = 0;
    virtual void add_ConvWarning(const char* text) = 0;
    virtual std::list<Yve::U8CString>& get_ConvWarnings() = 0;
    virtual void clear_ConvInfos() = 0;
    virtual void add_ConvInfo(const char* text) = 0;
    virtual std::list<Yve::U8CString>& get_ConvInfos() = 0;

protected:
    IYVDBObjectInfo() = default;
};
