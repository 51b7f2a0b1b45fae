#pragma once

#include <QLabel>

// A label that reports presses, for links drawn as plain labels.
class QClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit QClickableLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

Q_SIGNALS:
    void clicked();

protected:
    // The press is consumed here and not handed to QLabel.
    void mousePressEvent(QMouseEvent* event) override;
    // So is its release: QLabel would otherwise open a link under a release
    // whose press it never saw, and one press would open the target twice.
    void mouseReleaseEvent(QMouseEvent* event) override;
};
