// Unique names and object paths: suffixes, name spaces, accepted collisions,
// recorded paths and fixed targets.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

// Checks how a converter bound to a source and a target database turns object names into names
// that are unique in the target. Every test makes its own converter, so no name is taken at its
// start, and the order of calls inside a test is what produces the collisions. MakeUniqueName is
// fed target names directly and NumberedCandidate is tried alone for the length arithmetic, while
// NormalizeObject starts from a source path and also leaves records in the source repository.
// Results come back as a text plus reason bits that tell why it differs from the input.
DB_VERSION_INFO Kind(int64_t kind, int64_t subType = -1, int64_t major = -1)
{
    return YVDBMakeVersionInfo(kind, subType, major);
}

// The version matters here: the length tests count on the limit of 30 characters that this release
// has.
const DB_VERSION_INFO kOracle11 = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2);

// The count is of repeats, not of bytes: Repeat("é", 30) is 30 letters but 60 bytes in UTF-8,
// which the length tests depend on. A count of 0 or less gives an empty string.
Yve::U8CString Repeat(const char* text, int count)
{
    Yve::U8CString result;
    for (int index = 0; index < count; ++index)
        result += text;
    return result;
}

} // namespace

// Numbering begins at 2, because the first taker keeps the plain name and reports no reason. The
// three calls must share one converter, since a collision exists only against names it handed out
// before.
TEST(UniqueNames, RepeatedNamesGetNumberedSuffixes)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    const char* expected[] = {"dunmereempty.SALES.ORDERS", "dunmereempty.SALES.ORDERS2", "dunmereempty.SALES.ORDERS3"};
    for (int call = 0; call < 3; ++call) {
        // The kinds run parallel to the parts of the name, outermost first: 38 is the database
        // level, 36 the schema and 0 the table.
        const CConvertedName unique = bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.SALES.ORDERS", "", 0);
        EXPECT_EQ(unique.name, expected[call]);
        EXPECT_EQ(unique.reasons, call == 0 ? 0u : CNormalizeName::kReasonMadeUnique);
    }
}

TEST(UniqueNames, NameSpacesOfTheTargetDecideCollisions)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // The answer is ignored; the call is made so that the name is taken as a table for the checks
    // below.
    bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.S.ORDERS", "", 0);
    // Kind 2 draws on the same name space as tables in an Oracle target, so a different kind alone
    // does not free the name.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 2}, "dunmereempty.S.ORDERS", "", 0).name,
              "dunmereempty.S.ORDERS2");
    // Kind 33 has a name space of its own in this target, so the same text is still free there.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 33}, "dunmereempty.S.ORDERS", "", 0).name,
              "dunmereempty.S.ORDERS");
    // A qualifier keeps names apart.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.S.ORDERS", "q", 0).name,
              "dunmereempty.S.ORDERS");
}

TEST(UniqueNames, SuffixesStayWithinTheLimit)
{
    const Yve::U8CString base = Repeat("ABCDEFGHIJ", 3); // 30 characters, the Oracle 11 limit
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    std::vector<Yve::U8CString> names;
    // Eleven calls carry the numbers from none up to 11, past the step from one digit to two where
    // one more letter of the base has to go.
    for (int call = 0; call < 11; ++call)
        names.push_back(bound.converter.MakeUniqueName({36, 0}, Yve::U8CString("S.") + base, "", 0).name);
    EXPECT_EQ(names[0], Yve::U8CString("S.") + base);
    // The base gives way to the suffix: 29 letters and one digit make 30 again. From the tenth
    // name on, 28 letters and two digits do.
    EXPECT_EQ(names[1], Yve::U8CString("S.") + base.Left(29) + "2");
    EXPECT_EQ(names[9], Yve::U8CString("S.") + base.Left(28) + "10");
    EXPECT_EQ(names[10], Yve::U8CString("S.") + base.Left(28) + "11");

    // With truncation off the base stays whole, so the result has 31 characters, one over the
    // limit. The number starts again at 2 because the earlier names were built on shortened bases.
    bound.converter.m_TruncateToMaxLength = false;
    EXPECT_EQ(bound.converter.MakeUniqueName({36, 0}, Yve::U8CString("S.") + base, "", 0).name,
              Yve::U8CString("S.") + base + "2"); // the whole base was never given
}

