// Walks the real window through all eight pages on the README's SQLite demo
// data and saves a picture of each page, so the look can be compared before
// and after a change (tests/e2e/page-screenshots runs it under Xvfb).
//
//   e2e_page_screenshots OUTPUT_DIR [WORK_DIR]
//
// Everything that shows on a page comes from WORK_DIR (home, settings, demo
// database, project directory), which is emptied first; with the same WORK_DIR
// two runs give byte-identical pictures. QT_SCALE_FACTOR is honoured, and
// HOLLISK_PAGE_LANGUAGE (default "en") picks the catalogue, as main's call would.
// With HOLLISK_PAGE_LONG_PATH=1 the project directory lies below a folder whose
// name is 137 characters long and the engine writes no report, so the pages
// that show the project's paths (welcome, summary, execution, report) show
// how a path too long for a line wraps.

#include "app/hollisk.h"
#include "app/language.h"
#include "app/modaldialogs.h"
#include "app/secretstore.h"
#include "dbinfo/utf8environment.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/reportpage.h"
#include "pages/sortablecombobox.h"
#include "pages/targetdbpage.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordinganswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace {

const QStringList kPageNames{QStringLiteral("0_welcome"),   QStringLiteral("1_source"),  QStringLiteral("2_target"),
                             QStringLiteral("3_objects"),   QStringLiteral("4_options"), QStringLiteral("5_summary"),
                             QStringLiteral("6_execution"), QStringLiteral("7_report")};

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "page_screenshots: %s\n", qPrintable(what));
    std::exit(1);
}

class Walk
{
public:
    Walk(Hollisk& wizard, const QString& outputDir)
        : m_wizard(wizard)
        , m_outputDir(outputDir)
    {
    }

    void shoot()
    {
        QTest::qWait(300); // let the page settle and paint
        const QString path =
            QDir(m_outputDir).filePath(kPageNames.value(m_wizard.currentId()) + QStringLiteral(".png"));
        if (!m_wizard.grab().save(path))
            fail(QStringLiteral("cannot write ") + path);
        std::printf("%s\n", qPrintable(path));
    }

    void pressNext(int expectedId)
    {
        press("main_next");
        if (m_wizard.currentId() != expectedId)
            fail(QStringLiteral("Next left the window on page %1").arg(m_wizard.currentId()));
    }

