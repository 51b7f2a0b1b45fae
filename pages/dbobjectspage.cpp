/*
 * Puts the two object trees into the wizard as one step and gives other code the chosen objects as
 * maps. The widget holds the selection; this page stores none of it. The trees stay empty until
 * setupModel has run, and leaving the page writes the project file.
 */
#include "pages/dbobjectspage.h"

#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/wizardhost.h"
#include "pages/dbobjectswidget.h"
#include "pages/treemodel.h"

#include <QBoxLayout>
#include <QLabel>

DbObjectsPage::DbObjectsPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Specify Database Objects</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You can choose one or more "
                          "database objects (tables, views and etc.) to assess.<br>&nbsp;&nbsp;&nbsp;&nbsp;To "
                          "add/remove objects for assessment use drag'n'drop or arrow buttons."));

    m_widget = new DbObjectsWidget;
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(1, 0, 0, 0);
    layout->addWidget(m_widget);
    contentWidget()->setLayout(layout);

    // The wizard asks isComplete again on completeChanged; without this link its Next button would
    // keep its old state while objects come and go.
    connect(m_widget->targetModel(), &TreeModel::itemsCountChanged, this, &QWizardPage::completeChanged);
}

void DbObjectsPage::setupModel()
{
    // Without a host the reader is null, and the widget then loads an empty map into both trees.
    m_widget->setupModel(host() ? host()->getDbInformer() : nullptr);
}

const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& DbObjectsPage::getObjectsMap() const
{
    return m_widget->targetModel()->getObjectsMap();
}

QMap<QString, int> DbObjectsPage::getObjectsWithSizes() const
{
    if (!m_widget)
        return {};
    return TreeModel::getObjectsWithSizes(m_widget->targetModel()->getObjectsMap());
}

bool DbObjectsPage::isComplete() const
{
    return m_widget->isTargetReady();
}

bool DbObjectsPage::validatePage()
{
    // The next pages and the engine read the project file: without it the step has not worked.
    bool written = true;
    // The directory has to be held before the file is written: after a refusal the && below skips
    // writeProjectFile. Without a host nothing is written and the step passes.
    if (host()) {
        QString refusal;
        written = host()->keepProjectDirectory(&refusal);
        if (!written)
            ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), refusal);
        written = written && host()->writeProjectFile();
    }
    setValidationResult(written);
    return written;
}

QUrl DbObjectsPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpObjects), QUrl::TolerantMode);
}
