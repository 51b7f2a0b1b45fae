#include "options/OptionChangeCount.h"

#include <atomic>

namespace {

std::atomic<uint64_t> g_OptionChanges{0};

} // namespace

namespace YVDB {

uint64_t OptionChangeCount()
{
    return g_OptionChanges.load(std::memory_order_acquire);
}

void NoteOptionChange()
{
    g_OptionChanges.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace YVDB
