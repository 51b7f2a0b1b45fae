// The project file and the wizard choices interface: dunmere.xml byte for
// byte, the system-schema text read back from files good and bad, the engine
// target name, and what the interface reports from the real pages.

#include "app/hollisk.h"
#include "app/optionmanager.h"
#include "app/projectfilereader.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "failingfilesystem.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectswidget.h"
#include "pages/sortablecombobox.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"
#include "tests/support/fifowatchdog.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

namespace {

// Checks how the wizard writes and reads dunmere.xml, and what its choice getters return once the
// pages are filled in. Each test starts with a new wizard and project directory from init();
// selectSample() fills the database informer's object list and moves it through the trees into the
// selection, which writeProjectFile() then saves along with the system-schema list. That list
// comes from the existing file when it can be read, otherwise from the informer's defaults for the
// source database. Many tests place a prepared file first, write over it and compare bytes,
// messages and what was renamed aside.
const QString kDefault = QStringLiteral("<default list>");

// A file that cannot be opened gives an empty array, the same as an empty file; the golden test
// therefore checks that its reference is not empty before comparing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating matters where a longer file is already there: no tail of it may remain behind the new
// content. The file object closes on return, so the wizard can read all the bytes from then on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// One schema can occur in several pairs and keeps all of them: the sample's two HR tables and the
// one without a schema count as three entries in choicesFromThePages().
SchemaToObjectMap objects(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    SchemaToObjectMap list;
    for (const auto& [schema, name] : pairs)
        list.insert(QString::fromUtf8(schema), QString::fromUtf8(name));
    return list;
}

QString typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtInfoMsg:
        return QStringLiteral("info");
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    }
    return QString::number(type);
}

} // namespace

class ProjectFileTest : public QObject, protected WizardFixture
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void goldenProjectFile();
    void firstRunWritesDefaultList();
    void failedWriteKeepsPageAndFile();
    void documentTheWriterRefusesKeepsTheFile();
    void systemSchemas_data();
    void systemSchemas();
    void keywordsAndMarkupSurviveRewrite();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void nonRegularFileIsKeptAside_data();
    void nonRegularFileIsKeptAside();
    void unreadableFileIsKeptAside();
    void defaultListLayout_data();
    void defaultListLayout();
    void defaultListPerSource_data();
    void defaultListPerSource();
    void targetName_data();
    void targetName();
    void targetNameFromThePage();
    void choicesFromThePages();

private:
    QString projectFile() const { return m_project->filePath(QStringLiteral("dunmere.xml")); }
    void selectSample();
};

void ProjectFileTest::initTestCase()
{
    QVERIFY(useEmptyHome(Secrets::InMemory));
}

// Qt Test calls this before each data row as well as each plain test, so a file, link or folder
// left in one project directory is not found by the next case.
void ProjectFileTest::init()
{
    openWizardInNewProject();
}

