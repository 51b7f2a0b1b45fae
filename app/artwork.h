#pragma once
// The wizard's built-in pictures (:/images/), read with their format named.
// Left to guess, Qt's image reader loads every image plugin installed (TIFF,
// WebP, MNG, ...) to ask each whether it knows the file, which took a good
// part of the start-up. Each picture is drawn also for screens of 1.25, 1.5
// and 2 device pixels per point ("name@1.5x.png" beside "name.png"), and the
// one drawn for the screen is taken: enlarged from a smaller one it would be
// blurred. Qt's own lookup knows whole factors only (@2x).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Artwork {

// A built-in picture as drawn for one scale.
struct Variant
{
    QString path;
    qreal scale = 1.0; // device pixels per point
};

// Path of a built-in picture, for example path("save.png") == ":/images/save.png".
QString path(const QString& fileName);
// The picture drawn for this screen's device pixel ratio: the smallest drawn
// scale that is at least the ratio (2 above it), the picture itself at 1 or
// when no such variant exists.
Variant forScreen(const QString& fileName);
// The picture drawn for this screen, with that scale as its device pixel ratio.
QPixmap pixmap(const QString& fileName);
// An icon of the picture, with the one drawn for this screen added.
QIcon icon(const QString& fileName);

} // namespace Artwork
