// The read side of the object tree model: building, display values, flags,
// icons, counts, headers, and the node class underneath.

#include "treefixture.h"

#include <QIcon>

// Trees are built from literal maps, mostly through a local TreePair, and what the model or its
// nodes then report is compared with literal values or a text dump. Qt Test runs each private slot
// as a test of its own, except that a slot ending in _data supplies the rows for the slot of the
// same name without that ending. Models and nodes are created inside the tests, so no tree passes
// from one to the next. The testers attached in TreePair also check the models on every change, so
// a test can fail inside a model call and not just at a comparison. The last four slots turn to
// TreeItem, two of them with nodes built by hand and no model.
class TreeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyMapShowsTheDatabaseAlone();
    void buildsKindsInFixedOrderWithSortedSchemasAndSummaries();
    void errorTextBecomesToolTip();
    void systemSchemaAndJavaAreNeitherSelectableNorDraggable();
    void disabledSourceNodesAreGreyTargetNodesNever();
    void namesSplitBelowSchemaAndWholeWithoutSchema();
    void backslashesShownAsPartsOnlyWhereTheReaderAddedThem_data();
    void backslashesShownAsPartsOnlyWhereTheReaderAddedThem();
    void storedProcedureDisplay();
    void duplicatePairGivesTwoNodes();
    void objectsNumber();
    void headerData();
    void chooseIcon_data();
    void chooseIcon();
    void iconsComeFromTheStrip();
    void objectsWithSizes();
    void rebuildReplacesTree();

    void itemBasics();
    void enabledFlagPropagates();
    void removedSubtreeStaysReadable();
    void equalityAcrossTrees();
};

void TreeModelTest::emptyMapShowsTheDatabaseAlone()
{
    TreePair trees;
    // The spy has to exist before the build. TreePair's constructor leaves both models unbuilt, so
    // the one signal counted below comes from setupModelData, which announces a count even when it
    // is zero.
    QSignalSpy counted(&trees.source, &TreeModel::itemsCountChanged);
    trees.source.setupModelData({});
    QCOMPARE(dump(trees.source), QStringList{"Database | (0 items)"});
    QCOMPARE(counted.count(), 1);
    QCOMPARE(trees.source.getObjectsNumber(), 0);
}

// The input is out of order on purpose. The kinds come out as Tables, Stored Procedures, Synonyms,
// Events, which is not alphabetical, while schemas and names sort by character code: "B" (66)
// comes before "a" (97), and that before "b" (98). The procedure without a schema hangs directly
// below its kind, and the empty Events kind keeps its node. The database sums the kinds: 3 + 1 + 4
// + 0 = 8.
void TreeModelTest::buildsKindsInFixedOrderWithSortedSchemasAndSummaries()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Synonyms", {QString(), pairs({{"a", "s1"}, {"C", "s2"}, {"B", "s4"}, {"B", "s3"}})});
    map.insert("Tables", {QString(), pairs({{"HR", "b"}, {"HR", "B"}, {"HR", "a"}})});
    map.insert("Events", {QString(), {}});
    map.insert("Stored Procedures", {QString(), pairs({{"", "P"}})});
    TreePair trees;
    trees.source.setupModelData(map);

    const QStringList expected{
        "Database | (8 items)",
        "  Tables | (3 items)",
        "    HR | (3 items)",
        "      B | ",
        "      a | ",
        "      b | ",
        "  Stored Procedures | (1 items)",
        "    P | ",
        "  Synonyms | (4 items)",
        "    B | (2 items)",
        "      s3 | ",
        "      s4 | ",
        "    C | (1 items)",
        "      s2 | ",
        "    a | (1 items)",
        "      s1 | ",
        "  Events | (0 items)",
    };
    QCOMPARE(dump(trees.source), expected);
    // The tree is sorted and grouped, but the map the model hands back still equals the one passed
    // in.
    QCOMPARE(trees.source.getObjectsMap(), map);
}

