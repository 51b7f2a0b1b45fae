/*
 * Runs the option wrapper's typed, text and handle-based forms against small option sets and
 * checks returned values, stored objects and the exact trace lines. A typed suite drives one set
 * of tests over the value types, taking inputs and expected texts from a Sample specialization per
 * type. The remaining tests pin conversions, refusals, fallback to the defaults set, ownership of
 * stored copies and access through a description object's handle. Traces gather in the fixture's
 * capture in call order, so a call that reports a failure changes what later trace checks in the
 * same test must expect.
 */
#include "core/TraceCapture.h"

#include "options/CYVDBOptionWrapper.h"
#include "options/INIOptionTable.h"
#include "options/YVDBOptionSet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Yve::U8CString;
using Wrapper = CYVDBOptionWrapper;

namespace {

// Tag under which text options are stored. The raw GetOptValue calls pass it to reach the stored
// object itself, and the same spelling appears in the trace texts below.
const char* const kText = "N3Yve9U8CStringE";

// ---------------------------------------------------------------------------
// Every value type through typed write and read, text read and text write.

template <class T> struct Sample;

// Base for types whose options have a text form. Such a Sample also supplies FirstText, the
// rendering of First, and Parsed, the value expected from WrittenText.
template <class T> struct ConvertibleSample
{
    static constexpr bool kConverts = true;
    static bool Equal(const T& a, const T& b) { return a == b; }
};

// Base for types without a text form. There is no FirstText, WrittenText or Parsed here, and each
// specialization brings its own Equal.
template <class T> struct OpaqueSample
{
    static constexpr bool kConverts = false;
};

template <> struct Sample<bool> : ConvertibleSample<bool>
{
    static bool First() { return true; }
    static bool Second() { return false; }
    static const char* FirstText() { return "1"; }
    // Mixed case shows that letter case is ignored when a text is parsed as bool.
    static const char* WrittenText() { return "yEs"; }
    static bool Parsed() { return true; }
};

template <> struct Sample<int> : ConvertibleSample<int>
{
    static int First() { return -42; }
    static int Second() { return 2147483647; }
    static const char* FirstText() { return "-42"; }
    // Leading blanks and the plus sign are accepted and parsing stops at the first character that
    // is no digit, so " apples" is dropped and 17 remains.
    static const char* WrittenText() { return "  +17 apples"; }
    static int Parsed() { return 17; }
};

template <> struct Sample<unsigned int> : ConvertibleSample<unsigned int>
{
    // Lies above 2147483647, so rendering it through a signed 32-bit integer would give -294967296
    // instead.
    static unsigned int First() { return 4000000000u; }
    static unsigned int Second() { return 1u; }
    static const char* FirstText() { return "4000000000"; }
    static const char* WrittenText() { return "4294967298"; } // low 32 bits
    // 4294967298 - 4294967296 = 2: the value wraps, where the long sample below saturates.
    static unsigned int Parsed() { return 2u; }
};

template <> struct Sample<long> : ConvertibleSample<long>
{
    // Does not fit 32 bits, so a detour through int would lose it. The samples for long assume a
    // 64-bit long.
    static long First() { return -9000000000L; }
    static long Second() { return 5L; }
    static const char* FirstText() { return "-9000000000"; }
    static const char* WrittenText() { return "99999999999999999999"; } // saturates
    static long Parsed() { return 9223372036854775807L; }
};

template <> struct Sample<unsigned long> : ConvertibleSample<unsigned long>
{
    // Above the largest signed 64-bit value, so a signed rendering would come out negative.
    static unsigned long First() { return 18000000000000000000UL; }
    static unsigned long Second() { return 4294967296UL; }
    static const char* FirstText() { return "18000000000000000000"; }
    static const char* WrittenText() { return "-1"; }
    // A minus sign is accepted for an unsigned type and wraps around: -1 becomes 2^64 - 1.
    static unsigned long Parsed() { return 18446744073709551615UL; }
};

template <> struct Sample<double> : ConvertibleSample<double>
{
    static double First() { return 2.75; }
    static double Second() { return -0.1; }
    static const char* FirstText() { return "2.75"; }
    // The exponent belongs to the number and the letters after it do not: 1.5e3 gives 1500 and
    // "xyz" is ignored.
    static const char* WrittenText() { return " 1.5e3xyz"; }
    static double Parsed() { return 1500.0; }
};

template <> struct Sample<DB_VERSION_INFO> : OpaqueSample<DB_VERSION_INFO>
{
    static DB_VERSION_INFO First() { return DB_VERSION_INFO{8, -1, 15, 4, -1, -1, 1, -1, 19, -1, -1, -1}; }
    static DB_VERSION_INFO Second() { return DB_VERSION_INFO{}; }
    // Compares raw bytes, which works only as long as the struct has no padding whose content
    // could differ between equal values.
    static bool Equal(const DB_VERSION_INFO& a, const DB_VERSION_INFO& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

template <> struct Sample<YVOptionInfo> : OpaqueSample<YVOptionInfo>
{
    static YVOptionInfo First()
    {
        YVOptionInfo info;
        info.sectionName = "ORACLE";
        info.keyName = "PORT";
        info.valueType = 2;
        info.valueText = "1521";
        info.thirdFlag = true;
        return info;
    }
    static YVOptionInfo Second() { return YVOptionInfo(); }
    // Compares field by field, including firstFlag, which First leaves at its default. A field
    // added to the struct has to be added here too, or losing it in storage would go unnoticed.
    static bool Equal(const YVOptionInfo& a, const YVOptionInfo& b)
    {
        return a.sectionName == b.sectionName && a.keyName == b.keyName && a.valueType == b.valueType &&
               a.valueText == b.valueText && a.thirdFlag == b.thirdFlag && a.firstFlag == b.firstFlag;
    }
};

// The session class is only declared here; a handle to some other object
// stands in for one (it is never dereferenced).
std::shared_ptr<IYVDBDatabaseSession> sessionHandle()
{
    // Static, so every call hands out the same address and shares one reference count. The
    // aliasing constructor ties the handle to the int's control block, so the last release
    // destroys the int and never needs the complete session class.
    static const auto owner = std::make_shared<int>(0);
    return std::shared_ptr<IYVDBDatabaseSession>(owner, reinterpret_cast<IYVDBDatabaseSession*>(owner.get()));
}

template <> struct Sample<std::shared_ptr<IYVDBDatabaseSession>> : OpaqueSample<std::shared_ptr<IYVDBDatabaseSession>>
{
    static std::shared_ptr<IYVDBDatabaseSession> First() { return sessionHandle(); }
    static std::shared_ptr<IYVDBDatabaseSession> Second() { return nullptr; }
    static bool Equal(const std::shared_ptr<IYVDBDatabaseSession>& a, const std::shared_ptr<IYVDBDatabaseSession>& b)
    {
        return a == b;
    }
};

// std::string is a value type of its own here, not the text type: only U8CString options take part
// in text conversion.
template <> struct Sample<std::string> : OpaqueSample<std::string>
{
    static std::string First() { return "<DB><SourceDataBase/></DB>"; }
    static std::string Second() { return std::string(); }
    static bool Equal(const std::string& a, const std::string& b) { return a == b; }
};

template <> struct Sample<YVDB::TextToTextMap> : OpaqueSample<YVDB::TextToTextMap>
{
    static YVDB::TextToTextMap First() { return {{"EMP", "EMPLOYEE"}, {"Dept", "DEPARTMENT"}}; }
    // Shares no key with First, so an overwrite that merged the entries instead of replacing them
    // would fail the comparison.
    static YVDB::TextToTextMap Second() { return {{"x", "y"}}; }
    static bool Equal(const YVDB::TextToTextMap& a, const YVDB::TextToTextMap& b) { return a == b; }
};

template <class T> class EveryValueType : public TraceCaptureTest
{
protected:
    using S = Sample<T>;
    using Traits = OptionValueTraits<T>;

    // Reads the option as T and returns it. The value starts as Second, so a read that reports
    // success without writing cannot pass for First or Parsed. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    T Read(const char* name)
    {
        T value = S::Second();
        EXPECT_TRUE(Wrapper::GetOptSetParam(&set, name, value));
        return value;
    }

    YVDBOptionSet set;
};

using ValueTypes = ::testing::Types<bool, int, unsigned int, long, unsigned long, double, DB_VERSION_INFO, YVOptionInfo,
                                    std::shared_ptr<IYVDBDatabaseSession>, std::string, YVDB::TextToTextMap>;
// Instantiates each typed test once per listed type. A type added to the list needs a Sample
// specialization and an OptionValueTraits tag.
TYPED_TEST_SUITE(EveryValueType, ValueTypes);

// Writes First, then Second, and compares the address of the stored object before and after. An
// equal address means the second write assigned into the existing object, so pointers obtained
// through GetOptValue keep pointing at the current value.
TYPED_TEST(EveryValueType, WriteCreatesTheValueOnceAndOverwritesItInPlace)
{
    using S = Sample<TypeParam>;
    EXPECT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", S::First()), 0);
    EXPECT_TRUE(S::Equal(this->Read("Opt"), S::First()));
    void* address = nullptr;
    // ASSERT matters here: if both raw reads failed, the two null addresses would compare equal
    // and the check below would prove nothing.
    ASSERT_EQ(this->set.GetOptValue("Opt", OptionValueTraits<TypeParam>::kTag, &address), 0);

    EXPECT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", S::Second()), 0);
    void* again = nullptr;
    ASSERT_EQ(this->set.GetOptValue("Opt", OptionValueTraits<TypeParam>::kTag, &again), 0);
    EXPECT_EQ(again, address);
    EXPECT_TRUE(S::Equal(this->Read("Opt"), S::Second()));
    EXPECT_TRUE(this->traces().empty());
}

// Stores a typed value and reads it as text. Convertible types are rendered; the others must
// refuse, leave the caller's text alone and trace once.
TYPED_TEST(EveryValueType, TextReadRendersOnlyConvertibleTypes)
{
    using S = Sample<TypeParam>;
    ASSERT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", S::First()), 0);
    U8CString text("untouched");
    const bool read = Wrapper::GetOptSetParam(&this->set, "Opt", text);
    // The condition depends on the type, so the branch not taken is never instantiated. That lets
    // it name FirstText, which the opaque samples do not have.
    if constexpr (S::kConverts) {
        EXPECT_TRUE(read);
        EXPECT_EQ(text, S::FirstText());
        EXPECT_TRUE(this->traces().empty());
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(text, "untouched");
        // The tag in the message is that of the value the caller passed, here text, and not the
        // tag of the stored option.
        EXPECT_EQ(this->traces(),
                  std::vector<std::string>{"\nFAILED to get typed option. Unsupported option type (value type: "
                                           "N3Yve9U8CStringE)"});
    }
}

// The opposite direction: a text is written into an option that already has a type. The option
// keeps that type, which the typed read afterwards relies on, and a refused write leaves First in
// place.
TYPED_TEST(EveryValueType, TextWriteParsesIntoConvertibleTypesOnly)
{
    using S = Sample<TypeParam>;
    ASSERT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", S::First()), 0);
    if constexpr (S::kConverts) {
        EXPECT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", U8CString(S::WrittenText())), 0);
        EXPECT_TRUE(S::Equal(this->Read("Opt"), S::Parsed()));
        EXPECT_TRUE(this->traces().empty());
    } else {
        EXPECT_EQ(Wrapper::SetOptSetParam(&this->set, "Opt", U8CString("text")), -1);
        EXPECT_TRUE(S::Equal(this->Read("Opt"), S::First()));
        EXPECT_EQ(this->traces(),
                  std::vector<std::string>{"\nFAILED to set typed option. Unsupported option type (value type: "
                                           "N3Yve9U8CStringE)"});
    }
}

// Here the option itself holds text and the typed value is on the caller's side. Reads parse the
// stored text, and writes replace it with the rendered value.
TYPED_TEST(EveryValueType, TextOptionIsReadAndWrittenThroughItsTextForm)
{
    using S = Sample<TypeParam>;
    using Traits = OptionValueTraits<TypeParam>;
    // One text serves all convertible types because each takes the part it understands: an int
    // reads 1, a double reads 1500.
    const U8CString original = S::kConverts ? U8CString(" 1.5e3xyz") : U8CString("kept");
    ASSERT_EQ(Wrapper::SetOptSetParam(&this->set, "Text", original), 0);

    TypeParam value = S::Second();
    const bool read = Wrapper::GetOptSetParam(&this->set, "Text", value);
    // Comes after the typed read, which needs the original text, and before the text read, which
    // has to show the result of the write.
    const int written = Wrapper::SetOptSetParam(&this->set, "Text", S::First());
    U8CString text;
    ASSERT_TRUE(Wrapper::GetOptSetParam(&this->set, "Text", text));
    if constexpr (S::kConverts) {
        EXPECT_TRUE(read);
        TypeParam expected{};
        // The expectation comes from the type's own FromText, so this checks that the wrapper
        // passes the stored text on unchanged. The parsing rules themselves are pinned with fixed
        // values elsewhere.
        Traits::FromText(original, expected);
        EXPECT_TRUE(S::Equal(value, expected));
        EXPECT_EQ(written, 0);
        EXPECT_EQ(text, S::FirstText());
        EXPECT_TRUE(this->traces().empty());
    } else {
        EXPECT_FALSE(read);
        EXPECT_TRUE(S::Equal(value, S::Second()));
        EXPECT_EQ(written, -1);
        EXPECT_EQ(text, original);
        // With a text option these messages carry the tag of the caller's type, not the text tag.
        const std::string tag = Traits::kTag;
        EXPECT_EQ(this->traces(), (std::vector<std::string>{
                                      "\nFAILED to get str option. Unsupported option type (type: " + tag + ")",
                                      "\nFAILED to set str option. Unsupported option type (type: " + tag + ")"}));
    }
}

// ---------------------------------------------------------------------------
// Conversions, defaults and failures.

class OptionWrapper : public TraceCaptureTest
{
protected:
    YVDBOptionSet set;
};

// Text options are overwritten in place as well: the stored object keeps its address while its
// content changes.
TEST_F(OptionWrapper, TextRoundTripAndStoredText)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Name", U8CString("first")), 0);
    void* address = nullptr;
    ASSERT_EQ(set.GetOptValue("Name", kText, &address), 0);
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Name", U8CString("second")), 0);
    void* again = nullptr;
    ASSERT_EQ(set.GetOptValue("Name", kText, &again), 0);
    EXPECT_EQ(again, address);
    U8CString text;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Name", text));
    EXPECT_EQ(text, "second");
    EXPECT_TRUE(traces().empty());
}

TEST_F(OptionWrapper, DecimalTextsReadAsIntegers)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // A text without a leading number reads as 0 and still counts as a successful read. 4294967297
    // is 2^32 + 1 and wraps to 1, and the blank after the sign in "- 3" ends the number before any
    // digit.
    const Case cases[] = {{"42", 42}, {"  \t-7", -7}, {"+5", 5},         {"12abc", 12},
                          {"abc", 0}, {"", 0},        {"4294967297", 1}, {"- 3", 0}};
    for (const Case& c : cases) {
        YVDBOptionSet texts;
        ASSERT_EQ(Wrapper::SetOptSetParam(&texts, "N", U8CString(c.text)), 0);
        // -1 is no expected result in the table, so a read that leaves the value alone is noticed.
        int value = -1;
        EXPECT_TRUE(Wrapper::GetOptSetParam(&texts, "N", value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    long big = 0;
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Big", U8CString("-99999999999999999999")), 0);
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Big", big));
    // Saturates at the lower end of long. It is written as a subtraction because
    // 9223372036854775808 does not fit a long literal.
    EXPECT_EQ(big, -9223372036854775807L - 1);
    EXPECT_TRUE(traces().empty());
}

TEST_F(OptionWrapper, TextsReadAsBool)
{
    // Only "1" and "yes" in any letter case count as true, and the whole text must match: a
    // trailing blank or "!" makes it false, and so does the word "true".
    const std::pair<const char*, bool> cases[] = {{"1", true},     {"Yes", true},  {"YES", true}, {"yes", true},
                                                  {"true", false}, {"0", false},   {"", false},   {"no", false},
                                                  {"1 ", false},   {"Yes!", false}};
    for (const auto& c : cases) {
        YVDBOptionSet texts;
        ASSERT_EQ(Wrapper::SetOptSetParam(&texts, "B", U8CString(c.first)), 0);
        // Starts as the opposite of the expected answer, so the read has to write it. The same is
        // done for the string form below, which must agree with the typed one.
        bool typed = !c.second;
        EXPECT_TRUE(Wrapper::GetOptSetParam(&texts, "B", typed));
        EXPECT_EQ(typed, c.second) << c.first;
        bool viaText = !c.second;
        EXPECT_TRUE(Wrapper::GetOptSetStrParam(&texts, "B", viaText));
        EXPECT_EQ(viaText, c.second) << c.first;
    }
}

// The string form creates a text option holding "1" or "0", whereas SetOptSetParam would store a
// new bool under the bool's own tag. The type name check at the end shows the difference.
TEST_F(OptionWrapper, StrParamWritesOneOrZero)
{
    EXPECT_EQ(Wrapper::SetOptSetStrParam(&set, "Flag", true), 0);
    U8CString text;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Flag", text));
    EXPECT_EQ(text, "1");
    EXPECT_EQ(Wrapper::SetOptSetStrParam(&set, "Flag", false), 0);
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Flag", text));
    EXPECT_EQ(text, "0");
    Yve::U8CString tag;
    set.GetOptTypeName("Flag", tag);
    EXPECT_EQ(tag, kText);
}

TEST_F(OptionWrapper, DoublesRenderAsTheShortestTextThatReadsBack)
{
    // The texts carry only the digits needed to identify the value: 3.0 loses its fraction, 0.1
    // stays short and -1/3 takes sixteen digits. Large values switch to exponent form.
    const std::pair<double, const char*> cases[] = {
        {2.75, "2.75"}, {3.0, "3"}, {0.1, "0.1"}, {-1.0 / 3.0, "-0.3333333333333333"}, {1e20, "1e+20"}, {0.0, "0"}};
    for (const auto& c : cases) {
        YVDBOptionSet doubles;
        ASSERT_EQ(Wrapper::SetOptSetParam(&doubles, "D", c.first), 0);
        U8CString text;
        ASSERT_TRUE(Wrapper::GetOptSetParam(&doubles, "D", text));
        EXPECT_EQ(text, c.second);
        // Written back into a text option, the text reads as the same double.
        YVDBOptionSet texts;
        ASSERT_EQ(Wrapper::SetOptSetParam(&texts, "D", text), 0);
        double back = 0.5;
        ASSERT_TRUE(Wrapper::GetOptSetParam(&texts, "D", back));
        // Exact equality is intended: the rendered text must identify the very same double, not
        // one close to it.
        EXPECT_EQ(back, c.first);
    }
}

// This type is read and rendered, but a text cannot be written into it. The refused write returns
// -1 and leaves the stored maximum unchanged.
TEST_F(OptionWrapper, UnsignedLongLongIsReadAndRenderedButNeverWrittenFromText)
{
    const unsigned long long stored = 18446744073709551615ULL;
    // Stored through the raw operation, which takes a tag and an untyped address. The tag has to
    // match the pointed-to object, since the compiler cannot check it.
    ASSERT_EQ(set.SetOptValue("Size", "y", &stored), 0);
    unsigned long long value = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Size", value));
    EXPECT_EQ(value, stored);
    U8CString text;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Size", text));
    EXPECT_EQ(text, "18446744073709551615");
    EXPECT_TRUE(traces().empty());

    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Size", U8CString("5")), -1);
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Size", value));
    EXPECT_EQ(value, stored);
    EXPECT_EQ(traces(), std::vector<std::string>{
                            "\nFAILED to set typed option. Unsupported option type (value type: N3Yve9U8CStringE)"});
}

// Conversion happens only between text and another type. Even the widening from int to long is
// refused in both directions, and the int option keeps its 7.
TEST_F(OptionWrapper, OnlyTextConvertsBetweenTypes)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Count", 7), 0);
    long asLong = 99;
    EXPECT_FALSE(Wrapper::GetOptSetParam(&set, "Count", asLong));
    EXPECT_EQ(asLong, 99);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Count", 8L), -1);
    int value = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Count", value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(traces(),
              (std::vector<std::string>{"\nFAILED to get typed option. Unsupported option type (value type: l)",
                                        "\nFAILED to set typed option. Unsupported option type (value type: l)"}));
}

// Writing is stricter than reading. A text option holding "abc" reads as the int 0, but writing
// "seven" into an int option returns -1 and keeps the old value. The trace names the option and
// its stored type.
TEST_F(OptionWrapper, TextThatIsNoValueOfTheStoredTypeIsRefused)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Count", 7), 0);
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Ratio", 0.5), 0);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Count", U8CString("seven")), -1);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Ratio", U8CString("")), -1);
    int count = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Count", count));
    EXPECT_EQ(count, 7);
    double ratio = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Ratio", ratio));
    EXPECT_EQ(ratio, 0.5);
    EXPECT_EQ(traces(), (std::vector<std::string>{
                            "\nFAILED to set option Count. The text is no value of the option type (type: i)",
                            "\nFAILED to set option Ratio. The text is no value of the option type (type: d)"}));
}

