// Moving objects between the trees: the record stream the source writes, the
// drop that rebuilds the nodes in the target, and removal from the target,
// always checking the target tree and its objects map together.

#include "treefixture.h"

namespace {
// The unique_ptr takes over the QMimeData that mimeData() hands out, and the returned QByteArray
// shares its bytes, so it outlives that object. QMimeData::data() gives an empty array both for a
// missing format and for an empty payload; a test that must tell the two apart has to ask
// hasFormat() itself.
QByteArray payloadOf(TreeModel& model, const QModelIndexList& selection)
{
    std::unique_ptr<QMimeData> data(model.mimeData(selection));
    return data->data(kMimeType);
}

// Goes through the serialised bytes and back, so a test built on this covers the writer in
// mimeData() and the reader in decodeRecords() together.
QList<MimeFormat> recordsOf(TreeModel& model, const QModelIndexList& selection)
{
    return TreeModel::decodeRecords(payloadOf(model, selection));
}

// Flattens a record to "level|type|schema|name|summary|row" so that whole streams compare as
// string lists. A null name or summary prints as <null>, while an empty one prints as nothing; the
// expected lists below depend on that difference.
QString recordText(const MimeFormat& r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(r.level)
        .arg(r.type, r.schema, r.name.isNull() ? "<null>" : r.name, r.summary.isNull() ? "<null>" : r.summary)
        .arg(r.row);
}

QStringList recordTexts(const QList<MimeFormat>& records)
{
    QStringList out;
    for (const MimeFormat& r : records)
        out << recordText(r);
    return out;
}

// Writes one record by hand in the field order that decodeRecords() reads: five strings, then a
// 32-bit row. The level is passed as text, so that a level that is no number can be written too.
// There is no separator or count, and records are joined by plain appending.
QByteArray rawRecord(const QString& level, const QString& type, const QString& schema, const QString& name,
                     const QString& summary, qint32 row)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << level << type << schema << name << summary << row;
    return bytes;
}
} // namespace

// Each test builds its own TreePair, so no tree state passes from one slot to the next and a test
// can be run alone by name. VERIFY_TARGET follows most changes to the target, because a node tree
// that looks right says nothing about the objects map beside it.
class TreeMovesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and after each row of a data-driven one, so
    // events still queued are handled before the next run starts.
    void cleanup() { QCoreApplication::processEvents(); }

    // Records
    void mimeTypesIsTheOneType();
    void objectRecordFields();
    void databaseSelectionWritesEveryFilledType();
    void emptyTypeWritesNothingAndTargetWritesEmptyPayload();
    void childRecordsCountRowsInChildOrder();
    void decodingToleratesShortAndDamagedStreams();
    void fullNameIsTheSameOnEveryPath_data();
    void fullNameIsTheSameOnEveryPath();

    // Drops
    void dropBuildsSortedNodesAndCounts();
    void schemaAfterOneOfItsObjectsListsItOnce();
    void objectAfterItsSchemaListsItOnce();
    void newKindIsAppendedAfterExistingTypes();
    void sortingKeepsPersistentIndexesAndAnnouncesCounts();
    void refusedDrops();
    void dropOnUnbuiltTreeCreatesDatabaseNode();

    // Removal
    void removingLastObjectRemovesSchema();
    void removingTypeEmptiesItAndKeepsKind();
    void removingDatabaseEmptiesEverything();
    void removingSuffixedAndSchemalessObjectsErasesExactPair();
    void sourceNeverLosesRows();
    void removedNodesStayReadableDuringOneOperation();
    void twinLookup();
    void addRemoveRoundTripReenablesSource();
    void insertRowsMakesPlaceholders();
};

void TreeMovesTest::mimeTypesIsTheOneType()
{
    TreePair trees;
    QCOMPARE(trees.source.mimeTypes(), QStringList{"application/vnd.text.list"});
    // Compared with the literal, not with the model's answer, so a change of the constant fails
    // here even if the model follows it.
    QCOMPARE(kMimeType, "application/vnd.text.list");
}

void TreeMovesTest::objectRecordFields()
{
    TreePair trees;
    trees.build(sampleMap());
    // The lookup goes by the shown text, "JOBS (Table)", while the record checked below must carry
    // the full name with its backslash.
    const QModelIndex jobs = findPath(trees.source, {"Tables", "HR", "JOBS (Table)"});
    const QModelIndex jobsSummary = trees.source.index(jobs.row(), 1, jobs.parent());
    // The second column of a selected row adds nothing.
    const QList<MimeFormat> records = recordsOf(trees.source, {jobs, jobsSummary, QModelIndex()});
    // Three indexes went in: the object, the second column of the same row, and an invalid index.
    // Just the first may produce a record.
    QCOMPARE(records.size(), 1);
    const MimeFormat& r = records.first();
    QCOMPARE(r.level, 4);
    QCOMPARE(r.type, "Tables");
    QCOMPARE(r.schema, "HR");
    QCOMPARE(r.name, "JOBS" + bs + "Table");
    // An object has no count to show, so its summary is null and not merely empty; recordText()
    // prints it as <null>.
    QVERIFY(r.summary.isNull());
    QCOMPARE(r.row, jobs.row());
}

