#include "options/INIOptionTable.h"
#include "options/YVDBOptionDefaultValues.h"

#include <gtest/gtest.h>

using Yve::U8CString;

namespace {

TEST(OptionDefaultValues, EmptyListFindsNothing)
{
    YVDBOptionDefaultValues list;
    EXPECT_EQ(list.GetOption("COMMON", "DSN"), nullptr);
    EXPECT_TRUE(list.GetValue("COMMON", "DSN").IsEmpty());
    EXPECT_EQ(list.GetOption(30), nullptr);
    EXPECT_TRUE(list.GetValue(30).IsEmpty());
}

TEST(OptionDefaultValues, SetValueAppendsOnceThenChangesTheValue)
{
    YVDBOptionDefaultValues list;
    list.SetValue("ORACLE", "PORT", "1521");
    list.SetValue("ORACLE", "PORT", "1522");
    EXPECT_EQ(list.GetCount(), 1u);
    const YVOptionInfo* record = list.GetOption("ORACLE", "PORT");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->valueText, "1522");
    EXPECT_EQ(record->sectionName, "ORACLE");
    EXPECT_EQ(record->keyName, "PORT");
    EXPECT_TRUE(record->alternativeKeyName.IsEmpty());
    // The rest of an appended record is a default record.
    EXPECT_EQ(record->listKind, 0);
    EXPECT_EQ(record->valueType, 0);
    EXPECT_EQ(record->namedValues, nullptr);
    EXPECT_EQ(record->namedValueCount, 0);
    EXPECT_TRUE(record->firstFlag);
    EXPECT_FALSE(record->secondFlag);
    EXPECT_FALSE(record->thirdFlag);
}

TEST(OptionDefaultValues, SectionsKeysAndLetterCaseSeparateRecords)
{
    YVDBOptionDefaultValues list;
    list.SetValue("MSSQL", "USER", "sa");
    list.SetValue("MYSQL", "USER", "root");
    list.SetValue("HPNonStop", "TARGET_VERSION", "a");
    list.SetValue("HPNONSTOP", "TARGET_VERSION", "b");
    list.SetValue("MSSQL", "user", "lower");
    EXPECT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetValue("MSSQL", "USER"), "sa");
    EXPECT_EQ(list.GetValue("MYSQL", "USER"), "root");
    EXPECT_EQ(list.GetValue("MSSQL", "user"), "lower");
    EXPECT_EQ(list.GetValue(205), "a");
    EXPECT_TRUE(list.GetValue(621).IsEmpty()); // HPNONSTOP HOST: never set
    EXPECT_EQ(list.GetValue("HPNONSTOP", "TARGET_VERSION"), "b");
    EXPECT_TRUE(list.GetValue("Mssql", "USER").IsEmpty());
}

TEST(OptionDefaultValues, AlternativeKeyAndFirstMatch)
{
    YVDBOptionDefaultValues list;
    list.SetValue("DDL", "QUOTE_IDENTIFIERS", "1");
    YVOptionInfo* first = list.GetOption("DDL", "QUOTE_IDENTIFIERS");
    ASSERT_NE(first, nullptr);
    first->alternativeKeyName = "QUOTE";
    list.SetValue("DDL", "QUOTE", "2"); // found through the alternative key: no new record
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetValue("DDL", "QUOTE_IDENTIFIERS"), "2");

    list.SetValue("DDL", "OTHER", "3");
    list.GetOption("DDL", "OTHER")->alternativeKeyName = "QUOTE_IDENTIFIERS";
    EXPECT_EQ(list.GetOption("DDL", "QUOTE_IDENTIFIERS"), first); // appended first wins
    EXPECT_EQ(list.GetOption("DDL", "QUOTE"), first);
}

TEST(OptionDefaultValues, EmptyNameFindsTheFirstAppendedRecordOfTheSection)
{
    YVDBOptionDefaultValues list;
    list.SetValue("DATA", "COLUMN_DELIMITER", ",");
    list.SetValue("DATA", "LINE_DELIMITER", "\\n");
    const YVOptionInfo* found = list.GetOption("DATA", "");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->keyName, "COLUMN_DELIMITER");
    EXPECT_EQ(list.GetOption("DDL", ""), nullptr);
}

TEST(OptionDefaultValues, RecordsStayWhereTheyAreWhileTheListGrows)
{
    YVDBOptionDefaultValues list;
    list.SetValue("COMMON", "DSN", "demo");
    const YVOptionInfo* first = list.GetOption("COMMON", "DSN");
    for (int id = 0; id <= 738; ++id)
        list.SetValue(id, "x");
    EXPECT_EQ(list.GetOption("COMMON", "DSN"), first);
    EXPECT_EQ(first->valueText, "x");
    EXPECT_EQ(list.GetCount(), 737u); // 736 numbers, DSN among them, plus one for the numbers without a row
}

TEST(OptionDefaultValues, ByNumberGoesThroughTheTable)
{
    YVDBOptionDefaultValues list;
    list.SetValue(182, "12"); // COMMON TARGET_VERSION
    list.SetValue(183, "19"); // ORACLE TARGET_VERSION
    EXPECT_EQ(list.GetValue("COMMON", "TARGET_VERSION"), "12");
    EXPECT_EQ(list.GetValue("ORACLE", "TARGET_VERSION"), "19");
    EXPECT_EQ(list.GetOption(183)->sectionName, "ORACLE");

    // A number without a row counts as an empty section and key.
    list.SetValue(207, "gap");
    const YVOptionInfo* gap = list.GetOption("", "");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->valueText, "gap");
    EXPECT_EQ(list.GetOption(521), gap);
}

TEST(OptionDefaultValues, RecordsCopyWhole)
{
    static const YVOptionNamedValue kinds[] = {{0, "NONE"}, {1, "ALL"}};
    YVOptionInfo info;
    info.listKind = 1;
    info.valueType = 2;
    info.firstExtraText = "a";
    info.keyName = "K";
    info.alternativeKeyName = "K2";
    info.sectionName = "S";
    info.secondExtraText = "b";
    info.namedValues = kinds;
    info.namedValueCount = 2;
    info.valueText = "1";
    info.firstFlag = false;
    info.secondFlag = true;
    info.thirdFlag = true;
    const YVOptionInfo copy = info;
    EXPECT_EQ(copy.listKind, 1);
    EXPECT_EQ(copy.valueType, 2);
    EXPECT_EQ(copy.firstExtraText, "a");
    EXPECT_EQ(copy.alternativeKeyName, "K2");
    EXPECT_EQ(copy.secondExtraText, "b");
    EXPECT_EQ(copy.namedValues, kinds); // shared, not owned
    EXPECT_STREQ(copy.namedValues[1].name, "ALL");
    EXPECT_FALSE(copy.firstFlag);
    EXPECT_TRUE(copy.secondFlag && copy.thirdFlag);
}

} // namespace
