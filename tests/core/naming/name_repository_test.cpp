// The name repository: layouts, name spaces, keys and recorded names.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

// Builds a repository already initialised for one DBMS. The default quoted case 3 keeps keys
// case-sensitive and 4 makes them collide across case, as the case test below shows. Each call
// returns a separate repository by value, so no test sees another's records.
Repositary2 Repository(int64_t kind, int64_t subType = -1, int quotedCase = 3, bool openEdge = false)
{
    Repositary2 repository;
    repository.Init(YVDBMakeVersionInfo(kind, subType), quotedCase, openEdge);
    return repository;
}

using Names = std::vector<Yve::U8CString>;

} // namespace

TEST(NameRepository, KeysMarkEachLevelAndAppendTheQualifier)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    // The old text is there to show that GetValidKey replaces the output string instead of
    // appending to it.
    Yve::U8CString key("old");
    // Each level adds "_/", its kind, "/_" and its name, with nothing further between levels: 36
    // with dbo gives "_/36/_dbo", then 0 with Orders gives "_/0/_Orders". An empty qualifier
    // leaves out the "|" as well.
    EXPECT_TRUE(repository.GetValidKey({36, 0}, {"dbo", "Orders"}, key, ""));
    EXPECT_EQ(key, "_/36/_dbo_/0/_Orders");
    repository.GetValidKey({36, 0}, {"dbo", "Orders"}, key, "view");
    EXPECT_EQ(key, "_/36/_dbo_/0/_Orders|view");
    // A negative kind is a legal level and is written with its sign.
    repository.GetValidKey({-1}, {"x"}, key, "");
    EXPECT_EQ(key, "_/-1/_x");
}

// Each case records one object under one kind, then asks for the same path under another. Whether
// the probe finds it depends on the group of the probed kind, so the relation need not be
// symmetric: on PostgreSQL a stored 7 answers a probe for 6, but a stored 6 does not answer a
// probe for 7.
TEST(NameRepository, NameSpacesDecideWhatCollides)
{
    const struct
    {
        int64_t dbms;
        int64_t subType;
        int storedKind;
        int probedKind;
        // The kind of the record that answers, which may differ from the probed kind; -1 means the
        // name is free for the probed kind.
        int foundKind;
    } cases[] = {
        {YVDB_DB_ORA, -1, 0, 2, 0}, // table and view share a name space
        {YVDB_DB_ORA, -1, 0, 33, -1}, // an index has its own
        {YVDB_DB_ORA, -1, 21, 33, 21}, // primary keys and indexes share one
        {YVDB_DB_POSTGRESQL, -1, 7, 6, 7}, // a procedure collides with a function
        {YVDB_DB_POSTGRESQL, -1, 6, 7, -1}, // but a function's group is {7} alone
        {YVDB_DB_DB2, -1, 0, 36, 0}, // DB2 schema names share the table name space
        {YVDB_DB_MSSQL, -1, 33, 21, -1}, // SQL Server: key and index apart
        {YVDB_DB_MSSQL, -1, 22, 0, 22}, // constraints share the table name space
        {YVDB_DB_SYBASE, 2, 0, 2, 0}, // Sybase ASA layout: tables and views
        {YVDB_DB_SYBASE, 2, 0, 5, -1}, // sequences apart
        {YVDB_DB_SYBASE, 1, 0, 5, 0}, // ASE takes the default layout
        {YVDB_DB_INFORMIX, -1, 3, 0, 3}, // Informix synonyms share the table name space
    };
    for (const auto& item : cases) {
        Repositary2 repository = Repository(item.dbms, item.subType);
        // The outer levels 38 and 36 are the same in store and probe, so the kind of the last
        // level alone decides the outcome. The reasons value 4 is there to check that it comes
        // back together with the name.
        repository.SetObject({38, 36, item.storedKind}, {"db", "s", "N"}, {"T", 4}, "");
        CConvertedName found;
        const int kind = repository.GetObjectType({38, 36, item.probedKind}, {"db", "s", "N"}, found, "");
        EXPECT_EQ(kind, item.foundKind) << item.dbms << "/" << item.storedKind << "/" << item.probedKind;
        // The two lookups have to agree: GetObjectStr succeeds exactly where GetObjectType returns
        // something other than -1.
        EXPECT_EQ(repository.GetObjectStr({38, 36, item.probedKind}, {"db", "s", "N"}, found, ""),
                  item.foundKind != -1);
        if (item.foundKind != -1) {
            EXPECT_EQ(found.name, "T");
            EXPECT_EQ(found.reasons, 4u);
        }
    }
}

