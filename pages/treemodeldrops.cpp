// TreeModel's drag and drop: the records a drag carries, and the moves,
// removals and detached nodes a drop makes.

#include "pages/treemodel.h"

#include "pages/objectrecordcodec.h"
#include "pages/treenodetext.h"

#include <QDataStream>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSet>
#include <QTreeView>

#include <algorithm>
#include <utility>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

using namespace TreeNodeText;

// ---- Records ------------------------------------------------------------------

QStringList TreeModel::mimeTypes() const
{
    return {kMimeType};
}

// Writes a flat list in which each dragged container is followed by its contents, using the
// TreeLevel numbers 1 to 4 as record levels. Selecting a schema together with one of its objects
// writes that object twice; applyRecord() absorbs the repetition. Only a source tree writes
// records.
QMimeData* TreeModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData;
    QList<MimeFormat> records;
    if (m_source) {
        auto writeRecord = [&records](int level, const QString& type, const QString& schema, const QString& name,
                                      const QString& summary, int row) {
            records.append(MimeFormat{level, type, schema, name, summary, row});
        };

        // Every object record carries the object's full name, however the
        // object was reached, so a procedure keeps its specific name.
        auto writeSchema = [&writeRecord](const TreeItem* schema, int row) {
            const QString kind = firstValue(schema->parent());
            const QString name = firstValue(schema);
            writeRecord(3, kind, name, QString(), schema->getData(1).toString(), row);
            for (int i = 0; i < schema->childCount(); ++i)
                writeRecord(4, kind, name, fullName(schema->child(i)), QString(), i);
        };
        auto writeType = [&](const TreeItem* type, int row) {
            // A kind without children writes nothing, so dragging the whole database does not
            // create empty type nodes in the target.
            if (type->childCount() == 0)
                return;
            const QString kind = firstValue(type);
            // The type's record precedes those of its children, so the receiving tree creates the
            // node with this summary and not with the empty one of an object record.
            writeRecord(2, kind, QStringLiteral(""), kind, type->getData(1).toString(), row);
            // Each child by its own level: a kind may hold objects without a
            // schema next to schemas.
            for (int i = 0; i < type->childCount(); ++i) {
                const TreeItem* child = type->child(i);
                if (child->getLevel() == TreeLevel::Schema)
                    writeSchema(child, i);
                else
                    writeRecord(4, kind, QStringLiteral(""), fullName(child), QString(), i);
            }
        };

        for (const QModelIndex& index : indexes) {
            // A selected row arrives as one index per column; taking column 0 alone keeps each row
            // from being written twice.
            if (!index.isValid() || index.column() != 0)
                continue;
            const TreeItem* node = itemForIndex(index);
            qCDebug(lcTrees) << "text:" << firstValue(node) << ", level:" << int(node->getLevel());
            switch (node->getLevel()) {
            case TreeLevel::Database:
                writeRecord(1, kDatabase, QStringLiteral(""), firstValue(node), node->getData(1).toString(),
                            index.row());
                for (int i = 0; i < node->childCount(); ++i)
                    writeType(node->child(i), i);
                break;
            case TreeLevel::Type:
                writeType(node, index.row());
                break;
            case TreeLevel::Schema:
                writeSchema(node, index.row());
                break;
            case TreeLevel::Object: {
                const TreeItem* parent = node->parent();
                // An object sits either directly below its type, where the schema is sent empty,
                // or one level deeper, where the kind comes from the grandparent.
                const bool underType = parent->getLevel() == TreeLevel::Type;
                const QString kind = firstValue(underType ? parent : parent->parent());
                const QString schema = underType ? QStringLiteral("") : firstValue(parent);
                writeRecord(4, kind, schema, fullName(node), QString(), index.row());
                break;
            }
            default:
                break;
            }
        }
    }
    mime->setData(kMimeType, ObjectRecordCodec::encode(records));
    return mime;
}

QList<MimeFormat> TreeModel::decodeRecords(const QByteArray& payload)
{
    return ObjectRecordCodec::decode(payload);
}

// ---- Moving objects -----------------------------------------------------------

