#include "objects/CPlainObjectInfo.h"

#include "description/CXMLDatabaseInfoBuilder.h"

CPlainObjectInfo::CPlainObjectInfo(IYVDBDatabaseInfo2* /*database*/)
    : CPlainObjectInfo()
{
}

int32_t CPlainObjectInfo::get_BodyXML_Option(Yve::U8CString& text)
{
    text.Empty();
    void* stored = nullptr;
    if (GetOptValue("BodyXML", OptionValueTraits<Yve::U8CString>::kTag, &stored) == 0 && stored) {
        text = static_cast<const Yve::U8CString*>(stored)->c_str();
        return 0;
    }
    // An object owned by no shared handle has no element to build.
    const std::shared_ptr<IYVDBObject> self = cast<IYVDBObject>();
    if (!self)
        return 0;
    CXMLDatabaseInfoBuilder builder(nullptr);
    builder.SetDatabaseSession(nullptr);
    builder.GetSQLScript(self, nullptr, text);
    return 0;
}
