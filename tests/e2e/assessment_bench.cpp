// A whole assessment of a large PostgreSQL catalogue (20,000 tables, 5,000
// views and 2,000 functions over 20 schemas) in the real window with the
// engine stand-in: from Next on the source page to the report page, each
// step timed, with the wizard's peak memory.

#include "app/hollisk.h"
#include "app/modaldialogs.h"
#include "app/secretstore.h"
#include "dbinfo/utf8environment.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/sortablecombobox.h"
#include "pages/sourcedbpage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordinganswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <memory>

namespace {

// Setup drops and recreates this database, so the name must not belong to one whose content
// matters. It goes into the SQL unquoted and therefore stays in lower case.
const QString kDatabase = QStringLiteral("hollisk_assessment_bench");
const QString kDsn = QStringLiteral("Assessment Bench");
constexpr int kRunTimeoutMs = 600000;

// Linux reports ru_maxrss in KiB. It is the highest value since the process began, so the work of
// initTestCase counts as well, while child processes do not.
long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Qt Test calls initTestCase first and cleanupTestCase last. The secret store and the answers are
// members because pointers to them stay installed from the one to the other.
class AssessmentBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void wholeAssessment();

private:
    QTemporaryDir m_dir;
    HolliskTest::PgServer m_server;
    MemorySecretStore m_secrets;
    SecretStore* m_previousStore = nullptr;
    RecordingAnswers m_answers;
};

void AssessmentBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both variables are set before the wizard is created, so settings it looks up through them
    // land in the temporary directory instead of the user's home.
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config"))));
    m_previousStore = SecretStore::setCurrent(&m_secrets);
    // The bench walks no path that asks for a file.
    m_answers.cancelChoosers = true;
    ModalDialogs::setHandler(&m_answers);
    m_server = HolliskTest::PgServer::fromFixture();
    QVERIFY2(m_server.available, qPrintable(m_server.error));

    HolliskTest::OdbcIni ini(m_dir.path());
    // A copy that differs only in the database name. m_server keeps the fixture's own database,
    // which the admin connection below needs.
    HolliskTest::PgServer bench = m_server;
    bench.database = kDatabase;
    ini.addPostgres(kDsn, bench);
    QVERIFY(ini.install());

    // Stays a template and is filled twice. The last three values go in through one arg() call, so
    // a percent sign in the user name or password is not taken for another placeholder.
    const QString connection =
        QStringLiteral("Driver={PostgreSQL Unicode};Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5");
    const QString admin =
        connection.arg(m_server.host).arg(m_server.port).arg(m_server.database, m_server.user, m_server.password);
    QString error;
    // PostgreSQL cannot drop the database a session is connected to, so both statements run from
    // the fixture's database. IF EXISTS covers the first run as well as leftovers of an earlier
    // one.
    QVERIFY2(HolliskTest::runStatements(admin,
                                        {QStringLiteral("DROP DATABASE IF EXISTS ") + kDatabase,
                                         QStringLiteral("CREATE DATABASE ") + kDatabase},
                                        &error),
             qPrintable(error));
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(HolliskTest::runStatements(
                 connection.arg(m_server.host).arg(m_server.port).arg(kDatabase, m_server.user, m_server.password),
                 HolliskTest::LargeCatalogue().statements(), &error),
             qPrintable(error));
    qInfo("catalogue made in %lld ms", clock.elapsed());
}

void AssessmentBench::cleanupTestCase()
{
    // Takes the pointers to m_answers and m_secrets out of use before those members are destroyed.
    ModalDialogs::setHandler(nullptr);
    SecretStore::setCurrent(m_previousStore);
}

void AssessmentBench::wholeAssessment()
{
    Hollisk wizard;
    wizard.resize(995, 678);
    wizard.getWelcomePage()->projectDirEdit()->setText(m_dir.filePath(QStringLiteral("project")));
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QAbstractButton* next = wizard.findChild<QAbstractButton*>(QStringLiteral("main_next"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard.currentId(), 1);
    SourceDbPage* source = wizard.getSourcePage();
    source->sysDsnComboBox->setCurrentIndex(source->sysDsnComboBox->findText(kDsn));
    source->userNameEdit->setText(m_server.user);
    source->passwordEdit->setText(m_server.password);

    QElapsedTimer total;
    QElapsedTimer step;
    QStringList figures;
    // restart() returns the time since the last lap and begins the next one in the same call, so
    // no time is lost between steps. The figures are only collected here and printed after the
    // run, outside the measured time.
    const auto lap = [&](const char* what) {
        figures << QStringLiteral("%1: %2 ms").arg(QLatin1String(what)).arg(step.restart());
    };
    total.start();
    step.start();

    QTest::mouseClick(next, Qt::LeftButton); // reads the catalogue
    // The page is checked right after the click, so reading the catalogue must finish within it.
    // If the page has not changed, the recorded message boxes are printed as the explanation.
    QVERIFY2(wizard.currentId() == 2, qPrintable(m_answers.describe()));
    lap("source read and trees built");

    TargetDbPage* target = wizard.getTargetPage();
    target->technologyComboBox->setCurrentIndex(target->technologyComboBox->findText(QStringLiteral("Oracle")));
    target->updateDbms();
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard.currentId(), 3);
    lap("target page");

    QTest::mouseClick(wizard.findChild<QAbstractButton*>(QStringLiteral("obj_sel_all")), Qt::LeftButton);
    lap("add all objects");
    QTest::mouseClick(next, Qt::LeftButton); // writes the project file
    QCOMPARE(wizard.currentId(), 4);
    lap("project file written");

    wizard.getOptionsPage()->dataSizeEdit->setText(QStringLiteral("100"));
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(wizard.currentId() == 5, qPrintable(m_answers.describe()));
    lap("summary prepared");

    QTest::mouseClick(next, Qt::LeftButton); // Execute
    QCOMPARE(wizard.currentId(), 6);
    ExecutionPage* execution = wizard.getExecutionPage();
    // The macro keeps processing events while it waits, which lets the wizard follow the engine.
    // It gives up after 600000 ms, ten minutes.
    QTRY_COMPARE_WITH_TIMEOUT(execution->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    // The finished state alone does not prove that the button can be used yet, and a click on a
    // disabled button would do nothing.
    QTRY_VERIFY(next->isVisible() && next->isEnabled());
    lap("engine run");

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(wizard.currentId(), 7);
    lap("report page");
    // Taken before the checks below, so they do not add to the total.
    const qint64 elapsed = total.elapsed();

    // The counts must match the generated catalogue exactly; a run that was quick because it lost
    // objects does not pass.
    QCOMPARE(execution->getTotalSummary(), QStringLiteral("20000 table(s), 5000 view(s), 2000 function(s)"));
    QVERIFY(
        QFileInfo::exists(m_dir.filePath(QStringLiteral("project/Export/reports/MigrationAssessment_Report.html"))));
    // Even a box that was answered automatically fails the bench, since no step is expected to
    // show one.
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(m_answers.describe()));

    for (const QString& figure : std::as_const(figures))
        qInfo("%s", qPrintable(figure));
    qInfo("whole assessment (Next on the source page to the report page): %lld ms", elapsed);
    // Only the wizard's own figure: a child's peak counts the pages of the
    // fork it began as, before it became the engine.
    qInfo("peak memory of the wizard: %ld MiB", peakRssKb() / 1024);
}

QTEST_MAIN(AssessmentBench)
#include "assessment_bench.moc"
