/*
 * Paints the banner picture stretched over the label, then the logo at the right, and last lets
 * QLabel draw the title over both.
 */
#include "app/headerlabel.h"

#include "app/artwork.h"

#include <QPainter>
#include <qdrawutil.h>

HeaderLabel::HeaderLabel(QWidget* parent)
    : QLabel(parent)
    , m_banner(Artwork::pixmap(QStringLiteral("YV_banner.png")))
    , m_logo(Artwork::icon(QStringLiteral("YV_logo.png")))
{
    setObjectName(QStringLiteral("page_header"));
}

void HeaderLabel::paintEvent(QPaintEvent* event)
{
    {
        // Drawn the way a style sheet draws a border image and an image.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        qDrawBorderPixmap(&painter, rect(), kFrame, m_banner, QRect(QPoint(), m_banner.size()), kFrame,
                          QTileRules(Qt::StretchTile, Qt::StretchTile));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        m_logo.paint(&painter, rect() - kFrame, Qt::AlignVCenter | Qt::AlignRight);
    }
    // The inner block has ended the first painter by now, as two painters must not be active on
    // one widget.
    QLabel::paintEvent(event);
}