// The error text of a kind chooses its summary: the ORA-00942 text gives "(permission denied)",
// the other text gives "( )". The full text stays available as the tooltip in both cases. The
// total of 12 is 5 tables, 1 view, 3 procedures, 2 sequences and 1 Java class.
void TreeModelTest::errorTextBecomesToolTip()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex synonyms = findPath(trees.source, {"Synonyms"});
    const QModelIndex triggers = findPath(trees.source, {"Triggers"});
    // findPath returns column 0 indexes, so the summary is read through a second index on the same
    // row.
    QCOMPARE(trees.source.index(synonyms.row(), 1, synonyms.parent()).data().toString(), "(permission denied)");
    QCOMPARE(trees.source.index(triggers.row(), 1, triggers.parent()).data().toString(), "( )");
    QCOMPARE(synonyms.data(Qt::ToolTipRole).toString(), "ORA-00942: table or view does not exist");
    QCOMPARE(triggers.data(Qt::ToolTipRole).toString(), "driver failure");
    QCOMPARE(trees.source.rowCount(synonyms), 0);
    QCOMPARE(findPath(trees.source, {"Tables"}).data(Qt::ToolTipRole).toString(), QString());
    // The unreadable kinds count nothing.
    QCOMPARE(trees.source.getObjectsNumber(), 12);
}

// The loop order matters. The source is checked first, while its nodes are untouched, because
// add() in the second pass disables the nodes it copied from the source.
void TreeModelTest::systemSchemaAndJavaAreNeitherSelectableNorDraggable()
{
    TreePair trees;
    trees.build(sampleMap());
    for (TreeModel* model : {&trees.source, &trees.target}) {
        // The target tree gets the same nodes through a drop.
        if (!model->isSource()) {
            // Passing the database index copies the whole tree, including nodes a user could not
            // select, since the index goes straight to mimeData without asking for flags.
            QVERIFY(trees.add({trees.source.index(0, 0)}));
        }
        // The reader's "system" part is shown in the source alone. After the drop the target's
        // schema node reads plain "SYS", so the path to look up differs between the two models.
        const QModelIndex system = findPath(*model, {"Tables", model->isSource() ? "SYS (system)" : "SYS"});
        QVERIFY(system.isValid());
        const QModelIndex java = findPath(*model, {"Java"});
        const QModelIndex cls = findPath(*model, {"Java", "HR", "Cls"});
        if (model->isSource()) {
            QCOMPARE(model->index(system.row(), 1, system.parent()).data().toString(), "(1 items)");
            QCOMPARE(model->flags(system), Qt::NoItemFlags);
            QCOMPARE(model->flags(model->index(0, 0, system)), Qt::NoItemFlags);
        }
        QCOMPARE(model->flags(java), Qt::NoItemFlags);
        QCOMPARE(model->flags(cls), Qt::NoItemFlags);
        QCOMPARE(model->flags(cls.parent()), Qt::NoItemFlags);
        const Qt::ItemFlags normal =
            Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
        // Selectable 1, drag 4, drop 8 and enabled 32 add up to 45, the same number that
        // itemBasics expects from a newly made node.
        QCOMPARE(int(normal), 45);
        QCOMPARE(model->flags(findPath(*model, {"Tables", "HR", "EMP"})), normal);
        // An invalid index stands for the empty area of a view, so it must accept drops or nothing
        // could be dropped beside the nodes.
        QCOMPARE(model->flags(QModelIndex()), Qt::ItemIsDropEnabled);
    }
}

