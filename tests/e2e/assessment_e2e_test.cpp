// A whole assessment on an X server (the test runs under
// tests/support/with-xvfb with the xcb platform): the real window is walked
// from the welcome page to the report page by pressing its buttons and filling
// its controls, against an SQLite file and the fixture's PostgreSQL server,
// with the engine stand-in next to the program. Checked afterwards: the files
// the run leaves in the project directory, what the report page asked the
// desktop to open (through a fake xdg-open first on PATH), and the settings
// file after Finish. A picture of every page is kept in the build tree for
// review.

#include "app/hollisk.h"
#include "app/modaldialogs.h"
#include "app/secretstore.h"
#include "app/wizardsettings.h"
#include "dbinfo/utf8environment.h"
#include "execution/qclickablelabel.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/reportpage.h"
#include "pages/sortablecombobox.h"
#include "pages/summarypage.h"
#include "pages/targetdbpage.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordinganswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

// Runs a checking helper and leaves the test when it failed.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace {

constexpr int kRunTimeoutMs = 60000;

// What the program printed on its debug output during a walk. A normal walk
// prints real warnings only: no debug lines, no reads of fields nobody registered.
class OutputCapture
{
public:
    OutputCapture()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&OutputCapture::handle);
    }
    ~OutputCapture() { qInstallMessageHandler(s_previous); }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Lines that are noise rather than a warning worth a user's attention.
    static QStringList noise()
    {
        QStringList found;
        for (const auto& [type, text] : std::as_const(s_lines)) {
            if (type == QtDebugMsg || type == QtInfoMsg || text.contains(QLatin1String("QWizard::field")))
                found << text;
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_lines.append({type, text});
        if (s_previous && type != QtDebugMsg && type != QtInfoMsg)
            s_previous(type, context, text);
    }
    static inline QList<std::pair<QtMsgType, QString>> s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

const QStringList kPageNames{QStringLiteral("0_welcome"),   QStringLiteral("1_source"),  QStringLiteral("2_target"),
                             QStringLiteral("3_objects"),   QStringLiteral("4_options"), QStringLiteral("5_summary"),
                             QStringLiteral("6_execution"), QStringLiteral("7_report")};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What one assessment needs that differs between the two sources.
struct Variant
{
    QString name; // screenshot prefix and, unless `golden` says otherwise, golden-file name
    QString golden;
    // What the user types on the welcome page, when not the project directory itself.
    QString typedProjectDir;
    QString dsn;
    QString user;
    QString password;
    QString target; // the technology chosen on the target page
    QString engineTarget; // what the window tells the engine
    QString summaryTotals;
    // The user terminates the run (the stand-in waits until killed).
    bool terminate = false;
};

// The SQLite source assessed for SQL Server, as three of the walks do.
Variant sqliteVariant(const QString& name)
{
    Variant variant;
    variant.name = name;
    variant.dsn = QStringLiteral("E2E SQLite");
    variant.target = QStringLiteral("Microsoft SQL Server");
    variant.engineTarget = QStringLiteral("MSSQL");
    variant.summaryTotals = QStringLiteral("2 table(s), 1 view(s)");
    return variant;
}

// The run's own folder, made before the application starts: Qt reads
// settings and looks for its runtime directory (else /tmp/runtime-<user>)
// while it starts.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/hollisk-e2e-XXXXXX"));
    return dir;
}

} // namespace

class AssessmentE2eTest : public QObject
{
    Q_OBJECT

public:
    static void initMain();

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void sqliteAssessment();
    void relativeProjectDirectory();
    void demoAssessment();
    void postgresAssessment();
    void mariaDbAssessment();
    void mariaDbWithoutDatabase();
    void terminatedAssessment();

private:
    void setUpMariaDb();
    void walk(const Variant& variant);
    void walkThrough(const Variant& variant);
    void terminateAndFinish(const QString& projectDir);
    QAbstractButton* namedButton(const char* name) const;
    void press(QAbstractButton* button);
    void pressNext(int expectedId);
    void chooseInCombo(QComboBox* combo, const QString& text);
    void typeInto(QLineEdit* edit, const QString& text);
    void screenshot(const QString& variant);
    void checkDunmereXml(const Variant& variant, const QString& projectDir);
    QStringList openedByDesktop() const;

