// The source-tree filter: pattern matching and which objects a filter set keeps.

#include "treefixture.h"

namespace {
// Builds one filter row. The case flag has no default, so each test states it.
DbFilter row(const char* type, const char* schema, const char* name, bool cs)
{
    return DbFilter{QString::fromUtf8(type), QString::fromUtf8(schema), QString::fromUtf8(name), cs};
}

// Inserts rows so that the multimap yields them in the given order per key.
DbFilterMap filterSet(const QList<DbFilter>& rows)
{
    DbFilterMap filters;
    // Walks backwards because a multimap yields the latest insertion of a key first. For rows A, B
    // of one type, B goes in first, then A, and reading gives A, B. Rule order matters to the
    // filter, so plain forward insertion would turn the tests' meaning around.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        filters.insert(it->type, *it);
    return filters;
}

// Maps each kind to an error text and its schema and name pairs. HR, hr and Hr differ only in
// case, "A.B" and "AxB" tell a literal dot from a wildcard, Sequences has an object without a
// schema, and Synonyms has an error but no objects.
DbObjectTypeNameToObjectsMap filterInput()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Tables", {QString(), pairs({{"HR", "EMP"},
                                            {"HR", "EMPLOYEES"},
                                            {"HR", "DEPT"},
                                            {"hr", "emp_x"},
                                            {"Hr", "JOBS"},
                                            {"SALES", "EMP_S"},
                                            {"A.B", "T1"},
                                            {"AxB", "T1"}})});
    map.insert("Views", {QString(), pairs({{"HR", "EMP_V"}, {"SALES", "S_V"}})});
    map.insert("Sequences", {QString(), pairs({{"", "SEQ1"}})});
    map.insert("Synonyms", {"ORA-00942: missing", {}});
    return map;
}

// Flattens the map to entries like "Tables:HR.EMP", or "Sequences:.SEQ1" for an empty schema.
// Errors and kinds without objects leave no trace, so tests check those separately.
QStringList kept(const DbObjectTypeNameToObjectsMap& map)
{
    QStringList out;
    for (auto kind = map.cbegin(); kind != map.cend(); ++kind) {
        for (auto it = kind->second.cbegin(); it != kind->second.cend(); ++it)
            out << kind.key() + ":" + it.key() + "." + it.value();
    }
    // Sorting is by character code, so HR comes before Hr and Hr before hr. Expected lists have to
    // be written in that order.
    out.sort();
    return out;
}
} // namespace

// The pattern tests need no tree. The others build a source and target pair and look at what
// filter() returns, or at the tree rebuilt from it.
class TreeFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Delivers events still queued by one test, so they don't arrive during the next.
    void cleanup() { QCoreApplication::processEvents(); }

    void patternMatching_data();
    void patternMatching();
    void filterSets_data();
    void filterSets();
    void emptySetReturnsEverythingUnchanged();
    void filteredKindsLoseErrorsAndHiddenKindsStayEmpty();
    void filterEmptiesTreeUntilRebuilt();
    void movedObjectsReappearAndFindTwinsAgain();
    void backslashNamesFilteredAndShownWhole_data();
    void backslashNamesFilteredAndShownWhole();
    void invokableThroughMetaObject();
};

