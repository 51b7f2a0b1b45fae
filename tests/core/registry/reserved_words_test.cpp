// Reserved-word lists: their sizes, how a DBMS chooses its list, and the
// whole-word comparison without regard to case.
#include "IdentityTestSupport.h"

#include "registry/ReservedWords.h"

#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Walks a list up to its closing null pointer, so the argument must not be null and the list must
// be terminated. Repeated words collapse in the set: a list of 100 entries with one word twice
// yields 99, which exposes the repetition.
size_t distinctWords(const char* const* words)
{
    std::set<std::string> distinct;
    for (; *words != nullptr; ++words)
        distinct.insert(*words);
    return distinct.size();
}

// Folds only the 26 ASCII letters and leaves digits, '$', '_' and '-' alone. Unlike tolower it
// does not depend on the current locale, so the probes are the same wherever the test runs.
std::string lowerAscii(const char* word)
{
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

TEST(ReservedWordLists, EachListHoldsItsNumberOfDistinctWords)
{
    struct Row
    {
        const char* name;
        const char* const* words;
        // Number of different words, without the closing null pointer.
        size_t count;
    };
    const Row rows[] = {
        {"DB2", g_DB2ReservedWords, 123},
        {"NuoDB", g_NuoDBReservedWords, 123},
        {"HiRDB", g_HiRDBReservedWords, 307},
        {"Oracle", g_OraReservedWords, 181},
        {"MSSQL", g_MSSQLReservedWords, 181},
        {"ASE", g_ASEReservedWords, 3},
        {"ASA", g_ASAReservedWords, 208},
        {"MySQL", g_MySQLReservedWords, 347},
        {"MariaDB", g_MariaDBReservedWords, 375},
        {"GBase", g_GBaseReservedWords, 342},
        {"Ingres", g_IngresReservedWords, 340},
        {"Pervasive", g_PervasiveReservedWords, 225},
        {"EnterpriseDB PPAS", g_EnterpriseDBPPASReservedWords, 98},
        {"EnterpriseDB PPSS", g_EnterpriseDBPPSSReservedWords, 98},
        {"Greenplum", g_GreenplumReservedWords, 99},
        {"vPostgres", g_VPostgresReservedWords, 96},
        {"Redshift", g_RedshiftReservedWords, 97},
        {"Solid", g_SolidReservedWords, 92},
        {"ANTs", g_ANTSReservedWords, 92},
        {"PostgreSQL", g_PostgreReservedWords, 100},
        {"HP NonStop", g_HPNonStopReservedWords, 351},
        {"Vertica", g_VerticaAnalyticDatabaseReservedWords, 351},
        {"Neoview", g_NeoviewReservedWords, 352},
        {"Splice Machine", g_SpliceMachineReservedWords, 349},
        {"Teradata", g_TeradataReservedWords, 721},
        {"SeaBase", g_SeaBaseReservedWords, 722},
        {"InterBase", g_InterbaseReservedWords, 220},
        {"Firebird", g_FirebirdReservedWords, 572},
        {"SQR", g_SQRReservedWords, 193},
        {"SAP HANA", g_SAPHANAReservedWords, 83},
        {"Progress", g_ProgressReservedWords, 426},
        {"Access", g_AccessReservedWords, 4},
        {"C#", g_CSReservedWords, 1},
        {"Paradox", g_PARADOXReservedWords, 1},
    };
    // Stops the build when a row is added or removed without this number being changed too, so a
    // list cannot drop out of the table unnoticed.
    static_assert(sizeof(rows) / sizeof(rows[0]) == 34, "every list");
    for (const Row& row : rows)
        EXPECT_EQ(distinctWords(row.words), row.count) << row.name;
}

// Lists defined through another: the words added and taken away.
TEST(ReservedWordLists, DerivedListsDifferFromTheirBase)
{
    // The counts above cannot see one word exchanged for another, as the total stays the same.
    // These rows name single words, often with the base list as a counter-check: RANK is missing
    // for MySQL subtype 1 but present for subtype 0.
    struct Row
    {
        const char* what;
        DB_VERSION_INFO identity;
        const char* word;
        bool reserved;
    };
    const Row rows[] = {
        {"MariaDB adds", identity(YVDB_DB_MySQL, 1), "ACCESSIBLE", true},
        {"MariaDB drops", identity(YVDB_DB_MySQL, 1), "RANK", false},
        {"MySQL has", identity(YVDB_DB_MySQL, 0), "RANK", true},
        {"MySQL lacks", identity(YVDB_DB_MySQL, 0), "ACCESSIBLE", false},
        {"GBase drops", identity(YVDB_DB_GBASE), "LEAVE", false},
        {"GBase adds", identity(YVDB_DB_GBASE), "CATALOG", true},
        {"Ingres drops", identity(YVDB_DB_INGRES), "DUAL", false},
        {"GBase keeps", identity(YVDB_DB_GBASE), "DUAL", true},
        {"PostgreSQL adds", identity(YVDB_DB_POSTGRESQL), "LATERAL", true},
        {"PostgreSQL drops", identity(YVDB_DB_POSTGRESQL), "ISNULL", false},
        {"PPAS has", identity(YVDB_DB_ENTERPRISEDB, 1), "ISNULL", true},
        {"Greenplum adds", identity(YVDB_DB_GREENPLUM), "RANGE", true},
        {"vPostgres drops", identity(YVDB_DB_VPOSTGRES), "SYMMETRIC", false},
        {"Solid drops", identity(YVDB_DB_SOLID), "SET", false},
        {"Neoview adds", identity(YVDB_DB_NEOVIEW), "BROWSE", true},
        {"Splice Machine drops", identity(YVDB_DB_SPLICE_MACHINE), "VALUE", false},
        {"HP NonStop has", identity(YVDB_DB_HPNonStop), "VALUE", true},
        {"SeaBase adds", identity(YVDB_DB_SEABASE), "MESSAGE_TEXT", true},
        {"Teradata lacks", identity(YVDB_DB_TERADATA), "MESSAGE_TEXT", false},
        {"SQR drops", identity(YVDB_DB_SQR), "ACCESS", false},
        {"InterBase has", identity(YVDB_DB_INTERBASE), "ACCESS", true},
        {"HiRDB adds", identity(YVDB_DB_HIRDB), "ASUTIME", true},
        {"HiRDB keeps", identity(YVDB_DB_HIRDB), "END-EXEC", true},
    };
    // Goes through IsReservedWord and not the arrays, so each row also tests that the identity
    // leads to the intended list.
    for (const Row& row : rows)
        EXPECT_EQ(IsReservedWord(row.identity, row.word), row.reserved) << row.what;
}

TEST(ReservedWordLists, ListChoiceByKindAndSubtype)
{
    // Pointers are compared, not contents: this kind uses the very same array as Oracle, and a
    // copy with equal words would fail.
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_ADVANTAGE)), g_OraReservedWords);
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_SYBASE, 1)), g_ASEReservedWords);
    // Of the subtypes tried, 1 alone leads to the short list of three words. The unset subtype
    // goes with the rest to the long one.
    for (int64_t subtype : {-1, 0, 2, 3})
        EXPECT_EQ(GetReservedWords(identity(YVDB_DB_SYBASE, subtype)), g_ASAReservedWords) << subtype;
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_MySQL, 1)), g_MariaDBReservedWords);
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_MySQL, -1)), g_MySQLReservedWords);
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_SingleStoreDB)), g_MySQLReservedWords);
    // An unset subtype takes the PPAS list, subtype 0 the PPSS list. Both have 98 words, so a
    // mix-up would not show in the counts.
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_ENTERPRISEDB, -1)), g_EnterpriseDBPPASReservedWords);
    EXPECT_EQ(GetReservedWords(identity(YVDB_DB_ENTERPRISEDB, 0)), g_EnterpriseDBPPSSReservedWords);
    // The elements are written as int64_t because a braced list in a range-for needs one common
    // type. These kinds have no list, and null is the answer, so a caller must check before
    // walking the result. Note YVDB_DB_MARIADB: the MariaDB list belongs to YVDB_DB_MySQL with
    // subtype 1, not to this kind.
    for (int64_t kind : {int64_t{YVDB_DB_INFORMIX}, int64_t{YVDB_DB_MARIADB}, int64_t{YVDB_DB_MSSQL_GOOGLE_CLOUD_SQL},
                         int64_t{YVDB_DB_SNOWFLAKE}, int64_t{YVDB_DB_COMMON}, int64_t{60}, int64_t{131}, int64_t{-1}})
        EXPECT_EQ(GetReservedWords(identity(kind)), nullptr) << kind;
}

