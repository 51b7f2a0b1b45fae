#pragma once
// What tells the clean-up of Export/ a mount where openat2 is refused,
// withheld in this program as on older systems or in sandboxes: statx's
// mount ids (before Linux 5.8), file handles (a file system that makes
// none), the mount table (no /proc) and statx itself (before Linux 4.11, or
// a sandbox's filter: the clean-up then looks with fstatat, which asks the
// file system).

namespace HolliskTest {

void withholdStatxMountIds(bool withheld);
void withholdFileHandles(bool withheld);
void withholdMountTable(bool withheld);
void refuseStatx(bool refused);

} // namespace HolliskTest
