#include "app/artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace {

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

// "name@2x.png" beside "name.png", when it exists and the screen wants it.
QString doubleSizePath(const QString& path)
{
    if (!qApp || qApp->devicePixelRatio() <= 1.0)
        return QString();
    const QFileInfo info(path);
    const QString candidate =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
    return QFile::exists(candidate) ? candidate : QString();
}

} // namespace

namespace Artwork {

QString path(const QString& fileName)
{
    return QStringLiteral(":/images/") + fileName;
}

QPixmap pixmap(const QString& fileName)
{
    const QString normal = path(fileName);
    const QString doubled = doubleSizePath(normal);
    if (doubled.isEmpty())
        return readOnce(normal);
    QPixmap sharp = readOnce(doubled);
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}

QIcon icon(const QString& fileName)
{
    // As QIcon(fileName) builds it: the picture, and the double-size one at its
    // own size, from which the icon picks by the pixels it has to fill.
    const QString normal = path(fileName);
    QIcon icon;
    icon.addPixmap(readOnce(normal));
    const QString doubled = doubleSizePath(normal);
    if (!doubled.isEmpty())
        icon.addPixmap(readOnce(doubled));
    return icon;
}

} // namespace Artwork
