// The object filter dialog, driven directly (never through exec()).

#include "pages/filterdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
// Looks a button up by its object name, so the tests don't depend on its caption. The result is
// null when no push button below the dialog has that name, and callers use it unchecked, so the
// names must match those the dialog sets.
QPushButton* button(FilterDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

bool okEnabled(FilterDialog& dialog)
{
    return button(dialog, "filter_ok")->isEnabled();
}

// Column 3 holds a cell widget instead of an item. The result is null when the row has no such
// widget, and rows() allows for that.
QCheckBox* caseBox(FilterDialog& dialog, int row)
{
    auto* cell = qobject_cast<CaseSensitiveWidget*>(dialog.table()->cellWidget(row, 3));
    return cell ? cell->checkBox() : nullptr;
}

// Renders each row as one string, such as "Tables|HR|B*|cs", so that a whole table fits in one
// comparison. Columns 0 to 2 must hold items. A row without a case widget reads the same as an
// unchecked one.
QStringList rows(FilterDialog& dialog)
{
    QStringList out;
    QTableWidget* table = dialog.table();
    for (int r = 0; r < table->rowCount(); ++r) {
        QCheckBox* box = caseBox(dialog, r);
        // The one arg() call with four values replaces all markers in a single pass, so a cell
        // text containing "%1" would not be expanded again.
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text(),
                        box && box->isChecked() ? "cs" : "-");
    }
    return out;
}

DbFilter filter(const char* type, const char* schema, const char* name, bool cs = false)
{
    return DbFilter{QString::fromUtf8(type), QString::fromUtf8(schema), QString::fromUtf8(name), cs};
}

// Builds the option a view would normally pass to a delegate. Only the cell rectangle is filled
// in, and the rest keeps its defaults.
QStyleOptionViewItem optionFor(QTableWidget* table, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.rect = table->visualRect(index);
    return option;
}
} // namespace

// QtTest finds the private slots through the meta-object and runs each as a test. A slot ending in
// _data fills the table for the test of the same name.
class FilterDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and every data row. The dialogs live on the stack, so a
    // top-level widget still present here has outlived its test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void layoutAndTexts();
    void emptyMapStartsWithOkEnabled();
    void catchAllRowDisablesOk();
    void editingCatchAllRowEnablesOk_data();
    void editingCatchAllRowEnablesOk();
    void caseBoxPlaysNoPart();
    void twoCatchAllRowsNeedBothChanged();
    void rowOrderSurvivesAcceptAndReopen();
    void rowsReappearGroupedByType();
    void removeTakesOnlyTheCurrentRow();
    void rowsWithoutCaseWidgetAreSkipped();
    void typeDelegate();
    void patternDelegateNeverLeavesCellEmpty();
    void okAndCancelSetTheResult();
};

void FilterDialogTest::layoutAndTexts()
{
    FilterDialog dialog({});
    QCOMPARE(dialog.windowTitle(), "Objects Filter Dialog");
    QTableWidget* table = dialog.table();
    QCOMPARE(table->columnCount(), 4);
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Object type", "Schema name", "Object name", "CS"}));
    QCOMPARE(table->horizontalHeaderItem(3)->toolTip(), "Case Sensitive");
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(dialog.minimumWidth(), 505);
    QCOMPARE(qobject_cast<FilterTypeDelegate*>(table->itemDelegateForColumn(0)) != nullptr, true);
    // Both pattern columns share one delegate object, which is why
    // patternDelegateNeverLeavesCellEmpty() can use the delegate of column 1 on a cell of column
    // 2.
    QCOMPARE(table->itemDelegateForColumn(1), table->itemDelegateForColumn(2));
    QStringList buttons;
    for (const char* name : {"filter_add", "filter_remove", "filter_ok", "filter_cancel"})
        buttons << button(dialog, name)->text();
    QCOMPARE(buttons, (QStringList{"Add", "Remove", "OK", "Cancel"}));
}

