#include <hal_common/interrupts/HwBaseTimer.h>

#include <hal/IHwRepository.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/interrupts/HwCallback.h>
#include <taliq/TAVUtility.h>
#include <zelto/Zelto.h>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr double shortestInterval = 0.00025;
constexpr double longestInterval = 120.0;

constexpr unsigned familyPel = 4;
constexpr std::uint32_t firstPelTimerSource = 11;
constexpr std::uint32_t firstDacIfTimerSource = 7;

} // namespace

class HwTimerSimulation : public Zelto
{
public:
    HwTimerSimulation() : Zelto("Timer Simulation") {}
    ~HwTimerSimulation() override { stop(); }

    void setInterval(double seconds) { m_interval = seconds; }
    void setCallback(HwCallback* callback) { m_callback = callback; }

    double remainingTime() const
    {
        const Seconds elapsed = Clock::now() - m_periodStart.load();
        return running() ? std::max(m_interval - elapsed.count(), 0.0) : 0.0;
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    bool threadStart() override
    {
        for (;;) {
            m_periodStart = Clock::now();
            if (waitForStop(std::chrono::duration_cast<std::chrono::microseconds>(Seconds(m_interval))))
                return false;
            std::uint32_t source = TAVUtility::isPravelFamily(familyPel) ? firstPelTimerSource : firstDacIfTimerSource;
            if (HwCallback* callback = m_callback)
                callback->callbackMethod(&source);
        }
    }

    std::atomic<HwCallback*> m_callback{nullptr};
    std::atomic<double> m_interval{shortestInterval};
    std::atomic<Clock::time_point> m_periodStart{Clock::now()};
};

HwBaseTimer::HwBaseTimer(IHwRepository* repository, unsigned timerId)
    : m_simulated(repository && repository->isSimulation()), m_timerId(timerId)
{}

HwBaseTimer::~HwBaseTimer()
{
    simulatedStop();
}

double HwBaseTimer::limitInterval(double seconds) const
{
    if (seconds >= shortestInterval && seconds <= longestInterval)
        return seconds;
    const bool tooLong = seconds > longestInterval;
    tracePrintf(*this, HwProtocolTypeTimer, HwProtocolLevelError, "setup(): %s",
                tooLong ? "Timer value to big! The timer is set to 120 s!"
                        : "Timer value to small! The timer is set to 250 us!");
    return tooLong ? longestInterval : shortestInterval;
}

void HwBaseTimer::simulatedSetup(double seconds)
{
    const double interval = limitInterval(seconds);
    if (m_simulated)
        simulation().setInterval(interval);
}

void HwBaseTimer::simulatedStart()
{
    m_running = true;
    if (!m_simulated)
        return;
    // A thread that its own callback has stopped may not have ended yet.
    if (simulation().isStopping())
        simulation().wait();
    simulation().start(0);
}

void HwBaseTimer::simulatedStop()
{
    if (m_simulation) {
        m_simulation->CBaseThreadOS::stop();
        if (m_simulation->wait())
            m_simulation.reset();
    }
    m_running = false;
}

void HwBaseTimer::simulatedSetCallback(HwCallback* callback)
{
    if (m_simulated)
        simulation().setCallback(callback);
}

double HwBaseTimer::simulatedRemainingTime()
{
    return m_simulated ? simulation().remainingTime() : 0.0;
}

HwTimerSimulation& HwBaseTimer::simulation()
{
    if (!m_simulation)
        m_simulation = std::make_unique<HwTimerSimulation>();
    return *m_simulation;
}

} // namespace VqTolm
