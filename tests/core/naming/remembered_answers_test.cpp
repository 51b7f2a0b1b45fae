// What the converter remembers from name to name (prepared and converted
// parts, a member's parent, option answers) must answer as asking afresh
// would: every setting a caller changes between two names counts.

#include "NamingTestKit.h"
#include "core/TraceCapture.h"
#include "naming/SourceOptionCache.h"
#include "objects/CYVDBDatabaseInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace namingtest;

namespace {

// Passes -1 and gives no version numbers. Cases whose result depends on the version, such as the
// 30-character limit seen with Oracle 11.2, build their DB_VERSION_INFO directly instead.
DB_VERSION_INFO Kind(int64_t kind)
{
    return YVDBMakeVersionInfo(kind, -1);
}

// Holds the four parts as one value because NormalizeName rewrites them in place; a test reads the
// converted parts from here after the call.
struct QualifiedName
{
    Yve::U8CString database;
    Yve::U8CString schema;
    Yve::U8CString object;
    Yve::U8CString member;
};

// Starts with an empty database part and expects the return code 0. A failure is recorded without
// stopping the test, so the parts are returned either way and the caller's own checks still run.
QualifiedName Normalize(CNormalizeName& converter, uint64_t kind, const char* schema, const char* object,
                        const char* member)
{
    QualifiedName name{"", schema, object, member};
    EXPECT_EQ(
        converter.NormalizeName(kind, name.database, name.schema, name.object, name.member, "", "", "", true, 0.0), 0);
    return name;
}

// Clears reasons first because ConvertIdentifier adds bits to what it is given. The caller
// therefore sees the reasons of this one conversion and none left from an earlier one.
Yve::U8CString Convert(CNormalizeName& converter, uint64_t kind, const char* name, uint64_t& reasons)
{
    reasons = 0;
    return converter.ConvertIdentifier(0, kind, name, reasons, "");
}

} // namespace

// The three calls take identical arguments and differ only in the template set on the converter.
// An answer remembered without regard to the template would still give "select" in double quotes
// at the second call, where [select] is due.
TEST(RememberedAnswers, PreparedNamesFollowTheReservedWordTemplate)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    CNormalizeName& converter = bound.converter;
    EXPECT_EQ(converter.PrepareSingleObjectName("select", 17, bound.target, 0), "\"select\"");
    converter.m_ReservedWordTemplate = "[%RWORD%]";
    EXPECT_EQ(converter.PrepareSingleObjectName("select", 17, bound.target, 0), "[select]");
    // An empty template does not produce an empty name: the converter goes back to the double
    // quotes used for this target.
    converter.m_ReservedWordTemplate = "";
    EXPECT_EQ(converter.PrepareSingleObjectName("select", 17, bound.target, 0), "\"select\"");
}

TEST(RememberedAnswers, AQuotedColumnIsReportedEachTimeItIsPrepared)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    CNormalizeName& converter = bound.converter;
    // The space is what forces the enclosing here, and an enclosed name is what gets reported.
    // This first call also gives the converter something to remember for the second.
    const Yve::U8CString enclosed = converter.PrepareSingleObjectName("Order Date", 17, bound.target, 0);
    ASSERT_EQ(enclosed, "\"Order Date\"");
    ASSERT_EQ(converter.GetReportMap().size(), 1u);
    // Without clearing, the entry from the first call would satisfy the checks below even if the
    // second call reported nothing.
    converter.GetReportMap().clear();
    // Prepared again from what the converter remembers: the report hears of it again.
    EXPECT_EQ(converter.PrepareSingleObjectName("Order Date", 17, bound.target, 0), enclosed);
    // This has to be an ASSERT, since begin() is dereferenced next and an empty map has no entry
    // to read.
    ASSERT_EQ(converter.GetReportMap().size(), 1u);
    const auto& entry = *converter.GetReportMap().begin();
    // The key carries the name as it was asked for and the value carries the enclosed result, so
    // the two texts differ in the quotes.
    EXPECT_EQ(entry.first.name, "Order Date");
    EXPECT_EQ(entry.first.type, 17u);
    EXPECT_EQ(entry.second.name, enclosed);
    EXPECT_EQ(entry.second.reasons, CNormalizeName::kReasonQuoted);
}

