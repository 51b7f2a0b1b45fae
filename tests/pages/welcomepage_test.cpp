// The welcome page: the project directory's default, the directory taken as
// the user meant it, the write check on awkward directories, the message on
// refusal, the directory chooser and the picture. The hold on the project
// directory is tested in welcomepagehold_test.cpp.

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

QStringList entriesOf(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The C library's text for an error number in no language but its own,
// whatever LANGUAGE says.
QString untranslatedReason(int errorNumber)
{
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    const QString text = QString::fromLatin1(::strerror_l(errorNumber, c));
    ::freelocale(c);
    return text;
}

} // namespace

class WelcomePageTest : public QObject, protected WizardFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void builtControls();
    void writeCheck_data();
    void writeCheck();
    void staleTestFileDoesNotBlock();
    void typedDirectoryMadeAbsolute_data();
    void typedDirectoryMadeAbsolute();
    void readOnlyDirectory();
    void emptyPathIsWorkingDirectory();
    void refusalMessage();
    void refusalNamesTheReason_data();
    void refusalNamesTheReason();
    void chooserSetsField();
    void pictureFollowsContentArea();
};

void WelcomePageTest::initTestCase()
{
    // The window reads its settings from the home directory: start from none.
    QVERIFY(useEmptyHome(Secrets::Desktop));
}

void WelcomePageTest::init()
{
    openWizard();
}

void WelcomePageTest::cleanup()
{
    closeWizard();
}

void WelcomePageTest::builtControls()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    QLineEdit* edit = page->findChild<QLineEdit*>(QStringLiteral("main_proj_dir_field"));
    QCOMPARE(edit, page->projectDirEdit());
    QVERIFY(!edit->isReadOnly());
    const QString expected = QDir::toNativeSeparators(QDir::homePath() + "/Documents/Yvoran/Yvoran Hollisk 10");
    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_wizard->field(QStringLiteral("projectDir")).toString(), expected);

    auto* browse = page->findChild<QPushButton*>(QStringLiteral("main_proj_dir_button"));
    QVERIFY(browse);
    QVERIFY(browse->text().isEmpty());
    QVERIFY(!browse->icon().isNull());
    QCOMPARE(browse->maximumSize(), QSize(25, 25));
    QVERIFY(page->welcomePicture()->renderer()->isValid());
    QVERIFY(page->isComplete());
    QVERIFY(page->headerLabel()->text().startsWith(QStringLiteral("<b>Start Assessment</b>")));
}

void WelcomePageTest::writeCheck_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("writable");
    QTest::newRow("existing") << "" << true;
    QTest::newRow("missing with parents") << "a/b/c" << true;
    QTest::newRow("spaces and non-ascii") << "Мой проект/with spaces  and ü" << true;
    QTest::newRow("a file in the way") << "plainfile" << false;
    QTest::newRow("below a file") << "plainfile/sub" << false;
}

