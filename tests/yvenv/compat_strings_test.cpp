/*
 * Checks the string, number and path functions of Compat, mostly through tables: a row holds the
 * input and the exact result, and one loop runs the rows and names the failing one. The bounded
 * copies run against Guarded, whose filled tail shows a write past the size the call was given.
 * The comparison and character tests first ask for the process-wide locale en_US.UTF-8 and do not
 * set it back, so tests that run after them in the same process inherit it.
 */
#include "YVECompat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace {

namespace Compat = Yve::Compat;

// Reduces a comparison result to -1, 0 or 1, because the table fixes only its sign: 5 gives 1 - 0
// = 1, and -32 gives 0 - 1 = -1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Byte patterns around a destination show any write past its size.
struct Guarded
{
    // The size the calls are told. Eight bytes hold seven characters and the NUL, so "1234567"
    // fits and "12345678" does not.
    static constexpr size_t kSize = 8;
    // The eight extra bytes are never announced to the call, so a short overrun lands in memory
    // the test owns and can inspect.
    char bytes[kSize + 8];
    // The fill holds no NUL, so a text read back afterwards was ended by the call under test.
    Guarded() { std::memset(bytes, '#', sizeof bytes); }
    char* dst() { return bytes; }
    // Looks only from kSize on, as the bytes before it belong to the call. No text in the cases
    // contains '#', so a stray copy of one changes the pattern.
    bool tailIntact() const
    {
        for (size_t i = kSize; i < sizeof bytes; ++i)
            if (bytes[i] != '#')
                return false;
        return true;
    }
};

