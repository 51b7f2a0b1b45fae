/*
 * Drives a ProgressBarAnimated through an ExecutionWatcherQObject and on its own, and checks the
 * widgets' visible state right after each call. A fraction given to the watcher ends up as an
 * integer value and a caption in the inner QProgressBar, while the bar's timer starts the sweeps
 * of a coloured band. The tests reach into the bar's public progressBar, timer and animation, so
 * these names and their roles are part of what is checked. Each test builds its own objects, so no
 * state passes from one to the next. The last two tests check when a clickable label reports a
 * click.
 */
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "execution/qclickablelabel.h"

using YvQtWidgets::ExecutionWatcherQObject;
using YvQtWidgets::IExecutionWatcher;
using YvQtWidgets::ProgressBarAnimated;

class ExecutionWatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressShowsCaptionAndPercentage_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << 0 << "Assessment process 0%";
        QTest::newRow("half") << 0.5 << 50000000 << "Assessment process 50%";
        // A third of 100000000 is 33333333.33: the bar's value drops the fraction and the caption
        // keeps two decimals. The other rows show that whole percentages are written without
        // decimals.
        QTest::newRow("third") << 1.0 / 3 << 33333333 << "Assessment process 33.33%";
        QTest::newRow("complete") << 1.0 << 100000000 << "Assessment process 100%";
    }

    void progressShowsCaptionAndPercentage()
    {
        QFETCH(double, fraction);
        QFETCH(int, value);
        QFETCH(QString, text);
        ProgressBarAnimated bar;
        ExecutionWatcherQObject watcher(&bar);
        watcher.setText(QStringLiteral("Assessment process"));
        // The caption is set before the reset here and must survive it, since it is expected again
        // in the format below.
        watcher.resetProgressBarWidget();
        watcher.setProgressValue(fraction);
        QCOMPARE(bar.progressBar->value(), value);
        QCOMPARE(bar.progressBar->format(), text);
    }

    void valuesOutsideTheRangeKeepTheShownValue()
    {
        ProgressBarAnimated bar;
        ExecutionWatcherQObject watcher(&bar);
        watcher.resetProgressBarWidget();
        watcher.setText(QStringLiteral("Run"));
        watcher.setProgressValue(0.25);
        for (double outside : {1.5, -0.5}) {
            // A new caption before each refused value shows the two are separate: "Again" must
            // appear although the percentage stays at the 25% set before the loop.
            watcher.setText(QStringLiteral("Again"));
            watcher.setProgressValue(outside);
            QCOMPARE(bar.progressBar->value(), 25000000);
            QCOMPARE(bar.progressBar->format(), QStringLiteral("Again 25%"));
            // Puts the first caption back, so that the second round changes the caption again
            // instead of setting the same one twice.
            watcher.setText(QStringLiteral("Run"));
        }
    }

    void resetSetsTheResolution()
    {
        ProgressBarAnimated bar;
        ExecutionWatcherQObject watcher(&bar);
        watcher.resetProgressBarWidget();
        QCOMPARE(bar.progressBar->maximum(), 100000000);
        QCOMPARE(bar.progressBar->value(), 0);
        // The sweep runs up to the same number as the bar's maximum, so a changed resolution has
        // to reach the animation too.
        QCOMPARE(bar.animation->endValue().toInt(), 100000000);
        QVERIFY(bar.timer->isActive());
    }

    void watcherRelaysEvenWithoutABar()
    {
        ExecutionWatcherQObject watcher(nullptr);
        QSignalSpy output(&watcher, &ExecutionWatcherQObject::stdoutFeeded);
        QSignalSpy finished(&watcher, &ExecutionWatcherQObject::executionFinished);
        QSignalSpy report(&watcher, &ExecutionWatcherQObject::setHTMLReport);
        watcher.resetProgressBarWidget();
        // Nothing is checked after these two calls: with a null bar they only have to return.
        watcher.setProgressValue(0.5);
        // Through the interface, as the run controller connects it.
        IExecutionWatcher* asInterface = &watcher;
        asInterface->onStdoutFeeded(QStringLiteral("Total: 3 table(s),"));
        asInterface->onSetHTMLReport(QStringLiteral("<html/>"));
        asInterface->onExecutionFinished();
        QCOMPARE(output.count(), 1);
        QCOMPARE(output.at(0).at(0).toString(), QStringLiteral("Total: 3 table(s),"));
        QCOMPARE(report.at(0).at(0).toString(), QStringLiteral("<html/>"));
        QCOMPARE(finished.count(), 1);
    }

    void watcherIsFoundAsItsInterface()
    {
        ExecutionWatcherQObject watcher(nullptr);
        QObject* object = &watcher;
        // Comparing with the static_cast also checks the address, which may differ from the
        // QObject's because the interface is another base class.
        QCOMPARE(qobject_cast<IExecutionWatcher*>(object), static_cast<IExecutionWatcher*>(&watcher));
        // The run-time lookup must accept both the interface's identifier string and its class
        // name; qobject_cast uses the first of them.
        QVERIFY(object->qt_metacast("YVORAN.YvQtWidgets.IExecutionWatcher"));
        QVERIFY(object->inherits("YvQtWidgets::IExecutionWatcher"));
    }

    void timerStopsAtMaximumAndRestartsAtMinimum()
    {
        ProgressBarAnimated bar;
        bar.setMaximum(1000);
        QVERIFY(bar.timer->isActive());
        QCOMPARE(bar.timer->interval(), 25);
        bar.setValue(500);
        QVERIFY(bar.timer->isActive());
        bar.setValue(1000);
        QVERIFY(!bar.timer->isActive());
        // Going back to the minimum must start the timer again, or a second run on the same bar
        // would show no moving band.
        bar.setValue(0);
        QVERIFY(bar.timer->isActive());
    }

    void bandSweepsAndEndsAtTheRight()
    {
        ProgressBarAnimated bar;
        bar.setMaximum(1000);
        bar.setValue(400);
        // The timer starts the sweep, so the event loop has to run first; the QTRY macros do that
        // while they wait.
        QTRY_COMPARE(bar.animation->state(), QAbstractAnimation::Running);
        // Until the animation has set its first step, the style sheet can still hold the bare "%1"
        // placeholder, and the colour checks below would read an unfilled template.
        QTRY_VERIFY(!bar.progressBar->styleSheet().contains(QLatin1String("%1")));
        const QString sheet = bar.progressBar->styleSheet();
        QVERIFY(sheet.contains(QLatin1String("stop:0 #06b025")));
        QVERIFY(sheet.contains(QLatin1String("#05821C, stop: 1.0 #06b025")));

        // The end of a sweep stops the animation; the timer starts the next one.
        bar.animation->setCurrentTime(bar.animation->duration());
        QCOMPARE(bar.animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(bar.progressBar->styleSheet().contains(QLatin1String("stop:1 #05821C")));
        // The value is still 400 of 1000, so the timer is running and must bring up another sweep.
        QTRY_COMPARE(bar.animation->state(), QAbstractAnimation::Running);

        // At the maximum, the sweep in progress is the last one.
        bar.setValue(1000);
        bar.animation->setCurrentTime(bar.animation->duration());
        // Four periods of the 25 ms timer: long enough for a timer that was still running to start
        // another sweep.
        QTest::qWait(100);
        QCOMPARE(bar.animation->state(), QAbstractAnimation::Stopped);
    }

    void clickableLabelReportsOnePressPerPress()
    {
        QClickableLabel label;
        label.setText(QStringLiteral("Open report"));
        label.resize(200, 30);
        QSignalSpy clicks(&label, &QClickableLabel::clicked);
        QTest::mousePress(&label, Qt::LeftButton);
        // Checked before the release, so the count can only come from the press.
        QCOMPARE(clicks.count(), 1);
        QTest::mouseRelease(&label, Qt::LeftButton);
        // The right button counts as a click too.
        QTest::mousePress(&label, Qt::RightButton);
        QCOMPARE(clicks.count(), 2);
    }

    void clickableLabelLinkOpensOncePerClick()
    {
        // The press reports the click; the release must not open the link as well.
        QClickableLabel label;
        label.setText(QStringLiteral("<a href=\"hollisk-test:report\">report</a>"));
        label.setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // At its size hint the label is just large enough for the text, so the click 5 pixels from
        // the left edge and at half height lands on the link.
        label.resize(label.sizeHint());
        QSignalSpy clicks(&label, &QClickableLabel::clicked);
        QSignalSpy links(&label, &QLabel::linkActivated);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, label.height() / 2));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(links.count(), 0);
    }
};

QTEST_MAIN(ExecutionWatcherTest)
#include "executionwatcher_test.moc"