TEST(UniqueNames, NumberedCandidatesNeverCutALetterAndFailWhenNothingFits)
{
    BoundConverter oracle(Kind(YVDB_DB_MSSQL), kOracle11);
    Yve::U8CString candidate;
    // The Oracle limit is counted in characters: 29 letters and one digit fill the 30, although
    // they take 59 bytes.
    EXPECT_TRUE(oracle.converter.NumberedCandidate(Repeat("é", 30), "2", 30, candidate));
    EXPECT_EQ(candidate, Repeat("é", 29) + "2");
    // The suffix has priority over the base. With a limit of 2, "10" leaves no room for a letter,
    // and that still counts as success.
    EXPECT_TRUE(oracle.converter.NumberedCandidate("ABC", "10", 2, candidate));
    EXPECT_EQ(candidate, "10"); // the suffix alone
    // A suffix is never shortened, as a cut number could repeat one already used; two digits in
    // one place therefore fail.
    EXPECT_FALSE(oracle.converter.NumberedCandidate("ABC", "10", 1, candidate));

    BoundConverter postgres(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    // The PostgreSQL limit is counted in bytes. The suffix takes 1 of the 63, and the 62 left hold
    // 31 two-byte letters.
    EXPECT_TRUE(postgres.converter.NumberedCandidate(Repeat("é", 40), "2", 63, candidate));
    EXPECT_EQ(candidate, Repeat("é", 31) + "2"); // 63 bytes
    EXPECT_TRUE(postgres.converter.NumberedCandidate(Repeat("é", 40), "10", 63, candidate));
    EXPECT_EQ(candidate, Repeat("é", 30) + "10"); // 62 bytes: a 31st letter would make 64
    EXPECT_FALSE(postgres.converter.NumberedCandidate("a", "100", 2, candidate));
}

TEST(UniqueNames, LevelsAreAlignedWithThePath)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // One part for three levels: the part is taken as the innermost one, and the missing outer
    // levels are filled with the placeholder.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0}, "ORDERS", "", 0).name, "dunmereempty.dunmereempty.ORDERS");
    // Four parts cannot be matched to three levels, so the text comes back untouched and without a
    // reason.
    const CConvertedName unchanged = bound.converter.MakeUniqueName({38, 36, 0}, "a.b.c.d", "", 0);
    EXPECT_EQ(unchanged.name, "a.b.c.d");
    EXPECT_EQ(unchanged.reasons, 0u);
    EXPECT_EQ(bound.converter.MakeUniqueName({0, 17}, "c", "", 0).name, "c"); // no placeholder for a table path
}

TEST(UniqueNames, InformixKeepsNamesItsObjectsShare)
{
    BoundConverter bound(Kind(YVDB_DB_INFORMIX), kOracle11);
    // Takes the name for an object of kind 3, so that the table below meets a name already in use.
    bound.converter.MakeUniqueName({38, 36, 3}, "dunmereempty.S.T", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.S.T", "", 0).name, "dunmereempty.S.T");
    // Even the same kind and name a second time gets no number. The target is the same Oracle as
    // in the first test, so it is the Informix source that makes the difference.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.S.T", "", 0).name, "dunmereempty.S.T");
    // The rule reaches down to columns: the repeated column path is kept too.
    bound.converter.MakeUniqueName({38, 36, 0, 17}, "dunmereempty.S.T.C", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0, 17}, "dunmereempty.S.T.C", "", 0).name, "dunmereempty.S.T.C");
}

TEST(UniqueNames, SqlServerConstraintsCollideAcrossTablesOfASchema)
{
    BoundConverter bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL));
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0, 22}, "dunmereempty.dbo.T1.FK", "", 0).name,
              "dunmereempty.dbo.T1.FK");
    // The table part differs, yet FK is taken, because the name space is the schema and not the
    // table. The number goes on the last part alone; T2 stays as it is.
    const CConvertedName second = bound.converter.MakeUniqueName({38, 36, 0, 22}, "dunmereempty.dbo.T2.FK", "", 0);
    EXPECT_EQ(second.name, "dunmereempty.dbo.T2.FK2");
    EXPECT_EQ(second.reasons, CNormalizeName::kReasonMadeUnique);
}

TEST(UniqueNames, SqlServerSchemasAreNotSuffixedWithoutASourceRecord)
{
    BoundConverter bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL));
    bound.converter.MakeUniqueName({38, 36}, "dunmereempty.sales", "", 0);
    // The name was handed out by the call before, yet it comes back without a number, unlike a
    // repeated table name.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36}, "dunmereempty.sales", "", 0).name, "dunmereempty.sales");
}

