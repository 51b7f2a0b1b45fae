#pragma once
// Item model of the source and target object trees. The drag-and-drop records
// that move objects between them and the source-tree filter have files of their own.

#include "dbinfo/objectkinds.h"
#include "pages/dbfilter.h"
#include "pages/objectrecordcodec.h"
#include "pages/treeitem.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QMimeData;
class QTreeView;

class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using ObjectsMap = YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;

    TreeModel(QTreeView* view, bool source, QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces the whole tree with one built from `objects`.
    void setupModelData(const ObjectsMap& objects);

    void setDragAction(Qt::DropActions actions) { m_dragActions = actions; }
    void setDropAction(Qt::DropActions actions) { m_dropActions = actions; }
    bool isSource() const { return m_source; }
    // Whether names carry parts the reader appended after a backslash
    // (DbmsTraits::namesCarryReaderParts): nodes built afterwards show those
    // parts in columns. Otherwise, the default, a name is shown whole.
    void setNamesCarryReaderParts(bool parts) { m_namesCarryReaderParts = parts; }
    TreeItem* itemForIndex(const QModelIndex& index) const;
    ObjectsMap& getObjectsMap() { return m_objects; }
    const ObjectsMap& getObjectsMap() const { return m_objects; }
    // The index of a node of this tree; invalid for the root and for detached nodes.
    QModelIndex indexForItem(TreeItem* item, int column = 0) const;

    void expandInitially();
    // The number of objects the database node shows.
    int getObjectsNumber() const;
    static QMap<QString, int> getObjectsWithSizes(const ObjectsMap& objects);
    static int chooseIcon(TreeLevel level, const QString& kind);

    // The child of `parent` whose full name is `name`, created when missing.
    TreeItem* findOrCreateItem(TreeItem* parent, TreeLevel level, const QString& kind, const QString& name,
                               const QString& summary);
    // The node of this model that corresponds to `node` of the other model, or null.
    TreeItem* findTwinItem(TreeItem* node) const;
    static QString makeFloatingKey(TreeItem* node);
    // Rewrites the count texts from `node` upwards after the tree changed below it.
    void recountFromBottom(TreeItem* node);
    // setFlagForTree(ItemIsEnabled, enabled) on a node of this tree, announced
    // to the views for the node, its subtree and its ancestors, whose flags
    // and colour may change with it.
    void setItemEnabled(TreeItem* node, bool enabled);

    // An object's name as the objects map holds it: its values but the last,
    // joined by backslashes (a name shown whole is its first value).
    static QString fullName(const TreeItem* node);
    // The records of a payload of kMimeType, in stream order (ObjectRecordCodec::decode).
    static QList<MimeFormat> decodeRecords(const QByteArray& payload);
    // Pattern matching of the filter (ObjectFilter::patternMatches).
    static bool patternMatches(const QString& pattern, const QString& value, bool caseSensitive);

Q_SIGNALS:
    void itemsCountChanged();

public Q_SLOTS:
    // Empties the tree and returns the part of `allObjectsMap` that `filters`
    // keep; the caller rebuilds the tree from the result.
    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap
    filter(const QMultiMap<QString, DbFilter>& filters,
           const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& allObjectsMap);

private:
    void removeOneLevelRows(TreeItem* parent, int first, int count);
    void removeFromObjectsMap(TreeItem* node);
    void clearTree();
    void buildTree();
    struct DropState;
    bool applyRecord(const MimeFormat& record, DropState& drop);
    void sortTouched(const QMap<QString, TreeItem*>& touched);
    TreeItem* databaseNode();
    void setCountText(TreeItem* node, const QString& text);
    void announceSubtree(TreeItem* node);
    const QIcon* iconCell(int cell) const;
    void retire(std::vector<std::unique_ptr<TreeItem>> nodes);
    void freeRetired();

    std::unique_ptr<TreeItem> m_root;
    // Icon cells cut from the strip on first use (needs the GUI application).
    mutable QList<QIcon> m_icons;
    QPointer<QTreeView> m_view;
    Qt::DropActions m_dragActions;
    Qt::DropActions m_dropActions;
    ObjectsMap m_objects;
    bool m_source;
    bool m_namesCarryReaderParts = false;

    // Detached nodes stay readable until control returns to the event loop,
    // so a caller can still inspect what one of its removals took away.
    std::vector<std::unique_ptr<TreeItem>> m_retired;
    bool m_freeScheduled = false;

    // Lookups that live for one drop, so a large drop does not rescan siblings
    // or lists for every record.
    DropState* m_drop = nullptr;
};