// These forms take the stored type's tag as an argument. A read renders the option held under that
// tag, and a write parses the text and creates the option with it.
TEST_F(OptionWrapper, RenderingAndParsingAcceptOnlyTheConvertibleTags)
{
    const DB_VERSION_INFO version{};
    ASSERT_EQ(set.SetOptValue("Version", "15DB_VERSION_INFO", &version), 0);
    U8CString text("kept");
    EXPECT_FALSE(Wrapper::GetOptSetParam(&set, "Version", U8CString("15DB_VERSION_INFO"), text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "New", U8CString("y"), U8CString("5")), -1);
    // A refused tag must not leave a half-made option behind, and the next write relies on the
    // name still being free.
    EXPECT_FALSE(set.IsOptionValid("New"));
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "New", U8CString("j"), U8CString("5")), 0);
    unsigned int value = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "New", value));
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(traces(), (std::vector<std::string>{
                            "\nFAILED to get typed option. Unsupported option type (value type: N3Yve9U8CStringE)",
                            "\nFAILED to set typed option. Unsupported option type (value type: N3Yve9U8CStringE)"}));
}

// Each failing call traces once, leaves the caller's values alone and adds nothing to the set. A
// null set is reported as such; an empty name is passed on and fails with result -4.
TEST_F(OptionWrapper, NullSetAndBadNames)
{
    int value = 3;
    EXPECT_FALSE(Wrapper::GetOptSetParam(nullptr, "Opt", value));
    EXPECT_EQ(Wrapper::SetOptSetParam(nullptr, "Opt", value), -1);
    U8CString text("kept");
    EXPECT_FALSE(Wrapper::GetOptSetParam(nullptr, "Opt", text));
    EXPECT_EQ(Wrapper::SetOptSetParam(nullptr, "Opt", text), -1);
    EXPECT_FALSE(Wrapper::GetOptSetParam(&set, "", value));
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "", value), -1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(traces(),
              (std::vector<std::string>{
                  "\nFAILED to get option Opt (pObject is NULL)", "\nFAILED to set option Opt (pObject is NULL)",
                  "\nFAILED to get option Opt (pObject is NULL)", "\nFAILED to set option Opt (pObject is NULL)",
                  "\nFAILED to get option  (result: -4)", "\nFAILED to set option  (type: i, result: -4)"}));
}

