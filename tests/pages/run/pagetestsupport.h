#pragma once
// The real window for the page tests: a project directory, answered message
// boxes and file choosers, the objects and password the later pages read,
// and the fields of pages that register them.

#include "app/hollisk.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "dbinfo/databaseinfo.h"
#include "execution/dunmereassessmentmode.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectswidget.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/sortablecombobox.h"
#include "pages/sourcedbpage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"
#include "tests/support/scriptedanswers.h"
#include "tests/support/shorttemporarydir.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The shared scripted answers: every box Ok, every dialog rejected, every
// chooser `chosenPath`; what was asked is kept.
using AnsweringHandler = ScriptedAnswers;

// The window with the selection and password that the objects and source
// pages would supply.
class TestHollisk : public Hollisk
{
public:
    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap objects;
    QString password;

    const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& getDbObjectTypeNameToObjectsMap() const override
    {
        return objects;
    }
    QString getDsnPass() const override { return password; }
};

// Registers, never shown, the fields no real page registers yet, so the
// tests can set them through the wizard.
class FieldsPage : public QWizardPage
{
public:
    FieldsPage(QWizard* wizard, const QStringList& names)
    {
        for (const QString& name : names) {
            if (wizard->field(name).isValid())
                continue;
            auto* edit = new QLineEdit(this);
            registerField(name, edit);
        }
    }
};

class PageFixture
{
public:
    static constexpr int kFieldsPageId = 99;

    // A home of its own (no settings) and a real SQLite data source "demo" for
    // the source page to read. unixODBC reads ODBCINI once per process, so this
    // is set up before the first window.
    static void prepareEnvironment()
    {
        static QTemporaryDir dir;
        // SQLite opens no file whose path is longer than 504 bytes: the
        // database is in the short root, not below the checkout's folder.
        static const HolliskTest::ShortTemporaryDir databaseDir;
        static bool done = false;
        if (done)
            return;
        done = true;
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))));
        if (!databaseDir.isValid())
            qFatal("%s", databaseDir.errorString().c_str());
        // An empty file is an empty database; a missing one is refused.
        const QString databasePath = QString::fromStdString(databaseDir.path()) + QStringLiteral("/source.sqlite");
        QFile database(databasePath);
        if (database.open(QIODevice::WriteOnly))
            database.close();
        QFile ini(dir.filePath(QStringLiteral("odbc.ini")));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[demo]\nDriver=SQLite3\nDatabase=" + QFile::encodeName(databasePath) + "\n");
            ini.close();
        }
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
    }

    PageFixture()
    {
        prepareEnvironment();
        // The catalogue traces every row it reads; that hides the failures.
        QLoggingCategory::setFilterRules(QStringLiteral("hollisk.options*.debug=false"));
        ModalDialogs::setHandler(&answers);
        window = std::make_unique<TestHollisk>();
        window->getWelcomePage()->projectDirEdit()->setText(project.path());
        window->getOptionsPage()->dataSizeRadio->setChecked(true);
        window->getOptionsPage()->dataSizeEdit->setText(QStringLiteral("20"));
        window->setPage(
            kFieldsPageId,
            new FieldsPage(window.get(),
                           {QStringLiteral("SOURCEDATABASE_DSN"), QStringLiteral("SOURCEDATABASE_USERNAME"),
                            QStringLiteral("srcSystemDsnCheck"), QStringLiteral("TARGET_VERSION"),
                            QStringLiteral("HOST"), QStringLiteral("PORT"), QStringLiteral("SERVICE_NAME"),
                            QStringLiteral("SERVER_NAME"), QStringLiteral("DATABASE"),
                            QStringLiteral("TRUSTED_CONNECTION"), QStringLiteral("USER"), QStringLiteral("PWD")}));
        // Read the source once here; walks through the source page keep the reading.
        SourceDbPage* source = window->getSourcePage();
        source->sysDsnComboBox->setCurrentIndex(source->sysDsnComboBox->findText(QStringLiteral("demo")));
        source->userNameEdit->setText(QStringLiteral("ann"));
        sourceRead = source->validatePage();
        window->setField(QStringLiteral("srcSystemDsnCheck"), true);
        window->setField(QStringLiteral("SOURCEDATABASE_DSN"), QStringLiteral("demo"));
        window->setField(QStringLiteral("SOURCEDATABASE_USERNAME"), QStringLiteral("ann"));
        window->password = QStringLiteral("src-Secret7");
        window->getOptionManager()->m_targetName = QStringLiteral("PostgreSQL");
        window->objects[QStringLiteral("Tables")].second.insert(QStringLiteral("main"), QStringLiteral("orders"));
        window->objects[QStringLiteral("Tables")].second.insert(QStringLiteral("main"), QStringLiteral("items"));
        window->objects[QStringLiteral("Views")].second.insert(QString(), QStringLiteral("v_totals"));

        // The target and objects pages let a walk pass only with a target
        // chosen and objects selected: choose PostgreSQL and select them all.
        chooseTarget(QStringLiteral("PostgreSQL"));
        *window->getDbInformer()->getAllObjectsList() = window->objects;
        window->buildTrees();
        window->getObjectsPage()->objectsWidget()->addAllObjects();
    }

    // Picks a target technology (and a version by its shown name) on the target page.
    void chooseTarget(const QString& technology, const QString& version = QString())
    {
        TargetDbPage* target = window->getTargetPage();
        target->technologyComboBox->setCurrentIndex(target->technologyComboBox->findText(technology));
        target->updateDbms();
        if (!version.isEmpty())
            target->versionComboBox->setCurrentIndex(target->versionComboBox->findText(version));
    }

    ~PageFixture()
    {
        window.reset();
        ModalDialogs::setHandler(nullptr);
    }

    PageFixture(const PageFixture&) = delete;
    PageFixture& operator=(const PageFixture&) = delete;

    // Shows the window and walks with Next up to page `id`.
    bool walkTo(int id)
    {
        if (!sourceRead)
            return false;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        while (window->currentId() < id) {
            const int before = window->currentId();
            window->next();
            if (window->currentId() == before || !waitWhileCleaning())
                return false;
        }
        return window->currentId() == id;
    }

    // Waits while the execution page empties Export/ and prepares the run:
    // a clean-up that takes more than a moment, as on a busy machine, goes on
    // after Execute, and the engine starts after it.
    bool waitWhileCleaning()
    {
        ExecutionPage* page = window->getExecutionPage();
        return QTest::qWaitFor([page] { return !page->isPreparingRun(); }, 120000);
    }

    void useEngineFrom(const QString& directory) { window->getAssessmentRunner()->setWorkingDirectory(directory); }

    QString projectFile(const QString& relative) const { return project.filePath(relative); }

    QTemporaryDir project;
    AnsweringHandler answers;
    bool sourceRead = false;
    std::unique_ptr<TestHollisk> window;
};
