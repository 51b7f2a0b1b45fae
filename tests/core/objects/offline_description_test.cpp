// The offline description: its identity, and what it answers without a database.
#include "objects/CYVDBDatabaseInfo.h"
#include "objects/IYVDBTransformer.h"
#include "objects/ProcedureCallObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares raw bytes, so every field takes part without being named here. Padding bytes would
// count as well, so a change to the layout of the record can affect this helper.
bool Same(const DB_VERSION_INFO& left, const DB_VERSION_INFO& right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST(OfflineDescription, IdentityFromFiveNumbersOrARecord)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(1, 0, 11, 2, 0);
    // The five numbers fill the first five fields in order. The remaining fields get fixed values,
    // 60 in the seventh and -1 in the others.
    const DB_VERSION_INFO expected{1, 0, 11, 2, 0, -1, 60, -1, -1, -1, -1, -1};
    DB_VERSION_INFO version{};
    EXPECT_EQ(description->get_DbmsVersion(&version), 0);
    EXPECT_TRUE(Same(version, expected));
    ASSERT_NE(description->get_DbmsVersion(), nullptr);
    EXPECT_TRUE(Same(*description->get_DbmsVersion(), expected));
    // The form that fills a caller's record refuses a null pointer with -4, while the form without
    // an argument hands out a pointer to the stored record.
    EXPECT_EQ(description->get_DbmsVersion(nullptr), -4);
    EXPECT_EQ(description->GetDbmsType(), 1);
    EXPECT_EQ(description->GetMajorVersion(), 11);
    EXPECT_EQ(description->GetMinorVersion(), 2);

    // Only the kind's low 16 bits count as the DBMS type.
    description->SetDbmsType(65537, 3, 4, 5, 6);
    EXPECT_EQ(description->GetDbmsType(), 1);
    // 65537 is 0x10001, so its low 16 bits are 1. The full number stays in the record and is cut
    // down only when GetDbmsType answers, so code reading dbType directly sees 65537.
    EXPECT_EQ(description->get_DbmsVersion()->dbType, 65537);

    const DB_VERSION_INFO full{8, 1, 9, 6, 3, 7, 1, 2, 19, 0, 0, 1};
    // A whole record replaces all fields, including the later ones that the form with five numbers
    // sets by itself. The constructor taking a record does the same.
    description->SetDbmsType(full);
    EXPECT_TRUE(Same(*description->get_DbmsVersion(), full));
    EXPECT_TRUE(Same(*std::make_shared<CYVDBDatabaseInfo>(full)->get_DbmsVersion(), full));

    // An unknown version stays -1 through the unsigned setter.
    description->SetDbmsType(2, static_cast<unsigned long>(-1), static_cast<unsigned long>(-1), 0, 0);
    // The cast turns -1 into the largest unsigned value. Storing it in a signed field has to bring
    // back -1 and not a huge version number.
    EXPECT_EQ(description->get_DbmsVersion()->subType, -1);
    EXPECT_EQ(description->GetMajorVersion(), -1);
}

TEST(OfflineDescription, NamesAreEmptyInTheBaseFormAndNotSupportedInTheFullForm)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
    char buf[10] = "unchanged";
    size_t length = 99;
    // The base form reports length 0 and writes nothing to the buffer, not even a terminator. A
    // caller has to go by the length, since the buffer may still hold older text.
    description->GetDbmsName(buf, sizeof buf, &length);
    EXPECT_EQ(length, 0u);
    EXPECT_STREQ(buf, "unchanged");
    length = 99;
    description->GetDatabaseName(buf, sizeof buf, &length);
    EXPECT_EQ(length, 0u);
    // The length pointer is optional in this form.
    description->GetDbmsName(buf, sizeof buf, nullptr);
    EXPECT_STREQ(buf, "unchanged");
    EXPECT_FALSE(description->get_DatabaseSession());

    using Getter = int (CYVDBDatabaseInfo::*)(char*, size_t, size_t*);
    // Pointers to members let one loop check all these getters alike. The Getter type also picks
    // the overload with these three parameters where a name has several.
    const Getter getters[] = {
        &CYVDBDatabaseInfo::get_DataSourceName,
        &CYVDBDatabaseInfo::get_DataDriverName,
        &CYVDBDatabaseInfo::get_DriverVersion,
        &CYVDBDatabaseInfo::get_OdbcVersion,
        &CYVDBDatabaseInfo::get_DatabaseName,
        &CYVDBDatabaseInfo::get_CatalogName,
        &CYVDBDatabaseInfo::get_DbmsName,
        &CYVDBDatabaseInfo::get_DbmsVersionString,
        &CYVDBDatabaseInfo::get_IdentifierQuoteChar,
        &CYVDBDatabaseInfo::get_DefaultSchema,
    };
    for (const Getter getter : getters) {
        length = 42;
        EXPECT_EQ(((*description).*getter)(buf, sizeof buf, &length), -3);
        EXPECT_EQ(length, 42u); // not even the length is written
        EXPECT_STREQ(buf, "unchanged");
    }
}