// The defaults set lives for the whole process; each test uses its own names.
TEST_F(OptionWrapper, ReadsFallBackToTheDefaults)
{
    // Written to the process-wide defaults, while the fixture's own set stays empty, so the reads
    // below can succeed only through the fallback.
    ASSERT_EQ(Wrapper::SetOptSetParam(GetDefaultsValues(), "wrapper.test.DefaultInt", 12), 0);
    int value = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "wrapper.test.DefaultInt", value));
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(traces().empty());
    // Read as text, the default of another type answers -1 first (traced), then renders.
    U8CString text;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "wrapper.test.DefaultInt", text));
    EXPECT_EQ(text, "12");
    EXPECT_EQ(traces(), std::vector<std::string>{
                            "\nFAILED to get default value for option wrapper.test.DefaultInt (result: -1)"});
    // Drops the trace checked above so that the emptiness check at the end covers only the calls
    // from here on.
    traces().clear();

    // The given set's own value wins.
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "wrapper.test.DefaultInt", 13), 0);
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "wrapper.test.DefaultInt", value));
    EXPECT_EQ(value, 13);

    // An option found in neither set is an ordinary miss: the read returns false, keeps the value
    // and traces nothing.
    EXPECT_FALSE(Wrapper::GetOptSetParam(&set, "wrapper.test.Nowhere", value));
    EXPECT_EQ(value, 13);
    EXPECT_TRUE(traces().empty());
}