class ReservedWordComparison : public IdentifierLocaleTest
{
};

TEST_F(ReservedWordComparison, WholeWordsWithoutRegardToCase)
{
    const DB_VERSION_INFO oracle = identity(YVDB_DB_ORA, -1, 19, 0);
    EXPECT_TRUE(IsReservedWord(oracle, "select"));
    EXPECT_TRUE(IsReservedWord(oracle, "SeLeCt"));
    // One letter too many here and one too few on the next line: neither a listed word at the
    // start of the text nor the start of a listed word is a match.
    EXPECT_FALSE(IsReservedWord(oracle, "SELECTS"));
    EXPECT_FALSE(IsReservedWord(oracle, "SELEC"));
    // Longer than any listed word, and the list's shortest and longest words.
    EXPECT_FALSE(IsReservedWord(oracle, std::string(300, 'A').c_str()));
    for (const DB_VERSION_INFO& kind : {oracle, identity(YVDB_DB_POSTGRESQL), identity(YVDB_DB_HIRDB)}) {
        const char* const* words = GetReservedWords(kind);
        // Both extremes start from the first entry, so the list must exist and hold at least one
        // word; strlen must not see the closing null pointer. They are worked out from the list
        // itself and follow it when words are added.
        const char* shortest = words[0];
        const char* longest = words[0];
        for (const char* const* word = words; *word; ++word) {
            if (std::strlen(*word) < std::strlen(shortest))
                shortest = *word;
            if (std::strlen(*word) > std::strlen(longest))
                longest = *word;
        }
        // A lookup may turn words away by length before comparing. The shortest and longest words
        // are where a limit that is off by one would lose a real entry.
        EXPECT_TRUE(IsReservedWord(kind, shortest)) << shortest;
        EXPECT_TRUE(IsReservedWord(kind, longest)) << longest;
    }
    EXPECT_FALSE(IsReservedWord(oracle, " SELECT"));
    EXPECT_FALSE(IsReservedWord(oracle, ""));
    // Null is answered with false, like the empty string.
    EXPECT_FALSE(IsReservedWord(oracle, nullptr));
    // A kind whose list is null reserves nothing, so even SELECT is free.
    EXPECT_FALSE(IsReservedWord(identity(YVDB_DB_INFORMIX), "SELECT"));
    EXPECT_FALSE(IsReservedWord(identity(YVDB_DB_MARIADB), "SELECT"));
    EXPECT_TRUE(IsReservedWord(identity(YVDB_DB_MySQL, 1), "select"));

    const DB_VERSION_INFO ase = identity(YVDB_DB_SYBASE, 1);
    EXPECT_TRUE(IsReservedWord(ase, "role"));
    // The list for subtype 1 holds three words and SELECT is not among them, whereas subtype 2 on
    // the next line gets the long list that has it.
    EXPECT_FALSE(IsReservedWord(ase, "SELECT"));
    EXPECT_TRUE(IsReservedWord(identity(YVDB_DB_SYBASE, 2), "SELECT"));

    for (const char* word : {"in", "IN", "In"})
        EXPECT_TRUE(IsReservedWord(identity(YVDB_DB_CS), word)) << word;
    // The list for this kind has a single word, "in", so this also shows that a longer word
    // beginning with it is not taken for it.
    EXPECT_FALSE(IsReservedWord(identity(YVDB_DB_CS), "int"));

    EXPECT_TRUE(IsReservedWord(identity(YVDB_DB_DB2), "end-exec"));
    // Only letter case is forgiven. Hyphen and underscore remain different characters.
    EXPECT_FALSE(IsReservedWord(identity(YVDB_DB_DB2), "END_EXEC"));
    EXPECT_TRUE(IsReservedWord(identity(YVDB_DB_FIREBIRD), "rdb$db_key"));
    // Non-ASCII text never equals an ASCII word.
    EXPECT_FALSE(IsReservedWord(oracle, "S\xC3\x89LECT"));
    // 0xFF never occurs in valid UTF-8, and it is negative where char is signed. A lookup that
    // used the plain char as an index or passed it to a ctype function would go wrong here.
    EXPECT_FALSE(IsReservedWord(oracle, "SELECT\xFF"));
}