void TreeModelTest::disabledSourceNodesAreGreyTargetNodesNever()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    // An invalid variant for the foreground role leaves the text colour to the view, so "not grey"
    // is tested as "no colour given".
    QVERIFY(!emp.data(Qt::ForegroundRole).isValid());
    QCOMPARE(findPath(trees.source, {"Java"}).data(Qt::ForegroundRole).value<QColor>(), QColor("grey"));
    QCOMPARE(findPath(trees.source, {"Tables", "SYS (system)"}).data(Qt::ForegroundRole).value<QColor>(),
             QColor("grey"));

    // Greying is announced for the node, its subtree and its ancestors.
    QSignalSpy changed(&trees.source, &QAbstractItemModel::dataChanged);
    const QModelIndex hr = emp.parent();
    trees.source.setItemEnabled(trees.source.itemForIndex(hr), false);
    QCOMPARE(emp.data(Qt::ForegroundRole).value<QColor>(), QColor("grey"));
    QCOMPARE(hr.data(Qt::ForegroundRole).value<QColor>(), QColor("grey"));
    // Tells whether some dataChanged range covers the row of an index. The parents must match as
    // well, because row numbers have a meaning only among siblings. The model may announce a range
    // instead of single rows: rows 0 to 2 below HR would cover EMP at row 1. Columns are not
    // compared.
    auto announced = [&changed](const QModelIndex& index) {
        for (const QList<QVariant>& args : std::as_const(changed)) {
            const QModelIndex topLeft = args.at(0).value<QModelIndex>();
            const QModelIndex bottomRight = args.at(1).value<QModelIndex>();
            if (topLeft.parent() == index.parent() && topLeft.row() <= index.row() && index.row() <= bottomRight.row())
                return true;
        }
        return false;
    };
    QVERIFY(announced(emp));
    QVERIFY(announced(hr));
    QVERIFY(announced(hr.parent()));
    trees.source.setItemEnabled(trees.source.itemForIndex(hr), true);
    QVERIFY(!emp.data(Qt::ForegroundRole).isValid());
    // The flag is set on the node itself here, past the model's setItemEnabled. The colour still
    // follows, so it is worked out from the node's flag when data() is called and is not stored.
    trees.source.itemForIndex(emp)->setFlag(Qt::ItemIsEnabled, false);
    QCOMPARE(emp.data(Qt::ForegroundRole).value<QColor>(), QColor("grey"));

    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"})}));
    const QModelIndex targetEmp = findPath(trees.target, {"Tables", "HR", "EMP"});
    trees.target.itemForIndex(targetEmp)->setFlag(Qt::ItemIsEnabled, false);
    QVERIFY(!targetEmp.data(Qt::ForegroundRole).isValid());
    // Java has no flags in the target either, yet it gets no grey there. The grey colour depends
    // on which tree the node is in, not just on its state.
    QVERIFY(!findPath(trees.target, {"Java"}).data(Qt::ForegroundRole).isValid());
}

// Below a schema, "JOBS\Table" is split and its second part is joined into column 0, which leaves
// column 1 empty although the node holds three values. Without a schema, "SEQ\2" stays one name in
// a node of two values. That node still has the Object level, although its parent is a kind and
// not a schema.
void TreeModelTest::namesSplitBelowSchemaAndWholeWithoutSchema()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex jobs = findPath(trees.source, {"Tables", "HR", "JOBS (Table)"});
    QVERIFY(jobs.isValid());
    QCOMPARE(trees.source.itemForIndex(jobs)->columnCount(), 3);
    QCOMPARE(trees.source.index(jobs.row(), 1, jobs.parent()).data().toString(), QString());

    const QModelIndex whole = findPath(trees.source, {"Sequences", "SEQ" + bs + "2"});
    QVERIFY(whole.isValid());
    QCOMPARE(trees.source.itemForIndex(whole)->columnCount(), 2);
    QCOMPARE(trees.source.itemForIndex(whole)->getLevel(), TreeLevel::Object);
}