void ProjectFileTest::cleanup()
{
    closeWizard();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Fills the informer's list in place, then rebuilds the trees from it and selects everything; in
// another order the trees would show the list as it was before. The sample covers a name with an
// ampersand, which needs escaping in XML, a table without a schema, a procedure whose name holds a
// backslash, and a type with an error text in place of objects.
void ProjectFileTest::selectSample()
{
    DbObjectTypeNameToObjectsMap all;
    all.insert("Tables", {QString(), objects({{"HR", "EMP"}, {"HR", "DEPT & CO"}, {"", "LOOSE"}})});
    all.insert("Views", {QString(), objects({{"HR", "EMP_V"}})});
    all.insert("Stored Procedures", {QString(), objects({{"HR", "RAISE\\RAISE_1"}})});
    all.insert("Synonyms", {QStringLiteral("not readable"), {}});
    *m_wizard->getDbInformer()->getAllObjectsList() = all;
    m_wizard->buildTrees();
    m_wizard->getObjectsPage()->objectsWidget()->addAllObjects();
}

void ProjectFileTest::goldenProjectFile()
{
    // A list the user edited in the file of an earlier run is carried over.
    writeFile(projectFile(),
              "<?xml version=\"1.0\" ?>\n<DatabaseInfo DatabaseName=\"old\">\n"
              "    <SystemSchemas>\n        HR_ARCHIVE; \n        AUDIT\n    </SystemSchemas>\n"
              "    <SelectedObjects><Tables load=\"1\"><Table name=\"GONE\"/></Tables></SelectedObjects>\n"
              "</DatabaseInfo>\n");
    // The sample's procedure carries its specific name as the reader gives it for DB2 for i.
    DbmsVersionInfo iSeries;
    iSeries.dbmsType = DBT_DB2;
    iSeries.dbmsSubType = DBST_DB2_ISERIES;
    m_wizard->getDbInformer()->setVersionInfo(iSeries);
    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    QVERIFY(m_answers.messages.isEmpty());

    const QString goldenPath =
        qEnvironmentVariable("HOLLISK_TEST_SOURCE_DIR") + QStringLiteral("/tests/pages/data/dunmere_golden.xml");
    const QByteArray written = readAll(projectFile());
    // With the variable set to 1 the reference is replaced by what was just written and the
    // comparison below then holds by itself; a change of format shows only as a difference in the
    // stored file.
    if (qEnvironmentVariable("HOLLISK_UPDATE_GOLDEN") == QLatin1String("1"))
        writeFile(goldenPath, written);
    const QByteArray golden = readAll(goldenPath);
    QVERIFY2(!golden.isEmpty(), qPrintable(goldenPath));
    QCOMPARE(written, golden);

    // Written again unchanged, it stays the same to the byte.
    QVERIFY(m_wizard->writeProjectFile());
    // The second write takes its schema list from the file the first one made, so indentation
    // added again or text escaped twice would change the bytes here.
    QCOMPARE(readAll(projectFile()), golden);
}

// With no file to read, the list comes from the defaults. It is fetched before the write and must
// read back from the new file unchanged, leading line break and indentation included.
void ProjectFileTest::firstRunWritesDefaultList()
{
    QVERIFY(!QFile::exists(projectFile()));
    selectSample();
    const QString defaults = m_wizard->getSystemSchemas();
    QVERIFY(m_wizard->writeProjectFile());
    const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(read.first);
    QCOMPARE(read.second, defaults);
    QCOMPARE(m_wizard->getSystemSchemas(), defaults);
}

void ProjectFileTest::failedWriteKeepsPageAndFile()
{
    selectSample();
    // A link the person made into a folder that is gone: written through, as
    // editors do, the file cannot be made.
    QVERIFY(QFile::link(m_project->filePath(QStringLiteral("gone/dunmere.xml")), projectFile()));
    // Everything logged, whatever its category; debug traces are only there
    // when a developer asks for them.
    static QStringList logged;
    // A message handler is a plain function pointer, so the lambda cannot capture; it reaches the
    // list because that is static. A static list outlives the call, hence the clear.
    logged.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type != QtDebugMsg)
                logged << QStringLiteral("%1 %2: %3").arg(typeName(type), QLatin1String(context.category), text);
        });
    QVERIFY(!m_wizard->writeProjectFile());
    qInstallMessageHandler(previous);
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.first().title, QStringLiteral("Yvoran Hollisk"));
    // The message names the file and the reason the user is shown.
    const QString expected = QStringLiteral("The project file \"%1\" could not be written: ").arg(projectFile());
    const QString& box = m_answers.messages.first().text;
    QVERIFY2(box.startsWith(expected) && box.indexOf(QStringLiteral(".\n")) > expected.size(), qPrintable(box));
    // The reason is the stretch between the fixed start and the first full stop followed by a line
    // break: with a start of 60 characters and that stop at 75, mid() takes 15 characters from 60.
    // The strict comparison above rules out an empty reason.
    const QString reason = box.mid(expected.size(), box.indexOf(QStringLiteral(".\n")) - expected.size());
    // One warning under the project file's category, with the file and that
    // reason, and nothing else.
    QCOMPARE(logged, QStringList{QStringLiteral("warning hollisk.projectfile: ") + expected + reason});
    QVERIFY(QFileInfo(projectFile()).isSymLink());
}

