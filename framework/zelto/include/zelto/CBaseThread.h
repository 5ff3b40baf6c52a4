#pragma once

#include <zelto/CBaseThreadOS.h>
#include <zelto/ProcessorClock.h>

#include <string>

namespace VqTolm {

/// A named thread.
class CBaseThread : public CBaseThreadOS
{
public:
    /// Ticks per second.
    static constexpr double m_ProcessorClock = Platform::Clock::ticksPerSecond;

    /// Every thread gets the system's default stack, which is larger than any size that callers ask for.
    explicit CBaseThread(const char* name, int stackSize = 0);
    ~CBaseThread() override;

    const std::string& name() const { return m_name; }

    /// The name of the calling thread; "UnknownThread" when it is none of ours.
    static const char* getName();
    static double getProcessorClock() { return m_ProcessorClock; }
    /// For pauses between register accesses, which are shorter than a sleep can be.
    static void busyWaitSecondsHard(double seconds);

protected:
    /// Called in the thread when an exception has ended run(). Reports it on standard error.
    virtual void handleException(const char* what);

private:
    void enter() final;

    const std::string m_name;
};

} // namespace VqTolm
