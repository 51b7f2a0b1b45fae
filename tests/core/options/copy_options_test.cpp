// Copying the INI table's options from one database description to another.
#include "core/TraceCapture.h"
#include "objects/CYVDBDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/INIOptionRows.h"
#include "options/INIOptionTable.h"
#include "options/YVDBCopyOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// These are type names as GCC and Clang encode them: the length, then the name, so 12 stands
// before the twelve letters of YVOptionInfo. Renaming the type or using a compiler with another
// encoding changes these texts.
const char* const kRecordTag = "12YVOptionInfo";
// N and E enclose the namespace and the class, each with its own length.
const char* const kTextTag = "N3Yve9U8CStringE";

std::shared_ptr<CYVDBDatabaseInfo> Description()
{
    return std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
}

std::string TagOf(IYVDBOptionSet& set, const char* name)
{
    Yve::U8CString tag;
    // A name the set does not hold gives an empty tag. The text is copied into the result before
    // tag is destroyed.
    return set.GetOptTypeName(name, tag) ? tag.c_str() : "";
}

// The distinct keys of the table, and how many numbers carry each.
std::map<std::string, int> TableKeys()
{
    std::map<std::string, int> keys;
    for (int id = PLOXAWZD_OPTION_FIRST; id <= PLOXAWZD_OPTION_LAST; ++id) {
        // Numbers without a name are skipped. One key may be carried by several numbers, which is
        // why its count can be above 1 and why the traces below come in multiples.
        if (const char* key = GetOptionName(id))
            ++keys[key];
    }
    return keys;
}

