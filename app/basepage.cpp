#include "app/basepage.h"

#include "app/headerlabel.h"
#include "app/wizardhost.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

BasePage::BasePage(int id, QWidget* wizard)
    : QWizardPage(wizard)
    , m_wizard(dynamic_cast<WizardHost*>(wizard))
    , m_pageId(id)
{
    m_contentWidget = new QLabel(this);
    m_contentWidget->setScaledContents(true);

    // The frame's look comes from the wizard's style sheet (app/wizardstyle.cpp), by object name.
    m_separatorLabel = new QLabel(QStringLiteral("<hr>"), this);
    m_separatorLabel->setObjectName(QStringLiteral("page_separator"));

    m_stepList = new QListWidget(this);
    m_stepList->setObjectName(QStringLiteral("block_navpanel"));
    fillStepList();
    m_stepList->setMaximumWidth(150);
    m_stepList->setCurrentRow(m_pageId);
    connect(m_stepList, &QListWidget::itemPressed, this, &BasePage::changePage);

    m_headerLabel = new HeaderLabel(this);

    auto* body = new QHBoxLayout;
    body->addWidget(m_stepList, 0, Qt::AlignLeft);
    body->addWidget(m_contentWidget, 1);

    auto* frame = new QVBoxLayout;
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(m_headerLabel, 0, Qt::AlignTop);
    frame->addWidget(m_separatorLabel, 0, Qt::AlignTop);
    frame->addLayout(body);
    setLayout(frame);
}

BasePage::~BasePage() = default;

void BasePage::setHeaderLabelText(const QString& text)
{
    m_headerLabel->setText(text);
}

int BasePage::pageId() const
{
    return m_pageId;
}

void BasePage::fillStepList()
{
    m_stepList->clear();
    m_stepList->addItems({tr("Welcome Page"), tr("Source Page"), tr("Target Page"), tr("Objects Page"),
                          tr("Options Page"), tr("Summary Page"), tr("Execution Page"), tr("Completing Page")});
}

void BasePage::retranslateUi()
{
    fillStepList();
    m_stepList->setCurrentRow(m_pageId);
    retranslateUiImp();
}

void BasePage::initializePage()
{
    m_validationResult = true;
    setWizardButtonLayoutForPage();
    onInitializePage();
}

void BasePage::cleanupPage()
{
    // Going back keeps what the user entered: no reset to the first values.
    if (m_wizard)
        m_wizard->setWizardButtonLayout(WizardHost::DefaultLayout);
}

bool BasePage::validatePage()
{
    m_validationResult = true;
    return true;
}

bool BasePage::isComplete() const
{
    return true;
}

bool BasePage::getValidationResult() const
{
    return m_validationResult;
}

void BasePage::registerField(const QString& name, QWidget* widget, const char* property, const char* changedSignal)
{
    QWizardPage::registerField(name, widget, property, changedSignal);
    if (m_wizard) {
        // A trailing '*' marks a mandatory field; it is no part of the name.
        m_wizard->noteFieldName(name.endsWith(QLatin1Char('*')) ? name.chopped(1) : name);
    }
}

bool BasePage::saveSettingsSafely()
{
    saveSettings();
    return true;
}

bool BasePage::loadSettingsSafely()
{
    loadSettings();
    return true;
}

void BasePage::setWizardButtonLayoutForPage()
{
    if (m_wizard)
        m_wizard->setWizardButtonLayout(WizardHost::DefaultLayout);
}

void BasePage::onInitializePage() { }

void BasePage::saveSettings() { }

void BasePage::loadSettings() { }

void BasePage::retranslateUiImp() { }

void BasePage::changePage()
{
    const int row = m_stepList->currentRow();
    if (row == m_pageId)
        return;
    m_stepList->setCurrentRow(m_pageId);
    if (m_wizard)
        m_wizard->changePage(row);
}
