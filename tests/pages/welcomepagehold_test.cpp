// The hold on the project directory that the welcome page takes: it keeps a
// second wizard out of it, also one of another account in a folder two
// accounts share, and also after the folder was deleted and made again; the
// holder the refusal names, and an end that leaves another's hold alone.

#include "app/accessories.h"
#include "app/projectdirectorylock.h"
#include "dbinfo/utf8environment.h"
#include "failingfilesystem.h"
#include "pages/welcomepage.h"
#include "passablepaths.h"
#include "tests/pages/projectdirectoryholder.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <grp.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool holds(const QString& directory)
{
    ProjectDirectoryLock other;
    return !other.hold(directory);
}

// A copy of this program holding a project directory as a second wizard
// would, as the account `account` with the umask `mask`, until stopped.
class HoldingProcess
{
public:
    // The group that accounts sharing a folder have in common.
    static gid_t sharedGroup() { return gid_t(65534); }

    HoldingProcess(const QString& directory, const QString& account = QString(), mode_t mask = 022)
    {
        uid_t uid = ::geteuid();
        gid_t gid = ::getegid();
        if (!account.isEmpty()) {
            const passwd* entry = ::getpwnam(qPrintable(account));
            if (!entry) {
                m_whyNot = QStringLiteral("there is no user \"%1\"").arg(account);
                return;
            }
            uid = entry->pw_uid;
            gid = entry->pw_gid;
        }
        const bool drop = uid != ::geteuid();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHoldVariable), directory);
        // The account reaches this program and the folder wherever the
        // checkout is (passablepaths.h).
        if (drop)
            m_way =
                std::make_unique<HolliskTest::PassablePaths>(HolliskTest::pathsOfThisProgramRun(environment), uid, gid);
        HolliskTest::PassablePaths* way = m_way.get();
        m_process.setChildProcessModifier([uid, gid, mask, drop, way] {
            if (way && !way->apply())
                ::_exit(124);
            const gid_t groups[] = {sharedGroup()};
            if (drop && (::setgroups(1, groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(125);
            ::umask(mask);
        });
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!m_process.waitForStarted())
            m_whyNot = m_process.errorString();
    }
    ~HoldingProcess() { stop(); }

    QString whyNot() const { return m_whyNot; }
    qint64 processId() const { return m_process.processId(); }
    // After outcome(): why the account's way to the build cannot be opened
    // here at all (passablepaths.h); else empty.
    QString wayCannotBeMadeHere() const { return m_wayCannotBeMadeHere; }

    // "held", or what the program was told instead.
    QString outcome()
    {
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(30000);
        if (m_process.canReadLine())
            return QString::fromUtf8(m_process.readLine()).trimmed();
        m_process.waitForFinished();
        bool cannotBeMadeHere = false;
        const QString wayFailure = m_way ? QString::fromStdString(m_way->failureInChild(&cannotBeMadeHere)) : QString();
        if (!wayFailure.isEmpty()) {
            const std::vector<std::string> closed = m_way->closedFolders();
            const QString told =
                QStringLiteral("the account cannot pass %1 on the way to the build, and %2")
                    .arg(QString::fromStdString(closed.empty() ? std::string() : closed.front()), wayFailure);
            if (cannotBeMadeHere)
                m_wayCannotBeMadeHere = told;
            return QStringLiteral("could not open the way to the build: ") + told;
        }
        if (m_process.exitCode() == 125)
            return QStringLiteral("could not become the account");
        return QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    }

    // Ended as SIGKILL ends it: nothing of the program runs.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    std::unique_ptr<HolliskTest::PassablePaths> m_way;
    QProcess m_process;
    QString m_whyNot;
    QString m_wayCannotBeMadeHere;
};

