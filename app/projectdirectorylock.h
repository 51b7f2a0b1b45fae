#pragma once
// Holds a project directory for one wizard, from the welcome page's Next
// until the wizard ends: two wizards on one folder would each rewrite the
// project and engine files that the other's run reads. The hold is a lock
// (flock) on a file in the folder, which the system lets go when the process
// ends, however it ends: a file left behind by a crash holds nothing, also
// when another account left it there in a folder two accounts share.

#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

class ProjectDirectoryLock
{
    Q_DECLARE_TR_FUNCTIONS(ProjectDirectoryLock)

public:
    // The lock file's name inside the project directory.
    static const QString kFileName;

    ProjectDirectoryLock() = default;
    ~ProjectDirectoryLock();
    ProjectDirectoryLock(const ProjectDirectoryLock&) = delete;
    ProjectDirectoryLock& operator=(const ProjectDirectoryLock&) = delete;

    // Holds the existing directory `directory`, letting go of the one held
    // before. False, with the hold before kept and errorString() saying why,
    // when another wizard holds it or no lock file can be made there. The
    // directory held already is held again when its lock file is no longer
    // the one there (the folder deleted and made again).
    bool hold(const QString& directory);
    // Lets go and removes the lock file.
    void release();
    // Whether `directory` is the folder held, as it was when taken: the same
    // folder at its path (not removed and made again, nor mounted over), with
    // the lock file held still the one there.
    bool isHeld(const QString& directory) const;

    // The held directory, links resolved; empty when none is held.
    QString directory() const { return m_directory; }
    QString errorString() const { return m_error; }

private:
    // Whether the file held is still the one at the lock file's path.
    bool stillInPlace() const;
    // Lets go without removing what is now at the path, which is not ours.
    void forget();
    // The message when another holds the directory; `fd` is the lock file
    // it holds, or -1 when that file cannot be read.
    void refuseHeld(int fd, const QString& nativeDirectory);

    int m_fd = -1;
    // The held folder's identity, device and inode.
    dev_t m_directoryDevice = 0;
    ino_t m_directoryInode = 0;
    QString m_lockPath;
    QString m_directory;
    QString m_error;
};
