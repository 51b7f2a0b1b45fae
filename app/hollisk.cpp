/*
 * Builds the wizard window and its pages, moves between them, and turns fields and page state into
 * the answers an engine run needs. The constructor makes the runner, the option catalogue and the
 * informer before the pages, reads the settings once the pages are in the wizard, and sets the
 * texts last. keepProjectDirectory() takes the lock on the project directory and, where the held
 * folder was replaced by a new one, writes this window's files again. The project file is replaced
 * only after its system-schema list was read, so that the list carries over. Failures are shown in
 * ModalDialogs boxes or handed to the caller as text.
 */
#include "app/hollisk.h"

#include "app/accessories.h"
#include "app/artwork.h"
#include "app/basepage.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/osdescription.h"
#include "app/projectfilereader.h"
#include "app/regularfile.h"
#include "app/savedpasswords.h"
#include "app/wizardstyle.h"
#include "app/xmltargetreader.h"
#include "dbinfo/databaseinfo.h"
#include "execution/assessmentcontextconfiguration.h"
#include "execution/common.h"
#include "execution/dunmereassessmentmode.h"
#include "pages/dbobjectspage.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/reportpage.h"
#include "pages/sortablecombobox.h"
#include "pages/sourcedbpage.h"
#include "pages/summarypage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringConverter>
#include <QTextStream>

#include <optional>

// Set by the constructor and cleared by the destructor, so code that may run outside the window's
// lifetime has to test it for null.
Hollisk* Hollisk::m_self = nullptr;

namespace {

// The informer's boxes go through the modal seam like every other box.
// The source reader's boxes, shown over the window through the modal seam.
bool showDbInfoMessageThroughSeam(QWidget* parent, const DbInfoMessage& message)
{
    // Without a parent the box is a window of its own instead of one that belongs to the wizard.
    QMessageBox box(message.ownWindow ? nullptr : parent);
    box.setIcon(static_cast<QMessageBox::Icon>(message.icon));
    box.setWindowTitle(message.title);
    box.setTextFormat(message.format);
    box.setText(message.text);
    QPushButton* accept = nullptr;
    // Two or more labels make a question: the first is the yes button, the second is no and also
    // answers Escape, and further labels are ignored. With one label or none the box gets a single
    // button and accept stays null.
    if (message.buttons.size() >= 2) {
        accept = box.addButton(message.buttons.at(0), QMessageBox::YesRole);
        box.setEscapeButton(box.addButton(message.buttons.at(1), QMessageBox::NoRole));
    } else {
        const QString text = message.buttons.isEmpty() ? QObject::tr("OK") : message.buttons.first();
        box.setEscapeButton(box.addButton(text, QMessageBox::AcceptRole));
    }
    ModalDialogs::exec(box);
    // A box with one button gives true however it is closed. A question gives true only for its
    // first button, so Escape counts as no.
    return !accept || box.clickedButton() == accept;
}

} // namespace

