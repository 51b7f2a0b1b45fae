#include "options/OptionChangeCount.h"

namespace YVDB {

void NoteOptionChange()
{
    g_OptionChanges.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace YVDB
