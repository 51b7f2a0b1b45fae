/*
 * Turns database objects and session facts into XML text and keeps a cache of objects by kind,
 * schema and name. Callers fill the cache, and look-ups read it without asking the session. Object
 * elements come from a recursive walk over attributes and children, dependency elements from the
 * list an object hands out. The session supplies the general information, the last error and the
 * query that tells what a synonym points to. Failed dependency reads add to a shared error text,
 * which resolving a synonym starts afresh, so it must be read before that.
 */
#include "description/CXMLDatabaseInfoBuilder.h"

#include "description/BuilderText.h"
#include "description/CompleteNameCache.h"
#include "objects/IYVDBDatabaseSession.h"
#include "objects/IYVDBErrorInfo.h"
#include "objects/IYVDBFunctionInfo.h"
#include "objects/IYVDBStoredProcedureInfo.h"
#include "objects/IYVDBViewInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/DbInfoQueries.h"
#include "registry/XmlTextFileHelpers.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <string>

using YVDBBuilderText::Escape;
using YVDBBuilderText::Read;

namespace {

// Attribute values keep their line breaks as character references, so a
// reader gets them back instead of normalising them to blanks.
std::string EncodeLineBreaks(const std::string& text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair counts as one break, so "a\r\nb" becomes "a&#xA;b"; the extra increment
        // skips the LF, which would otherwise add a second reference. A CR without LF is copied as
        // it is.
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

// Builds the key that storing and finding share, such as "[dbo].[Orders]". Both must go through
// here, and the names are taken as given, with no folding of case.
Yve::U8CString CacheKey(const char* schema, const char* name)
{
    Yve::U8CString key("[");
    key += schema;
    key += "].[";
    key += name;
    key += "]";
    return key;
}

// The catalogue query of an object's kind (YVDB_QUERY_GETOBJECTTYPE).
constexpr int kQueryGetObjectType = 55;

} // namespace

void CXMLDatabaseInfoBuilder::AttrBuilder::operator()(const std::pair<const Yve::U8CString, Yve::U8CString>& attribute)
{
    // Escaping must come before the line breaks are encoded. The other way round, the ampersand of
    // "&#xA;" would itself be escaped and the reader would get the reference as plain text.
    const Yve::U8CString escaped = YVDBEscapeXML(attribute.second.c_str());
    *m_text += attribute.first;
    *m_text += "=\"";
    *m_text += EncodeLineBreaks(escaped.bytes()).c_str();
    *m_text += "\" ";
}

void CXMLDatabaseInfoBuilder::AttrBuilderStr::operator()(
    const std::pair<const Yve::U8CString, Yve::U8CString>& attribute)
{
    // An empty value adds nothing, and the attribute's name is not written in either case; this
    // variant gathers values only.
    if (attribute.second.IsEmpty())
        return;
    *m_text += YVDBEscapeXML(attribute.second.c_str());
}

CXMLDatabaseInfoBuilder::CXMLDatabaseInfoBuilder(std::shared_ptr<IYVDBDatabaseSession> session)
    : m_CompleteNames(std::make_unique<CompleteNameCache>())
{
    // Goes through the setter so that the version is read together with the session.
    SetDatabaseSession(std::move(session));
    m_ChildCollections[YVDB_DBO_COLUMN] = "Columns";
    m_ChildCollections[YVDB_DBO_INDEX] = "Indexes";
    // Physical file keys share the collection name of indexes, so the name cannot be turned back
    // into one kind.
    m_ChildCollections[YVDB_DBO_PHYSICAL_FILE_KEY] = "Indexes";
    m_ChildCollections[YVDB_DBO_FOREIGN_KEY] = "ForeignKeys";
    m_ChildCollections[YVDB_DBO_PRIMARY_KEY] = "PrimaryKeys";
    m_ChildCollections[YVDB_DBO_UNIQUE_CONSTRAINT] = "UniqueConstraints";
    m_ChildCollections[YVDB_DBO_CHECK_CONSTRAINT] = "CheckConstraints";
    m_ChildCollections[YVDB_DBO_PARTITION] = "Partitions";
    m_ChildCollections[YVDB_DBO_COMMENT] = "Comments";
    m_ChildCollections[YVDB_DBO_OTHER_OBJECT] = "SqlScripts";
}

CXMLDatabaseInfoBuilder::~CXMLDatabaseInfoBuilder() = default;

void CXMLDatabaseInfoBuilder::SetDatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session)
{
    m_spSession = std::move(session);
    // A null session leaves the earlier version in place, so a version set by hand survives the
    // session being taken away.
    if (m_spSession)
        m_DbVersion = GetDbInfo(std::static_pointer_cast<IYVDBDatabaseInfo>(m_spSession));
}

