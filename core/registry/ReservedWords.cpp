/*
 * Tests whether a word is reserved in a given DBMS. The identity selects one constant word list,
 * and a lookup table, built from all the lists on first use, groups each list's words by length so
 * that a candidate meets only words of its own length. The address of a list is the key that links
 * the two steps, so a lookup must pass on the very pointer GetReservedWords returned, not a copy
 * of the array. A list the table lacks is still searched, only word by word.
 */
#include "registry/ReservedWords.h"

#include "registry/YVDBDatabaseType.h"

#include "YVEAsciiCharacters.h"

#include <cstring>
#include <unordered_map>
#include <vector>

// The result points into a constant array that lives as long as the program, so callers must not
// free it. Some kinds share a list, and the subtype counts only in the cases that read it.
const char* const* GetReservedWords(DB_VERSION_INFO identity)
{
    switch (identity.dbType) {
    case YVDB_DB_DB2:
        return g_DB2ReservedWords;
    case YVDB_DB_ORA:
    case YVDB_DB_ADVANTAGE:
        return g_OraReservedWords;
    case YVDB_DB_MSSQL:
        return g_MSSQLReservedWords;
    case YVDB_DB_SYBASE:
        // Every Sybase subtype other than Adaptive Server Enterprise, an unknown one included,
        // gets the ASA list. The MySQL and EnterpriseDB cases fall back in the same way.
        return identity.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE ? g_ASEReservedWords : g_ASAReservedWords;
    case YVDB_DB_MySQL:
        return identity.subType == YVDB_MySQL_FOR_MariaDB ? g_MariaDBReservedWords : g_MySQLReservedWords;
    case YVDB_DB_SingleStoreDB:
        return g_MySQLReservedWords;
    case YVDB_DB_PERVASIVE:
        return g_PervasiveReservedWords;
    case YVDB_DB_POSTGRESQL:
        return g_PostgreReservedWords;
    case YVDB_DB_ENTERPRISEDB:
        return identity.subType == YVDB_ENTERPRISEDB_PPSS ? g_EnterpriseDBPPSSReservedWords
                                                          : g_EnterpriseDBPPASReservedWords;
    case YVDB_DB_GREENPLUM:
        return g_GreenplumReservedWords;
    case YVDB_DB_HIRDB:
        return g_HiRDBReservedWords;
    case YVDB_DB_SPLICE_MACHINE:
        return g_SpliceMachineReservedWords;
    case YVDB_DB_ACCESS:
        return g_AccessReservedWords;
    case YVDB_DB_ANTS:
        return g_ANTSReservedWords;
    case YVDB_DB_SOLID:
        return g_SolidReservedWords;
    case YVDB_DB_CS:
        return g_CSReservedWords;
    case YVDB_DB_NEOVIEW:
        return g_NeoviewReservedWords;
    case YVDB_DB_HPNonStop:
        return g_HPNonStopReservedWords;
    case YVDB_DB_VERTICA_ANALYTIC_DATABASE:
        return g_VerticaAnalyticDatabaseReservedWords;
    case YVDB_DB_TERADATA:
        return g_TeradataReservedWords;
    case YVDB_DB_INTERBASE:
        return g_InterbaseReservedWords;
    case YVDB_DB_FIREBIRD:
        return g_FirebirdReservedWords;
    case YVDB_DB_SAP_HANA:
        return g_SAPHANAReservedWords;
    case YVDB_DB_VPOSTGRES:
        return g_VPostgresReservedWords;
    case YVDB_DB_INGRES:
        return g_IngresReservedWords;
    case YVDB_DB_SEABASE:
        return g_SeaBaseReservedWords;
    case YVDB_DB_NUODB:
        return g_NuoDBReservedWords;
    case YVDB_DB_GBASE:
        return g_GBaseReservedWords;
    case YVDB_DB_REDSHIFT:
        return g_RedshiftReservedWords;
    case YVDB_DB_PROGRESS:
        return g_ProgressReservedWords;
    case YVDB_DB_PARADOX:
        return g_PARADOXReservedWords;
    case YVDB_DB_SQR:
        return g_SQRReservedWords;
    default:
        // Kinds without a list end here; IsReservedWord takes the null to mean that no word is
        // reserved.
        return nullptr;
    }
}

