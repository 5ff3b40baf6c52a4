#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace VqTolm::Platform {

/// A request to stop that also ends the waits of whoever is asked.
class StopSignal
{
public:
    void request();
    void reset();
    bool requested() const;

    /// Waits for real time, whatever clock is in place. True when a stop was requested before the time was over.
    bool waitFor(std::chrono::nanoseconds duration) const;
    void wait() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_requested = false;
};

} // namespace VqTolm::Platform