void TreeModelTest::backslashesShownAsPartsOnlyWhereTheReaderAddedThem_data()
{
    QTest::addColumn<bool>("readerParts");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("schemaShown");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("column1");

    // Every source but DB2 for i and temporal Teradata: the whole name, in
    // column 0, below a schema (itself shown whole) or not.
    const char* const whole[][2] = {
        {"Tables", "orders\\Table"}, {"Tables", "stock\\View"}, {"Views", "v1\\View"}, {"Stored Procedures", "pr\\x"},
        {"Tables", "bs_a\\b"},       {"Tables", "a\\b\\c"},     {"Tables", "x\\"},     {"Tables", "\\\\"},
    };
    // Eight names times three schemas give 24 rows. The shown schema and name are the same strings
    // as the input, and column 1 stays empty. One schema contains a backslash itself, so schemas
    // are covered by the same rule.
    for (const auto& n : whole) {
        for (const char* schema : {"public", "sch\\ema", ""})
            QTest::addRow("whole %s, schema '%s'", n[1], schema)
                << false << n[0] << schema << n[1] << schema << n[1] << "";
    }

    // The reader's own form for DB2 for i and Teradata, shown as it always was.
    struct Parts
    {
        const char* kind;
        const char* schema;
        const char* name;
        const char* schemaShown;
        const char* shown;
        const char* column1;
    };
    // A second part normally goes in parentheses after the name: "T1\Table" becomes "T1 (Table)".
    // For procedures the second part is hidden and a third is appended as it stands, so "P\S2\(2)"
    // becomes "P(2)". A table name with three parts puts the second in column 1. The last row
    // shows that a name without a schema is not split even when reader parts are expected.
    const Parts parts[] = {
        {"Tables", "LIB", "T1\\Table", "LIB", "T1 (Table)", ""},
        {"Tables", "LIB", "PF1\\Physical File", "LIB", "PF1 (Physical File)", ""},
        {"Tables", "TD", "A\\bitemporal", "TD", "A (bitemporal)", ""},
        {"Views", "LIB", "V1\\View", "LIB", "V1 (View)", ""},
        {"Views", "LIB", "LF1\\Logical File", "LIB", "LF1 (Logical File)", ""},
        {"Stored Procedures", "LIB", "P\\S1", "LIB", "P", ""},
        {"Stored Procedures", "LIB", "P\\S2\\(2)", "LIB", "P(2)", ""},
        {"Tables", "SYS\\system", "OBJ", "SYS (system)", "OBJ", ""},
        {"Tables", "LIB", "a\\b\\c", "LIB", "a", "b"},
        {"Tables", "", "T1\\Table", "", "T1\\Table", ""},
    };
    for (const Parts& p : parts)
        QTest::addRow("reader parts %s.%s", p.schema, p.name)
            << true << p.kind << p.schema << p.name << p.schemaShown << p.shown << p.column1;
}

void TreeModelTest::backslashesShownAsPartsOnlyWhereTheReaderAddedThem()
{
    QFETCH(bool, readerParts);
    QFETCH(QString, kind);
    QFETCH(QString, schema);
    QFETCH(QString, name);
    QFETCH(QString, schemaShown);
    QFETCH(QString, shown);
    QFETCH(QString, column1);

    DbObjectTypeNameToObjectsMap map;
    // operator[] creates the kind's entry with an empty error text, so the kind counts as readable
    // and holds this single object.
    map[kind].second.insert(schema, name);
    TreePair trees(readerParts);
    trees.build(map);

    const QModelIndex type = findPath(trees.source, {kind});
    QCOMPARE(trees.source.rowCount(type), 1);
    // With an empty schema there is no schema node, so the object is looked up directly below the
    // kind. Otherwise parent moves one level down first.
    QModelIndex parent = type;
    if (!schema.isEmpty()) {
        parent = trees.source.index(0, 0, type);
        QCOMPARE(parent.data().toString(), schemaShown);
        QCOMPARE(parent.siblingAtColumn(1).data().toString(), QStringLiteral("(1 items)"));
    }
    QCOMPARE(trees.source.rowCount(parent), 1);
    const QModelIndex object = trees.source.index(0, 0, parent);
    QCOMPARE(object.data().toString(), shown);
    QCOMPARE(object.siblingAtColumn(1).data().toString(), column1);
    // Whatever is displayed, fullName must give back the exact input: "P\S2\(2)" is shown as
    // "P(2)" but returned whole. verifyTargetMatchesMap looks objects up by this name, so a lossy
    // result would no longer match the map.
    QCOMPARE(TreeModel::fullName(trees.source.itemForIndex(object)), name);
    QCOMPARE(trees.source.getObjectsNumber(), 1);
}

