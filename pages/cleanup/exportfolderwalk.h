#pragma once
// The walk that empties the engine's output folder `Export` of a project
// directory: its files with an extension (hidden ones and folders stay) and
// the folder `reports` with everything in it. Never follows a link: each step
// works relative to a folder it opened itself, so an entry swapped for a link
// meanwhile is removed itself, never what it points to.
//
// It guards against three things: (a) a folder moved out of `Export` as it
// goes (or a folder above it, `Export` itself, the project directory) keeps
// all it holds, but for the one entry being removed in that instant; (b) like
// `rm --one-file-system`, another file system mounted below `Export` (another
// mount, also one of the same file system) is neither entered nor removed,
// nor are the folders it is in; (c) a share there whose server no longer
// answers holds nothing, as nothing mounted below `Export` is asked. The
// guard of each, by mode:
//
//   mode                     (a) folder moved out        (b) mount point            (c) share that never answers
//   openat2                  before each removal, its    openat2 stops at it        openat2 stops at it, never
//                            folder's path looked up     (EXDEV); a removal         entering it; entries looked
//                            anew from the project       refused with EBUSY is      at with AT_STATX_DONT_SYNC
//                            directory, beneath it, no   asked again
//                            link, no mount crossed
//   openat2 refused,         `Export` looked up by its   the mount table            the mount table, which
//   folders watched          name; each folder below     (MountTable), read anew    asks nothing mounted
//                            watched since it was        at each EBUSY and each
//                            entered (FolderMoveWatch)   walk again
//   openat2 refused, no      `Export` by its name, and   as above                   as above
//   folder watched           its depth in ".." from the
//   (inotify's limits)       folder climbs to it; on a
//                            bound folder (mountinfo's
//                            root not "/") deeper than
//                            512 levels, the names from
//                            `Export` down, none a link,
//                            lead to the folder entered
//   openat2 refused, on a    the climb, as no watch      as in its mode             as in its mode
//   network file system      sees another machine's
//   (statfs of `Export`)     move
//   openat2 refused, no      as in its mode (without     the entry's device and     statx of the mount point
//   mount table (no /proc)   /proc, no folder watched)   mount (statx's id, else    with AT_STATX_DONT_SYNC,
//                                                        its file handle's)         answered from the cache
//   no statx mount ids nor   as in its mode              openat2 or the table;      as in its mode
//   file handles (before                                 with neither, a bound
//   5.8, a sandbox)                                      folder of the same file
//                                                        system is emptied
//
// In every mode a folder, once opened, is checked by its device and mount
// against `Export`'s (b: mounted after the look), and going back up by ".."
// against the folder it came from (a). `Export` itself on a share that never
// answers holds only the walk's own thread: its owner tells the wait and
// never waits for it.
//
// Open files and memory stay bounded whatever the depth: one folder is open
// at a time (besides `Export`), and going back up reopens ".." and checks by
// device and inode that it is the folder it came from. Per level only that
// identity, the place in its listing and the name are kept.
//
// One walk runs in one thread; it uses the system's calls and byte strings
// only, so it may finish the call under way after its owner and Qt are gone.
// Another thread may stop it at any time without waiting for that call, and
// may ask which entry the walk is at (callUnderWay()).

#include "pages/cleanup/cleanupstep.h"
#include "pages/cleanup/foldermovewatch.h"
#include "pages/cleanup/mounttable.h"

#include <QByteArray>

#include <sys/types.h>

