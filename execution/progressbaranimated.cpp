/*
 * Draws a moving band by rewriting the bar's style sheet: each animation step gives a value,
 * updateBand turns it into a position from 0 to 1, and bandSheet puts that into the gradient. The
 * timer keeps restarting the animation, so stopping the timer is what prevents further sweeps. The
 * sweep's range comes from setMaximum and setValue, which give its end and its start.
 */
#include "execution/progressbaranimated.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace YvQtWidgets {

const QString sheetTemplate =
    QStringLiteral("QProgressBar { text-align: center; border-style: solid; background-color: LavenderBlush; }"
                   "QProgressBar::chunk { background-color: qlineargradient(spread:pad, x1:-0.7, y1:0, x2:1.7, y2:0, "
                   "stop:0 %1, stop:%0 %2, stop: 1.0 %1);}");

namespace {
const QString kBaseColour = QStringLiteral("#06b025");
const QString kBandColour = QStringLiteral("#05821C");

// The template with its placeholders filled; the bare template does not parse.
QString bandSheet(double position)
{
    // The first arg fills %0, the lowest marker, and the second call fills %1 and %2; position
    // 0.25 puts the dark band a quarter along the gradient.
    return sheetTemplate.arg(position, 0, 'g').arg(kBaseColour, kBandColour);
}
} // namespace

ProgressBarAnimated::ProgressBarAnimated(QWidget* parent)
    : QWidget(parent)
{
    progressBar = new QProgressBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(progressBar);
    progressBar->setTextVisible(true);
    progressBar->setStyleSheet(bandSheet(0.0));

    animation = new QVariantAnimation(progressBar);
    animation->setDuration(kSweepDurationMs);

    timer = new QTimer(this);
    // Starting a running animation does nothing, so a new sweep begins only after the last one ended.
    connect(timer, &QTimer::timeout, animation, [this] { animation->start(); });
    timer->start(kRestartIntervalMs);

    connect(animation, &QVariantAnimation::valueChanged, this, &ProgressBarAnimated::updateBand);
    progressBar->setValue(progressBar->minimum());
}

void ProgressBarAnimated::updateBand(const QVariant& value)
{
    const double position = value.toDouble() / progressBar->maximum();
    progressBar->setStyleSheet(bandSheet(position));
    // The cast drops the fraction, so 0.99 counts as 0 and only the sweep's end passes.
    if (static_cast<int>(position) == 1)
        animation->stop();
}

void ProgressBarAnimated::setValue(int value)
{
    progressBar->setValue(value);
    animation->setStartValue(0);
    // A sweep already under way still runs to its end; the minimum starts the timer again, even
    // after stopAnimation.
    if (value == progressBar->maximum())
        timer->stop();
    if (value == progressBar->minimum())
        timer->start(kRestartIntervalMs);
}

void ProgressBarAnimated::stopAnimation()
{
    timer->stop();
    animation->stop();
    progressBar->setStyleSheet(bandSheet(0.0));
}

void ProgressBarAnimated::setMaximum(int maximum)
{
    progressBar->setMaximum(maximum);
    // Keeps the quotient in updateBand between 0 and 1.
    animation->setEndValue(maximum);
}

} // namespace YvQtWidgets