// The defaults are first asked for a long, which fails with -1 and is traced. The text is then
// parsed, so the read succeeds although a FAILED line was written.
TEST_F(OptionWrapper, DefaultHeldAsTextIsParsedForATypedRead)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(GetDefaultsValues(), "wrapper.test.DefaultText", U8CString("4096")), 0);
    long value = 0;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "wrapper.test.DefaultText", value));
    EXPECT_EQ(value, 4096);
    EXPECT_EQ(traces(), std::vector<std::string>{
                            "\nFAILED to get default value for option wrapper.test.DefaultText (result: -1)"});
    EXPECT_TRUE(set.IsEmpty()); // reads never write
}

// The rule that only text converts holds for defaults too. A bool default does not become an int,
// so two traces follow: the failed typed lookup, then the refusal.
TEST_F(OptionWrapper, DefaultOfAnotherTypeIsRefused)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(GetDefaultsValues(), "wrapper.test.DefaultBool", true), 0);
    int value = 5;
    EXPECT_FALSE(Wrapper::GetOptSetParam(&set, "wrapper.test.DefaultBool", value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(traces(), (std::vector<std::string>{
                            "\nFAILED to get default value for option wrapper.test.DefaultBool (result: -1)",
                            "\nFAILED to get typed option. Unsupported option type (value type: i)"}));
}

// Options created with an empty text stay text options, and later typed writes are rendered into
// them. 4294967296 is 2^32, so a cut to 32 bits would show up as "0".
TEST_F(OptionWrapper, WritesIntoTextOptionsStoreTheRenderedValue)
{
    ASSERT_EQ(Wrapper::SetOptSetParam(&set, "Size", U8CString("")), 0);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Size", 4294967296L), 0);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Flag", U8CString("")), 0);
    EXPECT_EQ(Wrapper::SetOptSetParam(&set, "Flag", true), 0);
    U8CString text;
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Size", text));
    EXPECT_EQ(text, "4294967296");
    EXPECT_TRUE(Wrapper::GetOptSetParam(&set, "Flag", text));
    EXPECT_EQ(text, "1");
    EXPECT_TRUE(traces().empty());
}