// Why this program cannot run as each of `accounts`; empty when it can.
// Any other failure of a probe fails the case that follows.
QString whyNotRunnableAs(const QStringList& accounts)
{
    if (::geteuid() != 0)
        return QStringLiteral("two accounts need root to start their programs");
    for (const QString& account : accounts) {
        HoldingProcess probe(QStringLiteral("/nonexistent"), account);
        if (probe.whyNot().isEmpty())
            probe.outcome();
        const QString whyNot = probe.whyNot().isEmpty() ? probe.wayCannotBeMadeHere() : probe.whyNot();
        if (!whyNot.isEmpty())
            return QStringLiteral("%1 (as the user \"%2\")").arg(whyNot, account);
    }
    return QString();
}

// The message another wizard gets while process `pid` holds `directory`.
QString heldBy(qint64 pid)
{
    return QStringLiteral("Another Hollisk window (process %1 on %2) uses the project directory")
        .arg(pid)
        .arg(QSysInfo::machineHostName());
}

// A folder as two accounts share it: group-writable, setgid, of their common
// group, below a folder that every account can pass.
QString makeSharedFolder(const QTemporaryDir& root)
{
    const QString shared = root.filePath(QStringLiteral("shared project"));
    const QByteArray name = QFile::encodeName(shared);
    if (::chmod(QFile::encodeName(root.path()).constData(), 0755) != 0 || ::mkdir(name.constData(), 0700) != 0 ||
        ::chown(name.constData(), ::geteuid(), HoldingProcess::sharedGroup()) != 0 ||
        ::chmod(name.constData(), 02770) != 0)
        return QString();
    return shared;
}

} // namespace

class WelcomePageHoldTest : public QObject, protected WizardFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void projectDirectoryHeldUntilTheEnd();
    void folderOfAnotherWizardIsRefused();
    void leftoverLockFileHoldsNothing();
    void folderSharedByTwoAccounts_data();
    void folderSharedByTwoAccounts();
    void unreadableLockFileOfAnotherAccount();
    void folderMadeAgainIsHeldAgain_data();
    void folderMadeAgainIsHeldAgain();
    void releaseKeepsAnotherWizardsLockFile();
    void holderNamedOnlyWhileItMayRun_data();
    void holderNamedOnlyWhileItMayRun();
};

void WelcomePageHoldTest::initTestCase()
{
    // The window reads its settings from the home directory: start from none.
    QVERIFY(useEmptyHome(Secrets::Desktop));
}

void WelcomePageHoldTest::init()
{
    openWizard();
}

void WelcomePageHoldTest::cleanup()
{
    closeWizard();
}

// Next holds the folder; going back for another folder moves the hold, and
// the end of the wizard lets it go.
void WelcomePageHoldTest::projectDirectoryHeldUntilTheEnd()
{
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(first);
    QVERIFY(page->validatePage());
    QVERIFY(holds(first));
    QVERIFY(QFileInfo(first + QLatin1Char('/') + ProjectDirectoryLock::kFileName).isFile());

    page->projectDirEdit()->setText(second);
    QVERIFY(page->validatePage());
    QVERIFY(holds(second));
    QVERIFY(!holds(first));

    // The same folder again, and through a link: the hold stays, nobody is told.
    QVERIFY(page->validatePage());
    QVERIFY(QFile::link(second, root.filePath(QStringLiteral("alias"))));
    page->projectDirEdit()->setText(root.filePath(QStringLiteral("alias")));
    QVERIFY(page->validatePage());
    QVERIFY(m_answers.messages.isEmpty());
    QVERIFY(holds(second));

    closeWizard();
    QVERIFY(!holds(second));
    QVERIFY(!QFileInfo::exists(second + QLatin1Char('/') + ProjectDirectoryLock::kFileName));
}

