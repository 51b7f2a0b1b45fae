#include "pages/treemodel.h"

#include "app/artwork.h"
#include "pages/objectfilter.h"
#include "pages/objectrecordcodec.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTreeView>

#include <algorithm>
#include <utility>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

namespace {
Q_LOGGING_CATEGORY(lcTrees, "hollisk.trees", QtInfoMsg)

const QChar kNameSeparator = QLatin1Char('\\');
const QString kStoredProcedures = QStringLiteral("Stored Procedures");
const QString kJava = QStringLiteral("Java");
const QString kSystemMarker = QStringLiteral("system");
const QString kDatabase = QStringLiteral("Database");
const QString kOracleNoPrivilege = QStringLiteral("ORA-00942");

constexpr int kIconCellCount = 28;
constexpr int kIconCellSize = 16;
constexpr int kDatabaseIcon = 1;

// The strip's cells of `size` pixels, with the key colour made transparent.
// The format is named: guessed, it would load every image plugin installed.
QList<QImage> readIconCells(const QString& path, int size)
{
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage strip = reader.read();
    if (strip.isNull())
        return {};
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // The strip's extra bottom row holds the colour that stands for "transparent".
    const QRgb transparentKey = strip.height() > size ? strip.pixel(0, size) : qRgb(255, 0, 255);
    QList<QImage> cells;
    for (int n = 0; n < kIconCellCount; ++n) {
        QImage image = strip.copy(n * size, 0, size, size);
        // Marked with its scale, so that an icon picks a finer cell for a
        // denser screen and shows it at the size of the others.
        image.setDevicePixelRatio(qreal(size) / kIconCellSize);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == transparentKey)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
        cells << image;
    }
    return cells;
}

// Two cells per object kind, in the order of kDbObjectType: type and schema
// nodes, then object nodes.
const int g_ObjectIconIndex[YvQtApp::Hollisk::kDbObjectTypeCount * 2] = {
    3,  4, // Tables
    15, 16, // Views
    23, 24, // Synonyms
    20, 19, // User Accounts
    22, 21, // Sequences
    12, 11, // Stored Procedures
    13, 14, // Functions
    17, 18, // Triggers
    9,  10, // Packages
    20, 19, // User Defined Types
    0,  0, // Macros
    26, 25, // Exceptions
    0,  0, // Events
    27, 27, // Java
};

// Kinds in the order the trees show them (indexes into kDbObjectType).
namespace Kinds = YvQtApp::Hollisk;
const int kShownKindOrder[Kinds::kDbObjectTypeCount] = {
    Kinds::KindTables,    Kinds::KindViews,    Kinds::KindStoredProcedures, Kinds::KindFunctions,
    Kinds::KindTriggers,  Kinds::KindPackages, Kinds::KindUserAccounts,     Kinds::KindUserDefinedTypes,
    Kinds::KindSequences, Kinds::KindSynonyms, Kinds::KindMacros,           Kinds::KindExceptions,
    Kinds::KindEvents,    Kinds::KindJava};

QString countText(qsizetype count)
{
    return QStringLiteral("(%1 items)").arg(count);
}

// The number of a count text such as "(12 items)"; 0 for any other text.
int readCount(const QVariant& value)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)\\s(\\w+)"));
    const QRegularExpressionMatch match = number.match(value.toString());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int count = match.captured(1).toInt(&ok);
    return ok ? count : 0;
}

int kindIndex(const QString& kind)
{
    for (int i = 0; i < YvQtApp::Hollisk::kDbObjectTypeCount; ++i) {
        const auto& name = YvQtApp::Hollisk::kDbObjectType[size_t(i)];
        if (kind == QLatin1String(name.text, name.length))
            return i;
    }
    return -1;
}

QString firstValue(const TreeItem* node)
{
    return node ? node->getData(0).toString() : QString();
}

// The count text sits in a node's last value.
int countColumn(const TreeItem* node)
{
    return node->columnCount() - 1;
}

// The type node an object node belongs to.
const TreeItem* typeNodeOfObject(const TreeItem* object)
{
    const TreeItem* parent = object->parent();
    if (parent && parent->getLevel() == TreeLevel::Schema)
        return parent->parent();
    return parent;
}

QList<QVariant> splitValues(const QString& text, const QString& last)
{
    QList<QVariant> values;
    const QStringList parts = text.split(kNameSeparator, Qt::KeepEmptyParts);
    values.reserve(parts.size() + 1);
    for (const QString& part : parts)
        values << part;
    values << last;
    return values;
}

} // namespace

TreeModel::TreeModel(QTreeView* view, bool source, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<TreeItem>(QList<QVariant>{QStringLiteral("Object"), QStringLiteral("Summary")},
                                        TreeLevel::Root, -1))
    , m_view(view)
    , m_source(source)
{
}

