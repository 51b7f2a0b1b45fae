// The built-in pictures at one and at two device pixels per point. Run twice
// by CTest: as it is, and with QT_SCALE_FACTOR=2. At scale 1 every picture is
// drawn from its file pixel for pixel; at scale 2 from its double-size
// variant, which shows the same picture.

#include "../pages/trees/treefixture.h"
#include "app/artwork.h"
#include "app/headerlabel.h"

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// In the form a pixmap holds it, so file and screen compare pixel for pixel.
QImage readFile(const QString& path)
{
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage asRead(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString doubleSizeName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// The double-size picture brought back to its base size by averaging each
// 2 x 2 block (colours weighted by their opacity), against the base picture:
// the mean difference per channel, 0-255.
double meanDifferenceWhenHalved(const QImage& base, const QImage& doubled)
{
    const QImage big = doubled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage small = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = big.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            }
            const QRgb p = small.pixel(x, y);
            total += std::abs(sum[0] / 4.0 - qRed(p)) + std::abs(sum[1] / 4.0 - qGreen(p)) +
                     std::abs(sum[2] / 4.0 - qBlue(p)) + std::abs(sum[3] / 4.0 - qAlpha(p));
        }
    }
    return total / (4.0 * small.width() * small.height());
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleSizeVariants_data();
    void doubleSizeVariants();
    void iconsDrawTheirFile_data();
    void iconsDrawTheirFile();
    void headerShowsTheLogoAsDrawn();
    void treeIconsHaveTheScreensPixels();

private:
    static bool highDensity() { return qApp->devicePixelRatio() > 1.0; }
};

void ArtworkTest::doubleSizeVariants_data()
{
    QTest::addColumn<QString>("name");
    QDirIterator pictures(QStringLiteral(":/images"),
                          {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.bmp")});
    int rows = 0;
    while (pictures.hasNext()) {
        const QString name = QFileInfo(pictures.next()).fileName();
        if (name.contains(QLatin1Char('@')) || name.startsWith(QLatin1String("yvoran-")))
            continue; // the welcome picture is drawn by an SVG widget at any density
        QTest::newRow(qPrintable(name)) << name;
        ++rows;
    }
    QVERIFY(rows > 0);
}

// Every PNG, style-sheet SVG and the tree's icon strip has its double-size variant, exactly twice
// as large, showing the same picture (not another one, not shifted).
void ArtworkTest::doubleSizeVariants()
{
    QFETCH(QString, name);
    const QImage base = readFile(Artwork::path(name));
    const QImage doubled = readFile(Artwork::path(doubleSizeName(name)));
    QVERIFY2(!base.isNull(), qPrintable(name));
    QVERIFY2(!doubled.isNull(), qPrintable(doubleSizeName(name) + QStringLiteral(" is missing")));
    QCOMPARE(doubled.size(), base.size() * 2);
    // Finer edges differ a little from the small picture's (up to about 7);
    // the same picture one point off, or mirrored, differs by 12 or more.
    const double difference = meanDifferenceWhenHalved(base, doubled);
    QVERIFY2(difference < 9.0, qPrintable(QStringLiteral("%1: mean difference %2").arg(name).arg(difference)));
}

void ArtworkTest::iconsDrawTheirFile_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"YV_explorer.png", "filenew.png", "save.png", "statistics.png", "open_folder.png",
                             "filter_used.png", "filter_not_used.png", "arrow_single_right.png",
                             "arrow_double_right.png", "arrow_single_left.png", "arrow_double_left.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A 16-point icon on this screen: from the file itself at scale 1, from the
// double-size file at scale 2, pixel for pixel.
void ArtworkTest::iconsDrawTheirFile()
{
    QFETCH(QString, name);
    const qreal dpr = qApp->devicePixelRatio();
    const QImage expected = readFile(Artwork::path(highDensity() ? doubleSizeName(name) : name));
    const QImage drawn = asRead(Artwork::icon(name).pixmap(QSize(16, 16), dpr));
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY2(drawn == expected, qPrintable(name));

    const QPixmap pixmap = Artwork::pixmap(name);
    QCOMPARE(pixmap.devicePixelRatio(), highDensity() ? 2.0 : 1.0);
    QVERIFY(asRead(pixmap) == expected);
}

// The page banner on screen: where the logo is opaque, the pixels are the
// logo's own (the double-size one at scale 2), not an enlarged copy.
void ArtworkTest::headerShowsTheLogoAsDrawn()
{
    HeaderLabel header;
    header.resize(600, 60);
    header.setText(QStringLiteral("<b>Title</b>"));
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    const int scale = highDensity() ? 2 : 1;
    const QImage shot = asRead(header.grab());
    QCOMPARE(shot.size(), QSize(600, 60) * scale);

    const QImage logo =
        readFile(Artwork::path(highDensity() ? QStringLiteral("YV_logo@2x.png") : QStringLiteral("YV_logo.png")));
    QCOMPARE(logo.size(), QSize(150, 40) * scale);
    // Right-aligned and centred in the banner's inner area.
    const QRect inner = QRect(0, 0, 600, 60) - HeaderLabel::kFrame;
    const QPoint at = QPoint(inner.right() + 1 - 150, inner.top() + (inner.height() - 40) / 2) * scale;
    int opaque = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb want = logo.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            const QRgb got = shot.pixel(at.x() + x, at.y() + y);
            if ((got & 0xffffff) != (want & 0xffffff))
                QFAIL(qPrintable(
                    QStringLiteral("logo pixel %1,%2 is %3, drawn %4").arg(x).arg(y).arg(want, 8, 16).arg(got, 8, 16)));
        }
    }
    QVERIFY(opaque > 100);
}

// The object trees' icons fill a 16-point cell with the screen's pixels: the
// strip's cell at scale 1, the double-size strip's cell at scale 2.
void ArtworkTest::treeIconsHaveTheScreensPixels()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    const QIcon icon = emp.data(Qt::DecorationRole).value<QIcon>();
    const QImage drawn = asRead(icon.pixmap(QSize(16, 16), qApp->devicePixelRatio()));
    const int size = highDensity() ? 32 : 16;
    QCOMPARE(drawn.size(), QSize(size, size));
    const QImage strip =
        readFile(Artwork::path(highDensity() ? QStringLiteral("tree@2x.bmp") : QStringLiteral("tree.bmp")));
    const QImage cell = strip.copy(4 * size, 0, size, size); // a table
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 255) {
                QCOMPARE(drawn.pixel(x, y), cell.pixel(x, y));
                ++opaque;
            }
        }
    }
    QVERIFY(opaque > size * size / 4);
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
