// Shortcuts of the converter that lean on its remembered answers: the parts
// of a joined name without splitting it again, and the parent of a member
// without looking it up again. Each gives what the long way would.

#include "naming/CNormalizeName.h"

#include "registry/IdentifierEnclosing.h"

#include <algorithm>
#include <cstring>
#include <iterator>

bool CNormalizeName::SplitJoined(const Yve::U8CString& parent, Yve::U8CString&& last, Identifiers& parts)
{
    // Without enclosing characters the parts of the joined name are the
    // non-empty pieces between dots, those of the parent then those of the last.
    const DB_VERSION_INFO version = TargetVersion();
    const uint32_t open = GetDBMSEncloseCharOpen(version);
    const uint32_t close = GetDBMSEncloseCharClose(version);
    if (open == 0 || open >= 128 || close == 0 || close >= 128)
        return false;
    for (const Yve::U8CString* text : {&parent, static_cast<const Yve::U8CString*>(&last)}) {
        const std::string& bytes = text->bytes();
        if (bytes.find(static_cast<char>(open)) != std::string::npos ||
            bytes.find(static_cast<char>(close)) != std::string::npos)
            return false;
    }
    if (m_Remembered.lastSplitParentParts.empty() || m_Remembered.lastSplitParent.bytes() != parent.bytes()) {
        m_Remembered.lastSplitParentParts = SplitIdentifier(parent, version);
        m_Remembered.lastSplitParent = parent;
    }
    parts.reserve(m_Remembered.lastSplitParentParts.size() + 1);
    parts = m_Remembered.lastSplitParentParts;
    if (last.bytes().find('.') == std::string::npos) {
        if (!last.IsEmpty())
            parts.push_back(std::move(last));
        return true;
    }
    Identifiers lastParts = SplitIdentifier(last, version);
    parts.insert(parts.end(), std::make_move_iterator(lastParts.begin()), std::make_move_iterator(lastParts.end()));
    return true;
}

bool CNormalizeName::KeepPartsOfJoined(Identifiers& parts) const
{
    // With ASCII enclosing characters, none of them and no dot in any part,
    // splitting the join gives back the non-empty parts. The parts before
    // the last came from such a split (or are the empty-level placeholder),
    // so only the last one is looked at.
    const DB_VERSION_INFO version = TargetVersion();
    const uint32_t open = GetDBMSEncloseCharOpen(version);
    const uint32_t close = GetDBMSEncloseCharClose(version);
    if (parts.empty() || open == 0 || open >= 128 || close == 0 || close >= 128)
        return false;
    const std::string& last = parts.back().bytes();
    for (const int wanted : {static_cast<int>('.'), static_cast<int>(open), static_cast<int>(close)})
        if (std::memchr(last.data(), wanted, last.size()))
            return false;
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Yve::U8CString& part) { return part.IsEmpty(); }),
                parts.end());
    return true;
}

const CConvertedName* CNormalizeName::ParentFromLastAnswer(const KindPath& types, const Identifiers& names,
                                                           const Yve::U8CString& context) const
{
    const RememberedAnswers::ParentAnswer& last = m_Remembered.lastParent;
    if (!last.known || last.generation != m_SourceRepository.GetGeneration() || last.source != m_Source.get() ||
        last.types.size() + 1 != types.size() || last.context.bytes() != context.bytes() ||
        last.targetSchema.bytes() != m_TargetSchema.bytes())
        return nullptr;
    for (size_t level = 0; level < last.types.size(); ++level)
        if (last.types[level] != types[level] || last.names[level].bytes() != names[level].bytes())
            return nullptr;
    // A parent being normalised itself answers as a path met again does.
    for (const auto& inProgress : m_PathsInProgress)
        if (*inProgress.first == last.types && *inProgress.second == last.names)
            return nullptr;
    return &last.result;
}

void CNormalizeName::RememberParent(const KindPath& types, const Identifiers& names, const Yve::U8CString& context,
                                    const CConvertedName& parent)
{
    RememberedAnswers::ParentAnswer& last = m_Remembered.lastParent;
    last.known = true;
    last.generation = m_SourceRepository.GetGeneration();
    last.source = m_Source.get();
    last.types.assign(types.begin(), types.end() - 1);
    last.names.assign(names.begin(), names.end() - 1);
    last.context = context;
    last.targetSchema = m_TargetSchema;
    last.result = parent;
}
