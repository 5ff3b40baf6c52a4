#include <hal_common/interrupts/HwMonoflop.h>

#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/interrupts/HwTimer.h>
#include <zelto/Zelto.h>

#include <utility>

namespace VqTolm {

/// Sleeps one period for each trigger. A trigger within a period does not lengthen it.
class HwMonoflopSimulation : public Zelto
{
public:
    HwMonoflopSimulation(HwCallback& callback, const char* name) : Zelto(name), m_callback(callback) {}
    ~HwMonoflopSimulation() override { stop(); }

    void trigger(double seconds)
    {
        const std::lock_guard lock(m_mutex);
        m_interval = std::chrono::microseconds(toInteger<std::uint32_t>(seconds * 1e6));
        m_triggered = true;
        if (!std::exchange(m_busy, true)) {
            wait();
            start(0);
        }
    }

private:
    bool threadStart() override
    {
        std::unique_lock lock(m_mutex);
        // A trigger that arrives while the callback runs finds the thread still there, and gets its period here.
        while (m_triggered) {
            const auto interval = m_interval;
            lock.unlock();
            if (waitForStop(interval))
                return false;
            m_triggered = false;
            m_callback.callbackMethod(nullptr);
            lock.lock();
        }
        m_busy = false;
        return false;
    }

    HwCallback& m_callback;
    std::mutex m_mutex;
    std::chrono::microseconds m_interval{0};
    std::atomic<bool> m_triggered{false};
    bool m_busy = false;
};

HwMonoflop::HwMonoflop(IHwRepository* repository) : m_callbackObject(*this, repository)
{
    if (!repository)
        return;
    if (repository->isSimulation()) {
        m_simulation = std::make_unique<HwMonoflopSimulation>(m_callbackObject, "Monoflop Simulation");
    } else if ((m_timerAdministration = repository->getTimerAdministration(0))) {
        m_timerAdministration->installTimerAdministration();
        if ((m_timer = m_timerAdministration->allocTimerResource()))
            m_timerLifetime = m_timer->lifetime();
    }
}

HwMonoflop::~HwMonoflop()
{
    if (m_simulation)
        m_simulation->stop();
    if (HwTimer* borrowed = timer()) {
        // Stopped first, or an expiry could find no callback and be reported as unhandled.
        borrowed->stop();
        borrowed->setCallback(nullptr);
        m_timerAdministration->freeTimerResource(borrowed);
    }
}

void HwMonoflop::trigger(double seconds)
{
    if (m_simulation) {
        m_simulation->trigger(seconds);
    } else if (HwTimer* borrowed = timer()) {
        borrowed->setup(seconds);
        borrowed->start();
    }
}

void HwMonoflop::finishing()
{
    if (HwTimer* borrowed = timer())
        borrowed->stop();
    if (HwCallback* callback = m_callback)
        callback->callbackMethod(nullptr);
}

bool HwMonoflop::isRunning()
{
    return timer() && timer()->isRunning();
}

double HwMonoflop::remainingTime()
{
    return timer() ? timer()->remainingTime() : 0.0;
}

void HwMonoflop::setCallbackMethod(HwCallback* callback)
{
    m_callback = callback;
    if (HwTimer* borrowed = timer())
        borrowed->setCallback(&m_callbackObject);
}

} // namespace VqTolm
