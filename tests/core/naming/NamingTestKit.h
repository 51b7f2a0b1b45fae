/*
 * Sets up converters between two database kinds and reads the XML they produce. A BoundConverter
 * creates its source and target descriptions, then binds a CNormalizeName to them through Init.
 * Options are set on a description, and a converter that is already bound is rebound afterwards.
 * ParseXml flattens a document into a list of elements that tests can search by name.
 */
#pragma once
// Descriptions, options and an XML reader for the identifier converter tests.

#include "core/TestDatabaseSession.h"
#include "naming/CNormalizeName.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/DBVersionInfo.h"
#include "registry/YVDBDatabaseType.h"

#include <expat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace namingtest {

using Description = std::shared_ptr<yvtest::TestDatabaseSession>;

inline Description MakeDescription(int64_t kind, int64_t subType = -1, int64_t major = -1, int64_t minor = -1)
{
    return yvtest::TestDatabaseSession::Create(YVDBMakeVersionInfo(kind, subType, major, minor));
}

// When the description is the source of a BoundConverter, call Rebind after this.
inline void SetOption(const Description& description, const char* name, const char* text)
{
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(description.get(), name, Yve::U8CString(text));
}

// A description with a live session behind it (the session answers the
// locale option).
class DescriptionWithSession : public yvtest::TestDatabaseSession
{
public:
    explicit DescriptionWithSession(DB_VERSION_INFO version)
        : yvtest::TestDatabaseSession(version)
    {
    }
    std::shared_ptr<IYVDBDatabaseSession> get_DatabaseSession() override { return session; }
    // Created with the object and shared with callers, so every call of get_DatabaseSession
    // returns the same session unless a test replaces it.
    std::shared_ptr<yvtest::TestDatabaseSession> session = yvtest::TestDatabaseSession::Create();
};

// A converter bound to a source and a target of the given kinds.
struct BoundConverter
{
    BoundConverter(DB_VERSION_INFO sourceVersion, DB_VERSION_INFO targetVersion)
        : source(yvtest::TestDatabaseSession::Create(sourceVersion))
        , target(yvtest::TestDatabaseSession::Create(targetVersion))
    {
        converter.Init(source, target);
    }
    // Only the kinds are given; the remaining version arguments keep the defaults of
    // YVDBMakeVersionInfo.
    BoundConverter(int64_t sourceKind, int64_t targetKind)
        : BoundConverter(YVDBMakeVersionInfo(sourceKind, -1), YVDBMakeVersionInfo(targetKind, -1))
    {
    }
    // Rebinds after options changed on the source.
    void Rebind() { converter.Init(source, target); }

    Description source;
    Description target;
    CNormalizeName converter;
};

struct XmlElement
{
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

// Every element of a document in document order, or false when expat
// rejects the text.
inline bool ParseXml(const std::string& document, std::vector<XmlElement>& elements)
{
    struct State
    {
        std::vector<XmlElement>* elements;
        // Indexes of the elements not yet closed, innermost last. Pointers wouldn't do, because
        // push_back may move the elements.
        std::vector<size_t> open;
    } state{&elements, {}};
    elements.clear();
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    // The handlers capture nothing so that they convert to expat's C function pointers; the state
    // reaches them as user data.
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* state = static_cast<State*>(data);
            XmlElement element;
            element.name = name;
            // expat passes names and values in turn, ended by a null pointer: name at 0, value at
            // 1, next name at 2.
            for (size_t index = 0; attributes[index]; index += 2)
                element.attributes[attributes[index]] = attributes[index + 1];
            state->open.push_back(state->elements->size());
            state->elements->push_back(element);
        },
        [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto* state = static_cast<State*>(data);
        // expat may deliver one text in several pieces, so they are appended. For
        // <a>x<b>y</b>z</a>, a gets "xz" and b gets "y".
        if (!state->open.empty())
            (*state->elements)[state->open.back()].text.append(text, length);
    });
    // The final 1 marks the end of input, so a document with unclosed elements is rejected. After
    // a failure the list still holds the elements read before the error.
    const bool parsed = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

} // namespace namingtest
