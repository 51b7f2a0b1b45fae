#pragma once
// The walk that empties the engine's output folder `Export` of a project
// directory: its files with an extension (hidden ones and folders stay) and
// the folder `reports` with everything in it. Never follows a link: each step
// works relative to a folder it opened itself, so an entry swapped for a link
// meanwhile is removed itself, never what it points to. Before each removal
// the folder it is made in is looked up again by its path from the project
// directory, without links, and must be the one opened: what leaves
// `Export` meanwhile (moved out, or a folder above it, or `Export` itself,
// or the project directory) keeps all it holds, but for the one entry being
// removed in that instant.
//
// Open files and memory stay bounded whatever the depth: one folder is open
// at a time (besides `Export`), and going back up reopens ".." and checks by
// device and inode that it is the folder it came from. Per level only that
// identity, the place in its listing and the name are kept.
//
// One walk runs in one thread; it uses the system's calls and byte strings
// only, so it may finish the call under way after its owner and Qt are gone.
// Another thread may stop it at any time without waiting for that call.

#include <QByteArray>

#include <sys/types.h>

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class ExportFolderWalk
{
public:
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

    // After the end: whether an entry stayed, that entry (the first one) as a
    // path below `Export` (empty: `Export` itself) and the system's error.
    bool failed() const { return m_failed; }
    QByteArray failedEntry() const { return m_failedEntry; }
    int failedError() const { return m_failedError; }

private:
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
    };

    // Opens `Export`; false when there is nothing to walk.
    bool openExport();
    enum class Removal
    {
        Done,
        // The folder it was to be made in has left its place.
        Left,
        Failed,
    };
    // One entry's worth of work; false once over.
    bool step();
    bool stepFiles();
    bool stepReports();
    // Enters the folder `name` of the listed one, or removes what stands there.
    bool enter(int parent, const QByteArray& name);
    // Leaves the emptied folder and removes it.
    bool leave();
    // Removes `name` (with `flags` of unlinkat) from `folder`, the folder
    // `device`/`inode` named by the first `pathLength` bytes of the path
    // below `Export` (-1: `Export` itself), once it is seen still there.
    // Else it fails naming `shownPath`.
    Removal removeInPlace(int folder, dev_t device, ino_t inode, qsizetype pathLength, const QByteArray& name,
                          int flags, const QByteArray& shownPath);
    // Whether the project directory's `Export`, and the first `pathLength`
    // bytes of the path below it, lead without a link to `device`/`inode`;
    // `error` is set when that could not be told.
    bool inPlace(dev_t device, ino_t inode, qsizetype pathLength, int* error) const;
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
    bool fail(const QByteArray& relativePath, int error);
    bool done();
    // The name of the entry `name` of the folder being emptied, below `Export`.
    QByteArray entryPath(const QByteArray& name) const;

    const QByteArray m_projectPath;
    int m_export = -1;
    dev_t m_exportDevice = 0;
    ino_t m_exportInode = 0;
    DIR* m_listing = nullptr;
    // The listing since its start holds only "." and "..".
    bool m_passEmpty = true;
    Phase m_phase = Phase::Idle;
    std::vector<Level> m_levels;
    // Below `Export`: "reports/…/folder being emptied".
    QByteArray m_path;
    bool m_failed = false;
    QByteArray m_failedEntry;
    int m_failedError = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_overMutex;
    std::condition_variable m_overChanged;
    bool m_began = false;
    bool m_over = false;
};