// Overrides the version read from the session. The next non-null session replaces it again, so
// call this after SetDatabaseSession.
void CXMLDatabaseInfoBuilder::SetDatabaseVersion(DB_VERSION_INFO version)
{
    m_DbVersion = version;
}

Yve::U8CString CXMLDatabaseInfoBuilder::ChildCollectionName(long kind) const
{
    const auto found = m_ChildCollections.find(kind);
    // A kind without an entry gives an empty name, which callers can test for.
    return found == m_ChildCollections.end() ? Yve::U8CString() : found->second;
}

void CXMLDatabaseInfoBuilder::SetObjectToMap(long type, const char* schema, const char* name,
                                             std::shared_ptr<IYVDBObjectInfo> object)
{
    // The sign is tested first because a negative kind has no slot; a kind from kCachedKinds
    // upward is dropped silently, and GetObjectFromMap returns null for it.
    if (type < 0 || static_cast<size_t>(type) >= kCachedKinds)
        return;
    // Storing under an existing key replaces the earlier object.
    m_ObjectsMaps[static_cast<size_t>(type)][CacheKey(schema, name)] = std::move(object);
}

std::shared_ptr<IYVDBObjectInfo> CXMLDatabaseInfoBuilder::GetObjectFromMap(long type, const char* schema,
                                                                           const char* name)
{
    if (type < 0 || static_cast<size_t>(type) >= kCachedKinds)
        return nullptr;
    const ObjectsMap& map = m_ObjectsMaps[static_cast<size_t>(type)];
    const auto found = map.find(CacheKey(schema, name));
    return found == map.end() ? nullptr : found->second;
}

// Answers from the cache alone. On a miss the result is -1 and the caller's pointer has been
// overwritten with null.
int CXMLDatabaseInfoBuilder::GetObjectByName(std::shared_ptr<IYVDBObjectInfo>& object, long type, const char* schema,
                                             const char* name)
{
    object = GetObjectFromMap(type, schema, name);
    return object ? 0 : -1;
}

void CXMLDatabaseInfoBuilder::InitObjectsMaps()
{
    for (ObjectsMap& map : m_ObjectsMaps) {
        // Clearing first means the rehash has no entries to move; it just sets up buckets for the
        // next filling.
        map.clear();
        map.rehash(kCacheBuckets);
    }
}

const CXMLDatabaseInfoBuilder::ObjectsMap* CXMLDatabaseInfoBuilder::GetObjectsMap(long type) const
{
    if (type < 0 || static_cast<size_t>(type) >= kCachedKinds)
        return nullptr;
    // Points at the live map, not a copy: later calls to SetObjectToMap or InitObjectsMaps show
    // through it.
    return &m_ObjectsMaps[static_cast<size_t>(type)];
}