// ---------------------------------------------------------------------------
// A value type added from outside: its objects are released with the set.

struct CountedValue
{
    CountedValue() { ++live; }
    // Copies count as new objects. Because this constructor is declared, no move constructor is
    // generated, so moves come through here and are counted as well.
    CountedValue(const CountedValue& other)
        : payload(other.payload)
    {
        ++live;
    }
    // Assignment creates no object and leaves the count alone. That is how the test tells an
    // overwrite in place from storing another copy.
    CountedValue& operator=(const CountedValue&) = default;
    ~CountedValue() { --live; }
    int payload = 0;
    static int live;
};
// Number of CountedValue objects alive at the moment, shared by all instances.
int CountedValue::live = 0;

} // namespace

// Sits outside the unnamed namespace because a specialization must be declared in a namespace that
// encloses its template, and ahead of the first use that would instantiate it. The tag is the
// type's name preceded by its length, 12.
template <> struct OptionValueTraits<CountedValue> : OptionValueWithoutText
{
    static constexpr const char* kTag = "12CountedValue";
};

namespace {

TEST_F(OptionWrapper, AddedValueTypesAreStoredAndReleasedWithTheSet)
{
    {
        // The inner scope destroys the set and the local values before the count is checked, so a
        // stored copy that was not released would leave it above 0.
        YVDBOptionSet owner;
        CountedValue value;
        value.payload = 4;
        EXPECT_EQ(Wrapper::SetOptSetParam(&owner, "Counted", value), 0);
        value.payload = 5;
        EXPECT_EQ(Wrapper::SetOptSetParam(&owner, "Counted", value), 0);
        EXPECT_EQ(CountedValue::live, 2); // the caller's and the set's one copy
        CountedValue read;
        EXPECT_TRUE(Wrapper::GetOptSetParam(&owner, "Counted", read));
        EXPECT_EQ(read.payload, 5);
        // Once known, the type is storable through the raw operation too.
        EXPECT_EQ(owner.SetOptValue("Raw", "12CountedValue", &value), 0);
    }
    EXPECT_EQ(CountedValue::live, 0);
}

TEST_F(OptionWrapper, StoredSessionHandleHoldsAReference)
{
    const auto handle = sessionHandle();
    // The static owner inside sessionHandle and this handle are already counted, so the checks
    // compare against this figure instead of a fixed number.
    const long before = handle.use_count();
    {
        YVDBOptionSet owner;
        ASSERT_EQ(Wrapper::SetOptSetParam(&owner, "DatabaseSession", handle), 0);
        EXPECT_EQ(handle.use_count(), before + 1);
        std::shared_ptr<IYVDBDatabaseSession> read;
        EXPECT_TRUE(Wrapper::GetOptSetParam(&owner, "DatabaseSession", read));
        // One reference more for the copy given to the reader. Leaving the block releases that
        // copy and the stored one.
        EXPECT_EQ(handle.use_count(), before + 2);
    }
    EXPECT_EQ(handle.use_count(), before);
}

// ---------------------------------------------------------------------------
// The forms that take a description object's handle.

class TestDescription : public OptionsHost<IYVDBOptionSet>
{
public:
    // Builds its body on demand, as plain objects do.
    int32_t get_BodyXML_Option(Yve::U8CString& body) override
    {
        // Counts the requests, which lets a test tell whether the object was asked for its body or
        // the option set was consulted.
        ++bodyRequests;
        body = "<built/>";
        return 0;
    }
    int bodyRequests = 0;
};

} // namespace

