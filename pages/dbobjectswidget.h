#pragma once
// The source and target object trees side by side, with the filter button
// and the filter rows that narrow the source tree.

#include "pages/abstractobjectswidget.h"
#include "pages/filterdialog.h"

#include <memory>

class DbObjectsView;
class QModelIndex;
class QPushButton;
class TreeItem;
class TreeModel;

class DbObjectsWidget : public AbstractObjectsWidget
{
    Q_OBJECT

public:
    explicit DbObjectsWidget(QWidget* parent = nullptr);
    ~DbObjectsWidget() override;

    void initializeViews() override;
    void setupModel(DatabaseInfo* reader) override;
    bool isTargetReady() override;
    QObject* targetObject() override;

    TreeModel* sourceModel() const { return m_sourceModel.get(); }
    TreeModel* targetModel() const { return m_targetModel.get(); }
    DbObjectsView* sourceView() const { return m_sourceView; }
    DbObjectsView* targetView() const { return m_targetView; }
    QPushButton* filterButton() const { return m_filterButton; }
    const DbFilterMap& filters() const { return m_filters; }

Q_SIGNALS:
    void filterChanged();

public Q_SLOTS:
    void addSelectedObjects() override;
    void addAllObjects() override;
    void removeSelectedObjects() override;
    void removeAllObjects() override;
    void updateFilterButton();
    void filterDialog();

private:
    // Loads `objects` into the model and shows it in the view, database row expanded.
    void showModel(TreeModel* model, DbObjectsView* view,
                   const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects);
    // Enables one source item and its ancestors (not its subtree) and tells the views.
    void enableSourceItem(TreeItem* item);
    void onSourceDoubleClicked(const QModelIndex& index);
    void onTargetDoubleClicked(const QModelIndex& index);

    std::unique_ptr<TreeModel> m_sourceModel;
    std::unique_ptr<TreeModel> m_targetModel;
    DbObjectsView* m_sourceView = nullptr;
    DbObjectsView* m_targetView = nullptr;
    QPushButton* m_filterButton = nullptr;
    DbFilterMap m_filters;
    DatabaseInfo* m_reader = nullptr;
};