    QTemporaryDir& m_dir = scratch();
    HolliskTest::PgServer m_server;
    HolliskTest::MariaDbServer m_maria;
    QString m_openedLog;
    // Qt starts xdg-open through a command line it splits at spaces.
    HolliskTest::ShortTemporaryDir m_fakeBin;
    // The SQLite databases, the demo's too: SQLite opens no file whose path is
    // longer than 504 bytes, and below the checkout's folder it grows with it.
    HolliskTest::ShortTemporaryDir m_databases;
    RecordingAnswers m_answers;
    MemorySecretStore m_secrets;
    SecretStore* m_previousStore = nullptr;
    std::unique_ptr<Hollisk> m_wizard;
};

void AssessmentE2eTest::initMain()
{
    // Before the application object and Qt Test's watchdog thread.
    Utf8Environment::settle();
    // A first start: no settings, a home of its own, with the data and caches
    // of the wizard and of the engine stand-in it starts.
    const QString home = scratch().filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch().path()));
}

void AssessmentE2eTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QFileInfo(home).isDir());

    // No desktop is running: the desktop services fall back to xdg-open, ours.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(name);
    m_openedLog = m_dir.filePath(QStringLiteral("opened.txt"));
    qputenv("HOLLISK_E2E_OPENED", QFile::encodeName(m_openedLog));
    QVERIFY2(m_fakeBin.isValid(), m_fakeBin.errorString().c_str());
    const QString fakeBin = QString::fromStdString(m_fakeBin.path());
    QVERIFY(QFile::copy(QStringLiteral(HOLLISK_E2E_FAKE_BIN "/xdg-open"), fakeBin + QStringLiteral("/xdg-open")));
    qputenv("PATH", QFile::encodeName(fakeBin) + ':' + qgetenv("PATH"));
    // The keyring of the machine is not ours to fill.
    m_previousStore = SecretStore::setCurrent(&m_secrets);

    // The sources, each with a small schema of its own. unixODBC reads its
    // files once, so every data source is listed before the first call.
    QVERIFY2(m_databases.isValid(), m_databases.errorString().c_str());
    const QString databases = QString::fromStdString(m_databases.path());
    HolliskTest::OdbcIni ini(m_dir.path());
    const QString sqliteFile = databases + QStringLiteral("/e2e.sqlite");
    ini.addSqlite(QStringLiteral("E2E SQLite"), sqliteFile);
    m_server = HolliskTest::PgServer::fromFixture();
    if (m_server.available) {
        // A database of its own, so other tests' schemas never show up in the golden file.
        HolliskTest::PgServer e2e = m_server;
        e2e.database = QStringLiteral("hollisk_e2e");
        ini.addPostgres(QStringLiteral("E2E PostgreSQL – données"), e2e);
    }
    m_maria = HolliskTest::MariaDbServer::fromFixture();
    if (m_maria.available) {
        ini.addMariaDb(QStringLiteral("E2E MariaDB Тест"), m_maria, QStringLiteral("hollisk_e2e"));
        ini.addMariaDb(QStringLiteral("E2E MariaDB No Database"), m_maria, QString());
    }
    QString error;
    QVERIFY2(ini.install(&error), qPrintable(error));

    // The README's demo data source, as a first-time user gets it.
    QProcess demo;
    QProcessEnvironment demoEnv = QProcessEnvironment::systemEnvironment();
    demoEnv.insert(QStringLiteral("HOME"), home);
    demoEnv.insert(QStringLiteral("XDG_DATA_HOME"), databases + QStringLiteral("/share"));
    demoEnv.insert(QStringLiteral("ODBCINI"), ini.path());
    demo.setProcessEnvironment(demoEnv);
    demo.start(QStringLiteral(HOLLISK_SOURCE_DIR "/scripts/demo-datasource"), {});
    QVERIFY(demo.waitForFinished(60000));
    QVERIFY2(demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0,
             demo.readAllStandardError().constData());

    QVERIFY2(HolliskTest::createSqliteDatabase(
                 sqliteFile,
                 {QStringLiteral("CREATE TABLE customers (id INTEGER PRIMARY KEY, name VARCHAR(80) NOT NULL)"),
                  QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER NOT NULL "
                                 "REFERENCES customers(id), total NUMERIC(10,2))"),
                  QStringLiteral("CREATE VIEW order_totals AS SELECT customer_id, SUM(total) AS total FROM orders "
                                 "GROUP BY customer_id"),
                  QStringLiteral("CREATE TRIGGER orders_check BEFORE INSERT ON orders BEGIN SELECT 1; END")},
                 &error),
             qPrintable(error));

    if (m_server.available) {
        const QString connection = QStringLiteral("Driver={PostgreSQL Unicode};Servername=%1;Port=%2;Database=%3;"
                                                  "UID=%4;PWD=%5");
        const QString admin =
            connection.arg(m_server.host).arg(m_server.port).arg(m_server.database, m_server.user, m_server.password);
        QVERIFY2(HolliskTest::runStatements(admin, {QStringLiteral("DROP DATABASE IF EXISTS hollisk_e2e")}, &error),
                 qPrintable(error));
        QVERIFY2(HolliskTest::runStatements(admin, {QStringLiteral("CREATE DATABASE hollisk_e2e")}, &error),
                 qPrintable(error));
        const QString owner = connection.arg(m_server.host)
                                  .arg(m_server.port)
                                  .arg(QStringLiteral("hollisk_e2e"), m_server.user, m_server.password);
        QVERIFY2(HolliskTest::runStatements(
                     owner,
                     {QStringLiteral("CREATE SCHEMA sales"),
                      QStringLiteral("CREATE TABLE sales.customers (id int PRIMARY KEY, name varchar(80) NOT NULL)"),
                      QStringLiteral("CREATE TABLE sales.orders (id int PRIMARY KEY, customer_id int REFERENCES "
                                     "sales.customers(id), total numeric(10,2))"),
                      QStringLiteral("CREATE VIEW sales.order_totals AS SELECT customer_id, sum(total) AS total "
                                     "FROM sales.orders GROUP BY customer_id"),
                      QStringLiteral("CREATE SEQUENCE sales.invoice_numbers"),
                      QStringLiteral("CREATE FUNCTION sales.add_tax(amount numeric) RETURNS numeric LANGUAGE sql "
                                     "AS 'SELECT amount * 1.19'")},
                     &error),
                 qPrintable(error));
    }
    if (m_maria.available)
        CHECKED(setUpMariaDb());
}

