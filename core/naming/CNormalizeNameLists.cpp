// Identifier paths: splitting, joining, bindings, kind names and token XML.

#include "naming/CNormalizeName.h"

#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/NameSplitting.h"
#include "registry/XmlTextFileHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Splits qualified names into parts, joins parts back into dotted text, and derives kind paths,
// binding keys and token XML from them. Joining drops empty parts, so splitting a joined name need
// not give back the list it came from; bindings are therefore stored under PathKey, which counts
// empty parts as well. Splitting depends on the enclosing characters of the database version
// passed in, so the same text can split differently for source and target. Calls whose part counts
// don't fit throw the int -1, while the XML builders answer an empty name with empty text.
constexpr const char* kDotToken = "<T__DOT type=\"TOKEN\">.</T__DOT>";

// The non-empty parts joined with dots, without dots at either end ("." is
// never part of a longer character); joined on the stack when that is long
// enough.
Yve::U8CString JoinedWithDots(const Yve::U8CString* const* parts, size_t count)
{
    // One byte more per part covers the dots, so the writes below cannot run past the buffer:
    // parts of 3 and 5 bytes reserve 10 and use 9.
    size_t room = 0;
    for (size_t index = 0; index < count; ++index)
        room += parts[index]->bytes().size() + 1;
    char onStack[256];
    std::string onHeap;
    // The heap string is sized once and not touched again, which keeps start valid until the
    // result is built.
    char* const start = room <= sizeof(onStack) ? onStack : (onHeap.resize(room), &onHeap[0]);
    char* out = start;
    for (size_t index = 0; index < count; ++index) {
        const std::string& bytes = parts[index]->bytes();
        if (bytes.empty())
            continue;
        // A dot is written only when something precedes it, so empty parts leave no double or
        // leading dots: s, an empty part and t give s.t.
        if (out != start)
            *out++ = '.';
        std::memcpy(out, bytes.data(), bytes.size());
        out += bytes.size();
    }
    // Parts may carry dots of their own at the ends: .a and b. are written as .a.b. and trimmed to
    // a.b. Dots inside the text are kept.
    const char* begin = start;
    const char* end = out;
    while (begin != end && *begin == '.')
        ++begin;
    while (end != begin && end[-1] == '.')
        --end;
    return Yve::U8CString(begin, static_cast<size_t>(end - begin));
}

} // namespace

CNormalizeName::Identifiers CNormalizeName::SplitIdentifier(Yve::U8CString text, DB_VERSION_INFO version)
{
    Identifiers parts;
    const uint32_t open = GetDBMSEncloseCharOpen(version);
    const uint32_t close = GetDBMSEncloseCharClose(version);
    // Both delimiters must be single ASCII bytes for the byte search below to be valid; a zero or
    // larger code takes the slower path.
    const bool asciiDelimiters = open > 0 && open < 128 && close > 0 && close < 128;
    if (asciiDelimiters && text.bytes().find(static_cast<char>(open)) == std::string::npos &&
        text.bytes().find(static_cast<char>(close)) == std::string::npos) {
        // Nothing enclosed: the parts are the non-empty pieces between dots.
        const std::string& bytes = text.bytes();
        parts.reserve(4); // a qualified name has at most four levels, mostly
        size_t start = 0;
        // The bound includes the size itself, and start then moves past it to end the loop. For
        // a..b the pieces are a, an empty one that is skipped, and b; empty text gives an empty
        // list.
        while (start <= bytes.size()) {
            size_t dot = bytes.find('.', start);
            if (dot == std::string::npos)
                dot = bytes.size();
            if (dot > start)
                parts.emplace_back(bytes.substr(start, dot - start));
            start = dot + 1;
        }
        return parts;
    }
    Yve::U8CString head;
    Yve::U8CString rest;
    while (!text.IsEmpty()) {
        SplitTableName(text, head, rest, version);
        // An empty head means nothing more can be split off, so what is left becomes the last
        // part; the loop has to stop here because text no longer changes.
        if (head.IsEmpty()) {
            if (!rest.IsEmpty())
                parts.push_back(rest);
            break;
        }
        parts.push_back(head);
        text = rest;
    }
    return parts;
}

