/*
 * Shows filter rows in a table and turns them back into a map keyed by object type. Delegates
 * supply the editors of the three text columns, while the last column holds a check box widget, so
 * case sensitivity is read from that widget and not from a table item. Adding, removing or editing
 * a row raises filterChanged, whose slot rebuilds the map with getDbFilters and decides from it
 * whether OK is enabled. The constructor connects these signals before it loads the given filters,
 * so the button already fits the rows when the dialog opens.
 */
#include "pages/filterdialog.h"

#include "dbinfo/objectkinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kAllTypes = QStringLiteral("All");
// An emptied pattern cell is stored as this text, and updateButtons compares with it to find a row
// that restricts nothing.
const QString kAnyText = QStringLiteral("*");

// The values are table column indexes, so they have to agree with the order of the header labels
// and with the column count of 4 passed to the table.
enum FilterColumn
{
    TypeColumn = 0,
    SchemaColumn = 1,
    NameColumn = 2,
    CaseColumn = 3
};
} // namespace

// ---- FilterTypeDelegate -------------------------------------------------------

FilterTypeDelegate::FilterTypeDelegate(QObject* parent)
    : QItemDelegate(parent)
{
    m_types << kAllTypes;
    // Java objects cannot be selected in the trees, so they are not offered.
    for (int i = 0; i < YvQtApp::Hollisk::kDbObjectTypeCount - 1; ++i)
        m_types << YvQtApp::Hollisk::dbObjectTypeName(i);
}

QWidget* FilterTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(m_types);
    return combo;
}

void FilterTypeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // A text that the list lacks gives -1, and the combo box then stays on its first entry, "All".
    const int position = combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly);
    if (position >= 0)
        combo->setCurrentIndex(position);
}

void FilterTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A changed value makes the table raise itemChanged, which leads through filterChanged to
    // updateButtons.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void FilterTypeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// ---- FilterNameDelegate -------------------------------------------------------

QWidget* FilterNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(kAnyText);
    return edit;
}

void FilterNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    edit->setText(text.isEmpty() ? kAnyText : text);
}

void FilterNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const QString text = edit->text();
    // An empty pattern would compile to an expression that fits only an empty name, so a cleared
    // cell is stored as "*". Blanks are not empty and go in as typed.
    model->setData(index, text.isEmpty() ? kAnyText : text, Qt::EditRole);
}

void FilterNameDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// ---- CaseSensitiveWidget ------------------------------------------------------

CaseSensitiveWidget::CaseSensitiveWidget(QWidget* parent)
    : QWidget(parent)
    , m_checkBox(new QCheckBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_checkBox);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
}

// ---- FilterDialog -------------------------------------------------------------