TreeModel::~TreeModel()
{
    beginResetModel();
    auto detached = m_root->removeAll();
    endResetModel();
}

// ---- Read side ----------------------------------------------------------------

TreeItem* TreeModel::itemForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_root.get();
    return static_cast<TreeItem*>(index.internalPointer());
}

QModelIndex TreeModel::indexForItem(TreeItem* item, int column) const
{
    if (!item || item == m_root.get())
        return QModelIndex();
    const int row = item->getRow();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, item);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* child = itemForIndex(parent)->child(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem* parentItem = itemForIndex(index)->parent();
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    return createIndex(parentItem->getRow(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex& parent) const
{
    return itemForIndex(parent)->columnCount();
}

const QIcon* TreeModel::iconCell(int cell) const
{
    if (m_icons.isEmpty()) {
        const QList<QImage> cells = readIconCells(QStringLiteral(":/images/tree.bmp"), kIconCellSize);
        if (cells.isEmpty())
            return nullptr;
        // On a screen of more than one device pixel per point each icon also
        // gets its cell of the strip drawn for that screen.
        const Artwork::Variant sharp = Artwork::forScreen(QStringLiteral("tree.bmp"));
        QList<QImage> finer;
        if (sharp.scale > 1.0)
            finer = readIconCells(sharp.path, qRound(kIconCellSize * sharp.scale));
        for (int n = 0; n < cells.size(); ++n) {
            QIcon icon(QPixmap::fromImage(cells.at(n)));
            if (n < finer.size())
                icon.addPixmap(QPixmap::fromImage(finer.at(n)));
            m_icons << icon;
        }
    }
    if (cell < 0 || cell >= m_icons.size())
        return nullptr;
    return &m_icons.at(cell);
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem* node = itemForIndex(index);
    const int column = index.column();

    switch (role) {
    case Qt::DecorationRole: {
        if (column == 1)
            return QVariant();
        const QIcon* icon = iconCell(node->getIconIndex());
        return icon ? QVariant(*icon) : QVariant();
    }
    case Qt::ForegroundRole:
        if (m_source && !flags(index).testFlag(Qt::ItemIsEnabled))
            return QColor(QStringLiteral("grey"));
        return QVariant();
    case Qt::ToolTipRole:
        return node->getDesc();
    case Qt::DisplayRole:
        break;
    default:
        return QVariant();
    }

    const TreeLevel level = node->getLevel();
    const int values = node->columnCount();
    if (level == TreeLevel::Object && values > 2 && firstValue(typeNodeOfObject(node)) == kStoredProcedures) {
        // A procedure shows its name with its overload text, not its specific name.
        if (column != 0)
            return QString();
        if (values == 4)
            return node->getData(0).toString() + node->getData(2).toString();
        return node->getData(0);
    }
    if ((level == TreeLevel::Schema || level == TreeLevel::Object) && values == 3) {
        if (column == 0)
            return node->getData(0).toString() + QStringLiteral(" (%0)").arg(node->getData(1).toString());
        return node->getData(column + 1);
    }
    return node->getData(column);
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    // The empty area of a view takes drops. Qt's item-model contract allows
    // no other flag on the root.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;

    const TreeItem* node = itemForIndex(index);
    const TreeItem* schema = nullptr;
    const TreeItem* type = nullptr;
    switch (node->getLevel()) {
    case TreeLevel::Schema:
        schema = node;
        break;
    case TreeLevel::Object:
        if (node->parent() && node->parent()->getLevel() == TreeLevel::Schema)
            schema = node->parent();
        else
            type = node->parent();
        break;
    case TreeLevel::Type:
        type = node;
        break;
    default:
        break;
    }
    // System schemas and Java objects take no part in the selection.
    if (schema) {
        if (schema->columnCount() == 3 && schema->getData(1).toString() == kSystemMarker)
            return Qt::NoItemFlags;
        type = schema->parent();
    }
    if (type && firstValue(type) == kJava)
        return Qt::NoItemFlags;
    return node->getFlags();
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_root->getData(section);
    return QVariant();
}

bool TreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole)
        return false;
    if (section < 0 || section >= m_root->columnCount())
        return false;
    m_root->setData(section, value.toString());
    Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

Qt::DropActions TreeModel::supportedDropActions() const
{
    return m_dropActions;
}

Qt::DropActions TreeModel::supportedDragActions() const
{
    return m_dragActions;
}

int TreeModel::chooseIcon(TreeLevel level, const QString& kind)
{
    if (level == TreeLevel::Database)
        return kDatabaseIcon;
    const int k = kindIndex(kind);
    if (k < 0)
        return 0;
    return g_ObjectIconIndex[2 * k + (level == TreeLevel::Object ? 1 : 0)];
}

void TreeModel::expandInitially()
{
    if (m_view)
        m_view->expand(index(0, 0));
}

int TreeModel::getObjectsNumber() const
{
    const TreeItem* database = m_root->child(0);
    if (!database || database->columnCount() < 2)
        return 0;
    return readCount(database->getData(countColumn(database)));
}

QMap<QString, int> TreeModel::getObjectsWithSizes(const ObjectsMap& objects)
{
    QMap<QString, int> sizes;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it)
        sizes.insert(it.key(), int(it->second.size()));
    return sizes;
}

