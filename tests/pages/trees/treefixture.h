#pragma once
// Shared pieces of the object-tree tests: sample maps, a source and a target
// model with item-model testers attached, and readable dumps of a tree.

#include "pages/treemodel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QTreeView>
#include <QtTest>

#include <memory>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

inline const QString bs = QStringLiteral("\\");

// Builds a kind's list from (schema, name) pairs.
inline SchemaToObjectMap pairs(std::initializer_list<std::pair<const char*, const char*>> items)
{
    SchemaToObjectMap list;
    for (const auto& item : items)
        list.insert(QString::fromUtf8(item.first), QString::fromUtf8(item.second));
    return list;
}

// A small source database: two schemas of tables, a system schema, views,
// procedures with specific names and overloads, objects without schema,
// an unreadable kind and Java. Its names are in the form the reader gives
// for DB2 for i, with the parts it appends after a backslash.
inline DbObjectTypeNameToObjectsMap sampleMap()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert(
        "Tables",
        {QString(),
         pairs({{"HR", "EMP"}, {"HR", "DEPT"}, {"HR", "JOBS\\Table"}, {"SALES", "ORDERS"}, {"SYS\\system", "OBJ$"}})});
    map.insert("Views", {QString(), pairs({{"HR", "EMP_V"}})});
    map.insert("Stored Procedures",
               {QString(), pairs({{"HR", "P\\P_1"}, {"HR", "Q\\Q_1\\(1)"}, {"HR", "Q\\Q_2\\(2)"}})});
    map.insert("Sequences", {QString(), pairs({{"", "SEQ1"}, {"", "SEQ\\2"}})});
    map.insert("Synonyms", {QStringLiteral("ORA-00942: table or view does not exist"), {}});
    map.insert("Triggers", {QStringLiteral("driver failure"), {}});
    map.insert("Java", {QString(), pairs({{"HR", "Cls"}})});
    map.insert("Functions", {QString(), {}});
    return map;
}

// The empty target map: every kind of the source with no objects.
inline DbObjectTypeNameToObjectsMap emptyTargetMap(const DbObjectTypeNameToObjectsMap& source)
{
    DbObjectTypeNameToObjectsMap map;
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        map.insert(it.key(), {QString(), {}});
    return map;
}

// One line per node: indentation by depth, column 0, and column 1 after " | ".
inline void dumpNode(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList& out)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        out << QString(depth * 2, QLatin1Char(' ')) + index.data().toString() + " | " +
                   model.index(row, 1, parent).data().toString();
        dumpNode(model, index, depth + 1, out);
    }
}

inline QStringList dump(const QAbstractItemModel& model)
{
    QStringList out;
    dumpNode(model, QModelIndex(), 0, out);
    return out;
}

// Finds a node by the column 0 texts along its path below the database node.
inline QModelIndex findPath(const QAbstractItemModel& model, const QStringList& path)
{
    QModelIndex current = model.index(0, 0);
    for (const QString& step : path) {
        QModelIndex next;
        for (int row = 0; row < model.rowCount(current); ++row) {
            const QModelIndex candidate = model.index(row, 0, current);
            if (candidate.data().toString() == step) {
                next = candidate;
                break;
            }
        }
        if (!next.isValid())
            return QModelIndex();
        current = next;
    }
    return current;
}

// A source and a target model, each with its view and an item-model tester
// that checks every change for the whole test. `readerParts`: the names
// carry parts the reader appended (the form of sampleMap), else each name
// is the object's whole name.
struct TreePair
{
    explicit TreePair(bool readerParts = true)
    {
        source.setNamesCarryReaderParts(readerParts);
        target.setNamesCarryReaderParts(readerParts);
        source.setDragAction(Qt::CopyAction | Qt::MoveAction);
        source.setDropAction(Qt::CopyAction | Qt::MoveAction);
        target.setDragAction(Qt::CopyAction | Qt::MoveAction);
        target.setDropAction(Qt::CopyAction | Qt::MoveAction);
        sourceView.setModel(&source);
        targetView.setModel(&target);
        sourceTester =
            std::make_unique<QAbstractItemModelTester>(&source, QAbstractItemModelTester::FailureReportingMode::QtTest);
        targetTester =
            std::make_unique<QAbstractItemModelTester>(&target, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void build(const DbObjectTypeNameToObjectsMap& map)
    {
        source.setupModelData(map);
        target.setupModelData(emptyTargetMap(map));
        source.expandInitially();
        target.expandInitially();
    }

    // What the objects page does on Add: copy the selection as records into
    // the target, then grey the moved source nodes.
    bool add(const QModelIndexList& selection)
    {
        std::unique_ptr<QMimeData> data(source.mimeData(selection));
        const bool taken = target.dropMimeData(data.get(), Qt::CopyAction, -1, -1, QModelIndex());
        if (taken) {
            for (const QModelIndex& index : selection)
                source.setItemEnabled(source.itemForIndex(index), false);
        }
        return taken;
    }

    // What the objects page does on Remove for one target node.
    void remove(const QModelIndex& index)
    {
        TreeItem* node = target.itemForIndex(index);
        if (TreeItem* twin = source.findTwinItem(node))
            source.setItemEnabled(twin, true);
        target.removeRows(index.row(), 1, index.parent());
    }

    QTreeView sourceView;
    QTreeView targetView;
    TreeModel source{&sourceView, true};
    TreeModel target{&targetView, false};
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> targetTester;
};

// The number of (schema, name) pairs in a map.
inline int pairCount(const DbObjectTypeNameToObjectsMap& map)
{
    int count = 0;
    for (const auto& entry : map)
        count += int(entry.second.size());
    return count;
}

// The target tree and its objects map describe the same objects, each once,
// and every count text equals the number of objects below its node.
inline void verifyTargetMatchesMap(TreeModel& target)
{
    const DbObjectTypeNameToObjectsMap& map = target.getObjectsMap();
    int objects = 0;
    const QModelIndex database = target.index(0, 0);
    for (int t = 0; t < target.rowCount(database); ++t) {
        const QModelIndex type = target.index(t, 0, database);
        const QString kind = type.data().toString();
        const SchemaToObjectMap list = map.value(kind).second;
        int typeCount = 0;
        for (int c = 0; c < target.rowCount(type); ++c) {
            const QModelIndex child = target.index(c, 0, type);
            TreeItem* node = target.itemForIndex(child);
            if (node->getLevel() == TreeLevel::Schema) {
                const QString schema = node->getData(0).toString();
                QCOMPARE(target.index(c, 1, type).data().toString(),
                         QStringLiteral("(%1 items)").arg(target.rowCount(child)));
                QVERIFY2(target.rowCount(child) > 0, "an empty schema node stays in the tree");
                for (int o = 0; o < target.rowCount(child); ++o) {
                    const QString name = TreeModel::fullName(target.itemForIndex(target.index(o, 0, child)));
                    QCOMPARE(list.count(schema, name), 1);
                }
                typeCount += target.rowCount(child);
            } else {
                QCOMPARE(list.count(QString(), TreeModel::fullName(node)), 1);
                ++typeCount;
            }
        }
        QCOMPARE(int(list.size()), typeCount);
        QCOMPARE(target.index(t, 1, database).data().toString(), QStringLiteral("(%1 items)").arg(typeCount));
        objects += typeCount;
    }
    QCOMPARE(pairCount(map), objects);
    QCOMPARE(target.getObjectsNumber(), objects);
}

#define VERIFY_TARGET(model)                                                                                           \
    do {                                                                                                               \
        verifyTargetMatchesMap(model);                                                                                 \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