// Patterns are regular expressions with two changes: "*" stands for any run of characters and "."
// for itself. They must match the whole value.
void TreeFilterTest::patternMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star matches anything") << "*"
                                           << "EMP" << true << true;
    QTest::newRow("star matches empty") << "*"
                                        << "" << true << true;
    QTest::newRow("empty matches empty only") << ""
                                              << "" << true << true;
    QTest::newRow("empty refuses text") << ""
                                        << "X" << true << false;
    QTest::newRow("prefix") << "EMP*"
                            << "EMPLOYEES" << true << true;
    QTest::newRow("prefix anchored") << "EMP*"
                                     << "XEMP" << true << false;
    QTest::newRow("whole value") << "EMP"
                                 << "EMPLOYEES" << true << false;
    QTest::newRow("case-sensitive refuses") << "emp*"
                                            << "EMP" << true << false;
    QTest::newRow("case-insensitive accepts") << "emp*"
                                              << "EMP" << false << true;
    QTest::newRow("case-insensitive pattern") << "EMP"
                                              << "emp" << false << true;
    QTest::newRow("dot is literal") << "A.B"
                                    << "A.B" << true << true;
    QTest::newRow("dot is not any character") << "A.B"
                                              << "AxB" << true << false;
    // "?" makes the character before it optional, as in a regular expression, so "T?1" fits "T1"
    // and "1" but not "TX1".
    QTest::newRow("question mark keeps its meaning") << "T?1"
                                                     << "T1" << true << true;
    QTest::newRow("question mark: optional T") << "T?1"
                                               << "1" << true << true;
    QTest::newRow("question mark: not two") << "T?1"
                                            << "TT1" << true << false;
    QTest::newRow("question mark: not any") << "T?1"
                                            << "TX1" << true << false;
    // "O12" ends in an even digit and "O13" does not. The class covers the last character, and the
    // star takes everything before it.
    QTest::newRow("brackets are a class") << "*[02468]"
                                          << "O12" << true << true;
    QTest::newRow("brackets refuse") << "*[02468]"
                                     << "O13" << true << false;
    QTest::newRow("alternation") << "A|B"
                                 << "B" << true << true;
    // The SQL wildcards "%" and "_" have no special meaning here.
    QTest::newRow("percent is plain") << "E%"
                                      << "EMP" << true << false;
    QTest::newRow("percent literal") << "E%"
                                     << "E%" << true << true;
    QTest::newRow("underscore is plain") << "E_P"
                                         << "EMP" << true << false;
    // An expression that doesn't compile matches nothing, not even a value with the same text.
    QTest::newRow("unbalanced parenthesis matches nothing") << "EMP("
                                                            << "EMP(" << true << false;
    QTest::newRow("invalid with star matches nothing") << "*("
                                                       << "anything" << false << false;
    QTest::newRow("unbalanced bracket matches nothing") << "[A"
                                                        << "[A" << true << false;
    // Shows that the star is not a repetition of what precedes it: "\d" takes the "1" and "*"
    // takes the "x". Read as "any number of digits", the pattern would refuse "1x".
    QTest::newRow("backslash escapes") << "\\d*"
                                       << "1x" << true << true;
    // Case folding has to go beyond ASCII, since names may contain any letter.
    QTest::newRow("non-ASCII case folding") << "ÄRGER"
                                            << "ärger" << false << true;
}

void TreeFilterTest::patternMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, matches);
    QCOMPARE(TreeModel::patternMatches(pattern, value, caseSensitive), matches);
}

