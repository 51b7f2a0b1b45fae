/*
 * Fills a combo box through a TargetProxyModel over its own item model; a pinned text reaches the
 * proxy before its item is added.
 */
#include "pages/sortablecombobox.h"

#include "pages/targetproxymodel.h"

#include <QStandardItemModel>

SortableComboBox::SortableComboBox(QWidget* parent)
    : QComboBox(parent)
{
    auto* items = new QStandardItemModel(0, 1, this);
    m_proxy = new TargetProxyModel(this);
    m_proxy->setSourceModel(items);
    setModel(m_proxy);
}

void SortableComboBox::addPinnedItem(const QString& text)
{
    if (text.isEmpty())
        return;
    m_proxy->setPinnedText(text);
    addItem(text);
}