void AssessmentE2eTest::setUpMariaDb()
{
    QString error;
    // The user whose password holds ';' and '}' reads the e2e database only.
    QVERIFY2(HolliskTest::runStatements(
                 m_maria.connectionString(m_maria.database),
                 {QStringLiteral("DROP DATABASE IF EXISTS hollisk_e2e"), QStringLiteral("CREATE DATABASE hollisk_e2e"),
                  QStringLiteral("GRANT ALL PRIVILEGES ON hollisk_e2e.* TO '%1'@'127.0.0.1'").arg(m_maria.oddUser),
                  QStringLiteral("CREATE TABLE hollisk_e2e.customers (id int PRIMARY KEY, name varchar(80) NOT NULL)"),
                  QStringLiteral("CREATE TABLE hollisk_e2e.orders (id int PRIMARY KEY, customer_id int REFERENCES "
                                 "hollisk_e2e.customers(id), total decimal(10,2))"),
                  QStringLiteral("CREATE VIEW hollisk_e2e.order_totals AS SELECT customer_id, sum(total) AS total "
                                 "FROM hollisk_e2e.orders GROUP BY customer_id"),
                  QStringLiteral("CREATE PROCEDURE hollisk_e2e.close_orders() SELECT 1"),
                  QStringLiteral("CREATE FUNCTION hollisk_e2e.add_tax(amount decimal(10,2)) RETURNS decimal(10,2) "
                                 "DETERMINISTIC RETURN amount * 1.19"),
                  QStringLiteral("CREATE TRIGGER hollisk_e2e.orders_check BEFORE INSERT ON hollisk_e2e.orders "
                                 "FOR EACH ROW SET NEW.total = NEW.total")},
                 &error),
             qPrintable(error));
}

void AssessmentE2eTest::cleanup()
{
    m_wizard.reset();
    ModalDialogs::setHandler(nullptr);
}

QAbstractButton* AssessmentE2eTest::namedButton(const char* name) const
{
    return m_wizard->findChild<QAbstractButton*>(QLatin1String(name));
}

