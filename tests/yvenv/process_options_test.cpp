/*
 * Pins down YVOptions, a store of typed values under text names that copies what it is given and
 * answers with result codes. Reading yields 0 on success, -2 for a name not found, -3 for a value
 * of another type and -4 for a buffer that is too small; setting a null value yields -1. Values
 * travel through untyped pointers on the way in, so the type argument must match what the pointer
 * refers to. SetOptionSafe turns a refusal into a thrown YVException.
 */
#include "YVEException.h"
#include "YVEOptions.h"
#include "YVEString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using Yve::YVOptions;

// A char buffer is never taken for a string object: such a call does not compile.
template <typename Out, typename = void> struct AcceptsAsOutput : std::false_type
{
};
// This specialization is chosen when a GetOption call with an Out argument compiles; otherwise
// substitution fails quietly and the false primary template remains. The call sits inside decltype
// and is not executed.
template <typename Out>
struct AcceptsAsOutput<
    Out, std::void_t<decltype(std::declval<YVOptions&>().GetOption(Yve::YVOptionText, "", std::declval<Out>()))>>
    : std::true_type
{
};
// A bare char pointer carries no capacity, so text for a C buffer has to go through the overload
// that takes a size.
static_assert(!AcceptsAsOutput<char*>::value);
static_assert(!AcceptsAsOutput<unsigned char*>::value);
// The positive cases also guard the trait itself: a misspelled call inside it would make it false
// for all types and let the two checks above pass for nothing.
static_assert(AcceptsAsOutput<std::string*>::value);
static_assert(AcceptsAsOutput<Yve::YVEstring*>::value);
static_assert(AcceptsAsOutput<bool*>::value);

// A derived option set that refuses names beginning with '!'.
class Picky : public YVOptions
{
public:
    // Refuses with -5 before the base class sees the value. The null test comes first so that
    // name[0] is not read through a null pointer; a null name goes on to the base.
    int SetOption(Yve::YVOptionType type, const char* name, void* value) override
    {
        if (name && name[0] == '!')
            return -5;
        return YVOptions::SetOption(type, name, value);
    }
};

TEST(YVOptions, TypedValues)
{
    YVOptions options;
    EXPECT_TRUE(options.IsEmpty());

    bool flag = true;
    int number = -123456;
    std::string counted("counted text");
    EXPECT_EQ(options.SetOption(Yve::YVOptionBool, "Flag", &flag), 0);
    EXPECT_EQ(options.SetOption(Yve::YVOptionInt, "Number", &number), 0);
    // Text takes the characters themselves, while String below takes the address of a std::string.
    // The cast is needed because a pointer to const does not convert to void*.
    EXPECT_EQ(options.SetOption(Yve::YVOptionText, "Text", const_cast<char*>("ab")), 0);
    EXPECT_EQ(options.SetOption(Yve::YVOptionString, "Counted", &counted), 0);
    EXPECT_FALSE(options.IsEmpty());

    bool gotFlag = false;
    int gotNumber = 0;
    Yve::YVEstring text;
    std::string countedText;
    EXPECT_EQ(options.GetOption(Yve::YVOptionBool, "Flag", &gotFlag), 0);
    EXPECT_TRUE(gotFlag);
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, "Number", &gotNumber), 0);
    EXPECT_EQ(gotNumber, -123456);
    EXPECT_EQ(options.GetOption(Yve::YVOptionText, "Text", &text), 0);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(options.GetOption(Yve::YVOptionString, "Counted", &countedText), 0);
    EXPECT_EQ(countedText, "counted text");
}

TEST(YVOptions, TypeMismatchesAndMissingNames)
{
    YVOptions options;
    bool flag = true;
    options.SetOption(Yve::YVOptionBool, "Flag", &flag);
    options.SetOption(Yve::YVOptionText, "Text", const_cast<char*>("ab"));

    // The value 77 is a marker: neither a missing name nor a wrong type may write to the output.
    int number = 77;
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, "Missing", &number), -2);
    EXPECT_EQ(number, 77) << "out unchanged";
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, "Flag", &number), -3);
    EXPECT_EQ(number, 77);
    EXPECT_EQ(options.GetOption(Yve::YVOptionBool, "Text", &flag), -3);
    // When reading, a null name is answered like one that is not stored.
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, nullptr, &number), -2);

    // Text types answer each other, both ways.
    std::string counted;
    EXPECT_EQ(options.GetOption(Yve::YVOptionString, "Text", &counted), 0);
    EXPECT_EQ(counted, "ab");
    std::string source("from counted");
    options.SetOption(Yve::YVOptionString, "Counted", &source);
    Yve::YVEstring asText;
    EXPECT_EQ(options.GetOption(Yve::YVOptionText, "Counted", &asText), 0);
    EXPECT_EQ(asText, "from counted");
}

