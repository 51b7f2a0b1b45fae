// Unique names: numbered suffixes until the target has not given the name yet.

#include "naming/UniqueNameMaker.h"

#include "naming/CNormalizeName.h"

#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/IdentifierNormalisation.h"
#include "registry/NamingHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <string>

namespace {

constexpr const char* kConstraintTable = "1_CONSTRAINT_TABLE";

const OptionName kQuoteIdentifiers("QUOTE_IDENTIFIERS");

using YVDBNamingHelpers::IsMySqlFamily;
using YVDBNamingHelpers::kEmptyLevel;

} // namespace

// Everything here is a reference into the converter, so the converter must outlive the maker, and
// answers remembered in one call serve the next.
UniqueNameMaker::UniqueNameMaker(CNormalizeName& converter)
    : m_Converter(converter)
    , m_Remembered(converter.m_Remembered)
    , m_Scratch(converter.m_Scratch)
    , m_TargetRepository(converter.m_TargetRepository)
    , m_SourceRepository(converter.m_SourceRepository)
{
}

void UniqueNameMaker::ValidateComparisonKeys()
{
    m_Remembered.comparisonKeys.Validate(m_Converter.m_Source.get(), m_Converter.m_Target.get(),
                                         m_Converter.m_ReservedWordTemplate, m_Converter.m_DatabaseLocale);
}

// A key is the part prepared for the target and then normalised by the target's rules. The
// reference may point into the key cache or at the shared scratch string, so a caller who needs
// two keys at once has to copy the first.
const Yve::U8CString& UniqueNameMaker::ComparisonKey(const Yve::U8CString& part, int code, bool rememberFirstSight)
{
    ValidateComparisonKeys();
    if (const Yve::U8CString* known = m_Remembered.comparisonKeys.Find(code, part))
        return *known;
    // The target's rules are asked once for the keys made under the same settings.
    if (m_Remembered.comparisonRulesEpoch != m_Remembered.comparisonKeys.GetEpoch()) {
        m_Remembered.comparisonRules =
            ReadNormalisationRules(m_Converter.m_Target, std::shared_ptr<IYVDBDatabaseInfo2>());
        m_Remembered.comparisonRulesEpoch = m_Remembered.comparisonKeys.GetEpoch();
    }
    const Yve::U8CString prepared =
        m_Converter.Prepare(part, static_cast<uint64_t>(static_cast<int64_t>(code)), m_Converter.m_Target, 0, true);
    Yve::U8CString key = NormalizeIdentifier(prepared.c_str(), m_Remembered.comparisonRules);
    // Preparing may refresh the locale; keys are remembered under the settings they were made with.
    ValidateComparisonKeys();
    if (!rememberFirstSight && !m_Remembered.comparisonKeys.SeenBefore(code, part)) {
        // The next key that is not remembered overwrites this string.
        m_Scratch.unrememberedKey = std::move(key);
        return m_Scratch.unrememberedKey;
    }
    return m_Remembered.comparisonKeys.Store(code, part, key);
}

const Yve::U8CString& UniqueNameMaker::LevelComparisonKey(size_t level, const Yve::U8CString& part, int code)
{
    // Growing the list can move the keys already held, so MakeUnique sizes it before it takes the
    // address of any of them.
    if (m_Remembered.levelKeys.size() <= level)
        m_Remembered.levelKeys.resize(level + 1);
    RememberedAnswers::LevelKey& held = m_Remembered.levelKeys[level];
    // The part is compared by its exact bytes, so a spelling that differs only in case is a miss
    // here and goes through ComparisonKey.
    if (held.epoch == m_Remembered.comparisonKeys.GetEpoch() && held.code == code && held.part.bytes() == part.bytes())
        return held.key;
    const Yve::U8CString& key = ComparisonKey(part, code);
    held.key = key;
    held.part = part;
    held.code = code;
    // The epoch is read after ComparisonKey, which may have validated the cache under changed
    // settings; an epoch read earlier could belong to the old ones.
    held.epoch = m_Remembered.comparisonKeys.GetEpoch();
    return held.key;
}

