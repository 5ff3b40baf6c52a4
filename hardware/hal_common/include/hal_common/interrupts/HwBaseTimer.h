#pragma once

#include <hal_common/interrupts/HwTimer.h>

#include <atomic>

namespace VqTolm {

class HwTimerSimulation;
class IHwRepository;

/// What the timers of all boards share, and their simulation by a thread.
class HwBaseTimer : public HwTimer
{
public:
    HwBaseTimer(IHwRepository* repository, unsigned timerId);
    ~HwBaseTimer() override;

    unsigned getTimerId() override { return m_timerId; }
    bool isIntSourceOfTimer(unsigned) override { return false; }

protected:
    /// The nearest interval that a timer can do. Traces when that is another one.
    double limitInterval(double seconds) const;

    void simulatedSetup(double seconds);
    void simulatedStart();
    /// From another thread than the timer's, this also forgets interval and callback.
    void simulatedStop();
    void simulatedSetCallback(HwCallback* callback);
    double simulatedRemainingTime();
    bool simulatedIsRunning() const { return false; }

    const bool m_simulated;
    const unsigned m_timerId;
    std::atomic<bool> m_running{false};

private:
    HwTimerSimulation& simulation();

    std::unique_ptr<HwTimerSimulation> m_simulation;
};

} // namespace VqTolm