Hollisk::Hollisk(QWidget* parent)
    : QWizard(parent, Qt::WindowFlags())
{
    m_runner = new YvQtInterlayers::ToolExecution::DunmereAssessmentMode(this, this);
    // Set explicitly, so it does not depend on the directory the wizard was started from.
    m_runner->setWorkingDirectory(QCoreApplication::applicationDirPath());
    m_self = this;
    // Flags first: changing them later re-creates the window and restyles every widget in it.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Most catalogue rows name no field; only the ones a page registered are read.
    m_optionManager = std::make_unique<OptionManager>(
        OptionManager::wizardFieldReader(this, [this](const QString& name) { return hasField(name); }));
    m_dbInformer = std::make_unique<DatabaseInfo>(
        [this](const DbInfoMessage& message) { return showDbInfoMessageThroughSeam(this, message); });
    m_dbInformer->setProjectDirectoryReader([this] { return field(QStringLiteral("projectDir")).toString(); });

    m_welcomePage = new WelcomePage(BasePage::WelcomePageId, this);
    m_sourcePage = new SourceDbPage(BasePage::SourcePageId, this);
    m_targetPage = new TargetDbPage(BasePage::TargetPageId, this);
    m_objectsPage = new DbObjectsPage(BasePage::ObjectsPageId, this);
    m_optionsPage = new OptionsPage(BasePage::OptionsPageId, this);
    m_summaryPage = new SummaryPage(BasePage::SummaryPageId, this);
    m_executionPage = new ExecutionPage(BasePage::ExecutionPageId, this);
    m_reportPage = new ReportPage(BasePage::ReportPageId, this);
    m_pages = {m_welcomePage, m_sourcePage,  m_targetPage,    m_objectsPage,
               m_optionsPage, m_summaryPage, m_executionPage, m_reportPage};

    // nextId() steps from page to page by number, so each page is registered under its own
    // pageId() and not under one chosen by QWizard.
    for (BasePage* page : std::as_const(m_pages)) {
        setPage(page->pageId(), page);
        // How far the step list is enabled depends on the completeness of the current page and
        // those after it, so a change on any page works it out again.
        connect(page, &QWizardPage::completeChanged, this, &Hollisk::updateStepPanel, Qt::DirectConnection);
    }
    setStartId(BasePage::WelcomePageId);
    connect(this, &QWizard::currentIdChanged, this, &Hollisk::updateStepPanel);

    setPixmap(QWizard::LogoPixmap, Artwork::pixmap(QStringLiteral("YV_logo.png")));
    setWizardStyle(QWizard::ModernStyle);

    m_passwords = new SavedPasswords(this);
    readSettings();

    setWindowTitle(QStringLiteral("Yvoran Hollisk"));
    setWindowIcon(QIcon(QStringLiteral(":/images/expert.ico")));
    setMinimumSize(760, 545);

    m_infoButton = new QPushButton;
    // Disabled and flat, the button serves as a text label in the wizard's button row.
    m_infoButton->setEnabled(false);
    m_infoButton->setText(formInfoStr());
    m_infoButton->setFlat(true);
    QFont infoFont = m_infoButton->font();
    infoFont.setPointSize(infoFont.pointSize() - 1);
    m_infoButton->setFont(infoFont);
    setButton(QWizard::CustomButton1, m_infoButton);
    setOption(QWizard::HaveCustomButton1, true);
    setOption(QWizard::HaveCustomButton2, false);
    setOption(QWizard::HaveCustomButton3, false);

    m_helpButton = new QPushButton(tr("Help"));
    connect(this, &QWizard::helpRequested, this, &Hollisk::openHelp);
    setButton(QWizard::HelpButton, m_helpButton);

    // Connected only now that m_infoButton exists, since the slot uses it without a test for null.
    connect(m_welcomePage, &QWizardPage::completeChanged, this, &Hollisk::setInfoButtonText);

    // Comes after the setButton() calls: the object name it gives to CustomButton1 belongs to the
    // button widget in place at that moment.
    retranslateUi();
}

void Hollisk::initializePage(int id)
{
    // The style sheet is set on each page as the wizard is about to show it
    // for the first time, not on the window: a sheet on the window restyles
    // every widget of every page at start-up (Qt sends each a style change),
    // though only the first page is seen then. Set on the window before the
    // pages exist, it would restyle each page again as the wizard moves the
    // page into its page frame. Every rule of the sheet is for page content.
    if (QWizardPage* shown = page(id); shown && shown->styleSheet().isEmpty())
        shown->setStyleSheet(wizardStyleSheet());
    // The base class calls the page's own initializePage(), which so runs on a page that has its
    // style sheet already.
    QWizard::initializePage(id);
}

// The informer and the option catalogue are released while the window and its pages still stand,
// because their callbacks capture this and read wizard fields. The pages are children and are
// deleted later, by the base class destructors.
Hollisk::~Hollisk()
{
    m_self = nullptr;
    m_dbInformer.reset();
    m_optionManager.reset();
}

// Pages follow one another by id, so the ids must run without a gap from the welcome page to the
// report page. From the report page, or any id outside that range, the result is -1, which tells
// QWizard that no page follows.
int Hollisk::nextId() const
{
    const int current = currentId();
    if (current >= BasePage::WelcomePageId && current < BasePage::ReportPageId)
        return current + 1;
    return -1;
}

