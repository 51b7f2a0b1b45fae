#pragma once
// One compiled PCRE pattern and the limits of its searches.
//
// PCRE's interpreter recurses on the stack for every repeat of a group, so a
// pattern like (ab)+ or (a|b)* needs tens of megabytes of stack for a text of
// 64 KB. The matcher therefore runs the pattern through PCRE's JIT with a JIT
// stack of its own; where the JIT cannot take the pattern, the interpreter runs
// on a thread whose stack is sized for its recursion limit. Either way such
// patterns match texts of well over 64 KB (with the JIT, several hundred
// kilobytes). A search that still meets a limit ends with PCRE's error code,
// which describeError() puts into words; it never looks like "no match".

#include <pcre.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class PcreMatcher
{
public:
    enum class Engine
    {
        Jit, // the JIT where it can take the pattern, else the interpreter
        Interpreter, // the interpreter only
    };

    // Bounds on the work of one search, so that a pathological pattern ends in
    // an error instead of running for ever or exhausting memory.
    static constexpr unsigned long kMatchLimit = 10000000;
    static constexpr int kJitStackBytes = 16 << 20;
    static constexpr std::size_t kInterpreterStackBytes = std::size_t{256} << 20;

    PcreMatcher(const char* pattern, int options, Engine wanted = Engine::Jit);
    ~PcreMatcher();
    PcreMatcher(const PcreMatcher&) = delete;
    PcreMatcher& operator=(const PcreMatcher&) = delete;

    bool compiled() const { return m_pattern != nullptr; }
    Engine engine() const { return m_engine; }

    // Runs a search that calls match(): at once with the JIT, on a thread with
    // the interpreter's stack otherwise (the recursion limit is sized to the
    // stack the search runs on). An exception of the search is rethrown here.
    void run(const std::function<void()>& search);

    // pcre_exec from byte offset start: the number of substrings (0 when there
    // are more than offsetCount / 3), PCRE_ERROR_NOMATCH, or a matching error.
    // Called only from a search that run() runs.
    int match(const char* subject, int length, int start, int* offsets, int offsetCount) const;

    // What stopped a search with this error, for traces and callers, e.g.
    // "match limit 10000000" or "JIT stack limit 16777216 bytes".
    std::string describeError(int error) const;

private:
    struct PatternDeleter
    {
        void operator()(pcre* pattern) const { pcre_free(pattern); }
    };
    struct StudyDeleter
    {
        void operator()(pcre_extra* extra) const { pcre_free_study(extra); }
    };
    struct JitStackDeleter
    {
        void operator()(pcre_jit_stack* stack) const { pcre_jit_stack_free(stack); }
    };

    std::unique_ptr<pcre, PatternDeleter> m_pattern;
    std::unique_ptr<pcre_extra, StudyDeleter> m_study;
    std::unique_ptr<pcre_jit_stack, JitStackDeleter> m_jitStack;
    // The limits pcre_exec gets; points into m_study, or to m_ownExtra where
    // studying gave nothing.
    pcre_extra* m_extra = nullptr;
    pcre_extra m_ownExtra{};
    Engine m_engine = Engine::Interpreter;
};