// A second program holding the folder, as another wizard does: Next stays on
// the page with the other's process named, and saving on Cancel writes no
// INI file there. Once that process is gone its lock no longer counts.
void WelcomePageHoldTest::folderOfAnotherWizardIsRefused()
{
    QTemporaryDir project;
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldVariable), project.path());
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(other.waitForStarted());
    const auto stop = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    while (!other.canReadLine())
        QVERIFY2(other.waitForReadyRead(30000), qPrintable(other.readAllStandardError()));
    QCOMPARE(other.readLine(), QByteArray("held\n"));

    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(project.path());
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& box = m_answers.messages.first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.parent, page);
    QVERIFY2(box.text.startsWith(QStringLiteral("Another Hollisk window (process %1 on ").arg(other.processId())),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("\"%1\"").arg(project.path())), qPrintable(box.text));
    QVERIFY(box.text.endsWith(QStringLiteral("\nPlease choose another project directory.")));
    QCOMPARE(page->projectDirectory(), project.path());

    // Saving on Cancel into that folder: told, nothing written, the window stays.
    m_wizard->show();
    m_answers.onDialog = [](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
            if (button->text() == QLatin1String("Yes"))
                button->click();
        }
        return dialog.result();
    };
    m_wizard->reject();
    QCOMPARE(m_answers.messages.size(), 2);
    QVERIFY(m_answers.messages.last().text.startsWith(QStringLiteral("Another Hollisk window")));
    QVERIFY(!QFileInfo::exists(project.filePath(QStringLiteral("dunmere_wzd.ini"))));
    QVERIFY(m_wizard->isVisible());
    m_answers.onDialog = nullptr;

    // Killed, the other leaves its lock file behind; it holds nothing any more.
    other.kill();
    QVERIFY(other.waitForFinished());
    QVERIFY(QFileInfo::exists(project.filePath(ProjectDirectoryLock::kFileName)));
    QVERIFY(page->validatePage());
    QCOMPARE(m_answers.messages.size(), 2);
}

// A lock file a wizard left behind (a crash, a copied folder), whatever it
// holds, does not keep the folder from the next one.
void WelcomePageHoldTest::leftoverLockFileHoldsNothing()
{
    QTemporaryDir project;
    const QString lockPath = project.filePath(ProjectDirectoryLock::kFileName);
    QFile junk(lockPath);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("\x01\x02 not a lock");
    junk.close();

    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(project.path());
    QVERIFY(page->validatePage());
    QVERIFY(m_answers.messages.isEmpty());
    QVERIFY(holds(project.path()));
}

void WelcomePageHoldTest::folderSharedByTwoAccounts_data()
{
    QTest::addColumn<QString>("first"); // empty: this program's own account (root in CI)
    QTest::addColumn<int>("firstMask");
    QTest::addColumn<QString>("second");
    QTest::newRow("root's wizard, then nobody's") << QString() << 022 << "nobody";
    QTest::newRow("nobody's wizard, then daemon's") << "nobody" << 022 << "daemon";
    QTest::newRow("nobody's wizard with an owner-only umask, then daemon's") << "nobody" << 077 << "daemon";
}

// Two accounts sharing a project folder: while one's wizard holds it the
// other is told of that wizard, not of a lock file it may not write; once
// the first is killed its lock file keeps nobody out, and the first account
// then learns of the second's wizard.
void WelcomePageHoldTest::folderSharedByTwoAccounts()
{
    QFETCH(QString, first);
    QFETCH(int, firstMask);
    QFETCH(QString, second);
    const QString whyNot = whyNotRunnableAs({first, second});
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    QTemporaryDir root;
    const QString shared = makeSharedFolder(root);
    QVERIFY(!shared.isEmpty());

    HoldingProcess firstWizard(shared, first, mode_t(firstMask));
    QVERIFY2(firstWizard.whyNot().isEmpty(), qPrintable(firstWizard.whyNot()));
    QCOMPARE(firstWizard.outcome(), QStringLiteral("held"));
    {
        HoldingProcess refused(shared, second);
        const QString told = refused.outcome();
        QVERIFY2(told.startsWith(heldBy(firstWizard.processId())), qPrintable(told));
    }

    firstWizard.stop();
    QVERIFY(QFileInfo::exists(shared + QLatin1Char('/') + ProjectDirectoryLock::kFileName));
    HoldingProcess secondWizard(shared, second);
    QCOMPARE(secondWizard.outcome(), QStringLiteral("held"));
    HoldingProcess firstAgain(shared, first);
    const QString told = firstAgain.outcome();
    QVERIFY2(told.startsWith(heldBy(secondWizard.processId())), qPrintable(told));
}

