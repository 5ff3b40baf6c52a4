#pragma once

#include <zelto/CBaseThread.h>
#include <zelto/ProcessorClock.h>

#include <cstdint>

namespace VqTolm {

/// The end of a wait for a board, measured on the processor clock from the moment it is made.
class ProcessorDeadline
{
public:
    explicit ProcessorDeadline(double seconds) : m_start(ProcessorClock::readProcessorClock()), m_seconds(seconds) {}

    bool passed() const
    {
        const auto elapsed = static_cast<double>(ProcessorClock::readProcessorClock() - m_start);
        return elapsed >= CBaseThread::getProcessorClock() * m_seconds;
    }

private:
    std::int64_t m_start;
    double m_seconds;
};

} // namespace VqTolm