size_t Count(const std::vector<std::string>& lines, const std::string& line)
{
    // Compares whole lines, so the expected text has to include the leading line break.
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class CopyOptionsTest : public TraceCaptureTest
{
};

TEST_F(CopyOptionsTest, EveryKeyGetsARecordFromSourceDefaultsOrNothing)
{
    // The defaults set is shared by the process, and this test itself adds PORT and USER to it
    // further down. The part that expects empty records therefore has to come first.
    ASSERT_TRUE(GetDefaultsValues()->IsEmpty()) << "this test needs the defaults set as start-up leaves it";
    const auto keys = TableKeys();
    ASSERT_EQ(keys.size(), 359u);
    // "(null)" is an ordinary key of the table, spelt that way, and gets a record like the others.
    ASSERT_EQ(keys.count("(null)"), 1u);

    auto source = Description();
    auto destination = Description();
    // This key is not in the table, so the copy must leave both its value and its type alone.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(destination.get(), "Unrelated", "kept");
    YVDBCopyINIOptions(source.get(), destination.get());
    for (const auto& key : keys) {
        EXPECT_EQ(TagOf(*destination, key.first.c_str()), kRecordTag) << key.first;
        YVOptionInfo copied;
        // With no record in source or defaults, an empty one is written. The sentinel shows that
        // the read really replaced the text.
        copied.valueText = "sentinel";
        ASSERT_TRUE(CYVDBOptionWrapper::GetOptSetParam<YVOptionInfo>(destination.get(), key.first, copied));
        EXPECT_TRUE(copied.valueText.IsEmpty()) << key.first;
        EXPECT_EQ(copied.namedValues, nullptr);
    }
    EXPECT_EQ(TagOf(*destination, "Unrelated"), kTextTag);
    // Looking up the missing keys must not create them in the source.
    EXPECT_TRUE(source->IsEmpty());
    EXPECT_TRUE(traces().empty());

    // A record of the source wins over the defaults; the defaults fill the rest.
    static const YVOptionNamedValue modes[] = {{0, "Off"}, {1, "On"}};
    YVOptionInfo sourceRecord;
    sourceRecord.sectionName = "COMMON";
    sourceRecord.keyName = "PORT";
    sourceRecord.valueType = 2;
    sourceRecord.valueText = "5432";
    sourceRecord.namedValues = modes;
    sourceRecord.namedValueCount = 2;
    CYVDBOptionWrapper::SetOptSetParam<YVOptionInfo>(source.get(), "PORT", sourceRecord);
    YVOptionInfo defaultRecord;
    defaultRecord.valueText = "from defaults";
    // PORT is now in both the source and the defaults, USER in the defaults alone: the first shows
    // which one wins, the second that gaps are filled.
    CYVDBOptionWrapper::SetOptSetParam<YVOptionInfo>(GetDefaultsValues(), "PORT", defaultRecord);
    CYVDBOptionWrapper::SetOptSetParam<YVOptionInfo>(GetDefaultsValues(), "USER", defaultRecord);

    auto second = Description();
    YVDBCopyINIOptions(source.get(), second.get());
    YVOptionInfo port;
    ASSERT_TRUE(CYVDBOptionWrapper::GetOptSetParam<YVOptionInfo>(second.get(), "PORT", port));
    EXPECT_EQ(port.valueText, Yve::U8CString("5432"));
    EXPECT_EQ(port.sectionName, Yve::U8CString("COMMON"));
    EXPECT_EQ(port.valueType, 2);
    EXPECT_EQ(port.namedValues, modes); // the copy shares the named values
    YVOptionInfo user;
    ASSERT_TRUE(CYVDBOptionWrapper::GetOptSetParam<YVOptionInfo>(second.get(), "USER", user));
    EXPECT_EQ(user.valueText, Yve::U8CString("from defaults"));
    // A record already held is overwritten in place.
    YVDBCopyINIOptions(second.get(), destination.get());
    YVOptionInfo overwritten;
    CYVDBOptionWrapper::GetOptSetParam<YVOptionInfo>(destination.get(), "PORT", overwritten);
    EXPECT_EQ(overwritten.valueText, Yve::U8CString("5432"));
}

TEST_F(CopyOptionsTest, AKeyHeldUnderAnotherTypeKeepsItsValue)
{
    auto destination = Description();
    // USER is held as text here, while the copy wants to write a record under the same key.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(destination.get(), "USER", "scott");
    // The temporary source lives until the call has returned, so passing its raw pointer is
    // enough.
    YVDBCopyINIOptions(Description().get(), destination.get());
    Yve::U8CString user;
    CYVDBOptionWrapper::GetOptSetParam(destination.get(), "USER", user);
    EXPECT_EQ(user, Yve::U8CString("scott"));
    EXPECT_EQ(TableKeys().at("USER"), 36);
    // The write is refused once for each number that carries the key. The table has USER under 36
    // numbers, hence 36 equal lines.
    EXPECT_EQ(Count(traces(), "\nFAILED to set str option. Unsupported option type (type: 12YVOptionInfo)"), 36u);
}

TEST_F(CopyOptionsTest, NullDescriptionsAreTracedForEveryNumber)
{
    auto destination = Description();
    YVDBCopyINIOptions(nullptr, destination.get());
    // The source is asked once per number, not once per key, so 736 lines appear for only 359
    // different keys.
    EXPECT_EQ(Count(traces(), "\nFAILED to get param. Unsupported object type (type: P18IYVDBDatabaseInfo2)"), 736u);
    // A null source does not stop the copy: the destination still gets its records.
    EXPECT_EQ(TagOf(*destination, "PATTERNS_LOGS"), kRecordTag);

    traces().clear();
    YVDBCopyINIOptions(nullptr, nullptr);
    // With both sides null each number fails twice, once on the read and once on the write, so 2
    // times 736 makes 1472 lines.
    EXPECT_EQ(traces().size(), 2u * 736u);
    EXPECT_EQ(Count(traces(), "\nFAILED to set param. Unsupported object type (type: P18IYVDBDatabaseInfo2)"), 736u);

    // The text copy traces only the numbers whose key the source holds.
    traces().clear();
    auto source = Description();
    CYVDBOptionWrapper::SetOptSetParam<int>(source.get(), "PORT", 1);
    YVDBCopyOptions(source.get(), nullptr);
    // PORT alone is held, so there is one refused write for each number that carries PORT and
    // nothing for the rest of the table.
    EXPECT_EQ(traces().size(), static_cast<size_t>(TableKeys().at("PORT")));
    EXPECT_EQ(Count(traces(), "\nFAILED to set param. Unsupported object type (type: P18IYVDBDatabaseInfo2)"),
              traces().size());
    traces().clear();
    YVDBCopyOptions(nullptr, source.get());
    // This copy treats a null source as one that holds nothing and stays silent, unlike the copy
    // of records above.
    EXPECT_TRUE(traces().empty());
}

TEST_F(CopyOptionsTest, TextCopyOfTheOptionsTheSourceHolds)
{
    auto source = Description();
    CYVDBOptionWrapper::SetOptSetParam<int>(source.get(), "PORT", 5433);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(source.get(), "USER", "scott");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(source.get(), "BodyXML", "<x/>");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(source.get(), "NotInTheTable", "y");

    // Into a description without them: created as text.
    auto fresh = Description();
    YVDBCopyOptions(source.get(), fresh.get());
    Yve::U8CString text;
    EXPECT_EQ(TagOf(*fresh, "PORT"), kTextTag);
    CYVDBOptionWrapper::GetOptSetParam(fresh.get(), "PORT", text);
    EXPECT_EQ(text, Yve::U8CString("5433"));
    CYVDBOptionWrapper::GetOptSetParam(fresh.get(), "USER", text);
    EXPECT_EQ(text, Yve::U8CString("scott"));
    // The source holds both of these keys, yet neither reaches the destination; holding a key is
    // not enough for it to be copied.
    EXPECT_FALSE(fresh->IsOptionValid("BodyXML"));
    EXPECT_FALSE(fresh->IsOptionValid("NotInTheTable"));

    // Into a description that holds PORT as an int: the int parsed back.
    auto typed = Description();
    CYVDBOptionWrapper::SetOptSetParam<int>(typed.get(), "PORT", 1);
    YVDBCopyOptions(source.get(), typed.get());
    int port = 0;
    // The type already held by the destination decides: "i" is the encoded name of int, so 5433
    // goes out as text and comes back as a number, and the old 1 is replaced.
    EXPECT_EQ(TagOf(*typed, "PORT"), "i");
    CYVDBOptionWrapper::GetOptSetParam<int>(typed.get(), "PORT", port);
    EXPECT_EQ(port, 5433);

    // A record has no text: the destination receives the empty text.
    auto recordSource = Description();
    YVOptionInfo record;
    // The 9 inside the record must not turn up as the option's text in the target.
    record.valueText = "9";
    CYVDBOptionWrapper::SetOptSetParam<YVOptionInfo>(recordSource.get(), "PORT", record);
    auto target = Description();
    YVDBCopyOptions(recordSource.get(), target.get());
    text = "sentinel";
    EXPECT_EQ(TagOf(*target, "PORT"), kTextTag);
    CYVDBOptionWrapper::GetOptSetParam(target.get(), "PORT", text);
    EXPECT_TRUE(text.IsEmpty());

    // Nothing to copy from a source without table keys.
    auto empty = Description();
    auto untouched = Description();
    YVDBCopyOptions(empty.get(), untouched.get());
    // Keys the source lacks are skipped, not created as empty texts.
    EXPECT_TRUE(untouched->IsEmpty());
}

} // namespace
