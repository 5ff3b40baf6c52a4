#pragma once

#include <platform/StopSignal.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace VqTolm {

/// A thread that can be started again after it has ended.
///
/// The most derived class must stop the thread and wait for it in its own destructor: by the time a base's destructor
/// runs, the members that run() works with are gone.
class CBaseThreadOS
{
public:
    static constexpr int noPriority = -9999;

    CBaseThreadOS() = default;
    virtual ~CBaseThreadOS();

    CBaseThreadOS(const CBaseThreadOS&) = delete;
    CBaseThreadOS& operator=(const CBaseThreadOS&) = delete;

    /// False when the thread is running already or cannot be created.
    bool start(int priority = 0);
    /// Asks a running thread to end, and does not wait.
    void stop();
    /// Blocks until the thread has ended, whatever the argument. False when called by the thread itself.
    bool wait(unsigned int = 0);
    bool running() const;
    bool isStopping() const { return m_stop.requested(); }

    /// Priorities are kept for whoever asks; raising one on Linux would need privileges.
    int getPriority() const;
    void setPriority(int priority);

    static void usleep(unsigned int microseconds);
    static void yield();
    static void busyWaitSeconds(double seconds, double processorClock);

protected:
    virtual void run() = 0;

    /// A pause in real time that a stop request ends. True when the thread should end.
    bool waitForStop(std::chrono::nanoseconds duration) const { return m_stop.waitFor(duration); }
    void waitForStop() const { m_stop.wait(); }

private:
    /// What the new thread executes.
    virtual void enter() { run(); }

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::thread m_thread;
    Platform::StopSignal m_stop;
    bool m_running = false;
    int m_priority = 0;
};

} // namespace VqTolm
