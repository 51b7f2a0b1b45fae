#pragma once
// One node of an object tree: root, database, object type, schema or object.

#include <QList>
#include <QString>
#include <QVariant>
#include <Qt>

#include <memory>
#include <vector>

// Depth of a node in an object tree.
enum class TreeLevel : int
{
    Root = 0, // invisible; holds the header texts
    Database = 1, // the only child of the root
    Type = 2, // an object kind such as "Tables"
    Schema = 3,
    Object = 4,
};

class TreeItem
{
public:
    // Does not add itself to the parent's children: that is the caller's step.
    TreeItem(const QList<QVariant>& data, TreeLevel level, int iconIndex, TreeItem* parent = nullptr,
             const QString& description = QString());
    ~TreeItem();

    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // The child's parent link is the caller's business.
    void appendChild(TreeItem* child);
    void insertChild(int position, TreeItem* child);

    TreeItem* child(int position) const;
    QList<TreeItem*>& children() { return m_children; }
    const QList<TreeItem*>& children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    int columnCount() const { return int(m_data.size()); }

    QVariant getData(int column) const;
    // Replaces an existing column; a column outside the values is ignored.
    void setData(int column, const QVariant& value);

    TreeLevel getLevel() const { return m_level; }
    TreeItem* parent() const { return m_parent; }
    int getIconIndex() const { return m_iconIndex; }
    Qt::ItemFlags getFlags() const { return m_flags; }
    QString getDesc() const;

    bool checkFlag(Qt::ItemFlag flag) const { return m_flags.testFlag(flag); }
    // Position in the parent's children; 0 without parent, -1 when the parent
    // does not list this node (it was detached).
    int getRow() const;

    // ItemIsEnabled also propagates: setting enables every ancestor, clearing
    // disables each ancestor that is left without an enabled child.
    void setFlag(Qt::ItemFlag flag, bool on);
    void setFlagForTree(Qt::ItemFlag flag, bool on);

    // Detach one child, or all children. Every node of a detached subtree loses
    // its children list but keeps its parent link and values, so it stays
    // readable and reports -1 from getRow(). The detached nodes (the whole
    // subtree, flattened) are handed to the caller, who owns them from then on.
    std::vector<std::unique_ptr<TreeItem>> removeAt(int position);
    std::vector<std::unique_ptr<TreeItem>> removeAll();

    // Equal across trees: same level, equal parents (recursively) and the
    // same first value, case-sensitive.
    bool operator==(const TreeItem& other) const;
    bool operator!=(const TreeItem& other) const { return !(*this == other); }

    // Position of the first child that is `node` or equal to it; childCount() when none.
    int findSimilarChild(const TreeItem& node) const;

private:
    static void detachSubtree(TreeItem* node, std::vector<std::unique_ptr<TreeItem>>& out);

    QList<TreeItem*> m_children;
    QList<QVariant> m_data;
    TreeItem* m_parent;
    int m_iconIndex;
    TreeLevel m_level;
    std::unique_ptr<QString> m_description;
    Qt::ItemFlags m_flags;
};
