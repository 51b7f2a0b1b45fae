#include "pages/dbobjectspage.h"

#include "app/helpurls.h"

DbObjectsPage::DbObjectsPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Specify Database Objects</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You can choose one or more database objects (tables, views and etc.) to assess.<br>&nbsp;&nbsp;&nbsp;&nbsp;To add/remove objects for assessment use drag'n'drop or arrow buttons."));
}

QUrl DbObjectsPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpObjects), QUrl::TolerantMode);
}

void DbObjectsPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Specify Database Objects</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You can choose one or more database objects (tables, views and etc.) to assess.<br>&nbsp;&nbsp;&nbsp;&nbsp;To add/remove objects for assessment use drag'n'drop or arrow buttons."));
}