// FinishLayout has the Finish button where DefaultLayout has Cancel. ExecutionLayout has neither
// Back nor Next and puts custom buttons 2 and 3 before Cancel. In each list the two stretches take
// up the free space on both sides of CustomButton1.
void Hollisk::setWizardButtonLayout(ButtonLayout layout)
{
    QList<QWizard::WizardButton> buttons;
    switch (layout) {
    case FinishLayout:
        setOption(QWizard::HelpButtonOnRight, true);
        setOption(QWizard::CancelButtonOnLeft, true);
        buttons = {QWizard::Stretch,    QWizard::CustomButton1, QWizard::Stretch,   QWizard::BackButton,
                   QWizard::NextButton, QWizard::FinishButton,  QWizard::HelpButton};
        break;
    case ExecutionLayout:
        buttons = {QWizard::Stretch,       QWizard::CustomButton1, QWizard::Stretch,   QWizard::CustomButton2,
                   QWizard::CustomButton3, QWizard::CancelButton,  QWizard::HelpButton};
        break;
    case DefaultLayout:
    default:
        setOption(QWizard::HelpButtonOnRight, true);
        setOption(QWizard::CancelButtonOnLeft, true);
        buttons = {QWizard::Stretch,    QWizard::CustomButton1, QWizard::Stretch,   QWizard::BackButton,
                   QWizard::NextButton, QWizard::CancelButton,  QWizard::HelpButton};
        break;
    }
    setButtonLayout(buttons);
}

// A null argument leaves that button as it is. QWizard takes ownership of a button it is given and
// deletes the one it replaces, so pointers to the old button must not be used afterwards.
void Hollisk::setWizardCustomButtons(QAbstractButton* b1, QAbstractButton* b2, QAbstractButton* b3)
{
    if (b1)
        setButton(QWizard::CustomButton1, b1);
    if (b2)
        setButton(QWizard::CustomButton2, b2);
    if (b3)
        setButton(QWizard::CustomButton3, b3);
}

// The arguments say hidden while the Qt options say present, hence the negations: (false, true,
// true) keeps CustomButton1 and removes the other two.
void Hollisk::setWizardCustomButtonHiddenStatus(bool hide1, bool hide2, bool hide3)
{
    setOption(QWizard::HaveCustomButton1, !hide1);
    setOption(QWizard::HaveCustomButton2, !hide2);
    setOption(QWizard::HaveCustomButton3, !hide3);
}

QString Hollisk::formInfoStr() const
{
    return getEditionStr() + QLatin1Char('\n') + readOsPrettyName();
}

void Hollisk::setInfoButtonText()
{
    m_infoButton->setText(formInfoStr());
}

