/*
 * Base class that supplies the buttons and the outer layout and leaves the trees, their models and
 * the moving of objects to its subclasses.
 */
#pragma once
// A pair of object trees with the four buttons that move objects between them.

#include "dbinfo/objectkinds.h"

#include <QWidget>

class DatabaseInfo;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class TreeModel;

class AbstractObjectsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractObjectsWidget(QWidget* parent = nullptr);

    // Not called by the constructor; whoever creates the widget or its subclass has to call it.
    virtual void initializeViews() = 0;
    virtual void setupModel(DatabaseInfo* reader) = 0;
    virtual bool isTargetReady() = 0;
    // The object whose itemsCountChanged() reports changes of the target count.
    virtual QObject* targetObject() = 0;
    virtual void customizeModelView(TreeModel* model, QTreeView* view,
                                    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects);

    QPushButton* addSelectedButton() const { return m_addSelectedButton; }
    QPushButton* addAllButton() const { return m_addAllButton; }
    QPushButton* removeSelectedButton() const { return m_removeSelectedButton; }
    QPushButton* removeAllButton() const { return m_removeAllButton; }

public Q_SLOTS:
    // Each of these four is already connected to its button, so a subclass must not connect the
    // clicks again, or one click would act twice.
    virtual void addSelectedObjects() = 0;
    virtual void addAllObjects() = 0;
    virtual void removeSelectedObjects() = 0;
    virtual void removeAllObjects() = 0;

protected:
    // Already holds the button row as its first item, so what a subclass appends appears below the
    // buttons.
    QVBoxLayout* outerLayout() const { return m_outerLayout; }

private:
    void initializeControls();

    // Filled in by the constructor, so the accessors above do not return null afterwards. The
    // widget owns the buttons as their Qt parent.
    QPushButton* m_addSelectedButton = nullptr;
    QPushButton* m_addAllButton = nullptr;
    QPushButton* m_removeSelectedButton = nullptr;
    QPushButton* m_removeAllButton = nullptr;
    QVBoxLayout* m_outerLayout = nullptr;
};
