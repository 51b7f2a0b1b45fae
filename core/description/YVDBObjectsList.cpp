#include "description/YVDBObjectsList.h"

#include "description/BuilderText.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "objects/IYVDBDatabaseSession.h"
#include "registry/IdentifierNormalisation.h"
#include "registry/YVDBObjectKinds.h"

#include "LogSystem.h"

namespace {

// The catalogue query of a routine's parameters (YVDB_QUERY_FUNCTIONPARAMSLIST).
constexpr int kQueryFunctionParamsList = 16;

// The text after the first `marker` up to the next double quote.
Yve::U8CString AttributeValue(const Yve::U8CString& element, const char* marker)
{
    const std::string& bytes = element.bytes();
    const size_t start = bytes.find(marker);
    if (start == std::string::npos)
        return Yve::U8CString();
    const size_t from = start + std::char_traits<char>::length(marker);
    const size_t end = bytes.find('"', from);
    return Yve::U8CString(bytes.substr(from, end == std::string::npos ? std::string::npos : end - from));
}

// The live session behind a description; a description that is itself a
// session answers for itself.
std::shared_ptr<IYVDBDatabaseSession> SessionOf(const std::shared_ptr<IYVDBDatabaseInfo2>& description)
{
    std::shared_ptr<IYVDBDatabaseSession> session = description->get_DatabaseSession();
    if (!session)
        session = std::dynamic_pointer_cast<IYVDBDatabaseSession>(description);
    return session;
}

} // namespace

Yve::U8CString GetObjectsList(Yve::U8CString kind, Yve::U8CString schemaPattern, Yve::U8CString namePattern,
                              std::shared_ptr<IYVDBDatabaseInfo2> description)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    const int64_t type = YVDBIdentifierStringToType(kind);
    Yve::U8CString result;
    if (!description)
        return "<Error>GetDbInfoSource</Error>";

    const std::shared_ptr<IYVDBDatabaseInfo2> noTarget;
    const Yve::U8CString schema = NormalizeIdentifier(schemaPattern.c_str(), description, noTarget);
    const Yve::U8CString name = NormalizeIdentifier(namePattern.c_str(), description, noTarget);

    const std::shared_ptr<IYVDBDatabaseSession> session = SessionOf(description);
    if (!session)
        return "<Error>QueryInterface</Error>";

    builder.SetDatabaseSession(session);
    builder.GetObjects(static_cast<int>(type), result, true, schema.c_str(), name.c_str());

    const Yve::U8CString opening = "<" + kind;
    if (result.Find(opening.c_str()) < 0) {
        result = "<Error>GetBody</Error>";
        CLogWrapper::WriteTrace(result.c_str());
    }
    return result;
}

Yve::U8CString GetExtendedObjectsInfo(Yve::U8CString kind, Yve::U8CString namePattern,
                                      std::shared_ptr<IYVDBDatabaseInfo2> description)
{
    const Yve::U8CString list = GetObjectsList(kind, "%", namePattern, description);
    if (list.Find("<Error>") == 0)
        return list;

    const std::shared_ptr<IYVDBDatabaseSession> session = SessionOf(description);
    Yve::U8CString collection;
    int position = 0;
    for (;;) {
        Yve::U8CString token = list.Tokenize(">", position);
        if (token.IsEmpty())
            break;
        const int open = token.Find("<");
        if (open >= 0)
            token = token.Mid(open + 1);
        const int blank = token.Find(" ");
        const Yve::U8CString objectKind = blank >= 0 ? token.Left(blank) : token;
        const Yve::U8CString schema = AttributeValue(token, "schema=\"");
        const Yve::U8CString name = AttributeValue(token, "name=\"");
        // An element without both names is left out; the rest are still listed.
        if (schema.IsEmpty() || name.IsEmpty())
            continue;

        Yve::U8CString object;
        object.FormatImpl("<Object type=\"%s\" database=\"\" schema=\"%s\" name=\"%s\">", objectKind.c_str(),
                          schema.c_str(), name.c_str());
        collection += object;
        if (session && (objectKind == "Function" || objectKind == "StoredProcedure")) {
            // The catalogue holds the names as they are, not as XML escapes them.
            const Yve::U8CString plainSchema = YVDBBuilderText::UnescapeXML(schema);
            const Yve::U8CString plainName = YVDBBuilderText::UnescapeXML(name);
            const Yve::U8CString query =
                session->GetQueryText(kQueryFunctionParamsList, plainSchema.c_str(), plainName.c_str(), 1, 0);
            Yve::U8CString parameters;
            description->ExecuteQuery(query.c_str(), parameters, true);
            if (!parameters.IsEmpty())
                collection += YVDBBuilderText::AcceptedFragment(parameters);
        }
        collection += "</Object>";
    }
    return "<Objects>" + collection + "</Objects>";
}