TEST(UniqueNames, SqlServerKeysAndIndexesShareNamesBothWays)
{
    BoundConverter bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MSSQL));
    // First direction: an index takes IX, then a key (kind 21) asks for it and is numbered.
    bound.converter.MakeUniqueName({38, 36, 0, 33}, "dunmereempty.dbo.T.IX", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0, 21}, "dunmereempty.dbo.T.IX", "", 0).name,
              "dunmereempty.dbo.T.IX2");
    // Second direction: the key comes first and the index has to give way. Both orders are tried
    // because a lookup that covers the other kind one way need not do so the other way.
    bound.converter.MakeUniqueName({38, 36, 0, 21}, "dunmereempty.dbo.T.PK", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0, 33}, "dunmereempty.dbo.T.PK", "", 0).name,
              "dunmereempty.dbo.T.PK2");
    // Each was recorded under its own kind: a table may still be named IX2.
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0}, "dunmereempty.dbo.IX2", "", 0).name, "dunmereempty.dbo.IX2");
}

TEST(UniqueNames, MySqlRecordsIndexesAndKeysInOneNameSpace)
{
    BoundConverter bound(Kind(YVDB_DB_ORA), Kind(YVDB_DB_MySQL));
    // The table is the same in both paths, so the clash comes from index and key sharing names
    // inside it.
    bound.converter.MakeUniqueName({38, 36, 0, 33}, "dunmereempty.s.T.IX", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36, 0, 21}, "dunmereempty.s.T.IX", "", 0).name,
              "dunmereempty.s.T.IX2");
}

TEST(UniqueNames, TargetSchemaAndQuoteIdentifiers)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // A schema equal to the configured target schema keeps its name however often it is asked for.
    bound.converter.m_TargetSchema = "S";
    bound.converter.MakeUniqueName({38, 36}, "dunmereempty.S", "", 0);
    EXPECT_EQ(bound.converter.MakeUniqueName({38, 36}, "dunmereempty.S", "", 0).name, "dunmereempty.S");

    // A second converter keeps the quoting option away from the target schema case above. The
    // option is set on the source session, not on the target.
    BoundConverter quoting(Kind(YVDB_DB_MSSQL), kOracle11);
    SetOption(quoting.source, "QUOTE_IDENTIFIERS", "1");
    // The object part is enclosed in quotes while the schema part stays bare.
    EXPECT_EQ(quoting.converter.MakeUniqueName({36, 0}, "S.T", "", 0).name, "S.\"T\"");
}

TEST(ObjectPaths, APathGivesTheSameNameEveryTime)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // Gives the converter something to put in place of the blank and the percent sign; both source
    // names below become a_b through it.
    bound.converter.m_NotAllowedCharReplacement = "_";
    const CConvertedName first =
        bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", "a b"}, "", "");
    EXPECT_EQ(first.name, "dunmereempty.dbo.a_b");
    EXPECT_EQ(first.reasons, CNormalizeName::kReasonCharacters);
    // By now a_b is taken in the target, so making the name afresh would give a_b2. The answer has
    // to come from the record of the source path, reasons included.
    const CConvertedName again =
        bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", "a b"}, "", "");
    EXPECT_EQ(again.name, first.name);
    EXPECT_EQ(again.reasons, first.reasons);
    // Another source name that converts to the same text is made unique.
    EXPECT_EQ(bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", "a%b"}, "", "").name,
              "dunmereempty.dbo.a_b2");
}

TEST(ObjectPaths, FixedTargetsAreMadeUniqueAndMarked)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    // The fourth argument is the fixed target. It replaces the conversion of the path, and the
    // path then serves to tell one source object from another.
    const CConvertedName fixed =
        bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", "t1"}, "dunmereempty.S.NEW", "");
    EXPECT_EQ(fixed.name, "dunmereempty.S.NEW");
    EXPECT_EQ(fixed.reasons, CNormalizeName::kReasonChangedByUser);
    // Another source path with the same fixed target. Being chosen by the user does not exempt a
    // name from numbering, so both reason bits are set together.
    const CConvertedName second =
        bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", "t2"}, "dunmereempty.S.NEW", "");
    EXPECT_EQ(second.name, "dunmereempty.S.NEW2");
    EXPECT_EQ(second.reasons, CNormalizeName::kReasonChangedByUser | CNormalizeName::kReasonMadeUnique);
}

TEST(ObjectPaths, DynamicSqlServerTextsKeepTheirTrailingBlanks)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MSSQL));
    // The schema loses the blanks on both sides, while the dynamic text loses its leading blank
    // and keeps the trailing one.
    const CConvertedName dynamic =
        bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", " dbo ", " * SDynId x * EDynId "}, "", "");
    // Dynamic names are never enclosed.
    EXPECT_EQ(dynamic.name, "dunmereempty.dbo.* SDynId x * EDynId ");
    // Contrast: an ordinary text between the same two databases is trimmed at both ends.
    EXPECT_EQ(bound.converter.NormalizeObject(0, {38, 36, 0}, {"dunmereempty", "dbo", " plain "}, "", "").name,
              "dunmereempty.dbo.plain");
}

