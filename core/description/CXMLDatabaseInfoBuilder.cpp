#include "description/CXMLDatabaseInfoBuilder.h"

#include "options/CYVDBOptionWrapper.h"
#include "registry/XmlTextFileHelpers.h"

#include <algorithm>
#include <string>

namespace {

// Attribute values keep their line breaks as character references, so a
// reader gets them back instead of normalising them to blanks.
std::string EncodeLineBreaks(const std::string& text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            encoded += "&#xA;";
            ++i;
        } else if (text[i] == '\n') {
            encoded += "&#xA;";
        } else {
            encoded += text[i];
        }
    }
    return encoded;
}

} // namespace

void CXMLDatabaseInfoBuilder::AttrBuilder::operator()(const std::pair<const Yve::U8CString, Yve::U8CString>& attribute)
{
    const Yve::U8CString escaped = YVDBEscapeXML(attribute.second.c_str());
    *m_text += attribute.first;
    *m_text += "=\"";
    *m_text += EncodeLineBreaks(escaped.bytes()).c_str();
    *m_text += "\" ";
}

CXMLDatabaseInfoBuilder::CXMLDatabaseInfoBuilder(std::shared_ptr<IYVDBDatabaseSession> session)
    : m_spSession(std::move(session))
{
}

CXMLDatabaseInfoBuilder::~CXMLDatabaseInfoBuilder() = default;

void CXMLDatabaseInfoBuilder::SetDatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session)
{
    m_spSession = std::move(session);
}

int CXMLDatabaseInfoBuilder::GetSQLScript(std::shared_ptr<IYVDBObject> object, std::shared_ptr<IYVDBObjectInfo> parent,
                                          Yve::U8CString& out)
{
    std::vector<const IYVDBObject*> path;
    return WriteElement(object, parent, out, path);
}

int CXMLDatabaseInfoBuilder::WriteElement(const std::shared_ptr<IYVDBObject>& object,
                                          const std::shared_ptr<IYVDBObjectInfo>& parent, Yve::U8CString& out,
                                          std::vector<const IYVDBObject*>& path)
{
    out.Empty();
    const std::shared_ptr<IYVDBObjectInfo> info = object ? object->cast<IYVDBObjectInfo>() : nullptr;
    if (!info) return -4;

    Yve::U8CString name;
    CYVDBOptionWrapper::GetParam(info, "XMLName", name);

    Yve::U8CString attributes;
    const YVDBXMLAttributes* map = info->get_XMLAttributes();
    if (map) std::for_each(map->begin(), map->end(), AttrBuilder(attributes));

    out += "<";
    out += name;
    out += " ";
    out += attributes;
    out += ">";

    const bool repeated = std::find(path.begin(), path.end(), object.get()) != path.end();
    const YVDBChildObjects* children = info->get_ChildObjects();
    if (children && !repeated) {
        path.push_back(object.get());
        for (const YVDBObjectInfoHandle& child : *children) {
            Yve::U8CString text;
            WriteElement(child, parent, text, path);
            out += text;
        }
        path.pop_back();
    }

    out += "</";
    out += name;
    out += ">";
    return 0;
}
