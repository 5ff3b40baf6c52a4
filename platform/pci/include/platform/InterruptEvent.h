#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace VqTolm::Platform {

/// What the kernel driver signals for each interrupt record that it queues. The event counts, so two interrupts in
/// quick succession end two waits.
class InterruptEvent
{
public:
    InterruptEvent();
    ~InterruptEvent();
    InterruptEvent(const InterruptEvent&) = delete;
    InterruptEvent& operator=(const InterruptEvent&) = delete;

    /// The number under which the driver knows the event.
    std::uint64_t handle() const { return m_handle; }

    /// The driver's side. False when the event is gone.
    static bool signal(std::uint64_t handle);

    void signal();
    void wait();

private:
    std::uint64_t m_handle;
    std::mutex m_mutex;
    std::condition_variable m_signalled;
    std::uint64_t m_count = 0;
};

} // namespace VqTolm::Platform
