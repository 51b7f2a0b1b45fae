// The helper answers what the object model gives it, and ends every failed or
// throwing read with its empty answer.
#include "DatabaseInfoHelper.h"

#include "core/ScriptedDataType.h"
#include "core/ScriptedList.h"
#include "core/ScriptedTable.h"
#include "core/TestDatabaseSession.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CPlainObjectInfo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace yvtest;
using ObjectHandle = std::shared_ptr<IYVDBObject>;
using InfoHandle = std::shared_ptr<IYVDBObjectInfo>;
using ObjectSteps = ScriptedList<ObjectHandle>;
using InfoSteps = ScriptedList<InfoHandle>;

// Runs CDatabaseInfoHelper against scripted sessions, tables, columns and data types, and checks
// what it returns and often which calls it made. For a table the helper reads through get_Objects,
// then takes the object from the cache; columns come from the table's listing under key 17, and
// lengths and scales from the column's data type. Tests and helper share these objects by
// shared_ptr, so a value changed after the wiring shows in the next call. The fixtures set the
// locale first, then build the source and hand it to the helper.
constexpr int64_t kOracle = 1;
constexpr int64_t kInformix = 7;
constexpr int64_t kTeradata = 34;
constexpr int64_t kFirebird = 36;
constexpr int64_t kRedshift = 58;

// A source description: table reads and cache look-ups answer per call what
// the test scripts and are recorded; its session and data-type list too.
class SourceDescription : public TestDatabaseSession
{
public:
    // One scripted answer. The default, code 0 without a list, still lets a table look-up go on to
    // the cache, so many tests script no reads at all.
    struct Read
    {
        int code = 0;
        std::shared_ptr<InfoSteps> list;
    };

    explicit SourceDescription(DB_VERSION_INFO identity)
        : TestDatabaseSession(identity)
    {
        // Unquoted names fold to upper case; quoted names keep theirs.
        SetIdentifierCase(1);
        // The identifier test reads this 3 back through GetIdentifierSearchMode, which follows the
        // quoted setting and not the unquoted one above.
        SetQuotedIdentifierCase(3);
    }

    // Answers of get_Objects in call order; past the end, code 0 and no list.
    std::vector<Read> reads;
    // Doubles as the script position: the number of recorded calls selects the next entry of
    // reads, so clearing it would start the script again.
    std::vector<std::string> readCalls;
    using TestDatabaseSession::get_Objects;
    // Records the call first, then picks the answer. An answer without a list leaves the caller's
    // pointer as it was.
    int get_Objects(int type, const char* database, const char* schema, const char* name,
                    std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags, const char*) override
    {
        readCalls.push_back(Key(type, database, schema, name) + " " + std::to_string(flags));
        // The current call is already counted, hence the minus 1: call 1 takes reads[0]. With two
        // scripted reads, call 3 finds 3 > 2 and gets the default.
        const Read answer = readCalls.size() <= reads.size() ? reads[readCalls.size() - 1] : Read{};
        if (answer.list)
            objects = answer.list;
        return answer.code;
    }

    // The cache, by "kind|database|schema|name"; a missing key answers -3.
    std::map<std::string, Read> cache;
    std::vector<std::string> cacheCalls;
    // While set, each cache look-up throws this int, after the call has been recorded and before
    // the map is searched.
    std::optional<int> cacheThrows;
    using TestDatabaseSession::GetObjectsFromCache;
    // Unlike get_Objects, a found entry overwrites the caller's pointer even when its list is
    // null, which lets a test script success without a list.
    int GetObjectsFromCache(long type, const char* database, const char* schema, const char* name,
                            std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags) override
    {
        cacheCalls.push_back(Key(type, database, schema, name) + " " + std::to_string(flags));
        if (cacheThrows)
            throw *cacheThrows;
        const auto found = cache.find(Key(type, database, schema, name));
        if (found == cache.end())
            return -3;
        objects = found->second.list;
        return found->second.code;
    }
    // Stores a one-element list with code 0 and replaces an earlier entry of the same key. The
    // empty default database matches what the helper passes when its caller names none.
    void Cache(long type, const char* schema, const char* name, InfoHandle object, const char* database = "")
    {
        cache[Key(type, database, schema, name)] = {0, std::make_shared<InfoSteps>(std::vector<InfoHandle>{object})};
    }

    // Empty until a test sets it. DefineMoreOfDataType needs this session and answers -4 without
    // it.
    std::shared_ptr<IYVDBDatabaseSession> liveSession;
    std::shared_ptr<IYVDBDatabaseSession> get_DatabaseSession() override { return liveSession; }

    // The data-type list: a code and a list, an int thrown, or another exception.
    int typesCode = 0;
    std::shared_ptr<ObjectSteps> types = std::make_shared<ObjectSteps>();
    // Checked before typesThrowOther, so it must be reset before the other exception can be seen.
    std::optional<int> typesThrow;
    bool typesThrowOther = false;
    // A throw leaves the list untouched. Otherwise the list is handed out whatever the code is, so
    // a failing code can come with a filled list.
    int get_DataTypes(std::shared_ptr<YVDBObjectList>& list) override
    {
        if (typesThrow)
            throw *typesThrow;
        if (typesThrowOther)
            throw std::runtime_error("no types");
        list = types;
        return typesCode;
    }

    // Builds the text shared by cache keys and call records: type 0, an empty database, SALES and
    // ORDERS give "0||SALES|ORDERS". A null argument shows as "(null)", which keeps it apart from
    // an empty one.
    static std::string Key(long type, const char* database, const char* schema, const char* name)
    {
        return std::to_string(type) + "|" + (database ? database : "(null)") + "|" + (schema ? schema : "(null)") +
               "|" + (name ? name : "(null)");
    }
};

// A column whose data type read fails.
class ColumnWithoutType : public CColumnInfoBase
{
public:
    int get_DataType(std::shared_ptr<IYVDBDataTypeInfo>&) override { return -2; }
};

// Builds a column with a name and, if given, a data type. The type stays shared with the test,
// which can alter its answers later.
std::shared_ptr<CColumnInfoBase> MakeColumn(const char* name, std::shared_ptr<ScriptedDataType> type = nullptr)
{
    auto column = std::make_shared<CColumnInfoBase>();
    // set_ColumnName is handed a writable buffer, which a const char* cannot supply; the non-const
    // string's data() does.
    std::string text(name);
    column->set_ColumnName(text.data());
    if (type)
        column->set_DataTypeInfo(type);
    return column;
}