// A lock file of another account that this one may not even read: put
// aside for its own while nobody holds it, told as a hold while a process does.
void WelcomePageHoldTest::unreadableLockFileOfAnotherAccount()
{
    const QString whyNot = whyNotRunnableAs({QStringLiteral("daemon")});
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    // Copied: each later lookup (the holding processes' own) overwrites the record.
    const passwd* entry = ::getpwnam("nobody");
    QVERIFY(entry);
    const uid_t nobodyUid = entry->pw_uid;
    const gid_t nobodyGid = entry->pw_gid;
    QTemporaryDir root;
    const QString shared = makeSharedFolder(root);
    QVERIFY(!shared.isEmpty());
    const QString lockPath = shared + QLatin1Char('/') + ProjectDirectoryLock::kFileName;
    const auto leaveUnreadable = [&] {
        QFile::remove(lockPath);
        const QByteArray name = QFile::encodeName(lockPath);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::fchown(fd, nobodyUid, nobodyGid) != 0 || ::fchmod(fd, 0600) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    };

    // Left behind, held by nobody.
    ::close(leaveUnreadable());
    {
        HoldingProcess wizard(shared, QStringLiteral("daemon"));
        QCOMPARE(wizard.outcome(), QStringLiteral("held"));
        QVERIFY(holds(shared));
    }

    // Held by a process of that account (as an older wizard would).
    const int held = leaveUnreadable();
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    {
        HoldingProcess wizard(shared, QStringLiteral("daemon"));
        QCOMPARE(wizard.outcome(), QStringLiteral("Another Hollisk window uses the project directory \"%1\".\n"
                                                  "Please choose another project directory.")
                                       .arg(shared));
    }
    ::close(held);
    HoldingProcess wizard(shared, QStringLiteral("daemon"));
    QCOMPARE(wizard.outcome(), QStringLiteral("held"));
}

void WelcomePageHoldTest::folderMadeAgainIsHeldAgain_data()
{
    QTest::addColumn<bool>("wholeFolder"); // else only the lock file goes
    QTest::addColumn<bool>("otherWizardFirst"); // another wizard takes the folder before Next
    QTest::newRow("folder deleted, Next makes it again") << true << false;
    QTest::newRow("lock file deleted") << false << false;
    QTest::newRow("folder made again and taken by another wizard") << true << true;
}

// The folder deleted while the wizard is on a later page: Next on the
// welcome page makes it again and holds it again, or is refused when another
// wizard took the new folder first, whose lock file then stays.
void WelcomePageHoldTest::folderMadeAgainIsHeldAgain()
{
    QFETCH(bool, wholeFolder);
    QFETCH(bool, otherWizardFirst);
    QTemporaryDir root;
    const QString project = root.filePath(QStringLiteral("project"));
    const QString lockPath = project + QLatin1Char('/') + ProjectDirectoryLock::kFileName;
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(project);
    QVERIFY(page->validatePage());
    QVERIFY(holds(project));

    if (wholeFolder)
        QVERIFY(QDir(project).removeRecursively());
    else
        QVERIFY(QFile::remove(lockPath));
    std::unique_ptr<HoldingProcess> other;
    if (otherWizardFirst) {
        QVERIFY(QDir().mkpath(project));
        other = std::make_unique<HoldingProcess>(project);
        QCOMPARE(other->outcome(), QStringLiteral("held"));
    }

    const bool accepted = page->validatePage();
    QCOMPARE(accepted, !otherWizardFirst);
    QVERIFY(holds(project));
    QVERIFY(QFileInfo::exists(lockPath));
    if (otherWizardFirst) {
        QCOMPARE(m_answers.messages.size(), 1);
        QVERIFY2(m_answers.messages.first().text.startsWith(heldBy(other->processId())),
                 qPrintable(m_answers.messages.first().text));
    } else {
        QVERIFY(m_answers.messages.isEmpty());
    }
    closeWizard();
    QCOMPARE(QFileInfo::exists(lockPath), otherWizardFirst);
    QCOMPARE(holds(project), otherWizardFirst);
}

