/*
 * Serves a tree of database objects to Qt views and builds it from a map of object names per kind.
 * setupModelData() stores the map and builds the nodes inside a model reset; views then read
 * through index(), parent() and data(), where a valid index carries a pointer to its node and an
 * invalid one stands for the hidden root. Count texts are kept in the nodes as their last value,
 * and recountFromBottom() parses them back into numbers to sum them upwards. Nodes that a rebuild
 * or filter takes out go through retire(), so old pointers stay readable for a while.
 */
#include "pages/treemodel.h"

#include "app/artwork.h"
#include "pages/objectfilter.h"
#include "pages/objectrecordcodec.h"
#include "pages/treenodetext.h"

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

// The trees' traces: building, drops, removals.
Q_LOGGING_CATEGORY(lcTrees, "hollisk.trees", QtInfoMsg)

using namespace TreeNodeText;

namespace {
const QString kStoredProcedures = QStringLiteral("Stored Procedures");
const QString kJava = QStringLiteral("Java");
const QString kSystemMarker = QStringLiteral("system");
// Oracle's error code for a table or view that does not exist or that the user may not see;
// buildTree() shows it as "(permission denied)".
const QString kOracleNoPrivilege = QStringLiteral("ORA-00942");

// Cells are numbered 0 to 27, and 27 is the highest number in g_ObjectIconIndex. A larger number
// there needs a larger count here, or iconCell() returns null for it.
constexpr int kIconCellCount = 28;
constexpr int kIconCellSize = 16;

// The strip's cells of `size` pixels, with the key colour made transparent.
// The format is named: guessed, it would load every image plugin installed.
QList<QImage> readIconCells(const QString& path, int size)
{
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage strip = reader.read();
    if (strip.isNull())
        return {};
    // The loop below casts scan lines to QRgb, which needs four bytes per pixel; a strip with a
    // palette or 24-bit pixels would be misread.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // The strip's extra bottom row holds the colour that stands for "transparent".
    const QRgb transparentKey = strip.height() > size ? strip.pixel(0, size) : qRgb(255, 0, 255);
    QList<QImage> cells;
    for (int n = 0; n < kIconCellCount; ++n) {
        // copy() fills whatever lies outside the strip with transparent pixels, so a strip that is
        // too short still yields 28 images, the last ones blank.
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

// The number of a count text such as "(12 items)"; 0 for any other text.
int readCount(const QVariant& value)
{
    // Needs digits, one white-space character and a word: "(12 items)" gives 12, while
    // "(permission denied)" and "( )" contain no digits and give 0. A number too large for int
    // also ends as 0.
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

// The count text sits in a node's last value.
int countColumn(const TreeItem* node)
{
    // For {"A", "(3 items)"} this is 1, for {"A", "B", "(3 items)"} it is 2. It is a position
    // among the values, not the view column, which is 1 in both cases.
    return node->columnCount() - 1;
}

} // namespace

// The root exists from the start, so itemForIndex() can answer for an invalid index before the
// first build. Its two values are the header texts and give the top of the model its two columns.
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
    // The reset makes views let go of their indexes before the nodes die: `detached` frees them at
    // the end of this body, after endResetModel(). retire() would not serve here, because its
    // queued call is dropped with the model.
    beginResetModel();
    auto detached = m_root->removeAll();
    endResetModel();
}

// ---- Read side ----------------------------------------------------------------

TreeItem* TreeModel::itemForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_root.get();
    // The pointer was stored by createIndex() in this class, so an index of another model must not
    // be passed in.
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
    // Column 0 whatever the child's own column is, because rowCount() grants children to column 0
    // alone.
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
    // Filled on the first request and not changed afterwards, so the pointers returned into
    // m_icons stay valid. If the strip cannot be read the list stays empty and the next call tries
    // again.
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
        // Asks flags() and not the node, so system schemas, their objects and Java nodes turn grey
        // too, whatever their own flags say.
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
    // Must come before the three-value case below, which would show {"P", "1", count} as "P (1)"
    // instead of "P". With four values, {"P", "1", "(int)", ""} is shown as "P(int)".
    if (level == TreeLevel::Object && values > 2 && firstValue(typeNodeOfObject(node)) == kStoredProcedures) {
        // A procedure shows its name with its overload text, not its specific name.
        if (column != 0)
            return QString();
        if (values == 4)
            return node->getData(0).toString() + node->getData(2).toString();
        return node->getData(0);
    }
    // The middle value moves into the first column: {"A", "B", "(3 items)"} shows "A (B)" and "(3
    // items)", the latter because column 1 reads value 2.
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
    // Finds the schema and type above the node, since the two exclusions below depend on them and
    // also cover the objects underneath. The database node leaves both null and keeps its own
    // flags.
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
    // Two entries per kind: Views is kind 1, so its type and schema nodes read entry 2 (cell 15)
    // and its objects entry 3 (cell 16).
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
    // Parsed from the displayed text, so the result follows setCountText() and not m_objects.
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
    // The last value is the count or summary and is left out: {"A", "B", "C", ""} gives the three
    // parts A, B and C joined by the separator. With one or two values the first is the whole
    // name.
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
    // Views may still hold pointers to the old nodes while the reset runs, so they are retired and
    // not deleted on the spot.
    retire(m_root->removeAll());
    buildTree();
    endResetModel();
    // Sent after the reset, so a listener that calls getObjectsNumber() gets the new total.
    Q_EMIT itemsCountChanged();
}

// Appends nodes without insert signals, so it must run inside a reset. The root must be empty,
// because the rest of the class expects the database node as its child 0.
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
        // A QMultiMap keeps equal keys together, so the inner loop consumes one schema's entries
        // and leaves `it` at the next schema: keys S1, S1, S2 take two rounds. It moves at least
        // one step each round, which is why the outer loop has no increment.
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
            auto* schemaNode = new TreeItem(splitValues(schema, countText(names.size()), m_namesCarryReaderParts),
                                            TreeLevel::Schema, typeIcon, type);
            type->appendChild(schemaNode);
            for (const QString& name : std::as_const(names))
                schemaNode->appendChild(new TreeItem(splitValues(name, QString(), m_namesCarryReaderParts),
                                                     TreeLevel::Object, objectIcon, schemaNode));
        }
    }
    database->setData(1, countText(total));
}

