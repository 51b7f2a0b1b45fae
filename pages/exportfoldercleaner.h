#pragma once
// Empties the engine's output folder `Export` of a project directory before a
// run: its files with an extension (hidden ones and folders stay) and the
// folder `reports` with everything in it. Never follows a link: each step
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
// identity, the place in its listing and the name are kept. The walk runs in
// a thread of its own, so the window answers however slow the file system
// is; finished() comes in the object's thread.

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <dirent.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class ExportFolderCleaner : public QObject
{
    Q_OBJECT

public:
    explicit ExportFolderCleaner(QObject* parent = nullptr);
    ~ExportFolderCleaner() override;

    // Starts emptying `projectDir`/Export, ending an earlier clean-up. True
    // when it is over already (a small folder is done at once, within about
    // 10 ms); otherwise finished() follows.
    bool start(const QString& projectDir);
    // Stops without finished(), waiting for the call of the file system
    // under way, and forgets an earlier failure; what was removed stays
    // removed.
    void cancel();
    bool isRunning() const { return m_running; }

    // After the end: empty when everything was removed, else the entry that
    // stayed (the first one) and the system's reason.
    QString failedPath() const { return m_failedPath; }
    QString reason() const { return m_reason; }

Q_SIGNALS:
    void finished();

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

    void workerDone(quint64 generation);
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
    bool fail(const QByteArray& relativePath, int error);
    bool done();
    // The name of the entry `name` of the folder being emptied, below `Export`.
    QByteArray entryPath(const QByteArray& name) const;

    QString m_exportPath;
    QByteArray m_projectPath;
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
    QString m_failedPath;
    QString m_reason;
    // Set while the thread goes on with the walk.
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    std::mutex m_overMutex;
    std::condition_variable m_overChanged;
    bool m_began = false;
    bool m_over = false;
    quint64 m_generation = 0;
    std::thread m_worker;
};
