/*
 * Lets threads sleep until a stop is requested; the flag stays set, so later waits end at once
 * until reset().
 */
#include <platform/StopSignal.h>

namespace VqTolm::Platform {

void StopSignal::request()
{
    const std::lock_guard lock(m_mutex);
    m_requested = true;
    m_changed.notify_all();
}

void StopSignal::reset()
{
    const std::lock_guard lock(m_mutex);
    m_requested = false;
}

bool StopSignal::requested() const
{
    const std::lock_guard lock(m_mutex);
    return m_requested;
}

bool StopSignal::waitFor(std::chrono::nanoseconds duration) const
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before sleeping and after each wake-up, so an earlier request is not
    // missed and a spurious wake-up does not count.
    return m_changed.wait_for(lock, duration, [this] { return m_requested; });
}

void StopSignal::wait() const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_requested; });
}

} // namespace VqTolm::Platform
