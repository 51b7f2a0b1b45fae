#include "app/hollisk.h"

#include "app/accessories.h"
#include "app/basepage.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/osdescription.h"
#include "app/xmltargetreader.h"
#include "dbinfo/databaseinfo.h"
#include "pages/dbobjectspage.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/reportpage.h"
#include "pages/sourcedbpage.h"
#include "pages/summarypage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"

#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

Hollisk* Hollisk::m_self = nullptr;

namespace {

// The informer's boxes go through the modal seam like every other box.
bool showDbInfoMessageThroughSeam(const DbInfoMessage& message)
{
    QMessageBox box(message.parent);
    box.setIcon(message.icon);
    box.setWindowTitle(message.title);
    box.setTextFormat(message.format);
    box.setText(message.text);
    QPushButton* accept = nullptr;
    if (message.buttons.size() >= 2) {
        accept = box.addButton(message.buttons.at(0), QMessageBox::YesRole);
        box.setEscapeButton(box.addButton(message.buttons.at(1), QMessageBox::NoRole));
    } else {
        const QString text = message.buttons.isEmpty() ? QMessageBox::tr("OK") : message.buttons.first();
        box.setEscapeButton(box.addButton(text, QMessageBox::AcceptRole));
    }
    ModalDialogs::exec(box);
    return !accept || box.clickedButton() == accept;
}

} // namespace

Hollisk::Hollisk(QWidget* parent)
    : QWizard(parent, Qt::WindowFlags())
{
    // The engine runner is created here, before m_self, once the execution layer lands.
    m_self = this;
    setStyleSheet(QStringLiteral("QGroupBox { color: darkBlue }"));
    m_optionManager = new OptionManager(OptionManager::wizardFieldReader(this));
    m_dbInformer = new DatabaseInfo(this);
    m_dbInformer->setMessageHandler(showDbInfoMessageThroughSeam);

    m_welcomePage = new WelcomePage(BasePage::WelcomePageId, this);
    m_sourcePage = new SourceDbPage(BasePage::SourcePageId, this);
    m_targetPage = new TargetDbPage(BasePage::TargetPageId, this);
    m_objectsPage = new DbObjectsPage(BasePage::ObjectsPageId, this);
    m_optionsPage = new OptionsPage(BasePage::OptionsPageId, this);
    m_summaryPage = new SummaryPage(BasePage::SummaryPageId, this);
    m_executionPage = new ExecutionPage(BasePage::ExecutionPageId, this);
    m_reportPage = new ReportPage(BasePage::ReportPageId, this);
    m_pages = {m_welcomePage, m_sourcePage, m_targetPage, m_objectsPage,
               m_optionsPage, m_summaryPage, m_executionPage, m_reportPage};

    for (BasePage* page : std::as_const(m_pages)) {
        setPage(page->pageId(), page);
        connect(page, &QWizardPage::completeChanged, this, &Hollisk::updateStepPanel, Qt::DirectConnection);
    }
    setStartId(BasePage::WelcomePageId);
    connect(this, &QWizard::currentIdChanged, this, &Hollisk::updateStepPanel);

    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/images/YV_logo.png")));
    setWizardStyle(QWizard::ModernStyle);

    readSettings();

    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Yvoran Hollisk"));
    setWindowIcon(QIcon(QStringLiteral(":/images/expert.ico")));
    setMinimumSize(760, 545);

    m_infoButton = new QPushButton;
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

    connect(m_welcomePage, &QWizardPage::completeChanged, this, &Hollisk::setInfoButtonText);

    retranslateUi();
}

Hollisk::~Hollisk()
{
    m_self = nullptr;
    delete m_dbInformer;
    m_dbInformer = nullptr;
    delete m_optionManager;
    m_optionManager = nullptr;
}

int Hollisk::nextId() const
{
    const int current = currentId();
    if (current >= BasePage::WelcomePageId && current < BasePage::ReportPageId)
        return current + 1;
    return -1;
}

