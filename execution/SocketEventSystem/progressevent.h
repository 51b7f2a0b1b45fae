#pragma once

#include <cstdint>

#include "execution/SocketEventSystem/ievent.h"

// How far the engine's run has got: progress is a fraction, 1.0 meaning complete.
class ProgressEvent : public IEvent
{
public:
    static const std::string kType;

    ProgressEvent(double progress, std::uint32_t pid);

    const std::string& type() const override;
    EventDocument serialize() const override;

    double progress() const { return m_progress; }
    std::uint32_t pid() const { return m_pid; }

private:
    double m_progress;
    std::uint32_t m_pid;
};

using ProgressEventPtr = std::shared_ptr<ProgressEvent>;