TEST(CompatCompare, CaseInsensitive)
{
    // Must come before the rows with Ä and Ж, whose upper and lower case forms lie outside ASCII.
    std::setlocale(LC_ALL, "en_US.UTF-8");
    const struct
    {
        const char* a;
        const char* b;
        // Limits the comparison: with 2, "ABC" and "abd" agree on "ab"; with 3, c sorts before d
        // and the sign is -1. A limit beyond both texts stops at their ends.
        size_t n;
        // Expected sign. A null text counts as empty, so it equals "" and sorts before "a".
        int strnicmp;
    } cases[] = {
        {"ABC", "abd", 2, 0},  {"ABC", "abd", 3, -1}, {"abc", "ABC", 10, 0},
        {"ÄBC", "äbc", 10, 0}, {"Жук", "жук", 20, 0}, {"b", "A", 1, 1},
        {"", "", 5, 0},        {nullptr, "", 5, 0},   {"a", nullptr, 5, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sign(Compat::_strnicmp(c.a, c.b, c.n)), c.strnicmp)
            << (c.a ? c.a : "(null)") << " / " << (c.b ? c.b : "(null)") << " / " << c.n;

    EXPECT_EQ(Compat::stricmp("Hello", "hELLO"), 0);
    EXPECT_EQ(Compat::stricmp("Ärger", "äRGER"), 0);
    // In plain byte order 'B' (0x42) comes before 'a' (0x61), so this holds only if case is folded
    // for the order too, not just for equality.
    EXPECT_LT(Compat::stricmp("apple", "Banana"), 0);
    EXPECT_GT(Compat::stricmp("cherry", "Banana"), 0);
    EXPECT_EQ(Compat::stricmp(nullptr, ""), 0);
}

TEST(CompatCopy, HonoursTheDestinationSize)
{
    const struct
    {
        const char* what;
        // A callable lets functions with different parameters, and rows that need a prepared
        // destination, share one loop. It returns the code of the last call only.
        std::function<int(char*, size_t)> call;
        int result;
        // What the destination must read afterwards. Each failing row expects "", so a refused
        // call leaves an empty text and not a cut one.
        const char* text;
    } cases[] = {
        {"strcpy fits", [](char* d, size_t s) { return Compat::strcpy_s(d, s, "1234567"); }, 0, "1234567"},
        {"strcpy too long", [](char* d, size_t s) { return Compat::strcpy_s(d, s, "12345678"); }, ERANGE, ""},
        {"strcpy null source", [](char* d, size_t s) { return Compat::strcpy_s(d, s, nullptr); }, EINVAL, ""},
        {"strcat fits",
         [](char* d, size_t s) {
             // 3 + 4 characters and the NUL fill the eight bytes exactly.
             Compat::strcpy_s(d, s, "abc");
             return Compat::strcat_s(d, s, "defg");
         },
         0, "abcdefg"},
        {"strcat too long",
         [](char* d, size_t s) {
             // 3 + 5 characters leave no room for the NUL. The "abc" already there is given up as
             // well.
             Compat::strcpy_s(d, s, "abc");
             return Compat::strcat_s(d, s, "defgh");
         },
         ERANGE, ""},
        {"strcat unterminated",
         [](char* d, size_t s) {
             // With no NUL inside the size there is no end to append at, which is reported as
             // EINVAL and not as ERANGE.
             std::memset(d, 'x', s);
             return Compat::strcat_s(d, s, "a");
         },
         EINVAL, ""},
        {"strncpy part", [](char* d, size_t s) { return Compat::strncpy_s(d, s, "abcdefghijk", 3); }, 0, "abc"},
        {"strncpy short source", [](char* d, size_t s) { return Compat::strncpy_s(d, s, "ab", 5); }, 0, "ab"},
        {"strncpy n fills", [](char* d, size_t s) { return Compat::strncpy_s(d, s, "abcdefghijk", 8); }, ERANGE, ""},
        {"strncpy unterminated source",
         [](char* d, size_t s) {
             // The source has no NUL, so only the count of 4 keeps the read inside the array.
             const char raw[4] = {'w', 'x', 'y', 'z'};
             return Compat::strncpy_s(d, s, raw, 4);
         },
         0, "wxyz"},
        {"ctime too small",
         [](char* d, size_t s) {
             // The usual ctime text takes 26 bytes with its newline and NUL, far more than the
             // eight offered.
             const time_t t = 0;
             return Compat::ctime_s(d, s, &t);
         },
         ERANGE, ""},
        {"strupr",
         [](char* d, size_t s) {
             // Only ASCII letters change: the bytes of ç must come back as they were.
             Compat::strcpy_s(d, s, "ab1ç");
             return Compat::_strupr_s(d, s);
         },
         0, "AB1ç"},
    };
    for (const auto& c : cases) {
        // A new block for each row, so that nothing left by one call can satisfy the next.
        Guarded guarded;
        EXPECT_EQ(c.call(guarded.dst(), Guarded::kSize), c.result) << c.what;
        EXPECT_STREQ(guarded.dst(), c.text) << c.what;
        EXPECT_TRUE(guarded.tailIntact()) << c.what;
    }
}

TEST(CompatCopy, NullOrEmptyDestination)
{
    EXPECT_EQ(Compat::strcpy_s(nullptr, 4, "a"), EINVAL);
    char one[1] = {'x'};
    // With size 0 there is no room even for a NUL, so the byte must keep its 'x'.
    EXPECT_EQ(Compat::strcpy_s(one, 0, "a"), EINVAL);
    EXPECT_EQ(one[0], 'x');
    // The smallest success: one byte holds the NUL of an empty text.
    EXPECT_EQ(Compat::strcpy_s(one, 1, ""), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(Compat::strcat_s(nullptr, 4, "a"), EINVAL);
    EXPECT_EQ(Compat::strncpy_s(nullptr, 4, "a", 1), EINVAL);
    EXPECT_EQ(Compat::_strupr_s(nullptr, 4), EINVAL);
}

TEST(CompatCopy, MemcpyS)
{
    char dst[8];
    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(Compat::memcpy_s(dst, 4, "abcd", 4), 0);
    // Compares one byte more than the size, so the '#' behind the destination is checked too.
    EXPECT_EQ(std::string(dst, 5), "abcd#");

    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(Compat::memcpy_s(dst, 4, "abcde", 5), ERANGE);
    // The explicit length 5 is needed, as a std::string made from the bare literal would end at
    // its first NUL.
    EXPECT_EQ(std::string(dst, 5), std::string("\0\0\0\0#", 5)) << "zeroed within its size only";

    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(Compat::memcpy_s(dst, 4, nullptr, 2), EINVAL);
    EXPECT_EQ(std::string(dst, 5), std::string("\0\0\0\0#", 5));

    // Nothing is to be copied, so a null source is accepted here, while a count of 2 above was
    // refused.
    EXPECT_EQ(Compat::memcpy_s(dst, 4, nullptr, 0), 0);
    EXPECT_EQ(Compat::memcpy_s(nullptr, 4, "a", 1), EINVAL);
}

TEST(CompatCopy, StruprStopsAtTheText)
{
    // The 'x' behind the NUL must stay in lower case: the text ends the work, not the size.
    char text[4] = {'a', 'b', '\0', 'x'};
    EXPECT_EQ(Compat::_strupr_s(text, sizeof text), 0);
    EXPECT_EQ(std::string(text, 4), std::string("AB\0x", 4));

    // No NUL within the three bytes: the call fails and empties the buffer.
    char unterminated[3] = {'a', 'b', 'c'};
    EXPECT_EQ(Compat::_strupr_s(unterminated, sizeof unterminated), EINVAL);
    EXPECT_EQ(unterminated[0], '\0');
}

TEST(CompatCharacters, IsCharAlphaNumeric)
{
    std::setlocale(LC_ALL, "en_US.UTF-8");
    EXPECT_TRUE(Compat::IsCharAlphaNumeric('a'));
    EXPECT_TRUE(Compat::IsCharAlphaNumeric('Z'));
    EXPECT_TRUE(Compat::IsCharAlphaNumeric('7'));
    EXPECT_FALSE(Compat::IsCharAlphaNumeric('_'));
    EXPECT_FALSE(Compat::IsCharAlphaNumeric(' '));
    // Where char is signed this value is negative, and the <cctype> functions are undefined for
    // such values unless they are cast to unsigned char.
    EXPECT_FALSE(Compat::IsCharAlphaNumeric('\xC3')) << "a lead byte is no character";
}

TEST(CompatNumbers, ItoaHonoursTheRadix)
{
    const struct
    {
        int value;
        // Only radix 10 writes a minus sign. The others show the 32-bit pattern, so -7 in radix 16
        // is 2^32 - 7 = fffffff9. Radix 1 and 37 lie outside 2 to 36 and give an empty text.
        int radix;
        const char* text;
    } cases[] = {
        {0, 10, "0"},
        {-7, 10, "-7"},
        {-7, 16, "fffffff9"},
        {255, 16, "ff"},
        {5, 2, "101"},
        {-1, 2, "11111111111111111111111111111111"},
        {35, 36, "z"},
        {2147483647, 10, "2147483647"},
        {-2147483647 - 1, 10, "-2147483648"},
        {-2147483647 - 1, 16, "80000000"},
        {10, 8, "12"},
        {10, 1, ""},
        {10, 37, ""},
    };
    for (const auto& c : cases) {
        // The longest result is 32 binary digits and the NUL, 33 bytes.
        char buffer[40];
        std::memset(buffer, '#', sizeof buffer);
        // The buffer itself is returned, for a refused radix too.
        EXPECT_EQ(Compat::itoa(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " radix " << c.radix;
    }
}

TEST(CompatNumbers, ParsersHonourBaseAndEnd)
{
    const struct
    {
        const char* text;
        // Base 0 takes the base from the prefix: "0x1A" is 26, and "017" is octal, 8 + 7 = 15.
        // Bases 1 and 37 read nothing.
        int base;
        // A number too large is held at the limit, yet its digits are all read: twenty nines give
        // 9223372036854775807 and end 20.
        long long value;
        // Leading blanks and the sign count, so "  +8" ends at 4. Without a digit the end is the
        // start of the text.
        ptrdiff_t end; // bytes read
    } signedCases[] = {
        {" 42x", 10, 42, 3},
        {"x42", 10, 0, 0},
        {"-17", 10, -17, 3},
        {"  +8", 10, 8, 4},
        {"ff", 16, 255, 2},
        {"0x1A", 16, 26, 4},
        {"0x1A", 0, 26, 4},
        {"017", 0, 15, 3},
        {"101", 2, 5, 3},
        {"12", 3, 5, 2},
        {"z", 36, 35, 1},
        {"9", 8, 0, 0},
        {"", 10, 0, 0},
        {"42", 1, 0, 0}, // no such base
        {"42", 37, 0, 0},
        {"9223372036854775807", 10, 9223372036854775807LL, 19},
        {"99999999999999999999", 10, 9223372036854775807LL, 20},
    };
    for (const auto& c : signedCases) {
        // A value no parser would return, so a call that leaves the end unset fails the check
        // below.
        char* end = reinterpret_cast<char*>(1);
        EXPECT_EQ(Compat::_strtoi64(c.text, &end, c.base), c.value) << c.text << " base " << c.base;
        EXPECT_EQ(end - c.text, c.end) << c.text << " base " << c.base;
        end = nullptr;
        // Has to reach the same limits as _strtoi64, so its result must hold 64 bits.
        EXPECT_EQ(Compat::strtol(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.end) << c.text;
    }

    const struct
    {
        const char* text;
        int base;
        // A minus sign is accepted and wraps: "-1" becomes 2^64 - 1 with two bytes read.
        unsigned long long value;
        ptrdiff_t end;
    } unsignedCases[] = {
        {" 42x", 10, 42, 3},
        {"x42", 10, 0, 0},
        {"18446744073709551615", 10, 18446744073709551615ULL, 20},
        {"FFFFFFFFFFFFFFFF", 16, 18446744073709551615ULL, 16},
        {"777", 8, 511, 3},
        {"-1", 10, 18446744073709551615ULL, 2},
    };
    for (const auto& c : unsignedCases) {
        char* end = nullptr;
        EXPECT_EQ(Compat::_strtoui64(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.end) << c.text;
        end = nullptr;
        EXPECT_EQ(Compat::strtoul(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.end) << c.text;
    }
}

TEST(CompatNumbers, NullTextsAndNoEnd)
{
    char* end = reinterpret_cast<char*>(1);
    EXPECT_EQ(Compat::strtol(nullptr, &end, 10), 0);
    // With no text to point into, the end becomes null and does not keep its old value.
    EXPECT_EQ(end, nullptr);
    EXPECT_EQ(Compat::_strtoui64(nullptr, nullptr, 10), 0u);
    EXPECT_EQ(Compat::strtoul(nullptr, nullptr, 16), 0u);
    EXPECT_EQ(Compat::_atoi64(nullptr), 0);
    // The value does not fit in 32 bits, and reading stops at the blank before "rows".
    EXPECT_EQ(Compat::_atoi64(" -9000000000 rows"), -9000000000LL);
    EXPECT_EQ(Compat::_atoi64("0x10"), 0) << "decimal only";
    EXPECT_EQ(Compat::strtol("123", nullptr, 10), 123);
}

TEST(CompatPaths, SplitPath)
{
    const struct
    {
        const char* path;
        // Carries no slash at its end, and is empty for a bare name.
        const char* dir;
        const char* fname;
        // Starts at the last dot, so "x.tar.gz" gives ".gz". A dot that opens the name, as in
        // ".profile", starts no extension.
        const char* ext;
    } cases[] = {
        {"/d/e/f.txt", "/d/e", "f", ".txt"},
        {"f", "", "f", ""},
        {"/a b/it's \"x\".tar.gz", "/a b", "it's \"x\".tar", ".gz"},
        {"/ж/файл.sql", "/ж", "файл", ".sql"},
        {"/d/.profile", "/d", ".profile", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that the call empties it, as these paths have no drive. No
        // sizes are passed, so the four buffers must have the sizes Compat names.
        char drive[Compat::kSplitDriveSize] = {'x', 'x', 'x'};
        char dir[Compat::kSplitDirSize];
        char fname[Compat::kSplitFileNameSize];
        char ext[Compat::kSplitExtensionSize];
        Compat::_splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, "") << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
}

TEST(CompatPaths, SplitPathSHonoursSizes)
{
    // Sized to fit exactly with their NULs: "/d/e" takes 5 bytes, "f" 2 and ".txt" 5.
    char drive[3], dir[5], fname[2], ext[5];
    EXPECT_EQ(
        Compat::_splitpath_s("/d/e/f.txt", drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext, sizeof ext),
        0);
    EXPECT_STREQ(dir, "/d/e");
    EXPECT_STREQ(fname, "f");
    EXPECT_STREQ(ext, ".txt");
    // ".txt" needs five bytes with its NUL.
    EXPECT_EQ(Compat::_splitpath_s("/d/e/f.txt", drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext, 4),
              ERANGE);
    // One part that does not fit empties all of them, so no half-split path is left behind.
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(fname, "");
    EXPECT_STREQ(ext, "");

    // The directory has 20 characters for 8 bytes, and the filled tail shows whether any went past
    // them.
    Guarded dirGuard;
    EXPECT_EQ(Compat::_splitpath_s("/long/directory/name/f.txt", drive, 3, dirGuard.dst(), Guarded::kSize, fname,
                                   sizeof fname, ext, sizeof ext),
              ERANGE);
    EXPECT_STREQ(dirGuard.dst(), "");
    EXPECT_STREQ(fname, "");
    EXPECT_STREQ(ext, "");
    EXPECT_TRUE(dirGuard.tailIntact());

    EXPECT_EQ(Compat::_splitpath_s(nullptr, drive, 3, dir, 5, fname, 4, ext, 4), EINVAL);
    // A null buffer with a size above zero is refused.
    EXPECT_EQ(Compat::_splitpath_s("/a/b", drive, 3, nullptr, 5, fname, 4, ext, 4), EINVAL);
}

} // namespace