// Most of these operations answer -3, but not all of them do, so the exceptions below are part of
// what callers can rely on. The arguments hold recognisable values beforehand, so a write by a
// failing call would be noticed.
TEST(OfflineDescription, OperationsThatNeedADatabase)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
    auto objects = std::make_shared<CYVDBObjectInfoList>();
    std::shared_ptr<YVDBObjectInfoList> held = objects;
    std::shared_ptr<YVDBObjectList> types = std::make_shared<CYVDBUnknownList>();
    // A copy of the handle, to show that the failing call did not put another list in its place.
    const auto typesBefore = types;
    Yve::U8CString text("kept");

    EXPECT_EQ(description->get_DataTypes(types), -3);
    EXPECT_EQ(types, typesBefore);
    EXPECT_EQ(description->get_Objects(0, "a", "b", "c", held, 1, "d"), -3);
    EXPECT_EQ(description->get_Objects(0, "a", held, 1), -3);
    EXPECT_EQ(description->GetObjectsFromCache(0, "a", "b", "c", held, 0), -3);
    // Checked after three calls that received this handle: none of them replaced it.
    EXPECT_EQ(held, objects);
    EXPECT_EQ(description->AddObjectsToCache(0, "a", "b", "c", types), -3);
    EXPECT_EQ(description->AddIdentifierTarget(0, "a", "b", "c", "d", "t"), -3);
    EXPECT_EQ(description->AddTableTarget("a", "b", "c"), -3);
    EXPECT_EQ(description->GetIdentifierTarget(0, "a", "b", "c", "d", text), -3);
    EXPECT_EQ(description->AddIdentifierType("a", "b"), -3);
    EXPECT_EQ(description->GetIdentifierType("a", text), -3);
    // None of the failing lookups above cleared or changed the text, which CallProcedure further
    // down does.
    EXPECT_EQ(text, Yve::U8CString("kept"));
    std::weak_ptr<IDataModelForAnOutside> model;
    EXPECT_EQ(description->getDataModelForAnOutside(model), -3);
    // Answers 0 and not -3, unlike the target and type calls before it.
    EXPECT_EQ(description->MapFromManyTables("s.t"), 0);
    EXPECT_TRUE(description->GetTableTarget("t").IsEmpty());
    EXPECT_FALSE(description->GetTransformer(0));
    EXPECT_FALSE(description->GetTransformer(7));
    EXPECT_FALSE(description->CreateMakeDependTransformer());
    EXPECT_FALSE(description->CreateObjectTransformer());
    description->ReleaseTransformers();
    description->SetSimulateType("x");
    description->SetInputStream(nullptr);
    // The pointer is merely some value other than null and is never dereferenced. It shows that
    // the call writes null itself and does not leave the variable alone.
    Yve::YVInputStream* input = reinterpret_cast<Yve::YVInputStream*>(&text);
    description->GetInputStream(&input);
    EXPECT_EQ(input, nullptr);
    Yve::YVOutputStream* output = reinterpret_cast<Yve::YVOutputStream*>(&text);
    description->GetOutputStream(&output);
    EXPECT_EQ(output, nullptr);

    PROCEDURE_CALL_OBJECT call;
    call.procedureName = "p";
    EXPECT_EQ(description->GetProcedureCallObject(call), -3);
    EXPECT_EQ(call.procedureName, Yve::U8CString("p"));
    // Fails with -3 like the others but empties the result text, which still held "kept" until
    // here.
    EXPECT_EQ(description->CallProcedure(call, text), -3);
    EXPECT_TRUE(text.IsEmpty());
    // Answers -1 instead of -3, with ordinary arguments and with a null name and a negative number
    // alike.
    EXPECT_EQ(description->MakeDepend("deps", 3), -1);
    EXPECT_EQ(description->MakeDepend(nullptr, -3), -1);
}