bool UniqueNameMaker::NumberedCandidate(const Yve::U8CString& base, const Yve::U8CString& suffix, uint16_t limit,
                                        Yve::U8CString& candidate)
{
    // Without truncation the limit plays no part, and a candidate is always given.
    if (!m_Converter.m_TruncateToMaxLength) {
        candidate = base + suffix;
        return true;
    }
    const CNormalizeName::Operation operation(m_Converter);
    if (m_Converter.TargetVersion().dbType == YVDB_DB_POSTGRESQL) {
        // The PostgreSQL limit counts bytes: keep whole code points of the base.
        if (suffix.GetByteLength() > limit)
            return false;
        const size_t room = limit - suffix.GetByteLength();
        const std::string& bytes = base.bytes();
        // Cutting in the middle of a code point backs up to its start. With limit 5 and suffix
        // "2", the 5-byte base "abcé" has room for 4 bytes; byte 4 is the second half of "é", so
        // end drops to 3 and the candidate is "abc2".
        size_t end = bytes.size() <= room ? bytes.size() : room;
        while (end > 0 && end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            --end;
        candidate = Yve::U8CString(bytes.data(), end) + suffix;
        return true;
    }
    const int suffixLength = suffix.GetLength();
    // A suffix exactly as long as the limit still passes and stands alone, the base cut to
    // nothing.
    if (suffixLength > limit)
        return false;
    // With limit 10, a base of 12 and suffix "12", the first 8 characters of the base are kept.
    if (base.GetLength() + suffixLength > limit)
        candidate = base.Left(limit - suffixLength) + suffix;
    else
        candidate = base + suffix;
    return true;
}

// Works in three stages: find the comparison key of each level, try the name and then its numbered
// forms against the target repository, and record and prepare the one that is kept. The path is a
// copy because its last code may be exchanged on the way, while the caller's parts are rewritten
// in place.
CConvertedName UniqueNameMaker::MakeUnique(std::vector<int> path, std::vector<Yve::U8CString>& parts,
                                           const Yve::U8CString& name, std::string_view qualifier, uint64_t flags)
{
    // Cleared on each call, so the flag speaks only of the latest name.
    m_Converter.m_UniqueNameFailed = false;
    if (path.empty())
        return {name, 0};
    const DB_VERSION_INFO sourceVersion = m_Converter.SourceVersion();
    const DB_VERSION_INFO targetVersion = m_Converter.TargetVersion();
    const int64_t source = sourceVersion.dbType;
    const int64_t target = targetVersion.dbType;

    const uint16_t limit = static_cast<uint16_t>(
        GetDBMSMaxIdentifierSize(static_cast<uint64_t>(static_cast<int64_t>(path.back())), targetVersion, ""));

    // Outer levels the name leaves out are filled with empty ones so that parts and codes line up.
    // For a path of three codes whose second is 36 and a single part, the first insert makes two
    // parts and the second makes three.
    if (parts.size() < path.size() && (path[0] == 36 || path[0] == 38)) {
        parts.insert(parts.begin(), kEmptyLevel);
        if (path.size() > 1 && path[1] == 36 && path.size() == parts.size() + 1)
            parts.insert(parts.begin() + 1, kEmptyLevel);
    }
    // Parts that still do not match the codes cannot be looked up level by level; the name goes
    // back unchanged and unrecorded.
    if (parts.size() != path.size())
        return {name, 0};

    Yve::U8CString base = parts.back();
    CConvertedName working;
    // With the option at 1 the first lookup compares the parts as they are written, without
    // normalising them.
    const bool quoteIdentifiers = m_Converter.SourceInt(kQuoteIdentifiers) == 1;

    // The comparison key of each level, by address: the outer levels' keys
    // are held per level, the last one in the key cache, so the first
    // lookup copies none of them.
    static const Yve::U8CString constraintTableKey(kConstraintTable);
    static const Yve::U8CString noKey;
    std::vector<const Yve::U8CString*>& keys = m_Scratch.uniqueKeyRefs;
    keys.resize(parts.size());
    if (!quoteIdentifiers) {
        ValidateComparisonKeys();
        // Held keys stay put while the keys of the levels are found.
        if (m_Remembered.levelKeys.size() < parts.size())
            m_Remembered.levelKeys.resize(parts.size());
    }
    // The last level differs from name to name: its key is looked up as it
    // is, and remembered only once it is met again, since most last levels
    // are met once.
    for (size_t level = 0; level < parts.size(); ++level)
        keys[level] = quoteIdentifiers            ? &parts[level]
                      : level + 1 == parts.size() ? &ComparisonKey(parts[level], path[level], false)
                                                  : &LevelComparisonKey(level, parts[level], path[level]);

    // In the MySQL family a primary key or index not found under its own code goes on under the
    // other one, which then serves the lookups, the record and the final preparation.
    if (IsMySqlFamily(target) && !m_TargetRepository.GetObjectStr(path, keys.data(), working, qualifier)) {
        if (path.back() == YVDB_DBO_INDEX)
            path.back() = YVDB_DBO_PRIMARY_KEY;
        else if (path.back() == YVDB_DBO_PRIMARY_KEY)
            path.back() = YVDB_DBO_INDEX;
    }

    const bool sqlServerTarget = target == YVDB_DB_MSSQL;
    const bool keyOrIndex = path.back() == YVDB_DBO_PRIMARY_KEY || path.back() == YVDB_DBO_INDEX;
    // Noted before the exchanges below, so that the caller's kind can be put back for the record.
    const int restoreCode = path.back();

    // SQL Server: keep the code under which the name is already taken, if any.
    auto exchangeKind = [&]() {
        if (!sqlServerTarget || (path.back() != YVDB_DBO_PRIMARY_KEY && path.back() != YVDB_DBO_INDEX))
            return;
        if (m_TargetRepository.GetObjectStr(path, keys.data(), working, qualifier))
            return;
        // The other kind is kept only when the name is found there: a primary key whose name is
        // known as an index is looked up as an index, while a name known as neither keeps its own
        // code.
        const int previous = path.back();
        path.back() = previous == YVDB_DBO_PRIMARY_KEY ? YVDB_DBO_INDEX : YVDB_DBO_PRIMARY_KEY;
        if (!m_TargetRepository.GetObjectStr(path, keys.data(), working, qualifier))
            path.back() = previous;
    };
    // SQL Server: constraint names collide within a schema, whatever their table.
    auto constraintTable = [&]() {
        // Only the key is replaced, not the part, so the name returned keeps its table. In a
        // four-level path, constraint C on T1 and constraint C on T2 of one schema get the same
        // key, and the second is found taken.
        if (sqlServerTarget && keys.size() == 4 && path.back() >= YVDB_DBO_FOREIGN_KEY &&
            path.back() <= YVDB_DBO_COMMENT)
            keys[2] = &constraintTableKey;
    };
    // The exchange comes first because constraintTable tests the last code, which the exchange may
    // have changed.
    exchangeKind();
    constraintTable();
    if (path.size() >= 2 && path[1] == YVDB_DBO_SCHEMA && path.back() == YVDB_DBO_INDEX && source == YVDB_DB_DB2 &&
        (target == YVDB_DB_MSSQL || target == YVDB_DB_MySQL || target == YVDB_DB_POSTGRESQL))
        keys[1] = &noKey;

    // The key of the latest candidate serves its lookup and its record.
    Repositary2::Key& candidateKey = m_Scratch.candidateKey;
    // The first round tries the name as it came; later rounds try numbered forms. The loop ends
    // when a name is free, when its clash is one that is accepted, or when no numbered name fits.
    for (int counter = 1;; ++counter) {
        const int last = path.back();
        m_TargetRepository.BuildKey(path, keys.data(), qualifier, candidateKey);
        bool taken = m_TargetRepository.GetObjectStr(path, candidateKey, working);
        // A clash counts only when the source repository has a group for this kind of object.
        if (taken && !m_SourceRepository.HasGroup(last))
            taken = false;
        // With a target schema set, a schema's name never counts as taken, so several source
        // schemas can keep the same target name.
        if (taken && !m_Converter.m_TargetSchema.IsEmpty())
            taken = last != YVDB_DBO_SCHEMA;
        if (!taken)
            break;

        // The base never takes on a suffix, so the numbering runs T, T2, T3 and not T, T2, T23.
        base = TrimDelimited(base);
        const int found = m_TargetRepository.GetObjectType(path, keys.data(), working, qualifier);
        // Clashes in which the name is kept although it is taken, judged by source, target, the
        // kind asked for and the kind found. An Informix table whose name is held by a synonym
        // keeps it without a number, for instance. For a SQL Server schema the source repository
        // is asked as well, and a name it does not know is accepted.
        const bool accepted =
            (source == YVDB_DB_POSTGRESQL && target == YVDB_DB_ORA && last == YVDB_DBO_TRIGGER &&
             found == YVDB_DBO_FUNCTION) ||
            (target == YVDB_DB_ORA && last == YVDB_DBO_INDEX && found == YVDB_DBO_REFERENCES_CONSTRAINT) ||
            (source == YVDB_DB_DB2 && sourceVersion.subType == 2 && last == YVDB_DBO_TABLE &&
             found == YVDB_DBO_TABLE) ||
            (source == YVDB_DB_INFORMIX && last == YVDB_DBO_TABLE &&
             (found == YVDB_DBO_SYNONYM || found == YVDB_DBO_TABLE)) ||
            (source == YVDB_DB_INFORMIX && last == YVDB_DBO_COLUMN && found == YVDB_DBO_COLUMN) ||
            (source == YVDB_DB_INFORMIX && last == YVDB_DBO_SYNONYM && found == YVDB_DBO_TABLE) ||
            (target == YVDB_DB_MSSQL && last == YVDB_DBO_SCHEMA &&
             (!m_SourceRepository.GetObjectStr(path, keys.data(), working, qualifier) ||
              (source == YVDB_DB_SYBASE &&
               (sourceVersion.subType == 0 || sourceVersion.subType == 2 || sourceVersion.subType == 3))));
        // An accepted name is still recorded and prepared below, just as a free one is.
        if (accepted)
            break;

        Yve::U8CString candidate;
        // The number is one more than the counter, so the first clash gives "2". With limit 1 the
        // ninth clash asks for "10", which does not fit; when truncating, this is what ends a
        // search that finds no free name.
        if (!NumberedCandidate(base, std::to_string(counter + 1).c_str(), limit, candidate)) {
            // No numbered name fits the limit: fail rather than search on.
            m_Converter.m_UniqueNameFailed = true;
            return {name, 0};
        }
        working.reasons |= CNormalizeName::kReasonMadeUnique;
        // The candidate goes in bare; it is prepared for the target only after the loop, once the
        // choice is final.
        parts.back() = candidate;
        // Each key is copied: the next one found may replace the last.
        std::vector<Yve::U8CString>& heldKeys = m_Scratch.uniqueKeys;
        // Sized before the addresses are taken, since growing the vector inside the loop below
        // would leave earlier pointers dangling.
        heldKeys.resize(parts.size());
        for (size_t level = 0; level < parts.size(); ++level) {
            // Unlike in the first lookup, the last level's key is remembered at once here.
            heldKeys[level] = ComparisonKey(parts[level], path[level]);
            keys[level] = &heldKeys[level];
        }
        // All key pointers were just rebuilt and the name is a new one, so both SQL Server
        // adjustments have to be made again before the next lookup.
        exchangeKind();
        constraintTable();
    }

    // The lookups may have run under the other kind, but the name is recorded and prepared under
    // the one noted before them.
    if (sqlServerTarget && keyOrIndex)
        path.back() = restoreCode;
    // The record takes the name; only the reasons are wanted here on.
    const uint64_t reasons = working.reasons;
    // The key is moved out of the scratch, which is fine because the next call builds it anew
    // before reading it.
    m_TargetRepository.SetObject(path, std::move(candidateKey), std::move(working));
    // Quoting replaces the caller's flags altogether rather than adding to them.
    const uint64_t prepareFlags = quoteIdentifiers ? CNormalizeName::kPrepareAlwaysEnclose : flags;
    // Only the last part is prepared here; the outer ones are joined as they stand in parts.
    parts.back() = m_Converter.Prepare(parts.back(), static_cast<uint64_t>(static_cast<int64_t>(path.back())),
                                       m_Converter.m_Target, prepareFlags, true);
    return {CNormalizeName::GetIdentidierName(parts), reasons};
}