// Pins the order of the stream: depth first, each parent ahead of its children, which lets a
// reader build nodes from the top down. Row numbers restart under every parent.
void TreeMovesTest::databaseSelectionWritesEveryFilledType()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Tables", {QString(), pairs({{"HR", "EMP"}, {"A", "X"}})});
    // An empty schema name makes no schema node, so S1 sits directly below its type and the stream
    // goes from level 2 straight to level 4.
    map.insert("Sequences", {QString(), pairs({{"", "S1"}})});
    map.insert("Views", {QString(), {}});
    map.insert("Synonyms", {"ORA-00942", {}});
    TreePair trees;
    trees.build(map);
    // The database counts objects, not nodes: two tables and one sequence give (3 items). A stands
    // before HR although HR was inserted first, because the schemas are sorted. Sequences keeps
    // row 2, so empty types still take up a row number.
    const QStringList expected{
        "1|Database||Database|(3 items)|0",
        "2|Tables||Tables|(2 items)|0",
        "3|Tables|A|<null>|(1 items)|0",
        "4|Tables|A|X|<null>|0",
        "3|Tables|HR|<null>|(1 items)|1",
        "4|Tables|HR|EMP|<null>|0",
        // Views (row 1) and Synonyms (row 3) have no children and write nothing.
        "2|Sequences||Sequences|(1 items)|2",
        "4|Sequences||S1|<null>|0",
    };
    // One selected index, the database node, expands to the whole list.
    QCOMPARE(recordTexts(recordsOf(trees.source, {trees.source.index(0, 0)})), expected);
}

