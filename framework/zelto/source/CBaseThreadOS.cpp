#include <zelto/CBaseThreadOS.h>

#include <zelto/ProcessorClock.h>

#include <system_error>

namespace VqTolm {

CBaseThreadOS::~CBaseThreadOS()
{
    stop();
    wait();
}

bool CBaseThreadOS::start(int priority)
{
    const std::lock_guard lock(m_mutex);
    if (m_running)
        return false;
    if (m_thread.joinable())
        m_thread.join();
    m_stop.reset();
    try {
        m_thread = std::thread([this] {
            enter();
            const std::lock_guard endLock(m_mutex);
            m_running = false;
            m_ended.notify_all();
        });
    } catch (const std::system_error&) {
        return false;
    }
    m_running = true;
    m_priority = priority;
    return true;
}

void CBaseThreadOS::stop()
{
    const std::lock_guard lock(m_mutex);
    if (m_running)
        m_stop.request();
}

bool CBaseThreadOS::wait(unsigned int)
{
    std::unique_lock lock(m_mutex);
    if (m_thread.get_id() == std::this_thread::get_id())
        return false;
    m_ended.wait(lock, [this] { return !m_running; });
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

bool CBaseThreadOS::running() const
{
    const std::lock_guard lock(m_mutex);
    return m_running;
}

int CBaseThreadOS::getPriority() const
{
    const std::lock_guard lock(m_mutex);
    return m_running ? m_priority : noPriority;
}

void CBaseThreadOS::setPriority(int priority)
{
    const std::lock_guard lock(m_mutex);
    m_priority = priority;
}

void CBaseThreadOS::usleep(unsigned int microseconds)
{
    Platform::clock()->sleep(std::chrono::microseconds(microseconds));
}

void CBaseThreadOS::yield()
{
    std::this_thread::yield();
}

void CBaseThreadOS::busyWaitSeconds(double seconds, double processorClock)
{
    // The system's sleep is precise enough, and leaves the processor to others.
    const std::chrono::duration<double, std::nano> ticks(seconds * processorClock);
    if (ticks.count() > 0)
        Platform::clock()->sleep(std::chrono::ceil<std::chrono::nanoseconds>(ticks));
}

} // namespace VqTolm