// The folder made again while this wizard held it, and taken by another:
// this wizard's end leaves the other's lock file, and so its hold, as they are.
void WelcomePageHoldTest::releaseKeepsAnotherWizardsLockFile()
{
    QTemporaryDir root;
    const QString project = root.filePath(QStringLiteral("project"));
    const QString lockPath = project + QLatin1Char('/') + ProjectDirectoryLock::kFileName;
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(project);
    QVERIFY(page->validatePage());
    QVERIFY(QDir(project).removeRecursively());
    QVERIFY(QDir().mkpath(project));
    HoldingProcess other(project);
    QCOMPARE(other.outcome(), QStringLiteral("held"));
    QFile othersFile(lockPath);
    QVERIFY(othersFile.open(QIODevice::ReadOnly));
    const QByteArray named = othersFile.readAll();
    othersFile.close();
    QVERIFY(named.startsWith(QByteArray::number(other.processId()) + '\n'));

    closeWizard();
    QVERIFY(othersFile.open(QIODevice::ReadOnly));
    QCOMPARE(othersFile.readAll(), named);
    // Held still: a third wizard is refused and told of the other.
    ProjectDirectoryLock third;
    QVERIFY(!third.hold(project));
    QVERIFY2(third.errorString().startsWith(heldBy(other.processId())), qPrintable(third.errorString()));
}

void WelcomePageHoldTest::holderNamedOnlyWhileItMayRun_data()
{
    // A process that has ended, for its number.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();

    QTest::addColumn<QByteArray>("written"); // what the holder's lock file says
    QTest::addColumn<QString>("named"); // "<pid> <host>" the message names; empty: none
    QTest::newRow("a running process of this machine")
        << QByteArray::number(qint64(::getpid())) + '\n' + host + '\n'
        << QStringLiteral("%1 %2").arg(::getpid()).arg(QString::fromUtf8(host));
    QTest::newRow("a process of this machine that has ended") << QByteArray::number(endedPid) + '\n' + host + '\n'
                                                              << QString();
    QTest::newRow("a process of another machine, which cannot be asked")
        << QByteArray::number(endedPid) + "\nother.example\n"
        << QStringLiteral("%1 other.example").arg(endedPid);
    QTest::newRow("nothing written") << QByteArray() << QString();
    QTest::newRow("no host") << QByteArray::number(qint64(::getpid())) + '\n' << QString();
    QTest::newRow("not a number") << QByteArray("12x\n") + host + '\n' << QString();
}

// Held (the file locked) by a wizard whose lock file names a process: the
// message names it only where it may still be running, never one that ended.
void WelcomePageHoldTest::holderNamedOnlyWhileItMayRun()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, named);
    QTemporaryDir project;
    QFile file(project.filePath(ProjectDirectoryLock::kFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(written), written.size());
    QVERIFY(file.flush());
    QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);

    ProjectDirectoryLock lock;
    QVERIFY(!lock.hold(project.path()));
    const QString expected =
        named.isEmpty()
            ? QStringLiteral("Another Hollisk window uses the project directory \"%1\".").arg(project.path())
            : QStringLiteral("Another Hollisk window (process %1 on %2) uses the project directory \"%3\".")
                  .arg(named.section(QLatin1Char(' '), 0, 0), named.section(QLatin1Char(' '), 1), project.path());
    QCOMPARE(lock.errorString(), expected + QStringLiteral("\nPlease choose another project directory."));
    // The holder's file as it wrote it.
    QFile again(file.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), written);
}

int main(int argc, char* argv[])
{
    // Before the application object and Qt Test's watchdog thread.
    Utf8Environment::settle();
    if (qEnvironmentVariableIsSet(kHoldVariable)) {
        QCoreApplication app(argc, argv);
        return holdUntilInputCloses(qEnvironmentVariable(kHoldVariable));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WelcomePageHoldTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "welcomepagehold_test.moc"