// No rows means no filtering, and that is a valid choice: OK is blocked by a catch-all row, not by
// an empty table.
void FilterDialogTest::emptyMapStartsWithOkEnabled()
{
    FilterDialog dialog({});
    QCOMPARE(dialog.table()->rowCount(), 0);
    QVERIFY(okEnabled(dialog));
    QVERIFY(dialog.getDbFilters().isEmpty());
}

void FilterDialogTest::catchAllRowDisablesOk()
{
    FilterDialog dialog({});
    QSignalSpy changed(&dialog, &FilterDialog::filterChanged);
    button(dialog, "filter_add")->click();
    // Only a lower bound is checked, because filling a new row may signal more than once.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(rows(dialog), QStringList{"All|*|*|-"});
    QVERIFY(!okEnabled(dialog));

    // A catch-all row for one kind only is a real filter.
    dialog.table()->item(0, 0)->setText("Tables");
    // The text is set on the item directly, so this also shows that OK is worked out again on a
    // cell change and not just in add() and remove().
    QVERIFY(okEnabled(dialog));
}

// Each row changes one thing about a single "All|*|*" row, and each change alone must be enough to
// enable OK.
void FilterDialogTest::editingCatchAllRowEnablesOk_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("type") << 0 << "Views";
    QTest::newRow("schema") << 1 << "HR";
    QTest::newRow("name") << 2 << "EMP*";
    // Column -1 is the marker for removing the row instead of editing a cell. The text is unused
    // then.
    QTest::newRow("remove") << -1 << "";
}

void FilterDialogTest::editingCatchAllRowEnablesOk()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    FilterDialog dialog({});
    dialog.add();
    QVERIFY(!okEnabled(dialog));
    if (column < 0) {
        // remove() works on the current row, so one has to be set first.
        dialog.table()->setCurrentCell(0, 0);
        dialog.remove();
    } else {
        dialog.table()->item(0, column)->setText(text);
    }
    QVERIFY(okEnabled(dialog));
}

// A catch-all row stays one whether or not its box is checked, since "*" matches the same names
// either way. Toggling the box therefore neither signals nor changes OK.
void FilterDialogTest::caseBoxPlaysNoPart()
{
    FilterDialog dialog({});
    dialog.add("All", "*", "*", true);
    QVERIFY(!okEnabled(dialog));
    // Created after add(), so the signals from adding the row are not counted.
    QSignalSpy changed(&dialog, &FilterDialog::filterChanged);
    caseBox(dialog, 0)->setChecked(false);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!okEnabled(dialog));
    // Even without a signal the new state reaches the map, so the box is read when the map is
    // requested.
    QCOMPARE(dialog.getDbFilters().value("All").caseSensitive, false);
}

// One remaining catch-all row keeps OK disabled. After the first edit the rows are "All|HR|*" and
// "All|*|*", and the second still blocks it.
void FilterDialogTest::twoCatchAllRowsNeedBothChanged()
{
    FilterDialog dialog({});
    dialog.add();
    dialog.add();
    dialog.table()->item(0, 1)->setText("HR");
    QVERIFY(!okEnabled(dialog));
    dialog.table()->item(1, 2)->setText("X");
    QVERIFY(okEnabled(dialog));
}

// A multimap lists the values of one key with the latest insertion first. For "A*" to come out
// before "B*", the dialog has to insert the lower row first, and it must undo that order when it
// loads the map.
void FilterDialogTest::rowOrderSurvivesAcceptAndReopen()
{
    FilterDialog first({});
    first.add("Tables", "*", "A*", false);
    // The Views row sits between the two Tables rows so that regrouping by type becomes visible on
    // reopening.
    first.add("Views", "*", "*", false);
    first.add("Tables", "HR", "B*", true);
    QVERIFY(okEnabled(first));
    button(first, "filter_ok")->click();
    QCOMPARE(first.result(), int(QDialog::Accepted));
    const DbFilterMap accepted = first.getDbFilters();

    // The rows of one type come out top row first: the order the filter tries them.
    QCOMPARE(accepted.values("Tables"),
             (QList<DbFilter>{filter("Tables", "*", "A*"), filter("Tables", "HR", "B*", true)}));

    // OK on an unchanged dialog gives the same map and the same rows, again and again.
    FilterDialog second(accepted);
    QCOMPARE(rows(second), (QStringList{"Tables|*|A*|-", "Tables|HR|B*|cs", "Views|*|*|-"}));
    QCOMPARE(second.getDbFilters(), accepted);
    // Built from the second dialog's output instead of the first map, so any drift over repeated
    // round trips would show.
    FilterDialog third(second.getDbFilters());
    QCOMPARE(rows(third), rows(second));
    QCOMPARE(third.getDbFilters(), accepted);
}

