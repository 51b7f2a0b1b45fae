/*
 * Implements a tree node that holds column values, item flags and its children. A node owns its
 * children, while the parent pointer is only a link used to climb. The constructor stores that
 * link but does not add the node to the parent's list; appendChild or insertChild does, without
 * touching the link, so callers must keep both in step.
 */
#include "pages/treeitem.h"

TreeItem::TreeItem(const QList<QVariant>& data, TreeLevel level, int iconIndex, TreeItem* parent,
                   const QString& description)
    : m_data(data)
    , m_parent(parent)
    , m_iconIndex(iconIndex)
    , m_level(level)
    , m_description(description.isEmpty() ? nullptr : std::make_unique<QString>(description))
    , m_flags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled)
{
}

TreeItem::~TreeItem()
{
    qDeleteAll(m_children);
}

void TreeItem::appendChild(TreeItem* child)
{
    m_children.append(child);
}

void TreeItem::insertChild(int position, TreeItem* child)
{
    // A position out of range is clamped, so -1 inserts at the front and a large one appends.
    m_children.insert(qBound(0, position, childCount()), child);
}

TreeItem* TreeItem::child(int position) const
{
    if (position < 0 || position >= childCount())
        return nullptr;
    return m_children.at(position);
}

QVariant TreeItem::getData(int column) const
{
    if (column < 0 || column >= columnCount())
        return QVariant();
    return m_data.at(column);
}

void TreeItem::setData(int column, const QVariant& value)
{
    if (column < 0 || column >= columnCount())
        return;
    m_data[column] = value;
}

QString TreeItem::getDesc() const
{
    return m_description ? *m_description : QString();
}

int TreeItem::getRow() const
{
    if (!m_parent)
        return 0;
    return int(m_parent->m_children.indexOf(const_cast<TreeItem*>(this)));
}

// Only the enabled flag affects ancestors. Enabling a node enables the whole chain above it;
// disabling one disables a parent once none of its other children is enabled. With two enabled
// children, clearing the first leaves the parent alone, and clearing the second disables it and
// moves the check one level up.
void TreeItem::setFlag(Qt::ItemFlag flag, bool on)
{
    m_flags.setFlag(flag, on);
    if (flag != Qt::ItemIsEnabled)
        return;

    if (on) {
        for (TreeItem* node = m_parent; node; node = node->m_parent)
            node->m_flags.setFlag(Qt::ItemIsEnabled, true);
        return;
    }

    const TreeItem* cleared = this;
    for (TreeItem* node = m_parent; node; node = node->m_parent) {
        // Scanned from the end: a subtree is disabled front to back, so an
        // enabled sibling is usually found at once.
        for (auto it = node->m_children.crbegin(); it != node->m_children.crend(); ++it) {
            if (*it != cleared && (*it)->checkFlag(Qt::ItemIsEnabled))
                return;
        }
        node->m_flags.setFlag(Qt::ItemIsEnabled, false);
        cleared = node;
    }
}

void TreeItem::setFlagForTree(Qt::ItemFlag flag, bool on)
{
    setFlag(flag, on);
    for (TreeItem* child : std::as_const(m_children))
        child->setFlagForTree(flag, on);
}

// Flattens a subtree into single owners, each node ahead of its descendants. The child list is
// emptied because the destructor deletes whatever is in it, which would free those nodes twice.
void TreeItem::detachSubtree(TreeItem* node, std::vector<std::unique_ptr<TreeItem>>& out)
{
    out.emplace_back(node);
    const QList<TreeItem*> children = std::move(node->m_children);
    node->m_children.clear();
    for (TreeItem* child : children)
        detachSubtree(child, out);
}

std::vector<std::unique_ptr<TreeItem>> TreeItem::removeAt(int position)
{
    std::vector<std::unique_ptr<TreeItem>> detached;
    if (position < 0 || position >= childCount())
        return detached;
    TreeItem* node = m_children.takeAt(position);
    detachSubtree(node, detached);
    return detached;
}

std::vector<std::unique_ptr<TreeItem>> TreeItem::removeAll()
{
    std::vector<std::unique_ptr<TreeItem>> detached;
    const QList<TreeItem*> children = std::move(m_children);
    m_children.clear();
    for (TreeItem* child : children)
        detachSubtree(child, detached);
    return detached;
}

// Compares level and first-column text along the whole path to the root; children and other
// columns are ignored.
bool TreeItem::operator==(const TreeItem& other) const
{
    if (this == &other)
        return true;
    if (m_level != other.m_level)
        return false;
    if (bool(m_parent) != bool(other.m_parent))
        return false;
    if (getData(0).toString() != other.getData(0).toString())
        return false;
    return !m_parent || *m_parent == *other.m_parent;
}

// Returns childCount(), not -1, when nothing matches.
int TreeItem::findSimilarChild(const TreeItem& node) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (*m_children.at(i) == node)
            return i;
    }
    return childCount();
}
