#pragma once
// How far the clean-up climbs by "..": each openat() of this program whose
// path is ".." steps alone is counted, those that follow each other in one
// thread as one climb, as the clean-up makes a long climb in pieces.

namespace HolliskTest {

// Forgets the climbs made so far.
void forgetClimbs();
// The most levels one climb took since then.
int longestClimb();

} // namespace HolliskTest