// The expected lists follow three rules: rows for "All" are tried before those for the kind, the
// first schema pattern that fits decides, and a kind with no row that applies keeps no objects.
void TreeFilterTest::filterSets_data()
{
    QTest::addColumn<QList<DbFilter>>("rows");
    QTest::addColumn<QStringList>("expected");

    const QStringList everything = kept(filterInput());
    QTest::newRow("catch-all row keeps everything") << QList<DbFilter>{row("All", "*", "*", false)} << everything;

    // "hr.emp_x" is dropped because the row is case-sensitive, and "HR.EMP_V" because no row
    // covers Views.
    QTest::newRow("one kind, names starting with EMP")
        << QList<DbFilter>{row("Tables", "*", "EMP*", true)}
        << QStringList{"Tables:HR.EMP", "Tables:HR.EMPLOYEES", "Tables:SALES.EMP_S"};

    QTest::newRow("schema HR in any case, every kind")
        << QList<DbFilter>{row("All", "HR", "*", false)}
        << QStringList{"Tables:HR.DEPT", "Tables:HR.EMP",   "Tables:HR.EMPLOYEES",
                       "Tables:Hr.JOBS", "Tables:hr.emp_x", "Views:HR.EMP_V"};

    QTest::newRow("schema HR case-sensitive")
        << QList<DbFilter>{row("All", "HR", "*", true)}
        << QStringList{"Tables:HR.DEPT", "Tables:HR.EMP", "Tables:HR.EMPLOYEES", "Views:HR.EMP_V"};

    QTest::newRow("dotted schema is literal")
        << QList<DbFilter>{row("Tables", "A.B", "*", true)} << QStringList{"Tables:A.B.T1"};

    // The first row's schema pattern fits HR, so its name pattern decides and
    // the second row is never consulted.
    QTest::newRow("first fitting schema pattern decides")
        << QList<DbFilter>{row("Tables", "*", "EMP*", true), row("Tables", "HR", "*", true)}
        << QStringList{"Tables:HR.EMP", "Tables:HR.EMPLOYEES", "Tables:SALES.EMP_S"};

    // The exception to the rule above: a name that fails the first row still gets a chance from
    // later rows with the same schema pattern. DEPT fails "EMP" and is kept by the second row.
    QTest::newRow("rows sharing the schema pattern are all tried")
        << QList<DbFilter>{row("Tables", "HR", "EMP", true), row("Tables", "HR", "DEPT", true)}
        << QStringList{"Tables:HR.DEPT", "Tables:HR.EMP"};

    // For SALES the "All" row is tried first and decides, although the
    // Tables row would have kept EMP_S.
    QTest::newRow("All rows come before kind rows")
        << QList<DbFilter>{row("Tables", "*", "*", true), row("All", "SALES", "S_*", true)}
        << QStringList{"Tables:A.B.T1",       "Tables:AxB.T1",  "Tables:HR.DEPT",  "Tables:HR.EMP",
                       "Tables:HR.EMPLOYEES", "Tables:Hr.JOBS", "Tables:hr.emp_x", "Views:SALES.S_V"};

    QTest::newRow("objects without schema need a pattern for the empty schema")
        << QList<DbFilter>{row("Sequences", "HR", "*", true)} << QStringList{};
    // "*" also matches an empty string, so it covers objects without a schema, while "HR" in the
    // case above does not.
    QTest::newRow("star fits the empty schema")
        << QList<DbFilter>{row("Sequences", "*", "SEQ*", true)} << QStringList{"Sequences:.SEQ1"};

    QTest::newRow("invalid pattern keeps nothing") << QList<DbFilter>{row("All", "*", "EMP(", true)} << QStringList{};
    // An invalid schema pattern fits no schema, so its name pattern "*" is never reached.
    QTest::newRow("invalid schema pattern keeps nothing")
        << QList<DbFilter>{row("All", "[", "*", false)} << QStringList{};

    QTest::newRow("half by a bracket class")
        << QList<DbFilter>{row("Tables", "*", "*[0-9]", true)} << QStringList{"Tables:A.B.T1", "Tables:AxB.T1"};
}

void TreeFilterTest::filterSets()
{
    QFETCH(QList<DbFilter>, rows);
    QFETCH(QStringList, expected);
    TreePair trees;
    trees.build(filterInput());
    const DbFilterMap filters = filterSet(rows);
    // Kept to check that filter() leaves the caller's set as it was.
    const DbFilterMap copy = filters;
    const DbObjectTypeNameToObjectsMap result = trees.source.filter(filters, filterInput());
    QCOMPARE(kept(result), expected);
    // Kinds that lose all their objects keep their key, so the rebuilt tree can still show them.
    QCOMPARE(result.keys(), filterInput().keys());
    QCOMPARE(filters, copy);
}

// An empty set means no filtering at all, which differs from a catch-all row: error texts survive
// here, whereas a catch-all row clears them.
void TreeFilterTest::emptySetReturnsEverythingUnchanged()
{
    TreePair trees;
    trees.build(filterInput());
    const QStringList before = dump(trees.source);
    const DbObjectTypeNameToObjectsMap result = trees.source.filter({}, filterInput());
    QCOMPARE(result, filterInput());
    trees.source.setupModelData(result);
    QCOMPARE(dump(trees.source), before);
    // The error text is not shown as such in the dump. The kind is marked as denied instead of
    // having "(0 items)".
    QVERIFY(dump(trees.source).contains("  Synonyms | (permission denied)"));
}

