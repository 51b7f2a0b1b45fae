/*
 * Makes writes fail for real and runs test code in child processes, where lowered limits and
 * dropped privileges cannot leak into the parent. FullTmpfs goes from mounting to fill() and
 * makeRoom(), and its destructor takes down whatever was set up. The rerun functions meet in
 * runSelected(), which starts this same program for one test function and marks it through an
 * environment variable that isChildRun() reads. rerunUnprivileged() first prepares folders,
 * environment and passable paths for the other user, then lets the child give up root just before
 * the program starts.
 */
#include "failingfilesystem.h"

#include "passablepaths.h"
#include "shorttemporarydir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace HolliskTest {

namespace {

const char kChildVariable[] = "HOLLISK_TEST_CHILD_RUN";

// Shared by fill() and makeRoom(), which must name the same file.
QString fillerPath(const QString& root)
{
    return root + QStringLiteral("/.filler");
}

} // namespace

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

FullTmpfs::FullTmpfs()
    : FullTmpfs(QDir::tempPath())
{
}

FullTmpfs::FullTmpfs(const QString& parent)
{
    // mkdtemp writes the chosen name over the X's in this buffer, so the buffer holds the real
    // path afterwards.
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/hollisk-fulldisk-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        m_error = QStringLiteral("no folder for the tmpfs: %1").arg(systemReason(errno));
        return;
    }
    m_path = QFile::decodeName(pattern);
    const QByteArray options = "size=" + QByteArray::number(kSize) + ",mode=0700";
    if (::mount("tmpfs", pattern.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        // Kept at once, because building the messages and calling rmdir may change errno.
        const int error = errno;
        if (error == EPERM)
            m_whyNot = QStringLiteral("mounting a tmpfs is not permitted here: %1").arg(systemReason(error));
        else
            m_error = QStringLiteral("no tmpfs could be mounted on %1: %2").arg(m_path, systemReason(error));
        ::rmdir(pattern.constData());
        // m_path stays set although the folder is gone; the rmdir in the destructor then finds
        // nothing to remove.
        return;
    }
    m_mounted = true;
}

FullTmpfs::~FullTmpfs()
{
    if (m_path.isEmpty())
        return;
    // MNT_DETACH takes the mount out of the tree even while files on it are open, which leaves the
    // bare folder for rmdir to remove.
    const QByteArray path = QFile::encodeName(m_path);
    if (m_mounted)
        ::umount2(path.constData(), MNT_DETACH);
    ::rmdir(path.constData());
}

