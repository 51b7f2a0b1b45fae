#pragma once
// What every described object does, written once for an object-kind code N
// and an interface I (IYVDBObjectInfo or one derived from it). A new object
// draws its id, carries the attributes "NeedDepend" and "id", and names its
// XML element after its kind.

#include "YVEStringHelpers.h"
#include "YVEUnicodeString.h"
#include "objects/IYVDBObjectInfo.h"
#include "objects/YVDBGetStrValue.h"
#include "objects/YVDBObjectDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/OptionsHost.h"
#include "registry/YVDBObjectKinds.h"

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

template <int N, class I> class CObjectInfoBaseT : public OptionsHost<I>
{
    static_assert(std::is_base_of<IYVDBObjectInfo, I>::value, "a described object is an IYVDBObjectInfo");

public:
    using WeightMap = std::map<std::weak_ptr<IYVDBObjectInfo>, int, std::owner_less<>>;

    CObjectInfoBaseT();
    ~CObjectInfoBaseT() override;

    int get_DatabaseName(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_DatabaseName.c_str(), buf, size, length);
    }
    int get_SchemaName(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_SchemaName.c_str(), buf, size, length);
    }
    int get_ObjectName(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_ObjectName.c_str(), buf, size, length);
    }
    int get_TypeName(char* buf, size_t size, size_t* length) override
    {
        return YVDBGetStrValue(m_TypeName.c_str(), buf, size, length);
    }

    // The text forms go through the buffer forms, so an override of a buffer
    // form changes its text form too.
    Yve::U8CString get_DatabaseName() override { return TextOf(&IYVDBObjectInfo::get_DatabaseName); }
    Yve::U8CString get_SchemaName() override { return TextOf(&IYVDBObjectInfo::get_SchemaName); }
    Yve::U8CString get_ObjectName() override { return TextOf(&IYVDBObjectInfo::get_ObjectName); }
    Yve::U8CString get_TypeName() override { return TextOf(&IYVDBObjectInfo::get_TypeName); }

    int set_DatabaseName(const char* name) override
    {
        if (name)
            m_DatabaseName = name;
        return 0;
    }
    int set_SchemaName(const char* name) override
    {
        if (name)
            m_SchemaName = name;
        return 0;
    }
    int set_ObjectName(const char* name) override
    {
        m_ObjectName = PrepareName(name);
        return 0;
    }
    int set_TypeName(const char* name) override
    {
        m_TypeName = PrepareName(name);
        return 0;
    }

    int Set_XMLAttributes_attrib(const char* name, const char* value) override;
    int Get_XMLAttributes_attrib(const char* name, char* buf, size_t size, size_t* length) override;

    IYVDBDatabaseSession* GetDatabaseInfo() override { return YVDBLockDatabaseInfo(this).get(); }

    YVDBXMLAttributes* get_XMLAttributes() override { return m_XMLAttributes.get(); }
    YVDBRefObjects* get_RefObjects() override { return m_RefObjects.get(); }
    YVDBBackRefObjects* get_BackRefObjects() override { return m_BackRefObjects.get(); }

    int RefObjects_erase(std::shared_ptr<IYVDBObjectInfo> object) override;
    int RefObjects_insert(std::shared_ptr<IYVDBObjectInfo> object, int weight) override;
    int RefObjects_GetWeight(std::shared_ptr<IYVDBObjectInfo> object, int* weight) override;
    int RefObjects_clear() override;

    int ChildObjects_insert(std::shared_ptr<IYVDBObjectInfo> child) override
    {
        m_ChildObjects->push_back(std::move(child));
        return 0;
    }
    YVDBChildObjects* get_ChildObjects() override { return m_ChildObjects.get(); }

    void clear_ConvErrors() override { m_ConvErrors.clear(); }
    void add_ConvError(const char* text) override { m_ConvErrors.emplace_back(text ? text : ""); }
    std::list<Yve::U8CString>& get_ConvErrors() override { return m_ConvErrors; }
    void clear_ConvWarnings() override { m_ConvWarnings.clear(); }
    void add_ConvWarning(const char* text) override { m_ConvWarnings.emplace_back(text ? text : ""); }
    std::list<Yve::U8CString>& get_ConvWarnings() override { return m_ConvWarnings; }
    void clear_ConvInfos() override { m_ConvInfos.clear(); }
    void add_ConvInfo(const char* text) override { m_ConvInfos.emplace_back(text ? text : ""); }
    std::list<Yve::U8CString>& get_ConvInfos() override { return m_ConvInfos; }

    // The stored "BodyXML" text, or the empty text; always 0.
    int32_t get_BodyXML_Option(Yve::U8CString& text) override;

    virtual int get_Body(char* buf, size_t size, size_t* length)
    {
        return YVDBGetStrValue(m_Body.c_str(), buf, size, length);
    }
    virtual int set_Body(const char* body)
    {
        if (body)
            m_Body = body;
        return 0;
    }
    virtual int IsBodyEncrypted(bool* encrypted)
    {
        if (!encrypted)
            return -4;
        *encrypted = m_BodyEncrypted;
        return 0;
    }

