/*
 * Lets the user pick objects by copying their records into a target tree and disabling them in the
 * source, so that the source keeps its rows and a choice can be taken back. Double clicks and
 * drops end in the same add and remove slots, which work on the views' current selections.
 * setupModel has to run first, as the views have no model and no selection model before it. The
 * reader it gets is not owned here and is read again when filter rows are accepted, so it has to
 * live as long as it is set.
 */
#include "pages/dbobjectswidget.h"

#include "app/artwork.h"
#include "app/modaldialogs.h"
#include "dbinfo/databaseinfo.h"
#include "pages/dbobjectsview.h"
#include "pages/filterdialog.h"
#include "pages/treemodel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QPushButton>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;

namespace {

// Every object-type key of `objects` with no objects.
DbObjectTypeNameToObjectsMap emptyKinds(const DbObjectTypeNameToObjectsMap& objects)
{
    DbObjectTypeNameToObjectsMap empty;
    // The target starts with the kinds of the source: a map of two kinds with 500 objects between
    // them becomes the same two keys, each with an empty schema map.
    for (auto it = objects.cbegin(); it != objects.cend(); ++it)
        empty.insert(it.key(), {QString(), YvQtApp::Hollisk::SchemaToObjectMap()});
    return empty;
}

} // namespace

DbObjectsWidget::DbObjectsWidget(QWidget* parent)
    : AbstractObjectsWidget(parent)
{
    // Comes before the models, whose constructors take the views. Called from a constructor, this
    // virtual method runs in this class's version even for a derived object.
    initializeViews();

    m_sourceModel = std::make_unique<TreeModel>(m_sourceView, true);
    m_targetModel = std::make_unique<TreeModel>(m_targetView, false);
    for (TreeModel* model : {m_sourceModel.get(), m_targetModel.get()}) {
        model->setDragAction(Qt::CopyAction | Qt::MoveAction);
        model->setDropAction(Qt::CopyAction | Qt::MoveAction);
    }

    connect(m_filterButton, &QPushButton::clicked, this, &DbObjectsWidget::filterDialog);
    connect(this, &DbObjectsWidget::filterChanged, this, &DbObjectsWidget::updateFilterButton);
    // No filterChanged has been sent yet, so the first icon has to be set by hand.
    updateFilterButton();
}

DbObjectsWidget::~DbObjectsWidget()
{
    // The views go with the widget's children, after the models they show:
    // detach them first so no view reaches a destroyed model.
    m_sourceView->setModel(nullptr);
    m_targetView->setModel(nullptr);
}

void DbObjectsWidget::initializeViews()
{
    m_filterButton = new QPushButton(tr("Filter objects"));
    m_filterButton->setFixedSize(140, 25);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setAlignment(Qt::AlignLeft);
    inner->addWidget(m_filterButton);

    auto makeView = [this](const char* name, Qt::DropAction dropAction) {
        auto* view = new DbObjectsView(this);
        view->setObjectName(QLatin1String(name));
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        // A drop acts on the selection wherever it lands, so there is no position to mark.
        view->setDropIndicatorShown(false);
        view->setDefaultDropAction(dropAction);
        // The view measures one row and takes its height for all, which keeps large trees quick;
        // rows must therefore stay equally tall.
        view->setUniformRowHeights(true);
        // The spare width belongs to column 0, which showModel stretches.
        view->header()->setStretchLastSection(false);
        return view;
    };
    m_sourceView = makeView("src_tree", Qt::CopyAction);
    m_targetView = makeView("trg_tree", Qt::MoveAction);
    connect(m_sourceView, &QTreeView::doubleClicked, this, &DbObjectsWidget::onSourceDoubleClicked);
    connect(m_targetView, &QTreeView::doubleClicked, this, &DbObjectsWidget::onTargetDoubleClicked);

    auto* views = new QHBoxLayout;
    views->addWidget(m_sourceView, 1);
    views->addWidget(m_targetView, 1);
    inner->addLayout(views);
    outerLayout()->insertLayout(0, inner);
}

void DbObjectsWidget::showModel(TreeModel* model, DbObjectsView* view, const DbObjectTypeNameToObjectsMap& objects)
{
    model->setupModelData(objects);
    // Setting a model gives the view a new selection model, so this is done on the first load and
    // skipped on reloads.
    if (view->model() != model)
        view->setModel(model);
    model->expandInitially();
    // The header has sections to configure only once a model with columns is set, so this has to
    // follow setModel.
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

void DbObjectsWidget::setupModel(DatabaseInfo* reader)
{
    m_reader = reader;
    const DbObjectTypeNameToObjectsMap all = reader ? *reader->getAllObjectsList() : DbObjectTypeNameToObjectsMap();
    const bool readerParts = reader && reader->dbmsTraits().namesCarryReaderParts();
    // Both models get the same value, and before they load, since items of one tree are looked up
    // in the other.
    m_sourceModel->setNamesCarryReaderParts(readerParts);
    m_targetModel->setNamesCarryReaderParts(readerParts);
    showModel(m_sourceModel.get(), m_sourceView, all);
    showModel(m_targetModel.get(), m_targetView, emptyKinds(all));
    // Rows entered for an earlier source do not carry over: both trees were just loaded
    // unfiltered, and the signal sets the button's icon back.
    m_filters.clear();
    Q_EMIT filterChanged();
}

bool DbObjectsWidget::isTargetReady()
{
    return m_targetModel->getObjectsNumber() != 0;
}

QObject* DbObjectsWidget::targetObject()
{
    return m_targetModel.get();
}

void DbObjectsWidget::onSourceDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const TreeItem* item = m_sourceModel->itemForIndex(index);
    // Rows of other levels are left to the view's own expanding and folding. What moves is the
    // current selection, not `index` itself.
    if (item->checkFlag(Qt::ItemIsEnabled) && item->getLevel() == TreeLevel::Object)
        addSelectedObjects();
}

