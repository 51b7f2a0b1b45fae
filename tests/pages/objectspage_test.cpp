// The objects page: filling both trees from the source reader, the four
// moves, double clicks, drops, the filter dialog, completeness and the
// project file written on Next.

#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectsview.h"
#include "pages/dbobjectswidget.h"
#include "pages/filterdialog.h"
#include "pages/treemodel.h"
#include "pages/welcomepage.h"
#include "wizardfixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

namespace {

// A schema may be given more than once; each of its names is kept.
SchemaToObjectMap objects(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    SchemaToObjectMap list;
    for (const auto& [schema, name] : pairs)
        list.insert(QString::fromUtf8(schema), QString::fromUtf8(name));
    return list;
}

// Three tables in two schemas, one view and a kind without objects: the counts 3 and 4 in the
// tests come from here. HR stands under two kinds, so that a change to the tables' HR can be told
// from one to the views'.
DbObjectTypeNameToObjectsMap sourceObjects()
{
    DbObjectTypeNameToObjectsMap map;
    map.insert("Tables", {QString(), objects({{"HR", "EMP"}, {"HR", "DEPT"}, {"SALES", "ORDERS"}})});
    map.insert("Views", {QString(), objects({{"HR", "EMP_V"}})});
    map.insert("Functions", {QString(), {}});
    return map;
}

// Column 0 by depth; "-" marks a disabled row.
void dumpRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList& out)
{
    // Each row is followed by its children, two spaces deeper: "    -HR" is a disabled schema at
    // depth 2, below "Database" and its kind.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const bool enabled = model.flags(index).testFlag(Qt::ItemIsEnabled);
        out << QString(depth * 2, QLatin1Char(' ')) + (enabled ? QString() : QStringLiteral("-")) +
                   index.data().toString();
        dumpRows(model, index, depth + 1, out);
    }
}

QStringList dump(const QAbstractItemModel& model)
{
    QStringList out;
    dumpRows(model, QModelIndex(), 0, out);
    return out;
}

// The path starts below the "Database" row, so {"Tables", "HR"} is a schema and an empty path
// gives "Database" itself. A step that is not found gives an invalid index.
QModelIndex find(const QAbstractItemModel& model, const QStringList& path)
{
    QModelIndex current = model.index(0, 0);
    for (const QString& step : path) {
        QModelIndex next;
        for (int row = 0; row < model.rowCount(current) && !next.isValid(); ++row) {
            if (model.index(row, 0, current).data().toString() == step)
                next = model.index(row, 0, current);
        }
        if (!next.isValid())
            return QModelIndex();
        current = next;
    }
    return current;
}