#include <dirent.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class ExportFolderWalk
{
public:
    // Where `Export`'s mount is a bound folder and no folder is watched, a
    // folder deeper than this below `Export` is checked by walking down to
    // it, not by the climb: there each ".." costs as much as the folder is
    // deep, each name on the way down the same. A climb of d levels took
    // 2-3 ns times d squared, the walk down 2.3-3 µs a level: the walk down
    // is the cheaper from about 1,000 levels on there, and sooner where a
    // call of the system costs less than in the virtual machine measured.
    static constexpr size_t kDeepestClimb = 512;

    // `projectPath`: the project directory in the system's encoding.
    explicit ExportFolderWalk(QByteArray projectPath);
    ~ExportFolderWalk();
    ExportFolderWalk(const ExportFolderWalk&) = delete;
    ExportFolderWalk& operator=(const ExportFolderWalk&) = delete;

    // Walks until everything is removed, an entry stays or stop() is called,
    // and leaves no folder open. Then, unless stopped, calls `tellOwner`,
    // while stop() waits: the owner is there as long as that call runs.
    void run(const std::function<void()>& tellOwner);
    // Asks the walk to end: after the call of the file system under way it
    // removes nothing, and at most looks at the entry that call was for
    // before it closes its folders and ends.
    void stop();

    // Waits for the thread's start, up to `threadStart`, and then up to
    // `atOnce` for the walk's end; true once it is over.
    bool waitForEnd(std::chrono::milliseconds threadStart, std::chrono::milliseconds atOnce);

    // The step under way: a number that changes with each call of the file
    // system, and the entry it is for as a path below `Export` (empty:
    // `Export` itself).
    struct Call
    {
        quint64 number;
        QByteArray path;
    };
    Call callUnderWay() const;
    QByteArray projectPath() const { return m_projectPath; }
    // Counts a call of the file system beginning in this thread, when it
    // runs a walk: a wait is then told by one call, not by a step of
    // several that each answer.
    static void callBegins();

    // After the end: whether an entry stayed, that entry (the first one) as a
    // path below `Export` (empty: `Export` itself), the step of it that
    // failed and the system's error.
    bool failed() const { return m_failed; }
    QByteArray failedEntry() const { return m_failedEntry; }
    CleanupStep failedStep() const { return m_failedStep; }
    int failedError() const { return m_failedError; }
    // The file systems mounted in `Export` that were left as they are: the
    // first one found, as a path below `Export`, and how many in all.
    QByteArray firstMount() const { return m_firstMount; }
    size_t mountCount() const { return m_mounts.size(); }

private:
    static constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

    enum class Phase
    {
        Idle,
        Files,
        Reports,
    };
    // A folder entered below `Export`: its identity and where its listing
    // goes on once the folder entered from it is gone.
    struct Level
    {
        dev_t device;
        ino_t inode;
        long resumeAt;
        int nameLength;
        // Another file system is mounted in it or below: it stays.
        bool keeps;
        // Its FolderMoveWatch watch, or -1.
        int watch;
    };
    // An entry that stays, of the folder `depth` levels below `Export`: a
    // mount point or a folder that keeps one. Found again by its name in a
    // later pass over that folder, it is passed over unasked.
    struct Kept
    {
        size_t depth;
        QByteArray name;
    };
    // What statx tells of an entry; the mount is known since Linux 5.8.
    struct Look
    {
        mode_t mode;
        dev_t device;
        ino_t inode;
        bool mountKnown;
        quint64 mount;
    };
    static int lookAt(int folder, const char* name, int flags, Look* look);
    // Whether the folder open as `folder` lies on a file system that other
    // machines change too; true where that cannot be told.
    static bool onNetworkFileSystem(int folder);
    enum class Seen
    {
        Entry,
        // Something is mounted there: nothing of it was asked.
        Mount,
        Gone,
        Failed,
    };
    // Looks at the entry `name` of `folder`, the folder being emptied.
    Seen seeEntry(int folder, const QByteArray& name, Look* look, int* error);
    // Opens the folder `name` of `folder`; -1 with errno, EXDEV where a
    // mount point is told there.
    int openFolder(int folder, const QByteArray& name);
    // Opens ".." of `folder`; -1 with errno, EXDEV where a mount is told on it.
    int openParent(int folder);
    // Whether `name` of `folder`, `relativePath` below `Export`, is a mount point now.
    bool mountedNow(int folder, const QByteArray& name, const QByteArray& relativePath);
    // The mount table, read where openat2 is refused.
    const MountTable& mountTable();

    // Opens `Export`; false when there is nothing to walk.
    bool openExport();
    enum class Removal
    {
        Done,
        // The folder it was to be made in has left its place.
        Left,
        // Refused: something has been mounted there.
        Mounted,
        Failed,
    };
    // One entry's worth of work; false once over.
    bool step();
    bool stepFiles();
    bool stepReports();
    // Enters the folder `name` of the listed one, or removes what stands there.
    bool enter(int parent, const QByteArray& name);
    bool onOtherMount(const Look& look) const;
    bool isKept(const QByteArray& name) const;
    void noteMount(const QByteArray& relativePath);
    // Leaves what is mounted at `name` of the folder being emptied as it is.
    bool keepMount(const QByteArray& name);
    // Watches the folder `folder` entered from the one `parentDepth` levels
    // below `Export` where openat2 is refused; false when it has left that
    // folder since it was opened.
    bool watchEntered(int folder, size_t parentDepth, int* watch);
    void pushLevel(const Level& level);
    void popLevel();
    void truncateLevels(size_t depth);
    void forgetKeptBelow(size_t depth);
    // Leaves the emptied folder and removes it, unless it keeps a mount.
    bool leave();
    // Removes `name` (with `flags` of unlinkat) from `folder`, the folder
    // `device`/`inode` `depth` levels below `Export` named by the first
    // `pathLength` bytes of the path below it (-1: `Export` itself), once it
    // is seen still there. Else it fails naming `shownPath`.
    Removal removeInPlace(int folder, dev_t device, ino_t inode, size_t depth, qsizetype pathLength,
                          const QByteArray& name, int flags, const QByteArray& shownPath);
    // Whether the project directory's `Export`, and the first `pathLength`
    // bytes of the path below it, lead without a link or a mount to
    // `device`/`inode`, the folder open as `folder`; `error` is set when
    // that could not be told.
    bool inPlace(int folder, dev_t device, ino_t inode, size_t depth, qsizetype pathLength, int* error);
    bool inPlaceWithoutOpenat2(int folder, size_t depth, int* error);
    // Whether `..` of `folder` is the folder `depth` levels below `Export`.
    bool isChildOf(int folder, size_t depth) const;
    // Whether `depth` times ".." from `folder` is `Export`.
    bool climbsToExport(int folder, size_t depth, int* error) const;
    // Whether the first `depth` names of the path below `Export`, none of
    // them a link, lead from it to the folder entered there.
    bool walksDownFromExport(size_t depth, int* error);
    // Whether `Export`'s mount shows a folder of its file system, not its
    // root, so that the system checks each ".." against that folder.
    bool exportOnBoundFolder();
    // A folder on the way has left its place: walks down from `Export` again
    // as far as the folders are still the ones entered, and goes on there;
    // when `Export` itself has left, nothing more is removed. `upWentElsewhere`:
    // ".." of the folder emptied was not the folder above it.
    bool walkAgain(bool upWentElsewhere);
    bool openListing(int folder, long resumeAt);
    void closeListing();
    void closeAll();
    // Once stopped, ends the walk here: before the next entry, and before
    // any removal.
    bool stopsHere();
    bool fail(CleanupStep step, const QByteArray& relativePath, int error);
    // Tells callUnderWay() that the walk is at `name` (may be empty) of the
    // folder `folderPath` below `Export`.
    void publish(const QByteArray& folderPath, const QByteArray& name);
    bool done();
    // The name of the entry `name` of the folder being emptied, below `Export`.
    QByteArray entryPath(const QByteArray& name) const;

    const QByteArray m_projectPath;
    int m_export = -1;
    dev_t m_exportDevice = 0;
    ino_t m_exportInode = 0;
    bool m_exportMountKnown = false;
    quint64 m_exportMount = 0;
    // A move made there by another machine is told by no FolderMoveWatch.
    bool m_exportOnNetwork = false;
    // Known once asked.
    std::optional<bool> m_exportOnBoundFolder;
    DIR* m_listing = nullptr;
    // The listing since its start holds only ".", ".." and entries that stay.
    bool m_passEmpty = true;
    Phase m_phase = Phase::Idle;
    std::vector<Level> m_levels;
    // The first level without a watch, or none.
    size_t m_firstUnwatched = SIZE_MAX;
    std::vector<Kept> m_kept;
    QByteArray m_firstMount;
    // Each mount point kept, counted once however often it is found.
    std::set<QByteArray> m_mounts;
    bool m_openat2Refused = false;
    MountTable m_mountTable;
    bool m_mountTableRead = false;
    FolderMoveWatch m_moves;
    // Below `Export`: "reports/…/folder being emptied".
    QByteArray m_path;
    bool m_failed = false;
    QByteArray m_failedEntry;
    CleanupStep m_failedStep = CleanupStep::Removed;
    int m_failedError = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_overMutex;
    std::condition_variable m_overChanged;
    bool m_began = false;
    bool m_over = false;
    // The walk this thread runs, whose calls callBegins() counts.
    static thread_local ExportFolderWalk* s_walkHere;
    mutable std::mutex m_callMutex;
    quint64 m_callNumber = 0;
    QByteArray m_callFolder;
    QByteArray m_callName;
};