// Records the session's last error under the given message. Having no session or no error is not a
// failure: the result is 0 and the text stays unchanged, so the message is not recorded either.
int CXMLDatabaseInfoBuilder::AddError(const char* message, Yve::U8CString& errors)
{
    try {
        if (!m_spSession)
            return 0;
        std::shared_ptr<IYVDBErrorInfo> error;
        m_spSession->get_LastError(error);
        if (!error)
            return 0;
        AddError(errors, error, message);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::AddError(Yve::U8CString& errors, std::shared_ptr<IYVDBErrorInfo> error,
                                      const char* message)
{
    try {
        if (!error)
            return -1;
        // The code starts at -1, which is what gets written if the error object does not set one.
        long code = -1;
        error->get_Code(&code);
        Yve::U8CString description =
            Read([&](char* b, size_t s, size_t* l) { return error->get_Description(b, s, l); });
        Yve::U8CString native = Read([&](char* b, size_t s, size_t* l) { return error->get_NativeInfo(b, s, l); });
        Yve::U8CString failed = Read([&](char* b, size_t s, size_t* l) { return error->get_FailedQuery(b, s, l); });
        // A non-empty message replaces the description only; the native information and the failed
        // query still come from the error object.
        if (message && *message)
            description = message;
        description.Trim();
        native.Trim();
        failed.Trim();

        // The element is put together in a local text and appended in one step, so an exception on
        // the way does not leave half an element among the errors.
        Yve::U8CString entry;
        entry.FormatImpl("<ErrorInfo Code=\"%lld\" Description=\"%s\" NativeInfo=\"%s\">", static_cast<long long>(code),
                         Escape(description).c_str(), Escape(native).c_str());
        if (!failed.IsEmpty())
            entry.AppendFormat("<FailedQuery>%s</FailedQuery>", Escape(failed).c_str());
        entry += "</ErrorInfo>";
        errors += entry;
        return 0;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetGeneralInfo(Yve::U8CString& out)
{
    out.Empty();
    try {
        // The throw lands in the int handler below, which makes -1 the result while the output
        // stays empty.
        if (!m_spSession)
            throw -1;
        IYVDBDatabaseSession& session = *m_spSession;
        const Yve::U8CString database =
            Read([&](char* b, size_t s, size_t* l) { return session.get_DatabaseName(b, s, l); });
        DB_VERSION_INFO version;
        session.get_DbmsVersion(&version);
        const Yve::U8CString dbmsName =
            Read([&](char* b, size_t s, size_t* l) { return session.get_DbmsName(b, s, l); });
        const Yve::U8CString dbmsVersion =
            Read([&](char* b, size_t s, size_t* l) { return session.get_DbmsVersionString(b, s, l); });
        const Yve::U8CString driver =
            Read([&](char* b, size_t s, size_t* l) { return session.get_DataDriverName(b, s, l); });
        const Yve::U8CString driverVersion =
            Read([&](char* b, size_t s, size_t* l) { return session.get_DriverVersion(b, s, l); });
        const Yve::U8CString odbcVersion =
            Read([&](char* b, size_t s, size_t* l) { return session.get_OdbcVersion(b, s, l); });
        // Produces a bare attribute list without an element around it; the caller has to place it
        // inside a start tag.
        out.FormatImpl("DatabaseName=\"%s\" DbmsType=\"%lld\" DbmsName=\"%s\" DbmsVersion=\"%s\" "
                       "MajorDbmsVersion=\"%lld\" MinorDbmsVersion=\"%lld\" DataDriverName=\"%s\" "
                       "DataDriverVersion=\"%s\" ODBCVersion=\"%s\"",
                       Escape(database).c_str(), static_cast<long long>(version.dbType), Escape(dbmsName).c_str(),
                       Escape(dbmsVersion).c_str(), static_cast<long long>(version.major),
                       static_cast<long long>(version.minor), Escape(driver).c_str(), Escape(driverVersion).c_str(),
                       Escape(odbcVersion).c_str());
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetSQLScript(std::shared_ptr<IYVDBObject> object, std::shared_ptr<IYVDBObjectInfo> parent,
                                          Yve::U8CString& out)
{
    // The path starts empty for each top-level call and holds the ancestors of the object being
    // written.
    std::vector<const IYVDBObject*> path;
    return WriteElement(object, parent, out, path);
}

int CXMLDatabaseInfoBuilder::WriteElement(const std::shared_ptr<IYVDBObject>& object,
                                          const std::shared_ptr<IYVDBObjectInfo>& parent, Yve::U8CString& out,
                                          std::vector<const IYVDBObject*>& path)
{
    // The output is emptied on entry, so a caller that collects several elements needs a separate
    // text for each. An object that offers no object information gives -4 and an empty text.
    out.Empty();
    const std::shared_ptr<IYVDBObjectInfo> info = object ? object->cast<IYVDBObjectInfo>() : nullptr;
    if (!info)
        return -4;

    Yve::U8CString name;
    CYVDBOptionWrapper::GetParam(info, "XMLName", name);

    Yve::U8CString attributes;
    const YVDBXMLAttributes* map = info->get_XMLAttributes();
    if (map)
        std::for_each(map->begin(), map->end(), AttrBuilder(attributes));

    out += "<";
    out += name;
    out += " ";
    out += attributes;
    out += ">";

    // A cycle among children would never end; its repeated object is
    // written once more without its children.
    const bool repeated = std::find(path.begin(), path.end(), object.get()) != path.end();
    // With A holding B and B holding A, the output is A, B and an inner A without children. Only
    // ancestors count as repeats, so a child that hangs under two siblings is written in full
    // under both.
    const YVDBChildObjects* children = info->get_ChildObjects();
    if (children && !repeated) {
        path.push_back(object.get());
        for (const YVDBObjectInfoHandle& child : *children) {
            Yve::U8CString text;
            // The child's result is not looked at: a child that yields -4 adds an empty text and
            // its siblings still follow.
            WriteElement(child, parent, text, path);
            out += text;
        }
        // Taking the object off again keeps the path to ancestors only; without this, a sibling's
        // copy of the object would lose its children.
        path.pop_back();
    }

    out += "</";
    out += name;
    out += ">";
    return 0;
}

int CXMLDatabaseInfoBuilder::GetObjectName(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& database,
                                           Yve::U8CString& schema, Yve::U8CString& name)
{
    if (!object)
        return -1;
    database = object->get_DatabaseName();
    schema = object->get_SchemaName();
    name = object->get_ObjectName();
    return 0;
}

// Shared loop behind the three dependency methods. The type parameter picks the interface whose
// list is read, and the format must hold two %s, schema first and name second. Elements appended
// before a failure stay in the output, so check the result before using it.
template <class Described>
int CXMLDatabaseInfoBuilder::WriteDependencies(const std::shared_ptr<IYVDBObjectInfo>& object, Yve::U8CString& out,
                                               const char* elementFormat, const char* message)
{
    out.Empty();
    try {
        const std::shared_ptr<Described> described = object ? object->cast<Described>() : nullptr;
        if (!described)
            throw -1;
        std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObjectInfo>>> list;
        int rc = described->get_Dependencies(list);
        // Code 300 is thrown like a failure, yet the handler records errors only for negative
        // codes, so 300 reaches the caller without an entry in the error text.
        if (rc < 0 || rc == 300)
            throw rc;
        // A missing list means no dependencies: 0 with an empty output.
        if (!list)
            return 0;
        for (;;) {
            std::shared_ptr<IYVDBObjectInfo> dependency;
            rc = list->get_Next(dependency);
            if (rc < 0)
                throw rc;
            // Code 100 marks the end of the list and is the regular way out of the loop; a null
            // entry before it is passed over.
            if (rc == 100)
                break;
            if (!dependency)
                continue;
            Yve::U8CString element;
            element.FormatImpl(elementFormat, Escape(dependency->get_SchemaName()).c_str(),
                               Escape(dependency->get_ObjectName()).c_str());
            out += element;
        }
        return 0;
    } catch (int code) {
        if (code < 0)
            AddError(message, m_strErrors);
        return code;
    } catch (...) {
        AddError(message, m_strErrors);
        return -1;
    }
}

// The element name is fixed by the method called, not by the kind of the dependency: each entry is
// written as StoredProcedure. The function and view variants work the same way.
int CXMLDatabaseInfoBuilder::GetStoredProcedureDependencies(std::shared_ptr<IYVDBObjectInfo> object,
                                                            Yve::U8CString& out)
{
    return WriteDependencies<IYVDBStoredProcedureInfo>(object, out, "<StoredProcedure schema=\"%s\" name=\"%s\"/>",
                                                       "Cannot retrieve stored procedure dependencies.");
}

int CXMLDatabaseInfoBuilder::GetFunctionDependencies(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& out)
{
    return WriteDependencies<IYVDBFunctionInfo>(object, out, "<Function schema=\"%s\" name=\"%s\"/>",
                                                "Cannot retrieve function dependencies.");
}

int CXMLDatabaseInfoBuilder::GetViewDependencies(std::shared_ptr<IYVDBObjectInfo> object, Yve::U8CString& out)
{
    return WriteDependencies<IYVDBViewInfo>(object, out, "<View schema=\"%s\" name=\"%s\"/>",
                                            "Cannot retrieve view dependencies.");
}

int CXMLDatabaseInfoBuilder::GetSynonymRefObject(std::shared_ptr<IYVDBObjectInfo> synonym, Yve::U8CString& schema,
                                                 Yve::U8CString& name)
{
    // Drops the errors gathered so far and opens a new list, which is closed below even if reading
    // the body throws.
    m_strErrors = "<Errors>";
    Yve::U8CString text;
    int result = 0;
    try {
        if (synonym) {
            Yve::U8CString body;
            CYVDBOptionWrapper::GetParam(synonym, "BodyXML", body);
            text += body;
        }
    } catch (...) {
        text.Empty();
        result = -1;
    }
    m_strErrors += "</Errors>";
    if (result != 0)
        return result;

    // From "CREATE SYNONYM dbo.s FOR sales.orders" the groups yield "sales" and "orders"; the name
    // ends at a blank or an apostrophe. Brackets around the names are kept. The pattern is static,
    // so it is compiled once.
    static const boost::regex kSynonym("CREATE SYNONYM [^' ]* FOR ([^.]*).([^' ]*)", boost::regex::perl);
    boost::smatch match;
    const std::string& bytes = text.bytes();
    // The match holds iterators into the text, which therefore has to outlive it. Without a match
    // the result is still 0 and both names keep what the caller had in them.
    if (boost::regex_search(bytes, match, kSynonym)) {
        schema = Yve::U8CString(match[1].matched ? match[1].str() : std::string());
        name = Yve::U8CString(match[2].matched ? match[2].str() : std::string());
    }
    return 0;
}

int CXMLDatabaseInfoBuilder::GetSynonymRefObjectType(std::shared_ptr<IYVDBObjectInfo> synonym,
                                                     enYVDB_DATABASE_OBJECT& type)
{
    // Set first, so each early return leaves the type unknown.
    type = YVDB_DBO_UNKNOWN;
    try {
        Yve::U8CString schema;
        Yve::U8CString name;
        int rc = GetSynonymRefObject(synonym, schema, name);
        if (rc != 0)
            return rc;
        if (!m_spSession)
            return -1;
        // The session builds the text with the names as escaped literals.
        const Yve::U8CString query = m_spSession->GetQueryText(kQueryGetObjectType, schema, name, 1, 0);
        Yve::U8CString result;
        rc = m_spSession->ExecuteQuery(query, result, true);
        if (rc != 0)
            return rc;

        // The lazy group stops at the first closing quote, and the leading blank keeps a longer
        // attribute name that ends in object_type from matching. A result with object_type="VIEW"
        // yields VIEW.
        static const boost::regex kObjectType(" object_type=\"(.*?)\"", boost::regex::perl);
        boost::smatch match;
        const std::string& bytes = result.bytes();
        if (!boost::regex_search(bytes, match, kObjectType))
            return -1;
        const Yve::U8CString found(match[1].str());
        static const struct
        {
            const char* name;
            enYVDB_DATABASE_OBJECT code;
        } kKinds[] = {{"TABLE", YVDB_DBO_TABLE},
                      {"VIEW", YVDB_DBO_VIEW},
                      {"PROCEDURE", YVDB_DBO_STORED_PROCEDURE},
                      {"SYNONYM", YVDB_DBO_SYNONYM}};
        for (const auto& kind : kKinds) {
            // The whole value is compared without regard to case, so "view" matches but a value
            // with further words does not. A kind outside the table gives -1 with the type still
            // unknown.
            if (found.CollateNoCase(kind.name) == 0) {
                type = kind.code;
                return 0;
            }
        }
        return -1;
    } catch (...) {
        type = YVDB_DBO_UNKNOWN;
        return -1;
    }
}
