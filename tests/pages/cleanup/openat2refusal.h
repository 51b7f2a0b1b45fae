#pragma once
// A kernel before 5.6 (ENOSYS), or a sandbox whose filter forbids the call
// (EPERM), for the clean-up of Export/: while refused, openat2 fails in this
// program as it does there, and the clean-up checks its folders' places and
// tells its mounts without it.

#include <cerrno>

namespace HolliskTest {

// `error`: ENOSYS or EPERM; 0 ends the refusal.
void refuseOpenat2(int error);
// The folders cannot be watched (inotify's watches used up): the clean-up
// then checks each folder's place by climbing to Export/.
void refuseFolderWatches(bool refused);
// The folders are watched, but no move of theirs is told, as of a move that
// another machine makes on a network file system.
void hideFolderMoves(bool hidden);

// The ways a row of a test meets openat2: as it is, refused as before Linux
// 5.6, refused by a sandbox's filter, and refused with no folder watched.
struct Openat2Refusal
{
    int error;
    bool watchesRefused;
    const char* rowSuffix;
};
inline const Openat2Refusal kOpenat2Refusals[] = {
    {0, false, ""},
    {ENOSYS, false, ", openat2 refused"},
    {EPERM, false, ", openat2 refused by a filter"},
    {ENOSYS, true, ", openat2 refused, no folder watched"},
};
// Applies kOpenat2Refusals[`index`]; 0 ends any refusal.
inline void refuseOpenat2As(int index)
{
    refuseOpenat2(kOpenat2Refusals[index].error);
    refuseFolderWatches(kOpenat2Refusals[index].watchesRefused);
}

} // namespace HolliskTest
