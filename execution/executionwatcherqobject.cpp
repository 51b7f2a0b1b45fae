/*
 * Turns progress fractions into bar steps and a caption with a percentage, and passes output,
 * report text and the end on as signals. resetProgressBarWidget has to come first, since it sets
 * the scale that setProgressValue counts in; showUnfinished closes a run that did not succeed.
 */
#include "execution/executionwatcherqobject.h"

#include <QProgressBar>

#include "execution/progressbaranimated.h"

namespace YvQtWidgets {

ExecutionWatcherQObject::ExecutionWatcherQObject(ProgressBarAnimated* progressBar, QObject* parent)
    : IExecutionWatcher(parent)
    , progressBar(progressBar)
{
}

void ExecutionWatcherQObject::resetProgressBarWidget()
{
    if (progressBar)
        progressBar->setMaximum(kProgressResolution);
    setProgressValue(0.0);
}

void ExecutionWatcherQObject::setText(const QString& caption)
{
    // Only stored here; it appears with the next percentage.
    this->caption = caption;
}

void ExecutionWatcherQObject::onStdoutFeeded(const QString& str)
{
    Q_EMIT stdoutFeeded(str);
}

void ExecutionWatcherQObject::onExecutionFinished()
{
    Q_EMIT executionFinished();
}

void ExecutionWatcherQObject::setProgressValue(double value)
{
    if (!progressBar)
        return;
    // A value of 0.25 becomes step 25000000, and 1.0 the maximum, which also stops new sweeps.
    progressBar->setValue(static_cast<int>(value * kProgressResolution));
    showPercentage();
}

void ExecutionWatcherQObject::showPercentage()
{
    // The inner bar ignores values outside its range, so the text shows what is displayed.
    QProgressBar* bar = progressBar->progressBar;
    const double percent = static_cast<double>(bar->value()) / bar->maximum() * 100;
    bar->setFormat(caption + QLatin1Char(' ') + QString::number(percent, 'g', 4) + QLatin1Char('%'));
}

void ExecutionWatcherQObject::showUnfinished(const QString& text)
{
    caption = text;
    if (!progressBar)
        return;
    QProgressBar* bar = progressBar->progressBar;
    if (bar->value() >= bar->maximum()) {
        // The engine said it was done, then did not end well: no percentage.
        bar->setValue(bar->maximum() - 1);
        // Not showPercentage: one step below the maximum is 99.999999, which four significant
        // digits would round to 100.
        bar->setFormat(caption);
    } else {
        showPercentage();
    }
    progressBar->stopAnimation();
}

void ExecutionWatcherQObject::onSetHTMLReport(const QString& report)
{
    Q_EMIT setHTMLReport(report);
}

} // namespace YvQtWidgets
