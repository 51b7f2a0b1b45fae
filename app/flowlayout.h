#pragma once
// Places widgets in columns of a fixed number of items: after every n items a
// new column begins to the right of everything placed so far. It sizes itself
// to the block of columns and neither wraps by width nor stretches its items.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout
{
public:
    // `itemsPerColumn` of 0 or less gives one column; a negative spacing lets
    // the style decide; a margin of -1 leaves the margins to the style.
    FlowLayout(int itemsPerColumn, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

private:
    QSize doLayout(const QRect& rect, bool measureOnly) const;
    int spacingFor(int field, QStyle::PixelMetric metric, Qt::Orientation orientation, const QWidget* widget) const;

    QList<QLayoutItem*> m_items;
    int m_hSpacing;
    int m_vSpacing;
    int m_itemsPerColumn;
};
