#pragma once
// Unique names for the identifier converter: the dotted target name made
// unique among the names the target has been given so far, by numbered
// suffixes cut to the target's length limit. The converter's MakeUniqueName
// and NumberedCandidate come here.
//
// Two things keep it fast on names met once: the comparison keys of a
// name's outer levels are held per level (the members of one object come one
// after another), and the last level's key is remembered only once that part
// is met again. The keys are the converter's remembered answers; the maker
// only works on them for the call it serves.

#include "naming/CConvertedName.h"

#include "YVEUnicodeString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CNormalizeName;
class Repositary2;
class RememberedAnswers;
struct ConversionScratch;

class UniqueNameMaker
{
public:
    explicit UniqueNameMaker(CNormalizeName& converter);

    // The name made unique, its parts split already; the parts are rewritten
    // to those of the unique name. When no numbered name fits the length
    // limit the name comes back unchanged, nothing is recorded and the
    // converter's LastUniqueNameFailed tells so.
    CConvertedName MakeUnique(std::vector<int> path, std::vector<Yve::U8CString>& parts, const Yve::U8CString& name,
                              std::string_view qualifier, uint64_t flags);
    // The base followed by the suffix, the base cut (by whole code points) so
    // the whole fits the limit when truncating; false when even the suffix
    // alone does not fit.
    bool NumberedCandidate(const Yve::U8CString& base, const Yve::U8CString& suffix, uint16_t limit,
                           Yve::U8CString& candidate);

private:
    void ValidateComparisonKeys();
    // The form under which the target compares a level of a name; valid
    // until the next call. A key made anew is remembered, or with
    // rememberFirstSight false only when the part was met before.
    const Yve::U8CString& ComparisonKey(const Yve::U8CString& part, int code, bool rememberFirstSight = true);
    // ComparisonKey for a level of a name made unique, given again without
    // a lookup when the level is the one the last name had there. The
    // caller validates the key cache first.
    const Yve::U8CString& LevelComparisonKey(size_t level, const Yve::U8CString& part, int code);

    CNormalizeName& m_Converter;
    RememberedAnswers& m_Remembered;
    ConversionScratch& m_Scratch;
    Repositary2& m_TargetRepository;
    const Repositary2& m_SourceRepository;
};