TEST(RememberedAnswers, ConvertedPartsFollowEverySettingChangedBetweenNames)
{
    // The table below stores c_str() pointers into these two strings, so they must stay alive and
    // unmodified while the loop runs. The lengths are 40 for the name asked and 30 for what the
    // Oracle 11.2 target leaves of it.
    static const std::string longName(40, 'n');
    static const std::string cutName(30, 'n');
    // Captureless lambdas convert to plain function pointers, so a change can reach just the
    // converter passed to it. In the "name end" row the name has 36 characters and 30 are kept:
    // first "456789" is lost from the end, then, with m_KeepNameEnd set, "abcdef" is lost from the
    // start.
    const struct
    {
        const char* what;
        void (*change)(CNormalizeName&);
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"column case", [](CNormalizeName& c) { c.m_ColumnNameCase = 1; }, "Total", "Total", "TOTAL"},
        {"replacement", [](CNormalizeName& c) { c.m_NotAllowedCharReplacement = "x"; }, "a b", "a_b", "axb"},
        {"removal",
         [](CNormalizeName& c) {
             // This row changes two settings together: with removal off and no replacement text,
             // the space survives and "a b" comes back as it was given.
             c.m_RemoveNotAllowedChars = false;
             c.m_NotAllowedCharReplacement = "";
         },
         "a b", "a_b", "a b"},
        {"truncation", [](CNormalizeName& c) { c.m_TruncateToMaxLength = false; }, longName.c_str(), cutName.c_str(),
         longName.c_str()},
        {"name end", [](CNormalizeName& c) { c.m_KeepNameEnd = true; }, "abcdefghijklmnopqrstuvwxyz0123456789",
         "abcdefghijklmnopqrstuvwxyz0123", "ghijklmnopqrstuvwxyz0123456789"},
    };
    for (const auto& item : cases) {
        // A new converter for each row keeps one row's changed setting, and its remembered names,
        // out of the next.
        BoundConverter bound(Kind(YVDB_DB_MSSQL), YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2));
        CNormalizeName& converter = bound.converter;
        // Gives the rows a common starting point before the first conversion; the "_" is what
        // turns "a b" into "a_b" in the before column.
        converter.SetTranslateRules(true, "_", false, nullptr, true, false, nullptr, false, nullptr, nullptr, 3, 0, 0,
                                    nullptr);
        uint64_t reasons = 0;
        EXPECT_EQ(Convert(converter, 17, item.name, reasons), item.before) << item.what;
        item.change(converter);
        // Same kind and same name as the call before the change, so the setting is the one thing
        // that can account for a different answer.
        EXPECT_EQ(Convert(converter, 17, item.name, reasons), item.after) << item.what;
    }
}

TEST(RememberedAnswers, AConvertedPartGivesItsReasonsEachTime)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2));
    // At 40 characters this exceeds the limit of 30, so kReasonTooLong must be among the reasons
    // on the first call and on the repeated one.
    const char* name = "a very long column name that Oracle cuts";
    uint64_t first = 0;
    uint64_t second = 0;
    const Yve::U8CString once = Convert(bound.converter, 17, name, first);
    const Yve::U8CString again = Convert(bound.converter, 17, name, second);
    EXPECT_EQ(once, again);
    EXPECT_NE(first & CNormalizeName::kReasonTooLong, 0u);
    EXPECT_EQ(first, second);
    // Reasons are added to those the caller holds.
    uint64_t held = CNormalizeName::kReasonQuoted;
    // Calls ConvertIdentifier directly because Convert would zero the bits already held. The name
    // has been converted twice by now, so this also covers adding reasons to a remembered answer.
    bound.converter.ConvertIdentifier(0, 17, name, held, "");
    EXPECT_EQ(held, first | CNormalizeName::kReasonQuoted);
}

using RememberedAnswersTrace = TraceCaptureTest;

// The suite has its own name because GoogleTest does not let TEST and TEST_F tests with different
// fixture classes share one.
TEST_F(RememberedAnswersTrace, AConversionThatTracesTracesEachTime)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2));
    bound.converter.m_RemoveNonAlnumIfTooLong = true;
    uint64_t reasons = 0;
    // The name has no letter or digit, so removing the other characters from it when it is too
    // long would leave nothing.
    const char* underscores = "_______________________________";
    // Drops whatever was traced while the converter was being set up, so the count below belongs
    // to the two conversions alone.
    traces().clear();
    Convert(bound.converter, 17, underscores, reasons);
    Convert(bound.converter, 17, underscores, reasons);
    EXPECT_EQ(traces().size(), 2u);
}