void TreeFilterTest::filteredKindsLoseErrorsAndHiddenKindsStayEmpty()
{
    TreePair trees;
    trees.build(filterInput());
    const DbObjectTypeNameToObjectsMap result =
        trees.source.filter(filterSet({row("Tables", "*", "EMP*", true)}), filterInput());
    // The error goes away although no row mentions Synonyms. The kind then looks like one that is
    // merely empty.
    QVERIFY(result.value("Synonyms").first.isEmpty());
    QVERIFY(result.value("Views").second.isEmpty());
    trees.source.setupModelData(result);
    const QStringList tree = dump(trees.source);
    QVERIFY(tree.contains("  Views | (0 items)"));
    QVERIFY(tree.contains("  Synonyms | (0 items)"));
    // The three are HR.EMP, HR.EMPLOYEES and SALES.EMP_S.
    QVERIFY(tree.contains("  Tables | (3 items)"));
    QCOMPARE(findPath(trees.source, {"Synonyms"}).data(Qt::ToolTipRole).toString(), QString());

    // With a catch-all row every kind is shown, errors cleared.
    const DbObjectTypeNameToObjectsMap all =
        trees.source.filter(filterSet({row("All", "*", "*", false)}), filterInput());
    QCOMPARE(kept(all), kept(filterInput()));
    QVERIFY(all.value("Synonyms").first.isEmpty());
}

void TreeFilterTest::filterEmptiesTreeUntilRebuilt()
{
    TreePair trees;
    trees.build(filterInput());
    QSignalSpy reset(&trees.source, &QAbstractItemModel::modelReset);
    QSignalSpy counted(&trees.source, &TreeModel::itemsCountChanged);
    // The returned map is dropped on purpose. filter() resets the model itself, and the tree stays
    // empty until setupModelData() is given a map.
    trees.source.filter(filterSet({row("Views", "*", "*", true)}), filterInput());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(counted.count(), 1);
    QCOMPARE(trees.source.rowCount(), 0);
    QCOMPARE(trees.source.getObjectsNumber(), 0);
}

// Filtering rebuilds the source items while the target keeps its own, so the links between the two
// have to be found again from the new items.
void TreeFilterTest::movedObjectsReappearAndFindTwinsAgain()
{
    TreePair trees;
    trees.build(filterInput());
    QVERIFY(trees.add({findPath(trees.source, {"Tables", "HR"})}));
    // Adding HR to the target has disabled its source items.
    QVERIFY(!trees.source.itemForIndex(findPath(trees.source, {"Tables", "HR", "EMP"}))->checkFlag(Qt::ItemIsEnabled));

    // filter() runs first as the argument and empties the tree, then setupModelData() fills it
    // with new items. Indexes and item pointers taken before this line must not be used after it.
    trees.source.setupModelData(trees.source.filter(filterSet({row("Tables", "HR", "EMP*", true)}), filterInput()));
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    QVERIFY(emp.isValid());
    // The new item starts enabled although the target still holds EMP, because the disabled state
    // belonged to the old item.
    QVERIFY(trees.source.itemForIndex(emp)->checkFlag(Qt::ItemIsEnabled));
    QVERIFY(!findPath(trees.source, {"Tables", "HR", "DEPT"}).isValid());

    // The target keeps all three; DEPT now has no twin, EMP has one again.
    QCOMPARE(trees.target.getObjectsMap().value("Tables").second.count("HR"), 3);
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR", "EMP"}))),
             trees.source.itemForIndex(emp));
    QCOMPARE(trees.source.findTwinItem(trees.target.itemForIndex(findPath(trees.target, {"Tables", "HR", "DEPT"}))),
             nullptr);
    // Removal must also work for a target item whose source twin has been filtered out.
    trees.remove(findPath(trees.target, {"Tables", "HR", "DEPT"}));
    VERIFY_TARGET(trees.target);
}

