#pragma once

#include <QObject>
#include <QString>

namespace YvQtWidgets {

// How the run controller reports an engine run to whatever shows it.
class IExecutionWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void resetProgressBarWidget() = 0;
    virtual void setText(const QString& caption) = 0;

public Q_SLOTS:
    virtual void onStdoutFeeded(const QString& str) = 0;
    virtual void onExecutionFinished() = 0;
    // value is a fraction: 1.0 means complete.
    virtual void setProgressValue(double value) = 0;
    virtual void onSetHTMLReport(const QString& report) = 0;
};

} // namespace YvQtWidgets

#define YvQtWidgets_IExecutionWatcher_iid "YVORAN.YvQtWidgets.IExecutionWatcher"
Q_DECLARE_INTERFACE(YvQtWidgets::IExecutionWatcher, YvQtWidgets_IExecutionWatcher_iid)
