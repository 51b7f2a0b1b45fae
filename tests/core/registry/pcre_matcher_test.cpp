// The PCRE matcher with each of its engines: a group repeated once per byte
// matches long texts, the limits end a search with their own error codes,
// and the interpreter's own thread hands back what its search threw.

#include "core/RepeatedText.h"
#include "registry/PcreMatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Engine = PcreMatcher::Engine;

struct FirstMatch
{
    int count = 0;
    int begin = -1;
    int end = -1;
};

FirstMatch firstMatch(PcreMatcher& matcher, const std::string& text)
{
    FirstMatch found;
    matcher.run([&] {
        int offsets[30];
        found.count = matcher.match(text.data(), static_cast<int>(text.size()), 0, offsets, 30);
        if (found.count >= 0) {
            found.begin = offsets[0];
            found.end = offsets[1];
        }
    });
    return found;
}

bool jitAvailable()
{
    int available = 0;
    return pcre_config(PCRE_CONFIG_JIT, &available) == 0 && available == 1;
}

class PcreMatcherEngines : public ::testing::TestWithParam<Engine>
{
};

TEST_P(PcreMatcherEngines, GroupRepeatedOverA64KilobyteText)
{
    struct Case
    {
        const char* pattern;
        const char* unit;
    } const cases[] = {
        {"(ab)+", "ab"},    {"(a|b)*", "ab"},   {"(a|b)+$", "ba"},
        {"((a)|b)*", "ab"}, {"(?:a|b)*", "ab"}, {"(ab|cd)*x?", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::string text = repeated(c.unit, 64 << 10);
        PcreMatcher matcher(c.pattern, PCRE_MULTILINE, GetParam());
        ASSERT_TRUE(matcher.compiled());
        const FirstMatch found = firstMatch(matcher, text);
        EXPECT_GT(found.count, 0) << matcher.describeError(found.count);
        EXPECT_EQ(found.begin, 0);
        EXPECT_EQ(found.end, static_cast<int>(text.size()));
    }
}

TEST_P(PcreMatcherEngines, LimitsEndASearchWithTheirOwnError)
{
    const bool jit = GetParam() == Engine::Jit && jitAvailable();
    struct Case
    {
        const char* what;
        std::string text;
        const char* pattern;
        int error;
        std::string described;
    } const cases[] = {
        {"backtracking", std::string(40, 'a') + "!", "(a+)+$", PCRE_ERROR_MATCHLIMIT, "match limit 10000000"},
        {"a repeat deeper than the stack", std::string(4 << 20, 'a'), "(a|b)*c",
         jit ? PCRE_ERROR_JIT_STACKLIMIT : PCRE_ERROR_RECURSIONLIMIT,
         jit ? "JIT stack limit 16777216 bytes" : "recursion limit "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcreMatcher matcher(c.pattern, PCRE_MULTILINE, GetParam());
        const FirstMatch found = firstMatch(matcher, c.text);
        EXPECT_EQ(found.count, c.error);
        // The recursion limit depends on PCRE's frame size; only its name is fixed.
        EXPECT_EQ(matcher.describeError(found.count).rfind(c.described, 0), 0u) << matcher.describeError(found.count);
    }
}

TEST_P(PcreMatcherEngines, NoMatchIsNoError)
{
    PcreMatcher matcher("(a|b)*c", PCRE_MULTILINE, GetParam());
    EXPECT_EQ(firstMatch(matcher, repeated("ab", 2000)).count, PCRE_ERROR_NOMATCH);
}

TEST_P(PcreMatcherEngines, WhatTheSearchThrowsComesBack)
{
    PcreMatcher matcher("a", 0, GetParam());
    EXPECT_THROW(matcher.run([] { throw std::runtime_error("search failed"); }), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Engines, PcreMatcherEngines, ::testing::Values(Engine::Jit, Engine::Interpreter),
                         [](const ::testing::TestParamInfo<Engine>& info) {
                             return info.param == Engine::Jit ? std::string("Jit") : std::string("Interpreter");
                         });

TEST(PcreMatcher, TheJitIsUsedWhereItIsThere)
{
    PcreMatcher preferred("(ab)+", 0);
    EXPECT_EQ(preferred.engine(), jitAvailable() ? Engine::Jit : Engine::Interpreter);
    PcreMatcher interpreted("(ab)+", 0, Engine::Interpreter);
    EXPECT_EQ(interpreted.engine(), Engine::Interpreter);
}

TEST(PcreMatcher, APatternThatDoesNotCompile)
{
    PcreMatcher matcher("a(", 0);
    EXPECT_FALSE(matcher.compiled());
    int offsets[30];
    EXPECT_EQ(matcher.match("a(", 2, 0, offsets, 30), PCRE_ERROR_NULL);
}

} // namespace
