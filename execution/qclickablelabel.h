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
};