void TreeModel::setCountText(TreeItem* node, const QString& text)
{
    if (!node || node->columnCount() < 2)
        return;
    const int column = countColumn(node);
    // A null value also converts to an empty string, so it is tested separately; otherwise an
    // empty text would never replace it.
    if (node->getData(column).toString() == text && !node->getData(column).isNull())
        return;
    node->setData(column, text);
    // Column 1 is where data() shows the count, even if it is stored as value 2. A detached node
    // has no valid index, so its text changes without a signal.
    const QModelIndex cell = indexForItem(node, 1);
    if (cell.isValid())
        Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

void TreeModel::recountFromBottom(TreeItem* node)
{
    // Climbs from a schema or type to the database node, rewriting each text from the level below.
    // Sums use the children's texts, so those must be current first: schemas showing 3 and 4 plus
    // one object directly below the type give 8. Started on an object or the root it does nothing.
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
    // Ancestors are announced one by one because each has a different parent, and a dataChanged
    // range must lie under a single parent.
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
    // One signal covers all direct children; the recursion then repeats this for each child that
    // has children of its own.
    Q_EMIT dataChanged(index(0, 0, parent), index(node->childCount() - 1, 1, parent), {Qt::ForegroundRole});
    for (TreeItem* child : node->children())
        announceSubtree(child);
}

// ---- Filter -------------------------------------------------------------------

bool TreeModel::patternMatches(const QString& pattern, const QString& value, bool caseSensitive)
{
    return ObjectFilter::patternMatches(pattern, value, caseSensitive);
}

DbObjectTypeNameToObjectsMap TreeModel::filter(const QMultiMap<QString, DbFilter>& filters,
                                               const DbObjectTypeNameToObjectsMap& allObjectsMap)
{
    // m_objects is left as it was, so until the caller runs setupModelData() with the result, the
    // tree is empty, getObjectsNumber() returns 0 and the stored map still holds the earlier
    // objects.
    beginResetModel();
    retire(m_root->removeAll());
    endResetModel();
    Q_EMIT itemsCountChanged();
    return ObjectFilter::apply(filters, allObjectsMap);
}