TEST(YVOptions, NamesAreCaseSensitiveAndCopied)
{
    YVOptions options;
    {
        // The inner scope overwrites and then destroys the caller's string, so a stored pointer to
        // it could not pass the checks below.
        std::string name = "ReadOnly";
        bool value = true;
        options.SetOption(Yve::YVOptionBool, name.c_str(), &value);
        name.assign("Overwritten and much longer than before");
    }
    EXPECT_TRUE(options.IsValid("ReadOnly")) << "the key is the map's own copy";
    EXPECT_FALSE(options.IsValid("readonly"));
    EXPECT_FALSE(options.IsValid("Overwritten and much longer than before"));
    EXPECT_FALSE(options.IsValid(nullptr));

    // Setting again through another pointer to an equal text replaces the value.
    std::string again = "ReadOnly";
    int number = 5;
    // Setting replaces the type along with the value: "ReadOnly" held a bool, and reading it as an
    // int now gives 5 instead of -3.
    options.SetOption(Yve::YVOptionInt, again.c_str(), &number);
    int got = 0;
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, "ReadOnly", &got), 0);
    EXPECT_EQ(got, 5);
}

TEST(YVOptions, TextIsCopiedAtSetting)
{
    YVOptions options;
    char text[] = "first";
    options.SetOption(Yve::YVOptionText, "T", text);
    // Changing the caller's array after setting must not show in the stored text.
    text[0] = 'X';
    std::string got;
    options.GetOption(Yve::YVOptionText, "T", &got);
    EXPECT_EQ(got, "first");

    // A counted text with a NUL inside gives the text up to it.
    std::string withNul("ab\0cd", 5);
    // The explicit length keeps all five bytes in the source string; without it the constructor
    // would stop at the NUL and the check would prove nothing.
    options.SetOption(Yve::YVOptionString, "N", &withNul);
    options.GetOption(Yve::YVOptionString, "N", &got);
    EXPECT_EQ(got, "ab");
}

TEST(YVOptions, SizedCBuffer)
{
    YVOptions options;
    options.SetOption(Yve::YVOptionText, "Name", const_cast<char*>("Ünï"));
    char fits[6] = "#####"; // five bytes of text and the NUL
    EXPECT_EQ(options.GetOption(Yve::YVOptionText, "Name", fits, sizeof fits), 0);
    EXPECT_STREQ(fits, "Ünï");

    // One byte short of the 6 needed. The buffer is emptied instead of filled with a cut text,
    // which at four bytes would end in the middle of the two-byte "ï".
    char small[5] = "####";
    EXPECT_EQ(options.GetOption(Yve::YVOptionText, "Name", small, sizeof small), -4);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(options.GetOption(Yve::YVOptionText, "Missing", small, sizeof small), -2);
    EXPECT_EQ(options.GetOption(Yve::YVOptionInt, "Name", small, sizeof small), -3);
}

TEST(YVOptions, NullValuesAndOtherTypes)
{
    YVOptions options;
    // A refused call must not leave an entry behind, which the IsEmpty check below confirms.
    EXPECT_EQ(options.SetOption(Yve::YVOptionText, "T", nullptr), -1);
    EXPECT_EQ(options.SetOption(Yve::YVOptionBool, nullptr, nullptr), -1);
    EXPECT_TRUE(options.IsEmpty()) << "nothing was made";

    // An unknown type stores nothing and ignores the value.
    EXPECT_EQ(options.SetOption(static_cast<Yve::YVOptionType>(9), "Other", nullptr), 0);
    EXPECT_TRUE(options.IsValid("Other"));
    int out = 3;
    // Success does not imply that a value was written here: the result is 0, yet out keeps its 3.
    EXPECT_EQ(options.GetOption(static_cast<Yve::YVOptionType>(9), "Other", &out), 0);
    EXPECT_EQ(out, 3);

    EXPECT_EQ(YVOptions::GetValueSize(Yve::YVOptionBool), 1u);
    // The fixed-size types report their bytes, and the two text types report 0 because their
    // length varies.
    EXPECT_EQ(YVOptions::GetValueSize(Yve::YVOptionInt), 4u);
    EXPECT_EQ(YVOptions::GetValueSize(Yve::YVOptionText), 0u);
    EXPECT_EQ(YVOptions::GetValueSize(Yve::YVOptionString), 0u);
}

TEST(YVOptions, SetOptionSafeRaisesOnRefusal)
{
    // Using the derived class shows that SetOptionSafe calls the overridden SetOption, since the
    // base class has no rule against "!".
    Picky options;
    bool value = true;
    EXPECT_EQ(options.SetOptionSafe(Yve::YVOptionBool, "Fine", &value), 0);
    try {
        // The -5 from Picky is not passed on: the exception has its own code, -972, and names the
        // option.
        options.SetOptionSafe(Yve::YVOptionBool, "!refused", &value);
        // FAIL returns from the test without throwing, so it does not end up in the handler below.
        FAIL() << "nothing thrown";
    } catch (Yve::YVException* raw) {
        std::unique_ptr<Yve::YVException> error(raw);
        EXPECT_EQ(error->ErrCode(), -972);
        EXPECT_STREQ(error->ErrMsg(), "cannot set option: !refused");
    }
    try {
        // Here the refusal comes from the base class, which returns -1 for a null text. It leads
        // to the same code, -972.
        options.SetOptionSafe(Yve::YVOptionText, "NullValue", nullptr);
        FAIL() << "nothing thrown";
    } catch (Yve::YVException* raw) {
        std::unique_ptr<Yve::YVException> error(raw);
        EXPECT_EQ(error->ErrCode(), -972);
    }
}

} // namespace
