#pragma once
// Page 7: the run's summary and the way to the HTML report the engine wrote
// under the project directory.

#include "app/basepage.h"

class QClickableLabel;
class QLabel;
class QPushButton;
class QTableWidget;

class ReportPage : public BasePage
{
    Q_OBJECT

public:
    ReportPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void setWizardButtonLayoutForPage() override;
    void onInitializePage() override;
    void retranslateUiImp() override;

    // Native paths below the current project directory.
    QString reportPath() const;
    QString reportFolderPath() const;
    // Whether the report file is the one the last run wrote, after ending well.
    bool reportOfThisRun() const;
    // The rich text of the box shown when the report cannot be opened.
    static QString notGeneratedText(const QString& executionState);

    QLabel* introLabel = nullptr;
    QClickableLabel* headerReportLink = nullptr;
    QLabel* linkTailLabel = nullptr;
    QTableWidget* summaryTable = nullptr;
    QClickableLabel* tableReportLink = nullptr;
    QPushButton* openReportButton = nullptr;
    QPushButton* showFolderButton = nullptr;

private:
    void initControls();
    QString reportLinkText() const;
    // Why the report of the last run is not offered; empty when it is.
    QString whyReportNotOffered() const;
    // Opens the report (or with `folder` its folder) with the desktop.
    void openWithDesktop(const QString& path, bool folder);
};