QString TreeModel::fullName(const TreeItem* node)
{
    if (!node)
        return QString();
    const int parts = node->columnCount() - 1;
    if (parts <= 1)
        return node->getData(0).toString();
    QString name = node->getData(0).toString();
    for (int i = 1; i < parts; ++i)
        name += kNameSeparator + node->getData(i).toString();
    return name;
}

// ---- Building -----------------------------------------------------------------

void TreeModel::setupModelData(const ObjectsMap& objects)
{
    m_objects = objects;
    // The new tree is built inside the reset, so no view sees it half made.
    beginResetModel();
    retire(m_root->removeAll());
    buildTree();
    endResetModel();
    Q_EMIT itemsCountChanged();
}

void TreeModel::buildTree()
{
    auto* database = new TreeItem({kDatabase, QString()}, TreeLevel::Database, kDatabaseIcon, m_root.get());
    m_root->appendChild(database);

    qsizetype total = 0;
    for (int k : kShownKindOrder) {
        const QString kind = YvQtApp::Hollisk::dbObjectTypeName(k);
        const auto entry = m_objects.constFind(kind);
        if (entry == m_objects.cend())
            continue;
        const QString& error = entry->first;
        const SchemaToObjectMap& list = entry->second;
        const qsizetype count = list.size();
        total += count;

        QString summary;
        if (error.isEmpty())
            summary = countText(count);
        else if (error.contains(kOracleNoPrivilege))
            summary = QStringLiteral("(permission denied)");
        else
            summary = QStringLiteral("( )");

        const int typeIcon = chooseIcon(TreeLevel::Type, kind);
        const int objectIcon = chooseIcon(TreeLevel::Object, kind);
        auto* type = new TreeItem({kind, summary}, TreeLevel::Type, typeIcon, database, error);
        database->appendChild(type);
        qCDebug(lcTrees) << "type:" << kind << ", count:" << count;

        QStringList names;
        for (auto it = list.cbegin(); it != list.cend();) {
            const QString schema = it.key();
            names.clear();
            for (; it != list.cend() && it.key() == schema; ++it)
                names << it.value();
            std::sort(names.begin(), names.end());

            if (schema.isEmpty()) {
                // Without a schema the name is shown whole.
                for (const QString& name : std::as_const(names))
                    type->appendChild(new TreeItem({name, QString()}, TreeLevel::Object, objectIcon, type));
                continue;
            }
            qCDebug(lcTrees) << "schema:" << schema;
            auto* schemaNode =
                new TreeItem(splitValues(schema, countText(names.size())), TreeLevel::Schema, typeIcon, type);
            type->appendChild(schemaNode);
            for (const QString& name : std::as_const(names))
                schemaNode->appendChild(
                    new TreeItem(splitValues(name, QString()), TreeLevel::Object, objectIcon, schemaNode));
        }
    }
    database->setData(1, countText(total));
}

