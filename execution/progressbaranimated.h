#pragma once

#include <QString>
#include <QWidget>

class QProgressBar;
class QTimer;
class QVariantAnimation;

namespace YvQtWidgets {

// %0 band position, %1 base colour, %2 band colour.
extern const QString sheetTemplate;

// A progress bar whose filled part carries a darker band sweeping from left to
// right every three seconds, until the bar reaches its maximum.
class ProgressBarAnimated : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressBarAnimated(QWidget* parent = nullptr);

    void setValue(int value);
    void setMaximum(int maximum);
    // Ends the sweeping band until the bar is reset to its minimum: the run
    // it showed is over.
    void stopAnimation();

    static constexpr int kSweepDurationMs = 3000;
    static constexpr int kRestartIntervalMs = 25;

    QVariantAnimation* animation;
    QTimer* timer;
    // The watcher reads value and maximum and sets the text format directly.
    QProgressBar* progressBar;

private:
    void updateBand(const QVariant& value);
};

} // namespace YvQtWidgets