TEST(OfflineDescription, QueriesFailAndAreNotCached)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
    Yve::U8CString result("earlier text");
    // A failed query leaves the earlier text in the result, so the return value has to be checked
    // before the text is used.
    EXPECT_EQ(description->ExecuteQuery("q", result, true), -3);
    EXPECT_EQ(result, Yve::U8CString("earlier text"));
    Yve::U8CString again;
    // The failure was not cached: it is asked and fails again.
    EXPECT_EQ(description->ExecuteQuery("q", again, false), -3);
    EXPECT_EQ(description->ExecuteQuery("q", again, true), -3);
    EXPECT_EQ(description->TryExecuteQuery("q", again), -3);
    // A null query gives the same -3 as a real one.
    EXPECT_EQ(description->ExecuteQuery(nullptr, again, true), -3);
}

TEST(OfflineDescription, IdentifierCaseFromOptionsOrTheGuess)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
    long value = 0;
    // With neither option set and an empty version record, the answers are guesses: 1 for plain
    // identifiers and 3 for quoted ones.
    EXPECT_EQ(description->get_IdentifierCase(&value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(description->get_QuotedIdentifierCase(&value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(description->get_IdentifierCase(nullptr), -4);
    EXPECT_EQ(description->get_QuotedIdentifierCase(nullptr), -4);

    // Once set, the options take precedence over the guess. The two are independent of each other,
    // 2 for one and 4 for the other.
    description->SetIdentifierCase(2);
    description->SetQuotedIdentifierCase(4);
    EXPECT_EQ(description->get_IdentifierCase(&value), 0);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(description->get_QuotedIdentifierCase(&value), 0);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(description->GetIdentifierCase(), 2);

    // The guess follows the DBMS: PostgreSQL folds to lower case.
    auto postgres = std::make_shared<CYVDBDatabaseInfo>(8, 0, 9, 6, 0);
    EXPECT_EQ(postgres->get_IdentifierCase(&value), 0);
    EXPECT_EQ(value, 2);

    // A text option is read as its number; any value is handed on.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(postgres.get(), "IdentifierCase", "17");
    EXPECT_EQ(postgres->get_IdentifierCase(&value), 0);
    // 17 is handed on without a range check, so a caller that switches on the value needs a branch
    // for unknown numbers.
    EXPECT_EQ(value, 17);
    // The option keeps the type it already has. It was stored as text, so the number 3 is written
    // as "3" and can be read back as a string.
    postgres->SetIdentifierCase(3); // into the text option: its decimal text
    Yve::U8CString stored;
    CYVDBOptionWrapper::GetOptSetParam(postgres.get(), "IdentifierCase", stored);
    EXPECT_EQ(stored, Yve::U8CString("3"));

    // A description no shared_ptr owns guesses for no DBMS, and throws nothing.
    CYVDBDatabaseInfo onStack(8, 0, 9, 6, 0);
    // The cast needs an owning shared_ptr and gives an empty handle without one.
    EXPECT_FALSE(onStack.cast<IYVDBDatabaseInfo2>());
    EXPECT_EQ(onStack.get_IdentifierCase(&value), 0);
    // The numbers are those of the PostgreSQL description above, which answered 2. Here the guess
    // falls back to 1, the same as for an empty version record.
    EXPECT_EQ(value, 1);
    // Setting and reading the option needs no owner, so an explicit value works here too.
    onStack.SetIdentifierCase(2);
    EXPECT_EQ(onStack.GetIdentifierCase(), 2);
}

TEST(OfflineDescription, OwnsItsIdentifierConverter)
{
    auto description = std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
    // A plain pointer to the description's own converter. Repeated calls give the same one, so
    // callers must not delete it or use it after the description is gone.
    CNormalizeName* converter = description->GetIdentifierConverter();
    EXPECT_NE(converter, nullptr);
    EXPECT_EQ(description->GetIdentifierConverter(), converter);
    // The temporary description lives until the end of the full expression. Both converters
    // therefore exist at the same time, and different addresses really mean different objects.
    EXPECT_NE(std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO())->GetIdentifierConverter(), converter);
}

} // namespace
