#include "pages/summarypage.h"

#include "app/helpurls.h"

SummaryPage::SummaryPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Review the Selections</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You've successfully specified options required to start assessment.<br>&nbsp;&nbsp;&nbsp;&nbsp;Please review your selections and correct them if it's needed."));
}

QUrl SummaryPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpSummary), QUrl::TolerantMode);
}

void SummaryPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Review the Selections</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You've successfully specified options required to start assessment.<br>&nbsp;&nbsp;&nbsp;&nbsp;Please review your selections and correct them if it's needed."));
}