void TreeMovesTest::emptyTypeWritesNothingAndTargetWritesEmptyPayload()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(payloadOf(trees.source, {findPath(trees.source, {"Functions"})}).isEmpty());
    // The target needs a filled type first. Otherwise the empty payload below could come from
    // there being nothing to write, and not from the target declining to write.
    QVERIFY(trees.add({findPath(trees.source, {"Tables"})}));
    std::unique_ptr<QMimeData> fromTarget(trees.target.mimeData({findPath(trees.target, {"Tables"})}));
    // The format is present although the payload is empty, so a drop cannot rely on hasFormat()
    // alone to decide whether there is something to take.
    QVERIFY(fromTarget->hasFormat(kMimeType));
    QVERIFY(fromTarget->data(kMimeType).isEmpty());
    // An empty payload is not taken, so a drag that carried nothing cannot be
    // completed as a move that deletes its source rows.
    const QStringList before = dump(trees.target);
    QVERIFY(!trees.target.dropMimeData(fromTarget.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QVERIFY(!trees.source.dropMimeData(fromTarget.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(dump(trees.target), before);
}

void TreeMovesTest::childRecordsCountRowsInChildOrder()
{
    TreePair trees;
    trees.build(sampleMap());
    const QList<MimeFormat> records = recordsOf(trees.source, {findPath(trees.source, {"Tables", "HR"})});
    QCOMPARE(recordTexts(records), (QStringList{
                                       "3|Tables|HR|<null>|(3 items)|0",
                                       "4|Tables|HR|DEPT|<null>|0",
                                       "4|Tables|HR|EMP|<null>|1",
                                       "4|Tables|HR|JOBS\\Table|<null>|2",
                                   }));
    // A schema and one of its objects both selected: the object comes again.
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    // Four records for HR and its three objects, plus one more for EMP. The writer does not filter
    // out repeats; the drop has to cope with them, as schemaAfterOneOfItsObjectsListsItOnce()
    // checks.
    QCOMPARE(recordsOf(trees.source, {emp.parent(), emp}).size(), 5);
}

void TreeMovesTest::decodingToleratesShortAndDamagedStreams()
{
    // The payload holds four records in a row: a good one, one whose level is no number, one whose
    // level is too high, and one that ends after three fields. The short one must be last, since
    // whatever followed it would be read as its missing fields.
    QByteArray payload = rawRecord("4", "Tables", "HR", "EMP", QString(), 3);
    payload += rawRecord("x", "Tables", "HR", "BAD", QString(), 0);
    payload += rawRecord("9", "Tables", "HR", "HIGH", QString(), 0);
    QByteArray shortRecord;
    {
        // The block ends the stream's life before the bytes are appended to the payload.
        QDataStream stream(&shortRecord, QIODevice::WriteOnly);
        stream << QString("4") << QString("Views") << QString("HR");
    }
    payload += shortRecord;

    const QList<MimeFormat> records = TreeModel::decodeRecords(payload);
    // Decoding keeps records with a useless level and leaves it to the drop to ignore them. "x"
    // becomes level 0, 9 stays 9, and the fields missing from the short record come out as an
    // empty name and row 0.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(0).row, 3);
    QCOMPARE(records.at(1).level, 0);
    QCOMPARE(records.at(2).level, 9);
    QCOMPARE(records.at(3).type, "Views");
    QVERIFY(records.at(3).name.isEmpty());
    QCOMPARE(records.at(3).row, 0);

    // An odd string length is damaged data: decoding stops instead of looping.
    QByteArray damaged = rawRecord("4", "Tables", "", "A", QString(), 0);
    damaged += QByteArray::fromHex("00000003ffff");
    // Only an upper bound: the good record counts as one, and the damaged tail may be dropped or
    // come out as one partial record. The check fails if the reader goes on producing records from
    // it.
    QVERIFY(TreeModel::decodeRecords(damaged).size() <= 2);

    // Applying: only the levels 1 to 4 take effect.
    TreePair trees;
    trees.build(sampleMap());
    QMimeData data;
    data.setData(kMimeType, payload);
    // The drop still returns true, as the payload holds a record it can use; BAD and HIGH are
    // passed over without spoiling EMP.
    QVERIFY(trees.target.dropMimeData(&data, Qt::CopyAction, -1, -1, QModelIndex()));
    QVERIFY(findPath(trees.target, {"Tables", "HR", "EMP"}).isValid());
    QVERIFY(!findPath(trees.target, {"Tables", "HR", "BAD"}).isValid());
    QVERIFY(!findPath(trees.target, {"Tables", "HR", "HIGH"}).isValid());
    VERIFY_TARGET(trees.target);
}

// Crosses each name with each node that can be selected to carry it. The first block gives 5 names
// times 4 selections with a schema and 3 without, 35 rows; the second gives 8 names times 11, 88
// rows.
void TreeMovesTest::fullNameIsTheSameOnEveryPath_data()
{
    QTest::addColumn<bool>("readerParts");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("shown");

    struct Name
    {
        const char* tag;
        const char* kind;
        const char* name;
        const char* shown;
        // Differs from shown only for names with a backslash, because the parts are split off only
        // below a schema: "P\P_2\(2)" shows as "P(2)" there and whole elsewhere.
        const char* shownWithoutSchema;
    };
    // The form the reader gives for DB2 for i: the parts after a backslash
    // are shown in columns below a schema.
    const Name names[] = {
        {"plain", "Tables", "EMP", "EMP", "EMP"},
        {"sub-kind suffix", "Tables", "EMP\\Table", "EMP (Table)", "EMP\\Table"},
        {"procedure with specific name", "Stored Procedures", "P\\P_1", "P", "P\\P_1"},
        {"procedure with overload", "Stored Procedures", "P\\P_2\\(2)", "P(2)", "P\\P_2\\(2)"},
        {"several backslashes", "Views", "A\\B\\C", "A", "A\\B\\C"},
    };
    for (const Name& n : names) {
        for (const char* selection : {"object", "schema", "type", "database"}) {
            QTest::addRow("%s, %s below schema", n.tag, selection)
                << true << n.kind << "HR" << n.name << selection << n.shown;
        }
        // "schema" is left out, as there is no schema node to select.
        for (const char* selection : {"object", "type", "database"}) {
            // Without a schema the name is one value, shown whole.
            QTest::addRow("%s, %s without schema", n.tag, selection)
                << true << n.kind << "" << n.name << selection << n.shownWithoutSchema;
        }
    }

    // Every other source: a backslash is part of the name, which is shown
    // and carried whole, also in a schema's name.
    const char* const wholeNames[][2] = {
        {"Tables", "orders\\Table"}, {"Tables", "stock\\View"}, {"Views", "v1\\View"}, {"Stored Procedures", "pr\\x"},
        {"Tables", "bs_a\\b"},       {"Tables", "a\\b\\c"},     {"Tables", "x\\"},     {"Tables", "\\\\"},
    };
    for (const auto& n : wholeNames) {
        for (const char* schema : {"HR", "sch\\ema", ""}) {
            for (const char* selection : {"object", "schema", "type", "database"}) {
                // Without a schema there is no node for this selection, and the test would select
                // the type instead and repeat another row.
                if (*schema == '\0' && QByteArray(selection) == "schema")
                    continue;
                // The name is passed twice, as the name and as the text expected on screen, since
                // here the two must be equal.
                QTest::addRow("whole %s, %s, schema '%s'", n[1], selection, schema)
                    << false << n[0] << schema << n[1] << selection << n[1];
            }
        }
    }
}

// Follows one object through its whole life: shown in the source, written to the stream, rebuilt
// in the target, matched with its twin and removed. The full name must stay the same at each
// stage, whichever ancestor was selected.
void TreeMovesTest::fullNameIsTheSameOnEveryPath()
{
    QFETCH(bool, readerParts);
    QFETCH(QString, kind);
    QFETCH(QString, schema);
    QFETCH(QString, name);
    QFETCH(QString, selection);
    QFETCH(QString, shown);

    DbObjectTypeNameToObjectsMap map;
    map.insert(kind, {QString(), pairs({})});
    map[kind].second.insert(schema, name);
    // Siblings, so every path writes more than one object, and a plain name
    // that the backslash forms must not be taken for.
    map[kind].second.insert(schema, "ZZZ");
    // The part before the first backslash: "orders\Table" gives "orders". A name that begins with
    // a backslash gives an empty string, and no sibling is added for it. With readerParts none is
    // added either, because below a schema a plain "P" would show the same text as "P\P_1" and the
    // lookup by shown text would be ambiguous.
    const QString plain = name.section(QLatin1Char('\\'), 0, 0);
    if (!readerParts && !plain.isEmpty() && plain != name)
        map[kind].second.insert(schema, plain);
    TreePair trees(readerParts);
    trees.build(map);

    const QModelIndex type = findPath(trees.source, {kind});
    // Row 0 is enough, as the map holds a single schema for this kind.
    const QModelIndex parent = schema.isEmpty() ? type : trees.source.index(0, 0, type);
    QModelIndex object;
    // Searches by full name and not by shown text, so that the comparison with shown below is a
    // real check and not a result of the search.
    for (int row = 0; row < trees.source.rowCount(parent); ++row) {
        if (TreeModel::fullName(trees.source.itemForIndex(trees.source.index(row, 0, parent))) == name)
            object = trees.source.index(row, 0, parent);
    }
    QVERIFY(object.isValid());
    QCOMPARE(object.data().toString(), shown);
    if (!readerParts) {
        QCOMPARE(parent.data().toString(), schema.isEmpty() ? kind : schema);
        // An empty second column shows that nothing was split off the name and put there.
        QCOMPARE(object.siblingAtColumn(1).data().toString(), QString());
    }
    QModelIndex selected = object;
    if (selection == "schema")
        selected = parent;
    else if (selection == "type")
        selected = type;
    else if (selection == "database")
        selected = trees.source.index(0, 0);

    const QList<MimeFormat> records = recordsOf(trees.source, {selected});
    QStringList objectNames;
    for (const MimeFormat& r : records) {
        if (r.level == 4) {
            objectNames << r.name;
            QCOMPARE(r.schema, schema);
        }
    }
    // Contains, not equals: with a schema, type or database selected the siblings are in the
    // stream as well.
    QVERIFY(objectNames.contains(name));

    QVERIFY(trees.add({selected}));
    // The pair must be there exactly once; looking only for its presence would miss a double
    // entry.
    QCOMPARE(trees.target.getObjectsMap().value(kind).second.count(schema, name), 1);
    const QModelIndex moved =
        schema.isEmpty() ? findPath(trees.target, {kind, shown}) : findPath(trees.target, {kind, schema, shown});
    QVERIFY(moved.isValid());
    QCOMPARE(TreeModel::fullName(trees.target.itemForIndex(moved)), name);
    if (!readerParts)
        QCOMPARE(moved.siblingAtColumn(1).data().toString(), QString());
    VERIFY_TARGET(trees.target);

    // The twin of the moved object is the source object, and removal erases the pair.
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(moved)), trees.source.itemForIndex(object));
    // After this call the index moved is stale and must not be used. The index object stays good,
    // because the source keeps its rows.
    trees.remove(moved);
    QCOMPARE(trees.target.getObjectsMap().value(kind).second.count(schema, name), 0);
    // Removing from the target makes the source object available again, which is why the twin had
    // to be found by its exact name.
    QVERIFY(trees.source.itemForIndex(object)->checkFlag(Qt::ItemIsEnabled));
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::dropBuildsSortedNodesAndCounts()
{
    TreePair trees;
    trees.build(sampleMap());
    QSignalSpy counted(&trees.target, &TreeModel::itemsCountChanged);
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    const QModelIndex orders = findPath(trees.source, {"Tables", "SALES", "ORDERS"});
    const QModelIndex dept = findPath(trees.source, {"Tables", "HR", "DEPT"});
    QVERIFY(trees.add({orders, emp, dept}));
    // One announcement for the whole drop, not one for each of the three objects.
    QCOMPARE(counted.count(), 1);
    // An added object is greyed in the source. Its schema follows only once none of its objects is
    // left to add.
    QVERIFY(!trees.source.itemForIndex(emp)->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(trees.source.itemForIndex(emp.parent())->checkFlag(Qt::ItemIsEnabled)); // JOBS is left

    // Skips the database line and takes the six lines of Tables, so it relies on Tables being the
    // first type. The type's 3 is the sum of the objects, 2 in HR and 1 in SALES, not the number
    // of schemas.
    const QStringList tables = dump(trees.target).mid(1, 6);
    QCOMPARE(tables, (QStringList{"  Tables | (3 items)", "    HR | (2 items)", "      DEPT | ", "      EMP | ",
                                  "    SALES | (1 items)", "      ORDERS | "}));
    QCOMPARE(trees.target.getObjectsNumber(), 3);
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::schemaAfterOneOfItsObjectsListsItOnce()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR", "EMP"})}));
    VERIFY_TARGET(trees.target);
    // The schema writes EMP again (the selection is not limited to enabled children).
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"})}));
    // A schema can have several entries in this map, so a repeated insert could add a second EMP
    // without any change in the tree. Both the pair count and the row count are checked for that
    // reason.
    const SchemaToObjectMap tables = trees.target.getObjectsMap().value("Tables").second;
    QCOMPARE(tables.count("HR", "EMP"), 1);
    QCOMPARE(tables.count("HR"), 3);
    QCOMPARE(trees.target.rowCount(findPath(trees.target, {"Tables", "HR"})), 3);
    VERIFY_TARGET(trees.target);

    // The whole database on top: still every object once.
    QVERIFY(trees.add({trees.source.index(0, 0)}));
    // Compares with the sample itself: everything was dropped, and some of it for the second or
    // third time.
    QCOMPARE(pairCount(trees.target.getObjectsMap()), pairCount(sampleMap()));
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::objectAfterItsSchemaListsItOnce()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Stored Procedures", "HR"})}));
    // The views would not offer the greyed object again, but a repeated
    // stream must not duplicate it either.
    QVERIFY(trees.add({findPath(trees.source, {"Stored Procedures", "HR", "Q(2)"})}));
    // The tree shows "Q(2)" but the map is keyed by the full name, in which the overload is the
    // third part.
    QCOMPARE(trees.target.getObjectsMap().value("Stored Procedures").second.count("HR", "Q\\Q_2\\(2)"), 1);
    // The two matches are the overloads Q(1) and Q(2); a third line would be the duplicate.
    QCOMPARE(dump(trees.target).filter("Q(").size(), 2);
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::newKindIsAppendedAfterExistingTypes()
{
    TreePair trees;
    // The two models are set up separately, as the target must start with a kind list that lacks
    // Tables.
    trees.source.setupModelData(sampleMap());
    DbObjectTypeNameToObjectsMap onlyViews;
    onlyViews.insert("Views", {QString(), {}});
    trees.target.setupModelData(onlyViews);

    QVERIFY(trees.add({findPath(trees.source, {"Tables", "SALES"}), findPath(trees.source, {"Tables", "HR"})}));
    const QStringList tree = dump(trees.target);
    // In the source Tables comes before Views. In the target a kind that arrives later goes to the
    // end, so the existing type rows do not move. Its 4 items are 3 from HR and 1 from SALES.
    QCOMPARE(tree.at(1), "  Views | (0 items)");
    QCOMPARE(tree.at(2), "  Tables | (4 items)");
    // Schemas sorted although SALES came first in the stream.
    QCOMPARE(tree.at(3), "    HR | (3 items)");
    QVERIFY(trees.target.getObjectsMap().contains("Tables"));
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::sortingKeepsPersistentIndexesAndAnnouncesCounts()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR", "JOBS (Table)"})}));
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "SALES"})}));

    // Persistent indexes follow a node only if the model updates them when it reorders rows. One
    // points at an object that will move, one at a schema that will not, and one at the count
    // column of HR.
    const QPersistentModelIndex jobs(findPath(trees.target, {"Tables", "HR", "JOBS (Table)"}));
    const QPersistentModelIndex sales(findPath(trees.target, {"Tables", "SALES"}));
    const QPersistentModelIndex hrCount =
        trees.target.index(findPath(trees.target, {"Tables", "HR"}).row(), 1, findPath(trees.target, {"Tables"}));
    QCOMPARE(jobs.row(), 0);
    QCOMPARE(sales.row(), 1);
    trees.targetView.setCurrentIndex(jobs);

    // The spies are set after the two preparing drops, so they see the next drop alone.
    QSignalSpy layout(&trees.target, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(&trees.target, &QAbstractItemModel::dataChanged);
    // DEPT and EMP are appended, then sorted ahead of JOBS.
    QVERIFY(
        trees.add({findPath(trees.source, {"Tables", "HR", "EMP"}), findPath(trees.source, {"Tables", "HR", "DEPT"})}));
    QCOMPARE(layout.count(), 1);
    // From row 0 to row 2, behind DEPT and EMP. The view's current index must have moved with it,
    // or the selection would jump to another object.
    QCOMPARE(jobs.row(), 2);
    QCOMPARE(jobs.data().toString(), "JOBS (Table)");
    QCOMPARE(trees.targetView.currentIndex(), QModelIndex(jobs));
    QCOMPARE(hrCount.data().toString(), "(3 items)");

    // Reading the count through the index would pass even if no view had been told about it, so
    // the test looks for a dataChanged that starts at exactly this cell.
    bool hrAnnounced = false;
    for (const QList<QVariant>& args : std::as_const(changed)) {
        const QModelIndex topLeft = args.at(0).value<QModelIndex>();
        if (topLeft == QModelIndex(hrCount))
            hrAnnounced = true;
    }
    QVERIFY(hrAnnounced);
    VERIFY_TARGET(trees.target);

    // A drop that keeps the order announces no layout change.
    layout.clear();
    // EMP_V is the only object in its schema, so there is nothing to reorder.
    QVERIFY(trees.add({findPath(trees.source, {"Views", "HR", "EMP_V"})}));
    QCOMPARE(layout.count(), 0);
}

