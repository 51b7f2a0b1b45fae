/*
 * Turns a drop into a call on the parent, which has to be a DbObjectsWidget, chosen by the model
 * this view shows.
 */
#include "pages/dbobjectsview.h"

#include "pages/dbobjectswidget.h"
#include "pages/treemodel.h"

#include <QDropEvent>

DbObjectsView::DbObjectsView(QWidget* parent)
    : QTreeView(parent)
{
}

void DbObjectsView::dropEvent(QDropEvent* event)
{
    auto* widget = qobject_cast<DbObjectsWidget*>(parentWidget());
    if (!widget || !model())
        return;
    if (model() == widget->sourceModel())
        widget->removeSelectedObjects();
    else
        widget->addSelectedObjects();
    // The dragged records are not used: the selections say what moves.
    event->setDropAction(Qt::IgnoreAction);
    // With the ignore action, the view the drag came from does not take it for a finished move and
    // remove rows itself.
    event->accept();
}