// Replaces the selection by these rows, added in the order given, which removeSchemaAndObject()
// relies on. A path that is not found fails the test but returns from this helper alone: the
// caller runs on.
void select(QTreeView* view, const QList<QStringList>& paths)
{
    view->clearSelection();
    for (const QStringList& path : paths) {
        const QModelIndex index = find(*view->model(), path);
        QVERIFY2(index.isValid(), qPrintable(path.join('/')));
        view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Sends the events straight to the viewport, where an item view takes its drops, without a mouse
// or a drag loop. The bytes are no encoded records, since the selections alone are to decide what
// moves.
void drop(DbObjectsView* view)
{
    QMimeData data;
    data.setData(kMimeType, QByteArray("ignored"));
    // As a real drag does: enter, then drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &event);
    // The view takes no part in the drag's own move: the selections said what moves.
    QCOMPARE(event.dropAction(), Qt::IgnoreAction);
}

// QIcon has no comparison, so icons are compared by their pixels at one size.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

// Each test function, and each row of one with data, gets a freshly filled wizard from init() and
// loses it in cleanup(), so no test depends on what another moved.
class ObjectsPageTest : public QObject, protected WizardFixture
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void filling();
    void completeness();
    void addSelectedSchema();
    void doubleClicks();
    void removeLastObjectOfSchema();
    void removeSchemaAndObject_data();
    void removeSchemaAndObject();
    void drops();
    void filterNarrowsAndAddAllCopiesFiltered();
    void filterRebuildsFromCompleteMap();
    void cancelledFilterChangesNothing();
    void nextWritesProjectFile();
    void nextStopsWhenProjectFileCannotBeWritten();

private:
    // Asked of the page at each use, so these hold for the wizard init() made last; they need
    // m_page to be set.
    DbObjectsWidget* widget() const { return m_page->objectsWidget(); }
    TreeModel* source() const { return widget()->sourceModel(); }
    TreeModel* target() const { return widget()->targetModel(); }
    void acceptFilter(const DbFilter& row);

    DbObjectsPage* m_page = nullptr;
    // Follow the models' signals through whatever a test does and fail it when rows, parents or
    // indexes do not agree.
    std::unique_ptr<QAbstractItemModelTester> m_sourceTester;
    std::unique_ptr<QAbstractItemModelTester> m_targetTester;
};

// A failure here makes Qt Test skip all the test functions.
void ObjectsPageTest::initTestCase()
{
    QVERIFY(useEmptyHome(Secrets::InMemory));
}

// Puts the objects straight into the informer's list, where buildTrees() finds them without a
// database. The testers come last, as they need the page and its models.
void ObjectsPageTest::init()
{
    openWizardInNewProject();
    m_page = m_wizard->getObjectsPage();
    *m_wizard->getDbInformer()->getAllObjectsList() = sourceObjects();
    m_wizard->buildTrees();
    m_sourceTester =
        std::make_unique<QAbstractItemModelTester>(source(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_targetTester =
        std::make_unique<QAbstractItemModelTester>(target(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void ObjectsPageTest::cleanup()
{
    // The testers go before the wizard whose models they watch.
    m_sourceTester.reset();
    m_targetTester.reset();
    closeWizard();
    // A dialog or wizard left behind by a test fails that test, not a later one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Presses the filter button and answers its dialog with one more row. The handler must be set
// before the click, which opens the dialog. It holds a copy of `row`, as it stays in m_answers
// after this function returns.
void ObjectsPageTest::acceptFilter(const DbFilter& row)
{
    m_answers.onDialog = [row](QDialog& dialog) {
        auto* filter = qobject_cast<FilterDialog*>(&dialog);
        // Any other dialog is rejected, so a wrong one leaves the filter unset and the test's
        // checks fail.
        if (!filter)
            return int(QDialog::Rejected);
        filter->add(row.type, row.schema, row.name, row.caseSensitive);
        return int(QDialog::Accepted);
    };
    widget()->filterButton()->click();
}

// Looks at what init() leaves before any move: the views' settings, the source's rows and the
// empty target.
void ObjectsPageTest::filling()
{
    QCOMPARE(widget()->sourceView()->objectName(), QStringLiteral("src_tree"));
    QCOMPARE(widget()->targetView()->objectName(), QStringLiteral("trg_tree"));
    QCOMPARE(widget()->sourceView()->model(), source());
    QCOMPARE(widget()->targetView()->model(), target());
    QVERIFY(widget()->sourceView()->dragEnabled() && widget()->sourceView()->acceptDrops());
    // The two views differ in their default action: copy from the source, move from the target.
    QCOMPARE(widget()->sourceView()->defaultDropAction(), Qt::CopyAction);
    QCOMPARE(widget()->targetView()->defaultDropAction(), Qt::MoveAction);
    QCOMPARE(widget()->sourceView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!widget()->sourceView()->showDropIndicator());
    QCOMPARE(source()->supportedDragActions(), Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(target()->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(widget()->sourceView()->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    QVERIFY(widget()->sourceView()->isExpanded(source()->index(0, 0)));
    for (const char* name : {"obj_sel_def", "obj_sel_all", "obj_rem_def", "obj_rem_all"})
        QVERIFY(widget()->findChild<QPushButton*>(QLatin1String(name)));

    QCOMPARE(dump(*source()), (QStringList{"Database", "  Tables", "    HR", "      DEPT", "      EMP", "    SALES",
                                           "      ORDERS", "  Views", "    HR", "      EMP_V", "  Functions"}));
    // Counts objects, not rows: the tree above has eleven rows, of which four are objects.
    QCOMPARE(source()->getObjectsNumber(), 4);
    // The target holds every kind of the source, without objects.
    QCOMPARE(target()->getObjectsMap().keys(), sourceObjects().keys());
    QCOMPARE(target()->getObjectsNumber(), 0);
    QVERIFY(iconImage(widget()->filterButton()->icon()) == iconImage(QIcon(":/images/filter_not_used.png")));
}

// The page is complete while the target holds an object. QWizard updates its Next button on
// completeChanged, so the signal is checked with the state; at least one is asked for, not an
// exact number.
void ObjectsPageTest::completeness()
{
    QSignalSpy completeChanged(m_page, &QWizardPage::completeChanged);
    QVERIFY(!m_page->isComplete());
    widget()->addAllObjects();
    QVERIFY(m_page->isComplete());
    QVERIFY(!completeChanged.isEmpty());
    QCOMPARE(m_page->getObjectsWithSizes().value("Tables"), 3);
    QCOMPARE(m_wizard->getDbObjectTypeNameToObjectsMap(), sourceObjects());
    // With everything moved, the grey reaches up to the "Database" row, which is the first line of
    // the dump.
    QVERIFY(dump(*source()).first().startsWith('-'));

    completeChanged.clear();
    widget()->removeAllObjects();
    QVERIFY(!m_page->isComplete());
    QVERIFY(!completeChanged.isEmpty());
    QCOMPARE(m_page->getObjectsWithSizes().value("Tables"), 0);
    // No hyphen anywhere means no disabled row. This holds as long as no name in sourceObjects()
    // contains one.
    QVERIFY(!dump(*source()).join('|').contains('-'));
}

// A selected schema brings its objects along. The views' HR stays enabled, as the grey goes by
// kind and schema, and the selection is empty after the move.
void ObjectsPageTest::addSelectedSchema()
{
    select(widget()->sourceView(), {{"Tables", "HR"}});
    widget()->addSelectedButton()->click();
    QCOMPARE(dump(*target()),
             (QStringList{"Database", "  Tables", "    HR", "      DEPT", "      EMP", "  Views", "  Functions"}));
    QCOMPARE(dump(*source()), (QStringList{"Database", "  Tables", "    -HR", "      -DEPT", "      -EMP", "    SALES",
                                           "      ORDERS", "  Views", "    HR", "      EMP_V", "  Functions"}));
    QVERIFY(widget()->sourceView()->selectionModel()->selectedIndexes().isEmpty());

    // The kind turns grey once none of its schemas is left.
    select(widget()->sourceView(), {{"Tables", "SALES"}});
    widget()->addSelectedObjects();
    QVERIFY(dump(*source()).contains(QStringLiteral("  -Tables")));
    // HR's two tables from the first move and ORDERS from the second.
    QCOMPARE(target()->getObjectsMap().value("Tables").second.size(), 3);
}

// Emits the signal instead of clicking, so that the clicked row and the selection can differ: a
// real double click would select the row as well.
void ObjectsPageTest::doubleClicks()
{
    DbObjectsView* view = widget()->sourceView();
    // A schema row does nothing.
    Q_EMIT view->doubleClicked(find(*source(), {"Tables", "SALES"}));
    QCOMPARE(target()->getObjectsNumber(), 0);

    // An object moves, with whatever else is selected.
    select(view, {{"Views", "HR", "EMP_V"}});
    Q_EMIT view->doubleClicked(find(*source(), {"Tables", "HR", "EMP"}));
    QCOMPARE(target()->getObjectsNumber(), 1); // the selection, not the clicked row
    select(view, {{"Tables", "HR", "EMP"}});
    Q_EMIT view->doubleClicked(find(*source(), {"Tables", "HR", "EMP"}));
    QCOMPARE(target()->getObjectsNumber(), 2);

    // A greyed row does nothing.
    select(view, {{"Tables", "SALES", "ORDERS"}});
    // The clicked EMP is in the target already, while ORDERS is selected and could still move.
    // Were the grey of the clicked row ignored, the count would rise to 3.
    Q_EMIT view->doubleClicked(find(*source(), {"Tables", "HR", "EMP"}));
    QCOMPARE(target()->getObjectsNumber(), 2);

    // In the target a double click removes.
    select(widget()->targetView(), {{"Tables", "HR", "EMP"}});
    Q_EMIT widget()->targetView()->doubleClicked(find(*target(), {"Tables", "HR", "EMP"}));
    // The view EMP_V is left, and EMP shows enabled in the source again.
    QCOMPARE(target()->getObjectsNumber(), 1);
    QVERIFY(dump(*source()).contains(QStringLiteral("      EMP")));
}

void ObjectsPageTest::removeLastObjectOfSchema()
{
    select(widget()->sourceView(), {{"Tables", "HR", "EMP"}});
    widget()->addSelectedObjects();
    // HR still has DEPT to give, so the schema stays enabled while EMP below it is grey.
    QVERIFY(dump(*source()).contains(QStringLiteral("    -HR")) == false);
    QVERIFY(dump(*source()).contains(QStringLiteral("      -EMP")));

    select(widget()->targetView(), {{"Tables", "HR", "EMP"}});
    widget()->removeSelectedButton()->click();
    // The schema goes from the target with its last object, while the kinds stay even when empty.
    QCOMPARE(dump(*target()), (QStringList{"Database", "  Tables", "  Views", "  Functions"}));
    QCOMPARE(dump(*source()), (QStringList{"Database", "  Tables", "    HR", "      DEPT", "      EMP", "    SALES",
                                           "      ORDERS", "  Views", "    HR", "      EMP_V", "  Functions"}));
    QVERIFY(!m_page->isComplete());
}

// The same two rows in both orders of selection, which must end alike.
void ObjectsPageTest::removeSchemaAndObject_data()
{
    QTest::addColumn<bool>("schemaFirst");
    QTest::newRow("schema selected first") << true;
    QTest::newRow("object selected first") << false;
}

// The selection holds a schema and an object within it. Removing the schema takes the object's row
// away too, so the removal must not use that row's index afterwards, nor remove anything twice.
void ObjectsPageTest::removeSchemaAndObject()
{
    QFETCH(bool, schemaFirst);
    widget()->addAllObjects();
    const QStringList schema{"Tables", "HR"};
    const QStringList object{"Tables", "HR", "EMP"};
    select(widget()->targetView(),
           schemaFirst ? QList<QStringList>{schema, object} : QList<QStringList>{object, schema});
    widget()->removeSelectedObjects();
    QCOMPARE(dump(*target()), (QStringList{"Database", "  Tables", "    SALES", "      ORDERS", "  Views", "    HR",
                                           "      EMP_V", "  Functions"}));
    // The map is checked beside the tree, as the two could come to differ.
    QCOMPARE(target()->getObjectsMap().value("Tables").second, objects({{"SALES", "ORDERS"}}));
    // Everything was moved, so the views' HR is still grey and reads "    -HR". This line can thus
    // come from the tables' HR alone.
    QVERIFY(dump(*source()).contains(QStringLiteral("    HR")));
    QVERIFY(dump(*source()).contains(QStringLiteral("      DEPT")));
    QVERIFY(dump(*source()).contains(QStringLiteral("    -SALES")));
}

void ObjectsPageTest::drops()
{
    // Drops reach only views on screen.
    m_wizard->setStartId(BasePage::ObjectsPageId);
    // The wizard opens on its start page, so the start id has to be set before it is shown.
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
    QVERIFY(widget()->targetView()->isVisible());
    // Onto the target: the source selection is added, whatever was dragged.
    select(widget()->sourceView(), {{"Views", "HR"}});
    drop(widget()->targetView());
    // The schema HR of the views holds one object, EMP_V.
    QCOMPARE(target()->getObjectsNumber(), 1);

    // A drag from the target dropped back on it adds the source selection: nothing now.
    select(widget()->targetView(), {{"Views", "HR", "EMP_V"}});
    drop(widget()->targetView());
    // Still one: the object dragged is neither removed from the target nor added again.
    QCOMPARE(target()->getObjectsNumber(), 1);

    // Onto the source: the target selection is removed.
    select(widget()->targetView(), {{"Views", "HR", "EMP_V"}});
    drop(widget()->sourceView());
    QCOMPARE(target()->getObjectsNumber(), 0);
    QVERIFY(!dump(*source()).join('|').contains('-'));
}

// The one row is for tables: of HR's two it keeps EMP, as DEPT does not begin with E, and SALES
// does not fit. Views have no row, so they lose their objects but stay as a kind.
void ObjectsPageTest::filterNarrowsAndAddAllCopiesFiltered()
{
    acceptFilter({QStringLiteral("Tables"), QStringLiteral("HR"), QStringLiteral("E*"), false});
    QCOMPARE(m_answers.dialogs, 1);
    QCOMPARE(widget()->filters().size(), 1);
    QVERIFY(iconImage(widget()->filterButton()->icon()) == iconImage(QIcon(":/images/filter_used.png")));
    QCOMPARE(dump(*source()), (QStringList{"Database", "  Tables", "    HR", "      EMP", "  Views", "  Functions"}));

    widget()->addAllObjects();
    // The target gets what the filter left in the source, not the complete list.
    QCOMPARE(target()->getObjectsMap().value("Tables").second, objects({{"HR", "EMP"}}));
    QCOMPARE(target()->getObjectsNumber(), 1);

    // A new filling clears the filter.
    m_wizard->buildTrees();
    QVERIFY(widget()->filters().isEmpty());
    QVERIFY(iconImage(widget()->filterButton()->icon()) == iconImage(QIcon(":/images/filter_not_used.png")));
}

// The filter lets everything through, so what changes is the rebuilding alone: the source is
// filled anew from all its objects and forgets which were moved.
void ObjectsPageTest::filterRebuildsFromCompleteMap()
{
    widget()->addAllObjects();
    acceptFilter({QStringLiteral("All"), QStringLiteral("*"), QStringLiteral("*"), false});
    // Moved objects show enabled in the source again and stay in the target.
    QVERIFY(!dump(*source()).join('|').contains('-'));
    // Four in each tree: the same objects stand in both after the rebuild.
    QCOMPARE(source()->getObjectsNumber(), 4);
    QCOMPARE(target()->getObjectsNumber(), 4);
}

// An object is moved first, so that the source has grey rows. A rebuild would enable them, as in
// the test before, and show in the dump even with no row filtered out.
void ObjectsPageTest::cancelledFilterChangesNothing()
{
    select(widget()->sourceView(), {{"Tables", "SALES"}});
    widget()->addSelectedObjects();
    const QStringList sourceBefore = dump(*source());
    const QStringList targetBefore = dump(*target());
    // Adds a row and then cancels, so the row must be dropped with the dialog.
    m_answers.onDialog = [](QDialog& dialog) {
        if (auto* filter = qobject_cast<FilterDialog*>(&dialog))
            filter->add();
        return int(QDialog::Rejected);
    };
    widget()->filterButton()->click();
    // Shows that the dialog did open; without this the test would pass if the button did nothing.
    QCOMPARE(m_answers.dialogs, 1);
    QVERIFY(widget()->filters().isEmpty());
    QCOMPARE(dump(*source()), sourceBefore);
    QCOMPARE(dump(*target()), targetBefore);
}

void ObjectsPageTest::nextWritesProjectFile()
{
    select(widget()->sourceView(), {{"Tables", "HR", "DEPT"}});
    widget()->addSelectedObjects();
    // Called directly, as QWizard does when Next is pressed.
    QVERIFY(m_page->validatePage());
    QVERIFY(m_page->getValidationResult());
    QFile file(m_project->filePath(QStringLiteral("dunmere.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // DEPT was moved and ORDERS was not, so the file must hold the target's objects, not the
    // source's.
    QVERIFY(text.contains("DEPT"));
    QVERIFY(!text.contains("ORDERS"));
    QVERIFY(m_answers.messages.isEmpty());
}

// Writing must fail with one critical message that names the path, and the page must not let the
// wizard go on.
void ObjectsPageTest::nextStopsWhenProjectFileCannotBeWritten()
{
    widget()->addAllObjects();
    // A project "directory" that is a file.
    const QString notADirectory = m_project->filePath(QStringLiteral("plain-file"));
    QFile blocker(notADirectory);
    // Opening for writing creates the file. No path below a plain file can be made, whatever the
    // user's rights, so the failure is certain for root too.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_wizard->getWelcomePage()->projectDirEdit()->setText(notADirectory);

    QVERIFY(!m_page->validatePage());
    // The result is kept as well as returned: both must tell of the failure.
    QVERIFY(!m_page->getValidationResult());
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY(m_answers.messages.first().text.contains(notADirectory));
}

// Calls initMain(), makes the QApplication and runs the private slots in the order declared. The
// class is declared in this source file, so moc's output is included after it.
QTEST_MAIN(ObjectsPageTest)
#include "objectspage_test.moc"
