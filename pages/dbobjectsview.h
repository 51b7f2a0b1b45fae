#pragma once
// The tree view of both object trees. A drop acts on the current selections,
// as the move buttons do: onto the target it adds, onto the source it removes.

#include <QTreeView>

class DbObjectsView : public QTreeView
{
    Q_OBJECT

public:
    explicit DbObjectsView(QWidget* parent = nullptr);

protected:
    void dropEvent(QDropEvent* event) override;
};