void DbObjectsWidget::onTargetDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const TreeItem* item = m_targetModel->itemForIndex(index);
    if (item->checkFlag(Qt::ItemIsEnabled) && item->getLevel() == TreeLevel::Object)
        removeSelectedObjects();
}

void DbObjectsWidget::addSelectedObjects()
{
    if (!m_sourceView->selectionModel())
        return;
    const QModelIndexList selected = m_sourceView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;

    const std::unique_ptr<QMimeData> records(m_sourceModel->mimeData(selected));
    // The position of -1, -1 under no parent names no place, so where the objects go has to come
    // from the records.
    if (records)
        m_targetModel->dropMimeData(records.get(), Qt::CopyAction, -1, -1, QModelIndex());

    for (const QModelIndex& index : selected) {
        // A selected row gives one index per column, so column 1 is skipped: three rows of two
        // columns make six indexes but three calls.
        if (index.isValid() && index.column() != 1)
            m_sourceModel->setItemEnabled(m_sourceModel->itemForIndex(index), false);
    }
    m_sourceView->clearSelection();
}

void DbObjectsWidget::addAllObjects()
{
    showModel(m_targetModel.get(), m_targetView, m_sourceModel->getObjectsMap());
    // An invalid index stands for the root, so one call covers the whole source tree.
    m_sourceModel->setItemEnabled(m_sourceModel->itemForIndex(QModelIndex()), false);
    m_sourceView->clearSelection();
}

void DbObjectsWidget::enableSourceItem(TreeItem* item)
{
    // There may be no twin, as when the filter has left the schema out of the source tree.
    if (!item)
        return;
    item->setFlag(Qt::ItemIsEnabled, true);
    // Goes up to the last node that has a parent; the root has no row to repaint. Both columns of
    // each row are announced, as the enabled state shows in their text color.
    for (TreeItem* node = item; node && node->parent(); node = node->parent()) {
        const QModelIndex left = m_sourceModel->indexForItem(node, 0);
        if (!left.isValid())
            return;
        Q_EMIT m_sourceModel->dataChanged(left, left.siblingAtColumn(1), {Qt::ForegroundRole});
    }
}

void DbObjectsWidget::removeSelectedObjects()
{
    if (!m_targetView->selectionModel())
        return;
    const QModelIndexList selected = m_targetView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;

    // Items, not indexes: indexes go stale as rows are removed, while removed
    // items stay readable until control returns to the event loop.
    QList<TreeItem*> items;
    for (const QModelIndex& index : selected) {
        if (index.isValid() && index.column() == 0)
            items.append(m_targetModel->itemForIndex(index));
    }

    // A pass of its own before the first removal, so that each twin is looked up while the target
    // tree is still whole.
    for (TreeItem* item : std::as_const(items))
        m_sourceModel->setItemEnabled(m_sourceModel->findTwinItem(item), true);

    for (TreeItem* item : std::as_const(items)) {
        // Asked anew for each item because removals shift the rows: with rows 2 and 3 selected,
        // taking out row 2 turns the other into row 2.
        const int row = item->getRow();
        if (row < 0)
            continue; // went away with an ancestor removed before it
        TreeItem* parent = item->parent();
        m_targetModel->removeRows(row, 1, m_targetModel->indexForItem(parent));
        // The schema row itself may not have been selected, so its source twin was not enabled
        // above. Once its last object has left the target, it has to be available in the source
        // again.
        if (parent && parent->getLevel() == TreeLevel::Schema && parent->childCount() == 0)
            enableSourceItem(m_sourceModel->findTwinItem(parent));
    }
}

void DbObjectsWidget::removeAllObjects()
{
    showModel(m_targetModel.get(), m_targetView, emptyKinds(m_sourceModel->getObjectsMap()));
    m_sourceModel->setItemEnabled(m_sourceModel->itemForIndex(QModelIndex()), true);
}

void DbObjectsWidget::updateFilterButton()
{
    m_filterButton->setIcon(
        Artwork::icon(m_filters.isEmpty() ? QStringLiteral("filter_not_used.png") : QStringLiteral("filter_used.png")));
}

void DbObjectsWidget::filterDialog()
{
    FilterDialog dialog(m_filters, this);
    if (ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    m_filters = dialog.getDbFilters();
    Q_EMIT filterChanged();

    // The rows are kept and the icon is updated even without a reader; only the reload needs one.
    if (!m_reader)
        return;
    // Starts from the reader's full list, not from what the tree shows now, so a looser filter
    // brings back objects that a stricter one had hidden.
    const DbObjectTypeNameToObjectsMap filtered = m_sourceModel->filter(m_filters, *m_reader->getAllObjectsList());
    showModel(m_sourceModel.get(), m_sourceView, filtered);
}
