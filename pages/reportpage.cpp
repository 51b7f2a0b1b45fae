#include "pages/reportpage.h"

#include "app/hollisk.h"
#include "app/helpurls.h"

ReportPage::ReportPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Completing Page</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can access the generated migration assessment report files.<br>&nbsp;&nbsp;&nbsp;&nbsp;They contain general report and info about statements and data types."));
}

QUrl ReportPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpReport), QUrl::TolerantMode);
}

void ReportPage::setWizardButtonLayoutForPage()
{
    // The last page offers Finish in place of Cancel.
    if (hollisk())
        hollisk()->setWizardButtonLayout(Hollisk::FinishLayout);
}

void ReportPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Completing Page</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can access the generated migration assessment report files.<br>&nbsp;&nbsp;&nbsp;&nbsp;They contain general report and info about statements and data types."));
}
