#pragma once
// Writes described objects as XML. An object becomes one element named by its
// "XMLName" option, with its XML attributes and the elements of its children.

#include "YVEUnicodeString.h"
#include "objects/IYVDBObjectInfo.h"

#include <memory>
#include <utility>
#include <vector>

class IYVDBDatabaseSession;

class CXMLDatabaseInfoBuilder {
public:
    // Appends every attribute of a map as name="escaped value" and one blank;
    // line feeds (and CR LF pairs) inside a value become "&#xA;".
    class AttrBuilder {
    public:
        explicit AttrBuilder(Yve::U8CString& text)
            : m_text(&text)
        {
        }
        void operator()(const std::pair<const Yve::U8CString, Yve::U8CString>& attribute);

    private:
        Yve::U8CString* m_text;
    };

    // The session may be empty (a plain object renders itself without one).
    explicit CXMLDatabaseInfoBuilder(std::shared_ptr<IYVDBDatabaseSession> session);
    ~CXMLDatabaseInfoBuilder();

    void SetDatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session);

    // out := the element of object with its children's elements inside; parent
    // is only handed on to the children. 0; -4 when object is not a described
    // object. A child that is its own ancestor is written once, without its
    // children again.
    int GetSQLScript(std::shared_ptr<IYVDBObject> object, std::shared_ptr<IYVDBObjectInfo> parent,
                     Yve::U8CString& out);

private:
    int WriteElement(const std::shared_ptr<IYVDBObject>& object, const std::shared_ptr<IYVDBObjectInfo>& parent,
                     Yve::U8CString& out, std::vector<const IYVDBObject*>& path);

    std::shared_ptr<IYVDBDatabaseSession> m_spSession;
};
