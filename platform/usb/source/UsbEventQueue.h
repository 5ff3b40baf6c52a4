#pragma once

#include <platform/Usb.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace VqTolm::Platform {

class UsbEventQueue
{
public:
    void push(UsbEvent event)
    {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

    /// Nothing when the time is over or the queue is stopped.
    std::optional<UsbEvent> take(UsbDevice::TimeLimit limit)
    {
        std::unique_lock lock(m_mutex);
        const auto ready = [this] { return m_stopped || !m_events.empty(); };
        if (limit)
            m_changed.wait_for(lock, *limit, ready);
        else
            m_changed.wait(lock, ready);
        if (m_stopped || m_events.empty())
            return std::nullopt;
        const UsbEvent event = m_events.front();
        m_events.pop_front();
        return event;
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

    bool stopped() const
    {
        const std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<UsbEvent> m_events;
    bool m_stopped = false;
};

} // namespace VqTolm::Platform