TEST(RememberedAnswers, MembersFollowTheirParentWhenItIsRecordedAnew)
{
    BoundConverter bound(Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL));
    CNormalizeName& converter = bound.converter;
    const QualifiedName first = Normalize(converter, 17, "dbo", "Orders", "Total");
    EXPECT_EQ(first.object, "Orders");
    // A second member under the same parent: this is where the parent's converted name can be
    // taken from memory.
    EXPECT_EQ(Normalize(converter, 17, "dbo", "Orders", "Count").object, "Orders");

    // The table's recorded name changes: the next member follows it.
    converter.m_SourceRepository.SetObject({38, 36, 0}, {"dunmereempty", "dbo", "Orders"},
                                           {"dunmereempty.sales.orders_old", 0}, "");
    // "Price" has not been asked for before but its parent has, so a stale answer could come just
    // from the remembered parent. The schema must move along with the object, from dbo to sales.
    const QualifiedName moved = Normalize(converter, 17, "dbo", "Orders", "Price");
    EXPECT_EQ(moved.schema, "sales");
    EXPECT_EQ(moved.object, "orders_old");
    EXPECT_EQ(moved.member, "Price");
}

TEST(RememberedAnswers, OptionAnswersAreFoundByTheirTextNotOnlyTheirAddress)
{
    Description source = MakeDescription(YVDB_DB_MSSQL);
    SetOption(source, "FIRST_OPTION", "one");
    SetOption(source, "OTHER_OPTION", "two");
    SourceOptionCache cache;
    // One buffer serves for both names, so the address stays the same while the text changes. The
    // two names also have the same length, 12 characters, so neither address nor length tells them
    // apart.
    char name[32];
    Yve::U8CString value;
    std::strcpy(name, "FIRST_OPTION");
    ASSERT_TRUE(cache.Text(source.get(), name, value));
    EXPECT_EQ(value, "one");
    // The same buffer now names another option.
    std::strcpy(name, "OTHER_OPTION");
    ASSERT_TRUE(cache.Text(source.get(), name, value));
    EXPECT_EQ(value, "two");
    // Going back to the first name checks that reading the second did not leave its answer
    // standing for this address.
    std::strcpy(name, "FIRST_OPTION");
    ASSERT_TRUE(cache.Text(source.get(), name, value));
    EXPECT_EQ(value, "one");
}

TEST(RememberedAnswers, OptionConversionsFollowAStoredOption)
{
    Description source = MakeDescription(YVDB_DB_MSSQL);
    SourceOptionCache cache;
    bool flag = false;
    int number = 0;
    SetOption(source, "SOME_FLAG", "1");
    SetOption(source, "SOME_NUMBER", "7");
    ASSERT_TRUE(cache.Bool(source.get(), "SOME_FLAG", flag));
    ASSERT_TRUE(cache.Int(source.get(), "SOME_NUMBER", number));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 7);
    // The stores go to the description and the cache is not told of them, so it has to notice by
    // itself that its converted values, true and 7, are out of date.
    SetOption(source, "SOME_FLAG", "0");
    SetOption(source, "SOME_NUMBER", "12");
    ASSERT_TRUE(cache.Bool(source.get(), "SOME_FLAG", flag));
    ASSERT_TRUE(cache.Int(source.get(), "SOME_NUMBER", number));
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 12);
    // An option never stored is not read and leaves the value as it was.
    EXPECT_FALSE(cache.Int(source.get(), "NO_SUCH_OPTION_ANYWHERE", number));
    EXPECT_EQ(number, 12);
}

