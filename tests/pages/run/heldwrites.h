#pragma once
// A file whose file system has stopped answering while it is written, as the
// engine's output file on a share whose network went mid-run: while held,
// each write() of this program to that file waits until it is released.

#include <QString>

namespace HolliskTest {

// Holds the writes to the file at `path` (as it is now, by device and inode).
bool holdWritesTo(const QString& path);
// Lets the held writes and all later ones go on.
void releaseWrites();
// The writes held now.
int writesHeld();

} // namespace HolliskTest
