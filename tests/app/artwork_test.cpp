// The built-in pictures at the scales they are drawn for. Run by CTest as it
// is and again with QT_SCALE_FACTOR=1.25, 1.5 and 2. At scale 1 every picture
// is drawn from its file pixel for pixel; at the others from the variant
// drawn for that scale, which shows the same picture.

#include "../pages/trees/treefixture.h"
#include "app/artwork.h"
#include "app/headerlabel.h"

#include <QApplication>
#include <QColorSpace>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// In the form a pixmap holds it, so file and screen compare pixel for pixel.
// Device pixel ratio and colour space are left out, as images equal in pixels
// but not in those are unequal: the reader takes the ratio from "@2x" in a
// name but not from "@1.5x", and an icon's pixmap for a fractional ratio
// loses the file's colour space.
QImage pixelsOf(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    pixels.setColorSpace(QColorSpace());
    return pixels;
}

QImage readFile(const QString& path)
{
    QImageReader reader(path);
    return pixelsOf(reader.read());
}

QImage asRead(const QPixmap& pixmap)
{
    return pixelsOf(pixmap.toImage());
}

// The file drawn for `scale` device pixels per point: "save@1.5x.png" for
// "save.png" and 1.5, the file itself for 1.
QString scaledName(const QString& name, qreal scale)
{
    if (scale == 1.0)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QLatin1Char('@') + QString::number(scale) + QLatin1Char('x') + name.mid(dot);
}

// The picture moved by dx, dy pixels, transparent where it left.
QImage moved(const QImage& image, int dx, int dy)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(dx, dy, image);
    }
    return result;
}

// The scaled picture brought back to its base size by averaging the area of
// each base pixel (colours weighted by their opacity, pixels cut by the
// area's edge by the part inside), against the base picture: the mean
// difference per channel, 0-255.
double meanDifferenceWhenReduced(const QImage& base, const QImage& scaled, qreal scale)
{
    const QImage big = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage small = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // How much of big pixel `b` lies in [from, from + scale).
    const auto share = [scale](int b, qreal from) {
        return std::min(b + 1.0, from + scale) - std::max(qreal(b), from);
    };
    double total = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int by = int(y * scale); by < std::min((y + 1) * scale, qreal(big.height())); ++by) {
                for (int bx = int(x * scale); bx < std::min((x + 1) * scale, qreal(big.width())); ++bx) {
                    const double weight = share(bx, x * scale) * share(by, y * scale);
                    const QRgb p = big.pixel(bx, by);
                    sum[0] += weight * qRed(p);
                    sum[1] += weight * qGreen(p);
                    sum[2] += weight * qBlue(p);
                    sum[3] += weight * qAlpha(p);
                }
            }
            const double area = scale * scale;
            const QRgb p = small.pixel(x, y);
            total += std::abs(sum[0] / area - qRed(p)) + std::abs(sum[1] / area - qGreen(p)) +
                     std::abs(sum[2] / area - qBlue(p)) + std::abs(sum[3] / area - qAlpha(p));
        }
    }
    return total / (4.0 * small.width() * small.height());
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaledVariants_data();
    void scaledVariants();
    void iconsDrawTheirFile_data();
    void iconsDrawTheirFile();
    void headerShowsTheLogoAsDrawn();
    void treeIconsHaveTheScreensPixels();

private:
    static qreal screenScale() { return qApp->devicePixelRatio(); }
};