void TreeModelTest::storedProcedureDisplay()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex hr = findPath(trees.source, {"Stored Procedures", "HR"});
    QStringList shown;
    // Texts are collected in row order, so the comparison below checks the order of the overloads
    // as well as their form.
    for (int row = 0; row < trees.source.rowCount(hr); ++row) {
        shown << trees.source.index(row, 0, hr).data().toString();
        QCOMPARE(trees.source.index(row, 1, hr).data().toString(), QString());
    }
    // P\P_1 shows its name only; Q\Q_n\(n) shows its name with the overload.
    QCOMPARE(shown, (QStringList{"P", "Q(1)", "Q(2)"}));
}

// The map can hold the same pair twice, and the model does not merge them: both nodes appear and
// both are counted at every level.
void TreeModelTest::duplicatePairGivesTwoNodes()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Views", {QString(), pairs({{"HR", "V"}, {"HR", "V"}})});
    TreePair trees;
    trees.source.setupModelData(map);
    QCOMPARE(dump(trees.source), (QStringList{"Database | (2 items)", "  Views | (2 items)", "    HR | (2 items)",
                                              "      V | ", "      V | "}));
}

// Objects are counted, not schemas or kinds. Schema A occurs under two kinds without adding
// anything, and the table without a schema counts like the others: 4 + 3 = 7.
void TreeModelTest::objectsNumber()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Tables", {QString(), pairs({{"A", "1"}, {"A", "2"}, {"B", "3"}, {"", "4"}})});
    map.insert("Views", {QString(), pairs({{"A", "5"}, {"A", "6"}, {"A", "7"}})});
    TreePair trees;
    trees.source.setupModelData(map);
    QCOMPARE(trees.source.getObjectsNumber(), 7);
    QCOMPARE(trees.target.getObjectsNumber(), 0); // never built: no children
}

