// The helpers the name conversion and the object lists share.
#include "registry/NamingHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace YVDBNamingHelpers;

TEST(NamingHelpers, CodepointTextIsTheUtf8OfOneCharacter)
{
    const struct
    {
        uint32_t codepoint;
        std::string text;
    } rows[] = {
        {0, ""}, {'"', "\""}, {'`', "`"}, {0xAB, "\xC2\xAB"}, {0x201C, "\xE2\x80\x9C"}, {0x1F600, "\xF0\x9F\x98\x80"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CodepointText(row.codepoint).bytes(), row.text) << row.codepoint;
}

TEST(NamingHelpers, AsciiDigitsOnlyCountAsDigits)
{
    const struct
    {
        std::string text;
        bool digits;
    } rows[] = {
        {"", true},
        {"0", true},
        {"0123456789", true},
        {"12a", false},
        {" 1", false},
        {"1.5", false},
        {"-1", false},
        {"\xD9\xA1\xD9\xA2", false}, // Arabic-Indic digits
        {"\xEF\xBC\x91", false}, // a full-width digit
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsAsciiDigits(Yve::U8CString(row.text)), row.digits) << row.text;
}

} // namespace
