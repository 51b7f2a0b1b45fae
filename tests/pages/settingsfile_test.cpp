// A settings file the wizard cannot read: junk, a person's own text file
// reached through a link, a FIFO, a folder, a file without read rights. At
// start the person is told and it is renamed aside before anything writes a
// settings file; when it cannot be renamed it is never written over.

#include "app/hollisk.h"
#include "app/wizardsettings.h"
#include "dbinfo/utf8environment.h"
#include "failingfilesystem.h"
#include "pages/welcomepage.h"
#include "tests/support/fifowatchdog.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

// Root ignores file modes: the current row runs again as a user they bind.
#define RERUN_UNPRIVILEGED()                                                                                           \
    do {                                                                                                               \
        const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(                                              \
            QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));          \
        if (!run.whyNot.isEmpty())                                                                                     \
            QSKIP(qPrintable(run.whyNot));                                                                             \
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));                                                           \
        return;                                                                                                        \
    } while (false)

namespace {

// A file that cannot be opened and an empty one both give an empty array, so a comparison with
// non-empty content also fails when the file is missing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the open worked and each byte was accepted. QFile::write returns -1 on an error,
// which equals no size. Truncate drops what an earlier row left under the same name.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The last line opens a bracket and never closes it; both tests expect this text to be reported as
// not in the INI format.
const QByteArray kNotes = "Shopping list\nmilk\n[bread\n";

} // namespace

// Each test puts something unusable at settingsPath(), starts the wizard through the fixture and
// reads the messages collected in m_answers. What is planted must be in place before openWizard(),
// because the file is judged at start.
class SettingsFileTest : public QObject, protected WizardFixture
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void unusableFileIsSetAside_data();
    void unusableFileIsSetAside();
    void fileThatCannotBeMovedIsNeverWritten();

private:
    QString settingsPath() const { return WizardSettings::filePath(); }
};

void SettingsFileTest::initTestCase()
{
    // When this fails Qt Test runs none of the test functions, so no row plants or deletes files
    // without the empty home.
    QVERIFY(useEmptyHome(Secrets::InMemory));
}

