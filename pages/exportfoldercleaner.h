#pragma once
// Empties the engine's output folder `Export` of a project directory before a
// run: its files with an extension (hidden ones and folders stay) and the
// folder `reports` with everything in it. Never follows a link: each step
// works relative to a folder it opened itself, so an entry swapped for a link
// meanwhile is removed itself, never what it points to, and a folder moved
// out of the tree while it is emptied is left where it went.
//
// Open files and memory stay bounded whatever the depth: one folder is open
// at a time (besides `Export`), and going back up reopens ".." and checks by
// device and inode that it is the folder it came from. Per level only that
// identity, the place in its listing and the name are kept. What is not done
// at once goes on in a thread of its own, so the window answers meanwhile
// however slow the file system is; finished() comes in the object's thread.

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <dirent.h>

#include <atomic>
#include <thread>
#include <vector>

class ExportFolderCleaner : public QObject
{
    Q_OBJECT

public:
    explicit ExportFolderCleaner(QObject* parent = nullptr);
    ~ExportFolderCleaner() override;

    // Starts emptying `projectDir`/Export, ending an earlier clean-up. True
    // when it is over already (a small folder is done at once); otherwise
    // finished() follows.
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
    // Works until over, or until `budgetMs` passed
    // and at least `leastEntries` entries were handled; true when over.
    bool runFor(qint64 budgetMs, int leastEntries = 1);
    // One entry's worth of work; false once over.
    bool step();
    bool stepFiles();
    bool stepReports();
    // Enters the folder `name` of the listed one, or removes what stands there.
    bool enter(int parent, const QByteArray& name);
    // Leaves the emptied folder and removes it.
    bool leave();
    // The folder above has changed under us: walks down from `Export` again
    // as far as the folders are still the ones entered, and goes on there.
    bool walkAgain();
    bool openListing(int folder, long resumeAt);
    void closeListing();
    void closeAll();
    bool fail(const QByteArray& relativePath, int error);
    bool done();
    // The name of the entry `name` of the folder being emptied, below `Export`.
    QByteArray entryPath(const QByteArray& name) const;

    QString m_exportPath;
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
    quint64 m_generation = 0;
    std::thread m_worker;
};