TEST(ObjectPaths, PlaceholderPathsAreRecordedButNotMadeUnique)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    EXPECT_EQ(bound.converter.NormalizeObject(36, {38, 36}, {"dunmereempty", "dunmereempty"}, "", "").name,
              "dunmereempty.dunmereempty");
    // Placeholders must not occupy names in the target, so nothing is recorded there. The source
    // side holds two records, one per level of the path.
    EXPECT_EQ(bound.converter.GetTargetRepository().GetRecordCount(), 0u);
    EXPECT_EQ(bound.converter.GetSourceRepository().GetRecordCount(), 2u);
}

TEST(ObjectPaths, TheTableLevelOfADb2IndexIsNotRecorded)
{
    BoundConverter bound(Kind(YVDB_DB_DB2), kOracle11);
    // The first argument is the kind of the object itself, 33, and matches the last entry of the
    // kinds. The table T is in the path merely as the index's qualifier.
    const CConvertedName index =
        bound.converter.NormalizeObject(33, {38, 36, 0, 33}, {"dunmereempty", "S", "T", "IX"}, "", "");
    EXPECT_EQ(index.name, "dunmereempty.S.T.IX");
    CConvertedName found;
    // Looks up the table level by itself. Had it been recorded along with the index, this would
    // find T.
    EXPECT_FALSE(
        bound.converter.GetSourceRepository().GetObjectStr({38, 36, 0}, {"dunmereempty", "S", "T"}, found, ""));
    EXPECT_TRUE(bound.converter.GetSourceRepository().GetObjectStr({38, 36, 0, 33}, {"dunmereempty", "S", "T", "IX"},
                                                                   found, ""));
}

TEST(ObjectPaths, MisshapenPathsGiveAnEmptyName)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), kOracle11);
    EXPECT_TRUE(bound.converter.NormalizeObject(0, {}, {}, "", "").name.IsEmpty());
    // Three kinds but one name: lists of unequal length are refused like empty ones, and the check
    // below shows that neither call left a record.
    EXPECT_TRUE(bound.converter.NormalizeObject(0, {38, 36, 0}, {"a"}, "", "").name.IsEmpty());
    EXPECT_EQ(bound.converter.GetSourceRepository().GetRecordCount(), 0u);
}

namespace {

// A source that reports the table dbo.T as mapped from several source tables.
class ManyTablesSource : public yvtest::TestDatabaseSession
{
public:
    using yvtest::TestDatabaseSession::TestDatabaseSession;
    // Answers 1 for the one mapped table and 0 for the rest, and notes each text it is asked about
    // so the test can check how the converter spells a table.
    int MapFromManyTables(const char* text) override
    {
        asked.push_back(text);
        return std::string(text) == "dbo.T" ? 1 : 0;
    }
    std::vector<std::string> asked;
};

} // namespace

TEST(ObjectPaths, AFixedColumnOfATableMappedFromManyTablesIsTakenAsItIs)
{
    auto source = std::make_shared<ManyTablesSource>(YVDBMakeVersionInfo(YVDB_DB_MSSQL, -1));
    auto target = yvtest::TestDatabaseSession::Create(kOracle11);
    CNormalizeName converter;
    // The converter is wired by hand, because its source has to be a ManyTablesSource.
    converter.Init(source, target);
    for (const char* column : {"c1", "c2"}) {
        // The fixed target X has one part for four levels. It is neither filled up with
        // placeholders nor numbered for c2, although c1 already received it.
        const CConvertedName fixed =
            converter.NormalizeObject(17, {38, 36, 0, 17}, {"dunmereempty", "dbo", "T", column}, "X", "");
        EXPECT_EQ(fixed.name, "X"); // no suffix for the second column
        EXPECT_EQ(fixed.reasons, CNormalizeName::kReasonChangedByUser);
    }
    ASSERT_FALSE(source->asked.empty());
    EXPECT_EQ(source->asked.back(), "dbo.T"); // the database level is left out
    // Table U is not mapped from several tables, so its column goes the usual way; the fixed
    // target is complete and free and comes back unchanged.
    const CConvertedName other =
        converter.NormalizeObject(17, {38, 36, 0, 17}, {"dunmereempty", "dbo", "U", "c"}, "dunmereempty.dbo.U.X", "");
    EXPECT_EQ(other.name, "dunmereempty.dbo.U.X");
    EXPECT_EQ(other.reasons, CNormalizeName::kReasonChangedByUser);
}
