// Geometry of the column layout: column breaks, hidden items, spacings and sizes.

#include "app/flowlayout.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// A widget with a fixed size hint, so geometry is exact.
class Block : public QWidget
{
public:
    // The hint is fixed at construction; a plain QWidget without a layout has an invalid one,
    // which would give the expected rectangles nothing to rest on.
    Block(int w, int h, QWidget* parent)
        : QWidget(parent)
        , m_hint(w, h)
    {
    }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

using Rects = QList<QRect>;

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void styleSpacingFallBack();
    void outOfRangeIndexes();
};

// The expected sizes follow QRect's inclusive edges: an item 40 wide at x = 5 has its right edge
// at 44, so with a margin of 5 the total is 5 + 39 + 5 = 49, not 50.
void FlowLayoutTest::geometry_data()
{
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<Rects>("expected"); // geometry of each visible item in order
    QTest::addColumn<QSize>("size");

    // Items are 40 x 10, hs = 6, vs = 3.
    QTest::newRow("no items") << 6 << 5 << 0 << QList<int>{} << Rects{} << QSize(5, 5);
    // Hidden items take up neither room nor spacing, so two of them give the same size as an empty
    // layout: the margin once, not twice.
    QTest::newRow("only hidden") << 6 << 5 << 2 << QList<int>{0, 1} << Rects{} << QSize(5, 5);
    QTest::newRow("one item") << 6 << 5 << 1 << QList<int>{} << Rects{QRect(5, 5, 40, 10)}
                              << QSize(5 + 39 + 5, 5 + 9 + 5);
    {
        Rects seven;
        for (int i = 0; i < 6; ++i)
            seven << QRect(5, 5 + i * 13, 40, 10);
        // The new column starts at the last pixel of the first plus hs: 5 + 39 + 6.
        seven << QRect(50, 5, 40, 10);
        QTest::newRow("seven in columns of six")
            << 6 << 5 << 7 << QList<int>{} << seven << QSize(50 + 39 + 5, 5 + 5 * 13 + 9 + 5);
    }
    {
        // Eight items with index 6 hidden leave seven visible ones, all in one column although the
        // limit is six. The break belongs to index 6, and since that item is skipped no new column
        // starts; item 7 lands at y = 5 + 78 = 83.
        Rects rects;
        for (int i = 0; i < 6; ++i)
            rects << QRect(5, 5 + i * 13, 40, 10);
        rects << QRect(5, 5 + 6 * 13, 40, 10); // item 7 continues the first column
        QTest::newRow("hidden item at the break")
            << 6 << 5 << 8 << QList<int>{6} << rects << QSize(5 + 39 + 5, 5 + 6 * 13 + 9 + 5);
    }
    {
        Rects rects;
        for (int i = 0; i < 4; ++i)
            rects << QRect(0, i * 13, 40, 10);
        // A limit of zero means one endless column. Rows are 10 + 3 = 13 apart, so the fourth ends
        // at 3 * 13 + 9 = 48.
        QTest::newRow("no column limit") << 0 << 0 << 4 << QList<int>{} << rects << QSize(39, 3 * 13 + 9);
        QTest::newRow("negative column limit") << -2 << 0 << 4 << QList<int>{} << rects << QSize(39, 3 * 13 + 9);
    }
    {
        // Columns start 39 + 6 = 45 apart, at 0, 45 and 90, which makes the width 90 + 39 = 129
        // and the height 13 + 9 = 22. The last column may be short.
        const Rects rects{QRect(0, 0, 40, 10), QRect(0, 13, 40, 10), QRect(45, 0, 40, 10), QRect(45, 13, 40, 10),
                          QRect(90, 0, 40, 10)};
        QTest::newRow("three columns of two") << 2 << 0 << 5 << QList<int>{} << rects << QSize(129, 22);
    }
}