Yve::U8CString CNormalizeName::JoinParts(const Yve::U8CString& first, const Yve::U8CString& second,
                                         const Yve::U8CString& third)
{
    // GetIdentidierName of the three, without copying them into a list.
    const Yve::U8CString* const parts[] = {&first, &second, &third};
    return JoinedWithDots(parts, 3);
}

std::pair<CNormalizeName::Identifiers, CNormalizeName::KindPath>
CNormalizeName::SplitIdentifier(int kind, Yve::U8CString text, std::shared_ptr<IYVDBDatabaseInfo2> database)
{
    Identifiers parts = SplitIdentifier(text, YVDBNaming::IdentityOf(database));
    // As unsigned, a negative kind becomes a huge number and falls outside the ranges below; it
    // passes only with a single part.
    const uint32_t code = static_cast<uint32_t>(kind);
    KindPath kinds;
    // The order of the tests matters: with three parts, the column range is tried first and gets a
    // table as its middle level, and only then do the other kinds get a stored procedure. So s.t.c
    // as a column gives schema, table, column. No parts, or more than three, end in the throw.
    if (parts.size() == 1)
        kinds = {kind};
    else if (parts.size() == 2 && code <= YVDB_DBO_EVENT)
        kinds = {YVDB_DBO_SCHEMA, kind};
    else if (parts.size() == 3 && code >= YVDB_DBO_COLUMN && code <= YVDB_DBO_ADDITIONAL_OBJECT)
        kinds = {YVDB_DBO_SCHEMA, YVDB_DBO_TABLE, kind};
    else if (parts.size() == 3 && (code <= YVDB_DBO_EVENT || (code >= YVDB_DBO_SCHEMA && code <= YVDB_DBO_VARIABLE)))
        kinds = {YVDB_DBO_SCHEMA, YVDB_DBO_STORED_PROCEDURE, kind};
    else
        throw -1;
    return {parts, kinds};
}

Yve::U8CString CNormalizeName::GetIdentidierName(const Identifiers& parts)
{
    // Only pointers to the parts are gathered, on the stack for up to eight, so no text is copied
    // before the join. An empty list gives empty text.
    const Yve::U8CString* onStack[8];
    std::vector<const Yve::U8CString*> onHeap;
    const Yve::U8CString** listed = onStack;
    if (parts.size() > 8) {
        onHeap.resize(parts.size());
        listed = onHeap.data();
    }
    for (size_t index = 0; index < parts.size(); ++index)
        listed[index] = &parts[index];
    return JoinedWithDots(listed, parts.size());
}

Yve::U8CString CNormalizeName::PathKey(const Identifiers& parts)
{
    // Each part led by its byte count and ':': no text a part holds passes
    // for a boundary, and an empty part still counts.
    std::string key;
    // The parts a, empty and b.c give 1:a0:3:b.c, while a, b and c give 1:a1:b1:c, although both
    // would join to a.b.c.
    for (const Yve::U8CString& part : parts) {
        key += std::to_string(part.bytes().size());
        key += ':';
        key += part.bytes();
    }
    return Yve::U8CString(key);
}

void CNormalizeName::BindIdentifier(Identifiers replacement, Identifiers identifiers)
{
    // Equal lengths are needed because the loop shortens both lists in step.
    if (replacement.size() != identifiers.size())
        throw -1;
    for (;;) {
        // Each pass also binds the path one level shorter, down to two levels, so binding db.s.t.c
        // binds db.s.t and db.s too. An earlier binding of such a shorter path is overwritten. A
        // path of one or two parts is bound once.
        m_BoundIdentifiers[PathKey(identifiers)] = replacement;
        if (identifiers.size() <= 2)
            break;
        identifiers.pop_back();
        replacement.pop_back();
    }
}

void CNormalizeName::RemoveIdentifiers(int kind)
{
    // Both repositories are cleared of the kind together, so neither keeps records the other has
    // lost.
    m_SourceRepository.RemoveRecords(kind);
    m_TargetRepository.RemoveRecords(kind);
}

