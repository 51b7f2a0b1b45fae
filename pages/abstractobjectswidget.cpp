/*
 * Builds what the object pages share: a row of four buttons at the top of a vertical layout, with
 * each click led to a slot that the subclass implements.
 */
#include "pages/abstractobjectswidget.h"

#include "app/artwork.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

// Creates the buttons only. initializeViews() is pure virtual and cannot reach a subclass from
// this constructor, so it has to be called once the object is complete.
AbstractObjectsWidget::AbstractObjectsWidget(QWidget* parent)
    : QWidget(parent)
{
    initializeControls();
}

// Does nothing by default, so a subclass overrides it only if it has something to adjust.
void AbstractObjectsWidget::customizeModelView(TreeModel*, QTreeView*, YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap&)
{
}

void AbstractObjectsWidget::initializeControls()
{
    // The buttons are created without a parent; they become children of this widget, and are
    // deleted with it, once setLayout() installs the layout that holds them.
    auto makeButton = [this](const QString& text, const char* icon, const QString& toolTip, const char* name) {
        auto* button = new QPushButton(Artwork::icon(QLatin1String(icon)), text);
        button->setToolTip(toolTip);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_addSelectedButton =
        makeButton(tr("Add selected"), "arrow_single_right.png", tr("add selected objects"), "obj_sel_def");
    m_addAllButton = makeButton(tr("Add all"), "arrow_double_right.png", tr("add all objects"), "obj_sel_all");
    m_removeSelectedButton =
        makeButton(tr("Remove selected"), "arrow_single_left.png", tr("remove selected objects"), "obj_rem_def");
    m_removeAllButton = makeButton(tr("Remove all"), "arrow_double_left.png", tr("remove all objects"), "obj_rem_all");

    // The slots are pure virtual here, but a connection through a member pointer calls virtually,
    // so the subclass's version runs.
    connect(m_addSelectedButton, &QPushButton::clicked, this, &AbstractObjectsWidget::addSelectedObjects);
    connect(m_addAllButton, &QPushButton::clicked, this, &AbstractObjectsWidget::addAllObjects);
    connect(m_removeSelectedButton, &QPushButton::clicked, this, &AbstractObjectsWidget::removeSelectedObjects);
    connect(m_removeAllButton, &QPushButton::clicked, this, &AbstractObjectsWidget::removeAllObjects);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_addAllButton);
    buttonRow->addWidget(m_addSelectedButton);
    buttonRow->addWidget(m_removeSelectedButton);
    buttonRow->addWidget(m_removeAllButton);

    m_outerLayout = new QVBoxLayout;
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->setSpacing(3);
    m_outerLayout->addLayout(buttonRow);
    setLayout(m_outerLayout);
}
