#pragma once
// Which path U8CString's byte-counting find takes. Processors with AVX2 take
// a vector path and never the plain one; tests force the plain path so that
// it is checked on such a machine too.

namespace Yve::detail {

// True while the searches take the AVX2 path.
bool ByteSearchUsesAvx2();
// Plain: every later search takes the plain path. Not plain: the best path
// the processor has, as at start.
void ForcePlainByteSearch(bool plain);

} // namespace Yve::detail
