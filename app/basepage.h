#pragma once
// The frame every wizard page shares: banner, separator, step panel and
// content area, and the hooks through which the window drives a page.

#include <QUrl>
#include <QWizardPage>

class WizardHost;
class QLabel;
class QListWidget;

class BasePage : public QWizardPage
{
    Q_OBJECT

public:
    // The fixed page ids; an id is also the page's row in the step panel.
    enum PageId
    {
        WelcomePageId = 0,
        SourcePageId = 1,
        TargetPageId = 2,
        ObjectsPageId = 3,
        OptionsPageId = 4,
        SummaryPageId = 5,
        ExecutionPageId = 6,
        ReportPageId = 7,
        PageCount = 8
    };

    BasePage(int id, QWidget* wizard);
    ~BasePage() override;

    void setHeaderLabelText(const QString& text);
    int pageId() const;
    void retranslateUi();

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;

    virtual bool getValidationResult() const;
    virtual bool saveSettingsSafely();
    virtual bool loadSettingsSafely();
    virtual QUrl helpUrl() const = 0;
    virtual void setWizardButtonLayoutForPage();
    virtual void onInitializePage();
    virtual void saveSettings();
    virtual void loadSettings();
    virtual void retranslateUiImp();

    // Widgets of the frame, for the window and for tests.
    QLabel* headerLabel() const { return m_headerLabel; }
    QListWidget* stepList() const { return m_stepList; }
    // The page puts its own widgets here by setting a layout on it.
    QLabel* contentWidget() const { return m_contentWidget; }
    // The window the page belongs to; null for a page built without one.
    WizardHost* host() const { return m_wizard; }

public Q_SLOTS:
    void changePage();

protected:
    void setValidationResult(bool result) { m_validationResult = result; }
    // QWizardPage::registerField, and the name is noted with the window, which
    // reads only the fields that exist (QWizard::field warns for others).
    void registerField(const QString& name, QWidget* widget, const char* property = nullptr,
                       const char* changedSignal = nullptr);

private:
    void fillStepList();

    QLabel* m_headerLabel = nullptr;
    QLabel* m_separatorLabel = nullptr;
    QListWidget* m_stepList = nullptr;
    QLabel* m_contentWidget = nullptr;
    WizardHost* m_wizard = nullptr;
    int m_pageId = 0;
    bool m_validationResult = false;
};