// Gives both names the same text; a test that needs a different original name sets it afterwards.
// Precision, leading precision, generic type and array type keep the ScriptedDataType defaults.
std::shared_ptr<ScriptedDataType> MakeType(const char* name, long length = 0, long scale = 0)
{
    auto type = std::make_shared<ScriptedDataType>();
    type->typeName.value = name;
    type->originalName.value = name;
    type->length.value = length;
    type->maxScale.value = scale;
    return type;
}

// Elements may be of mixed kinds, since columns, plain objects and data types all convert to
// ObjectHandle. The list comes back as ObjectSteps so that tests can append failing or throwing
// steps.
std::shared_ptr<ObjectSteps> Steps(std::vector<ObjectHandle> elements)
{
    return std::make_shared<ObjectSteps>(std::move(elements));
}

// Runs each test under a UTF-8 C locale. setlocale acts on the whole process, so TearDown goes
// back to "C" for the tests that follow.
class LocaleFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// Wires a helper to an Oracle source with an empty cache, no scripted reads and no session of its
// own.
class DatabaseInfoHelperTest : public LocaleFixture
{
protected:
    void SetUp() override
    {
        // A failed assertion in the base returns from the base's SetUp only, so the lines below
        // still run; googletest then skips the test body.
        LocaleFixture::SetUp();
        source = std::make_shared<SourceDescription>(YVDBMakeVersionInfo(kOracle, -1));
        helper.set_SourceDatabaseInfo(source);
    }

    // A table cached under SALES.ORDERS whose column listing is `columns`.
    std::shared_ptr<ScriptedTable> CacheTable(std::shared_ptr<ObjectSteps> columns, int code = 0)
    {
        auto table = std::make_shared<ScriptedTable>();
        // Key 17 is the object type the helper asks for when it lists columns; listingCalls shows
        // such a request as "17 %" or "17 AMOUNT".
        table->tableObjects[17] = {code, std::move(columns)};
        // The names are in upper case because the source folds unquoted names: a call for sales
        // and orders looks up "0||SALES|ORDERS".
        source->Cache(0, "SALES", "ORDERS", table);
        return table;
    }

    std::shared_ptr<SourceDescription> source;
    CDatabaseInfoHelper helper;
};

// Covers construction, replacement and clearing of the three handles, then calls on a helper that
// has none of them.
TEST(DatabaseInfoHelperHandles, SettersStoreEveryHandleAndReportEmptyOnes)
{
    CDatabaseInfoHelper empty;
    EXPECT_FALSE(empty.GetDbInfoSource());
    EXPECT_FALSE(empty.GetDbInfoTarget());
    EXPECT_FALSE(empty.get_DatabaseSession());

    auto source = TestDatabaseSession::Create();
    auto target = TestDatabaseSession::Create();
    CDatabaseInfoHelper helper(source, target);
    EXPECT_EQ(helper.GetDbInfoSource(), source);
    EXPECT_EQ(helper.GetDbInfoTarget(), target);
    // The constructor's two handles do not set the session; it stays empty until
    // set_DatabaseSession.
    EXPECT_FALSE(helper.get_DatabaseSession());

    EXPECT_EQ(helper.set_SourceDatabaseInfo(target), 0);
    EXPECT_EQ(helper.GetDbInfoSource(), target);
    // A null handle is stored as well as reported: the call answers -1 and the previous source is
    // gone.
    EXPECT_EQ(helper.set_SourceDatabaseInfo(nullptr), -1);
    EXPECT_FALSE(helper.GetDbInfoSource());
    EXPECT_EQ(helper.set_TargetDatabaseInfo(nullptr), -1);
    EXPECT_FALSE(helper.GetDbInfoTarget());
    EXPECT_EQ(helper.set_TargetDatabaseInfo(source), 0);
    helper.set_DatabaseSession(source);
    EXPECT_EQ(helper.get_DatabaseSession(), source);

    // Nothing to ask: the empty answers, no crash.
    EXPECT_EQ(empty.GetIdentifierSearchMode(), 0);
    // Without a source there is no folding rule, so the name comes back as given; with the
    // fixture's source the same text gives ORDERS.
    EXPECT_EQ(empty.NormalizeIdentifier("orders"), Yve::U8CString("orders"));
    EXPECT_FALSE(empty.GetTable("s", "t", false));
    EXPECT_FALSE(empty.GetCachedObject(0, "s", "t"));
    EXPECT_EQ(empty.GetColumnsNumber("s", "t"), 0);
    EXPECT_TRUE(empty.GetTableColumnType("s", "t", "c").IsEmpty());
    long length = 5;
    long scale = 6;
    EXPECT_EQ(empty.DefineMoreOfDataType("INTEGER", length, scale), -4);
    // There is no result to compare; the test passes this line if the call returns without
    // throwing.
    empty.SetUDTColumnType("s", "t", "c");
}

TEST_F(DatabaseInfoHelperTest, IdentifiersFollowTheSourceRules)
{
    EXPECT_EQ(helper.GetIdentifierSearchMode(), 3);
    // Only the quoted setting changes here. The unquoted one is 1 all along, so the step from 3 to
    // 1 shows which of them the mode follows.
    source->SetQuotedIdentifierCase(1);
    EXPECT_EQ(helper.GetIdentifierSearchMode(), 1);

    EXPECT_EQ(helper.NormalizeIdentifier("orders"), Yve::U8CString("ORDERS"));
    EXPECT_EQ(helper.GetNormalizeIdentifier("orders"), Yve::U8CString("ORDERS"));
    // Back to 3, so that the quoted name below keeps its mixed case. Its outer quotes go and the
    // doubled quote inside becomes a single one.
    source->SetQuotedIdentifierCase(3);
    EXPECT_EQ(helper.NormalizeIdentifier("\"Mixed\"\"Name\""), Yve::U8CString("Mixed\"Name"));
}

TEST_F(DatabaseInfoHelperTest, TypeNamesAreReadWholeOrNotAtAll)
{
    // A name of 300 letters must come back at full length, so a short fixed buffer in the reader
    // would fail here.
    auto type = MakeType(std::string(300, 'T').c_str());
    EXPECT_EQ(helper.GetType(type), Yve::U8CString(std::string(300, 'T').c_str()));
    // Code 300 reports that no value is available. The scripted name is still there but must not
    // be returned.
    type->typeName.code = 300;
    EXPECT_TRUE(helper.GetType(type).IsEmpty());
    // The third member is an int to throw. The helper has to turn it into an empty name even
    // though code and value look good.
    type->typeName = {0, "x", -5};
    EXPECT_TRUE(helper.GetType(type).IsEmpty());
    EXPECT_TRUE(helper.GetType(nullptr).IsEmpty());
}