void AssessmentE2eTest::press(QAbstractButton* button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName() + button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void AssessmentE2eTest::pressNext(int expectedId)
{
    press(namedButton("main_next"));
    QVERIFY2(
        m_wizard->currentId() == expectedId,
        qPrintable(QStringLiteral("on page %1, messages:\n%2").arg(m_wizard->currentId()).arg(m_answers.describe())));
}

void AssessmentE2eTest::chooseInCombo(QComboBox* combo, const QString& text)
{
    // The keyboard, as a user picks an entry without opening the list; it reports the choice as activated.
    const int wanted = combo->findText(text);
    QVERIFY2(wanted >= 0, qPrintable(text));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int guard = 0; combo->currentIndex() < wanted && guard < combo->count(); ++guard)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), text);
}

void AssessmentE2eTest::typeInto(QLineEdit* edit, const QString& text)
{
    QVERIFY(edit && edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // A key event for each character, as an input method gives them:
    // keyClicks knows ASCII only, and a project path may hold any letter.
    for (const char32_t codePoint : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1), Qt::NoModifier);
    QCOMPARE(edit->text(), text);
}

void AssessmentE2eTest::screenshot(const QString& variant)
{
    QTest::qWait(200); // let the page settle and paint
    const QString dir = QStringLiteral(HOLLISK_E2E_SCREEN_DIR);
    QVERIFY(QDir().mkpath(dir));
    const QString path = QDir(dir).filePath(
        QStringLiteral("%1_%2.png").arg(variant, kPageNames.value(m_wizard->currentId(), QStringLiteral("unknown"))));
    QVERIFY2(m_wizard->grab().save(path), qPrintable(path));
}

QStringList AssessmentE2eTest::openedByDesktop() const
{
    const QString text = QString::fromUtf8(readAll(m_openedLog));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The project file against its golden copy; only what depends on the machine
// (driver and server versions, the file's place) is replaced first.
void AssessmentE2eTest::checkDunmereXml(const Variant& variant, const QString& projectDir)
{
    QString written = QString::fromUtf8(readAll(projectDir + QStringLiteral("/dunmere.xml")));
    QVERIFY(!written.isEmpty());
    for (const char* attribute :
         {"DbmsVersion", "MajorDbmsVersion", "MinorDbmsVersion", "DataDriverVersion", "ODBCVersion"}) {
        const QRegularExpression value(QStringLiteral("(\\b%1=\")[^\"]*(\")").arg(QLatin1String(attribute)));
        written.replace(value, QStringLiteral("\\1@VARIES@\\2"));
    }
    written.replace(QString::fromStdString(m_databases.path()), QStringLiteral("@DATABASEDIR@"));
    written.replace(m_dir.path(), QStringLiteral("@TESTDIR@"));
    const QString golden = variant.golden.isEmpty() ? variant.name : variant.golden;
    const QString goldenPath = QStringLiteral(HOLLISK_E2E_DATA_DIR "/%1_dunmere.xml").arg(golden);
    if (written != QString::fromUtf8(readAll(goldenPath))) {
        const QString actualPath = QStringLiteral(HOLLISK_E2E_SCREEN_DIR "/%1_dunmere.xml").arg(variant.name);
        QFile actual(actualPath);
        if (actual.open(QIODevice::WriteOnly))
            actual.write(written.toUtf8());
        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (normalised copy: %3)")
                             .arg(projectDir + QStringLiteral("/dunmere.xml"), goldenPath, actualPath)));
    }
}

void AssessmentE2eTest::walk(const Variant& variant)
{
    OutputCapture output;
    walkThrough(variant);
    const QStringList noise = OutputCapture::noise();
    QVERIFY2(noise.isEmpty(), qPrintable(QStringLiteral("%1 lines of noise, first: %2")
                                             .arg(noise.size())
                                             .arg(noise.mid(0, 5).join(QLatin1Char('\n')))));
}