TreeItem* TreeModel::databaseNode()
{
    // The fallback goes through findOrCreateItem(), so views are told about the new database node
    // like any other inserted row.
    if (TreeItem* database = m_root->child(0))
        return database;
    // A tree that was never built still takes a drop.
    return findOrCreateItem(m_root.get(), TreeLevel::Database, kDatabase, kDatabase, countText(0));
}

QString TreeModel::makeFloatingKey(TreeItem* node)
{
    if (!node)
        return QString();
    // The level comes first and is a single digit, so sorting keys as text groups them by level:
    // "1.…", "2.…", "3.…". dropMimeData() relies on that order; the address after the dot only
    // makes the key unique.
    return QStringLiteral("%1.%2").arg(int(node->getLevel())).arg(quintptr(node));
}

// Lives on the stack of one dropMimeData() call, with m_drop pointing to it meanwhile. It caches
// raw node pointers, so nodes must not be removed from the tree while records are being applied,
// and nodes added must be entered here too.
struct TreeModel::DropState
{
    // Parent -> (full name -> child).
    QHash<TreeItem*, QHash<QString, TreeItem*>> children;
    // Kind -> the (schema, name) pairs its list holds, filled on first use.
    QHash<QString, QSet<std::pair<QString, QString>>> pairs;
    // Nodes to re-sort and recount, by floating key.
    QMap<QString, TreeItem*> touched;
    // Holds the same nodes as `touched`, so touching a schema again for each of its objects costs
    // one hash lookup and no new key text.
    QSet<TreeItem*> touchedNodes;

    void touch(TreeItem* node)
    {
        if (!touchedNodes.contains(node)) {
            touchedNodes.insert(node);
            touched.insert(makeFloatingKey(node), node);
        }
    }
};

TreeItem* TreeModel::findOrCreateItem(TreeItem* parent, TreeLevel level, const QString& kind, const QString& name,
                                      const QString& summary)
{
    if (!parent)
        return nullptr;

    if (m_drop) {
        // The first lookup below a parent indexes all its children by full name; later ones are
        // hash lookups. Without a running drop the children are scanned instead, with the same
        // result.
        auto known = m_drop->children.find(parent);
        if (known == m_drop->children.end()) {
            QHash<QString, TreeItem*> names;
            names.reserve(parent->childCount());
            // Filled back to front, so the first child of a name wins, as in a scan.
            for (auto it = parent->children().crbegin(); it != parent->children().crend(); ++it)
                names.insert(fullName(*it), *it);
            known = m_drop->children.insert(parent, names);
        }
        if (TreeItem* found = known->value(name))
            return found;
    } else {
        for (TreeItem* child : parent->children()) {
            if (fullName(child) == name)
                return child;
        }
    }

    // An object directly below its type node is kept whole, as the build does.
    const bool keepWhole = level == TreeLevel::Object && parent->getLevel() == TreeLevel::Type;
    // Whether split or whole, fullName() of the new node must give `name` again, or the next
    // lookup would miss it and create a second node.
    QList<QVariant> values = splitValues(name, summary, m_namesCarryReaderParts && !keepWhole);
    const int icon = level == TreeLevel::Database ? kDatabaseIcon : chooseIcon(level, kind);
    auto* node = new TreeItem(values, level, icon, parent);

    // The new node goes last, and beginInsertRows() must run before the list changes. During a
    // drop, sortTouched() puts the row in its place afterwards.
    const int row = parent->childCount();
    beginInsertRows(indexForItem(parent), row, row);
    parent->appendChild(node);
    endInsertRows();

    if (m_drop)
        m_drop->children[parent].insert(name, node);
    return node;
}