// An object the project file cannot carry, had one reached the selection:
// the save fails, says which value and that the old file stays, and the file
// is as it was.
void ProjectFileTest::documentTheWriterRefusesKeepsTheFile()
{
    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    const QByteArray good = readAll(projectFile());
    // Works on a copy of the list and assigns it back, then rebuilds and selects again, because
    // the trees were built from the earlier list. XML 1.0 allows the character U+0001 in no form,
    // not even as a numeric reference, so escaping cannot save this name.
    DbObjectTypeNameToObjectsMap all = *m_wizard->getDbInformer()->getAllObjectsList();
    all[QStringLiteral("Tables")].second.insert(QStringLiteral("HR"), QStringLiteral("ctl_") + QChar(0x0001));
    *m_wizard->getDbInformer()->getAllObjectsList() = all;
    m_wizard->buildTrees();
    m_wizard->getObjectsPage()->objectsWidget()->addAllObjects();
    QVERIFY(!m_wizard->writeProjectFile());
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.first().text,
             QStringLiteral("The project file \"%1\" was not written: \"HR.ctl_\\u0001\" (Tables) holds a character "
                            "that the project file cannot carry (shown as \\uHHHH).\nThe file that was there is kept "
                            "as it was.")
                 .arg(projectFile()));
    QCOMPARE(readAll(projectFile()), good);
}

void ProjectFileTest::systemSchemas_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("expected"); // kDefault: the formatted default list

    QTest::newRow("no file") << QByteArray() << false << kDefault;
    QTest::newRow("two names") << QByteArray("<DatabaseInfo><SystemSchemas>SYS; SYSTEM</SystemSchemas></DatabaseInfo>")
                               << true << "SYS; SYSTEM";
    // The root element is matched without regard to case, but the list element is not: in the next
    // row its lower-case form is not found.
    QTest::newRow("root in capitals") << QByteArray("<DATABASEINFO><SystemSchemas>A;B</SystemSchemas></DATABASEINFO>")
                                      << true << "A;B";
    QTest::newRow("list element in lower case")
        << QByteArray("<DatabaseInfo><systemschemas>A;B</systemschemas></DatabaseInfo>") << false << kDefault;
    QTest::newRow("other root") << QByteArray("<Project><SystemSchemas>A</SystemSchemas></Project>") << false
                                << kDefault;
    QTest::newRow("no list element") << QByteArray("<DatabaseInfo><SelectedObjects/></DatabaseInfo>") << false
                                     << kDefault;
    // The list itself is complete and stands before the damage, yet nothing is returned: the rest
    // of the document has to be well-formed too.
    QTest::newRow("broken XML body")
        << QByteArray("<?xml version=\"1.0\" ?>\n<DatabaseInfo>\n<SystemSchemas>SYS; SYSTEM</SystemSchemas>\n"
                      "<SelectedObjects><Tables load=\"1\"><Table name=\"A\"</Tables>")
        << false << kDefault;
    QTest::newRow("not XML at all") << QByteArray("\x01\x02 garbage; SYS") << false << kDefault;
    // A list that names nothing is still the user's list: text that is there is handed back as it
    // stands, neither split nor checked, and does not bring the default back.
    QTest::newRow("only semicolons") << QByteArray("<DatabaseInfo><SystemSchemas>;;</SystemSchemas></DatabaseInfo>")
                                     << true << ";;";
    QTest::newRow("punctuation and quotes")
        << QByteArray("<DatabaseInfo><SystemSchemas>'.,\"</SystemSchemas></DatabaseInfo>") << true << "'.,\"";
    QTest::newRow("SQL keywords are kept as text")
        << QByteArray("<DatabaseInfo><SystemSchemas>SYS; DROP TABLE T; SYSTEM OR 1=1</SystemSchemas></DatabaseInfo>")
        << true << "SYS; DROP TABLE T; SYSTEM OR 1=1";
    QTest::newRow("escaped markup")
        << QByteArray("<DatabaseInfo><SystemSchemas>A&amp;B; &lt;C&gt;; 'D'</SystemSchemas></DatabaseInfo>") << true
        << "A&B; <C>; 'D'";
    // The first list element in document order wins, even when it lies deeper than the second, and
    // its line breaks and spaces come back with it.
    QTest::newRow("nested, first of two")
        << QByteArray("<DatabaseInfo><Extra><SystemSchemas>\n  FIRST\n</SystemSchemas></Extra>"
                      "<SystemSchemas>SECOND</SystemSchemas></DatabaseInfo>")
        << true << "\n  FIRST\n";
    QTest::newRow("non-ASCII names")
        << QByteArray(
               "<DatabaseInfo><SystemSchemas>\xc3\x84RGER; \xe6\x97\xa5\xe6\x9c\xac</SystemSchemas></DatabaseInfo>")
        << true << QString::fromUtf8("\xc3\x84RGER; \xe6\x97\xa5\xe6\x9c\xac");
}