void AssessmentE2eTest::walkThrough(const Variant& variant)
{
    QFile::remove(m_openedLog);
    m_answers = RecordingAnswers();
    ModalDialogs::setHandler(&m_answers);
    // The demo walk keeps the default project directory, as a first-time user would.
    QString projectDir = variant.name == QLatin1String("demo")
                             ? QDir::homePath() + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10")
                             : m_dir.filePath(variant.name + QStringLiteral(" project"));
    if (!variant.typedProjectDir.isEmpty())
        projectDir = QDir::cleanPath(QDir::current().absoluteFilePath(variant.typedProjectDir));
    const QString settingsPath = WizardSettings::filePath();
    QFile::remove(settingsPath);

    m_wizard = std::make_unique<Hollisk>();
    m_wizard->resize(995, 678);
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
    QCOMPARE(m_wizard->currentId(), 0);

    // Welcome: a new project directory.
    auto* projectEdit = m_wizard->findChild<QLineEdit*>(QStringLiteral("main_proj_dir_field"));
    const QString typedProjectDir = variant.typedProjectDir.isEmpty() ? projectDir : variant.typedProjectDir;
    if (projectEdit->text() != typedProjectDir)
        CHECKED(typeInto(projectEdit, typedProjectDir));
    CHECKED(screenshot(variant.name));
    CHECKED(pressNext(1));
    QCOMPARE(projectEdit->text(), projectDir);

    // Source: the data source and the login.
    CHECKED(chooseInCombo(m_wizard->findChild<QComboBox*>(QStringLiteral("src_sys_dsn_dropdown")), variant.dsn));
    auto* user = m_wizard->findChild<QLineEdit*>(QStringLiteral("src_usr_name_field"));
    if (variant.user.contains(QLatin1Char('\n'))) {
        // Pasted, line breaks and all: typing cannot put them there.
        user->setFocus();
        user->setText(variant.user);
    } else if (!variant.user.isEmpty()) {
        CHECKED(typeInto(user, variant.user));
    }
    if (!variant.password.isEmpty())
        CHECKED(typeInto(m_wizard->findChild<QLineEdit*>(QStringLiteral("src_usr_pass_field")), variant.password));
    CHECKED(screenshot(variant.name));
    CHECKED(pressNext(2));
    QVERIFY2(QFileInfo::exists(projectDir + QStringLiteral("/dbinfo.log")), qPrintable(projectDir));

    // Target.
    CHECKED(chooseInCombo(m_wizard->getTargetPage()->technologyComboBox, variant.target));
    CHECKED(screenshot(variant.name));
    CHECKED(pressNext(3));

    // Objects: everything into the target tree.
    CHECKED(press(namedButton("obj_sel_all")));
    CHECKED(screenshot(variant.name));
    CHECKED(pressNext(4));
    CHECKED(checkDunmereXml(variant, projectDir));

    // Options: a data size.
    CHECKED(typeInto(m_wizard->getOptionsPage()->dataSizeEdit, QStringLiteral("12")));
    CHECKED(screenshot(variant.name));
    CHECKED(pressNext(5));

    // Summary: the command line with the password masked, saved to a file.
    SummaryPage* summary = m_wizard->getSummaryPage();
    const QString commandLine = m_wizard->findChild<QTextEdit*>(QStringLiteral("sp_fld_cmd"))->toPlainText();
    QVERIFY2(commandLine.contains(QStringLiteral("/TARGET=") + variant.engineTarget), qPrintable(commandLine));
    QVERIFY2(commandLine.contains(variant.dsn), qPrintable(commandLine));
    if (!variant.password.isEmpty())
        QVERIFY2(!commandLine.contains(variant.password), qPrintable(commandLine));
    CHECKED(screenshot(variant.name));
    // The whole command line is in view: the box ends inside the page, and holds its text or scrolls.
    QTextEdit* commandBox = summary->commandLineBox;
    const QRect boxInPage(commandBox->mapTo(summary, QPoint(0, 0)), commandBox->size());
    QVERIFY2(summary->rect().contains(boxInPage), qPrintable(QStringLiteral("box %1,%2 %3x%4 in page %5x%6")
                                                                 .arg(boxInPage.x())
                                                                 .arg(boxInPage.y())
                                                                 .arg(boxInPage.width())
                                                                 .arg(boxInPage.height())
                                                                 .arg(summary->width())
                                                                 .arg(summary->height())));
    if (commandBox->document()->size().height() > commandBox->viewport()->height()) {
        // Taller than the room left: the rest is a scroll away.
        QScrollBar* bar = commandBox->verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QTextCursor end(commandBox->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(commandBox->viewport()->rect().contains(commandBox->cursorRect(end)));
        bar->setValue(bar->minimum());
    }
    CHECKED(press(summary->saveButton));
    QCOMPARE(m_answers.fileRequests.size(), 1);
    const QString savedSummary = m_answers.fileRequests.first().directory;
    QVERIFY2(QFileInfo(savedSummary)
                 .fileName()
                 .contains(QRegularExpression(
                     QStringLiteral("^command_line \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.txt$"))),
             qPrintable(savedSummary));
    QCOMPARE(QFileInfo(savedSummary).absolutePath(), projectDir);
    const QString summaryText = QString::fromUtf8(readAll(savedSummary));
    QVERIFY2(summaryText.startsWith(QStringLiteral("Source database: ") + variant.dsn + QLatin1Char('\n')),
             qPrintable(summaryText));
    QVERIFY2(summaryText.contains(QStringLiteral("Export command: ") + commandLine), qPrintable(summaryText));
    if (!variant.password.isEmpty()) {
        QVERIFY(!summaryText.contains(variant.password));
        QVERIFY2(commandLine.contains(QStringLiteral("***")), qPrintable(commandLine));
    }

    // Execution: the stand-in runs to its end.
    QCOMPARE(namedButton("main_next")->text(), QStringLiteral("Execute"));
    CHECKED(pressNext(6));
    ExecutionPage* execution = m_wizard->getExecutionPage();
    if (variant.terminate) {
        CHECKED(terminateAndFinish(projectDir));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(execution->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY(namedButton("main_next")->isVisible() && namedButton("main_next")->isEnabled());
    QCOMPARE(execution->getTotalSummary(), variant.summaryTotals);
    const QString log = m_wizard->findChild<QTextEdit*>(QStringLiteral("exec_log_wnd"))->toPlainText();
    QVERIFY2(log.contains(QStringLiteral("Assessment finished.")), qPrintable(log));
    if (!variant.password.isEmpty())
        QVERIFY2(!log.contains(variant.password), qPrintable(log));
    CHECKED(screenshot(variant.name));

    // The files of the run.
    const QString iniPath = projectDir + QStringLiteral("/dunmere_wzd.ini");
    QCOMPARE(QFileInfo(iniPath).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray ini = readAll(iniPath);
    QVERIFY(!ini.contains('\r'));
    for (const QByteArray& line : ini.split('\n')) {
        // Every line is a section, a key with its value, or empty: nothing a value smuggled in.
        QVERIFY2(line.isEmpty() || line.startsWith('[') || line.contains('='), line.constData());
        QVERIFY2(!line.startsWith("[Injected"), ini.constData());
    }
    if (!variant.password.isEmpty())
        QVERIFY(!ini.contains(variant.password.toUtf8()));
    const QString reportPath = projectDir + QStringLiteral("/Export/reports/MigrationAssessment_Report.html");
    const QString report = QString::fromUtf8(readAll(reportPath));
    QVERIFY2(report.contains(QStringLiteral("<h1>Migration assessment report</h1>")), qPrintable(reportPath));
    QVERIFY2(report.contains(QStringLiteral("Target: %1.").arg(variant.engineTarget)), qPrintable(report));
    const QString dbinfoLog = QString::fromUtf8(readAll(projectDir + QStringLiteral("/dbinfo.log")));
    QVERIFY2(dbinfoLog.contains(variant.dsn), qPrintable(dbinfoLog.left(2000)));
    if (!variant.password.isEmpty())
        QVERIFY(!dbinfoLog.contains(variant.password));

    // Report: the summary rows, and what the desktop was asked to open.
    CHECKED(pressNext(7));
    ReportPage* reportPage = m_wizard->getReportPage();
    // Looked at off the window's thread.
    QTRY_VERIFY(reportPage->reportLookedAt());
    QTableWidget* table = reportPage->summaryTable;
    QCOMPARE(table->item(3, 1)->text(), variant.summaryTotals);
    // Every row title fits on one line.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString title = table->item(row, 0)->text();
        QVERIFY2(QFontMetrics(table->item(row, 0)->font()).horizontalAdvance(title) < table->columnWidth(0) - 4,
                 qPrintable(title));
    }
    CHECKED(screenshot(variant.name));
    const QString reportUrl = QUrl::fromLocalFile(reportPath).toString(QUrl::FullyEncoded);
    const QString folderUrl = QUrl::fromLocalFile(QFileInfo(reportPath).absolutePath()).toString(QUrl::FullyEncoded);
    CHECKED(press(namedButton("fin_open_rep_button")));
    QTRY_COMPARE(openedByDesktop(), QStringList{reportUrl});
    CHECKED(press(namedButton("fin_show_fold_button")));
    QTRY_COMPARE(openedByDesktop(), (QStringList{reportUrl, folderUrl}));
    auto* link = m_wizard->findChild<QClickableLabel*>(QStringLiteral("fin_header_rep_link"));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QTRY_COMPARE(openedByDesktop(), (QStringList{reportUrl, folderUrl, reportUrl}));
    QTest::qWait(300); // one press opens once
    QCOMPARE(openedByDesktop().size(), 3);

    // Finish writes the settings; the password goes to the secret store only.
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(m_answers.describe()));
    CHECKED(press(namedButton("main_finish")));
    QTRY_VERIFY(!m_wizard->isVisible());
    const QByteArray settings = readAll(settingsPath);
    QVERIFY2(settings.contains("projectDir="), settings.constData());
    QVERIFY2(settings.contains(QByteArray("SOURCEDATABASE_DSN=") + variant.dsn.toUtf8()), settings.constData());
    if (!variant.password.isEmpty()) {
        QVERIFY2(!settings.contains(variant.password.toUtf8()), settings.constData());
        QCOMPARE(m_secrets.entries().value(QStringLiteral("SOURCEDATABASE_USERPASSWORD")), variant.password);
    }
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(m_answers.describe()));
}

// The user terminates the run: the bar stops short and says so, and the report
// page tells that no report was written instead of linking to none.
void AssessmentE2eTest::terminateAndFinish(const QString& projectDir)
{
    ExecutionPage* execution = m_wizard->getExecutionPage();
    auto* log = m_wizard->findChild<QTextEdit*>(QStringLiteral("exec_log_wnd"));
    QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(QStringLiteral("waiting until killed")), kRunTimeoutMs);
    CHECKED(press(namedButton("main_term")));
    QCOMPARE(execution->getStateStr(), ExecutionPage::kStateTerminated);
    QProgressBar* bar = execution->findChild<QProgressBar*>();
    QVERIFY(bar);
    QVERIFY2(bar->format().startsWith(QStringLiteral("Assessment process terminated")), qPrintable(bar->format()));
    QVERIFY2(!bar->text().contains(QStringLiteral("100")), qPrintable(bar->text()));
    QTRY_VERIFY(namedButton("main_next")->isVisible() && namedButton("main_next")->isEnabled());
    CHECKED(screenshot(QStringLiteral("terminated")));

    CHECKED(pressNext(7));
    ReportPage* reportPage = m_wizard->getReportPage();
    // Looked at off the window's thread.
    QTRY_VERIFY(reportPage->reportLookedAt());
    QVERIFY2(reportPage->introLabel->text().startsWith(
                 QStringLiteral("The assessment process was terminated by the user.\nNo report file was written")),
             qPrintable(reportPage->introLabel->text()));
    QVERIFY(!reportPage->headerReportLink->text().contains(QStringLiteral("<a ")));
    QVERIFY(!QFileInfo::exists(projectDir + QStringLiteral("/Export/reports/MigrationAssessment_Report.html")));
    CHECKED(screenshot(QStringLiteral("terminated")));
    CHECKED(press(namedButton("fin_open_rep_button")));
    QCOMPARE(m_answers.messages.size(), 1);
    QVERIFY(m_answers.messages.first().text.startsWith(
        QStringLiteral("A report was not generated as process was terminated by the user.")));
    QTest::qWait(300);
    QVERIFY(openedByDesktop().isEmpty());
    m_answers.messages.clear();
    CHECKED(press(namedButton("main_finish")));
    QTRY_VERIFY(!m_wizard->isVisible());
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(m_answers.describe()));
}