TEST(RememberedAnswers, NumberedOptionNamesFollowAStoredOptionAndTheSetAsked)
{
    // The same two OptionName objects are used with both descriptions, which is what lets the test
    // tell an answer kept per name from one kept per name and description.
    static const OptionName flagName("SOME_FLAG");
    static const OptionName numberName("SOME_NUMBER");
    Description first = MakeDescription(YVDB_DB_MSSQL);
    Description second = MakeDescription(YVDB_DB_MSSQL);
    SetOption(first, "SOME_FLAG", "1");
    SetOption(first, "SOME_NUMBER", "7");
    SetOption(second, "SOME_FLAG", "0");
    SetOption(second, "SOME_NUMBER", "3");
    SourceOptionCache cache;
    bool flag = false;
    int number = 0;
    // Twice each: the second read is answered by the number.
    for (int read = 0; read < 2; ++read) {
        ASSERT_TRUE(cache.Bool(first.get(), flagName, flag));
        ASSERT_TRUE(cache.Int(first.get(), numberName, number));
        EXPECT_TRUE(flag);
        EXPECT_EQ(number, 7);
    }
    // The second description holds the opposite flag and another number. An answer looked up by
    // the option's number alone would give true and 7 here instead of false and 3.
    ASSERT_TRUE(cache.Bool(second.get(), flagName, flag));
    ASSERT_TRUE(cache.Int(second.get(), numberName, number));
    EXPECT_FALSE(flag);
    EXPECT_EQ(number, 3);
    SetOption(second, "SOME_NUMBER", "12");
    ASSERT_TRUE(cache.Int(second.get(), numberName, number));
    EXPECT_EQ(number, 12);
    // The text form and the numbered form give the same answers.
    ASSERT_TRUE(cache.Int(second.get(), "SOME_NUMBER", number));
    EXPECT_EQ(number, 12);
    static const OptionName missing("NO_SUCH_OPTION_ANYWHERE");
    // Asked twice so that a remembered "not found" is covered too: the repeat must also return
    // false and leave number at 12.
    EXPECT_FALSE(cache.Int(second.get(), missing, number));
    EXPECT_FALSE(cache.Int(second.get(), missing, number));
    EXPECT_EQ(number, 12);
}

// A bound description re-typed afterwards is converted for its new DBMS from
// the next call on, and what was remembered for the old one is forgotten;
// binding again (Init) agrees.
TEST(RememberedAnswers, ARetypedDescriptionIsFollowedFromTheNextCall)
{
    using Ask = std::string (*)(CNormalizeName&, const std::shared_ptr<CYVDBDatabaseInfo>&);
    // Static storage lets the captureless lambda below use the string; a lambda with a capture
    // could not convert to the function pointer type Ask.
    static const std::string longName(40, 'n');
    const Ask dual = [](CNormalizeName& converter, const std::shared_ptr<CYVDBDatabaseInfo>&) {
        return Normalize(converter, 0, "dbo", "DUAL", "").object.bytes();
    };
    const Ask prepared = [](CNormalizeName& converter, const std::shared_ptr<CYVDBDatabaseInfo>& target) {
        return converter.PrepareSingleObjectName("Order Date", 17, target, 0).bytes();
    };
    const Ask converted = [](CNormalizeName& converter, const std::shared_ptr<CYVDBDatabaseInfo>&) {
        uint64_t reasons = 0;
        return Convert(converter, 17, longName.c_str(), reasons).bytes();
    };
    // The first call takes the lower-case name and its result is not needed. The second then shows
    // how the target compares: "s.ABC2" if both spellings count as one name, "s.ABC" if they are
    // distinct.
    const Ask unique = [](CNormalizeName& converter, const std::shared_ptr<CYVDBDatabaseInfo>&) {
        converter.MakeUniqueName({36, 0}, "s.abc", "", 0);
        return converter.MakeUniqueName({36, 0}, "s.ABC", "", 0).name.bytes();
    };
    const Ask schema = [](CNormalizeName& converter, const std::shared_ptr<CYVDBDatabaseInfo>&) {
        uint64_t reasons = 0;
        return Convert(converter, 36, "dba", reasons).bytes();
    };
    // Each row retypes one side, chosen by targetRetyped, and asks the same question before and
    // after. In "length limit", 40 characters pass through for PostgreSQL and 30 remain once the
    // target is Oracle 11.2.
    const struct
    {
        const char* what;
        bool targetRetyped;
        DB_VERSION_INFO source;
        DB_VERSION_INFO target;
        DB_VERSION_INFO retyped;
        Ask ask;
        std::string before;
        std::string after;
    } cases[] = {
        {"target to Oracle", true, Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL), Kind(YVDB_DB_ORA), dual, "DUAL",
         "dual"},
        {"source to Oracle", false, Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_ORA), Kind(YVDB_DB_ORA), dual, "dual", "DUAL"},
        {"enclosing characters", true, Kind(YVDB_DB_ORA), Kind(YVDB_DB_POSTGRESQL), Kind(YVDB_DB_MSSQL), prepared,
         "\"Order Date\"", "[Order Date]"},
        {"length limit", true, Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_POSTGRESQL),
         YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2), converted, longName, std::string(30, 'n')},
        {"comparison form", true, Kind(YVDB_DB_POSTGRESQL), Kind(YVDB_DB_POSTGRESQL), Kind(YVDB_DB_CS), unique,
         "s.ABC2", "s.ABC"},
        {"source schema rules", false, Kind(YVDB_DB_MSSQL), Kind(YVDB_DB_MSSQL), YVDBMakeVersionInfo(YVDB_DB_SYBASE, 0),
         schema, "dba", "dbo"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        // The test keeps its own pointers to the descriptions given to Init, so SetDbmsType below
        // changes the very objects the converter is bound to.
        auto source = std::make_shared<CYVDBDatabaseInfo>(item.source);
        auto target = std::make_shared<CYVDBDatabaseInfo>(item.target);
        CNormalizeName converter;
        converter.Init(source, target);
        EXPECT_EQ(item.ask(converter, target), item.before);
        (item.targetRetyped ? target : source)->SetDbmsType(item.retyped);
        // No Init has run since the retyping, so this answer has to follow the description's
        // current type.
        EXPECT_EQ(item.ask(converter, target), item.after);
        converter.Init(source, target);
        EXPECT_EQ(item.ask(converter, target), item.after);
    }
}

