// Object paths: each level converted, prepared and appended to its parent's
// name, the whole made unique and recorded, so a path always gives the
// same target name.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/NamingHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <cstring>

namespace {

using YVDBNamingHelpers::kEmptyLevel;

// parent + "." + last, written over what joined held (its room is reused).
void WriteJoinedPath(const Yve::U8CString& parent, const Yve::U8CString& last, Yve::U8CString& joined)
{
    const std::string& first = parent.bytes();
    const std::string& second = last.bytes();
    char* const start = joined.GetBufferBytes(first.size() + 1 + second.size());
    std::memcpy(start, first.data(), first.size());
    start[first.size()] = '.';
    std::memcpy(start + first.size() + 1, second.data(), second.size());
}

bool IsPlainEnd(char character)
{
    const unsigned char byte = static_cast<unsigned char>(character);
    return byte > ' ' && byte < 0x7F;
}

// Restores the list of paths in progress however the call ends.
class PathInProgress
{
public:
    PathInProgress(std::vector<std::pair<const CNormalizeName::KindPath*, const CNormalizeName::Identifiers*>>& paths,
                   const CNormalizeName::KindPath& types, const CNormalizeName::Identifiers& names)
        : m_paths(paths)
    {
        m_paths.emplace_back(&types, &names);
    }
    ~PathInProgress() { m_paths.pop_back(); }
    PathInProgress(const PathInProgress&) = delete;
    PathInProgress& operator=(const PathInProgress&) = delete;

private:
    std::vector<std::pair<const CNormalizeName::KindPath*, const CNormalizeName::Identifiers*>>& m_paths;
};

} // namespace

CConvertedName CNormalizeName::NormalizeObject(int kind, KindPath types, Identifiers names, Yve::U8CString fixedTarget,
                                               Yve::U8CString context)
{
    const Operation operation(*this);
    return NormalizeObjectAt(kind, types, names, fixedTarget, context, nullptr, nullptr);
}