void Hollisk::retranslateUi()
{
    for (BasePage* page : std::as_const(m_pages))
        page->retranslateUi();
    setWindowTitle(QStringLiteral("Yvoran Hollisk"));

    setButtonText(QWizard::BackButton, tr("< Back"));
    setButtonText(QWizard::NextButton, tr("Next >"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    setButtonText(QWizard::HelpButton, tr("Help"));
    setButtonText(QWizard::FinishButton, tr("Finish"));

    // These names are not translated, so the buttons can be found by name whatever language their
    // texts are in.
    button(QWizard::NextButton)->setObjectName(QStringLiteral("main_next"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("main_cancel"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("main_finish"));
    button(QWizard::CustomButton1)->setObjectName(QStringLiteral("main_version"));
}

void Hollisk::openHelp()
{
    auto* page = qobject_cast<BasePage*>(currentPage());
    if (!page)
        return;
    const QUrl url = page->helpUrl();
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

// On Windows QWizard has a handler of its own for native messages; this call goes past it straight
// to QWidget.
bool Hollisk::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    return QWidget::nativeEvent(eventType, message, result);
}

// Walks one page at a time instead of jumping, so each page on the way gets its usual checks and
// initialization. Going from id 1 to id 4 takes three next() calls, and the walk ends early on the
// first page that is incomplete or fails validation. Asking for the current page does nothing.
void Hollisk::changePage(int pageId)
{
    const int start = currentId();
    if (pageId < start) {
        while (currentId() != pageId) {
            QWizardPage* before = currentPage();
            if (before == m_executionPage && !m_executionPage->isComplete())
                return; // a running engine keeps the user on the execution page
            back();
            if (currentPage() == before)
                return; // no page further back (an id below the first)
        }
    } else if (pageId > start) {
        while (currentId() != pageId) {
            QWizardPage* before = currentPage();
            if (!before || !before->isComplete())
                return;
            next();
            // next() stays on the page when validation refuses it or when no page follows; without
            // this test the loop would not end.
            if (currentPage() == before)
                return;
            // The new page is already shown when its validation result is asked, so after a
            // failure the user is left on that page and not on the one before.
            auto* now = qobject_cast<BasePage*>(currentPage());
            if (now && !now->getValidationResult())
                return;
        }
    }
}

// Enables the steps up to the furthest page that can be reached, taking a row's number as a page
// id. On page 2, with pages 2 and 3 complete and page 4 not, last moves from 2 to 4 and stops, so
// rows 0 to 4 are enabled. The incomplete page itself is included, as the user has to get there to
// complete it.
void Hollisk::updateStepPanel()
{
    auto* current = qobject_cast<BasePage*>(currentPage());
    // A page may report a change while the wizard shows none yet, for example during construction.
    if (!current)
        return;
    int last = currentId();
    if (last != BasePage::ReportPageId) {
        for (;;) {
            auto* candidate = qobject_cast<BasePage*>(page(last));
            if (!candidate || !candidate->isComplete())
                break;
            ++last;
            // Every page from the current one on was complete and the count has run past the last
            // of them, so the report page is the furthest step.
            if (last == BasePage::PageCount) {
                last = BasePage::ReportPageId;
                break;
            }
        }
    }
    // Only the current page's list is brought up to date. A move to another page runs this slot
    // again through currentIdChanged.
    QListWidget* steps = current->stepList();
    for (int row = 0; row < steps->count(); ++row) {
        QListWidgetItem* item = steps->item(row);
        item->setFlags(row <= last ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
}

QString Hollisk::getProjectFilePath() const
{
    return field(QStringLiteral("projectDir")).toString() + QStringLiteral("/dunmere.xml");
}

QString Hollisk::getConversionResultDirPath() const
{
    // On Windows a projectDir of C:/work/p gives C:\work\p\Export; elsewhere the slashes stay.
    return QDir::toNativeSeparators(QStringLiteral("%1/Export").arg(field(QStringLiteral("projectDir")).toString()));
}

QString Hollisk::getStatisticsDirPath() const
{
    return QString();
}

// Gives no name here: the data source is told by getOdbcDsn() or getFileDsn(), and
// isOdbcDsnSelected() says which of the two counts.
QString Hollisk::getDsn() const
{
    return QString();
}

QStringList Hollisk::getFilesFilter() const
{
    return QStringList();
}

QStringList Hollisk::getSelectedFiles() const
{
    return QStringList();
}

QString Hollisk::getWzdSourceType() const
{
    return YvQtApp::stringFromWzdType(YvQtApp::WzdType::Database, false);
}

bool Hollisk::isOdbcDsnSelected() const
{
    return field(QStringLiteral("srcSystemDsnCheck")).toBool();
}

// The two kinds exclude each other, so whatever is not a checked system DSN counts as a file DSN.
bool Hollisk::isFileDsnSelected() const
{
    return !isOdbcDsnSelected();
}

QString Hollisk::getOdbcDsn() const
{
    return field(QStringLiteral("SOURCEDATABASE_DSN")).toString();
}

QString Hollisk::getFileDsn() const
{
    return field(QStringLiteral("SOURCEDATABASE_DSN_FILE")).toString();
}

QString Hollisk::getDsnUser() const
{
    return field(QStringLiteral("SOURCEDATABASE_USERNAME")).toString();
}

QString Hollisk::getDsnPass() const
{
    // The password is no wizard field: the edit's current text.
    return m_sourcePage->password();
}

bool Hollisk::isProjectFileUsed() const
{
    return true;
}

bool Hollisk::isEmptyProject() const
{
    return false;
}

QString Hollisk::projectFilePath() const
{
    return getProjectFilePath();
}

QString Hollisk::getWzdSourceName() const
{
    return QString();
}

QString Hollisk::getProjectDirPath() const
{
    return field(QStringLiteral("projectDir")).toString();
}

QStringList Hollisk::getTargetDirections(QList<TargetDirection>& directions)
{
    return XmlTargetReader::readTargetDirections(directions);
}

QStringList Hollisk::getDbmsDirections(QList<TargetDirection>& directions)
{
    return XmlTargetReader::readDbmsDirections(directions);
}

bool Hollisk::writeIniFile()
{
    const QString projectDir = getProjectDirPath();
    // Without a project directory the file would land in the file-system root.
    if (projectDir.isEmpty())
        return false;
    // Takes the directory, not the file, and is set again at each call because the user may have
    // changed projectDir since the last one.
    m_optionManager->setIniFilePath(projectDir);
    return writeFieldsToIniFile();
}

bool Hollisk::writeFieldsToIniFile()
{
    // Copies the fields into the catalogue right before writing, so the file has the values the
    // pages hold now.
    m_optionManager->putFieldValues();
    const bool written = m_optionManager->writeIniFile();
    // Once true it stays true: a later write that fails does not change that this window has
    // written the file before, which keepProjectDirectory() relies on.
    m_iniFileWritten = m_iniFileWritten || written;
    return written;
}

bool Hollisk::makeDirectoryAndWriteIniFile(const QString& dir)
{
    // Made and checked as Next on the welcome page makes it: a new user's
    // first Cancel comes before the default directory exists.
    m_optionManager->setIniFilePath(dir);
    QString reason;
    const bool made = makeWritableDirectory(dir, &reason);
    // Another wizard's run would read the INI file written into its folder.
    QString refusal;
    // The lock is taken on the directory in the projectDir field and not on dir, so the caller
    // must pass the same directory as the field holds.
    if (made && !keepProjectDirectory(&refusal)) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), refusal);
        return false;
    }
    if (made && writeFieldsToIniFile())
        return true;
    // A reason is there already when the directory could not be made. If it is still empty, the
    // write failed and the option catalogue knows why.
    if (reason.isEmpty())
        reason = m_optionManager->errorReason();
    ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"),
                           tr("The engine options file \"%1\" could not be written:\n%2")
                               .arg(QDir::toNativeSeparators(m_optionManager->iniFilePath()), reason));
    return false;
}

bool Hollisk::initAssessmentExecution()
{
    // Tasks of an earlier preparation are removed first, so preparing again does not add to them.
    m_runner->deleteTasks();
    const bool prepared = m_runner->initExecution();
    m_projectFileWritten = m_projectFileWritten || prepared;
    return prepared;
}

// True means that nothing stands in the way, not that the lock is held: an empty path or a
// directory that cannot be made gives true as well. False comes only from a refused lock or from a
// file that could not be written again.
bool Hollisk::keepProjectDirectory(QString* refusal)
{
    ProjectDirectoryLock& lock = m_welcomePage->projectDirectoryLock();
    const QString dir = getProjectDirPath();
    if (dir.isEmpty() || lock.isHeld(dir))
        return true;
    // Made, but not tried with a file of ours: another wizard may hold it.
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        return true;
    // The folder at the path this window held: its files went with the
    // folder that was there.
    const bool heldAgain = !lock.directory().isEmpty() && lock.directory() == QFileInfo(dir).canonicalFilePath();
    // heldAgain has to be worked out before this call, which may change what directory() gives. If
    // this window held /p and that folder was deleted and made anew, the paths match and it is
    // true. At the first hold directory() is empty, and after a change to /q the paths differ;
    // both give false and nothing is written again.
    if (!lock.hold(dir)) {
        *refusal = lock.errorString();
        return false;
    }
    if (!heldAgain)
        return true;
    // The new folder has none of the files the run reads: all are written
    // again, not only the one about to be.
    QString failure;
    // Only files this window wrote before are written again; one it never wrote is not created
    // here.
    if (m_projectFileWritten && !replaceProjectFile(&failure)) {
        *refusal = failure;
        return false;
    }
    if (m_iniFileWritten && !writeIniFile()) {
        *refusal = tr("The engine options file \"%1\" could not be written:\n%2")
                       .arg(QDir::toNativeSeparators(m_optionManager->iniFilePath()), m_optionManager->errorReason());
        return false;
    }
    return true;
}

QList<YvQtInterlayers::ToolExecution::ExecutionStatusInfo> Hollisk::getTaskStatusList() const
{
    return m_runner->getTaskStatusList();
}

QString Hollisk::getAssessmentCommandLineString() const
{
    const QStringList commands = m_runner->getTasksExecutionCommands();
    // Only the first task's command is given, and an empty string while there are no tasks.
    return commands.isEmpty() ? QString() : commands.first();
}

bool Hollisk::isTraceModeSelected() const
{
    return field(QStringLiteral("traceModeCheck")).toBool();
}

bool Hollisk::isFileNamesDumnpSet() const
{
    return false;
}

bool Hollisk::isUseTablesDllDirSet() const
{
    return false;
}

QString Hollisk::getTablesDdlFilePath() const
{
    return QString();
}

bool Hollisk::isMultiprocessModeSelected() const
{
    return false;
}

QString Hollisk::getMultiprocessNumber() const
{
    return QString();
}

QString Hollisk::getTargetVersionString() const
{
    return m_optionManager->m_targetVersion;
}

QString Hollisk::getTargetProductString() const
{
    return m_optionManager->m_targetProduct;
}

const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& Hollisk::getDbObjectTypeNameToObjectsMap() const
{
    return m_objectsPage->getObjectsMap();
}

YvQtApp::Hollisk::DbInfoHeader Hollisk::getDbInfoHeader()
{
    return m_dbInformer->getDbInfoHeader();
}

QString Hollisk::getSourceClientEncoding() const
{
    return m_dbInformer->clientEncoding();
}

QString Hollisk::getSystemSchemas() const
{
    return getSystemSchemas(getProjectFilePath());
}

bool Hollisk::systemSchemasForRewrite(QString& systemSchemas)
{
    return systemSchemasForRewrite(getProjectFilePath(), systemSchemas);
}

QString Hollisk::getTargetName() const
{
    return engineTargetName(m_optionManager->m_targetName, m_optionManager->m_targetProduct);
}

QString Hollisk::engineTargetName(const QString& targetName, const QString& targetProduct)
{
    // The name is tested before the product and without regard to case, so it wins over any
    // product in the table.
    if (targetName.toLower() == QLatin1String("enterprisedb"))
        return QStringLiteral("EnterpriseDB PPAS");
    static const QList<std::pair<QLatin1String, QLatin1String>> kProductTargets = {
        {QLatin1String("AmazonAuroraPostgreSQL"), QLatin1String("PostgreSQL")},
        {QLatin1String("GoogleCloudSQLforPostgreSQL"), QLatin1String("PostgreSQL")},
        {QLatin1String("AmazonAuroraMySQL"), QLatin1String("MySQL")},
        {QLatin1String("MariaDB"), QLatin1String("MySQL")},
        {QLatin1String("GoogleCloudSQLforMySQL"), QLatin1String("MySQL")},
        {QLatin1String("MSAZURESQL"), QLatin1String("MSSQL")},
        {QLatin1String("MSAZURESQLWAREHOUSE"), QLatin1String("MSSQL")},
        {QLatin1String("GoogleCloudSQLforMSSQL"), QLatin1String("MSSQL")},
    };
    // Products must match in exact case. "MariaDB" gives "MySQL" whatever the target name is,
    // while "mariadb" matches no entry and the target name comes back unchanged.
    for (const auto& entry : kProductTargets) {
        if (targetProduct == entry.first)
            return entry.second;
    }
    return targetName;
}

void Hollisk::buildTrees()
{
    m_objectsPage->setupModel();
}

// ---- Project file ---------------------------------------------------------------

QPair<bool, QString> Hollisk::readSystemSchemasFromProjectFile(const QString& path) const
{
    // The reader's problem text is not passed on here: a mere question about the list neither
    // renames the file nor shows a box.
    const ProjectFileReader::Result read = ProjectFileReader::read(path);
    return {read.found, read.text};
}

bool Hollisk::readProjectFileForUpdate(const QString& path, QPair<bool, QString>& systemSchemas)
{
    const ProjectFileReader::Result read = ProjectFileReader::read(path);
    systemSchemas = {read.found, read.text};
    if (read.problem.isEmpty())
        return true;
    const QString nativePath = QDir::toNativeSeparators(path);
    // The file is renamed and not deleted, so the user can still recover what it held. An empty
    // result means that the rename failed.
    const QString aside = RegularFile::setAside(path);
    if (aside.isEmpty()) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"),
                               tr("The project file \"%1\" cannot be used: %2.\n"
                                  "It could not be renamed either; please move it out of the project directory.")
                                   .arg(nativePath, read.problem));
        // The unusable file is still in its place, so the caller must not go on to write over it.
        return false;
    }
    ModalDialogs::warning(this, QStringLiteral("Yvoran Hollisk"),
                          tr("The project file \"%1\" cannot be used: %2.\n"
                             "It was renamed to \"%3\" and a new project file will be written.")
                              .arg(nativePath, read.problem, QDir::toNativeSeparators(aside)));
    return true;
}