bool FullTmpfs::fill()
{
    if (!m_mounted)
        return false;
    const QByteArray filler = QFile::encodeName(fillerPath(m_path));
    // O_APPEND lets a repeated fill() go on at the end of a filler that is still there.
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    // Large writes do the bulk: 262144 bytes take about 64 writes of 4096. The single bytes after
    // them use up what a whole page no longer fits into.
    const QByteArray page(4096, 'f');
    while (::write(fd, page.constData(), size_t(page.size())) > 0) { }
    // The last page of the filler may still have room; that is the filler's alone.
    while (::write(fd, "f", 1) > 0) { }
    // Read before close can change errno; a write that stopped for another reason than lack of
    // space does not count as full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    if (!full)
        return false;
    // A new file has no page left.
    const QByteArray probePath = QFile::encodeName(m_path + QStringLiteral("/.probe"));
    // Creating the file may succeed on a full tmpfs, as an empty file needs no data page, so it is
    // the write that is tested.
    const int probe = ::open(probePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool refused = false;
    if (probe >= 0) {
        refused = ::write(probe, "x", 1) < 0 && errno == ENOSPC;
        ::close(probe);
        ::unlink(probePath.constData());
    }
    return refused;
}

void FullTmpfs::makeRoom()
{
    QFile::remove(fillerPath(m_path));
}

bool limitFileSize(qint64 bytes, QString* error)
{
    // Ignored before the limit drops, so no write can meet the new limit with the signal still
    // deadly. The setting is process-wide and stays even if a later step fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    // Only the soft limit changes; the hard one is passed back as read, and a value above it makes
    // setrlimit fail.
    limit.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    return true;
}

int runInChild(const std::function<int()>& body)
{
    // The child inherits unwritten stdio buffers; without this flush, text pending in the parent
    // could be printed a second time by a body that flushes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // _exit skips the exit handlers and static destructors copied from the parent, and also the
    // stdio flush, so the body must flush what it prints. Only the low 8 bits arrive: a result of
    // 256 is seen as 0.
    if (child == 0)
        ::_exit(body());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The caller owns the process so that it can install a child modifier before the start.
ChildRun runSelected(QProcess& process, QProcessEnvironment environment, const QString& function,
                     const QString& dataTag)
{
    // The mark makes needsUnprivilegedRerun() false in the child, which keeps it from starting a
    // child of its own.
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test's own syntax for one row: function "writes" with tag "full" becomes "writes:full".
    const QString selected = dataTag.isEmpty() ? function : function + QLatin1Char(':') + dataTag;
    process.start(QCoreApplication::applicationFilePath(), {selected});
    ChildRun run;
    if (!process.waitForStarted()) {
        run.whyNot =
            QStringLiteral("%1 did not start: %2").arg(QCoreApplication::applicationFilePath(), process.errorString());
        return run;
    }
    // After two minutes the child is killed; exitCode keeps its -1, and the output so far is still
    // returned. A crash also leaves -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.output = QString::fromLocal8Bit(process.readAll());
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

// What the child exits with when it cannot give up root, or cannot open the
// way to what it needs first.
constexpr int kCannotDropPrivileges = 125;
// rerunUnprivileged() does not compare this code; it learns of the failure from
// way.failureInChild().
constexpr int kCannotOpenTheWay = 124;

} // namespace

ChildRun rerunInChild(const QString& function, const QString& dataTag)
{
    return rerunInChild(function, dataTag, QProcessEnvironment::systemEnvironment());
}

ChildRun rerunInChild(const QString& function, const QString& dataTag, const QProcessEnvironment& environment)
{
    QProcess process;
    return runSelected(process, environment, function, dataTag);
}

bool needsUnprivilegedRerun()
{
    return ::geteuid() == 0 && !isChildRun();
}

ChildRun rerunUnprivileged(const QString& function, const QString& dataTag)
{
    return rerunUnprivileged(function, dataTag, QProcessEnvironment::systemEnvironment());
}

ChildRun rerunUnprivileged(const QString& function, const QString& dataTag, const QProcessEnvironment& given)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        ChildRun run;
        run.whyNot = QStringLiteral("there is no user \"nobody\" to run as");
        return run;
    }
    // Copied out because getpwnam's record lies in static storage that a later lookup may
    // overwrite.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    // root's home, runtime and temporary folders are closed to that user.
    QTemporaryDir home;
    // home, shortRoot and way are locals that must outlive the child, which uses them; the
    // function returns only after runSelected() is done.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    const QString tmp = home.filePath(QStringLiteral("tmp"));
    const auto madeFor = [uid, gid](const QString& path) {
        return QDir().mkdir(path) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
               ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    };
    const bool made = home.isValid() && madeFor(runtime) && madeFor(tmp) &&
                      ::chown(QFile::encodeName(home.path()).constData(), uid, gid) == 0;
    if (!made) {
        ChildRun run;
        run.whyNot = QStringLiteral("cannot make a home for the user \"nobody\"");
        return run;
    }
    // The short root is root's and takes no folders of another user: the
    // child gets a private folder in it as its own short root.
    const ShortTemporaryDir shortRoot;
    if (!shortRoot.isValid() || ::chown(shortRoot.path().c_str(), uid, gid) != 0) {
        ChildRun run;
        run.whyNot =
            QStringLiteral("cannot make a short temporary root for the user \"nobody\": %1")
                .arg(shortRoot.isValid() ? systemReason(errno) : QString::fromStdString(shortRoot.errorString()));
        return run;
    }
    // The replacements go in before pathsOfThisProgramRun() reads this environment, so the way is
    // opened to the new folders and not to root's.
    QProcessEnvironment environment = given;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    environment.insert(QStringLiteral("HOLLISK_TEST_SHORT_TMPDIR"), QString::fromStdString(shortRoot.path()));
    // Without these variables the XDG defaults apply, which lie below the new HOME.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QString::fromLatin1(name));

    // Below a folder that user may not pass (a home of mode 0700) the child
    // opens the way in a mount namespace of its own first.
    PassablePaths way(pathsOfThisProgramRun(environment), uid, gid);
    if (!way.errorString().empty()) {
        ChildRun run;
        run.whyNot = QStringLiteral("cannot open the way to the build for the user \"nobody\": %1")
                         .arg(QString::fromStdString(way.errorString()));
        return run;
    }
    QProcess process;
    // Runs in the child between fork and exec, so the parent keeps its privileges.
    process.setChildProcessModifier([uid, gid, &way] {
        if (!way.apply())
            ::_exit(kCannotOpenTheWay);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. The empty list drops root's supplementary groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(kCannotDropPrivileges);
    });
    ChildRun run = runSelected(process, environment, function, dataTag);
    bool cannotBeMadeHere = false;
    // Asked only after the run, since apply() happens in the child. Its answer is weighed before
    // the exit code, so a closed way is not taken for a failed test.
    const QString wayFailure = QString::fromStdString(way.failureInChild(&cannotBeMadeHere));
    if (!run.whyNot.isEmpty()) {
        run.whyNot += QStringLiteral(" (as the user \"nobody\")");
    } else if (!wayFailure.isEmpty()) {
        const std::vector<std::string> closed = way.closedFolders();
        const QString told =
            QStringLiteral("the user \"nobody\" cannot pass %1 on the way to the build, and %2")
                .arg(QString::fromStdString(closed.empty() ? std::string() : closed.front()), wayFailure);
        // Any other failure of the way is a fault: the row fails with it.
        if (cannotBeMadeHere)
            run.whyNot = told;
        else
            run.output = told + QLatin1Char('\n') + run.output;
    } else if (run.exitCode == kCannotDropPrivileges) {
        run.whyNot = QStringLiteral("cannot become the user \"nobody\"");
    }
    return run;
}

std::vector<std::string> pathsOfThisProgramRun(const QProcessEnvironment& environment)
{
    std::vector<std::string> paths{QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()};
    const QStringList names = environment.keys();
    for (const QString& name : names) {
        const bool ours = name.startsWith(QLatin1String("HOLLISK_")) || name == QLatin1String("HOME") ||
                          name == QLatin1String("TMPDIR") || name == QLatin1String("XDG_RUNTIME_DIR") ||
                          name == QLatin1String("ODBCINI") || name == QLatin1String("ODBCSYSINI");
        const QString value = environment.value(name);
        // Values that are not absolute paths, such as a plain flag "1", name nothing to open.
        if (!ours || !value.startsWith(QLatin1Char('/')))
            continue;
        // A file still to be made (a prefix, a settings file) lies in a folder that is there.
        const QFileInfo path(value);
        // If "/a/b/settings.ini" does not exist yet, "/a/b" is listed. This goes up one level
        // only.
        paths.push_back(QFile::encodeName(path.exists() ? value : path.absolutePath()).toStdString());
    }
    return paths;
}

bool isChildRun()
{
    // Being set is enough; the value is not looked at.
    return qEnvironmentVariableIsSet(kChildVariable);
}

} // namespace HolliskTest