TEST_F(DatabaseInfoHelperTest, CachedObjectIsTheFirstOfTheCacheList)
{
    auto first = std::make_shared<CPlainObjectInfo>();
    auto second = std::make_shared<CPlainObjectInfo>();
    // Written straight into the map because Cache() stores one element only; the order first,
    // second is what the test is about.
    source->cache[SourceDescription::Key(5, "", "S", "N")] = {
        0, std::make_shared<InfoSteps>(std::vector<InfoHandle>{first, second})};
    source->Cache(5, "S", "N", second, "DB");

    EXPECT_EQ(helper.GetCachedObject(5, "S", "N"), first);
    EXPECT_EQ(helper.GetCachedObject(5, "DB", "S", "N"), second);
    // Without a database argument the helper passes an empty one, and both overloads pass flags 0.
    EXPECT_EQ(source->cacheCalls, (std::vector<std::string>{"5||S|N 0", "5|DB|S|N 0"}));

    // From here on nothing is found, each time for another reason: a missing key with code -3, a
    // list without elements, success with a null list, and a thrown int.
    EXPECT_FALSE(helper.GetCachedObject(5, "S", "other"));
    source->cache[SourceDescription::Key(6, "", "S", "N")] = {0, std::make_shared<InfoSteps>()};
    EXPECT_FALSE(helper.GetCachedObject(6, "S", "N"));
    source->cache[SourceDescription::Key(7, "", "S", "N")] = {0, nullptr};
    EXPECT_FALSE(helper.GetCachedObject(7, "S", "N"));
    source->cacheThrows = -9;
    EXPECT_FALSE(helper.GetCachedObject(5, "S", "N"));
}

// One table read: what get_Objects answers in turn, whether the cache holds
// the table, and what GetTable(schema, name, singleRead) gives.
struct TableReadCase
{
    const char* what;
    const char* name;
    bool singleRead;
    // One code per scripted get_Objects answer, in call order. An empty vector belongs to the
    // cases in which no read may happen.
    std::vector<int> readCodes;
    // A step of the read list: 0 none, a code, or 1 for a thrown int.
    int listStep;
    bool cached;
    // Whether the helper must return the very table object of the test, as opposed to an empty
    // handle.
    bool found;
    std::vector<std::string> readCalls;
};

// googletest finds this overload by argument-dependent look-up and prints the case's label instead
// of its raw bytes.
void PrintTo(const TableReadCase& c, std::ostream* os)
{
    *os << c.what;
}

// The base is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class TableRead : public DatabaseInfoHelperTest, public ::testing::WithParamInterface<TableReadCase>
{
};

// Scripts the cache and the reads, calls GetTable once, then compares the returned object and the
// exact sequence of reads.
TEST_P(TableRead, ReadsThenTakesTheTableFromTheCache)
{
    const TableReadCase& c = GetParam();
    // The same object goes into the cache and into the read lists, so the case "read but not
    // cached" can show that a table found by the read alone is not returned.
    auto table = std::make_shared<ScriptedTable>();
    if (c.cached)
        source->Cache(0, "SALES", "ORDERS", table);
    for (int code : c.readCodes) {
        // Each read gets its own list: the table first, then the bad step if the case has one. The
        // helper must therefore walk beyond the first element to notice it.
        auto list = std::make_shared<InfoSteps>(std::vector<InfoHandle>{table});
        if (c.listStep == 1)
            list->steps.push_back({0, nullptr, -7});
        else if (c.listStep != 0)
            list->steps.push_back({c.listStep, nullptr, std::nullopt});
        source->reads.push_back({code, list});
    }

    // The schema is given unquoted in lower case and has to reach the source as SALES.
    const auto found = helper.GetTable("sales", c.name, c.singleRead);
    EXPECT_EQ(found, c.found ? std::shared_ptr<IYVDBTableInfo>(table) : nullptr) << c.what;
    // The trace also proves where the work stops: after a failed first read there is no second
    // one, and an empty name causes none.
    EXPECT_EQ(source->readCalls, c.readCalls) << c.what;
}

// The number after the key is the flags argument. A single read uses 8.
const std::vector<std::string> kOneRead{"0||SALES|ORDERS 8"};
// Without singleRead a second read of the same table follows with flags 24, which is 8 plus 16.
const std::vector<std::string> kTwoReads{"0||SALES|ORDERS 8", "0||SALES|ORDERS 24"};