namespace {

// The listed words are ASCII, so only A-Z and a-z match without regard to
// case: the locale's rules would leave "index" unmatched under a Turkish one.
bool equalIgnoringAsciiCase(const char* left, const char* right, size_t length)
{
    // Reads length bytes from both sides without looking for a NUL, so the caller must already
    // know that both words are that long.
    for (size_t i = 0; i < length; ++i)
        if (Yve::Ascii::ToUpper(left[i]) != Yve::Ascii::ToUpper(right[i]))
            return false;
    return true;
}

// A list's words by their length: a word is compared only with the words
// as long as it is.
using WordsByLength = std::vector<std::vector<const char*>>;

// Position n of the result holds the words of n bytes, and its size is the longest length plus
// one; a list without words gives an empty index. Only pointers are stored, so the words must
// outlive the index.
WordsByLength indexByLength(const char* const* words)
{
    WordsByLength index;
    for (const char* const* word = words; *word != nullptr; ++word) {
        const size_t length = std::strlen(*word);
        // Grows only for a new longest word: after a first word of 3 bytes the size is 4, and a
        // later word of 2 bytes needs no resize.
        if (index.size() <= length)
            index.resize(length + 1);
        index[length].push_back(*word);
    }
    return index;
}

// Every list GetReservedWords can answer.
const char* const* const kAllLists[] = {
    g_DB2ReservedWords,
    g_NuoDBReservedWords,
    g_HiRDBReservedWords,
    g_OraReservedWords,
    g_MSSQLReservedWords,
    g_ASEReservedWords,
    g_ASAReservedWords,
    g_MySQLReservedWords,
    g_MariaDBReservedWords,
    g_GBaseReservedWords,
    g_IngresReservedWords,
    g_PervasiveReservedWords,
    g_EnterpriseDBPPASReservedWords,
    g_EnterpriseDBPPSSReservedWords,
    g_GreenplumReservedWords,
    g_VPostgresReservedWords,
    g_RedshiftReservedWords,
    g_SolidReservedWords,
    g_ANTSReservedWords,
    g_PostgreReservedWords,
    g_HPNonStopReservedWords,
    g_VerticaAnalyticDatabaseReservedWords,
    g_NeoviewReservedWords,
    g_SpliceMachineReservedWords,
    g_TeradataReservedWords,
    g_SeaBaseReservedWords,
    g_InterbaseReservedWords,
    g_FirebirdReservedWords,
    g_SQRReservedWords,
    g_SAPHANAReservedWords,
    g_ProgressReservedWords,
    g_AccessReservedWords,
    g_CSReservedWords,
    g_PARADOXReservedWords,
};

// The indexes of all lists, built together on the first lookup and constant
// afterwards, so lookups read them without a lock.
const WordsByLength* WordsByLengthOf(const char* const* words)
{
    // A function-local static is initialized once even when several threads arrive together; the
    // later ones wait until it is complete.
    static const std::unordered_map<const char* const*, WordsByLength> indexes = [] {
        std::unordered_map<const char* const*, WordsByLength> built;
        for (const char* const* list : kAllLists)
            built.emplace(list, indexByLength(list));
        return built;
    }();
    const auto found = indexes.find(words);
    // The address stays valid for callers because the map is never changed after it is built.
    return found != indexes.end() ? &found->second : nullptr;
}

} // namespace

bool IsReservedWord(DB_VERSION_INFO identity, const char* word)
{
    const char* const* words = GetReservedWords(identity);
    if (words == nullptr || word == nullptr || *word == '\0')
        return false;
    const size_t length = std::strlen(word);
    const WordsByLength* byLength = WordsByLengthOf(words);
    if (byLength == nullptr) {
        // A list missing from kAllLists: still answered, word by word.
        for (const char* const* listed = words; *listed != nullptr; ++listed)
            if (std::strlen(*listed) == length && equalIgnoringAsciiCase(word, *listed, length))
                return true;
        return false;
    }
    // A word longer than every listed one has no slot, and this test keeps the subscript below in
    // range: with a longest word of 10 bytes the size is 11, so a word of 11 bytes is answered
    // here.
    if (length >= byLength->size())
        return false;
    for (const char* listed : (*byLength)[length])
        if (equalIgnoringAsciiCase(word, listed, length))
            return true;
    return false;
}