// Several threads look words up at once from the process's first lookup
// (CTest runs each case as a process of its own), so they meet while the
// index is built; every answer must still be right.
TEST(ReservedWordLookups, ConcurrentFromFirstUse)
{
    // One question with its known answer. The word is an owned string because it is a changed copy
    // of the list entry.
    struct Probe
    {
        DB_VERSION_INFO identity;
        std::string word;
        bool reserved;
    };
    std::vector<Probe> probes;
    // Several identities may share one array. Remembering the array's address makes each list
    // contribute its probes once, under the first identity that leads to it.
    std::set<const char* const*> lists;
    for (int64_t kind = 0; kind <= 130; ++kind) {
        for (int64_t subtype : {-1, 0, 1, 2, 3}) {
            const DB_VERSION_INFO id = identity(kind, subtype);
            // The preparation calls GetReservedWords alone. An IsReservedWord call here would be
            // the first lookup and would take away the race the threads are meant to run into.
            const char* const* words = GetReservedWords(id);
            // Null is tested before the insert, so it never enters the set. An array already seen
            // makes second false and is skipped.
            if (words == nullptr || !lists.insert(words).second)
                continue;
            for (; *words != nullptr; ++words) {
                // Each word gives two probes: in lower case it must be found, with a blank added
                // it must not. A list of three words thus yields six.
                probes.push_back({id, lowerAscii(*words), true});
                probes.push_back({id, std::string(*words) + " ", false});
            }
        }
    }
    // Without probes the threads would have nothing to ask and the test would pass without
    // checking anything.
    ASSERT_FALSE(probes.empty());

    constexpr std::size_t kThreads = 8;
    std::atomic<std::size_t> ready{0};
    std::atomic<bool> go{false};
    // One vector per thread, all created before the threads start. Each thread appends to its own,
    // so no lock is needed; a shared one would need a mutex.
    std::vector<std::vector<std::string>> wrong(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while threads are starting. The rest
        // is captured by reference and must outlive the join below; the probes are only read.
        threads.emplace_back([&, t] {
            ++ready;
            // Holds every thread at the gate until all have been created, otherwise the first
            // could finish the index before the last one exists.
            while (!go)
                std::this_thread::yield();
            // Each thread starts at another probe, so they ask for different lists first.
            for (std::size_t i = 0; i < probes.size(); ++i) {
                // The offset spreads the starting points evenly and the remainder wraps around.
                // With 800 probes thread 3 starts at 300 and ends at 299, so each thread still
                // asks every question.
                const Probe& probe = probes[(i + t * probes.size() / kThreads) % probes.size()];
                // Mismatches are collected here and reported after the join, on the main thread.
                if (IsReservedWord(probe.identity, probe.word.c_str()) != probe.reserved)
                    wrong[t].push_back(std::to_string(probe.identity.dbType) + "/" +
                                       std::to_string(probe.identity.subType) + " '" + probe.word + "'");
            }
        });
    }
    // Waits until all eight threads have reported in, so that raising go releases them nearly
    // together.
    while (ready < kThreads)
        std::this_thread::yield();
    go = true;
    // Joining also makes the threads' writes to wrong visible here, so the vectors may be read
    // only after this loop.
    for (std::thread& thread : threads)
        thread.join();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    for (std::size_t t = 0; t < kThreads; ++t)
        EXPECT_TRUE(wrong[t].empty()) << "thread " << t << ": " << wrong[t].size() << " wrong answers, first "
                                      << wrong[t].front();
}

} // namespace
