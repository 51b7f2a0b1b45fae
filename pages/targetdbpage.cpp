#include "pages/targetdbpage.h"

#include "app/helpurls.h"

TargetDbPage::TargetDbPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Choose a Target Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a target database for the assessment process.<br>"));
}

QUrl TargetDbPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpTarget), QUrl::TolerantMode);
}

void TargetDbPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Choose a Target Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a target database for the assessment process.<br>"));
}