// Two settings can make keys ignore case: the quoted case handed to Init, and the identifier case
// set afterwards. Either one at 4 is enough.
TEST(NameRepository, CaseInsensitiveKeysCollideOnlyUnderCaseFour)
{
    Repositary2 sensitive = Repository(YVDB_DB_ORA, -1, 3);
    sensitive.SetObject({36, 0}, {"s", "Orders"}, {"x", 0}, "");
    CConvertedName found;
    EXPECT_FALSE(sensitive.GetObjectStr({36, 0}, {"s", "ORDERS"}, found, ""));

    Repositary2 byQuotedCase = Repository(YVDB_DB_ORA, -1, 4);
    byQuotedCase.SetObject({36, 0}, {"s", "Orders"}, {"x", 0}, "");
    EXPECT_TRUE(byQuotedCase.GetObjectStr({36, 0}, {"S", "ORDERS"}, found, ""));

    Repositary2 byIdentifierCase = Repository(YVDB_DB_ORA, -1, 3);
    // Init got 3 here, so the match below comes from this call. It is made before anything is
    // recorded, so that both the record and the probe fall under the new setting.
    byIdentifierCase.SetIdentifierCase(4);
    byIdentifierCase.SetObject({36, 0}, {"s", "straße"}, {"x", 0}, "");
    // The ß stays as it is in the upper-case probe while the ASCII letters around it change, so a
    // multi-byte letter has to pass through the case handling intact.
    EXPECT_TRUE(byIdentifierCase.GetObjectStr({36, 0}, {"S", "STRAßE"}, found, ""));
}

TEST(NameRepository, AQualifierSeparatesKeys)
{
    Repositary2 repository = Repository(YVDB_DB_SYBASE, 1);
    repository.SetObject({36, 40}, {"s", "a"}, {"x", 0}, "view");
    CConvertedName found;
    // An empty qualifier is a value of its own and not a wildcard: it does not find what was
    // recorded under "view".
    EXPECT_FALSE(repository.GetObjectStr({36, 40}, {"s", "a"}, found, ""));
    EXPECT_FALSE(repository.GetObjectStr({36, 40}, {"s", "a"}, found, "other"));
    EXPECT_TRUE(repository.GetObjectStr({36, 40}, {"s", "a"}, found, "view"));
}

TEST(NameRepository, MisshapenPathsAreRefused)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    // Filled beforehand so that the last check can show that the failed lookups leave the caller's
    // name untouched.
    CConvertedName found{"unchanged", 9};
    // Two kinds with one name do not form a path. SetObject reports this by its return value and
    // records nothing.
    EXPECT_FALSE(repository.SetObject({36, 0}, {"s"}, {"x", 0}, ""));
    EXPECT_EQ(repository.GetRecordCount(), 0u);
    EXPECT_FALSE(repository.GetObjectStr({36, 0}, {"s"}, found, ""));
    EXPECT_EQ(repository.GetObjectType({}, {}, found, ""), -1);
    // This path is well formed, one kind with one name; it finds nothing because the kind belongs
    // to no group in this layout.
    EXPECT_EQ(repository.GetObjectType({41}, {"c"}, found, ""), -1); // 41 is in no Oracle group
    EXPECT_EQ(found.name, "unchanged");
}

// Init picks the layout from the DBMS, and the layout fixes both the groups used for collisions
// and the structure relations. A kind the layout does not know gives an empty set, not an error.
TEST(NameRepository, GroupsAndStructurePerLayout)
{
    EXPECT_TRUE(Repository(YVDB_DB_ORA).GetGroup(41).empty());
    EXPECT_EQ(Repository(YVDB_DB_CS).GetGroup(41), std::set<int>{41});
    // The group of 6 holds 7 while the group of 7 holds itself alone. This is what makes the
    // PostgreSQL cases of the name space test one-sided.
    EXPECT_EQ(Repository(YVDB_DB_POSTGRESQL).GetGroup(6), (std::set<int>{6, 7}));
    EXPECT_EQ(Repository(YVDB_DB_POSTGRESQL).GetGroup(7), std::set<int>{7});
    EXPECT_EQ(Repository(YVDB_DB_ORA).GetStructure().FindRelations(23), std::set<int>{});
    EXPECT_EQ(Repository(YVDB_DB_ORA).GetStructure().FindRelations(17), (std::set<int>{0, 12}));
    EXPECT_EQ(Repository(YVDB_DB_MSSQL).GetStructure().FindRelations(33), std::set<int>{0});
    EXPECT_EQ(Repository(YVDB_DB_MySQL).GetStructure().FindRelations(22), std::set<int>{36});
    EXPECT_TRUE(Repository(YVDB_DB_PERVASIVE).GetStructure().FindRelations(0).empty());
    // The last argument opens the edge for this layout, and kind 36 then has no relations.
    EXPECT_TRUE(Repository(YVDB_DB_PROGRESS, -1, 3, true).GetStructure().FindRelations(36).empty());
    // A later Init forgets the names of the earlier one.
    Repositary2 repository = Repository(YVDB_DB_ORA);
    // One record is made first, so that the zero count after the second Init shows a real removal.
    repository.SetObject({0}, {"t"}, {"t", 0}, "");
    repository.Init(YVDBMakeVersionInfo(YVDB_DB_MSSQL, -1), 3, false);
    EXPECT_EQ(repository.GetRecordCount(), 0u);
}

