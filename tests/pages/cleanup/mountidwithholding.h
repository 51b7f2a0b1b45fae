#pragma once
// What tells the clean-up of Export/ a mount where openat2 is refused,
// withheld in this program as on older systems or in sandboxes: statx's
// mount ids (before Linux 5.8), file handles (a file system that makes
// none) and the mount table (no /proc).

namespace HolliskTest {

void withholdStatxMountIds(bool withheld);
void withholdFileHandles(bool withheld);
void withholdMountTable(bool withheld);

} // namespace HolliskTest