CConvertedName CNormalizeName::NormalizeObjectAt(int kind, KindPath& types, Identifiers& names,
                                                 const Yve::U8CString& fixedTarget, const Yve::U8CString& context,
                                                 bool* fromRepository, Identifiers* convertedParts)
{
    CConvertedName result;
    // The parts are known only once a joined name has been made unique here.
    Identifiers localParts;
    Identifiers& parts = convertedParts ? *convertedParts : localParts;
    parts.clear();
    if (m_PathsInProgress.empty())
        m_UniqueNameFailed = false;
    if (types.empty() || types.size() != names.size())
        return result;
    for (const auto& inProgress : m_PathsInProgress)
        if (*inProgress.first == types && *inProgress.second == names)
            return {GetIdentidierName(names), 0};

    const DB_VERSION_INFO sourceVersion = SourceVersion();
    const int64_t source = sourceVersion.dbType;
    const int64_t target = TargetVersion().dbType;

    if (source == YVDB_DB_MSSQL) {
        for (Yve::U8CString& text : names) {
            // Most names have nothing to trim: a name between two ASCII
            // characters other than spaces is left alone.
            const std::string& bytes = text.bytes();
            if (bytes.empty() || (IsPlainEnd(bytes.front()) && IsPlainEnd(bytes.back())))
                continue;
            if (YVDBNaming::HasDynamicMarkers(text))
                text.TrimLeft();
            else
                text.Trim();
        }
    }
    if (types.size() >= 2 && types[1] == YVDB_DBO_SCHEMA && source == YVDB_DB_ORA && target == YVDB_DB_MSSQL &&
        SourceBool("SCHEMA_TO_DATABASE"))
        names[0] = names[1];

    const PathInProgress guard(m_PathsInProgress, types, names);
    const int last = types.back();
    const bool qualified =
        last == YVDB_DBO_ALIAS && ((source == YVDB_DB_SYBASE && sourceVersion.subType == 1) || source == YVDB_DB_DB2);
    const std::string_view qualifier = qualified ? std::string_view(context.bytes()) : std::string_view();

    // Only some sources translate kinds; the others look the path up as it is.
    KindPath translatedKinds;
    const bool translates =
        source == YVDB_DB_4GL_INFORMIX || source == YVDB_DB_4GL_PROGRESS || source == YVDB_DB_4GL_SEA;
    if (translates)
        translatedKinds = TranslatePath(types);
    const KindPath& translated = translates ? translatedKinds : types;
    // The key serves the lookup here and the record at the end; each depth
    // of the path's recursion builds its keys in room of its own.
    const size_t depth = m_PathsInProgress.size();
    if (m_Scratch.sourceKeys.size() < depth)
        m_Scratch.sourceKeys.resize(depth);
    Repositary2::Key& sourceKey = m_Scratch.sourceKeys[depth - 1];
    m_SourceRepository.BuildKey(translated, names, qualifier, sourceKey);
    if (m_SourceRepository.GetObjectStr(translated, sourceKey, result)) {
        if (fromRepository)
            *fromRepository = true;
        return result;
    }
    if (!m_TargetSchema.IsEmpty() && names.size() > 2) {
        Identifiers withTargetSchema = names;
        withTargetSchema[1] = m_TargetSchema;
        if (m_SourceRepository.GetObjectStr(translated, withTargetSchema, result, qualifier)) {
            if (fromRepository)
                *fromRepository = true;
            return result;
        }
    }

    if (!fixedTarget.IsEmpty()) {
        bool mappedFromMany = false;
        if (last == YVDB_DBO_COLUMN) {
            Yve::U8CString table;
            for (size_t level = 0; level + 1 < names.size(); ++level) {
                if (types[level] == YVDB_DBO_DATABASE)
                    continue;
                if (!table.IsEmpty())
                    table += ".";
                table += names[level];
            }
            mappedFromMany = YVDBNaming::MapFromManyTables(m_Source, table);
        }
        if (mappedFromMany) {
            result = {fixedTarget, 0};
        } else {
            result = MakeUniqueName(types, fixedTarget, qualifier, 0);
            if (m_UniqueNameFailed)
                return result;
        }
        result.reasons |= kReasonChangedByUser;
        m_SourceRepository.SetObject(translated, std::move(sourceKey), result);
        return result;
    }

    result.name = ConvertPart(static_cast<uint64_t>(static_cast<int64_t>(last)), names.back(), result.reasons, context);
    const bool quoteTargetSchema = target == YVDB_DB_POSTGRESQL && m_TargetSchema.Find("\"") >= 0 &&
                                   result.name.Collate(m_TargetSchema.c_str()) == 0;

    // The parts of the dotted name, when known without splitting it again.
    bool joinedParts = false;
    // A member's name joined to its parent's, in room reused from name to
    // name: a name made unique replaces it, so most names never copy it.
    Yve::U8CString& joined = m_Scratch.joinedName;
    bool memberJoined = false;
    if (types.size() > 1) {
        // Members of one object come one after another: their parent was
        // found in the repository a moment ago, unless it has changed since.
        // Sources that rewrite the path's first level read an option first.
        const bool rewritesFirstLevel = source == YVDB_DB_ORA && target == YVDB_DB_MSSQL;
        CConvertedName normalisedParent;
        const CConvertedName* parent = rewritesFirstLevel ? nullptr : ParentFromLastAnswer(types, names, context);
        if (!parent) {
            bool parentFromRepository = false;
            KindPath parentTypes(types.begin(), types.end() - 1);
            Identifiers parentNames(names.begin(), names.end() - 1);
            normalisedParent = NormalizeObjectAt(kind, parentTypes, parentNames, Yve::U8CString(), context,
                                                 &parentFromRepository, nullptr);
            if (m_UniqueNameFailed)
                return normalisedParent;
            if (parentFromRepository && !rewritesFirstLevel)
                RememberParent(types, names, context, normalisedParent);
            parent = &normalisedParent;
        }
        if ((source == YVDB_DB_MSSQL || (source == YVDB_DB_SYBASE && sourceVersion.subType == 1)) &&
            (target == YVDB_DB_MySQL || target == YVDB_DB_SingleStoreDB || target == YVDB_DB_INGRES))
            result.reasons |= parent->reasons;
        uint64_t flags = 0;
        static const Yve::U8CString emptyLevel(kEmptyLevel);
        const Yve::U8CString& parentName = parent->name.IsEmpty() ? emptyLevel : parent->name;
        if (!parent->name.IsEmpty() && quoteTargetSchema && parentName.Collate(kEmptyLevel) == 0)
            flags = kPrepareAlwaysEnclose;
        Yve::U8CString prepared =
            Prepare(result.name, static_cast<uint64_t>(static_cast<int64_t>(last)), m_Target, flags, true);
        WriteJoinedPath(parentName, prepared, joined);
        memberJoined = true;
        joinedParts = SplitJoined(parentName, std::move(prepared), parts);
    }
    const Yve::U8CString& name = memberJoined ? joined : result.name;

    // The table level of a DB2 index name is neither made unique nor recorded.
    if (source == YVDB_DB_DB2 && kind == YVDB_DBO_INDEX && last == YVDB_DBO_TABLE) {
        parts.clear();
        if (memberJoined)
            result.name = joined;
        return result;
    }

    const bool placeholderOnly = types.size() <= 2 && (name == kEmptyLevel || name == "dunmereempty.dunmereempty");
    if (placeholderOnly || !joinedParts)
        parts.clear();
    if (placeholderOnly && memberJoined)
        result.name = joined;
    if (!placeholderOnly) {
        const uint64_t flags =
            quoteTargetSchema && types.size() == 2 && name.Find(kEmptyLevel) >= 0 ? kPrepareAlwaysEnclose : 0;
        CConvertedName unique = joinedParts ? MakeUniqueParts(types, parts, name, qualifier, flags)
                                            : MakeUniqueName(types, name, qualifier, flags);
        if (m_UniqueNameFailed) {
            parts.clear();
            return unique;
        }
        result.name = std::move(unique.name);
        if (unique.reasons != 0)
            result.reasons = unique.reasons;
    }
    m_SourceRepository.SetObject(translated, std::move(sourceKey), result);
    return result;
}
