#pragma once

#include "execution/iexecutionwatcher.h"

namespace YvQtWidgets {

class ProgressBarAnimated;

// Shows a run's progress on an animated bar (percentage after a caption) and
// relays output, report text and the end to the execution page.
class ExecutionWatcherQObject : public IExecutionWatcher
{
    Q_OBJECT
    Q_INTERFACES(YvQtWidgets::IExecutionWatcher)
public:
    // The bar is not owned and may be null; then progress is ignored.
    explicit ExecutionWatcherQObject(ProgressBarAnimated* progressBar, QObject* parent = nullptr);

    void resetProgressBarWidget() override;
    void setText(const QString& caption) override;
    // A run that ended without success: the bar stops where it stood, with
    // `caption` (for example "Assessment process terminated"); it never
    // shows 100 %.
    void showUnfinished(const QString& caption);

    // The number of steps of the bar between 0 and complete.
    static constexpr int kProgressResolution = 100000000;

Q_SIGNALS:
    void executionFinished();
    void stdoutFeeded(const QString& str);
    void setHTMLReport(const QString& report);

public Q_SLOTS:
    void onStdoutFeeded(const QString& str) override;
    void onExecutionFinished() override;
    void setProgressValue(double value) override;
    void onSetHTMLReport(const QString& report) override;

private:
    void showPercentage();

    ProgressBarAnimated* progressBar;
    QString caption;
};

} // namespace YvQtWidgets
