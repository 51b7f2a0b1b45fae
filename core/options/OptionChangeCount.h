#pragma once
// A process-wide count of option stores: whoever remembers option answers
// asks it again only when some option was stored since.

#include <cstdint>

namespace YVDB {

uint64_t OptionChangeCount();
void NoteOptionChange();

} // namespace YVDB