TEST(RememberedAnswers, TheLocaleComesFromTheSessionADescriptionHasNow)
{
    auto source = std::make_shared<DescriptionWithSession>(Kind(YVDB_DB_MSSQL));
    auto target = std::make_shared<DescriptionWithSession>(Kind(YVDB_DB_POSTGRESQL));
    // The test stores a locale in the target's session and none in the source's, so the expected
    // value can be traced to the target.
    SetOption(target->session, "DATABASE_LOCALE", "de_DE");
    CNormalizeName converter;
    converter.Init(source, target);
    Normalize(converter, 17, "dbo", "Orders", "Total");
    EXPECT_EQ(converter.GetDatabaseLocale(), "de_DE");
    // The description is given another session after binding.
    auto replacement = yvtest::TestDatabaseSession::Create();
    SetOption(replacement, "DATABASE_LOCALE", "fr_FR");
    target->session = replacement;
    // The locale is read after another name has been normalized, so the test requires the new
    // session to be noticed by then, not at the moment of the assignment.
    Normalize(converter, 17, "dbo", "Orders", "Count");
    EXPECT_EQ(converter.GetDatabaseLocale(), "fr_FR");
}

// How the target compares names is read from its description's options: a
// store after the first name counts for the next one.
TEST(RememberedAnswers, ComparisonKeysFollowAStoreOfTheTargetsCaseRules)
{
    using Store = void (*)(const std::shared_ptr<CYVDBDatabaseInfo>&);
    const struct
    {
        const char* what;
        Store store;
        // Expected result for "ABC" once "abc" is taken. "ABC2" means the target treats them as
        // the same name and a suffix was needed; "ABC" means case keeps them apart.
        const char* upperAfterLower;
    } cases[] = {
        {"no store", [](const std::shared_ptr<CYVDBDatabaseInfo>&) {}, "ABC2"},
        {"case-sensitive as text",
         [](const std::shared_ptr<CYVDBDatabaseInfo>& target) {
             // Stores the same value, 3, as the next row does through SetIdentifierCase. Both
             // routes must reach the comparison, whether the option arrives as text or as a
             // number.
             CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(target.get(), "IdentifierCase", "3");
         },
         "ABC"},
        {"case-sensitive as a number",
         [](const std::shared_ptr<CYVDBDatabaseInfo>& target) { target->SetIdentifierCase(3); }, "ABC"},
        {"an unrelated option",
         [](const std::shared_ptr<CYVDBDatabaseInfo>& target) {
             // Guards the other direction: a store that has nothing to do with case must leave the
             // comparison as it was, so the suffix still appears.
             CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(target.get(), "SOME_OTHER_OPTION", "3");
         },
         "ABC2"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        auto source = std::make_shared<CYVDBDatabaseInfo>(Kind(YVDB_DB_POSTGRESQL));
        auto target = std::make_shared<CYVDBDatabaseInfo>(Kind(YVDB_DB_POSTGRESQL));
        CNormalizeName converter;
        converter.Init(source, target);
        // This name must come before the store: it makes the converter work with the original case
        // rules, so that the store has something remembered to overturn.
        EXPECT_EQ(Normalize(converter, 0, "s", "first", "").object, "first");
        item.store(target);
        // The lower-case name has to go first, because it is the one that claims the name "ABC" is
        // then compared with.
        EXPECT_EQ(Normalize(converter, 0, "s", "abc", "").object, "abc");
        EXPECT_EQ(Normalize(converter, 0, "s", "ABC", "").object, item.upperAfterLower);
    }
}
