#pragma once
// The wizard's built-in pictures (:/images/), read with their format named.
// Left to guess, Qt's image reader loads every image plugin installed (TIFF,
// WebP, MNG, ...) to ask each whether it knows the file, which took a good
// part of the start-up. On a screen of more than one device pixel per point
// the picture drawn at twice the size ("name@2x.png" beside it) is taken when
// there is one, as Qt would do for a file name.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Artwork {

// Path of a built-in picture, for example path("save.png") == ":/images/save.png".
QString path(const QString& fileName);
// The picture, or its double-size variant (device pixel ratio 2) on a high-density screen.
QPixmap pixmap(const QString& fileName);
// An icon of the picture, with the double-size variant added on a high-density screen.
QIcon icon(const QString& fileName);

} // namespace Artwork