// Asks in three ways: the reader alone, which reports found or not; getSystemSchemas() with the
// path, which falls back to the default list; and the same without a path, which must agree
// because it uses the project's own file.
void ProjectFileTest::systemSchemas()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QFETCH(QString, expected);
    if (!content.isEmpty())
        writeFile(projectFile(), content);

    const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QCOMPARE(read.first, found);
    if (!found)
        QVERIFY(read.second.isEmpty());

    const QString text = m_wizard->getSystemSchemas(projectFile());
    if (expected == kDefault) {
        // The informer's own list, in the file's layout.
        QVERIFY2(text.startsWith(QLatin1Char('\n')) && text.endsWith(QStringLiteral("\n    ")), qPrintable(text));
        QCOMPARE(text, m_wizard->getSystemSchemas(m_project->filePath(QStringLiteral("missing.xml"))));
    } else {
        QCOMPARE(text, expected);
    }
    QCOMPARE(m_wizard->getSystemSchemas(), text);
}

// Reading unescapes the list and writing escapes it again. Comparing the decoded text shows that
// nothing was lost, and looking for the escaped form in the raw bytes shows that the markup
// characters were escaped exactly once.
void ProjectFileTest::keywordsAndMarkupSurviveRewrite()
{
    const QString list = QStringLiteral("SYS'; DROP TABLE T; --; A & B <x>");
    writeFile(projectFile(), "<DatabaseInfo><SystemSchemas>SYS'; DROP TABLE T; --; A &amp; B &lt;x&gt;"
                             "</SystemSchemas></DatabaseInfo>");
    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(read.first);
    QCOMPARE(read.second, list);
    QVERIFY(readAll(projectFile()).contains("A &amp; B &lt;x&gt;"));
}

void ProjectFileTest::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a sparse file larger than the limit
    QTest::addColumn<QString>("reason");

    QByteArray deep("<DatabaseInfo>");
    // Two million opening tags of three bytes make about 6 MB, well below the 256 MB limit, so
    // this row is refused for its depth and not for its size.
    for (int i = 0; i < 2000000; ++i)
        deep += "<a>";
    QTest::newRow("nested two million levels deep") << deep << "nested deeper than 64 levels";
    QTest::newRow("broken XML") << QByteArray("<DatabaseInfo><SystemSchemas>SYS</Datab") << "not well-formed XML";
    QTest::newRow("another root") << QByteArray("<Project><SystemSchemas>A</SystemSchemas></Project>")
                                  << "root element is \"Project\"";
    // One blank stands for the empty file, because an empty array already means the oversized one
    // in this table.
    QTest::newRow("empty file") << QByteArray(" ") << "not well-formed XML";
    QTest::newRow("too large") << QByteArray() << "larger than 256 MB";
}