void TreeModelTest::headerData()
{
    TreePair trees;
    QCOMPARE(trees.source.headerData(0, Qt::Horizontal).toString(), "Object");
    QCOMPARE(trees.source.headerData(1, Qt::Horizontal).toString(), "Summary");
    QVERIFY(!trees.source.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!trees.source.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // Three refusals are tried: a vertical header, the display role, and section 2, which is past
    // the two columns. A refused call must return false, emit nothing and leave the old text. The
    // accepted call further down leaves the role at its default, which is therefore not the
    // display role.
    QSignalSpy changed(&trees.source, &QAbstractItemModel::headerDataChanged);
    QVERIFY(!trees.source.setHeaderData(0, Qt::Vertical, "X"));
    QVERIFY(!trees.source.setHeaderData(0, Qt::Horizontal, "X", Qt::DisplayRole));
    QVERIFY(!trees.source.setHeaderData(2, Qt::Horizontal, "X"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(trees.source.headerData(0, Qt::Horizontal).toString(), "Object");

    QVERIFY(trees.source.setHeaderData(1, Qt::Horizontal, "Selected"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(trees.source.headerData(1, Qt::Horizontal).toString(), "Selected");
}

// The level numbers are cast to TreeLevel by the test: 1 is the database, 2 a kind, 3 a schema and
// 4 an object. At level 1 the cell is 1 although the kind says Tables. Tables has one cell for
// kind and schema (3) and another for objects (4). A name that is unknown or differs in case falls
// back to cell 0, which Macros and Events also use.
void TreeModelTest::chooseIcon_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cell");
    QTest::newRow("database") << 1 << "Tables" << 1;
    QTest::newRow("tables type") << 2 << "Tables" << 3;
    QTest::newRow("tables schema") << 3 << "Tables" << 3;
    QTest::newRow("tables object") << 4 << "Tables" << 4;
    QTest::newRow("views") << 4 << "Views" << 16;
    QTest::newRow("synonyms") << 2 << "Synonyms" << 23;
    QTest::newRow("user accounts") << 4 << "User Accounts" << 19;
    QTest::newRow("sequences") << 3 << "Sequences" << 22;
    QTest::newRow("procedures") << 4 << "Stored Procedures" << 11;
    QTest::newRow("functions") << 2 << "Functions" << 13;
    QTest::newRow("triggers") << 4 << "Triggers" << 18;
    QTest::newRow("packages") << 2 << "Packages" << 9;
    QTest::newRow("user defined types") << 2 << "User Defined Types" << 20;
    QTest::newRow("macros") << 4 << "Macros" << 0;
    QTest::newRow("exceptions") << 4 << "Exceptions" << 25;
    QTest::newRow("events") << 2 << "Events" << 0;
    QTest::newRow("java") << 4 << "Java" << 27;
    QTest::newRow("case matters") << 2 << "tables" << 0;
    QTest::newRow("unknown kind") << 4 << "Indexes" << 0;
}

void TreeModelTest::chooseIcon()
{
    QFETCH(int, level);
    QFETCH(QString, kind);
    QFETCH(int, cell);
    QCOMPARE(TreeModel::chooseIcon(TreeLevel(level), kind), cell);
}

void TreeModelTest::iconsComeFromTheStrip()
{
    const QImage strip(QStringLiteral(":/images/tree.bmp"));
    // The width gives 448 / 16 = 28 cells, numbered 0 to 27, so 27 is the highest cell chooseIcon
    // may return. The height is one row more than a cell, and the test reads the key colour from
    // that extra row.
    QCOMPARE(strip.size(), QSize(448, 17));

    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    const QIcon icon = emp.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!icon.isNull());
    const QImage drawn = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // Cell 4 is what chooseIcon gives for a table object. It begins at x = 4 * 16 = 64.
    const QImage cell = strip.copy(4 * 16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32);
    // Opaque pixels come from cell 4; the key colour became transparent.
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 255) {
                QCOMPARE(drawn.pixel(x, y), cell.pixel(x, y));
                ++opaque;
            } else {
                // A pixel that is not fully opaque is accepted only where the strip has the key
                // colour, read at (0, 16) below the first cell. Picture pixels lost by mistake
                // would fail here.
                QCOMPARE(cell.pixel(x, y), strip.pixel(0, 16));
            }
        }
    }
    // Both bounds are needed. With 0 opaque pixels the icon would be blank, and with 256 (16 * 16)
    // no pixel would have become transparent, yet the loop alone could pass in either case.
    QVERIFY(opaque > 0 && opaque < 256);
    QVERIFY(!trees.source.index(emp.row(), 1, emp.parent()).data(Qt::DecorationRole).isValid());
}

// value() also returns 0 for a missing key, so contains() is what shows that a kind with no
// objects is still listed, while a kind absent from the map is not added.
void TreeModelTest::objectsWithSizes()
{
    const QMap<QString, int> sizes = TreeModel::getObjectsWithSizes(sampleMap());
    QCOMPARE(sizes.value("Tables"), 5);
    QCOMPARE(sizes.value("Stored Procedures"), 3);
    QCOMPARE(sizes.value("Synonyms"), 0);
    QVERIFY(sizes.contains("Functions"));
    QVERIFY(!sizes.contains("Macros"));
}

void TreeModelTest::rebuildReplacesTree()
{
    TreePair trees;
    trees.build(sampleMap());
    // Attached after the first build, so the single reset counted belongs to the rebuild. The dump
    // then shows that no node of the larger map is left.
    QSignalSpy reset(&trees.source, &QAbstractItemModel::modelReset);
    DbObjectTypeNameToObjectsMap small;
    small.insert("Views", {QString(), pairs({{"X", "V"}})});
    trees.source.setupModelData(small);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(dump(trees.source),
             (QStringList{"Database | (1 items)", "  Views | (1 items)", "    X | (1 items)", "      V | "}));
    QCoreApplication::processEvents(); // frees the replaced nodes
}

