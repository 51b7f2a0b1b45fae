#include "pages/executionpage.h"

#include "app/helpurls.h"

ExecutionPage::ExecutionPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Execution Status</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can see execution status of tasks you selected.<br>&nbsp;&nbsp;&nbsp;&nbsp;You can also manage the assessment process."));
}

QUrl ExecutionPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpExecution), QUrl::TolerantMode);
}

void ExecutionPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Execution Status</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can see execution status of tasks you selected.<br>&nbsp;&nbsp;&nbsp;&nbsp;You can also manage the assessment process."));
}