void SettingsFileTest::cleanup()
{
    // Closed before the check on top-level widgets, so that what remains there is a leaked window
    // and not the wizard itself.
    closeWizard();
    // Removing the whole folder takes the planted item and its ".broken" neighbour together, so
    // the next row finds neither name in use. A link is removed as a link; its target stays.
    QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SettingsFileTest::unusableFileIsSetAside_data()
{
    // The kind picks what is planted and which final check applies; the reason is put into the
    // expected message word for word.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("junk bytes") << "junk"
                                << "it is not in the INI format";
    QTest::newRow("link to a text file of the person's") << "link to notes"
                                                         << "it is not in the INI format";
    QTest::newRow("FIFO") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is not a regular file";
    // The system's own text for EACCES is asked for, since its wording depends on the platform and
    // locale.
    QTest::newRow("no read rights") << "unreadable"
                                    << "it cannot be read (" + HolliskTest::systemReason(EACCES) + ")";
}

void SettingsFileTest::unusableFileIsSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Only this row depends on file modes. The macro returns from the test function, so in the
    // parent process nothing below runs for it; the result is the child's exit code.
    if (kind == QLatin1String("unreadable") && HolliskTest::needsUnprivilegedRerun())
        RERUN_UNPRIVILEGED();
    const QString path = settingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString notes = m_home.filePath(QStringLiteral("notes.txt"));
    // Written for each row, not just the link row, so the comparison with kNotes after the save
    // holds for them all.
    QVERIFY(writeFile(notes, kNotes));
    if (kind == QLatin1String("junk")) {
        // The bytes contain NULs: without the explicit length of 16 the array would end at the
        // first one, after 8 bytes.
        QVERIFY(writeFile(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    } else if (kind == QLatin1String("link to notes")) {
        QVERIFY(QFile::link(notes, path));
    } else if (kind == QLatin1String("fifo")) {
        // The owner may read and write the FIFO, so its type is what makes it unusable, not its
        // mode.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        // A plain section header keeps the format from being the cause, and the content has to go
        // in before the mode changes.
        QVERIFY(writeFile(path, "[pages]\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    // Opening a FIFO for reading blocks until something opens it for writing, so a start that
    // tried to read it would hang. The other rows pass an empty path.
    HolliskTest::FifoWatchdog watchdog(kind == QLatin1String("fifo") ? path : QString());

    openWizard();
    QVERIFY(!watchdog.fired());
    // Told at start, with the file named and where it went.
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& told = m_answers.messages.first();
    QCOMPARE(told.icon, QMessageBox::Warning);
    const QString aside = path + QStringLiteral(".broken");
    // The three-string arg() fills the markers in one pass, so a "%2" inside a path would stay
    // plain text.
    QCOMPARE(told.text, QStringLiteral("The settings file \"%1\" cannot be used: %2.\n"
                                       "It was renamed to \"%3\": the wizard starts from its defaults and writes a "
                                       "new settings file when it saves them.")
                            .arg(path, reason, aside));
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to show
    // that the name itself is free.
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    // The link itself has to move. Had its target been copied or renamed instead, this would be a
    // regular file.
    QCOMPARE(QFileInfo(aside).isSymLink(), kind == QLatin1String("link to notes"));
    QCOMPARE(m_wizard->getWelcomePage()->projectDirEdit()->text(), WelcomePage::defaultProjectDirectory());

    // Finish writes a new file in its own place; what was there is as it was.
    QVERIFY(m_wizard->writeSettings());
    QCOMPARE(m_answers.messages.size(), 1);
    // A save that went through a link would have ended up in the person's notes.
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QVERIFY(readAll(path).contains("[pages]"));
    QCOMPARE(readAll(notes), kNotes);
    // The FIFO is recognised by being neither file nor folder, because reading it back would
    // block.
    if (kind == QLatin1String("junk"))
        QCOMPARE(readAll(aside), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    else if (kind == QLatin1String("link to notes"))
        QCOMPARE(QFileInfo(aside).symLinkTarget(), notes);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(QFileInfo(aside).exists() && !QFileInfo(aside).isFile() && !QFileInfo(aside).isDir());
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(aside).isDir());
    else
        QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The next start reads the new file and says nothing.
    closeWizard();
    openWizard();
    QVERIFY(m_answers.messages.isEmpty());
}

// A junk file in a settings folder the person cannot write: it stays where
// it is, the person is told so at start, and no save replaces it.
void SettingsFileTest::fileThatCannotBeMovedIsNeverWritten()
{
    // Root could rename the file despite the folder's mode, and the case under test would not
    // arise. There are no data rows here, so the tag handed to the child is a null string.
    if (HolliskTest::needsUnprivilegedRerun())
        RERUN_UNPRIVILEGED();
    const QString path = settingsPath();
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(path, kNotes));
    // Renaming needs write permission on the folder, not on the file. Read and execute stay, so
    // the file can still be opened and judged by its content. The mode changes after the file is
    // written, since creating it needs the same permission.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Runs on every way out, a failed check included, and before cleanup(), which could not delete
    // the file from a read-only folder.
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    openWizard();
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(m_answers.messages.first().text.contains(QStringLiteral("could not be renamed either")),
             qPrintable(m_answers.messages.first().text));

    // Has to be registered before the save that logs the warning; Qt Test also fails the test if
    // the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The settings file .* cannot be used")));
    QVERIFY(!m_wizard->writeSettings());
    // One message from the start plus one from the refused save.
    QCOMPARE(m_answers.messages.size(), 2);
    QCOMPARE(m_answers.messages.last().text,
             QStringLiteral("The settings file \"%1\" cannot be used: it is not in the INI format.\n"
                            "It was left as it is, and the settings were not saved.")
                 .arg(path));
    QCOMPARE(readAll(path), kNotes);
}

QTEST_MAIN(SettingsFileTest)
#include "settingsfile_test.moc"