FilterDialog::FilterDialog(DbFilterMap filters, QWidget* parent)
    : QDialog(parent)
    , m_table(new QTableWidget(0, 4, this))
    , m_typeDelegate(new FilterTypeDelegate(this))
    , m_nameDelegate(new FilterNameDelegate(this))
    , m_addButton(new QPushButton(tr("Add")))
    , m_removeButton(new QPushButton(tr("Remove")))
    , m_okButton(new QPushButton(tr("OK")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
{
    setWindowTitle(tr("Objects Filter Dialog"));

    m_table->setObjectName(QStringLiteral("filter_table"));
    m_table->setHorizontalHeaderLabels({tr("Object type"), tr("Schema name"), tr("Object name"), tr("CS")});
    // The header item exists only after the labels are set, so this has to follow the line above.
    m_table->horizontalHeaderItem(CaseColumn)->setToolTip(tr("Case Sensitive"));

    // A view does not own its delegates; the dialog, their parent, deletes them.
    m_table->setItemDelegateForColumn(TypeColumn, m_typeDelegate);
    m_table->setItemDelegateForColumn(SchemaColumn, m_nameDelegate);
    m_table->setItemDelegateForColumn(NameColumn, m_nameDelegate);

    m_addButton->setObjectName(QStringLiteral("filter_add"));
    m_removeButton->setObjectName(QStringLiteral("filter_remove"));
    m_okButton->setObjectName(QStringLiteral("filter_ok"));
    m_cancelButton->setObjectName(QStringLiteral("filter_cancel"));

    connect(m_addButton, &QPushButton::clicked, this, qOverload<>(&FilterDialog::add));
    connect(m_removeButton, &QPushButton::clicked, this, &FilterDialog::remove);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_removeButton);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    m_table->setColumnWidth(TypeColumn, 150);
    m_table->setColumnWidth(SchemaColumn, 150);
    m_table->setColumnWidth(NameColumn, 150);
    m_table->setColumnWidth(CaseColumn, 30);
    // With the horizontal scroll bar switched off, this column absorbs any change of the dialog's
    // width.
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout;
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    // The buttons were created without a parent; installing the layout makes them children of the
    // dialog, which then deletes them.
    setLayout(layout);

    connect(this, &FilterDialog::filterChanged, this, &FilterDialog::updateButtons);
    // The table raises itemChanged for setItem as well, so updateButtons also runs while add is
    // still filling a row.
    connect(m_table, &QTableWidget::itemChanged, this, [this] { Q_EMIT filterChanged(); });

    // Keys come in ascending order, so the rows of one type stand together after reopening, even
    // if other types were entered between them.
    const QList<QString> keys = filters.uniqueKeys();
    for (const QString& key : keys) {
        for (auto it = filters.constFind(key); it != filters.cend() && it.key() == key; ++it)
            add(it->type, it->schema, it->name, it->caseSensitive);
    }

    // The fixed widths add up to 3 * 150 + 30 = 480 pixels, which leaves 25 to spare.
    setMinimumWidth(505);
    adjustSize();
}

FilterDialog::~FilterDialog() = default;

DbFilterMap FilterDialog::getDbFilters() const
{
    // A multimap insert puts a value ahead of those already under its key;
    // inserting bottom row first keeps the rows of one type in table order,
    // so accepting the dialog unchanged does not reorder the filters.
    DbFilterMap filters;
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        // A row that add is still filling has no check box widget yet. It is skipped here and
        // counted once add raises filterChanged at its end.
        auto* cell = qobject_cast<CaseSensitiveWidget*>(m_table->cellWidget(row, CaseColumn));
        if (!cell)
            continue;
        auto text = [this, row](int column) {
            const QTableWidgetItem* item = m_table->item(row, column);
            return item ? item->text() : QString();
        };
        DbFilter filter;
        filter.type = text(TypeColumn);
        filter.schema = text(SchemaColumn);
        filter.name = text(NameColumn);
        filter.caseSensitive = cell->checkBox()->isChecked();
        filters.insert(filter.type, filter);
    }
    return filters;
}

// The new row restricts nothing, so OK goes grey until the row is edited or removed.
void FilterDialog::add()
{
    add(kAllTypes, kAnyText, kAnyText, false);
}

void FilterDialog::add(const QString& type, const QString& schema, const QString& filter, bool cs)
{
    auto* typeItem = new QTableWidgetItem(type);
    auto* schemaItem = new QTableWidgetItem(schema);
    auto* nameItem = new QTableWidgetItem(filter);
    auto* cell = new CaseSensitiveWidget(this);
    cell->checkBox()->setChecked(cs);

    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, TypeColumn, typeItem);
    m_table->setItem(row, SchemaColumn, schemaItem);
    m_table->setItem(row, NameColumn, nameItem);
    // Set after the three items, so a row that has its widget is complete for getDbFilters.
    // Placing a widget raises no itemChanged, hence the explicit signal that follows.
    m_table->setCellWidget(row, CaseColumn, cell);
    Q_EMIT filterChanged();
}

void FilterDialog::remove()
{
    if (m_table->rowCount() > 0) {
        const int row = m_table->currentRow();
        // currentRow is -1 when no cell is current; nothing is removed then.
        if (row >= 0)
            m_table->removeRow(row);
    }
    // Removing a row raises no itemChanged, so without this signal OK would stay disabled after
    // the catch-all row is gone.
    Q_EMIT filterChanged();
}

void FilterDialog::updateButtons()
{
    const DbFilterMap filters = getDbFilters();
    bool catchAll = false;
    for (auto it = filters.constFind(kAllTypes); it != filters.cend() && it.key() == kAllTypes; ++it) {
        // Case sensitivity is ignored because "*" fits any text either way. A row with two "*"
        // under a specific type does not count, as the loop visits just the "All" entries; an
        // empty table leaves OK enabled.
        if (it->schema == kAnyText && it->name == kAnyText) {
            catchAll = true;
            break;
        }
    }
    m_okButton->setEnabled(!catchAll);
}