void TreeMovesTest::refusedDrops()
{
    TreePair trees;
    trees.build(sampleMap());
    std::unique_ptr<QMimeData> data(trees.source.mimeData({findPath(trees.source, {"Tables", "HR"})}));
    const QStringList before = dump(trees.target);

    // The payload is good here; column 1 is the sole reason for the refusal.
    QVERIFY(!trees.target.dropMimeData(data.get(), Qt::CopyAction, -1, 1, QModelIndex()));
    QMimeData text;
    text.setText("Tables");
    QVERIFY(!trees.target.dropMimeData(&text, Qt::CopyAction, -1, -1, QModelIndex()));
    QVERIFY(!trees.target.dropMimeData(nullptr, Qt::CopyAction, -1, -1, QModelIndex()));
    // By Qt's convention an ignored drop counts as handled, so this returns true and yet must
    // change nothing. The comparisons below cover all four calls together.
    QVERIFY(trees.target.dropMimeData(data.get(), Qt::IgnoreAction, -1, -1, QModelIndex()));
    QCOMPARE(dump(trees.target), before);
    QCOMPARE(pairCount(trees.target.getObjectsMap()), 0);
}

void TreeMovesTest::dropOnUnbuiltTreeCreatesDatabaseNode()
{
    TreePair trees;
    // setupModelData() is called on the source only, so the target has no database node when the
    // drop arrives. Just the kind that was dropped appears, without empty rows for the others.
    trees.source.setupModelData(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Views"})}));
    QCOMPARE(dump(trees.target),
             (QStringList{"Database | (1 items)", "  Views | (1 items)", "    HR | (1 items)", "      EMP_V | "}));
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::removingLastObjectRemovesSchema()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"}), findPath(trees.source, {"Tables", "SALES"})}));
    QSignalSpy counted(&trees.target, &TreeModel::itemsCountChanged);

    trees.remove(findPath(trees.target, {"Tables", "SALES", "ORDERS"}));
    QVERIFY(!findPath(trees.target, {"Tables", "SALES"}).isValid());
    // An emptied schema goes away in a step of its own, so listeners hear of one removal twice.
    // The spy was made after the drop and counts nothing from it.
    QCOMPARE(counted.count(), 2); // the object, then the emptied schema
    QCOMPARE(trees.target.getObjectsNumber(), 3);
    QVERIFY(!trees.target.getObjectsMap().value("Tables").second.contains("SALES"));
    VERIFY_TARGET(trees.target);

    trees.remove(findPath(trees.target, {"Tables", "HR", "DEPT"}));
    QCOMPARE(findPath(trees.target, {"Tables", "HR"}).siblingAtColumn(1).data().toString(), "(2 items)");
    VERIFY_TARGET(trees.target);

    // Two adjacent objects in one call.
    const QModelIndex hr = findPath(trees.target, {"Tables", "HR"});
    // EMP and JOBS are what is left in HR, so the schema goes with them and the index hr is stale
    // afterwards. The type stays, with a count of 0.
    QVERIFY(trees.target.removeRows(0, 2, hr));
    QVERIFY(!findPath(trees.target, {"Tables", "HR"}).isValid());
    QCOMPARE(findPath(trees.target, {"Tables"}).siblingAtColumn(1).data().toString(), "(0 items)");
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::removingTypeEmptiesItAndKeepsKind()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({trees.source.index(0, 0)}));
    const QModelIndex tables = findPath(trees.target, {"Tables"});
    trees.remove(tables);
    // A type is emptied, not removed. Its node and its key in the objects map both stay, so the
    // two still agree on the list of kinds.
    QVERIFY(findPath(trees.target, {"Tables"}).isValid());
    QCOMPARE(findPath(trees.target, {"Tables"}).siblingAtColumn(1).data().toString(), "(0 items)");
    QVERIFY(trees.target.getObjectsMap().contains("Tables"));
    QVERIFY(trees.target.getObjectsMap().value("Tables").second.isEmpty());
    // Guards against clearing more than the chosen kind.
    QVERIFY(!trees.target.getObjectsMap().value("Views").second.isEmpty());
    QVERIFY(trees.source.itemForIndex(findPath(trees.source, {"Tables", "HR", "EMP"}))->checkFlag(Qt::ItemIsEnabled));
    VERIFY_TARGET(trees.target);

    // Two type rows at once.
    const QModelIndex views = findPath(trees.target, {"Views"});
    QVERIFY(trees.target.removeRows(views.row(), 2, views.parent()));
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::removingDatabaseEmptiesEverything()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({trees.source.index(0, 0)}));
    VERIFY_TARGET(trees.target);
    trees.remove(trees.target.index(0, 0));
    // An object line ends with an empty second column, so this check fails for any object left
    // behind as well as for a wrong count.
    for (const QString& line : dump(trees.target))
        QVERIFY2(line.endsWith("| (0 items)"), qPrintable(line));
    QCOMPARE(pairCount(trees.target.getObjectsMap()), 0);
    QCOMPARE(trees.target.getObjectsMap().keys(), sampleMap().keys());
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::removingSuffixedAndSchemalessObjectsErasesExactPair()
{
    // One kind holding objects without a schema next to a schema.
    DbObjectTypeNameToObjectsMap map;
    // Four pairs that are easy to confuse: the same base name with and without a suffix, each
    // below HR and without a schema. Erasing by shown text or by base name would hit the wrong
    // one.
    map.insert("Tables", {QString(), pairs({{"HR", "EMP"}, {"HR", "EMP\\Table"}, {"", "EMP"}, {"", "EMP\\View"}})});
    TreePair trees;
    trees.build(map);
    QVERIFY(trees.add({trees.source.index(0, 0)}));
    QCOMPARE(dump(trees.target), dump(trees.source));
    VERIFY_TARGET(trees.target);

    trees.remove(findPath(trees.target, {"Tables", "HR", "EMP (Table)"}));
    // A copy of the map as it is now, which is why it is fetched again after the next removal.
    SchemaToObjectMap tables = trees.target.getObjectsMap().value("Tables").second;
    QCOMPARE(tables.count("HR", "EMP\\Table"), 0);
    QCOMPARE(tables.count("HR", "EMP"), 1);
    VERIFY_TARGET(trees.target);

    // The path has no schema part, so it means the EMP directly below Tables and not the one in
    // HR.
    trees.remove(findPath(trees.target, {"Tables", "EMP"}));
    tables = trees.target.getObjectsMap().value("Tables").second;
    QCOMPARE(tables.count("", "EMP"), 0);
    QCOMPARE(tables.count("", "EMP\\View"), 1);
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::sourceNeverLosesRows()
{
    TreePair trees;
    trees.build(sampleMap());
    const QStringList before = dump(trees.source);
    const QModelIndex hr = findPath(trees.source, {"Tables", "HR"});
    // The source answers true, as if it had removed the rows, but keeps them. A caller therefore
    // cannot conclude from the result that a source row is gone.
    QVERIFY(trees.source.removeRows(0, 2, hr));
    QVERIFY(trees.source.removeRows(0, 1, QModelIndex()));
    QCOMPARE(dump(trees.source), before);
    QCOMPARE(trees.source.getObjectsMap(), sampleMap());
    // Out of range is refused on either model.
    QVERIFY(!trees.target.removeRows(5, 1, QModelIndex()));
    // A count of 0 is refused even on the source, which accepts a valid range without acting on
    // it.
    QVERIFY(!trees.source.removeRows(0, 0, hr));
}

void TreeMovesTest::removedNodesStayReadableDuringOneOperation()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"})}));
    // The page takes the selection once, then removes node by node, skipping
    // nodes that an earlier removal already took away.
    QList<TreeItem*> selection{trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR"})),
                               trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR", "EMP"}))};
    int removed = 0;
    for (TreeItem* node : selection) {
        // Row -1 marks a detached node. Without this test the loop would pass -1 to removeRows()
        // for EMP.
        if (node->getRow() == -1)
            continue;
        // Taken before the removal, as the node's row and place in the tree change with it.
        TreeItem* parent = node->parent();
        trees.target.removeRows(node->getRow(), 1, trees.target.indexForItem(parent));
        ++removed;
        QCOMPARE(parent->getLevel(), TreeLevel::Type);
    }
    QCOMPARE(removed, 1);
    QCOMPARE(selection.at(1)->getRow(), -1);
    // The child keeps its link to the detached schema, so its path can still be worked out.
    QCOMPARE(selection.at(1)->parent(), selection.at(0));
    QCOMPARE(selection.at(1)->getData(0).toString(), "EMP");
    // The twin of the removed schema is still found from the detached node.
    QVERIFY(trees.source.findTwinItem(selection.at(0)) != nullptr);
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::twinLookup()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Stored Procedures", "HR"}), findPath(trees.source, {"Tables", "HR"})}));

    // Overloads share their first value; each finds its own source object.
    const QModelIndex q1 = findPath(trees.target, {"Stored Procedures", "HR", "Q(1)"});
    const QModelIndex q2 = findPath(trees.target, {"Stored Procedures", "HR", "Q(2)"});
    // "Q" alone would match either overload, so the lookup has to compare the whole name.
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(q1)),
             trees.source.itemForIndex(findPath(trees.source, {"Stored Procedures", "HR", "Q(1)"})));
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(q2)),
             trees.source.itemForIndex(findPath(trees.source, {"Stored Procedures", "HR", "Q(2)"})));

    // An invalid index stands for the invisible root, and the two roots are twins of each other.
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(QModelIndex())),
             trees.source.itemForIndex(QModelIndex()));
    QCOMPARE(trees.source.findTwinItem(nullptr), nullptr);
    // A parentless node at root level with other text: the level alone must not be enough for a
    // match.
    TreeItem stray({"Elsewhere", ""}, TreeLevel::Root, -1);
    QCOMPARE(trees.source.findTwinItem(&stray), nullptr);

    // After the source was rebuilt without it, a target node has no twin.
    TreeItem* emp = trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR", "EMP"}));
    DbObjectTypeNameToObjectsMap fewer = sampleMap();
    fewer["Tables"].second.remove("HR", "EMP");
    trees.source.setupModelData(fewer);
    QCOMPARE(trees.source.findTwinItem(emp), nullptr);
    // HR still exists in the rebuilt source because DEPT and JOBS are left in it.
    QVERIFY(trees.source.findTwinItem(emp->parent()) != nullptr);
}

