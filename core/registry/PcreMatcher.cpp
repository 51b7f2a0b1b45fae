#include "registry/PcreMatcher.h"

#include <pthread.h>

#include <cstdio>
#include <exception>

namespace {

// The interpreter's recursion limit on a thread whose stack nobody sized for
// it (the caller's, or where no thread of our own could be started): about
// 500 bytes a level, so a few megabytes, which any thread can spare.
constexpr unsigned long kCallerStackRecursionLimit = 5000;

constexpr int kJitStackStartBytes = 32 << 10;

// The stack the interpreter uses for one level of recursion; PCRE tells it
// when asked with these arguments.
std::size_t interpreterFrameBytes()
{
    const int answer = pcre_exec(nullptr, nullptr, nullptr, -999, -999, 0, nullptr, 0);
    return answer < 0 ? static_cast<std::size_t>(-answer) : 1024;
}

// A recursion limit that fits the interpreter's own thread with room to
// spare: half of its stack goes to PCRE's frames.
unsigned long interpreterThreadRecursionLimit()
{
    return static_cast<unsigned long>(PcreMatcher::kInterpreterStackBytes / 2 / interpreterFrameBytes());
}

struct SearchOnThread
{
    const std::function<void()>* search;
    std::exception_ptr failure;
};

void* runSearch(void* argument)
{
    auto* work = static_cast<SearchOnThread*>(argument);
    try {
        (*work->search)();
    } catch (...) {
        work->failure = std::current_exception();
    }
    return nullptr;
}

// Runs the search on a new thread with the given stack and waits for it;
// false when no such thread could be started.
bool runOnThreadWithStack(const std::function<void()>& search, std::size_t stackBytes)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    SearchOnThread work{&search, nullptr};
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, runSearch, &work) == 0;
    pthread_attr_destroy(&attributes);
    if (!started)
        return false;
    pthread_join(thread, nullptr);
    if (work.failure)
        std::rethrow_exception(work.failure);
    return true;
}

} // namespace

PcreMatcher::PcreMatcher(const char* pattern, int options, Engine wanted)
{
    const char* error = nullptr;
    int errorOffset = 0;
    m_pattern.reset(pcre_compile(pattern, options, &error, &errorOffset, nullptr));
    if (!m_pattern)
        return;

    const int studyOptions =
        wanted == Engine::Jit ? PCRE_STUDY_JIT_COMPILE | PCRE_STUDY_EXTRA_NEEDED : PCRE_STUDY_EXTRA_NEEDED;
    m_study.reset(pcre_study(m_pattern.get(), studyOptions, &error));
    m_extra = m_study ? m_study.get() : &m_ownExtra;

    int jitCompiled = 0;
    if (wanted == Engine::Jit && m_study &&
        pcre_fullinfo(m_pattern.get(), m_study.get(), PCRE_INFO_JIT, &jitCompiled) == 0 && jitCompiled == 1) {
        // Without a stack of its own the JIT has 32 KB, a few thousand repeats.
        m_jitStack.reset(pcre_jit_stack_alloc(kJitStackStartBytes, kJitStackBytes));
        if (m_jitStack) {
            pcre_assign_jit_stack(m_study.get(), nullptr, m_jitStack.get());
            m_engine = Engine::Jit;
        }
    }
    if (m_engine == Engine::Interpreter && m_study && jitCompiled == 1) {
        // The JIT code is there but has no stack: keep it from being used.
        m_study.reset(pcre_study(m_pattern.get(), PCRE_STUDY_EXTRA_NEEDED, &error));
        m_extra = m_study ? m_study.get() : &m_ownExtra;
    }

    m_extra->flags |= PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
    m_extra->match_limit = kMatchLimit;
    // The JIT does not recurse on the stack and ignores this limit.
    m_extra->match_limit_recursion = kCallerStackRecursionLimit;
}

PcreMatcher::~PcreMatcher() = default;

void PcreMatcher::run(const std::function<void()>& search)
{
    if (!m_pattern || m_engine == Engine::Jit) {
        search();
        return;
    }
    m_extra->match_limit_recursion = interpreterThreadRecursionLimit();
    if (runOnThreadWithStack(search, kInterpreterStackBytes))
        return;
    // No thread could be had: the caller's stack, with a limit that fits any.
    m_extra->match_limit_recursion = kCallerStackRecursionLimit;
    search();
}

int PcreMatcher::match(const char* subject, int length, int start, int* offsets, int offsetCount) const
{
    if (!m_pattern)
        return PCRE_ERROR_NULL;
    return pcre_exec(m_pattern.get(), m_extra, subject, length, start, 0, offsets, offsetCount);
}

std::string PcreMatcher::describeError(int error) const
{
    char text[96];
    switch (error) {
    case PCRE_ERROR_MATCHLIMIT:
        std::snprintf(text, sizeof text, "match limit %lu", m_extra ? m_extra->match_limit : kMatchLimit);
        break;
    case PCRE_ERROR_RECURSIONLIMIT:
        std::snprintf(text, sizeof text, "recursion limit %lu",
                      m_extra ? m_extra->match_limit_recursion : kCallerStackRecursionLimit);
        break;
    case PCRE_ERROR_JIT_STACKLIMIT:
        std::snprintf(text, sizeof text, "JIT stack limit %d bytes", kJitStackBytes);
        break;
    case PCRE_ERROR_NOMEMORY:
        std::snprintf(text, sizeof text, "memory limit (PCRE error %d)", error);
        break;
    default:
        std::snprintf(text, sizeof text, "PCRE error %d", error);
        break;
    }
    return text;
}