void ArtworkTest::scaledVariants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("scale");
    QDirIterator pictures(QStringLiteral(":/images"),
                          {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.bmp")});
    int rows = 0;
    while (pictures.hasNext()) {
        const QString name = QFileInfo(pictures.next()).fileName();
        if (name.contains(QLatin1Char('@')) || name.startsWith(QLatin1String("yvoran-")))
            continue; // the welcome picture is drawn by an SVG widget at any density
        for (const qreal scale : {1.25, 1.5, 2.0}) {
            // The style sheet's SVG buttons are found by Qt, which knows @2x only.
            if (scale != 2.0 && name.endsWith(QLatin1String(".svg")))
                continue;
            QTest::addRow("%s@%gx", qPrintable(name), scale) << name << scale;
            ++rows;
        }
    }
    QVERIFY(rows > 0);
}

// Every PNG and the tree's icon strip has its variant for each scale, and
// each style-sheet SVG its double-size one: as large as the picture times the
// scale, showing the same picture (not another one, not shifted, not
// mirrored).
void ArtworkTest::scaledVariants()
{
    QFETCH(QString, name);
    QFETCH(qreal, scale);
    const QString variantName = scaledName(name, scale);
    const QImage base = readFile(Artwork::path(name));
    const QImage variant = readFile(Artwork::path(variantName));
    QVERIFY2(!base.isNull(), qPrintable(name));
    QVERIFY2(!variant.isNull(), qPrintable(variantName + QStringLiteral(" is missing")));
    QCOMPARE(variant.size(), base.size() * scale);
    // Finer edges differ a little from the small picture's: up to about 7 at
    // scale 2, up to about 15 at 1.25 and 1.5, where an edge drawn crisp can
    // lie half a pixel from its exact place.
    const double difference = meanDifferenceWhenReduced(base, variant, scale);
    QVERIFY2(difference < (scale == 2.0 ? 9.0 : 17.0),
             qPrintable(QStringLiteral("%1: mean difference %2").arg(variantName).arg(difference)));
    // That bound lets pictures with little detail through one point off; so
    // the variant must also be nearer the picture than the picture moved by a
    // point either way, or mirrored.
    const QImage others[] = {moved(base, 1, 0), moved(base, -1, 0), moved(base, 0, 1), moved(base, 0, -1),
                             base.mirrored(true, false)};
    for (const QImage& other : others) {
        const double otherDifference = meanDifferenceWhenReduced(other, variant, scale);
        QVERIFY2(difference < otherDifference, qPrintable(QStringLiteral("%1: %2 from the picture, %3 from it moved")
                                                              .arg(variantName)
                                                              .arg(difference)
                                                              .arg(otherDifference)));
    }
}

void ArtworkTest::iconsDrawTheirFile_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"YV_explorer.png", "filenew.png", "save.png", "statistics.png", "open_folder.png",
                             "filter_used.png", "filter_not_used.png", "arrow_single_right.png",
                             "arrow_double_right.png", "arrow_single_left.png", "arrow_double_left.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A 16-point icon on this screen has the screen's pixels, each from the file
// drawn for the screen's scale: not a smaller picture enlarged, nor a larger
// one shrunk.
void ArtworkTest::iconsDrawTheirFile()
{
    QFETCH(QString, name);
    const qreal scale = screenScale();
    const QImage expected = readFile(Artwork::path(scaledName(name, scale)));
    const QImage drawn = asRead(Artwork::icon(name).pixmap(QSize(16, 16), scale));
    QCOMPARE(drawn.size(), QSize(16, 16) * scale);
    QVERIFY2(drawn == expected, qPrintable(name));

    const QPixmap pixmap = Artwork::pixmap(name);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QVERIFY(asRead(pixmap) == expected);
}

// The page banner on screen: where the logo is opaque, the pixels are the
// logo's own (the one drawn for the screen's scale), not a resized copy.
void ArtworkTest::headerShowsTheLogoAsDrawn()
{
    HeaderLabel header;
    header.resize(600, 60);
    header.setText(QStringLiteral("<b>Title</b>"));
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    const qreal scale = screenScale();
    const QImage shot = asRead(header.grab());
    QCOMPARE(shot.size(), QSize(600, 60) * scale);

    const QImage logo = readFile(Artwork::path(scaledName(QStringLiteral("YV_logo.png"), scale)));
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
// cell of the strip drawn for the screen's scale.
void ArtworkTest::treeIconsHaveTheScreensPixels()
{
    TreePair trees;
    trees.build(sampleMap());
    const QModelIndex emp = findPath(trees.source, {"Tables", "HR", "EMP"});
    const QIcon icon = emp.data(Qt::DecorationRole).value<QIcon>();
    const QImage drawn = asRead(icon.pixmap(QSize(16, 16), screenScale()));
    const int size = qRound(16 * screenScale());
    QCOMPARE(drawn.size(), QSize(size, size));
    const QImage strip = readFile(Artwork::path(scaledName(QStringLiteral("tree.bmp"), screenScale())));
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
