#pragma once
// The file system type statfs tells this program of one folder, chosen by a
// test: Export/ "on" NFS, SMB or a FUSE share, which cannot be mounted here.
// The folder and what is below it that this program asks statfs of are
// noted, so that a test can tell that nothing below a mount was asked.

#include <QByteArray>
#include <QByteArrayList>

namespace HolliskTest {

// statfs and fstatfs of `folder` (its path as the system names it) tell
// `type` for f_type, or the real type where `type` is 0; an empty folder
// ends it. Starts a new note.
void tellFileSystemType(const QByteArray& folder, long type);
// The paths at or below that folder asked since, in the order asked.
QByteArrayList fileSystemsAsked();

} // namespace HolliskTest