// The types go in unsorted and come out in key order, so "Stored Procedures" precedes "Synonyms"
// and "User Accounts" precedes "User Defined Types".
void FilterDialogTest::rowsReappearGroupedByType()
{
    DbFilterMap map;
    for (const char* type : {"Views", "User Defined Types", "Tables", "All", "Events", "Synonyms", "Functions",
                             "User Accounts", "Stored Procedures", "Exceptions"})
        map.insert(QString::fromUtf8(type), filter(type, "*", "X"));
    FilterDialog dialog(map);
    QStringList types;
    for (int r = 0; r < dialog.table()->rowCount(); ++r)
        types << dialog.table()->item(r, 0)->text();
    QCOMPARE(types, (QStringList{"All", "Events", "Exceptions", "Functions", "Stored Procedures", "Synonyms", "Tables",
                                 "User Accounts", "User Defined Types", "Views"}));
    // Identical records stay separate entries.
    map.insert("Views", filter("Views", "*", "X"));
    // The map now holds two equal entries under "Views", and loading and reading it back must not
    // merge them.
    QCOMPARE(FilterDialog(map).getDbFilters().count("Views"), 2);
}

void FilterDialogTest::removeTakesOnlyTheCurrentRow()
{
    FilterDialog dialog({});
    QSignalSpy changed(&dialog, &FilterDialog::filterChanged);
    // With nothing to remove the dialog still signals exactly once, and the same holds below when
    // there are rows but no current one.
    dialog.remove(); // empty table
    QCOMPARE(changed.count(), 1);

    dialog.add("Tables", "*", "A", false);
    dialog.add("Views", "*", "B", false);
    // The catch-all row goes in last, as row 2, so OK can become enabled again only if that very
    // row is removed.
    dialog.add();
    QVERIFY(!okEnabled(dialog));
    dialog.table()->setCurrentCell(-1, -1);
    changed.clear();
    dialog.remove(); // no current row
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialog.table()->rowCount(), 3);

    dialog.table()->setSelectionMode(QAbstractItemView::MultiSelection);
    dialog.table()->selectAll();
    // NoUpdate moves the current cell without touching the selection. All three rows stay selected
    // while row 2 is current, which separates the two notions.
    dialog.table()->setCurrentCell(2, 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(dialog.table()->selectionModel()->selectedRows().size(), 3);
    dialog.remove();
    QCOMPARE(rows(dialog), (QStringList{"Tables|*|A|-", "Views|*|B|-"}));
    QVERIFY(okEnabled(dialog));
}

// Rows normally get their case widget from add(). A row inserted straight into the table has none
// and counts as unfinished, both for the OK button and for the resulting map.
void FilterDialogTest::rowsWithoutCaseWidgetAreSkipped()
{
    FilterDialog dialog({});
    dialog.add("Tables", "*", "A", false);
    QTableWidget* table = dialog.table();
    table->insertRow(1);
    table->setItem(1, 0, new QTableWidgetItem("All"));
    table->setItem(1, 1, new QTableWidgetItem("*"));
    table->setItem(1, 2, new QTableWidgetItem("*"));
    // The unfinished catch-all row does not count.
    QVERIFY(okEnabled(dialog));
    QCOMPARE(dialog.getDbFilters().size(), 1);
}