protected:
    // The weights stay after RefObjects_clear (they are still answered), but
    // hold the objects weakly, so a cleared reference keeps nothing alive.
    std::unique_ptr<YVDBXMLAttributes> m_XMLAttributes;
    std::unique_ptr<YVDBChildObjects> m_ChildObjects;
    std::unique_ptr<YVDBRefObjects> m_RefObjects;
    std::unique_ptr<WeightMap> m_RefWeights;
    std::unique_ptr<YVDBBackRefObjects> m_BackRefObjects;
    std::list<Yve::U8CString> m_ConvErrors;
    std::list<Yve::U8CString> m_ConvWarnings;
    std::list<Yve::U8CString> m_ConvInfos;
    Yve::U8CString m_DatabaseName;
    Yve::U8CString m_SchemaName;
    Yve::U8CString m_ObjectName;
    Yve::U8CString m_Body;
    bool m_BodyEncrypted = false;
    Yve::U8CString m_TypeName;

    // A name as set_ObjectName and set_TypeName store it: Cyrillic look-alike
    // letters become Latin ones when "REPLACE_NON_EN_SYMBOLS" says yes.
    Yve::U8CString PrepareName(const char* name)
    {
        if (!name)
            throw std::logic_error("a described object's name must not be null");
        std::string copy(name);
        Yve::U8CString replace;
        CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(this, "REPLACE_NON_EN_SYMBOLS", replace);
        if (replace.MakeLower().compare("yes") == 0)
            ReplaceRussSym(copy);
        return Yve::U8CString(copy);
    }

private:
    using BufferGetter = int (IYVDBObjectInfo::*)(char*, size_t, size_t*);

    Yve::U8CString TextOf(BufferGetter getter)
    {
        IYVDBObjectInfo* self = this;
        size_t length = 0;
        (self->*getter)(nullptr, 0, &length);
        Yve::U8CString text;
        char* buffer = text.GetBufferBytes(length + 1);
        (self->*getter)(buffer, length + 1, &length);
        text.ReleaseBuffer(-1);
        return text;
    }

    // This object's entry in another object's back references, found by owner.
    void ForgetBackReference(IYVDBObjectInfo& referenced)
    {
        YVDBBackRefObjects* backRefs = referenced.get_BackRefObjects();
        if (!backRefs)
            return;
        const auto found = backRefs->find(this->weak_from_this());
        if (found != backRefs->end())
            backRefs->erase(found);
    }
};

template <int N, class I>
CObjectInfoBaseT<N, I>::CObjectInfoBaseT()
    : m_XMLAttributes(std::make_unique<YVDBXMLAttributes>())
    , m_ChildObjects(std::make_unique<YVDBChildObjects>())
    , m_RefObjects(std::make_unique<YVDBRefObjects>())
    , m_RefWeights(std::make_unique<WeightMap>())
    , m_BackRefObjects(std::make_unique<YVDBBackRefObjects>())
{
    const int id = YVDBGetNextObjectID();
    CYVDBOptionWrapper::SetOptSetParam<int>(this, "ObjectID", id);
    Yve::U8CString idText;
    idText.FormatImpl("%d", id);
    CObjectInfoBaseT::Set_XMLAttributes_attrib("id", idText.c_str());
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(this, "XMLName",
                                                       YVDBIdentifierTypeToString(static_cast<unsigned long>(N)));
}

