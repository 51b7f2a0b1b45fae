#pragma once
// Holds a project directory for one wizard, from the welcome page's Next
// until the wizard ends: two wizards on one folder would each rewrite the
// project and engine files that the other's run reads. The hold is a lock
// (flock) on a file in the folder, which the system lets go when the process
// ends, however it ends: a file left behind by a crash holds nothing.

#include <QCoreApplication>
#include <QString>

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
    // when another wizard holds it or no lock file can be made there.
    bool hold(const QString& directory);
    // Lets go and removes the lock file.
    void release();

    // The held directory, links resolved; empty when none is held.
    QString directory() const { return m_directory; }
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_lockPath;
    QString m_directory;
    QString m_error;
};
