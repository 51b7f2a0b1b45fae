#pragma once
// A share far away that answers every call, each after a while: in this
// program's threads but the window's (the clean-up's), each look (statx,
// fstat) and each open (open, openat, openat2) waits 0.3, 0.55 or 0.8 s in
// turn before its call. Removals are made slow through removalwatch.h.

namespace HolliskTest {

// The longest wait of one call.
constexpr int kSlowCallAtMostMs = 800;

void slowEveryCall(bool slow);
// The waits made since the calls were made slow.
int slowCallsMade();
// Waits as one call does (in a thread but the window's, while slow).
void waitAsASlowCall();

} // namespace HolliskTest
