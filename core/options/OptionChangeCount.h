#pragma once
// A process-wide count of option stores: whoever remembers option answers
// asks it again only when some option was stored since. Reading it is
// inline: converters ask it for every option they read.

#include <atomic>
#include <cstdint>

namespace YVDB {

inline std::atomic<uint64_t> g_OptionChanges{0};

inline uint64_t OptionChangeCount()
{
    return g_OptionChanges.load(std::memory_order_acquire);
}

void NoteOptionChange();

} // namespace YVDB