// A record goes when the removed kind stands on a level of its path. Both column paths contain 17
// and are dropped, while the table path they run through does not and stays: three records become
// one.
TEST(NameRepository, RemovingAKindForgetsEveryPathThroughIt)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    repository.SetObject({36, 0}, {"s", "t"}, {"T", 0}, "");
    repository.SetObject({36, 0, 17}, {"s", "t", "c"}, {"C", 0}, "");
    repository.SetObject({36, 0, 17}, {"s", "t", "d"}, {"D", 0}, "");
    repository.RemoveRecords(17);
    CConvertedName found;
    EXPECT_EQ(repository.GetRecordCount(), 1u);
    EXPECT_TRUE(repository.GetObjectStr({36, 0}, {"s", "t"}, found, ""));
    repository.RemoveRecords(1); // "_/1/_" is not part of "_/17/_" nor of "_/0/_"
    EXPECT_EQ(repository.GetRecordCount(), 1u);
}

// MakeKey is a different format from GetValidKey: each level is its kind, "+" and its name, and
// the levels follow each other directly, so "36+dbo" and "0+T" become "36+dbo0+T".
TEST(NameRepository, MakeKeyAndContainsLower)
{
    EXPECT_EQ(MakeKey({36, 0}, {"dbo", "T"}), "36+dbo0+T");
    EXPECT_EQ(MakeKey({-1}, {"x"}), "-1+x");
    // When the counts of kinds and names differ the result is an empty key, the same as for an
    // empty path. A caller cannot tell the two apart by the key.
    EXPECT_TRUE(MakeKey({36, 0}, {"dbo"}).IsEmpty());
    EXPECT_TRUE(MakeKey({}, {}).IsEmpty());

    // One lower-case ASCII letter is enough. Bytes of multi-byte letters are passed over whatever
    // their case, so É and é both count as not lower.
    EXPECT_TRUE(ContainsLower("Sales"));
    EXPECT_FALSE(ContainsLower("ORDERS_1"));
    EXPECT_FALSE(ContainsLower("ÉCOLE"));
    EXPECT_FALSE(ContainsLower("é")); // multi-byte letters never count
    EXPECT_FALSE(ContainsLower(""));
}

TEST(NameRepository, KindsSharingAPathAreRemovedApart)
{
    // A table and a view of the same name share the path; removing views
    // keeps the table, whichever was recorded first.
    for (const bool tableFirst : {true, false}) {
        // SQL Server is used here, and both orders of recording are tried, so the outcome must not
        // depend on which kind came first on the path.
        Repositary2 repository = Repository(YVDB_DB_MSSQL);
        const CConvertedName table{"T", 0};
        const CConvertedName view{"V", 0};
        if (tableFirst)
            repository.SetObject({36, 0}, {"s", "n"}, table, "");
        repository.SetObject({36, 2}, {"s", "n"}, view, "");
        if (!tableFirst)
            repository.SetObject({36, 0}, {"s", "n"}, table, "");
        // The second SetObject adds a record, because its kind differs from the one already on the
        // path. Recording the same kind again would replace the name instead.
        ASSERT_EQ(repository.GetRecordCount(), 2u);
        repository.RemoveRecords(2);
        EXPECT_EQ(repository.GetRecordCount(), 1u) << tableFirst;
        CConvertedName found;
        // The surviving record must still answer with its own kind and name, even when the removed
        // view was the first one recorded on the path.
        EXPECT_EQ(repository.GetObjectType({36, 0}, {"s", "n"}, found, ""), 0) << tableFirst;
        EXPECT_EQ(found.name, "T");
        // Removing the last kind empties the path itself, so the lookup below fails instead of
        // meeting a path without records.
        repository.RemoveRecords(0);
        EXPECT_EQ(repository.GetRecordCount(), 0u);
        EXPECT_FALSE(repository.GetObjectStr({36, 0}, {"s", "n"}, found, ""));
    }
}