// A file that is no usable project file never hangs the wizard and is never
// replaced unseen: it is renamed aside and the user is told why.
void ProjectFileTest::brokenFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (content.isEmpty()) {
        QFile file(projectFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing the content, so the test needs no 256 MB of
        // data; one byte past the limit is the smallest size that must be refused.
        QVERIFY(file.resize(ProjectFileReader::kMaxBytes + 1));
    } else {
        writeFile(projectFile(), content);
    }

    // This read only reports failure. The rename and the message belong to the write below, which
    // is about to replace the file.
    const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(!read.first);
    // Reading alone tells nobody.
    QVERIFY(m_answers.messages.isEmpty());

    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& told = m_answers.messages.first();
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(reason), qPrintable(told.text));
    QVERIFY2(told.text.contains(QStringLiteral("dunmere.xml.broken")), qPrintable(told.text));
    const QString aside = projectFile() + QStringLiteral(".broken");
    if (content.isEmpty())
        QCOMPARE(QFileInfo(aside).size(), ProjectFileReader::kMaxBytes + 1);
    else
        QCOMPARE(readAll(aside), content);
    // The new file is a good one, with the default list.
    const QPair<bool, QString> rewritten = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(rewritten.first);
    QCOMPARE(rewritten.second, m_wizard->getSystemSchemas(m_project->filePath(QStringLiteral("missing.xml"))));

    // A second broken file does not replace the first one set aside.
    writeFile(projectFile(), "<DatabaseInfo>");
    QVERIFY(m_wizard->writeProjectFile());
    // The name ending in .broken is taken by the first file, so the next one gets a number; the
    // count of two messages shows that the user is told each time.
    QVERIFY(QFile::exists(projectFile() + QStringLiteral(".broken-2")));
    QCOMPARE(m_answers.messages.size(), 2);
}

void ProjectFileTest::nonRegularFileIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
}

// Source -> Next reads the project file on the window's thread: a FIFO there
// would wait for a writer for ever, a device never ends, and neither is a
// project file. They are set aside like a broken file, never opened.
void ProjectFileTest::nonRegularFileIsKeptAside()
{
    QFETCH(QString, kind);
    const QString fifo = m_project->filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QVERIFY(QFile::rename(fifo, projectFile()));
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(fifo, projectFile()));
    else if (kind == QLatin1String("link to device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), projectFile()));
    else
        QVERIFY(QDir().mkdir(projectFile()));
    const QString aside = projectFile() + QStringLiteral(".broken");
    // Gets the path where the FIFO lies by now: the project file's name after the rename, the
    // first name when only a link points to it, and an empty path for the kinds without one.
    HolliskTest::FifoWatchdog watchdog(kind == QLatin1String("fifo")           ? projectFile()
                                       : kind == QLatin1String("link to fifo") ? fifo
                                                                               : QString());

    const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(!read.first);
    QVERIFY(m_answers.messages.isEmpty());

    QPair<bool, QString> forUpdate;
    // Unlike the plain read above, reading for update clears the way for a write: it renames the
    // entry and tells the user. It returns true although what was there could not be used, because
    // the name is free again.
    QVERIFY(m_wizard->readProjectFileForUpdate(projectFile(), forUpdate));
    QVERIFY(!watchdog.fired());
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Warning);
    QVERIFY2(m_answers.messages.first().text.contains(QStringLiteral("not a regular file")),
             qPrintable(m_answers.messages.first().text));
    // What was there is moved as it was: a link stays a link to its target.
    const QFileInfo moved(aside);
    if (kind.startsWith(QLatin1String("link")))
        QVERIFY(moved.isSymLink());
    else
        QVERIFY(moved.exists() && !moved.isSymLink());
    QCOMPARE(moved.isDir(), kind == QLatin1String("folder"));
    // exists() follows links and is false for a link whose target is gone, so the second check is
    // needed to show that no link is left under the name.
    QVERIFY(!QFileInfo::exists(projectFile()) && !QFileInfo(projectFile()).isSymLink());

    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    QVERIFY(QFileInfo(projectFile()).isFile() && !QFileInfo(projectFile()).isSymLink());
    QVERIFY(m_wizard->readSystemSchemasFromProjectFile(projectFile()).first);
    QCOMPARE(m_answers.messages.size(), 1);
}