bool TreeModel::applyRecord(const MimeFormat& record, DropState& drop)
{
    auto touch = [&drop](TreeItem* node) { drop.touch(node); };

    // Checked before databaseNode(), so a record with level 0 or 5 is refused without creating
    // anything.
    if (record.level < 1 || record.level > 4)
        return false;
    TreeItem* database = databaseNode();

    switch (record.level) {
    case 1:
        // Provisional: if later records touch any node, the recount at the end of the drop
        // replaces this text with the real sum.
        setCountText(database, record.summary);
        return true;
    case 2: {
        TreeItem* type = findOrCreateItem(database, TreeLevel::Type, record.type, record.name, record.summary);
        setCountText(type, record.summary);
        touch(database);
        return true;
    }
    case 3: {
        TreeItem* type = findOrCreateItem(database, TreeLevel::Type, record.type, record.type, record.summary);
        // With an empty schema the record amounts to its type node alone, so the database is
        // recounted instead of the type.
        if (!record.schema.isEmpty()) {
            findOrCreateItem(type, TreeLevel::Schema, record.type, record.schema, record.summary);
            touch(type);
        } else {
            touch(database);
        }
        return true;
    }
    default: {
        // A schema dropped after one of its objects was dropped alone must not
        // list that object twice.
        SchemaToObjectMap& list = m_objects[record.type].second;
        // The kind's list is read into a hash set once per drop, so checking each object does not
        // walk all the entries of its schema.
        auto known = drop.pairs.find(record.type);
        if (known == drop.pairs.end()) {
            QSet<std::pair<QString, QString>> listed;
            listed.reserve(list.size());
            for (auto it = list.cbegin(); it != list.cend(); ++it)
                listed.insert({it.key(), it.value()});
            known = drop.pairs.insert(record.type, listed);
        }
        const std::pair<QString, QString> pair{record.schema, record.name};
        // Guards the objects map only. The tree is kept free of duplicates separately, by
        // findOrCreateItem() below.
        if (!known->contains(pair)) {
            known->insert(pair);
            list.insert(record.schema, record.name);
        }

        TreeItem* type = findOrCreateItem(database, TreeLevel::Type, record.type, record.type, record.summary);
        // Without a schema the object goes directly below its type, and touch(parent) then marks
        // the type itself.
        TreeItem* parent = type;
        if (!record.schema.isEmpty()) {
            parent = findOrCreateItem(type, TreeLevel::Schema, record.type, record.schema, record.summary);
            touch(type);
        }
        findOrCreateItem(parent, TreeLevel::Object, record.type, record.name, record.summary);
        touch(parent);
        return true;
    }
    }
}

void TreeModel::sortTouched(const QMap<QString, TreeItem*>& touched)
{
    using Keyed = std::pair<QString, TreeItem*>;
    struct Pending
    {
        TreeItem* node;
        std::vector<Keyed> order;
    };
    // Works out every new order before changing anything, so the layout signals are sent only if
    // some node really needs sorting. The database node is skipped: its types stay in the order
    // they arrived.
    std::vector<Pending> pending;
    for (TreeItem* node : touched) {
        if (node->getLevel() != TreeLevel::Type && node->getLevel() != TreeLevel::Schema)
            continue;
        std::vector<Keyed> order;
        order.reserve(size_t(node->childCount()));
        for (TreeItem* child : node->children())
            order.emplace_back(firstValue(child), child);
        const auto byText = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
        if (std::is_sorted(order.begin(), order.end(), byText))
            continue;
        // Stable, because overloads of a procedure share their first value and would otherwise
        // change places at random.
        std::stable_sort(order.begin(), order.end(), byText);
        pending.push_back({node, std::move(order)});
    }
    if (pending.empty())
        return;

    // Announced as a layout change with the persistent indexes moved along,
    // so no view keeps an index that points at another row.
    QList<QPersistentModelIndex> parents;
    for (const Pending& p : pending)
        parents << QPersistentModelIndex(indexForItem(p.node));
    Q_EMIT layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);

    // Read after layoutAboutToBeChanged(), since views may create persistent indexes in response
    // to it. The node behind each one is noted, because the node stays the same while its row
    // changes.
    const QModelIndexList before = persistentIndexList();
    QList<TreeItem*> nodes;
    nodes.reserve(before.size());
    for (const QModelIndex& index : before)
        nodes << (index.isValid() ? itemForIndex(index) : nullptr);

    for (Pending& p : pending) {
        QList<TreeItem*>& children = p.node->children();
        for (size_t i = 0; i < p.order.size(); ++i)
            children[qsizetype(i)] = p.order[i].second;
    }

    QModelIndexList after;
    after.reserve(before.size());
    // Both lists must match position by position: an index at row 2, column 1 whose node is now
    // first becomes row 0, column 1.
    for (qsizetype i = 0; i < before.size(); ++i)
        after << (nodes.at(i) ? indexForItem(nodes.at(i), before.at(i).column()) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

// The drop position is ignored, as the records themselves say where each object belongs.
bool TreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column, const QModelIndex&)
{
    if (action == Qt::IgnoreAction)
        return true;
    // Qt passes column -1 for a drop onto an item or the empty area, so only columns from 1
    // upwards are refused.
    if (column >= 1 || !data || !data->hasFormat(kMimeType))
        return false;

    const QList<MimeFormat> records = decodeRecords(data->data(kMimeType));
    DropState drop;
    m_drop = &drop;
    bool applied = false;
    // applyRecord() stands left of ||, so it runs for every record; the other way round, the first
    // success would skip all the rest.
    for (const MimeFormat& record : records)
        applied = applyRecord(record, drop) || applied;
    m_drop = nullptr;
    const QMap<QString, TreeItem*>& touched = drop.touched;
    // Nothing taken: report it, so a drag that carried no objects is not
    // completed as a move that removes its source rows.
    if (!applied)
        return false;

    sortTouched(touched);
    // Deepest first: schemas, then types, then the database node.
    for (auto it = touched.cend(); it != touched.cbegin();) {
        --it;
        qCDebug(lcTrees) << "key:" << it.key() << "value:" << firstValue(it.value());
        // Each call climbs to the database node. A type may at first add up the old text of a
        // schema not yet recounted, but types follow after all schemas, so the final sums are
        // right.
        recountFromBottom(it.value());
    }
    Q_EMIT itemsCountChanged();
    return true;
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.column() > 0)
        return false;
    TreeItem* parentItem = itemForIndex(parent);
    if (row < 0 || count < 1 || row > parentItem->childCount())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        auto* node = new TreeItem({QStringLiteral(""), QStringLiteral("mime")}, TreeLevel::Object, 0, parentItem);
        parentItem->insertChild(row + i, node);
    }
    endInsertRows();
    return true;
}

bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.column() > 0)
        return false;
    TreeItem* parentItem = itemForIndex(parent);
    if (row < 0 || count < 1 || row + count > parentItem->childCount())
        return false;
    // The source tree never loses nodes.
    if (m_source)
        return true;

    const TreeLevel level = parentItem->child(row)->getLevel();
    // Runs before any row goes: positions shift with each removal, and listeners of
    // itemsCountChanged() should find the map already reduced.
    for (int i = row; i < row + count; ++i)
        removeFromObjectsMap(parentItem->child(i));

    // The level decides what disappears: database and type nodes stay and are only emptied, while
    // schema and object nodes are removed themselves.
    switch (level) {
    case TreeLevel::Database: {
        const QList<TreeItem*> types = parentItem->child(row)->children();
        for (TreeItem* type : types) {
            if (type->childCount() > 0)
                removeOneLevelRows(type, 0, type->childCount());
        }
        break;
    }
    case TreeLevel::Type: {
        const QList<TreeItem*> types = parentItem->children().mid(row, count);
        for (TreeItem* type : types) {
            if (type->childCount() > 0)
                removeOneLevelRows(type, 0, type->childCount());
        }
        break;
    }
    case TreeLevel::Schema: {
        TreeItem* schema = parentItem->child(row);
        if (schema->childCount() > 0)
            removeOneLevelRows(schema, 0, schema->childCount());
        removeOneLevelRows(parentItem, row, count);
        break;
    }
    case TreeLevel::Object:
        removeOneLevelRows(parentItem, row, count);
        // Losing its last object removes the schema node as well; a type node in the same position
        // stays. The map needs no further step, as the entries were removed object by object.
        if (parentItem->childCount() == 0 && parentItem->getLevel() == TreeLevel::Schema && parentItem->parent())
            removeOneLevelRows(parentItem->parent(), parentItem->getRow(), 1);
        break;
    default:
        break;
    }
    return true;
}

void TreeModel::removeOneLevelRows(TreeItem* parent, int first, int count)
{
    if (!parent || first < 0 || count < 1 || first + count > parent->childCount())
        return;
    std::vector<std::unique_ptr<TreeItem>> detached;
    beginRemoveRows(indexForItem(parent), first, first + count - 1);
    for (int i = 0; i < count; ++i) {
        // The following rows move up after each removal, so taking rows 2 to 4 means removing
        // position 2 three times.
        auto nodes = parent->removeAt(first);
        std::move(nodes.begin(), nodes.end(), std::back_inserter(detached));
    }
    endRemoveRows();
    // Only now may the nodes be handed over for deletion, as views could still read them until
    // endRemoveRows(). Recounting comes next, so the signal finds the new totals.
    retire(std::move(detached));
    recountFromBottom(parent);
    Q_EMIT itemsCountChanged();
}