// The generation tells whether a name found earlier may still be relied on: while it is unchanged,
// earlier successful lookups still hold. It may move without a visible change, but it must not
// stand still when an answer could differ.
TEST(NameRepository, TheGenerationMovesWhenAFoundNameMayChange)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    repository.SetObject({36, 0}, {"s", "t"}, {"T", 0}, "");
    const uint64_t recorded = repository.GetGeneration();
    // A new path answers only what found nothing before.
    repository.SetObject({36, 0}, {"s", "u"}, {"U", 0}, "");
    EXPECT_EQ(repository.GetGeneration(), recorded);
    // The same path and kind with a new name: whoever looked up "T" before now holds an outdated
    // answer.
    repository.SetObject({36, 0}, {"s", "t"}, {"T2", 0}, "");
    EXPECT_NE(repository.GetGeneration(), recorded);
    const uint64_t replaced = repository.GetGeneration();
    repository.SetObject({36, 2}, {"s", "t"}, {"V", 0}, ""); // another kind on a known path
    EXPECT_NE(repository.GetGeneration(), replaced);
    const uint64_t added = repository.GetGeneration();
    // There is no record with kind 17 here, yet the generation moves: a removal counts as a
    // possible change whether or not it drops something.
    repository.RemoveRecords(17);
    EXPECT_NE(repository.GetGeneration(), added);
}

TEST(NameRepository, ManyPathsAreFoundAfterTheRepositoryMovesAndForgottenAfterInit)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    // Far longer than the other names, so that the 400 indexes divisible by 50 mix long names in
    // among the short ones.
    const std::string longName(300, 'n');
    // The index at the end keeps all names distinct: 100 gives 300 letters and "100", 101 gives
    // "t101". The result is a temporary string, so the c_str() pointers taken from it below are
    // valid only until the end of the expression that uses them.
    auto nameOf = [&](int index) { return (index % 50 == 0 ? longName : "t") + std::to_string(index); };
    for (int index = 0; index < 20000; ++index)
        ASSERT_TRUE(repository.SetObject({36, 0}, {"s", nameOf(index).c_str()}, {nameOf(index).c_str(), 0}, ""));
    // From here on only the new object is used. All 20,000 lookups must work on it, so nothing the
    // records depend on may stay behind in the old one.
    Repositary2 moved = std::move(repository);
    CConvertedName found;
    for (int index = 0; index < 20000; ++index) {
        ASSERT_TRUE(moved.GetObjectStr({36, 0}, {"s", nameOf(index).c_str()}, found, "")) << index;
        EXPECT_EQ(found.name, nameOf(index).c_str());
    }
    // Init must also work on a repository that received its contents by a move. The steps below
    // show that an old path is gone and that the same path can be recorded anew with another name.
    moved.Init(YVDBMakeVersionInfo(YVDB_DB_ORA, -1), 3, false);
    EXPECT_FALSE(moved.GetObjectStr({36, 0}, {"s", "t1"}, found, ""));
    EXPECT_TRUE(moved.SetObject({36, 0}, {"s", "t1"}, {"again", 0}, ""));
    EXPECT_TRUE(moved.GetObjectStr({36, 0}, {"s", "t1"}, found, ""));
    EXPECT_EQ(found.name, "again");
}