// A project file the wizard may not read is set aside and told, with the
// system's reason, as the settings file is, never taken for none and written
// over. Root reads it all the same: the check runs as a user the modes bind.
void ProjectFileTest::unreadableFileIsKeptAside()
{
    if (HolliskTest::needsUnprivilegedRerun()) {
        // The child runs this same test function as another user and goes on to the checks below;
        // the parent only passes on its result and output, and skips when no such run is possible.
        const HolliskTest::ChildRun run =
            HolliskTest::rerunUnprivileged(QString::fromLatin1(QTest::currentTestFunction()), QString());
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    const QByteArray content("<DatabaseInfo><SystemSchemas>MINE</SystemSchemas></DatabaseInfo>");
    writeFile(projectFile(), content);
    // The owner may write but not read, the case in which a writer that took the failed read for a
    // missing file could overwrite the list.
    QVERIFY(QFile::setPermissions(projectFile(), QFileDevice::WriteOwner));

    selectSample();
    QVERIFY(m_wizard->writeProjectFile());
    QCOMPARE(m_answers.messages.size(), 1);
    const QString aside = projectFile() + QStringLiteral(".broken");
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_answers.messages.first().text,
             QStringLiteral("The project file \"%1\" cannot be used: it cannot be read (%2).\n"
                            "It was renamed to \"%3\" and a new project file will be written.")
                 .arg(projectFile(), HolliskTest::systemReason(EACCES), aside));
    // Renaming needs rights on the folder, not on the file, so the modes moved along with it; they
    // are widened here so that the content can be compared.
    QVERIFY(QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(aside), content);
    const QPair<bool, QString> rewritten = m_wizard->readSystemSchemasFromProjectFile(projectFile());
    QVERIFY(rewritten.first);
    QVERIFY2(!rewritten.second.contains(QStringLiteral("MINE")), qPrintable(rewritten.second));
}

void ProjectFileTest::defaultListLayout_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    // The text is a line break, the names joined by semicolon, blank and line break with eight
    // spaces before each, then a line break and four spaces, which bring the closing tag to its
    // own indentation. With no names the middle is empty and just the two line breaks and four
    // spaces remain.
    QTest::newRow("none") << QStringList() << "\n\n    ";
    QTest::newRow("one") << QStringList{"SYS"} << "\n        SYS\n    ";
    QTest::newRow("two") << QStringList{"SYS", "SYSTEM"} << "\n        SYS; \n        SYSTEM\n    ";
}

void ProjectFileTest::defaultListLayout()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QCOMPARE(Hollisk::formatSystemSchemas(names), expected);
}

void ProjectFileTest::defaultListPerSource_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("names");
    // The last column counts names, but the check counts separators, one fewer: 57 names give 56.
    // For the source without a list, 0 - 1 is lifted to 0 by qMax().
    QTest::newRow("Oracle") << 1 << -1 << "\n        ANONYMOUS; \n        APEX_PUBLIC_USER; \n" << 57;
    // An unknown subtype is -1 all the way to the list, which gives the short list.
    QTest::newRow("DB2, subtype unknown") << 0 << -1 << "\n        SYSIBM; \n        SYSCAT; \n" << 3;
    QTest::newRow("DB2 for LUW") << 0 << 0 << "\n        SYSCAT; \n        SYSFUN; \n" << 10;
    QTest::newRow("no list (none recognised)") << 46 << -1 << "\n\n    " << 0;
}