// For the names A and B the text is a line break, eight spaces and A, a semicolon, a space and a
// line break, eight spaces and B, then a line break and four spaces. The last part lets whatever
// follows the list start on an indented line of its own.
QString Hollisk::formatSystemSchemas(const QStringList& names)
{
    QStringList lines;
    for (const QString& name : names)
        lines << QStringLiteral("        ") + name;
    return QStringLiteral("\n") + lines.join(QStringLiteral("; \n")) + QStringLiteral("\n    ");
}

namespace {

// The text a project file's list gives, or the default list where it gives none.
QString systemSchemasOrDefault(const QPair<bool, QString>& read, const QStringList& defaults)
{
    // Text made only of quotes, dots, commas, semicolons and white space counts as blank. Blank
    // text is still returned as it is where the file has the element, so a list the user emptied
    // stays empty; the defaults are used only where no element was found.
    QString probe = read.second;
    for (QChar removed : {QChar(u'\r'), QChar(u'\n'), QChar(u'\''), QChar(u'"'), QChar(u'.'), QChar(u','), QChar(u';')})
        probe.remove(removed);
    if (!probe.trimmed().isEmpty() || read.first)
        return read.second;
    return Hollisk::formatSystemSchemas(defaults);
}

} // namespace

QString Hollisk::getSystemSchemas(const QString& path) const
{
    return systemSchemasOrDefault(readSystemSchemasFromProjectFile(path), m_dbInformer->defaultSystemSchemas());
}