// A name may hold any byte. Each pair below moves a piece of text across one
// boundary of a path (between two levels, or between the last level and the
// qualifier): "X<piece>Y" then "Z" against "X" then "Y<piece>Z". A key that
// joined the parts with a separator a name can hold would make the two one
// path, and the second object would be given the first one's name.
TEST(NameRepository, NoByteANameHoldsLetsTwoPathsShareAKey)
{
    // The null byte needs the constructor with a length, since a plain literal would end at it.
    // Several pieces copy the text GetValidKey writes between parts, such as "_/0/_" and "|". The
    // empty piece covers a plain shift of letters: "XY", "Z" against "X", "YZ".
    const std::string pieces[] = {"",         std::string("\0", 1),
                                  "\x01",     "\x1f",
                                  "\x1f\x1f", "\x7f",
                                  "|",        ":",
                                  "1:",       "9:",
                                  "_/",       "/_",
                                  "_/0/_",    "_/17/_|",
                                  "\xc3\xa9"};
    // Kinds and plain names run in parallel, one pair per level. Four levels and a qualifier give
    // four boundaries to test.
    const std::vector<int> kinds{38, 36, 0, 17};
    const std::vector<std::string> plain{"d", "s", "t", "c"};
    for (const int quotedCase : {3, 4}) {
        for (const std::string& piece : pieces) {
            // Boundary b lies after level b; the last one before the qualifier.
            for (size_t boundary = 0; boundary < kinds.size(); ++boundary) {
                // Both paths start from the same plain names, so they differ only in the two parts
                // beside the boundary.
                std::vector<std::string> first = plain;
                std::vector<std::string> second = plain;
                std::string firstQualifier = "q";
                std::string secondQualifier = "q";
                // For the last boundary, after level 3, the part that follows is the qualifier.
                // The references stay valid because neither vector changes its size afterwards.
                std::string& firstNext = boundary + 1 < kinds.size() ? first[boundary + 1] : firstQualifier;
                std::string& secondNext = boundary + 1 < kinds.size() ? second[boundary + 1] : secondQualifier;
                // With the key text of GetValidKey, boundary 1 and the piece "_/0/_" would give
                // "X_/0/_Y_/0/_Z" for both paths: in the first path the piece comes before the
                // real marker, in the second after it. The records therefore have to be told apart
                // by more than that text.
                first[boundary] = "X" + piece + "Y";
                firstNext = "Z";
                second[boundary] = "X";
                secondNext = "Y" + piece + "Z";
                // Passes the std::string itself, because going through c_str() would cut the text
                // at a null byte and the case would no longer test it.
                auto names = [](const std::vector<std::string>& texts) {
                    Names list;
                    for (const std::string& text : texts)
                        list.emplace_back(text);
                    return list;
                };
                SCOPED_TRACE(::testing::Message() << "case " << quotedCase << ", boundary " << boundary << ", piece "
                                                  << ::testing::PrintToString(piece));
                // A new repository for each combination, so that the count of two below can come
                // only from these two paths.
                Repositary2 repository = Repository(YVDB_DB_ORA, -1, quotedCase);
                ASSERT_TRUE(repository.SetObject(kinds, names(first), {"first", 1}, firstQualifier));
                ASSERT_TRUE(repository.SetObject(kinds, names(second), {"second", 2}, secondQualifier));
                EXPECT_EQ(repository.GetRecordCount(), 2u);
                CConvertedName found;
                // Looked up after both are recorded: if the paths shared a key, the second
                // SetObject would have replaced this name and "second" would come back.
                ASSERT_TRUE(repository.GetObjectStr(kinds, names(first), found, firstQualifier));
                EXPECT_EQ(found.name, "first");
                ASSERT_TRUE(repository.GetObjectStr(kinds, names(second), found, secondQualifier));
                EXPECT_EQ(found.name, "second");
                EXPECT_EQ(found.reasons, 2u);
            }
        }
    }
}

TEST(NameRepository, RemovingAKindLooksAtTheKindsOfTheLevelsNotAtTheirNames)
{
    Repositary2 repository = Repository(YVDB_DB_ORA);
    // Names and a qualifier that hold the text of a column level's marker.
    repository.SetObject({36, 0}, {"s", "t_/17/_x"}, {"T", 0}, "");
    // Here the marker text sits in an outer name and in the qualifier, while the levels themselves
    // are 36 and 0. A search for "_/17/_" in the joined text would wrongly remove this record.
    repository.SetObject({36, 0}, {"s_/17/_", "u"}, {"U", 0}, "_/17/_");
    repository.SetObject({36, 0, 17}, {"s", "t", "c"}, {"C", 0}, "");
    repository.SetObject({-1, 40}, {"x", "a"}, {"A", 0}, "");
    repository.RemoveRecords(17);
    // Four records were made and one of them, the column, has 17 as the kind of a level.
    EXPECT_EQ(repository.GetRecordCount(), 3u);
    CConvertedName found;
    EXPECT_TRUE(repository.GetObjectStr({36, 0}, {"s", "t_/17/_x"}, found, ""));
    EXPECT_TRUE(repository.GetObjectStr({36, 0}, {"s_/17/_", "u"}, found, "_/17/_"));
    EXPECT_FALSE(repository.GetObjectStr({36, 0, 17}, {"s", "t", "c"}, found, ""));
    // A negative kind on an outer level.
    repository.RemoveRecords(-1);
    EXPECT_EQ(repository.GetRecordCount(), 2u);
    EXPECT_FALSE(repository.GetObjectStr({-1, 40}, {"x", "a"}, found, ""));
    // Both records left have 36 on their outer level, so a removal by an outer kind takes the
    // tables below it too.
    repository.RemoveRecords(36);
    EXPECT_EQ(repository.GetRecordCount(), 0u);
}