void ProjectFileTest::defaultListPerSource()
{
    QFETCH(int, type);
    QFETCH(int, subType);
    QFETCH(QString, start);
    QFETCH(int, names);
    DbmsVersionInfo identity;
    identity.dbmsType = type;
    identity.dbmsSubType = subType;
    identity.majorVersion = 12;
    m_wizard->getDbInformer()->setVersionInfo(identity);

    // A first run in an empty project directory writes it into the new file.
    selectSample();
    const QString list = m_wizard->getSystemSchemas();
    QVERIFY2(list.startsWith(start), qPrintable(list));
    QVERIFY(list.endsWith(QStringLiteral("\n    ")));
    QCOMPARE(list.count(QStringLiteral("; \n")), qMax(0, names - 1));
    QVERIFY(m_wizard->writeProjectFile());
    if (names > 0) {
        const QPair<bool, QString> read = m_wizard->readSystemSchemasFromProjectFile(projectFile());
        QVERIFY(read.first);
        QCOMPARE(read.second, list);
        // The second run keeps what the file holds, whatever the source is now.
        m_wizard->getDbInformer()->setVersionInfo(DbmsVersionInfo{46, -1, 0, 0, 0, 0});
        // The source now has no list of its own, so a getter that asked the informer first would
        // return the empty layout here.
        QCOMPARE(m_wizard->getSystemSchemas(), list);
    }
}

void ProjectFileTest::targetName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("expected");
    // The name decides first: EnterpriseDB in any case wins over the product, which the next two
    // rows show with products of other engines. Only after that does the product count.
    QTest::newRow("EnterpriseDB") << "EnterpriseDB"
                                  << ""
                                  << "EnterpriseDB PPAS";
    QTest::newRow("enterprisedb, any product") << "enterprisedb"
                                               << "MariaDB"
                                               << "EnterpriseDB PPAS";
    QTest::newRow("ENTERPRISEDB") << "ENTERPRISEDB"
                                  << "GoogleCloudSQLforMSSQL"
                                  << "EnterpriseDB PPAS";
    QTest::newRow("Aurora PostgreSQL") << "PostgreSQL"
                                       << "AmazonAuroraPostgreSQL"
                                       << "PostgreSQL";
    QTest::newRow("Cloud SQL PostgreSQL") << "PostgreSQL"
                                          << "GoogleCloudSQLforPostgreSQL"
                                          << "PostgreSQL";
    // The product overrides the name, which is why Oracle is paired with a MySQL product here: the
    // answer can come only from the product.
    QTest::newRow("Oracle with Aurora MySQL") << "Oracle"
                                              << "AmazonAuroraMySQL"
                                              << "MySQL";
    QTest::newRow("MariaDB") << "MYSQL"
                             << "MariaDB"
                             << "MySQL";
    QTest::newRow("Cloud SQL MySQL") << "MYSQL"
                                     << "GoogleCloudSQLforMySQL"
                                     << "MySQL";
    QTest::newRow("Azure SQL") << "MSSQL"
                               << "MSAZURESQL"
                               << "MSSQL";
    QTest::newRow("Azure warehouse") << "MSSQL"
                                     << "MSAZURESQLWAREHOUSE"
                                     << "MSSQL";
    QTest::newRow("Cloud SQL SQL Server") << "MSSQL"
                                          << "GoogleCloudSQLforMSSQL"
                                          << "MSSQL";
    // Products are compared with case, so this one matches nothing and the name passes through
    // unchanged, as it does in the rows with another product or none.
    QTest::newRow("product compared with case") << "Redshift"
                                                << "msazuresql"
                                                << "Redshift";
    QTest::newRow("other product") << "DB2"
                                   << "DB2LUW"
                                   << "DB2";
    QTest::newRow("no product") << "Oracle"
                                << ""
                                << "Oracle";
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << "";
}

void ProjectFileTest::targetName()
{
    QFETCH(QString, name);
    QFETCH(QString, product);
    QFETCH(QString, expected);
    m_wizard->getOptionManager()->m_targetName = name;
    m_wizard->getOptionManager()->m_targetProduct = product;
    QCOMPARE(m_wizard->getTargetName(), expected);
    QCOMPARE(Hollisk::engineTargetName(name, product), expected);
}

