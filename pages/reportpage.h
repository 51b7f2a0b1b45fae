#pragma once
// Page 7: the run's summary and the way to the HTML report the engine wrote
// under the project directory.

#include "app/basepage.h"
#include "pages/runfiles.h"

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
    // Whether the report file is the one the last run wrote, after ending
    // well, as the look at it found.
    bool reportOfThisRun() const;
    // Whether the look at the report, made off the window's thread each time
    // the page is entered, has answered; the page says it waits till then.
    bool reportLookedAt() const { return m_looked; }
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
    // The link to the report, or why it is not offered.
    void showReport();
    // Why the report of the last run is not offered; empty when it is.
    QString whyReportNotOffered() const;
    // The path of the call that holds the look at the report.
    QString lookHeldBy() const;
    // `path` could not be looked at, for the call that has not answered.
    QString notLookedAtText(const QString& path) const;
    // Opens the report (or with `folder` its folder) with the desktop.
    void openWithDesktop(const QString& path, bool folder);
    void onReportLooked(quint64 job, const RunFiles::ReportLook& look);
    void onRunFilesWaiting(quint64 job, const QString& path);

    // The look under way (0: none), what it found, and the path of the call
    // it has waited for about 2 s.
    quint64 m_lookJob = 0;
    bool m_looked = false;
    RunFiles::ReportLook m_look;
    QString m_lookWaitsFor;
};
