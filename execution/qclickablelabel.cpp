/*
 * Emits a signal as soon as any mouse button goes down, in place of QLabel's own handling.
 */
#include "execution/qclickablelabel.h"

QClickableLabel::QClickableLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void QClickableLabel::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    Q_EMIT clicked();
}

void QClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}