// Ties this handle type to the wrapper's handle forms. kPrintedName is the fixed text that traces
// show when the handle is empty.
template <> struct OptionHandleTraits<std::shared_ptr<TestDescription>>
{
    static constexpr const char* kPrintedName = "St10shared_ptrI15TestDescriptionE";
};

// Raw pointers need their own specialization and print a different name.
template <> struct OptionHandleTraits<TestDescription*>
{
    static constexpr const char* kPrintedName = "P15TestDescription";
};

namespace {

// Shared and raw handles reach the same option set: "Exclude" is written through the raw pointer
// and read through the shared one, where the text "Yes" gives true.
TEST_F(OptionWrapper, HandleFormsWorkOnTheObjectsOptionSet)
{
    auto object = std::make_shared<TestDescription>();
    EXPECT_EQ(Wrapper::SetParam(object, "XMLName", U8CString("TABLE")), 0);
    EXPECT_EQ(Wrapper::SetParam(object.get(), "Exclude", U8CString("Yes")), 0);
    EXPECT_EQ(Wrapper::SetParam(object, "ObjectID", 42), 0);

    U8CString text;
    EXPECT_TRUE(Wrapper::GetParam(object, "XMLName", text));
    EXPECT_EQ(text, "TABLE");
    int id = 0;
    EXPECT_TRUE(Wrapper::GetParam(object, "ObjectID", id));
    EXPECT_EQ(id, 42);
    bool excluded = false;
    EXPECT_TRUE(Wrapper::GetStrParam(object, "Exclude", excluded));
    EXPECT_TRUE(excluded);
    int fromText = 0;
    EXPECT_TRUE(Wrapper::GetStrParam(object.get(), "ObjectID", fromText)); // rendered "42", parsed back
    EXPECT_EQ(fromText, 42);
    EXPECT_TRUE(traces().empty());
}

// Only the plain text read of "BodyXML" calls get_BodyXML_Option. The typed forms look for a
// stored option of that name, find none and return false.
TEST_F(OptionWrapper, BodyXmlIsAskedOfTheObjectByTheTextReadOnly)
{
    auto object = std::make_shared<TestDescription>();
    U8CString body;
    EXPECT_TRUE(Wrapper::GetParam(object, "BodyXML", body));
    EXPECT_EQ(body, "<built/>");
    EXPECT_EQ(object->bodyRequests, 1);
    U8CString typed("kept");
    // The explicit template argument and the std::string name select the typed form although the
    // value is text, so the request count must stay at 1.
    EXPECT_FALSE(Wrapper::GetParam<U8CString>(object, std::string("BodyXML"), typed));
    int number = 1;
    EXPECT_FALSE(Wrapper::GetParam(object, "BodyXML", number));
    EXPECT_EQ(object->bodyRequests, 1);
    EXPECT_EQ(number, 1);
}

// An empty handle is refused before any option is looked up. The trace names the handle type
// instead of the option, and the caller's values stay as they were.
TEST_F(OptionWrapper, EmptyHandlesAreTracedWithTheirTypeName)
{
    std::shared_ptr<TestDescription> none;
    TestDescription* nothing = nullptr;
    U8CString text("kept");
    EXPECT_FALSE(Wrapper::GetParam(none, "XMLName", text));
    int number = 3;
    EXPECT_FALSE(Wrapper::GetParam(none, "ObjectID", number));
    EXPECT_EQ(Wrapper::SetParam(nothing, "XMLName", text), -1);
    // Starts as true, so a refused read that still wrote false would be noticed.
    bool flag = true;
    EXPECT_FALSE(Wrapper::GetStrParam(nothing, "Exclude", flag));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(flag);
    EXPECT_EQ(traces(), (std::vector<std::string>{
                            "\nFAILED to get param. Unsupported object type (type: St10shared_ptrI15TestDescriptionE)",
                            "\nFAILED to get param. Unsupported object type (type: St10shared_ptrI15TestDescriptionE)",
                            "\nFAILED to set param. Unsupported object type (type: P15TestDescription)",
                            "\nFAILED to get str param. Unsupported object type (type: P15TestDescription)"}));
}

// A plain TEST without the capturing fixture, because it installs and removes the sink itself.
TEST(OptionWrapperWithoutSink, TracesAreDroppedWithoutASink)
{
    CLogWrapper::Init(nullptr);
    int value = 0;
    // Traced while no sink is set. The message must be dropped and not kept for the sink installed
    // next, so the log ends up with the "Later" line only.
    EXPECT_FALSE(Wrapper::GetOptSetParam(nullptr, "Opt", value));
    auto log = std::make_shared<CapturingLog>();
    CLogWrapper::Init(log);
    EXPECT_FALSE(Wrapper::GetOptSetParam(nullptr, "Later", value));
    // Takes the log out of the global slot again so that later code does not write to it. The
    // local pointer keeps the captured traces readable.
    CLogWrapper::Init(nullptr);
    EXPECT_EQ(log->traces, std::vector<std::string>{"\nFAILED to get option Later (pObject is NULL)"});
}

} // namespace
