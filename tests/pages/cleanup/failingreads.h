#pragma once
// A folder whose listing fails, as on a disk with a bad block or a share
// whose server went between the open and the read: in this program,
// readdir() of that folder fails with the error given, however the folder
// was opened.

#include <QByteArray>

namespace HolliskTest {

// `folder`: its path as the system names it (no link on the way); an empty
// one ends the failure.
void failReadsOf(const QByteArray& folder, int error);

} // namespace HolliskTest
