#pragma once
// Tells whether a folder of the clean-up's path below `Export` has been
// moved or removed since the clean-up entered it, by inotify. Where openat2
// is refused the clean-up relies on it to know that the folder it empties
// is still in its place: a climb by ".." to `Export` before each removal
// would cost, on a root that is a bound folder (a schroot or container
// root), time that grows with the depth for each level climbed, as the
// system checks each ".." against the mount's root.

#include <vector>

class FolderMoveWatch
{
public:
    FolderMoveWatch() = default;
    ~FolderMoveWatch();
    FolderMoveWatch(const FolderMoveWatch&) = delete;
    FolderMoveWatch& operator=(const FolderMoveWatch&) = delete;

    // Watches the folder open as `folder`; -1 when it cannot be watched
    // (no inotify, too many watches, no /proc).
    int watch(int folder);
    void unwatch(int watch);
    // Whether a folder watched now has been moved or removed, or the
    // system lost events, since the last forget().
    bool moved();
    // Takes what was seen so far as known.
    void forget();
    // Ends every watch.
    void close();

private:
    void readEvents();

    int m_inotify = -1;
    bool m_moved = false;
    // The watches in the order made; most are ended in the reverse order.
    std::vector<int> m_watches;
};
