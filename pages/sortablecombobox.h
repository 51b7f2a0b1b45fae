#pragma once
// A combo box whose items are sorted by a TargetProxyModel on request.

#include <QComboBox>

class TargetProxyModel;

class SortableComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SortableComboBox(QWidget* parent = nullptr);

    // Appends an item that always sorts first; an empty text changes nothing.
    void addPinnedItem(const QString& text);
    TargetProxyModel* proxy() const { return m_proxy; }

private:
    TargetProxyModel* m_proxy = nullptr;
};
