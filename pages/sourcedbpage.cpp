#include "pages/sourcedbpage.h"

#include "app/helpurls.h"

SourceDbPage::SourceDbPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Choose a Source Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a source database for the assessment process.<br>&nbsp;&nbsp;&nbsp;&nbsp;You may choose one of the following ODBC data sources."));
}

QUrl SourceDbPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpSource), QUrl::TolerantMode);
}

void SourceDbPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Choose a Source Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a source database for the assessment process.<br>&nbsp;&nbsp;&nbsp;&nbsp;You may choose one of the following ODBC data sources."));
}
