#include "app/artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

#include <array>

namespace {

// The scales the pictures are drawn for besides their own, smallest first.
constexpr std::array<qreal, 3> kScales{1.25, 1.5, 2.0};

// The file as it is, read once: every page frame shows the same banner.
QPixmap readOnce(const QString& path)
{
    const QString key = QStringLiteral("hollisk-artwork:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// "name@1.5x.png" for "name.png" and 1.5.
QString scaledPath(const QString& path, qreal scale)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('@') + QString::number(scale) +
           QStringLiteral("x.") + info.suffix();
}

} // namespace

namespace Artwork {

QString path(const QString& fileName)
{
    return QStringLiteral(":/images/") + fileName;
}

Variant forScreen(const QString& fileName)
{
    const QString file = path(fileName);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio <= 1.0)
        return {file, 1.0};
    for (const qreal scale : kScales) {
        const bool enough = scale > ratio || qFuzzyCompare(scale, ratio) || scale == kScales.back();
        const QString candidate = scaledPath(file, scale);
        if (enough && QFile::exists(candidate))
            return {candidate, scale};
    }
    return {file, 1.0};
}

QPixmap pixmap(const QString& fileName)
{
    const Variant sharp = forScreen(fileName);
    QPixmap pixmap = readOnce(sharp.path);
    pixmap.setDevicePixelRatio(sharp.scale);
    return pixmap;
}

QIcon icon(const QString& fileName)
{
    // As QIcon(fileName) builds it: the picture, and the one drawn for the
    // screen with its scale as device pixel ratio, from which the icon picks
    // by the screen's ratio. Without the ratio the icon would take the finer
    // picture for a larger one, and the page header would show the logo too
    // large.
    QIcon icon;
    icon.addPixmap(readOnce(path(fileName)));
    const QPixmap sharp = pixmap(fileName);
    if (sharp.devicePixelRatio() > 1.0)
        icon.addPixmap(sharp);
    return icon;
}

} // namespace Artwork
