#pragma once
// Real file systems on which writes fail, for the tests of the wizard's file
// writing: a small tmpfs filled to the last page (writes fail with "No space
// left on device"), a lowered file-size limit (writes past it fail with
// "File too large"), and folders whose modes forbid writing, which bind only
// a user without root's privileges. The limit stays for the rest of the
// process, and privileges once dropped cannot be regained, so both are set
// in child processes only.

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace HolliskTest {

class FullTmpfs
{
public:
    static constexpr qint64 kSize = 256 * 1024;

    // Mounts a tmpfs of kSize bytes over a fresh directory in the temporary
    // folder, or in `parent`. Mounting needs the right to (root, as in CI);
    // see isMounted(), whyNot() and errorString().
    FullTmpfs();
    explicit FullTmpfs(const QString& parent);
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool isMounted() const { return m_mounted; }
    // Why no tmpfs may be mounted here (the mount refused with EPERM: no
    // right to mount), for a skip; empty where it may.
    QString whyNot() const { return m_whyNot; }
    // Why it is not mounted where it may be: a fault; else empty.
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    // Fills the free space with a filler file; true when a further write
    // then fails for want of space.
    bool fill();
    // Removes the filler again.
    void makeRoom();

private:
    QString m_path;
    QString m_whyNot;
    QString m_error;
    bool m_mounted = false;
};

// Lowers this process's file-size limit to `bytes` and ignores SIGXFSZ, so a
// write past the limit fails with EFBIG instead of killing the process.
bool limitFileSize(qint64 bytes, QString* error = nullptr);

// Runs `body` in a forked child and returns its exit code (-1 when it did not
// exit normally). Only for processes with a single thread (GoogleTest cases
// without Qt's event machinery); Qt Test programs use rerunInChild().
int runInChild(const std::function<int()>& body);

// Runs the Qt Test function `function` (row `dataTag`) of this very program
// again in a child process that isChildRun() recognises; its exit code (-1
// when it did not finish) and everything it printed.
struct ChildRun
{
    int exitCode = -1;
    QString output;
    // Why the child could not run at all (rerunUnprivileged only); else empty.
    QString whyNot;
};
ChildRun rerunInChild(const QString& function, const QString& dataTag);
// The same with the child's environment given.
ChildRun rerunInChild(const QString& function, const QString& dataTag, const QProcessEnvironment& environment);
bool isChildRun();

// Root ignores file modes, so as root rerunInChild's child runs as the user
// "nobody" instead, with a home of its own and its runtime and temporary
// folders in it, and a short temporary root of its own (shorttemporarydir.h)
// in root's, so tests that call it need the fixture "short_tmpdir"; below a
// folder that user cannot pass the child opens the way to the program and
// the paths of pathsOfThisProgramRun() first (passablepaths.h). Run the row
// directly when needsUnprivilegedRerun() is false.
bool needsUnprivilegedRerun();
ChildRun rerunUnprivileged(const QString& function, const QString& dataTag);
// The same with the child's environment given (its home and folders still replace those in it).
ChildRun rerunUnprivileged(const QString& function, const QString& dataTag, const QProcessEnvironment& environment);

// What a run of this program with `environment` must reach as another user:
// the program's folder (it holds the programs the tests start) and the paths
// the tests' variables name (HOLLISK_*: the sources, the short temporary
// root; the home, the temporary, runtime and ODBC folders); for
// PassablePaths (passablepaths.h).
std::vector<std::string> pathsOfThisProgramRun(const QProcessEnvironment& environment);

// The system's text for an error number, as QFile reports it.
QString systemReason(int errorNumber);

} // namespace HolliskTest
