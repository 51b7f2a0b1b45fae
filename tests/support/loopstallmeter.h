#pragma once
// What the benchmarks of the window's responsiveness measure: how long the
// event loop went without a turn.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace HolliskTest {

// The longest gap between two turns of the event loop while it runs, seen
// through a timer that asks for a turn every millisecond.
class LoopStallMeter : public QObject
{
public:
    LoopStallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_lastNs = 0;
        m_timer.start();
    }

    // The longest gap in milliseconds.
    double stop()
    {
        tick();
        m_timer.stop();
        return double(m_longestNs) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        m_lastNs = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

} // namespace HolliskTest