void AssessmentE2eTest::sqliteAssessment()
{
    Variant variant = sqliteVariant(QStringLiteral("sqlite"));
    // The file driver ignores the login; the name carries line breaks that must not reach the INI file as lines.
    variant.user = QStringLiteral("e2e\r\n[Injected]\r\nSOURCEDATABASE_DSN=elsewhere");
    walk(variant);
}

// A project directory typed relative to where the wizard was started: the
// engine, started in the program's folder, still finds every file of the run.
void AssessmentE2eTest::relativeProjectDirectory()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previous); });
    Variant variant = sqliteVariant(QStringLiteral("relative"));
    variant.golden = QStringLiteral("sqlite");
    variant.typedProjectDir = QStringLiteral("relproj");
    walk(variant);
}

void AssessmentE2eTest::demoAssessment()
{
    // The README's first assessment: every default kept but the three choices a user must make.
    Variant variant;
    variant.name = QStringLiteral("demo");
    variant.dsn = QStringLiteral("Hollisk Demo (SQLite)");
    variant.target = QStringLiteral("PostgreSQL");
    variant.engineTarget = QStringLiteral("PostgreSQL");
    variant.summaryTotals = QStringLiteral("6 table(s), 3 view(s)");
    walk(variant);
}

void AssessmentE2eTest::postgresAssessment()
{
    QVERIFY2(m_server.available, qPrintable(m_server.error));
    Variant variant;
    variant.name = QStringLiteral("postgres");
    variant.dsn = QStringLiteral("E2E PostgreSQL – données");
    variant.user = m_server.user;
    variant.password = m_server.password;
    variant.target = QStringLiteral("Oracle");
    variant.engineTarget = QStringLiteral("Oracle");
    variant.summaryTotals = QStringLiteral("2 table(s), 1 view(s), 1 sequence(s), 1 function(s)");
    walk(variant);
}