// The constructor records the parent but does not enter the node in its list; appendChild or
// insertChild must follow. Node b is added before a, and a is then inserted at 0, so the rows 0
// and 1 reflect position and not order of creation.
void TreeModelTest::itemBasics()
{
    TreeItem root({"Object", "Summary"}, TreeLevel::Root, -1);
    auto* a = new TreeItem({"A", "x"}, TreeLevel::Database, 1, &root, "tip");
    auto* b = new TreeItem({"B", "y"}, TreeLevel::Database, 1, &root);
    QCOMPARE(root.childCount(), 0); // a node does not add itself
    root.appendChild(b);
    root.insertChild(0, a);
    QCOMPARE(root.child(0), a);
    // A row outside the list gives a null pointer, above as well as below the range, so callers
    // can test the result instead of the row.
    QCOMPARE(root.child(2), nullptr);
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(a->getRow(), 0);
    QCOMPARE(b->getRow(), 1);
    // A node without a parent reports row 0. A node that was removed from its parent reports -1
    // instead, as removedSubtreeStaysReadable checks.
    QCOMPARE(root.getRow(), 0);
    QCOMPARE(a->getDesc(), "tip");
    QCOMPARE(b->getDesc(), QString());
    QCOMPARE(int(a->getFlags()), 45);
    QVERIFY(!a->getData(2).isValid());
    QVERIFY(!a->getData(-1).isValid());
    a->setData(1, "z");
    // Writing past the last column is dropped silently and does not add a column, so the count
    // stays 2 below.
    a->setData(5, "ignored");
    QCOMPARE(a->getData(1).toString(), "z");
    QCOMPARE(a->columnCount(), 2);
    a->setFlag(Qt::ItemIsDragEnabled, false);
    QVERIFY(!a->checkFlag(Qt::ItemIsDragEnabled));
    QVERIFY(root.checkFlag(Qt::ItemIsEnabled));
}