// Each backslash is written twice in a C++ literal and twice again in a pattern. The expected
// lists are complete dumps, so they also show that a backslash in a name is not taken for a
// separator.
void TreeFilterTest::backslashNamesFilteredAndShownWhole_data()
{
    QTest::addColumn<QList<DbFilter>>("rows");
    QTest::addColumn<QStringList>("shown");

    // A pattern's backslash keeps its regular-expression meaning: a doubled
    // one stands for the character.
    QTest::newRow("star keeps the plain name and the one with a backslash")
        << QList<DbFilter>{row("Tables", "*", "orders*", true)}
        << QStringList{"Database | (2 items)", "  Tables | (2 items)", "    public | (2 items)", "      orders | ",
                       "      orders\\Table | "};
    // The literal holds the pattern orders\\Table, which matches the name orders\Table.
    QTest::newRow("escaped backslash matches exactly one name")
        << QList<DbFilter>{row("Tables", "public", "orders\\\\Table", true)}
        << QStringList{"Database | (1 items)", "  Tables | (1 items)", "    public | (1 items)",
                       "      orders\\Table | "};
    // The pattern is a star and one escaped backslash, so it takes any name that ends in a
    // backslash: the one made of two backslashes, and "x" followed by one.
    QTest::newRow("names ending in a backslash")
        << QList<DbFilter>{row("All", "*", "*\\\\", true)}
        << QStringList{"Database | (2 items)", "  Tables | (2 items)", "    public | (2 items)", "      \\\\ | ",
                       "      x\\ | "};
    QTest::newRow("two backslashes inside")
        << QList<DbFilter>{row("All", "*", "a*c", true)}
        << QStringList{"Database | (1 items)", "  Tables | (1 items)", "    public | (1 items)", "      a\\b\\c | "};
    // Schema names follow the same escaping as object names, and the schema must appear as a
    // single node.
    QTest::newRow("schema with a backslash")
        << QList<DbFilter>{row("All", "sch\\\\ema", "*", true)}
        << QStringList{"Database | (1 items)", "  Tables | (1 items)", "    sch\\ema | (1 items)", "      t | "};
}

void TreeFilterTest::backslashNamesFilteredAndShownWhole()
{
    QFETCH(QList<DbFilter>, rows);
    QFETCH(QStringList, shown);
    // The map has only Tables, so no empty kinds appear in the dumps.
    DbObjectTypeNameToObjectsMap all;
    all.insert("Tables", {QString(), pairs({{"public", "orders"},
                                            {"public", "orders\\Table"},
                                            {"public", "a\\b\\c"},
                                            {"public", "x\\"},
                                            {"public", "\\\\"},
                                            {"sch\\ema", "t"}})});
    TreePair trees(false);
    trees.build(all);
    trees.source.setupModelData(trees.source.filter(filterSet(rows), all));
    QCOMPARE(dump(trees.source), shown);
}

// Checks that filter() can be called by name through the meta-object system, with its map types
// given as strings.
void TreeFilterTest::invokableThroughMetaObject()
{
    TreePair trees;
    trees.build(filterInput());
    DbObjectTypeNameToObjectsMap result;
    const DbFilterMap filters = filterSet({row("Views", "SALES", "*", true)});
    const DbObjectTypeNameToObjectsMap all = filterInput();
    // The type names must agree with those recorded for the method, otherwise the call fails and
    // returns false. The direct connection runs it at once, which a return value requires.
    QVERIFY(QMetaObject::invokeMethod(&trees.source, "filter", Qt::DirectConnection,
                                      QGenericReturnArgument("YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap", &result),
                                      QGenericArgument("QMultiMap<QString,DbFilter>", &filters),
                                      QGenericArgument("YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap", &all)));
    // HR.EMP_V fails the schema pattern, and SALES.EMP_S is a table, a kind for which there is no
    // row.
    QCOMPARE(kept(result), QStringList{"Views:SALES.S_V"});
}

// Supplies main(), which runs the slots of the class above. The .moc include that follows holds
// its meta-object code.
QTEST_MAIN(TreeFilterTest)
#include "treefilter_test.moc"