void TreeMovesTest::addRemoveRoundTripReenablesSource()
{
    TreePair trees;
    trees.build(sampleMap());
    const QStringList sourceBefore = dump(trees.source);
    QVERIFY(trees.add({findPath(trees.source, {"Tables"}), findPath(trees.source, {"Sequences"})}));
    // The whole type was added, so the type node itself is greyed, not just the objects below it.
    QVERIFY(!trees.source.itemForIndex(findPath(trees.source, {"Tables"}))->checkFlag(Qt::ItemIsEnabled));
    // The sequences go one at a time and the tables as a whole type, so both ways of giving
    // objects back to the source are covered.
    trees.remove(findPath(trees.target, {"Sequences", "SEQ1"}));
    trees.remove(findPath(trees.target, {"Sequences", "SEQ\\2"}));
    trees.remove(findPath(trees.target, {"Tables"}));
    QCOMPARE(pairCount(trees.target.getObjectsMap()), 0);
    QVERIFY(trees.source.itemForIndex(findPath(trees.source, {"Sequences", "SEQ1"}))->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(
        trees.source.itemForIndex(findPath(trees.source, {"Tables", "SALES", "ORDERS"}))->checkFlag(Qt::ItemIsEnabled));
    QCOMPARE(dump(trees.source), sourceBefore);
    VERIFY_TARGET(trees.target);
}

void TreeMovesTest::insertRowsMakesPlaceholders()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex tables = findPath(trees.source, {"Tables"});
    QVERIFY(trees.source.insertRows(1, 2, tables));
    // Three rows before, two new ones at rows 1 and 2.
    QCOMPARE(trees.source.rowCount(tables), 5);
    QCOMPARE(trees.source.index(1, 1, tables).data().toString(), "mime");
    // A placeholder has the object level even directly below a type that holds schemas.
    QCOMPARE(trees.source.itemForIndex(trees.source.index(2, 0, tables))->getLevel(), TreeLevel::Object);
    // Only the first column can have children, so a parent in column 1 is refused.
    QVERIFY(!trees.source.insertRows(0, 1, tables.siblingAtColumn(1)));
}

// The class is declared in this source file, so the moc output has to be included below it;
// without that the Q_OBJECT code would be missing at link time.
QTEST_MAIN(TreeMovesTest)
#include "treemoves_test.moc"
