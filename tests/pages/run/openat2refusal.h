#pragma once
// A kernel before 5.6, or a sandbox that forbids the call, for the clean-up
// of Export/: while refused, openat2 fails in this program as it does there,
// and the clean-up checks its folders' places without it.

namespace HolliskTest {

void refuseOpenat2(bool refused);

} // namespace HolliskTest