void WelcomePageTest::writeCheck()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, writable);
    QTemporaryDir root;
    QFile plain(root.filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString path = relativePath.isEmpty() ? root.path() : root.filePath(relativePath);
    QString reason;
    QCOMPARE(makeWritableDirectory(path, &reason), writable);
    QCOMPARE(reason.isEmpty(), writable);
    if (writable) {
        QVERIFY(QFileInfo(path).isDir());
        const QStringList left = entriesOf(path).filter(QStringLiteral("touch"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
    }
    QCOMPARE(QFileInfo(root.filePath(QStringLiteral("plainfile"))).isFile(), true);
}

void WelcomePageTest::staleTestFileDoesNotBlock()
{
    QTemporaryDir root;
    QFile stale(root.filePath(QStringLiteral("touch.tmp")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();

    QVERIFY(makeWritableDirectory(root.path()));
    QCOMPARE(entriesOf(root.path()), QStringList{QStringLiteral("touch.tmp")});
    QVERIFY(stale.open(QIODevice::ReadOnly));
    QCOMPARE(stale.readAll(), QByteArray("left over"));
}

void WelcomePageTest::typedDirectoryMadeAbsolute_data()
{
    // @WORK@ is the current directory, @HOME@ the home directory; an empty
    // expectation means the page refuses the text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative name") << "relproj"
                                   << "@WORK@/relproj";
    QTest::newRow("dot path") << "./a/b"
                              << "@WORK@/a/b";
    QTest::newRow("parent path") << "../x"
                                 << "@WORK@/../x";
    QTest::newRow("home alone") << "~"
                                << "@HOME@";
    QTest::newRow("below home") << "~/x"
                                << "@HOME@/x";
    QTest::newRow("tilde inside a name") << "a~/b"
                                         << "@WORK@/a~/b";
    QTest::newRow("blanks around") << "  relproj\t"
                                   << "@WORK@/relproj";
    QTest::newRow("spaces only") << "   "
                                 << "";
    QTest::newRow("a tab only") << "\t"
                                << "";
    QTest::newRow("trailing separator") << "@WORK@/y/"
                                        << "@WORK@/y";
    QTest::newRow("doubled separators") << "@WORK@//y//z"
                                        << "@WORK@/y/z";
    QTest::newRow("absolute unchanged") << "@WORK@/with space/Мой проект"
                                        << "@WORK@/with space/Мой проект";
}

// The engine runs in the program's folder and the chooser and the settings
// keep what the field shows: the field must hold the absolute path before
// anything is written, and every path handed to the engine must be absolute.
void WelcomePageTest::typedDirectoryMadeAbsolute()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString work = root.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    const auto resolve = [&](QString text) {
        text.replace(QStringLiteral("@WORK@"), work);
        return text.replace(QStringLiteral("@HOME@"), QDir::homePath());
    };
    typed = resolve(typed);
    expected = QDir::cleanPath(resolve(expected));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(typed);
    const bool accepted = page->validatePage();
    const QString shown = m_wizard->field(QStringLiteral("projectDir")).toString();
    QString commandLine;
    if (accepted && m_wizard->initAssessmentExecution())
        commandLine = m_wizard->getAssessmentCommandLineString();
    const QStringList inWork = entriesOf(work);
    QDir::setCurrent(previous);

    if (expected.isEmpty()) {
        QVERIFY(!accepted);
        QCOMPARE(m_answers.messages.size(), 1);
        QCOMPARE(m_answers.messages.first().text, QStringLiteral("Please choose a project directory."));
        QCOMPARE(shown, typed);
        QVERIFY2(inWork.isEmpty(), qPrintable(inWork.join(',')));
        return;
    }
    QVERIFY2(accepted, qPrintable(m_answers.messages.isEmpty() ? shown : m_answers.messages.first().text));
    QCOMPARE(shown, expected);
    QVERIFY(QFileInfo(expected).isDir());
    // No folder named "~" or made of blanks next to the wizard.
    QVERIFY2(!inWork.contains(QStringLiteral("~")), qPrintable(inWork.join(',')));
    for (const QString& entry : inWork)
        QVERIFY2(!entry.trimmed().isEmpty() && entry.trimmed() == entry, qPrintable(entry));
    for (const QString& argument : {QStringLiteral("/DIR=\"%1/Export\""), QStringLiteral("/PRJF=\"%1/dunmere.xml\""),
                                    QStringLiteral("/INI=\"%1/dunmere_wzd.ini\"")})
        QVERIFY2(commandLine.contains(argument.arg(expected)), qPrintable(commandLine));
    QVERIFY(QFileInfo::exists(expected + QStringLiteral("/dunmere.xml")));
    QVERIFY(QFileInfo::exists(expected + QStringLiteral("/dunmere_wzd.ini")));
}

void WelcomePageTest::readOnlyDirectory()
{
    // /proc refuses new files even to root.
    QVERIFY(!makeWritableDirectory(QStringLiteral("/proc")));
    QVERIFY(!makeWritableDirectory(QStringLiteral("/proc/hollisk/new")));

    // Root ignores file modes: the rest runs again as a user they bind.
    if (HolliskTest::needsUnprivilegedRerun()) {
        const HolliskTest::ChildRun run =
            HolliskTest::rerunUnprivileged(QString::fromLatin1(QTest::currentTestFunction()), QString());
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(!makeWritableDirectory(root.path()));
    QVERIFY(!makeWritableDirectory(root.filePath(QStringLiteral("child"))));
    // No lock file can be made there: the hold gives the system's reason.
    ProjectDirectoryLock lock;
    const bool held = lock.hold(root.path());
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!held);
    QVERIFY2(lock.errorString().contains(QStringLiteral(": %1.\n").arg(HolliskTest::systemReason(EACCES))),
             qPrintable(lock.errorString()));
    QVERIFY(lock.directory().isEmpty());
}

void WelcomePageTest::emptyPathIsWorkingDirectory()
{
    QTemporaryDir root;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const bool result = makeWritableDirectory(QString());
    const QStringList left = entriesOf(root.path());
    QDir::setCurrent(previous);
    QVERIFY(result);
    QVERIFY(left.isEmpty());
}

void WelcomePageTest::refusalMessage()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    QTemporaryDir root;
    QFile plain(root.filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    page->projectDirEdit()->setText(plain.fileName());
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& box = m_answers.messages.first();
    QCOMPARE(box.parent, page);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Yvoran Hollisk"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.text.startsWith(
        QStringLiteral("Assessment doesn't have enough rights to write to the project directory.\n")));
    QVERIFY(!box.text.contains(QStringLiteral("Administrator")));

    // No directory at all: nothing is written into the working directory or the root.
    page->projectDirEdit()->clear();
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 2);
    QCOMPARE(m_answers.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.last().text, QStringLiteral("Please choose a project directory."));

    page->projectDirEdit()->setText(root.filePath(QStringLiteral("new project")));
    QVERIFY(page->validatePage());
    QCOMPARE(m_answers.messages.size(), 2);
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("new project"))).isDir());
}