void FilterDialogTest::typeDelegate()
{
    FilterDialog dialog({});
    dialog.add("Tables", "*", "*", false);
    QTableWidget* table = dialog.table();
    auto* delegate = qobject_cast<FilterTypeDelegate*>(table->itemDelegateForColumn(0));
    QVERIFY(delegate);
    const QModelIndex cell = table->model()->index(0, 0);
    // The editor is a child of the viewport but owned here. Locals are destroyed in reverse order,
    // so it is deleted before the dialog and leaves its parent's child list in time.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), optionFor(table, cell), cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    // The list has a fixed order of its own with "All" first, unlike the alphabetical order in
    // which rows reappear.
    QCOMPARE(offered, (QStringList{"All", "Tables", "Views", "Synonyms", "User Accounts", "Sequences",
                                   "Stored Procedures", "Functions", "Triggers", "Packages", "User Defined Types",
                                   "Macros", "Exceptions", "Events"}));

    delegate->setEditorData(combo, cell);
    QCOMPARE(combo->currentText(), "Tables");
    table->item(0, 0)->setText("Java"); // not offered: the selection stays
    delegate->setEditorData(combo, cell);
    QCOMPARE(combo->currentText(), "Tables");

    // On a combo box that isn't editable, this selects the entry with that text and would do
    // nothing for an unknown one.
    combo->setCurrentText("Events");
    delegate->setModelData(combo, table->model(), cell);
    QCOMPARE(table->item(0, 0)->text(), "Events");

    const QRect rect(3, 4, 50, 20);
    QStyleOptionViewItem option;
    option.rect = rect;
    delegate->updateEditorGeometry(combo, option, cell);
    QCOMPARE(combo->geometry(), rect);
}

// An empty pattern would match only empty names, so the delegate turns an empty cell or editor
// into "*" in both directions.
void FilterDialogTest::patternDelegateNeverLeavesCellEmpty()
{
    FilterDialog dialog({});
    dialog.add("Tables", "", "EMP", false);
    QTableWidget* table = dialog.table();
    auto* delegate = table->itemDelegateForColumn(1);
    const QModelIndex schema = table->model()->index(0, 1);
    const QModelIndex name = table->model()->index(0, 2);
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), optionFor(table, schema), schema));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(edit);
    QCOMPARE(edit->placeholderText(), "*");

    delegate->setEditorData(edit, schema); // empty cell: the editor shows "*"
    QCOMPARE(edit->text(), "*");
    delegate->setEditorData(edit, name);
    QCOMPARE(edit->text(), "EMP");

    QSignalSpy changed(&dialog, &FilterDialog::filterChanged);
    edit->clear();
    delegate->setModelData(edit, table->model(), name);
    QCOMPARE(table->item(0, 2)->text(), "*");
    // Writing one cell back gives exactly one signal. The spy was created after add(), so only
    // this edit is counted.
    QCOMPARE(changed.count(), 1);
    edit->setText("E?P");
    // Text that isn't empty is stored as typed, with "?" left alone.
    delegate->setModelData(edit, table->model(), name);
    QCOMPARE(table->item(0, 2)->text(), "E?P");
}

// Each block has its own dialog and scope, so no result or window carries over from one way of
// closing to the next.
void FilterDialogTest::okAndCancelSetTheResult()
{
    DbFilterMap map;
    map.insert("Tables", filter("Tables", "HR", "*"));
    {
        FilterDialog dialog(map);
        dialog.add();
        button(dialog, "filter_ok")->click(); // disabled: nothing happens
        // A fresh dialog's result is 0, the same value as QDialog::Rejected, so this check rules
        // out Accepted.
        QCOMPARE(dialog.result(), 0);
        button(dialog, "filter_cancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    {
        FilterDialog dialog(map);
        // Shown so that the key press reaches a visible window and the visibility check below has
        // something to prove.
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    {
        FilterDialog dialog(map);
        button(dialog, "filter_ok")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getDbFilters(), map);
    }
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FilterDialogTest)
#include "filterdialog_test.moc"