void ProjectFileTest::targetNameFromThePage()
{
    TargetDbPage* page = m_wizard->getTargetPage();
    const QList<std::pair<QString, QString>> cases = {
        {"Microsoft Azure SQL Database", "MSSQL"},
        {"Amazon Aurora (compatibility with PostgreSQL)", "PostgreSQL"},
        {"EnterpriseDB", "EnterpriseDB PPAS"},
        {"Oracle", "Oracle"},
    };
    for (const auto& [technology, expected] : cases) {
        // One page serves all cases in turn, so each choice must fully replace the one before.
        // updateDbms() runs before validatePage(), and the target name is read after both.
        page->technologyComboBox->setCurrentIndex(page->technologyComboBox->findText(technology));
        page->updateDbms();
        QVERIFY(page->validatePage());
        QCOMPARE(m_wizard->getTargetName(), expected);
    }
}

void ProjectFileTest::choicesFromThePages()
{
    Hollisk& w = *m_wizard;
    // The paths are derived from the text in the edit alone; the folder need not exist, and
    // nothing is written while this made-up directory is set.
    w.getWelcomePage()->projectDirEdit()->setText(QStringLiteral("/home/u/p"));
    QCOMPARE(w.getConversionResultDirPath(), QStringLiteral("/home/u/p/Export"));
    QCOMPARE(w.projectFilePath(), QStringLiteral("/home/u/p/dunmere.xml"));
    QCOMPARE(w.getProjectFilePath(), QStringLiteral("/home/u/p/dunmere.xml"));
    QCOMPARE(w.getProjectDirPath(), QStringLiteral("/home/u/p"));

    Hollisk::SourceSettings source;
    source.systemDsn = false;
    source.dsn = QStringLiteral("Listed");
    source.dsnFile = QStringLiteral("/tmp/a.dsn");
    source.user = QStringLiteral("u1");
    source.password = QStringLiteral("p1");
    w.applySourceSettings(source);
    QCOMPARE(w.getDsnPass(), QStringLiteral("p1"));

    // These stay empty or false, the data source name too, although Listed was applied just above.
    QVERIFY(w.getStatisticsDirPath().isEmpty());
    QVERIFY(w.getDsn().isEmpty());
    QVERIFY(w.getFilesFilter().isEmpty());
    QVERIFY(w.getSelectedFiles().isEmpty());
    QVERIFY(w.getWzdSourceName().isEmpty());
    QVERIFY(!w.isFileNamesDumnpSet());
    QVERIFY(!w.isUseTablesDllDirSet());
    QVERIFY(w.getTablesDdlFilePath().isEmpty());
    QVERIFY(!w.isMultiprocessModeSelected());
    QVERIFY(w.getMultiprocessNumber().isEmpty());

    // The selection is the objects page's target tree, by reference.
    w.getWelcomePage()->projectDirEdit()->setText(m_project->path());
    selectSample();
    // Comparing addresses shows that both getters refer to one map, so a later change in the
    // page's selection is seen through the wizard without copying.
    QCOMPARE(&w.getDbObjectTypeNameToObjectsMap(), &w.getObjectsPage()->getObjectsMap());
    QCOMPARE(w.getDbObjectTypeNameToObjectsMap().value("Tables").second.size(), 3);

    // The INI file goes to the project directory.
    w.writeIniFile();
    // Depends on the temporary directory having been put back in the edit above, since the INI
    // file follows that path.
    QVERIFY(QFile::exists(m_project->filePath(QStringLiteral("dunmere_wzd.ini"))));
    QVERIFY(m_answers.messages.isEmpty());
}

// The .moc file included after this line supplies the meta-object code that Q_OBJECT needs for a
// class declared in a .cpp file, so it has to come after the class.
QTEST_MAIN(ProjectFileTest)
#include "projectfile_test.moc"