// setFlag changes one node and setFlagForTree a node with everything below it. Both then pass the
// change upwards by different rules: a parent loses the flag when its last enabled child does, but
// gains it as soon as one child does. HR's children are sorted, so child 0 is DEPT and child 1 is
// EMP.
void TreeModelTest::enabledFlagPropagates()
{
    TreePair trees;
    trees.build(sampleMap());
    TreeItem* hr = trees.source.itemForIndex(findPath(trees.source, {"Tables", "HR"}));
    TreeItem* sales = trees.source.itemForIndex(findPath(trees.source, {"Tables", "SALES"}));
    TreeItem* tables = hr->parent();
    TreeItem* database = tables->parent();

    // Disabling one of several objects leaves the schema enabled.
    hr->child(0)->setFlag(Qt::ItemIsEnabled, false);
    QVERIFY(hr->checkFlag(Qt::ItemIsEnabled));

    // Disabling the last enabled child disables the parent, up as far as it goes.
    hr->setFlagForTree(Qt::ItemIsEnabled, false);
    QVERIFY(!hr->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(tables->checkFlag(Qt::ItemIsEnabled)); // SALES and SYS are still enabled
    sales->setFlagForTree(Qt::ItemIsEnabled, false);
    QVERIFY(tables->checkFlag(Qt::ItemIsEnabled)); // SYS
    // Schemas are sorted as HR, SALES, SYS, so child 2 is the system schema. Its node carries the
    // enabled flag although the model's flags() reports none for it, which is why Tables stayed
    // enabled until this step.
    tables->child(2)->setFlagForTree(Qt::ItemIsEnabled, false);
    QVERIFY(!tables->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(database->checkFlag(Qt::ItemIsEnabled));

    // Enabling any node enables every ancestor.
    hr->child(1)->setFlag(Qt::ItemIsEnabled, true);
    QVERIFY(hr->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(tables->checkFlag(Qt::ItemIsEnabled));
    // Enabling goes up to the ancestors but not sideways: DEPT stays disabled after its sibling
    // EMP is enabled.
    QVERIFY(!hr->child(0)->checkFlag(Qt::ItemIsEnabled));

    // Disabling the whole database reaches the root.
    database->setFlagForTree(Qt::ItemIsEnabled, false);
    QVERIFY(!trees.source.itemForIndex(QModelIndex())->checkFlag(Qt::ItemIsEnabled));
}

// The chain is built from the top down, each node being given its parent and then appended to it,
// because both links are needed.
void TreeModelTest::removedSubtreeStaysReadable()
{
    TreeItem root({"Object", "Summary"}, TreeLevel::Root, -1);
    auto* db = new TreeItem({"Database", ""}, TreeLevel::Database, 1, &root);
    root.appendChild(db);
    auto* type = new TreeItem({"Tables", ""}, TreeLevel::Type, 3, db);
    db->appendChild(type);
    auto* schema = new TreeItem({"HR", ""}, TreeLevel::Schema, 3, type);
    type->appendChild(schema);
    auto* object = new TreeItem({"EMP", ""}, TreeLevel::Object, 4, schema);
    schema->appendChild(object);

    // Removing the kind returns all three nodes of the subtree in one container. It is kept in a
    // variable because the checks below still read the nodes. Their lists are emptied, so every
    // row becomes -1, but parent pointers and texts remain usable.
    auto detached = db->removeAt(0);
    QCOMPARE(detached.size(), size_t(3));
    QCOMPARE(db->childCount(), 0);
    for (TreeItem* node : {type, schema, object})
        QCOMPARE(node->getRow(), -1);
    QCOMPARE(object->parent(), schema);
    QCOMPARE(schema->getData(0).toString(), "HR");
    QCOMPARE(schema->childCount(), 0);
    // Removing from an empty list or at a negative row returns an empty container and changes
    // nothing.
    QVERIFY(db->removeAt(0).empty());
    QVERIFY(db->removeAt(-1).empty());
}

void TreeModelTest::equalityAcrossTrees()
{
    TreePair trees;
    trees.build(sampleMap());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"})}));
    TreeItem* sourceEmp = trees.source.itemForIndex(findPath(trees.source, {"Tables", "HR", "EMP"}));
    TreeItem* targetEmp = trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR", "EMP"}));
    TreeItem* sourceDept = trees.source.itemForIndex(findPath(trees.source, {"Tables", "HR", "DEPT"}));
    // add() has disabled the source node by now while its copy is enabled, so the enabled state
    // plays no part in equality. Matching a target node to its source twin depends on this.
    QVERIFY(*sourceEmp == *targetEmp);
    QVERIFY(*sourceEmp == *sourceEmp);
    QVERIFY(!(*sourceEmp == *sourceDept));
    // Same first value, other schema.
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "SALES"})}));
    TreeItem* targetSales = trees.target.itemForIndex(findPath(trees.target, {"Tables", "SALES"}));
    TreeItem* sourceHr = sourceEmp->parent();
    QVERIFY(!(*targetSales == *sourceHr));
    // The result is a row. When nothing matches it is childCount(), one past the last row, and not
    // -1, so callers have to compare it with the count before using it.
    QCOMPARE(sourceHr->findSimilarChild(*targetEmp), sourceEmp->getRow());
    QCOMPARE(targetSales->findSimilarChild(*sourceEmp), targetSales->childCount());
    // Levels differ: a schema is never equal to a type of the same name.
    QVERIFY(!(*sourceHr == *sourceHr->parent()));
}

// The macro supplies main() and creates the application object, which must exist before a test
// constructs the views in TreePair. The moc include after it is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TreeModelTest)
#include "treemodel_test.moc"
