// Unique names: the converter's entry points; UniqueNameMaker makes them.

#include "naming/CNormalizeName.h"

#include "naming/UniqueNameMaker.h"

CConvertedName CNormalizeName::MakeUniqueName(KindPath path, Yve::U8CString name, std::string_view qualifier,
                                              uint64_t flags)
{
    // Cleared before the early return, so that a failure of an earlier call is not still set after
    // an empty path, which gives the name back unchanged with no reasons.
    m_UniqueNameFailed = false;
    if (path.empty())
        return {name, 0};
    const Operation operation(*this);
    Identifiers parts = SplitIdentifier(name, TargetVersion());
    return MakeUniqueParts(std::move(path), parts, name, qualifier, flags);
}

// For callers that already hold the split parts. Unlike MakeUniqueName it neither resets
// m_UniqueNameFailed nor opens an Operation here, and the parts go on by reference, not as a copy.
CConvertedName CNormalizeName::MakeUniqueParts(KindPath path, Identifiers& parts, const Yve::U8CString& name,
                                               std::string_view qualifier, uint64_t flags)
{
    return UniqueNameMaker(*this).MakeUnique(std::move(path), parts, name, qualifier, flags);
}

bool CNormalizeName::NumberedCandidate(const Yve::U8CString& base, const Yve::U8CString& suffix, uint16_t limit,
                                       Yve::U8CString& candidate)
{
    return UniqueNameMaker(*this).NumberedCandidate(base, suffix, limit, candidate);
}