void FlowLayoutTest::geometry()
{
    QFETCH(int, perColumn);
    QFETCH(int, margin);
    QFETCH(int, itemCount);
    QFETCH(QList<int>, hidden);
    QFETCH(Rects, expected);
    QFETCH(QSize, size);

    QWidget host;
    auto* layout = new FlowLayout(perColumn, margin, 6, 3);
    QList<Block*> blocks;
    for (int i = 0; i < itemCount; ++i) {
        blocks << new Block(40, 10, &host);
        layout->addWidget(blocks.last());
    }
    // The host takes ownership of the layout here; the blocks are its children already, so nothing
    // is deleted by hand.
    host.setLayout(layout);
    // The host is never shown, so isVisible() would be false for every block; only isHidden()
    // tells apart the ones hidden here.
    for (int i : hidden)
        blocks.at(i)->hide();

    QCOMPARE(layout->count(), itemCount);
    QCOMPARE(layout->minimumSize(), size);
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());

    // The rectangle is not consulted: placement starts at the margins whatever it is.
    for (const QRect& area : {QRect(0, 0, 1000, 1000), QRect(100, 100, 10, 10)}) {
        // Called directly because an unshown host does not lay out its children by itself. The
        // second rectangle could not even hold one block, yet the result must be the same.
        layout->setGeometry(area);
        Rects placed;
        for (Block* block : std::as_const(blocks))
            if (!block->isHidden())
                placed << block->geometry();
        QCOMPARE(placed, expected);
    }
}

void FlowLayoutTest::styleSpacingFallBack()
{
    // With negative spacings the parent widget's style decides, as for any Qt layout.
    QWidget host;
    // One item per column puts the second block beside the first, so its x position reveals the
    // horizontal spacing.
    auto* layout = new FlowLayout(1, 0, -1, -1);
    auto* first = new Block(40, 10, &host);
    auto* second = new Block(40, 10, &host);
    layout->addWidget(first);
    layout->addWidget(second);
    host.setLayout(layout);
    layout->setGeometry(QRect(0, 0, 500, 500));

    // A style may answer -1 here, which means that the spacing depends on the kinds of control;
    // layoutSpacing() is then asked for a pair of push buttons.
    int hs = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
    if (hs == -1)
        hs = first->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    QVERIFY(hs >= 0);
    QCOMPARE(second->geometry().topLeft(), QPoint(39 + hs, 0));

    // Inside another layout, that layout's spacing applies.
    QWidget outer;
    auto* parentLayout = new QVBoxLayout(&outer);
    parentLayout->setSpacing(17);
    // No column limit this time, so the blocks are stacked and the y position of b shows the
    // vertical spacing: 10 + 17 = 27.
    auto* nested = new FlowLayout(0, 0, -1, -1);
    parentLayout->addLayout(nested);
    auto* a = new Block(40, 10, &outer);
    auto* b = new Block(40, 10, &outer);
    nested->addWidget(a);
    nested->addWidget(b);
    nested->setGeometry(QRect(0, 0, 500, 500));
    QCOMPARE(b->geometry().topLeft(), QPoint(0, 10 + 17));
}

void FlowLayoutTest::outOfRangeIndexes()
{
    QWidget host;
    auto* layout = new FlowLayout(6, 0, 0, 0);
    layout->addWidget(new Block(1, 1, &host));
    host.setLayout(layout);
    // With one item only index 0 is valid. Both neighbours of the range must give null, and a
    // failed takeAt() must leave the count at 1.
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(layout->count()), nullptr);
    QCOMPARE(layout->takeAt(layout->count()), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->count(), 1);
    // takeAt() hands the item to the caller, who deletes it; the block itself still belongs to the
    // host.
    QLayoutItem* item = layout->takeAt(0);
    QVERIFY(item);
    QCOMPARE(layout->count(), 0);
    delete item;
}

QTEST_MAIN(FlowLayoutTest)
#include "flowlayout_test.moc"