bool Hollisk::systemSchemasForRewrite(const QString& path, QString& systemSchemas)
{
    QPair<bool, QString> read;
    // On false the user has been told already and systemSchemas is left untouched.
    if (!readProjectFileForUpdate(path, read))
        return false;
    systemSchemas = systemSchemasOrDefault(read, m_dbInformer->defaultSystemSchemas());
    return true;
}

bool Hollisk::writeProjectFile()
{
    QString failure;
    if (replaceProjectFile(&failure))
        return true;
    // An empty text means the user has seen a box about it already, so no second one is shown.
    if (!failure.isEmpty())
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), failure);
    return false;
}

bool Hollisk::replaceProjectFile(QString* failure)
{
    const QString path = getProjectFilePath();
    // Read before the file is replaced, so a list the user edited there is kept.
    QString systemSchemas;
    // failure is left as it was, because readProjectFileForUpdate() has shown its own box;
    // writeProjectFile() counts on that.
    if (!systemSchemasForRewrite(path, systemSchemas))
        return false;
    YvQtInterlayers::ToolExecution::AssessmentContextConfiguration context;
    QString fileError;
    bool documentRefused = false;
    if (context.writeProjectFile(path, getDbObjectTypeNameToObjectsMap(), getDbInfoHeader(), systemSchemas, &fileError,
                                 &documentRefused)) {
        m_projectFileWritten = true;
        return true;
    }
    // A refused document leaves the old file alone, so advice about the directory would mislead
    // there. Both values go into one arg() call, which keeps a percent sign in the path from being
    // taken for a placeholder.
    const QString text = documentRefused ? tr("The project file \"%1\" was not written: %2.\n"
                                              "The file that was there is kept as it was.")
                                         : tr("The project file \"%1\" could not be written: %2.\n"
                                              "Please check that the project directory exists and can be written to.");
    *failure = text.arg(QDir::toNativeSeparators(path), fileError);
    return false;
}
