#pragma once
// A kernel before 5.8, or a sandbox that forbids statx, for the clean-up of
// Export/: while withheld, statx in this program gives no mount id, as there.

namespace HolliskTest {

void withholdStatxMountIds(bool withheld);

} // namespace HolliskTest