void Hollisk::setWizardButtonLayout(ButtonLayout layout)
{
    QList<QWizard::WizardButton> buttons;
    switch (layout) {
    case FinishLayout:
        setOption(QWizard::HelpButtonOnRight, true);
        setOption(QWizard::CancelButtonOnLeft, true);
        buttons = {QWizard::Stretch, QWizard::CustomButton1, QWizard::Stretch, QWizard::BackButton,
                   QWizard::NextButton, QWizard::FinishButton, QWizard::HelpButton};
        break;
    case ExecutionLayout:
        buttons = {QWizard::Stretch, QWizard::CustomButton1, QWizard::Stretch, QWizard::CustomButton2,
                   QWizard::CustomButton3, QWizard::CancelButton, QWizard::HelpButton};
        break;
    case DefaultLayout:
    default:
        setOption(QWizard::HelpButtonOnRight, true);
        setOption(QWizard::CancelButtonOnLeft, true);
        buttons = {QWizard::Stretch, QWizard::CustomButton1, QWizard::Stretch, QWizard::BackButton,
                   QWizard::NextButton, QWizard::CancelButton, QWizard::HelpButton};
        break;
    }
    setButtonLayout(buttons);
}

void Hollisk::setWizardCustomButtons(QAbstractButton* b1, QAbstractButton* b2, QAbstractButton* b3)
{
    if (b1)
        setButton(QWizard::CustomButton1, b1);
    if (b2)
        setButton(QWizard::CustomButton2, b2);
    if (b3)
        setButton(QWizard::CustomButton3, b3);
}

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

void Hollisk::readSettings()
{
    // Settings persistence is not built yet: the pages keep their built-in defaults.
}

bool Hollisk::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    return QWidget::nativeEvent(eventType, message, result);
}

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
            if (currentPage() == before)
                return;
            auto* now = qobject_cast<BasePage*>(currentPage());
            if (now && !now->getValidationResult())
                return;
        }
    }
}

void Hollisk::updateStepPanel()
{
    auto* current = qobject_cast<BasePage*>(currentPage());
    if (!current)
        return;
    int last = currentId();
    if (last != BasePage::ReportPageId) {
        for (;;) {
            auto* candidate = qobject_cast<BasePage*>(page(last));
            if (!candidate || !candidate->isComplete())
                break;
            ++last;
            if (last == BasePage::PageCount) {
                last = BasePage::ReportPageId;
                break;
            }
        }
    }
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
    return QDir::toNativeSeparators(QStringLiteral("%1/Export").arg(field(QStringLiteral("projectDir")).toString()));
}

QString Hollisk::getStatisticsDirPath() const
{
    return QString();
}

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
    // The source page's password edit is read here once that page is built.
    return QString();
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

void Hollisk::writeIniFile()
{
    // Written through the option catalogue once it lands.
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
    // Comes from the option catalogue once it lands.
    return QString();
}

QString Hollisk::getTargetProductString() const
{
    // Comes from the option catalogue once it lands.
    return QString();
}

const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& Hollisk::getDbObjectTypeNameToObjectsMap() const
{
    // The objects page's target tree holds the selection once the trees land.
    return m_noSelectedObjects;
}

YvQtApp::Hollisk::DbInfoHeader Hollisk::getDbInfoHeader()
{
    // Filled by the source-database informer once it lands.
    return YvQtApp::Hollisk::DbInfoHeader();
}

QString Hollisk::getSystemSchemas() const
{
    // Read back from the project file once the project-file work lands.
    return QString();
}

QString Hollisk::getTargetName() const
{
    // Mapped from the option catalogue's target once it lands.
    return QString();
}

void Hollisk::buildTrees()
{
    // The objects page fills its two trees from getDbInformer()->getAllObjectsList()
    // (DbObjectsPage::setupModel) once it has them.
}