// A positive code is no failure in itself: 1 goes on to the cache, while 300 ends the look-up
// although the table is cached. Negative codes end it too, whether they come from the read or from
// a step of its list.
INSTANTIATE_TEST_SUITE_P(
    DatabaseInfoHelper, TableRead,
    ::testing::Values(
        TableReadCase{"single read", "orders", true, {0}, 0, true, true, kOneRead},
        TableReadCase{"two reads", "orders", false, {0, 0}, 0, true, true, kTwoReads},
        TableReadCase{"quoted name keeps its case", "\"Orders\"", true, {0}, 0, false, false, {"0||SALES|Orders 8"}},
        TableReadCase{"empty name reads nothing", "", false, {}, 0, true, false, {}},
        TableReadCase{"quoted empty name reads nothing", "\"\"", false, {}, 0, true, false, {}},
        TableReadCase{"not available though cached", "orders", true, {300}, 0, true, false, kOneRead},
        TableReadCase{"read fails", "orders", false, {-2}, 0, true, false, kOneRead},
        TableReadCase{"second read fails", "orders", false, {0, -2}, 0, true, false, kTwoReads},
        TableReadCase{"read list step fails", "orders", true, {0}, -4, true, false, kOneRead},
        TableReadCase{"read list step throws", "orders", true, {0}, 1, true, false, kOneRead},
        TableReadCase{"positive read code goes on", "orders", true, {1}, 0, true, true, kOneRead},
        TableReadCase{"read but not cached", "orders", false, {0, 0}, 0, false, false, kTwoReads}),
    [](const ::testing::TestParamInfo<TableReadCase>& info) {
        // googletest accepts only letters, digits and underscores here, so "single read" becomes
        // single_read. Names must also be unique; two labels that differ only in punctuation would
        // clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(DatabaseInfoHelperTest, TableWithDatabaseIsNormalisedOnlyWhenAsked)
{
    auto table = std::make_shared<ScriptedTable>();
    source->Cache(0, "sales", "orders", table, "db");
    // The last argument true takes the names as they are, false folds them first. The second call
    // therefore asks for DB, SALES and ORDERS and misses the cache entry stored in lower case.
    EXPECT_EQ(helper.GetTable("db", "sales", "orders", true, true), table);
    EXPECT_FALSE(helper.GetTable("db", "sales", "orders", true, false));
    EXPECT_EQ(source->readCalls, (std::vector<std::string>{"0|db|sales|orders 8", "0|DB|SALES|ORDERS 8"}));

    // The cached object must be a table.
    source->Cache(0, "sales", "view", std::make_shared<CPlainObjectInfo>(), "db");
    // The cache look-up succeeds here, but a plain object does not convert to a table, so the
    // result is empty.
    EXPECT_FALSE(helper.GetTable("db", "sales", "view", true, true));
}

TEST_F(DatabaseInfoHelperTest, ColumnsAreCountedAndNamedByPosition)
{
    auto columns = Steps({MakeColumn("ID"), MakeColumn("NAME"), MakeColumn("TOTAL")});
    auto table = CacheTable(columns);

    EXPECT_EQ(CDatabaseInfoHelper::GetColumnsNumber(table), 3);
    EXPECT_EQ(helper.GetColumnsNumber("sales", "orders"), 3);
    // Positions count from 0. A negative index falls back to the first column, so -4 gives ID,
    // while 3, the column count, and anything above it give an empty name.
    struct
    {
        long index;
        const char* name;
    } positions[] = {{0, "ID"}, {2, "TOTAL"}, {-4, "ID"}, {3, ""}, {99, ""}};
    for (const auto& position : positions)
        EXPECT_EQ(CDatabaseInfoHelper::GetColumnName(table, position.index), Yve::U8CString(position.name))
            << position.index;
    EXPECT_EQ(helper.GetColumnName("sales", "orders", 1), Yve::U8CString("NAME"));
    // The count asks for all columns with the pattern "%", not for a certain name.
    EXPECT_EQ(table->listingCalls.front(), "17 %");

    // No such table: nothing.
    EXPECT_EQ(helper.GetColumnsNumber("sales", "missing"), 0);
    EXPECT_TRUE(helper.GetColumnName("sales", "missing", 0).IsEmpty());
    EXPECT_EQ(CDatabaseInfoHelper::GetColumnsNumber(nullptr), 0);
    EXPECT_TRUE(CDatabaseInfoHelper::GetColumnName(nullptr, 0).IsEmpty());
}

// A broken listing yields no partial result: one column was read before the bad step, yet the
// count is 0 and not 1.
TEST_F(DatabaseInfoHelperTest, FailingColumnListingsGiveNothing)
{
    struct Case
    {
        const char* what;
        int listingCode;
        std::optional<int> stepCode;
        std::optional<int> stepThrows;
    };
    const Case cases[] = {
        {"listing fails", -1, std::nullopt, std::nullopt},
        {"step fails", 0, -6, std::nullopt},
        {"step throws", 0, std::nullopt, -6},
    };
    for (const Case& c : cases) {
        auto columns = Steps({MakeColumn("ID")});
        // The failing step carries a valid column X, so a helper that ignored the code would count
        // 2 columns.
        if (c.stepCode)
            columns->steps.push_back({*c.stepCode, MakeColumn("X"), std::nullopt});
        if (c.stepThrows)
            columns->steps.push_back({0, nullptr, c.stepThrows});
        auto table = std::make_shared<ScriptedTable>();
        table->tableObjects[17] = {c.listingCode, columns};
        EXPECT_EQ(CDatabaseInfoHelper::GetColumnsNumber(table), 0) << c.what;
        // Index 1 is where the added step sits, right behind ID at 0.
        EXPECT_TRUE(CDatabaseInfoHelper::GetColumnName(table, 1).IsEmpty()) << c.what;
    }

    // An element that is no column has no column name.
    auto table = std::make_shared<ScriptedTable>();
    table->tableObjects[17] = {0, Steps({std::make_shared<CPlainObjectInfo>()})};
    EXPECT_TRUE(CDatabaseInfoHelper::GetColumnName(table, 0).IsEmpty());
}

TEST_F(DatabaseInfoHelperTest, ColumnLookUpKeepsTheLastMatchIgnoringCase)
{
    // Both names equal "amount" when case is ignored. They stand at positions 0 and 3, so the
    // expected result, upper, tells the last match from the first.
    auto lower = MakeColumn("Amount");
    auto upper = MakeColumn("AMOUNT");
    auto table = CacheTable(
        Steps({lower, std::make_shared<CPlainObjectInfo>(), MakeColumn("AMOUNTS"), upper, MakeColumn("ID")}));
    EXPECT_EQ(helper.GetColumn(table, "amount"), upper);
    // The listing receives the normalised name: AMOUNT for the unquoted call, Amount for the
    // quoted one. The comparison that follows ignores case either way, so both calls end at the
    // same column.
    EXPECT_EQ(table->listingCalls.back(), "17 AMOUNT");
    EXPECT_EQ(helper.GetColumn("sales", "orders", "\"Amount\""), upper);
    EXPECT_EQ(table->listingCalls.back(), "17 Amount");

    // A failing step ends the walk with what was found.
    auto failing = Steps({lower});
    // The step holds a matching column together with code -3. The expected result is still lower,
    // so the code has to be checked before the element is used.
    failing->steps.push_back({-3, upper, std::nullopt});
    auto second = std::make_shared<ScriptedTable>();
    second->tableObjects[17] = {0, failing};
    EXPECT_EQ(helper.GetColumn(second, "amount"), lower);
    // The same list object is already in the table, so replacing its last step changes the next
    // call. A thrown int also keeps the earlier match, unlike the column count, which drops to 0.
    failing->steps.back() = {0, nullptr, -3};
    EXPECT_EQ(helper.GetColumn(second, "amount"), lower);

    // A failing listing code rules out its list, even though that list contains a match.
    second->tableObjects[17] = {-1, Steps({lower})};
    EXPECT_FALSE(helper.GetColumn(second, "amount"));
    EXPECT_FALSE(helper.GetColumn("sales", "missing", "amount"));
    EXPECT_FALSE(helper.GetColumn(nullptr, "amount"));
}

TEST_F(DatabaseInfoHelperTest, PatternCharactersInANameMatchOnlyThatName)
{
    // The listing treats the name as a pattern; only the exact name counts.
    auto percent = MakeColumn("%");
    auto underscore = MakeColumn("A_B");
    // The scripted listing offers all four columns whatever the pattern. AXB would fit the pattern
    // A_B and all of them fit "%", so the helper's own comparison must pick the right one.
    auto table = CacheTable(Steps({MakeColumn("AXB"), percent, underscore, MakeColumn("ID")}));
    EXPECT_EQ(helper.GetColumn(table, "%"), percent);
    EXPECT_EQ(helper.GetColumn(table, "a_b"), underscore);
    // The name is compared as plain text and equals no column, so the result is empty.
    EXPECT_FALSE(helper.GetColumn(table, "'; DROP TABLE x; --"));
}

TEST_F(DatabaseInfoHelperTest, CachedColumnVectorHoldsTheColumnsOfTheCachedListing)
{
    auto id = MakeColumn("ID");
    auto name = MakeColumn("NAME");
    auto table = std::make_shared<ScriptedTable>();
    // Uses the table's cached listing, which is scripted apart from tableObjects. The plain object
    // in the middle must be left out while the order of the two columns stays.
    table->cachedTableObjects[17] = {0, Steps({id, std::make_shared<CPlainObjectInfo>(), name})};
    EXPECT_EQ(CDatabaseInfoHelper::GetTableCachedColumnVector(table), (CDatabaseInfoHelper::ColumnVector{id, name}));
    EXPECT_EQ(table->listingCalls.back(), "cached 17 %");

    // Here a positive code already means no columns, unlike the table read, where 1 goes on.
    table->cachedTableObjects[17].code = 1;
    EXPECT_TRUE(CDatabaseInfoHelper::GetTableCachedColumnVector(table).empty());
    table->cachedTableObjects[17] = {0, Steps({id})};
    // The map holds the list by its base type, so the cast is needed to reach the scripted steps.
    // The throw comes after id was read, and the expected vector is empty, not a vector with id
    // alone.
    std::dynamic_pointer_cast<ObjectSteps>(table->cachedTableObjects[17].list)->steps.push_back({0, nullptr, -2});
    EXPECT_TRUE(CDatabaseInfoHelper::GetTableCachedColumnVector(table).empty());
    EXPECT_TRUE(CDatabaseInfoHelper::GetTableCachedColumnVector(nullptr).empty());
}

// DefineMoreOfDataType over a scripted list of data types.
struct DefineCase
{
    const char* what;
    const char* typeName;
    // The return code; length and scale below are the values the two output arguments must hold
    // after the call.
    int expected;
    long length;
    long scale;
};

// Gives the source a live session of its own. The helper asks the source for that session and
// takes the data-type list from there, so the tests script session and not source.
class DefineMoreOfDataType : public DatabaseInfoHelperTest
{
protected:
    void SetUp() override
    {
        // The base must run first because it creates the source used below.
        DatabaseInfoHelperTest::SetUp();
        session = std::make_shared<SourceDescription>(YVDBMakeVersionInfo(kOracle, -1));
        source->liveSession = session;
    }

    void Check(const DefineCase& c)
    {
        // Start values that no scripted type uses: -11 or -12 after the call means that the output
        // was not written.
        long length = -11;
        long scale = -12;
        EXPECT_EQ(helper.DefineMoreOfDataType(c.typeName, length, scale), c.expected) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
        EXPECT_EQ(scale, c.scale) << c.what;
    }

    std::shared_ptr<SourceDescription> session;
};

TEST_F(DefineMoreOfDataType, FirstMatchingTypeGivesLengthOrPrecisionAndScale)
{
    auto varchar = MakeType("VARCHAR2", 4000, 0);
    auto number = MakeType("NUMBER", 0, 10);
    // Code 300 makes the length unavailable, so the precision 38 takes its place in the length
    // output.
    number->length.code = 300;
    number->precision = {0, 38, std::nullopt};
    // Equals NUMBER when case is ignored but comes later. The values 1 and 1 would show if the
    // search did not stop at the first match.
    auto shadow = MakeType("number", 1, 1);
    session->types = Steps({varchar, number, shadow});

    Check({"length", "varchar2", 0, 4000, 0});
    Check({"no length: precision", "NUMBER", 0, 38, 10});
    Check({"no such type: untouched", "CLOB", 0, -11, -12});
    Check({"empty name", "", 0, -11, -12});

    // With neither value available the call still succeeds: length keeps -11, but the scale 10 is
    // written.
    number->precision.code = 300;
    Check({"neither length nor precision", "NUMBER", 0, -11, 10});
    // A negative code is a failure, not a missing value: it is returned and the scale is no longer
    // written.
    number->precision.code = -6;
    Check({"precision fails", "NUMBER", -6, -11, -12});
    // A failing length is returned at once and does not fall back to the precision, as code 300
    // does.
    varchar->length.code = -2;
    Check({"length fails", "VARCHAR2", -2, -11, -12});
    varchar->length.code = 0;
    // The length is written before the scale is read, so 4000 is already in place when -3 comes
    // back.
    varchar->maxScale.code = -3;
    Check({"scale fails", "VARCHAR2", -3, 4000, -12});
}

TEST_F(DefineMoreOfDataType, FailuresAndThrownCodes)
{
    session->types = Steps({MakeType("A", 1, 1)});
    // The failing step follows A. Searching for B walks into it and returns -9, while searching
    // for A stops before it and succeeds.
    session->types->steps.push_back({-9, nullptr, std::nullopt});
    Check({"step fails before a match", "B", -9, -11, -12});
    Check({"match before the failing step", "A", 0, 1, 1});

    // An element of another kind ends the search with -1, although the wanted type comes right
    // after it.
    session->types = Steps({std::make_shared<CPlainObjectInfo>(), MakeType("A", 1, 1)});
    Check({"element is no data type", "A", -1, -11, -12});

    session->types = Steps({MakeType("A", 1, 1)});
    // The list's own error code is not passed on: -5 turns into -1, even though the list handed
    // out holds the type.
    session->typesCode = -5;
    Check({"list fails", "A", -1, -11, -12});
    session->typesCode = 300;
    Check({"no list", "A", 0, -11, -12});
    session->typesCode = 0;

    // Pairs of thrown int and expected return code. A negative int comes back unchanged, while 0
    // and 300 count as success with nothing found.
    const std::pair<int, int> thrown[] = {{-7, -7}, {0, 0}, {300, 0}};
    for (const auto& [code, expected] : thrown) {
        session->typesThrow = code;
        Check({"thrown code", "A", expected, -11, -12});
    }
    // get_DataTypes tests this member first; if it stayed set, the runtime_error would not be
    // thrown.
    session->typesThrow.reset();
    session->typesThrowOther = true;
    Check({"other exception", "A", -1, -11, -12});

    source->liveSession.reset();
    Check({"no session", "A", -4, -11, -12});
}

TEST_F(DefineMoreOfDataType, WorksWithTheLibrarySessionThatThrowsItsLoadResult)
{
    // The library's own session throws 300 or a negative load result.
    auto librarySession = TestDatabaseSession::Create(YVDBMakeVersionInfo(9999, -1));
    source->liveSession = librarySession;
    long length = 3;
    long scale = 4;
    const int rc = helper.DefineMoreOfDataType("NO_SUCH_TYPE", length, scale);
    // A thrown 300 maps to 0, whereas a thrown negative result would be returned and fail here.
    // Both outputs must keep their values.
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(scale, 4);
}

// Builds the expected document byte for byte, so element order and the absence of white space
// matter. Texts go in unescaped; a case with special characters has to pass them already escaped.
std::string Xml(const char* type, long length, long precision, long scale, const char* generic, const char* origin,
                const char* schema)
{
    return std::string("<data_type><dt_unknown><T__UNKNOWN>") + type + "</T__UNKNOWN><length>" +
           std::to_string(length) + "</length><precision>" + std::to_string(precision) + "</precision><scale>" +
           std::to_string(scale) + "</scale><YVDBType>" + generic + "</YVDBType><origin_name>" + origin +
           "</origin_name><origin_schema>" + schema + "</origin_schema></dt_unknown></data_type>";
}

// One column type: the source and target DBMS, what the data type answers,
// and the XML expected (empty: no answer).
struct ColumnTypeCase
{
    const char* what;
    int64_t sourceKind;
    int64_t targetKind; // -1: no target description
    const char* typeName;
    const char* originalName;
    // A Number holds a return code, a value and an optional int to throw; Is, Fails, Throws and
    // kNone below build the four situations.
    ScriptedDataType::Number length;
    ScriptedDataType::Number precision;
    ScriptedDataType::Number scale;
    ScriptedDataType::Number leading;
    ScriptedDataType::Number generic;
    // When not empty, this name replaces the type, the generic and the original name in the XML.
    const char* arrayType;
    std::string expected;
};

// Not available as opposed to failed: the helper goes on and uses another value, where a negative
// code ends in an empty answer.
const ScriptedDataType::Number kNone{300, 0, std::nullopt};
ScriptedDataType::Number Is(long value)
{
    return {0, value, std::nullopt};
}
ScriptedDataType::Number Fails(int code)
{
    return {code, 0, std::nullopt};
}
// The code is 0, so only the throw can make the read fail.
ScriptedDataType::Number Throws(int code)
{
    return {0, 0, code};
}

void PrintTo(const ColumnTypeCase& c, std::ostream* os)
{
    *os << c.what;
}

// Does not use DatabaseInfoHelperTest, whose source is fixed to Oracle; each case here needs its
// own source and target.
class ColumnType : public LocaleFixture, public ::testing::WithParamInterface<ColumnTypeCase>
{
};

TEST_P(ColumnType, RendersTheColumnDataType)
{
    const ColumnTypeCase& c = GetParam();
    auto source = std::make_shared<SourceDescription>(YVDBMakeVersionInfo(c.sourceKind, -1));
    source->SetIdentifierCase(0);
    std::shared_ptr<TestDatabaseSession> target;
    // A negative kind leaves the pointer null, so the helper works with a source alone and rules
    // for a pair of DBMSs cannot apply.
    if (c.targetKind >= 0)
        target = TestDatabaseSession::Create(YVDBMakeVersionInfo(c.targetKind, -1));
    CDatabaseInfoHelper helper(source, target);

    auto type = MakeType(c.typeName);
    // MakeType has set the type name here as well; the cases with a different original name show
    // that the two are reported separately.
    type->originalName.value = c.originalName;
    type->length = c.length;
    type->precision = c.precision;
    type->maxScale = c.scale;
    type->leadingPrecision = c.leading;
    type->genericType = c.generic;
    type->arrayType.value = c.arrayType;
    auto table = std::make_shared<ScriptedTable>();
    table->tableObjects[17] = {0, Steps({MakeColumn("C1", type)})};
    // Cached under the names as the source stores them; the XML names the
    // schema as the call does, trimmed.
    source->Cache(0, helper.NormalizeIdentifier("App&<Schema>"), helper.NormalizeIdentifier("T1"), table);

    // Blanks, the tab and the line break around the names have to be trimmed, both for finding the
    // column and for the schema in the XML.
    EXPECT_EQ(helper.GetTableColumnType("  App&<Schema>\t", " T1 ", "C1\n").bytes(), c.expected) << c.what;
}

// App&<Schema> after escaping. The case stays as in the call, since the XML does not use the
// normalised name.
const char* kSchemaXml = "App&amp;&lt;Schema&gt;";

// Length 20 without a precision gives 20 for both. A Teradata interval without a length takes its
// leading precision, or 2 if that is 0 or missing; with length 6 and leading 3 it gives 6 and 3.
// Teradata NUMERIC of length -128 becomes 38 for Redshift, unless the scale is -128 too. Informix
// SERIAL becomes 10 for Oracle and stays 4 for Redshift.
INSTANTIATE_TEST_SUITE_P(
    DatabaseInfoHelper, ColumnType,
    ::testing::Values(
        ColumnTypeCase{"plain", kOracle, -1, "VARCHAR2", "VARCHAR2", Is(20), kNone, Is(0), kNone, Is(-1), "",
                       Xml("VARCHAR2", 20, 20, 0, "UNKNOWN", "VARCHAR2", kSchemaXml)},
        ColumnTypeCase{"precision when no length", kOracle, -1, "NUMBER", "NUMBER", kNone, Is(12), Is(2), Is(5), Is(26),
                       "", Xml("NUMBER", 12, 12, 2, "NUMERIC", "NUMBER", kSchemaXml)},
        ColumnTypeCase{"interval from precision, leading 0", kTeradata, -1, "INTERVAL DAY TO SECOND",
                       "INTERVAL DAY TO SECOND", kNone, Is(4), Is(6), Is(0), Is(-1), "",
                       Xml("INTERVAL DAY TO SECOND", 2, 2, 6, "UNKNOWN", "INTERVAL DAY TO SECOND", kSchemaXml)},
        ColumnTypeCase{"interval from precision, no leading", kTeradata, -1, "interval year", "INTERVAL YEAR", kNone,
                       Is(4), Is(0), kNone, Is(-1), "",
                       Xml("interval year", 2, 2, 0, "UNKNOWN", "INTERVAL YEAR", kSchemaXml)},
        ColumnTypeCase{"interval from precision, leading 3", kTeradata, -1, "INTERVAL HOUR", "INTERVAL HOUR", kNone,
                       Is(4), Is(0), Is(3), Is(-1), "",
                       Xml("INTERVAL HOUR", 3, 3, 0, "UNKNOWN", "INTERVAL HOUR", kSchemaXml)},
        ColumnTypeCase{"interval from length", kTeradata, -1, "INTERVAL MINUTE", "INTERVAL MINUTE", Is(6), kNone, Is(0),
                       Is(3), Is(-1), "", Xml("INTERVAL MINUTE", 6, 3, 0, "UNKNOWN", "INTERVAL MINUTE", kSchemaXml)},
        ColumnTypeCase{"interval name outside Teradata", kOracle, -1, "INTERVAL DAY", "INTERVAL DAY", kNone, Is(4),
                       Is(0), Is(3), Is(-1), "", Xml("INTERVAL DAY", 4, 4, 0, "UNKNOWN", "INTERVAL DAY", kSchemaXml)},
        ColumnTypeCase{"Teradata NUMERIC to Redshift", kTeradata, kRedshift, "NUMERIC", "numeric", Is(-128), kNone,
                       Is(0), kNone, Is(26), "", Xml("NUMERIC", 38, 38, 0, "NUMERIC", "numeric", kSchemaXml)},
        ColumnTypeCase{"Teradata NUMERIC to Oracle", kTeradata, kOracle, "NUMERIC", "NUMERIC", Is(-128), kNone, Is(0),
                       kNone, Is(26), "", Xml("NUMERIC", -128, -128, 0, "NUMERIC", "NUMERIC", kSchemaXml)},
        ColumnTypeCase{"Teradata NUMERIC without target", kTeradata, -1, "NUMERIC", "NUMERIC", Is(-128), kNone, Is(0),
                       kNone, Is(26), "", Xml("NUMERIC", -128, -128, 0, "NUMERIC", "NUMERIC", kSchemaXml)},
        ColumnTypeCase{"Teradata NUMERIC scale -128", kTeradata, kRedshift, "NUMERIC", "NUMERIC", Is(-128), kNone,
                       Is(-128), kNone, Is(26), "", Xml("NUMERIC", -128, -128, -128, "NUMERIC", "NUMERIC", kSchemaXml)},
        ColumnTypeCase{"Informix SERIAL to Oracle", kInformix, kOracle, "SERIAL", "serial", Is(4), kNone, Is(0), kNone,
                       Is(35), "", Xml("SERIAL", 10, 10, 0, "INTEGER", "serial", kSchemaXml)},
        ColumnTypeCase{"Informix SERIAL to Redshift", kInformix, kRedshift, "SERIAL", "SERIAL", Is(4), kNone, Is(0),
                       kNone, Is(35), "", Xml("SERIAL", 4, 4, 0, "INTEGER", "SERIAL", kSchemaXml)},
        ColumnTypeCase{"array type", kOracle, -1, "_int4", "int4", Is(4), kNone, Is(0), kNone, Is(35), "INTEGER[]",
                       Xml("INTEGER[]", 4, 4, 0, "INTEGER[]", "INTEGER[]", kSchemaXml)},
        ColumnTypeCase{"hostile names escaped", kOracle, -1, "<t a='1'>", "\"&", Is(1), kNone, Is(0), kNone, Is(-1), "",
                       Xml("&lt;t a=&apos;1&apos;&gt;", 1, 1, 0, "UNKNOWN", "&quot;&amp;", kSchemaXml)},
        ColumnTypeCase{"length fails", kOracle, -1, "T", "T", Fails(-1), kNone, Is(0), kNone, Is(-1), "", ""},
        ColumnTypeCase{"precision fails", kOracle, -1, "T", "T", kNone, Fails(-2), Is(0), kNone, Is(-1), "", ""},
        ColumnTypeCase{"scale fails", kOracle, -1, "T", "T", Is(1), kNone, Fails(-1), kNone, Is(-1), "", ""},
        ColumnTypeCase{"leading precision fails", kOracle, -1, "T", "T", Is(1), kNone, Is(0), Fails(-1), Is(-1), "",
                       ""},
        ColumnTypeCase{"generic type fails", kOracle, -1, "T", "T", Is(1), kNone, Is(0), kNone, Fails(-3), "", ""},
        ColumnTypeCase{"getter throws", kOracle, -1, "T", "T", Throws(-8), kNone, Is(0), kNone, Is(-1), "", ""}),
    [](const ::testing::TestParamInfo<ColumnTypeCase>& info) {
        // The same conversion as for the table reads: the labels hold blanks and commas, which
        // googletest does not allow in test names.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(DatabaseInfoHelperTest, ColumnTypeNeedsIdentityTableColumnAndType)
{
    // C1 has a complete type and serves as the control; the second column is found by name but
    // fails when its type is read.
    auto table = CacheTable(Steps({MakeColumn("C1", MakeType("T", 1, 0)), std::make_shared<ColumnWithoutType>()}));
    std::string name = "C2";
    // The column was created inside the list, so it is reached through the table's listing and
    // cast back before it can be named C2.
    std::dynamic_pointer_cast<ColumnWithoutType>(
        std::dynamic_pointer_cast<ObjectSteps>(table->tableObjects[17].list)->steps[1].element)
        ->set_ColumnName(name.data());
    EXPECT_FALSE(helper.GetTableColumnType("sales", "orders", "C1").IsEmpty());
    EXPECT_TRUE(helper.GetTableColumnType("sales", "orders", "C2").IsEmpty());
    EXPECT_TRUE(helper.GetTableColumnType("sales", "orders", "C3").IsEmpty());
    EXPECT_TRUE(helper.GetTableColumnType("sales", "missing", "C1").IsEmpty());

    // A target that cannot tell its identity skips the pair rules only.
    auto target = TestDatabaseSession::Create(YVDBMakeVersionInfo(kRedshift, -1));
    // Makes the target's version query fail. The column type must still be rendered, because the
    // source alone is enough for it.
    target->versionResult = -1;
    helper.set_TargetDatabaseInfo(target);
    EXPECT_FALSE(helper.GetTableColumnType("sales", "orders", "C1").IsEmpty());

    // The same failure on the source leaves no identity to work with, and the answer becomes
    // empty.
    source->versionResult = -1;
    EXPECT_TRUE(helper.GetTableColumnType("sales", "orders", "C1").IsEmpty());
}

// SetUDTColumnType with a Firebird source, a domain column DOM_AMOUNT and a
// session whose type query answers the scripted result text.
class UserDefinedType : public LocaleFixture
{
protected:
    void SetUp() override
    {
        LocaleFixture::SetUp();
        // Only a source of this kind makes SetUDTColumnType run its query; a later test swaps in
        // Oracle to show that.
        source = std::make_shared<SourceDescription>(YVDBMakeVersionInfo(kFirebird, -1));
        // The values 7 and 1 are the starting point; they remain wherever the query result gives
        // nothing usable.
        type = MakeType("DOM_AMOUNT", 7, 1);
        auto table = std::make_shared<ScriptedTable>();
        table->tableObjects[17] = {0, Steps({MakeColumn("AMOUNT", type)})};
        source->Cache(0, "SALES", "ORDERS", table);
        // The type query runs on this session, which is separate from the source that supplies the
        // table and column.
        session = TestDatabaseSession::Create(YVDBMakeVersionInfo(kFirebird, -1));
        helper.set_SourceDatabaseInfo(source);
        helper.set_DatabaseSession(session);
    }

    // Answers are looked up by the full query text, so this must equal the helper's query to the
    // letter. The literal is passed with its quotes.
    std::string QueryFor(const char* literal)
    {
        return std::string("SELECT col_type, col_width, col_scale FROM catalog_types WHERE type_name = ") + literal;
    }

    // Writes into the current session, so it has to be called again after session is replaced.
    void Answer(const char* result) { session->queryAnswers[QueryFor("'DOM_AMOUNT'")] = {0, result, std::nullopt}; }

    std::shared_ptr<SourceDescription> source;
    // The same object as in the cached column, which is how the tests see the length and scale
    // that the helper writes.
    std::shared_ptr<ScriptedDataType> type;
    std::shared_ptr<TestDatabaseSession> session;
    CDatabaseInfoHelper helper;
};

TEST_F(UserDefinedType, AttributesOfTheQueryResultCompleteTheType)
{
    struct Case
    {
        const char* what;
        const char* result;
        long length;
        long scale;
    };
    // Digits are read up to the first other character, so "2x" gives 2 and "abc" gives 0. The
    // 20-digit width is held at 2147483647. "A B" and "1.5" do not match at all: the first makes
    // the search move on to the next set of attributes, the second leaves 7 and 1 unchanged.
    const Case cases[] = {
        {"both", "<row col_type=\"NUMERIC\" col_width=\"18\" col_scale=\"4\"/>", 18, 4},
        {"empty width keeps the length", "col_type=\"X\" col_width=\"\" col_scale=\"3\"", 7, 3},
        {"empty scale keeps the scale", "col_type=\"X\" col_width=\"9\" col_scale=\"\"", 9, 1},
        {"letters read as 0", "col_type=\"X\" col_width=\"abc\" col_scale=\"2x\"", 0, 2},
        {"held within 32 bits", "col_type=\"\" col_width=\"99999999999999999999\" col_scale=\"0\"", 2147483647, 0},
        {"first complete occurrence",
         "col_type=\"A B\" col_width=\"1\" col_scale=\"1\" col_type=\"C\" "
         "col_width=\"5\" col_scale=\"6\"",
         5, 6},
        {"no match", "col_type=\"X\" col_width=\"1.5\" col_scale=\"2\"", 7, 1},
        {"empty result", "", 7, 1},
    };
    for (const Case& c : cases) {
        // The previous case has written into the shared type, so both values start again from 7
        // and 1.
        type->length = Is(7);
        type->maxScale = Is(1);
        // A new session each time: a session keeps the answers of its queries.
        session = TestDatabaseSession::Create(YVDBMakeVersionInfo(kFirebird, -1));
        Answer(c.result);
        helper.set_DatabaseSession(session);
        helper.SetUDTColumnType(" sales ", "orders", "amount ");
        EXPECT_EQ(type->length.value, c.length) << c.what;
        EXPECT_EQ(type->maxScale.value, c.scale) << c.what;
        // Exactly one query per call, with the type name as a quoted literal.
        EXPECT_EQ(session->executedQueries, std::vector<std::string>{QueryFor("'DOM_AMOUNT'")}) << c.what;
    }
}

TEST_F(UserDefinedType, LongWordRunsAreScannedWithoutRecursion)
{
    // About a million digits, 1 << 20 = 1048576, in two of the attributes. The scale 12 stands
    // behind both runs, so it is read only if the scan gets through them.
    const std::string longRun(1 << 20, '7');
    Answer(("col_type=\"" + longRun + "\" col_width=\"" + longRun + "\" col_scale=\"12\"").c_str());
    helper.SetUDTColumnType("sales", "orders", "amount");
    EXPECT_EQ(type->length.value, 2147483647);
    EXPECT_EQ(type->maxScale.value, 12);
}

TEST_F(UserDefinedType, HostileTypeNameStaysALiteral)
{
    type->typeName.value = "X' OR '1'='1";
    helper.SetUDTColumnType("sales", "orders", "amount");
    // Each of the four quotes in the name is doubled and the whole is quoted once more. No answer
    // is scripted for this text; the test looks at the query alone.
    EXPECT_EQ(session->executedQueries, std::vector<std::string>{QueryFor("'X'' OR ''1''=''1'")});
}

TEST_F(UserDefinedType, OnlyFirebirdWithASessionAndAColumnChangesAnything)
{
    // With this answer ready, a query that did run would change the type to 18 and 4.
    Answer("col_type=\"X\" col_width=\"18\" col_scale=\"4\"");
    CDatabaseInfoHelper withoutSession(source, nullptr);
    withoutSession.SetUDTColumnType("sales", "orders", "amount");

    auto other = std::make_shared<SourceDescription>(YVDBMakeVersionInfo(kOracle, -1));
    // The copied map points to the same table and column, so the Oracle source differs in its
    // identity and not in what can be found.
    other->cache = source->cache;
    helper.set_SourceDatabaseInfo(other);
    helper.SetUDTColumnType("sales", "orders", "amount");
    helper.set_SourceDatabaseInfo(source);

    source->versionResult = -1;
    helper.SetUDTColumnType("sales", "orders", "amount");
    source->versionResult = 0;

    helper.SetUDTColumnType("sales", "orders", "missing");
    // The column is found but its type name is unavailable, so there is nothing to query for.
    type->typeName.code = 300;
    helper.SetUDTColumnType("sales", "orders", "amount");
    type->typeName.code = 0;
    // Without this pattern the session has no type query to offer, and the helper must do nothing.
    session->queryPatterns.erase(6);
    helper.SetUDTColumnType("sales", "orders", "amount");

    EXPECT_TRUE(session->executedQueries.empty());
    // Counts setter calls instead of comparing values, so writing back the same 7 and 1 would fail
    // too.
    EXPECT_EQ(type->setLengthCalls + type->setMaxScaleCalls, 0);
}

TEST_F(UserDefinedType, SessionExceptionsReachTheCaller)
{
    // The third member makes the query throw -5. Unlike the ints thrown by list steps and type
    // getters, this one is not turned into an empty answer but leaves SetUDTColumnType.
    session->queryAnswers[QueryFor("'DOM_AMOUNT'")] = {0, {}, -5};
    EXPECT_THROW(helper.SetUDTColumnType("sales", "orders", "amount"), int);
}

} // namespace
