// The wizard ended while the clean-up of Export/ waits for a share whose
// server has taken the request and never answers (silentshare.h): no signal
// ends that wait, so the process stays until the server answers or goes. The
// window runs in a wizard process of its own, set up as main sets up the real
// one, with its project directory on a disk of its own (a tmpfs) and a pipe
// from its launcher beside its standard streams. Ended (the window closed,
// also after Terminate, or the session's end), while the process still stays
// with its walk waiting: the project directory's hold is free for a second
// wizard at once, the launcher's pipe comes to its end, and nothing of the
// project's disk is held (it can be unmounted); once the server goes, so
// does the process. Each row runs in a mount namespace of its own
// (privatemounts.h) and skips with the reason where there is none, or no
// FUSE mount can be made.

#include "app/processend.h"
#include "app/projectdirectorylock.h"
#include "app/terminationwatcher.h"
#include "dbinfo/utf8environment.h"
#include "pagetestsupport.h"
#include "tests/pages/cleanup/privatemounts.h"
#include "tests/pages/cleanup/silentshare.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Set for the copy of this program that is the wizard: the project directory.
constexpr char kWizardVariable[] = "HOLLISK_TEST_WIZARD_PROJECT";
// How the wizard is ended, given to it when the test tells it to end.
constexpr char kCloseWindow[] = "close";
constexpr char kTerminateAndClose[] = "terminate, close";
// The wizard says so once its window and application object are gone.
constexpr char kEnded[] = "ended";
constexpr std::chrono::seconds kWalkTimeout{60};
// Where the wizard has the pipe it was started with (any above the standard streams).
constexpr int kLauncherPipeInWizard = 100;
constexpr int kEndTimeoutMs = 60000;

// The wizard process: the window walked to Execute, where the clean-up's
// walk goes to wait in the share; a line on standard input ends it. Set up
// as main does, but for the test's window and answers.
int runWizard(int argc, char* argv[])
{
    ProcessEnd::closeDescriptorsAtExit();
    int code = 1;
    {
        QApplication app(argc, argv);
        TerminationWatcher stopOnSignal;
        auto fixture = std::make_unique<PageFixture>();
        // "No" to the box that asks whether to save the settings.
        fixture->answers.onDialog = [](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
                if (button->text() == QLatin1String("No"))
                    button->click();
            }
            return dialog.result();
        };
        fixture->window->getWelcomePage()->projectDirEdit()->setText(qEnvironmentVariable(kWizardVariable));
        QTemporaryDir noEngine;
        fixture->useEngineFrom(noEngine.path());
        if (!fixture->walkTo(BasePage::SummaryPageId)) {
            const QString told =
                fixture->answers.messages.isEmpty() ? QString() : fixture->answers.messages.first().text;
            std::fprintf(stderr, "the wizard did not reach the summary: %s\n", qPrintable(told));
            return 1;
        }
        fixture->window->next();
        QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&told, &QSocketNotifier::activated, [&] {
            told.setEnabled(false);
            char how[64] = {};
            const ssize_t size = ::read(STDIN_FILENO, how, sizeof how - 1);
            if (size > 0 && QByteArray(how).trimmed() == kTerminateAndClose)
                fixture->window->getExecutionPage()->terminateButton->click();
            // As the window's close button: the window asks, and quits once closed.
            fixture->window->close();
        });
        code = app.exec();
        fixture.reset();
    }
    std::printf("%s\n", kEnded);
    std::fflush(stdout);
    return code;
}

// The wizard process, seen from the test. It is started as a launcher may
// start it, with a pipe beside its standard streams, whose end the launcher
// waits for.
class Wizard
{
public:
    ~Wizard()
    {
        if (m_launcherPipe >= 0)
            ::close(m_launcherPipe);
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kEndTimeoutMs);
    }

    bool start(const QString& project)
    {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        m_launcherPipe = ends[0];
        const int writeEnd = ends[1];
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kWizardVariable), project);
        environment.remove(QString::fromLatin1(HolliskTest::kPrivateMountsVariable));
        m_process.setProcessEnvironment(environment);
        // The copy made by dup2 is kept across the exec.
        m_process.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, kLauncherPipeInWizard); });
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("-platform"), QGuiApplication::platformName()});
        ::close(writeEnd);
        return m_process.waitForStarted();
    }
    // Whether the walk waits in `share`; false, once that time is over, or
    // when the wizard has ended before.
    bool waitForWalkIn(HolliskTest::SilentShare& share)
    {
        QDeadlineTimer deadline(kWalkTimeout);
        while (!share.waitForHeldRequests(1, std::chrono::milliseconds(0))) {
            if (deadline.hasExpired() || m_process.waitForFinished(50))
                return false;
        }
        return true;
    }
    // Ends the wizard as `how` says: a line to it, or else SIGTERM (the session ends).
    void end(const QString& how)
    {
        if (how.isEmpty())
            m_process.terminate();
        else
            m_process.write(how.toUtf8() + '\n');
    }
    // Whether it has said that its window and application are gone.
    bool waitForEnded()
    {
        while (!m_output.contains(kEnded) && m_process.state() == QProcess::Running &&
               m_process.waitForReadyRead(kEndTimeoutMs))
            m_output += m_process.readAllStandardOutput();
        return m_output.contains(kEnded);
    }
    // Whether the launcher's pipe has come to its end: the wizard no longer holds it.
    bool waitForLauncherPipeEnd()
    {
        QDeadlineTimer deadline(kEndTimeoutMs);
        for (;;) {
            pollfd watched{m_launcherPipe, POLLIN, 0};
            const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return false;
            char byte = 0;
            const ssize_t got = ::read(m_launcherPipe, &byte, 1);
            if (got == 0)
                return true;
            if (got < 0 && errno != EINTR)
                return false;
        }
    }
    bool isRunning() { return !m_process.waitForFinished(0) && m_process.state() == QProcess::Running; }
    bool waitForFinished() { return m_process.waitForFinished(kEndTimeoutMs); }
    QProcess& process() { return m_process; }
    // What it has printed, once it has ended or so far.
    QString told()
    {
        if (m_process.state() != QProcess::Running)
            m_process.waitForFinished(0);
        else
            m_process.waitForReadyRead(0);
        return QString::fromLocal8Bit(m_output + m_process.readAllStandardOutput() + m_process.readAllStandardError());
    }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_launcherPipe = -1;
};

} // namespace

class CloseWhileWaitingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endedWhileTheWalkWaits_data();
    void endedWhileTheWalkWaits();
};

void CloseWhileWaitingTest::endedWhileTheWalkWaits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window closed") << QString::fromLatin1(kCloseWindow);
    QTest::newRow("window closed after Terminate") << QString::fromLatin1(kTerminateAndClose);
    QTest::newRow("session ends (SIGTERM)") << QString();
}

void CloseWhileWaitingTest::endedWhileTheWalkWaits()
{
    QFETCH(QString, how);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString disk = scratch.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QByteArray diskName = QFile::encodeName(disk);
    QVERIFY2(
        ::mount("hollisk-project-disk", diskName.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0755") == 0,
        qPrintable(QStringLiteral("the project's disk (tmpfs) cannot be mounted: ") +
                   HolliskTest::systemReason(errno)));
    bool diskMounted = true;
    const auto unmountDisk = qScopeGuard([&] {
        if (diskMounted)
            ::umount2(diskName.constData(), MNT_DETACH);
    });
    const QString project = disk + QStringLiteral("/Projekt ä b");
    const QString exportPath = project + QStringLiteral("/Export");
    QVERIFY(QDir().mkpath(exportPath));

    // Ended in this order, whatever fails: the share, which lets the wizard go, then the wizard.
    Wizard wizard;
    HolliskTest::SilentShare share;
    QString whyNot;
    if (!share.mount(exportPath, &whyNot))
        QSKIP(qPrintable(whyNot));
    QVERIFY2(wizard.start(project), qPrintable(wizard.told()));
    QVERIFY2(wizard.waitForWalkIn(share), qPrintable(wizard.told()));
    // The walk now waits for the share's answer, in this thread of the wizard.
    const long walkThread = share.heldFor().front();
    const qint64 pid = wizard.process().processId();
    wizard.end(how);
    QVERIFY2(wizard.waitForEnded(), qPrintable(wizard.told()));

    // The hold is free at once, for a second wizard.
    ProjectDirectoryLock second;
    QVERIFY2(second.hold(project), qPrintable(second.errorString()));
    second.release();

    // The wizard holds nothing more, while the process stays with its walk
    // still waiting: the launcher sees its pipe end, and the project's disk,
    // with the share taken off it (its server still holds the request), can
    // be unmounted.
    QVERIFY2(wizard.waitForLauncherPipeEnd(), "the wizard still holds the pipe it was started with");
    QVERIFY(wizard.isRunning());
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1/task/%2").arg(pid).arg(walkThread)));
    QCOMPARE(share.heldFor(), std::vector<long>{walkThread});
    QVERIFY2(::umount2(QFile::encodeName(exportPath).constData(), MNT_DETACH) == 0,
             qPrintable(HolliskTest::systemReason(errno)));
    int unmountError = 0;
    const auto diskUnmounted = [&] {
        if (diskMounted && ::umount2(diskName.constData(), 0) == 0)
            diskMounted = false;
        unmountError = diskMounted ? errno : 0;
        return !diskMounted;
    };
    // The pipe is closed with the rest in one call, which may still go on.
    QTRY_VERIFY2_WITH_TIMEOUT(
        diskUnmounted(), qPrintable(QStringLiteral("the project's disk: ") + HolliskTest::systemReason(unmountError)),
        kEndTimeoutMs);

    // Once the server goes, the walk's call fails and the process ends.
    share.end();
    QVERIFY2(wizard.waitForFinished(), qPrintable(wizard.told()));
    QCOMPARE(wizard.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(wizard.process().exitCode(), 0);
}

int main(int argc, char* argv[])
{
    // Before the application object and Qt Test's watchdog thread.
    Utf8Environment::settle();
    if (qEnvironmentVariableIsSet(kWizardVariable))
        return runWizard(argc, argv);
    QApplication app(argc, argv);
    CloseWhileWaitingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "closewhilewaiting_test.moc"
