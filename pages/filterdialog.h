#pragma once
// The object filter dialog: a table of filter rows (object type, schema
// pattern, object-name pattern, case sensitivity) that narrow the source tree.

#include "pages/dbfilter.h"

#include <QDialog>
#include <QItemDelegate>
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;

// Editor of column 0: a fixed list of object types.
class FilterTypeDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit FilterTypeDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    const QStringList& offeredTypes() const { return m_types; }

private:
    QStringList m_types;
};

// Editor of the pattern columns: a line edit that never leaves a cell empty.
class FilterNameDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

// Cell widget of column 3: a centred check box.
class CaseSensitiveWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CaseSensitiveWidget(QWidget* parent = nullptr);
    QCheckBox* checkBox() const { return m_checkBox; }

private:
    QCheckBox* m_checkBox;
};

class FilterDialog : public QDialog
{
    Q_OBJECT
public:
    FilterDialog(DbFilterMap filters, QWidget* parent = nullptr);
    ~FilterDialog() override;

    // The rows as a filter map. Rows of one type come out top row first, so
    // a dialog reopened on the result lists them in the same order.
    DbFilterMap getDbFilters() const;

    QTableWidget* table() const { return m_table; }

public Q_SLOTS:
    // Appends the catch-all row ("All", "*", "*", not case-sensitive).
    void add();
    void add(const QString& type, const QString& schema, const QString& filter, bool cs);
    // Removes the current row, if any.
    void remove();

Q_SIGNALS:
    void filterChanged();

private Q_SLOTS:
    void updateButtons();

private:
    QTableWidget* m_table;
    FilterTypeDelegate* m_typeDelegate;
    FilterNameDelegate* m_nameDelegate;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
