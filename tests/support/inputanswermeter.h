#pragma once
// How long the window leaves input waiting: a thread of its own posts a probe
// event to the window's thread every few milliseconds, at any moment of its
// work, as the display connection's thread posts what the person does; the
// longest time from a probe's posting to its delivery is the longest wait.
// Unlike a timer, a probe needs no turn of the event loop to be sent.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace HolliskTest {

class InputAnswerMeter : public QObject
{
public:
    InputAnswerMeter() = default;
    ~InputAnswerMeter() override { stop(); }
    InputAnswerMeter(const InputAnswerMeter&) = delete;
    InputAnswerMeter& operator=(const InputAnswerMeter&) = delete;

    void start(std::chrono::milliseconds every = std::chrono::milliseconds(5))
    {
        stop();
        m_longestNs = 0;
        m_answered = 0;
        m_running = true;
        m_poster = std::thread([this, every] {
            while (m_running) {
                QCoreApplication::postEvent(this, new Probe(Clock::now()));
                std::this_thread::sleep_for(every);
            }
        });
    }

    // The longest wait in milliseconds so far; the meter goes on.
    double longestMs() const { return double(m_longestNs) / 1e6; }
    int answered() const { return m_answered; }

    // The longest wait in milliseconds; probes not yet delivered are dropped.
    double stop()
    {
        if (m_poster.joinable()) {
            m_running = false;
            m_poster.join();
            QCoreApplication::sendPostedEvents(this, kProbeType);
        }
        return longestMs();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kProbeType)
            return QObject::event(event);
        const auto waited = Clock::now() - static_cast<Probe*>(event)->posted;
        m_longestNs = std::max<qint64>(m_longestNs, std::chrono::nanoseconds(waited).count());
        ++m_answered;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr QEvent::Type kProbeType = QEvent::Type(QEvent::User + 417);

    struct Probe : QEvent
    {
        explicit Probe(Clock::time_point at)
            : QEvent(kProbeType)
            , posted(at)
        {
        }
        Clock::time_point posted;
    };

    std::thread m_poster;
    std::atomic<bool> m_running{false};
    qint64 m_longestNs = 0;
    int m_answered = 0;
};

} // namespace HolliskTest
