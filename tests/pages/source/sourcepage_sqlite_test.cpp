// The source page in the real window against SQLite sources (the SQLite3
// driver, also registered under Oracle, DB2 and Firebird driver names so the
// page's per-driver controls can be driven): controls and fields, the driver
// display, file data sources, the advanced dialogs, and Next: the progress
// steps, dbinfo.log, refusals, failed connections and project files.

#include "app/hollisk.h"
#include "app/optionmanager.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "pages/sourcedbpage.h"
#include "pages/welcomepage.h"
#include "shorttemporarydir.h"
#include "sourcetestsupport.h"
#include "testdatabases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using SourceTest::DebugCapture;
using SourceTest::ProgressWatcher;
using SourceTest::ScriptedUser;
using SourceTest::ScriptedUserScope;

namespace {

// init() types this password into the page, and later tests search the log, the debug output and
// the boxes for it. It is unusual enough that a hit can't be ordinary text.
const QString kPassword = QStringLiteral("Pw-Secret-4711");

// Returns an empty string both for a file that can't be opened and for an empty one. A check that
// some text is absent would therefore also pass without a file, which is why nextReadsTheSource
// first looks for text the log must hold.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The default mode replaces the file and Append adds to its end. The result is false when the file
// can't be opened or takes fewer bytes than given; empty content counts as success, since 0 bytes
// equal 0. The folder must already exist. The file is closed on return, so the next reader sees
// all of it.
bool writeFile(const QString& path, const QByteArray& content, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    return file.write(content) == content.size();
}

using Step = ProgressWatcher::Step;

} // namespace

// Drives a real wizard window against data sources that all end in the SQLite driver.
// initTestCase() builds the ODBC files and the database once; init() then opens a fresh wizard on
// the source page for each test and each data row, and cleanup() takes it down. The tests share
// the database and the user INI file, so a test that changes these affects those after it. Qt Test
// runs the slots in the order they are declared.
class SourcePageSqliteTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // SQLite opens no file whose path is longer than 504 bytes, so the files
    // lie in the short root, not below the checkout's folder.
    HolliskTest::ShortTemporaryDir m_shortDir;
    // Initialised from m_shortDir, so it has to stay declared after it: members are constructed in
    // declaration order, and path() would otherwise be called on an object that doesn't exist yet.
    const QDir m_dir{QString::fromStdString(m_shortDir.path())};
    QString m_database;
    QString m_userIni;
    // The scope is built on the user, and the wizard's boxes are answered while both exist.
    // Members are destroyed in reverse order, so this declaration order also tears them down
    // properly when cleanup() hasn't run.
    std::unique_ptr<ScriptedUser> m_user;
    std::unique_ptr<ScriptedUserScope> m_scope;
    std::unique_ptr<Hollisk> m_wizard;
    QString m_project;
    // Raised by each init(), giving project1, project2 and so on. Tests that expect no dbinfo.log,
    // or that plant their own dunmere.xml, rely on a folder no earlier test has written to.
    int m_projectCount = 0;

    // Only joins the name to the temporary folder; neither the file nor its folder has to exist.
    // Several tests use that to name files that are not there.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    SourceDbPage* page() const { return m_wizard->getSourcePage(); }
    DatabaseInfo* informer() const { return m_wizard->getDbInformer(); }
    // Reads the value from the wizard's option manager and not from a control, so a test sees what
    // has really been handed over by the page.
    QString option(const char* name) const { return m_wizard->getOptionManager()->getOptionValue(QLatin1String(name)); }

    // findText() gives -1 for an unknown name, which clears the selection, so the comparison fails
    // instead of the test going on with the old source. A failing QCOMPARE leaves only this
    // helper: the calling test is marked as failed but continues.
    void selectSource(const QString& name)
    {
        QComboBox* combo = page()->sysDsnComboBox;
        combo->setCurrentIndex(combo->findText(name));
        QCOMPARE(combo->currentText(), name);
    }

    // Uses click() and not setChecked(), so that handlers of the clicked signal run as they would
    // for a user. Clicking a radio button that is already chosen leaves it chosen, so the helper
    // can be called repeatedly to change the file.
    void chooseFileSource(const QString& file)
    {
        page()->fileDsnRadio->click();
        page()->fileDsnEdit->setText(file);
    }

    // Gives the names stored under "Tables" in the last reading. Without such an entry value()
    // returns a default one, so the list is empty and a contains() check fails rather than
    // crashes.
    QStringList tablesRead() const
    {
        const auto* objects = informer()->getAllObjectsList();
        return objects->value(QStringLiteral("Tables")).second.values();
    }