void TreeModel::setCountText(TreeItem* node, const QString& text)
{
    if (!node || node->columnCount() < 2)
        return;
    const int column = countColumn(node);
    if (node->getData(column).toString() == text && !node->getData(column).isNull())
        return;
    node->setData(column, text);
    const QModelIndex cell = indexForItem(node, 1);
    if (cell.isValid())
        Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

void TreeModel::recountFromBottom(TreeItem* node)
{
    while (node) {
        switch (node->getLevel()) {
        case TreeLevel::Schema:
            setCountText(node, countText(node->childCount()));
            node = node->parent();
            break;
        case TreeLevel::Type: {
            // A schema counts its objects, an object directly below the type counts one.
            qsizetype count = 0;
            for (const TreeItem* child : node->children())
                count += child->getLevel() == TreeLevel::Schema ? readCount(child->getData(countColumn(child))) : 1;
            setCountText(node, countText(count));
            node = node->parent();
            break;
        }
        case TreeLevel::Database: {
            qsizetype count = 0;
            for (const TreeItem* child : node->children())
                count += readCount(child->getData(countColumn(child)));
            setCountText(node, countText(count));
            return;
        }
        default:
            return;
        }
    }
}

void TreeModel::setItemEnabled(TreeItem* node, bool enabled)
{
    if (!node)
        return;
    node->setFlagForTree(Qt::ItemIsEnabled, enabled);
    for (TreeItem* ancestor = node; ancestor && ancestor != m_root.get(); ancestor = ancestor->parent()) {
        const QModelIndex left = indexForItem(ancestor, 0);
        if (!left.isValid())
            return; // not a node of this tree
        Q_EMIT dataChanged(left, left.siblingAtColumn(1), {Qt::ForegroundRole});
    }
    announceSubtree(node);
}

void TreeModel::announceSubtree(TreeItem* node)
{
    if (node->childCount() == 0)
        return;
    const QModelIndex parent = indexForItem(node);
    Q_EMIT dataChanged(index(0, 0, parent), index(node->childCount() - 1, 1, parent), {Qt::ForegroundRole});
    for (TreeItem* child : node->children())
        announceSubtree(child);
}

// ---- Records ------------------------------------------------------------------

QStringList TreeModel::mimeTypes() const
{
    return {kMimeType};
}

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
            if (type->childCount() == 0)
                return;
            const QString kind = firstValue(type);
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
    if (TreeItem* database = m_root->child(0))
        return database;
    // A tree that was never built still takes a drop.
    return findOrCreateItem(m_root.get(), TreeLevel::Database, kDatabase, kDatabase, countText(0));
}

QString TreeModel::makeFloatingKey(TreeItem* node)
{
    if (!node)
        return QString();
    return QStringLiteral("%1.%2").arg(int(node->getLevel())).arg(quintptr(node));
}

struct TreeModel::DropState
{
    // Parent -> (full name -> child).
    QHash<TreeItem*, QHash<QString, TreeItem*>> children;
    // Kind -> the (schema, name) pairs its list holds, filled on first use.
    QHash<QString, QSet<std::pair<QString, QString>>> pairs;
    // Nodes to re-sort and recount, by floating key.
    QMap<QString, TreeItem*> touched;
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
    QList<QVariant> values = keepWhole ? QList<QVariant>{name, summary} : splitValues(name, summary);
    const int icon = level == TreeLevel::Database ? kDatabaseIcon : chooseIcon(level, kind);
    auto* node = new TreeItem(values, level, icon, parent);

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

    if (record.level < 1 || record.level > 4)
        return false;
    TreeItem* database = databaseNode();

    switch (record.level) {
    case 1:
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
        auto known = drop.pairs.find(record.type);
        if (known == drop.pairs.end()) {
            QSet<std::pair<QString, QString>> listed;
            listed.reserve(list.size());
            for (auto it = list.cbegin(); it != list.cend(); ++it)
                listed.insert({it.key(), it.value()});
            known = drop.pairs.insert(record.type, listed);
        }
        const std::pair<QString, QString> pair{record.schema, record.name};
        if (!known->contains(pair)) {
            known->insert(pair);
            list.insert(record.schema, record.name);
        }

        TreeItem* type = findOrCreateItem(database, TreeLevel::Type, record.type, record.type, record.summary);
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
    for (qsizetype i = 0; i < before.size(); ++i)
        after << (nodes.at(i) ? indexForItem(nodes.at(i), before.at(i).column()) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

bool TreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column, const QModelIndex&)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (column >= 1 || !data || !data->hasFormat(kMimeType))
        return false;

    const QList<MimeFormat> records = decodeRecords(data->data(kMimeType));
    DropState drop;
    m_drop = &drop;
    bool applied = false;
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
    for (int i = row; i < row + count; ++i)
        removeFromObjectsMap(parentItem->child(i));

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
        auto nodes = parent->removeAt(first);
        std::move(nodes.begin(), nodes.end(), std::back_inserter(detached));
    }
    endRemoveRows();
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
    if (!m_freeScheduled) {
        m_freeScheduled = true;
        QMetaObject::invokeMethod(this, &TreeModel::freeRetired, Qt::QueuedConnection);
    }
}

void TreeModel::freeRetired()
{
    m_freeScheduled = false;
    m_retired.clear();
}

// ---- Filter -------------------------------------------------------------------

bool TreeModel::patternMatches(const QString& pattern, const QString& value, bool caseSensitive)
{
    return ObjectFilter::patternMatches(pattern, value, caseSensitive);
}

DbObjectTypeNameToObjectsMap TreeModel::filter(const QMultiMap<QString, DbFilter>& filters,
                                               const DbObjectTypeNameToObjectsMap& allObjectsMap)
{
    beginResetModel();
    retire(m_root->removeAll());
    endResetModel();
    Q_EMIT itemsCountChanged();
    return ObjectFilter::apply(filters, allObjectsMap);
}
