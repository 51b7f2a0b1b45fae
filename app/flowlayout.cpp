#include "app/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int itemsPerColumn, int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
    , m_itemsPerColumn(itemsPerColumn)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

QSize FlowLayout::minimumSize() const
{
    return doLayout(QRect(), true);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

int FlowLayout::spacingFor(int field, QStyle::PixelMetric metric, Qt::Orientation orientation,
                           const QWidget* widget) const
{
    if (field >= 0)
        return field;
    int spacing = -1;
    if (QObject* owner = parent()) {
        if (owner->isWidgetType()) {
            auto* ownerWidget = static_cast<QWidget*>(owner);
            spacing = ownerWidget->style()->pixelMetric(metric, nullptr, ownerWidget);
        } else {
            spacing = static_cast<QLayout*>(owner)->spacing();
        }
    }
    if (spacing == -1 && widget)
        spacing = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
    return spacing;
}

QSize FlowLayout::doLayout(const QRect& /*rect: columns come from the item count, not the width*/,
                           bool measureOnly) const
{
    const QMargins margins = contentsMargins();
    int x = margins.left();
    int y = margins.top();
    int maxRight = 0;
    int maxBottom = 0;

    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items.at(i);
        const QWidget* widget = item->widget();
        // Items without a widget (spacers, nested layouts) are placed like visible widgets.
        if (widget && widget->isHidden())
            continue;
        const int hs = spacingFor(m_hSpacing, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal, widget);
        const int vs = spacingFor(m_vSpacing, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical, widget);

        if (m_itemsPerColumn > 0 && i > 0 && i % m_itemsPerColumn == 0) {
            x = maxRight + hs;
            y = margins.top();
        }
        const QRect itemRect(QPoint(x, y), item->sizeHint());
        if (!measureOnly)
            item->setGeometry(itemRect);
        y = y + vs + item->sizeHint().height();
        // right()/bottom() are the last pixel inside, so a new column starts one
        // pixel left of "right edge + spacing"; the summary page's look relies on it.
        maxRight = std::max(maxRight, itemRect.right());
        maxBottom = std::max(maxBottom, itemRect.bottom());
    }
    return QSize(maxRight + margins.right(), maxBottom + margins.bottom());
}