private Q_SLOTS:
    // The order matters here: the folder first, then the environment variables and INI files, and
    // only then the first ODBC call, which creates the database. Every later test depends on this
    // setup; if it fails, Qt Test doesn't run them.
    void initTestCase()
    {
        QVERIFY2(m_shortDir.isValid(), m_shortDir.errorString().c_str());
        // Settings looked up through these variables come from the temporary folder, so the result
        // doesn't depend on the account running the test and that account's own configuration is
        // left alone.
        qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("home/.config"))));
        // Set before the data sources are written, because their entries and the lambda below copy
        // this path into the INI file. The database itself is created at the end.
        m_database = path(QStringLiteral("source.sqlite"));
        QString error;

        // The drivers the driver manager would use (ODBCSYSINI, else its own
        // /etc) plus the SQLite driver under other names; no system data
        // sources, so the list holds exactly the user ones below.
        const QString systemDir = path(QStringLiteral("system"));
        QVERIFY(QDir().mkpath(systemDir));
        // Has to be read before ODBCSYSINI is pointed at systemDir below, or the test would look
        // for the drivers in its own folder. With the variable unset, the file read is
        // /etc/odbcinst.ini.
        const QString machineDir = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
        // The machine's own driver list is kept because the plain sources need its SQLite3 entry.
        // The three added sections load the same library, so only the driver's name differs, and
        // that name is what the page's controls react to.
        QByteArray drivers = readAll(machineDir + QStringLiteral("/odbcinst.ini")).toUtf8();
        for (const char* name : {"Oracle Test Driver", "IBM DB2 Test Driver", "Firebird Test Driver"})
            drivers += QByteArray("\n[") + name + "]\nDescription=SQLite3 in disguise\nDriver=libsqlite3odbc.so\n";
        QVERIFY(writeFile(systemDir + QStringLiteral("/odbcinst.ini"), drivers));
        // An empty file on purpose: the driver manager finds a system list with no entries, and
        // the machine's own sources can't get into the combo box, whose exact content
        // controlsAndFields compares.
        QVERIFY(writeFile(systemDir + QStringLiteral("/odbc.ini"), QByteArray()));
        qputenv("ODBCSYSINI", QFile::encodeName(systemDir));

        // Builds the keys of a source that names one of the renamed drivers but opens the common
        // database, so that Next really connects, as db2AdvancedDialogAndLogicalFilesPath needs.
        const auto disguised = [this](const char* driver) {
            return HolliskTest::OdbcIni::Keys{{QStringLiteral("Driver"), QLatin1String(driver)},
                                              {QStringLiteral("Database"), m_database}};
        };
        // Eight sources, added in an order that differs from the sorted one the page must show.
        // Changing their number or names also means changing the list in controlsAndFields and the
        // count of 9 in newDataSourceJoinsTheList.
        HolliskTest::OdbcIni user(m_dir.path());
        user.addSqlite(QStringLiteral("Source DB"), m_database);
        user.addSqlite(QStringLiteral("beta lower"), m_database);
        user.add(QStringLiteral("Ora Source"), disguised("Oracle Test Driver"));
        user.add(QStringLiteral("Db2 Source"), disguised("IBM DB2 Test Driver"));
        user.add(QStringLiteral("Fb Source"), disguised("Firebird Test Driver"));
        user.addSqlite(QStringLiteral("Bad/Name"), m_database);
        // Neither this folder nor the notes.sqlite of the next source exists yet.
        // failedConnectionStaysAndConnectsAgain relies on that and makes the files itself.
        user.addSqlite(QStringLiteral("Missing Dir"), path(QStringLiteral("absent/later.sqlite")));
        user.addSqlite(QStringLiteral("Not A Database"), path(QStringLiteral("notes.sqlite")));
        QVERIFY(user.install(&error));
        // Kept for newDataSourceJoinsTheList, which appends a section to this file while a wizard
        // is open.
        m_userIni = user.path();
        // unixODBC reads where its files are at the first call: the database is
        // made after the variables are set.
        QVERIFY2(HolliskTest::createSqliteDatabase(
                     m_database,
                     {
                         QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, note TEXT)"),
                         QStringLiteral("CREATE TABLE customers (id INTEGER PRIMARY KEY)"),
                         QStringLiteral("CREATE VIEW order_view AS SELECT id FROM orders"),
                         QStringLiteral("CREATE TRIGGER orders_touch AFTER INSERT ON orders BEGIN SELECT 1; END"),
                     },
                     &error),
                 qPrintable(error));

        // This file names a database as well, so it can be connected to. The Oracle and DB2 files
        // below name only a driver, which is enough for the tests that look at the button and its
        // dialogs without pressing Next.
        QVERIFY(writeFile(path(QStringLiteral("sqlite.dsn")),
                          "[ODBC]\nDRIVER=SQLite3\nDatabase=" + QFile::encodeName(m_database) + "\n"));
        QVERIFY(writeFile(path(QStringLiteral("oracle.dsn")), "[ODBC]\nDRIVER=Oracle Test Driver\n"));
        QVERIFY(writeFile(path(QStringLiteral("db2.dsn")), "[ODBC]\nDRIVER=IBM DB2 Test Driver\n"));
    }

    // Each test starts on page 1 with "Source DB", the user "tester" and kPassword, and so only
    // has to change what it is about. The project folder is entered on the welcome page before
    // next(), as the log and the project file are looked for there.
    void init()
    {
        m_user = std::make_unique<ScriptedUser>();
        m_scope = std::make_unique<ScriptedUserScope>(*m_user);
        m_wizard = std::make_unique<Hollisk>();
        m_project = path(QStringLiteral("project%1").arg(++m_projectCount));
        m_wizard->getWelcomePage()->projectDirEdit()->setText(m_project);
        m_wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        selectSource(QStringLiteral("Source DB"));
        page()->userNameEdit->setText(QStringLiteral("tester"));
        page()->passwordEdit->setText(kPassword);
        // Drops whatever was recorded on the way to the page, so that the tests can compare exact
        // counts of boxes starting from zero.
        m_user->shown.clear();
    }

    // The reverse of init(): the wizard goes while its scripted user is still in place, and the
    // scope goes before the user it was built on.
    void cleanup()
    {
        m_wizard.reset();
        m_scope.reset();
        m_user.reset();
    }

    void controlsAndFields()
    {
        SourceDbPage* p = page();
        QComboBox* combo = p->sysDsnComboBox;
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // Case-sensitive order: capitals before lower case.
        QCOMPARE(names, (QStringList{QStringLiteral("Bad/Name"), QStringLiteral("Db2 Source"),
                                     QStringLiteral("Fb Source"), QStringLiteral("Missing Dir"),
                                     QStringLiteral("Not A Database"), QStringLiteral("Ora Source"),
                                     QStringLiteral("Source DB"), QStringLiteral("beta lower")}));
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->objectName(), QStringLiteral("src_sys_dsn_dropdown"));
        QCOMPARE(p->userNameEdit->objectName(), QStringLiteral("src_usr_name_field"));
        QCOMPARE(p->passwordEdit->objectName(), QStringLiteral("src_usr_pass_field"));
        QCOMPARE(p->passwordEdit->echoMode(), QLineEdit::Password);
        QVERIFY(p->driverEdit->isReadOnly());
        QCOMPARE(p->driverEdit->text(), QStringLiteral("SQLite3"));
        QVERIFY(p->bitnessLabel->text().startsWith(QStringLiteral("This is a 64-bit version of Dunmere")));
        QVERIFY(p->bitnessLabel->text().endsWith(
            QStringLiteral("Please use a 32-bit version of Dunmere to work with 32-bit ODBC drivers.")));
        QCOMPARE(p->advancedButton->text(), QStringLiteral("Advanced..."));

        // User/system data source chosen at first; the file controls are off.
        QVERIFY(p->sysDsnRadio->isChecked());
        QVERIFY(!p->fileDsnRadio->isChecked());
        QVERIFY(!p->fileDsnEdit->isEnabled());
        QVERIFY(!p->browseDsnFileButton->isEnabled());
        QVERIFY(p->userNameEdit->isEnabled() && p->passwordEdit->isEnabled());
        // isHidden() is true only if the widget itself was hidden, while !isVisible() would also
        // hold if merely a parent were not shown.
        QVERIFY(p->advancedButton->isHidden());
        QVERIFY(p->fbDialectEdit->isHidden());
        QVERIFY(!p->newDsnButton->isVisible());
        QVERIFY(!p->sysDsnCheckBox->isVisible());

        // The fields the rest of the wizard reads.
        QCOMPARE(m_wizard->field(QStringLiteral("SOURCEDATABASE_DSN")).toString(), QStringLiteral("Source DB"));
        QCOMPARE(m_wizard->field(QStringLiteral("srcSystemDsnCheck")).toBool(), true);
        QCOMPARE(m_wizard->field(QStringLiteral("SOURCEDATABASE_USERNAME")).toString(), QStringLiteral("tester"));
        // The value is set in the control and read back through the wizard field, which shows that
        // the field is bound to this control. The dialect below works the same way although its
        // edit is hidden for this source.
        p->savePasswordCheckBox->setChecked(true);
        QCOMPARE(m_wizard->field(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD")).toBool(), true);
        p->fbDialectEdit->setText(QStringLiteral("3"));
        QCOMPARE(m_wizard->field(QStringLiteral("FB_DIALECT")).toString(), QStringLiteral("3"));
        // The dialect takes 0 to 10 only.
        p->fbDialectEdit->setText(QStringLiteral("10"));
        // setText() bypasses the validator, so 42 does end up in the edit below and only
        // hasAcceptableInput() tells it apart. 10 is the upper end of the range and must still be
        // accepted.
        QVERIFY(p->fbDialectEdit->hasAcceptableInput());
        p->fbDialectEdit->setText(QStringLiteral("42"));
        QVERIFY(!p->fbDialectEdit->hasAcceptableInput());
        QCOMPARE(p->getDsn(), QStringLiteral("Source DB"));
    }

    // Follows the choice from the list to a file and back. At each stage the enabled controls, the
    // srcSystemDsnCheck field and the Next button have to agree with the radio button.
    void fileSourceChoiceAndCompleteness()
    {
        SourceDbPage* p = page();
        QAbstractButton* next = m_wizard->button(QWizard::NextButton);
        QVERIFY(next->isEnabled());
        p->fileDsnRadio->click();
        QVERIFY(!p->sysDsnComboBox->isEnabled());
        QVERIFY(!p->driverEdit->isEnabled());
        QVERIFY(p->fileDsnEdit->isEnabled());
        QVERIFY(p->browseDsnFileButton->isEnabled());
        QVERIFY(p->userNameEdit->isEnabled());
        // No file yet: not complete, Next is off.
        QVERIFY(!p->isComplete());
        // QWizard updates the button when the page emits completeChanged(), so this checks the
        // signal as well; isComplete() alone could be right while the button still showed the old
        // state.
        QVERIFY(!next->isEnabled());
        QCOMPARE(m_wizard->field(QStringLiteral("srcSystemDsnCheck")).toBool(), false);

        // The browse button offers .dsn files and fills the edit.
        m_user->chosenPath = path(QStringLiteral("sqlite.dsn"));
        // The scripted user answers the file dialog with chosenPath and records its caption and
        // filter. Filling the edit must be enough to make the page complete again, without typing.
        p->browseDsnFileButton->click();
        QCOMPARE(m_user->choosers.size(), 1);
        QCOMPARE(m_user->choosers.first().caption, QStringLiteral("get DSN file"));
        QCOMPARE(m_user->choosers.first().filter, QStringLiteral("DSN file (*.dsn);;All Files (*)"));
        QCOMPARE(p->fileDsnEdit->text(), path(QStringLiteral("sqlite.dsn")));
        QVERIFY(p->isComplete());
        QVERIFY(next->isEnabled());
        // With the file choice active getDsn() returns the path from the edit; with the list
        // active it returns the source's name, as controlsAndFields checks.
        QCOMPARE(p->getDsn(), path(QStringLiteral("sqlite.dsn")));

        // Back to the list.
        p->sysDsnRadio->click();
        QVERIFY(p->sysDsnComboBox->isEnabled());
        QVERIFY(!p->fileDsnEdit->isEnabled());
        QCOMPARE(m_wizard->field(QStringLiteral("srcSystemDsnCheck")).toBool(), true);
    }

    // The driver name alone decides what is shown: Firebird brings the dialect edit, Oracle and
    // DB2 bring the advanced button, and plain SQLite brings neither.
    void driverDisplay_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("dialect");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("sqlite") << "Source DB"
                                << "SQLite3" << false << false;
        QTest::newRow("oracle") << "Ora Source"
                                << "Oracle Test Driver" << false << true;
        QTest::newRow("db2") << "Db2 Source"
                             << "IBM DB2 Test Driver" << false << true;
        QTest::newRow("firebird") << "Fb Source"
                                  << "Firebird Test Driver" << true << false;
    }

    void driverDisplay()
    {
        QFETCH(QString, source);
        QFETCH(QString, driver);
        QFETCH(bool, dialect);
        QFETCH(bool, advanced);
        // Goes through the Firebird source first because init() already chose "Source DB":
        // choosing it again would change nothing and test nothing. It also shows that the dialect
        // controls disappear again when another driver follows.
        selectSource(QStringLiteral("Fb Source"));
        selectSource(source);
        QCOMPARE(page()->driverEdit->text(), driver);
        QCOMPARE(page()->fbDialectEdit->isVisible(), dialect);
        QCOMPARE(page()->fbDialectLabel->isVisible(), dialect);
        QCOMPARE(page()->advancedButton->isVisible(), advanced);
    }

    // The expected text keeps the DRIVER key and up to three words after the equals sign. In the
    // first row the words are "Oracle", "19" and "ODBC", and the fourth is cut off. A line break
    // separates words just as a space does, so the second row runs into the Database line and
    // keeps its final line break. The key is matched in capitals only.
    void driverOfFileSource_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three words") << QByteArray("[ODBC]\nDRIVER=Oracle 19 ODBC driver\n") << "DRIVER=Oracle 19 ODBC";
        QTest::newRow("runs onto the next line")
            << QByteArray("[ODBC]\nDRIVER = SQLite3\nDatabase=/x\n") << "DRIVER = SQLite3\nDatabase=/x\n";
        QTest::newRow("other letter case") << QByteArray("[ODBC]\nDriver=Oracle\n") << "";
        QTest::newRow("no driver line") << QByteArray("[ODBC]\nDatabase=/x\n") << "";
    }

    void driverOfFileSource()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("case.dsn"));
        // Every row writes the same file; the default mode replaces the content of the row before.
        QVERIFY(writeFile(file, content));
        QCOMPARE(SourceDbPage::getDriverFromDsnFile(file), expected);
        // A file that doesn't exist and a null path both give empty text, the same answer as for a
        // file without a driver line.
        QVERIFY(SourceDbPage::getDriverFromDsnFile(path(QStringLiteral("missing.dsn"))).isEmpty());
        QVERIFY(SourceDbPage::getDriverFromDsnFile(QString()).isEmpty());
    }

    // The option goes from ALL to DBA on the first accept, stays DBA through the cancelled dialog
    // although ALL was picked there, and becomes ALL when the file source's dialog is accepted.
    // The recorded text of each box is the value the dialog was opened with.
    void oracleAdvancedDialog()
    {
        selectSource(QStringLiteral("Ora Source"));
        m_wizard->getOptionManager()->setOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW"), QStringLiteral("ALL"));
        page()->advancedButton->click();
        QCOMPARE(m_user->shown.size(), 1);
        QCOMPARE(m_user->shown.first().kind, QStringLiteral("oracle"));
        QCOMPARE(m_user->shown.first().text, QStringLiteral("ALL")); // preset from the catalogue
        QCOMPARE(option("ORACLE_SYSTEM_VIEW"), QStringLiteral("DBA"));

        // Cancel leaves the choice; the next opening is preset with it.
        m_user->acceptDialogs = false;
        // Differs from the stored DBA on purpose: if a cancelled dialog were applied after all,
        // the comparison below would notice it.
        m_user->oracleView = QStringLiteral("ALL");
        page()->advancedButton->click();
        QCOMPARE(m_user->shown.size(), 2);
        QCOMPARE(m_user->shown.last().text, QStringLiteral("DBA"));
        QCOMPARE(option("ORACLE_SYSTEM_VIEW"), QStringLiteral("DBA"));

        // A file data source naming an Oracle driver opens the same dialog;
        // one naming a DB2 driver shows the button, which opens nothing.
        m_user->acceptDialogs = true;
        chooseFileSource(path(QStringLiteral("oracle.dsn")));
        QVERIFY(page()->advancedButton->isVisible());
        page()->advancedButton->click();
        QCOMPARE(m_user->shown.size(), 3);
        QCOMPARE(m_user->shown.last().kind, QStringLiteral("oracle"));
        QCOMPARE(option("ORACLE_SYSTEM_VIEW"), QStringLiteral("ALL"));
        chooseFileSource(path(QStringLiteral("db2.dsn")));
        QVERIFY(page()->advancedButton->isVisible());
        page()->advancedButton->click();
        // The count is still 3 after the click, so no box and no dialog opened for the DB2 file.
        QCOMPARE(m_user->shown.size(), 3);
        // A file without a driver line hides the button.
        chooseFileSource(path(QStringLiteral("missing.dsn")));
        QVERIFY(!page()->advancedButton->isVisible());
    }

    // The path lives on the page until Next: the dialog is preset from it and writes back to it
    // when accepted. The space in the new path shows that it is kept as one value.
    void db2AdvancedDialogAndLogicalFilesPath()
    {
        selectSource(QStringLiteral("Db2 Source"));
        page()->setLogicalFilesPath(QStringLiteral("/old/lib"));
        m_user->db2Path = QStringLiteral("/new/lib files");
        page()->advancedButton->click();
        QCOMPARE(m_user->shown.size(), 1);
        QCOMPARE(m_user->shown.first().kind, QStringLiteral("db2"));
        QCOMPARE(m_user->shown.first().text, QStringLiteral("/old/lib"));
        QCOMPARE(page()->logicalFilesPath(), QStringLiteral("/new/lib files"));

        m_user->acceptDialogs = false;
        m_user->db2Path = QStringLiteral("/ignored");
        page()->advancedButton->click();
        QCOMPARE(page()->logicalFilesPath(), QStringLiteral("/new/lib files"));

        // Next hands the path to the catalogue, also when nothing is read again.
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QCOMPARE(option("LOGICAL_FILES_PATH"), QStringLiteral("/new/lib files"));
        m_wizard->back();
        page()->setLogicalFilesPath(QStringLiteral("/third"));
        // Source and login are the same as at the first Next, so the earlier reading can be kept,
        // yet the changed path must still reach the option manager.
        m_wizard->next();
        QCOMPARE(option("LOGICAL_FILES_PATH"), QStringLiteral("/third"));
    }

    // The normal case in full: the progress dialog, the steps, the objects read, the options and
    // the log. Both watchers are created before next(), because the whole reading takes place
    // inside that call.
    void nextReadsTheSource()
    {
        DebugCapture debug;
        ProgressWatcher progress;
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QVERIFY2(m_user->shown.isEmpty(), qPrintable(m_user->allText()));

        QCOMPARE(progress.dialogsShown, 1);
        QVERIFY(progress.wasWindowModal);
        QCOMPARE(progress.windowTitle, QStringLiteral("Connection Dialog"));
        QCOMPARE(progress.parent, static_cast<QWidget*>(page()));
        QCOMPARE(progress.minimumWidth, 320);
        QCOMPARE(progress.maximum, 8);
        QVERIFY(!progress.hasCancelButton);
        // The complete list is compared, so an extra, repeated or reordered step fails as well.
        // The values go from 5 straight to 7, and 8, the maximum, still carries the label of step
        // 7.
        const QList<Step> expected = {
            {0, QStringLiteral("Retrieving connection options...")},
            {1, QStringLiteral("Checking previous connection...")},
            {2, QStringLiteral("Connecting...")},
            {3, QStringLiteral("Getting database info...")},
            {4, QStringLiteral("Getting database objects...")},
            {5, QStringLiteral("Building object trees...")},
            {7, QStringLiteral("Disconnecting...")},
            {8, QStringLiteral("Disconnecting...")},
        };
        QCOMPARE(progress.steps, expected);

        // The connection is already closed here, while the name, the user and the tables can still
        // be asked for: the results outlive the connection.
        QVERIFY(!informer()->isConnected());
        QCOMPARE(informer()->getDbmsName(), QStringLiteral("SQLite"));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
        QVERIFY(tablesRead().contains(QStringLiteral("customers")));
        // "0" stands for a source chosen from the list; fileSourceByAbsolutePath expects "1" for a
        // file.
        QCOMPARE(option("SOURCEDATABASE_DSN_TYPE"), QStringLiteral("0"));
        QCOMPARE(informer()->getConnectionUsername(), QStringLiteral("tester"));

        const QString log = readAll(m_project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.contains(QStringLiteral("SQL_DBMS_NAME: SQLite")));
        QVERIFY(log.contains(QStringLiteral("Data type: Tables")));
        QVERIFY(log.contains(QStringLiteral("orders")));
        // The password shows up nowhere.
        QVERIFY(!log.contains(kPassword));
        QVERIFY(!debug.all().contains(kPassword));
        // Proves that debug output was captured at all; without it, the absence of the password
        // above would say nothing.
        QVERIFY(debug.all().contains(QStringLiteral("Connecting:")));
    }

    // Checks what makes a reading outdated, by counting progress dialogs: 1 after the first Next,
    // still 1 with unchanged values, then 2, 3 and 4 after a new password, a new Oracle view
    // family and a new project folder. A further value the reading depends on would need its own
    // step here.
    void unchangedNextKeepsTheReadingAndItsLog()
    {
        ProgressWatcher progress;
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QCOMPARE(progress.dialogsShown, 1);
        const QString logPath = m_project + QStringLiteral("/dbinfo.log");
        // A line the application wouldn't write itself. If the log were written anew it would be
        // gone, even if the new log otherwise had the same content.
        QVERIFY(writeFile(logPath, "marker line of the test\n", QIODevice::Append));

        // Back and Next with the same values: no reading, the log stays whole.
        m_wizard->back();
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QCOMPARE(progress.dialogsShown, 1);
        QVERIFY(readAll(logPath).endsWith(QStringLiteral("marker line of the test\n")));
        QVERIFY(readAll(logPath).contains(QStringLiteral("SQL_DBMS_NAME: SQLite")));

        // Another password reads again, with a new log.
        m_wizard->back();
        // SQLite has no logins, so the changed password still connects; only the fact that the
        // value changed causes the new reading.
        page()->passwordEdit->setText(kPassword + QStringLiteral("-2"));
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QCOMPARE(progress.dialogsShown, 2);
        QVERIFY(!readAll(logPath).contains(QStringLiteral("marker line of the test")));

        // So does another Oracle view family (the queries depend on it).
        m_wizard->back();
        m_wizard->getOptionManager()->setOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW"), QStringLiteral("DBA"));
        m_wizard->next();
        QCOMPARE(progress.dialogsShown, 3);

        // And another project directory: its dbinfo.log belongs to the reading.
        m_wizard->back();
        // Two steps back lead from page 2 over the source page to the welcome page, where the
        // folder is entered, and the two next() calls return the same way.
        m_wizard->back();
        const QString other = m_project + QStringLiteral("-other");
        m_wizard->getWelcomePage()->projectDirEdit()->setText(other);
        m_wizard->next();
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QCOMPARE(progress.dialogsShown, 4);
        QVERIFY(readAll(other + QStringLiteral("/dbinfo.log")).contains(QStringLiteral("SQL_DBMS_NAME: SQLite")));
    }

    void forbiddenCharacterInName()
    {
        ProgressWatcher progress;
        selectSource(QStringLiteral("Bad/Name"));
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        QVERIFY(!page()->getValidationResult());
        QCOMPARE(m_user->shown.size(), 1);
        QCOMPARE(m_user->shown.first().kind, QStringLiteral("message"));
        QCOMPARE(m_user->shown.first().icon, QMessageBox::Warning);
        QCOMPARE(m_user->shown.first().title, QStringLiteral("DSN Notice"));
        QCOMPARE(m_user->shown.first().text, QStringLiteral("Specified ODBC name contain forbidden character - \"/\" "
                                                            "\nPlease remove \"/\" character from ODBC name"));
        // Nothing was started or connected.
        QCOMPARE(progress.dialogsShown, 0);
        QVERIFY(!QFile::exists(m_project + QStringLiteral("/dbinfo.log")));
        QVERIFY(informer()->getConnectionDSN().isEmpty());

        // Another name goes on at once.
        selectSource(QStringLiteral("Source DB"));
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QCOMPARE(progress.dialogsShown, 1);
    }

    // The informer reports the full path as its source, not just a file name, and the Database
    // line inside the file leads to the same tables as "Source DB".
    void fileSourceByAbsolutePath()
    {
        chooseFileSource(path(QStringLiteral("sqlite.dsn")));
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QCOMPARE(option("SOURCEDATABASE_DSN_TYPE"), QStringLiteral("1"));
        QCOMPARE(informer()->getConnectionDSN(), path(QStringLiteral("sqlite.dsn")));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
    }

    // A source that is no database stays on the page with the reason, and
    // is read once a database is there.
    void failedConnectionStaysAndConnectsAgain_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << QStringLiteral("Missing Dir") << QStringLiteral("absent/later.sqlite")
                                      << QByteArray() << QStringLiteral("does not exist");
        // The text is 30 bytes long and repeated 200 times, which makes 6000 bytes, well beyond
        // SQLite's 100-byte file header. The file is thus refused for its content, not for being
        // too short.
        QTest::newRow("text file") << QStringLiteral("Not A Database") << QStringLiteral("notes.sqlite")
                                   << QByteArray("Shopping list:\n- milk\n- bread\n").repeated(200)
                                   << QStringLiteral("file is not a database");
    }

    void failedConnectionStaysAndConnectsAgain()
    {
        QFETCH(QString, source);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString database = path(file);
        if (!content.isEmpty())
            QVERIFY(writeFile(database, content));
        ProgressWatcher progress;
        selectSource(source);
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        QVERIFY(!page()->getValidationResult());
        QVERIFY(!m_user->shown.isEmpty());
        // Only the last box is checked for title and reason, since others may come before it, as
        // the PostgreSQL tests show with two boxes for one failure.
        QCOMPARE(m_user->shown.last().title, QStringLiteral("Connection Error"));
        QCOMPARE(m_user->shown.last().icon, QMessageBox::Critical);
        QVERIFY2(m_user->shown.last().text.contains(reason), qPrintable(m_user->allText()));
        QVERIFY(!m_user->allText().contains(kPassword));
        // Nothing was made or changed in the file's place.
        if (content.isEmpty())
            QVERIFY(!QFile::exists(database));
        else
            QCOMPARE(readAll(database).toUtf8(), content);
        // After step 3 the bar jumps to 8: nothing is read, so 4, 5 and 7 must not appear, but the
        // dialog still reaches its maximum.
        const QList<Step> expected = {
            {0, QStringLiteral("Retrieving connection options...")},
            {1, QStringLiteral("Checking previous connection...")},
            {2, QStringLiteral("Connecting...")},
            {3, QStringLiteral("Getting database info...")},
            {8, QStringLiteral("Disconnecting...")},
        };
        QCOMPARE(progress.steps, expected);
        // No source may be remembered after a failure. Otherwise the next Next, with the same
        // values, could be taken for an unchanged reading and skip connecting.
        QVERIFY(informer()->getConnectionDSN().isEmpty());
        QVERIFY(!informer()->isConnected());

        // Once the database is there, the same values connect again.
        QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        QString error;
        QVERIFY2(
            HolliskTest::createSqliteDatabase(database, {QStringLiteral("CREATE TABLE later (id INTEGER)")}, &error),
            qPrintable(error));
        m_user->shown.clear();
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QCOMPARE(progress.dialogsShown, 2);
        // Compared as a whole list, not with contains(), so nothing from an earlier reading or
        // another database can be left among the tables.
        QCOMPARE(tablesRead(), QStringList{QStringLiteral("later")});
    }

    // The first row breaks off inside a closing tag and is not well-formed. The second is
    // well-formed XML whose schema list tries to close a quoted string and drop a table, so it
    // passes the parser and has to be handled as plain data.
    void projectFileIsCheckedNeverRun_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside"); // broken: renamed aside, with the user told
        QTest::newRow("broken body") << QByteArray("<DatabaseInfo><SystemSchemas>SYS; SYSTEM</Datab") << true;
        QTest::newRow("SQL in the list")
            << QByteArray("<DatabaseInfo><SystemSchemas>x'); DROP TABLE orders; --</SystemSchemas></DatabaseInfo>")
            << false;
    }

    void projectFileIsCheckedNeverRun()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        QVERIFY(QDir().mkpath(m_project));
        QVERIFY(writeFile(m_project + QStringLiteral("/dunmere.xml"), content));
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
        // The table is still there: the list's text never ran as SQL.
        QString error;
        // Asks over a separate connection, because the list read by the wizard could still name a
        // table that has been dropped since. The SELECT fails if orders is gone.
        QVERIFY2(HolliskTest::runStatements(QStringLiteral("DSN=Source DB"), {QStringLiteral("SELECT id FROM orders")},
                                            &error),
                 qPrintable(error));
        const QString kept =
            m_project + (setAside ? QStringLiteral("/dunmere.xml.broken") : QStringLiteral("/dunmere.xml"));
        // In both cases the file's content must survive unchanged: the broken one under the name
        // dunmere.xml.broken, the other in its old place.
        QCOMPARE(readAll(kept).toUtf8(), content);
        QCOMPARE(m_user->shown.size(), setAside ? 1 : 0);
        if (setAside)
            QVERIFY(m_user->shown.first().text.contains(QStringLiteral("not well-formed XML")));
    }

    // Puts settings into the page and collects them again, expecting the same values. The list
    // entry and the file are both set although only one is in use, so the unused one must survive
    // too.
    void settingsGoIntoTheControls()
    {
        Hollisk::SourceSettings stored;
        stored.systemDsn = false;
        stored.dsn = QStringLiteral("Ora Source");
        stored.dsnFile = path(QStringLiteral("oracle.dsn"));
        stored.user = QStringLiteral("scott");
        stored.fbDialect = QStringLiteral("1");
        stored.logicalFilesPath = QStringLiteral("/lib files");
        stored.savePassword = false;
        stored.password = QStringLiteral("from-store");
        m_wizard->applySourceSettings(stored);
        SourceDbPage* p = page();
        // The file choice is clicked, so the page's own reactions ran.
        QVERIFY(p->fileDsnRadio->isChecked());
        QVERIFY(p->fileDsnEdit->isEnabled());
        QVERIFY(!p->sysDsnComboBox->isEnabled());
        QVERIFY(p->advancedButton->isVisible());
        QCOMPARE(p->sysDsnComboBox->currentText(), QStringLiteral("Ora Source"));
        QCOMPARE(p->userNameEdit->text(), QStringLiteral("scott"));
        QCOMPARE(m_wizard->getDsnPass(), QStringLiteral("from-store"));

        const Hollisk::SourceSettings collected = m_wizard->collectSourceSettings();
        QCOMPARE(collected.systemDsn, false);
        QCOMPARE(collected.dsn, stored.dsn);
        QCOMPARE(collected.dsnFile, stored.dsnFile);
        QCOMPARE(collected.user, stored.user);
        QCOMPARE(collected.fbDialect, stored.fbDialect);
        QCOMPARE(collected.logicalFilesPath, stored.logicalFilesPath);
        // The save choice and the password are collected separately: switching saving off doesn't
        // empty the password here. Whether it reaches the engine's option is the subject of
        // passwordForTheEngineOnlyWhenSaved.
        QCOMPARE(collected.savePassword, false);
        QCOMPARE(collected.password, stored.password);

        // A data source that is no longer configured leaves the list as it is;
        // the rest is still filled in.
        stored.systemDsn = true;
        stored.dsn = QStringLiteral("Gone DB");
        // Changed together with the unknown source, so the check on "adams" proves that the
        // settings after the name were still applied and not dropped with it.
        stored.user = QStringLiteral("adams");
        m_wizard->applySourceSettings(stored);
        QVERIFY(p->sysDsnRadio->isChecked());
        QCOMPARE(p->sysDsnComboBox->currentText(), QStringLiteral("Ora Source"));
        QCOMPARE(p->userNameEdit->text(), QStringLiteral("adams"));
    }

    // Saves first with the box ticked and then without it, in this order, so that the second call
    // has to remove a password that is really there and not merely refrain from writing one.
    void passwordForTheEngineOnlyWhenSaved()
    {
        page()->savePasswordCheckBox->setChecked(true);
        page()->saveSettings();
        QCOMPARE(option("SOURCEDATABASE_USERPASSWORD"), kPassword);
        page()->savePasswordCheckBox->setChecked(false);
        page()->saveSettings();
        QVERIFY(option("SOURCEDATABASE_USERPASSWORD").isEmpty());
    }

    // Last: it adds a data source to the user list.
    void newDataSourceJoinsTheList()
    {
        // No installer dialog is available here, so the installer's refusal is
        // shown; a data source added meanwhile still joins the list, in its place.
        QVERIFY(writeFile(m_userIni, "\n[Aaa First]\nDriver=SQLite3\nDatabase=" + QFile::encodeName(m_database) + "\n",
                          QIODevice::Append));
        // Must read the list again even though the installer failed. The appended section begins
        // with a line break so that its header starts on a line of its own, whatever the file
        // ended with.
        page()->createNewDSN();
        QVERIFY(m_user->titles().contains(QStringLiteral("DSN Creation Error Dialog")));
        // "Aaa First" sorts before "Bad/Name", so it belongs at index 0 and not at the end where
        // it was appended. It also becomes the current source, and the driver display follows it.
        QCOMPARE(page()->sysDsnComboBox->itemText(0), QStringLiteral("Aaa First"));
        QCOMPARE(page()->sysDsnComboBox->currentText(), QStringLiteral("Aaa First"));
        // The eight sources of initTestCase() and the new one.
        QCOMPARE(page()->sysDsnComboBox->count(), 9);
        QCOMPARE(page()->driverEdit->text(), QStringLiteral("SQLite3"));

        // Nothing new: the list stays as it is.
        page()->createNewDSN();
        QCOMPARE(page()->sysDsnComboBox->count(), 9);
    }
};

// Creates the application object and runs the slots, after calling initMain(). The .moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SourcePageSqliteTest)
#include "sourcepage_sqlite_test.moc"