Yve::U8CString CNormalizeName::TypeToString(uint64_t kind)
{
    switch (kind) {
    case YVDB_DBO_TABLE:
        return "Table";
    case YVDB_DBO_VIEW:
        return "View";
    case YVDB_DBO_SYNONYM:
        return "Synonym";
    case YVDB_DBO_USER_ACCOUNT:
        return "UserAcount";
    case YVDB_DBO_SEQUENCE:
        return "Sequence";
    case YVDB_DBO_STORED_PROCEDURE:
        return "StoredProcedure";
    case YVDB_DBO_FUNCTION:
        return "Function";
    case YVDB_DBO_TRIGGER:
        return "Trigger";
    case YVDB_DBO_PACKAGE:
        return "Package";
    case YVDB_DBO_EXCEPTION:
        return "Exception";
    case YVDB_DBO_EVENT:
        return "Event";
    case YVDB_DBO_COLUMN:
        return "Column";
    case YVDB_DBO_PRIMARY_KEY:
        return "PrimaryKey";
    case YVDB_DBO_REFERENCES_CONSTRAINT:
        return "ReferencesConstraint";
    case YVDB_DBO_INDEX:
        return "Index";
    case YVDB_DBO_SCHEMA:
        return "schema";
    case YVDB_DBO_LABEL:
        return "Label";
    case YVDB_DBO_VARIABLE:
        return "Variable";
    default:
        break;
    }
    // Kinds beyond the last known one give empty text, which makes BuildXMLIdentifier leave out
    // the type attribute. Lower kinds without a case above go to the general lookup.
    if (kind > YVDB_DBO_VARIABLE)
        return "";
    return YVDBIdentifierTypeToString(static_cast<unsigned long>(kind));
}

CNormalizeName::KindPath CNormalizeName::TranslatePath(KindPath path)
{
    const int64_t source = YVDBNaming::IdentityOf(m_Source).dbType;
    // NormalizeObjectAt tests for the same three sources before it calls this, so a source added
    // here has no effect there until it is added to that test as well.
    if (source != YVDB_DB_4GL_INFORMIX && source != YVDB_DB_4GL_PROGRESS && source != YVDB_DB_4GL_SEA)
        return path;
    // The path was passed by value, so the caller's own list keeps its class codes.
    for (int& code : path)
        if (code == YVDB_DBO_CLASS)
            code = YVDB_DBO_FUNCTION;
    return path;
}

Yve::U8CString CNormalizeName::BuildXMLIdentifier(Yve::U8CString name, uint64_t kind, Yve::U8CString table)
{
    if (name.IsEmpty())
        return "";
    Yve::U8CString xml("<sql_identifier");
    const Yve::U8CString type = TypeToString(kind);
    if (!type.IsEmpty()) {
        xml += " identifier_type=\"";
        xml += YVDBEscapeXML(type.c_str());
        xml += "\"";
    }
    // Only columns carry a table attribute. The table loses its delimiters here, while the name
    // below is written with whatever delimiters it has.
    if (kind == YVDB_DBO_COLUMN && !table.IsEmpty()) {
        xml += " table=\"";
        xml += YVDBEscapeXML(TrimDelimited(table).c_str());
        xml += "\"";
    }
    xml += "><T__REGULAR_SQL_IDENTIFIER type=\"TOKEN\">";
    xml += YVDBEscapeXML(name.c_str());
    xml += "</T__REGULAR_SQL_IDENTIFIER></sql_identifier>";
    return xml;
}

Yve::U8CString CNormalizeName::BuildXMLQualifiedIdentifier(Yve::U8CString name1, uint64_t kind1, Yve::U8CString name2,
                                                           uint64_t kind2, Yve::U8CString name3, uint64_t kind3)
{
    Yve::U8CString body;
    const std::pair<const Yve::U8CString*, uint64_t> identifiers[] = {
        {&name1, kind1}, {&name2, kind2}, {&name3, kind3}};
    for (const auto& identifier : identifiers) {
        // The empty table argument means a column inside a qualified name gets no table attribute.
        const Yve::U8CString xml = BuildXMLIdentifier(*identifier.first, identifier.second, "");
        if (xml.IsEmpty())
            continue;
        // The dot goes in front of every identifier but the first one written, so skipped levels
        // leave no stray dots: an empty first name followed by s and t gives s, dot, t.
        if (!body.IsEmpty())
            body += kDotToken;
        body += xml;
    }
    if (body.IsEmpty())
        return "";
    return Yve::U8CString("<qualified_sql_identifier>") + body + "</qualified_sql_identifier>";
}