    void press(const char* name)
    {
        auto* button = m_wizard.findChild<QAbstractButton*>(QLatin1String(name));
        if (!button || !button->isVisible() || !button->isEnabled())
            fail(QStringLiteral("no button ") + QLatin1String(name) + QStringLiteral(" to press"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void choose(QComboBox* combo, const QString& text)
    {
        const int wanted = combo ? combo->findText(text) : -1;
        if (wanted < 0)
            fail(QStringLiteral("no entry ") + text);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int guard = 0; combo->currentIndex() < wanted && guard < combo->count(); ++guard)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

private:
    Hollisk& m_wizard;
    QString m_outputDir;
};

} // namespace

int main(int argc, char** argv)
{
    // As the wizard's main: before the application object and any thread.
    Utf8Environment::settle();
    // WORK_DIR is emptied first: tests/e2e/page-screenshots hands over a
    // private folder of its own.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR WORK_DIR\n", argv[0]);
        return 2;
    }
    const QString outputDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString workDir = QString::fromLocal8Bit(argv[2]);
    QDir(workDir).removeRecursively();
    const QString home = workDir + QStringLiteral("/home");
    if (!QDir().mkpath(home) || !QDir().mkpath(outputDir))
        fail(QStringLiteral("cannot make ") + home + QStringLiteral(" or ") + outputDir);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    const QString runtime = workDir + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    // The demo data source goes into a private odbc.ini before the first ODBC call.
    HolliskTest::OdbcIni ini(workDir);
    QString error;
    if (!ini.install(&error))
        fail(error);
    QProcess demo;
    demo.start(QStringLiteral(HOLLISK_SOURCE_DIR "/scripts/demo-datasource"), {});
    if (!demo.waitForFinished(60000) || demo.exitCode() != 0)
        fail(QString::fromLocal8Bit(demo.readAllStandardError()));

    QApplication app(argc, argv);
    const QByteArray language =
        qEnvironmentVariableIsSet("HOLLISK_PAGE_LANGUAGE") ? qgetenv("HOLLISK_PAGE_LANGUAGE") : QByteArray("en");
    setLanguage(app, std::string_view(language.constData(), static_cast<size_t>(language.size())));
    // A steady text cursor, so a picture never depends on when it was taken.
    QApplication::setCursorFlashTime(0);
    MemorySecretStore secrets;
    SecretStore::setCurrent(&secrets);
    RecordingAnswers answers;
    ModalDialogs::setHandler(&answers);

    Hollisk wizard;
    wizard.resize(995, 678);
    wizard.show();
    if (!QTest::qWaitForWindowExposed(&wizard))
        fail(QStringLiteral("the window never showed"));
    Walk walk(wizard, outputDir);

    if (qEnvironmentVariableIntValue("HOLLISK_PAGE_LONG_PATH") == 1) {
        const QString folder =
            QStringLiteral("Migration_assessment_of_the_production_customer_and_accounting_"
                           "databases_before_the_move_to_the_new_data_centre_in_the_third_quarter_2027");
        if (folder.size() != 137)
            fail(QStringLiteral("the long folder name has %1 characters").arg(folder.size()));
        walk.type(wizard.findChild<QLineEdit*>(QStringLiteral("main_proj_dir_field")),
                  workDir + QLatin1Char('/') + folder + QStringLiteral("/project"));
        // The engine ends at once, so the report page tells that no report is there, naming its path.
        qputenv("DUNMERE_STANDIN_MODE", "exit:1");
    }
    walk.shoot();
    walk.pressNext(1);
    walk.choose(wizard.findChild<QComboBox*>(QStringLiteral("src_sys_dsn_dropdown")),
                QStringLiteral("Hollisk Demo (SQLite)"));
    walk.shoot();
    walk.pressNext(2);
    walk.choose(wizard.getTargetPage()->technologyComboBox, QStringLiteral("PostgreSQL"));
    walk.shoot();
    walk.pressNext(3);
    walk.press("obj_sel_all");
    walk.shoot();
    walk.pressNext(4);
    walk.type(wizard.getOptionsPage()->dataSizeEdit, QStringLiteral("12"));
    walk.shoot();
    walk.pressNext(5);
    walk.shoot();
    walk.pressNext(6);
    if (!QTest::qWaitFor([&] { return wizard.getExecutionPage()->getStateStr() == ExecutionPage::kStateFinished; },
                         60000))
        fail(QStringLiteral("the engine did not finish"));
    if (!QTest::qWaitFor([&] { return wizard.findChild<QAbstractButton*>(QStringLiteral("main_next"))->isEnabled(); }))
        fail(QStringLiteral("Next stayed disabled after the run"));
    // The progress bar's sweep runs to its end after the run; its picture is taken still.
    const auto sweeps = wizard.getExecutionPage()->findChildren<QVariantAnimation*>();
    if (!QTest::qWaitFor([&] {
            return std::all_of(sweeps.begin(), sweeps.end(),
                               [](QVariantAnimation* sweep) { return sweep->state() == QAbstractAnimation::Stopped; });
        }))
        fail(QStringLiteral("the progress bar never came to rest"));
    walk.shoot();
    walk.pressNext(7);
    // The report is looked at off the window's thread; its picture shows what was found.
    if (!QTest::qWaitFor([&] { return wizard.getReportPage()->reportLookedAt(); }))
        fail(QStringLiteral("the report page never looked at the report"));
    walk.shoot();
    if (!answers.messages.isEmpty())
        fail(QStringLiteral("unexpected boxes:\n") + answers.describe());
    return 0;
}