void TreeModel::removeFromObjectsMap(TreeItem* node)
{
    if (!node)
        return;
    switch (node->getLevel()) {
    case TreeLevel::Database:
        for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
            qCDebug(lcTrees) << "key:" << it.key() << "multimap:" << it->second;
            it->second.clear();
        }
        break;
    case TreeLevel::Type: {
        auto it = m_objects.find(firstValue(node));
        if (it != m_objects.end()) {
            qCDebug(lcTrees) << "key:" << it.key() << "multimap:" << it->second;
            // Only the names are cleared; the kind keeps its entry and the error text stored
            // beside the list.
            it->second.clear();
        }
        break;
    }
    case TreeLevel::Schema: {
        auto it = m_objects.find(firstValue(node->parent()));
        if (it != m_objects.end()) {
            const qsizetype removed = it->second.remove(firstValue(node));
            qCDebug(lcTrees) << "key:" << it.key() << "multimap:" << it->second << "items removed:" << removed;
        }
        break;
    }
    case TreeLevel::Object: {
        const TreeItem* parent = node->parent();
        const bool underSchema = parent && parent->getLevel() == TreeLevel::Schema;
        auto it = m_objects.find(firstValue(typeNodeOfObject(node)));
        if (it != m_objects.end()) {
            const QString schema = underSchema ? firstValue(parent) : QString();
            // fullName() rebuilds the name as the map holds it, so one overload goes without the
            // others. The null schema of an object below its type equals an empty key, since
            // QString compares the two as equal.
            const qsizetype removed = it->second.remove(schema, fullName(node));
            qCDebug(lcTrees) << "key:" << it.key() << "multimap:" << it->second << "items removed:" << removed;
        }
        break;
    }
    default:
        break;
    }
}

TreeItem* TreeModel::findTwinItem(TreeItem* node) const
{
    if (!node)
        return nullptr;
    if (*node == *m_root)
        return m_root.get();
    if (!node->parent())
        return nullptr;

    // The path from just below the root (or the other tree's topmost node) down to `node`.
    QList<TreeItem*> path;
    // Collected upwards but prepended, so the second loop can walk it from the top down in this
    // model.
    for (TreeItem* step = node; step; step = step->parent()) {
        if (*step == *m_root)
            break;
        if (!step->parent())
            break; // the topmost ancestor stands for the root
        path.prepend(step);
    }

    TreeItem* current = m_root.get();
    for (TreeItem* step : std::as_const(path)) {
        // Equal nodes share their first value; among them the one with the
        // same full name is the twin, so overloads of one procedure each
        // find their own counterpart.
        const QString name = fullName(step);
        // Looking for "P\2" among "P\1" and "P\2", the first equal child is kept as a fallback and
        // then replaced by the exact one.
        TreeItem* similar = nullptr;
        for (TreeItem* child : current->children()) {
            if (*child != *step)
                continue;
            if (!similar)
                similar = child;
            if (fullName(child) == name) {
                similar = child;
                break;
            }
        }
        // One missing step ends the search with null; the nearest ancestor found is not returned.
        if (!similar)
            return nullptr;
        current = similar;
    }
    return current;
}

// ---- Detached nodes -----------------------------------------------------------

void TreeModel::retire(std::vector<std::unique_ptr<TreeItem>> nodes)
{
    if (nodes.empty())
        return;
    std::move(nodes.begin(), nodes.end(), std::back_inserter(m_retired));
    // Several removals in one go share a single queued call. It may also run in a nested event
    // loop, such as that of a modal dialog, so a detached node must not be used after one has been
    // opened.
    if (!m_freeScheduled) {
        m_freeScheduled = true;
        QMetaObject::invokeMethod(this, &TreeModel::freeRetired, Qt::QueuedConnection);
    }
}

void TreeModel::freeRetired()
{
    // Reset here so that the next retire() schedules a new call; otherwise later nodes would pile
    // up until the model is destroyed.
    m_freeScheduled = false;
    m_retired.clear();
}