template <int N, class I> CObjectInfoBaseT<N, I>::~CObjectInfoBaseT()
{
    // The objects this one referenced may outlive it: take it out of their
    // back references before letting them go.
    for (const YVDBObjectInfoHandle& referenced : *m_RefObjects)
        if (referenced)
            ForgetBackReference(*referenced);
    m_XMLAttributes.reset();
    m_ChildObjects.reset();
    m_RefObjects.reset();
    m_RefWeights.reset();
    m_BackRefObjects.reset();
}

template <int N, class I> int CObjectInfoBaseT<N, I>::Set_XMLAttributes_attrib(const char* name, const char* value)
{
    CYVDBOptionWrapper::SetOptSetStrParam(this, "NeedDepend", true);
    Yve::U8CString& entry = (*m_XMLAttributes)[Yve::U8CString(name ? name : "")];
    if (value)
        entry = value;
    (*m_XMLAttributes)[Yve::U8CString("NeedDepend")] = "1";
    return 0;
}

template <int N, class I>
int CObjectInfoBaseT<N, I>::Get_XMLAttributes_attrib(const char* name, char* buf, size_t size, size_t* length)
{
    const auto found = m_XMLAttributes->find(Yve::U8CString(name ? name : ""));
    if (found == m_XMLAttributes->end())
        return 100;
    return YVDBGetStrValue(found->second.c_str(), buf, size, length);
}

template <int N, class I>
int CObjectInfoBaseT<N, I>::RefObjects_insert(std::shared_ptr<IYVDBObjectInfo> object, int weight)
{
    if (!object)
        return -4;
    IYVDBObjectInfo* self = this;
    if (object.get() == self)
        return 0;
    const YVDBObjectInfoHandle selfHandle = this->template cast<IYVDBObjectInfo>();

    // The opposite reference survives only when it is the lighter one.
    int opposite = 0;
    if (object->RefObjects_GetWeight(selfHandle, &opposite) == 0) {
        if (opposite < weight)
            return 0;
        object->RefObjects_erase(selfHandle);
    }

    m_RefObjects->insert(object);
    int kept = 0;
    if (!(self->RefObjects_GetWeight(object, &kept) == 0 && weight < kept))
        kept = weight;
    (*m_RefWeights)[std::weak_ptr<IYVDBObjectInfo>(object)] = kept;
    if (selfHandle)
        object->get_BackRefObjects()->insert(selfHandle);
    return 0;
}

template <int N, class I>
int CObjectInfoBaseT<N, I>::RefObjects_GetWeight(std::shared_ptr<IYVDBObjectInfo> object, int* weight)
{
    bool excluded = false;
    if (object)
        CYVDBOptionWrapper::GetStrParam<bool>(object, "Exclude", excluded);
    if (!object || excluded)
        return 100;
    const auto found = m_RefWeights->find(object);
    if (found == m_RefWeights->end())
        return 100;
    if (!weight)
        return -4;
    *weight = found->second;
    return 0;
}

template <int N, class I> int CObjectInfoBaseT<N, I>::RefObjects_erase(std::shared_ptr<IYVDBObjectInfo> object)
{
    if (!object)
        return -4;
    const auto weight = m_RefWeights->find(object);
    if (weight != m_RefWeights->end())
        m_RefWeights->erase(weight);
    m_RefObjects->erase(object);
    ForgetBackReference(*object);
    return 0;
}

template <int N, class I> int CObjectInfoBaseT<N, I>::RefObjects_clear()
{
    for (const YVDBObjectInfoHandle& referenced : *m_RefObjects)
        if (referenced)
            ForgetBackReference(*referenced);
    m_RefObjects->clear();
    return 0;
}

template <int N, class I> int32_t CObjectInfoBaseT<N, I>::get_BodyXML_Option(Yve::U8CString& text)
{
    text.Empty();
    void* stored = nullptr;
    if (this->GetOptValue("BodyXML", OptionValueTraits<Yve::U8CString>::kTag, &stored) == 0 && stored)
        text = static_cast<const Yve::U8CString*>(stored)->c_str();
    return 0;
}