void AssessmentE2eTest::mariaDbAssessment()
{
    QVERIFY2(m_maria.available, qPrintable(m_maria.error));
    Variant variant;
    variant.name = QStringLiteral("mariadb");
    variant.dsn = QStringLiteral("E2E MariaDB Тест");
    variant.user = m_maria.oddUser;
    variant.password = m_maria.oddPassword;
    variant.target = QStringLiteral("PostgreSQL");
    variant.engineTarget = QStringLiteral("PostgreSQL");
    variant.summaryTotals =
        QStringLiteral("2 table(s), 1 view(s), 1 user account(s), 1 stored procedure(s), 1 function(s), 1 trigger(s)");
    walk(variant);
}

// A data source without a default database: the source page says how to name
// one and stays, instead of an empty object list.
void AssessmentE2eTest::mariaDbWithoutDatabase()
{
    QVERIFY2(m_maria.available, qPrintable(m_maria.error));
    OutputCapture output;
    m_answers = RecordingAnswers();
    ModalDialogs::setHandler(&m_answers);
    m_wizard = std::make_unique<Hollisk>();
    m_wizard->resize(995, 678);
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
    CHECKED(typeInto(m_wizard->findChild<QLineEdit*>(QStringLiteral("main_proj_dir_field")),
                     m_dir.filePath(QStringLiteral("mariadb nodb project"))));
    CHECKED(pressNext(1));
    CHECKED(chooseInCombo(m_wizard->findChild<QComboBox*>(QStringLiteral("src_sys_dsn_dropdown")),
                          QStringLiteral("E2E MariaDB No Database")));
    CHECKED(typeInto(m_wizard->findChild<QLineEdit*>(QStringLiteral("src_usr_name_field")), m_maria.user));
    CHECKED(typeInto(m_wizard->findChild<QLineEdit*>(QStringLiteral("src_usr_pass_field")), m_maria.password));
    CHECKED(pressNext(1));
    QCOMPARE(m_answers.messages.size(), 1);
    QVERIFY2(m_answers.messages.first().text.contains(
                 QStringLiteral("The data source \"E2E MariaDB No Database\" names no database")),
             qPrintable(m_answers.describe()));
    CHECKED(screenshot(QStringLiteral("mariadb_nodb")));
    QVERIFY(OutputCapture::noise().isEmpty());
}

void AssessmentE2eTest::terminatedAssessment()
{
    qputenv("DUNMERE_STANDIN_MODE", "hang");
    Variant variant = sqliteVariant(QStringLiteral("terminated"));
    variant.terminate = true;
    walk(variant);
    qunsetenv("DUNMERE_STANDIN_MODE");
}

QTEST_MAIN(AssessmentE2eTest)
#include "assessment_e2e_test.moc"