void WelcomePageTest::refusalNamesTheReason_data()
{
    // The path is below a scratch folder; a folder marked unwritable is closed
    // by its modes, which bind all but root, and stands for a read-only file
    // system, which a test cannot mount. Each case runs again with the C
    // library's messages in Russian (LANGUAGE, which it honours beside
    // LC_ALL=en_US.UTF-8), where the reason must be the system's text too.
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("unwritableFolder");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("language");
    for (const QString& language : {QString(), QStringLiteral("ru")}) {
        const QString in = language.isEmpty() ? QString() : QStringLiteral(", system messages in ") + language;
        QTest::addRow("a file in the way%s", qPrintable(in)) << "plainfile" << false << ENOTDIR << language;
        QTest::addRow("below a file%s", qPrintable(in)) << "plainfile/sub" << false << ENOTDIR << language;
        QTest::addRow("an existing folder the user cannot write%s", qPrintable(in))
            << "closed" << true << EACCES << language;
        QTest::addRow("a new folder inside one the user cannot write%s", qPrintable(in))
            << "closed/new project" << true << EACCES << language;
    }
}

// Next names the system's reason below the refusal, as Cancel does: "not
// enough rights" alone would send the user hunting for permissions that are
// not the problem.
void WelcomePageTest::refusalNamesTheReason()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, unwritableFolder);
    QFETCH(int, errorNumber);
    QFETCH(QString, language);
    // The C library takes its language from the environment it starts with,
    // and root ignores file modes: such a row runs again in a child process
    // in that language, as a user the modes bind.
    const bool otherLanguage = !language.isEmpty() && !HolliskTest::isChildRun();
    const bool modesIgnored = unwritableFolder && HolliskTest::needsUnprivilegedRerun();
    if (otherLanguage || modesIgnored) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString dataTag = QString::fromLatin1(QTest::currentDataTag());
        const HolliskTest::ChildRun run = modesIgnored ? HolliskTest::rerunUnprivileged(function, dataTag, environment)
                                                       : HolliskTest::rerunInChild(function, dataTag, environment);
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    // Else the row could not tell the system's text from Qt's English one.
    if (!language.isEmpty())
        QVERIFY2(HolliskTest::systemReason(errorNumber) != untranslatedReason(errorNumber),
                 qPrintable(QStringLiteral("the C library has no messages in %1 here (libc-l10n)").arg(language)));
    QTemporaryDir root;
    QFile plain(root.filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString closed = root.filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(closed));
    QVERIFY(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(root.filePath(relativePath));
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.first().text,
             QStringLiteral("Assessment doesn't have enough rights to write to the project directory.\n"
                            "Please choose a project directory that you can write to.\n\n") +
                 HolliskTest::systemReason(errorNumber));
}

void WelcomePageTest::chooserSetsField()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(QStringLiteral("/start"));
    auto* browse = page->findChild<QPushButton*>(QStringLiteral("main_proj_dir_button"));

    m_answers.chosenPath = QString();
    browse->click();
    QCOMPARE(page->projectDirEdit()->text(), QStringLiteral("/start"));

    m_answers.chosenPath = QStringLiteral("/chosen/dir with space");
    browse->click();
    QCOMPARE(m_wizard->field(QStringLiteral("projectDir")).toString(), QStringLiteral("/chosen/dir with space"));
    QCOMPARE(m_answers.fileRequests.size(), 2);
    QCOMPARE(m_answers.fileRequests.first().caption, QStringLiteral("Project Directory Dialog"));
    QCOMPARE(m_answers.fileRequests.first().directory, QStringLiteral("/start"));
    QCOMPARE(m_answers.fileRequests.first().kind, FileDialogRequest::Kind::ExistingDirectory);
}

void WelcomePageTest::pictureFollowsContentArea()
{
    m_wizard->resize(995, 678);
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
    WelcomePage* page = m_wizard->getWelcomePage();
    QCOMPARE(page->welcomePicture()->renderer()->aspectRatioMode(), Qt::KeepAspectRatio);
    for (const QSize size : {QSize(995, 678), QSize(1200, 800)}) {
        m_wizard->resize(size);
        QApplication::processEvents();
        // The page's own resize handling fits the picture above the directory row.
        QResizeEvent resize(page->size(), page->size());
        QApplication::sendEvent(page, &resize);
        const QSize area = page->contentWidget()->size();
        QCOMPARE(page->welcomePicture()->size(), QSize(area.width(), area.height() - 25));
    }
}

int main(int argc, char* argv[])
{
    // Before the application object and Qt Test's watchdog thread.
    Utf8Environment::settle();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WelcomePageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "welcomepage_test.moc"
