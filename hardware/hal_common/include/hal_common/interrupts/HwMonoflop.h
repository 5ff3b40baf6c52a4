#pragma once

#include <dresk/HwObject.h>
#include <hal_common/interrupts/HwCallbackBase.h>
#include <hal_common/interrupts/IHwMonoflop.h>

#include <atomic>
#include <memory>

namespace VqTolm {

class HwMonoflopSimulation;
class HwTimer;
class HwTimerAdministration;

/// Passes the end of a period on to the monoflop.
class HwMonoflopCallbackClass : public HwCallbackBase
{
public:
    HwMonoflopCallbackClass(IHwMonoflop& monoflop, IHwRepository* repository)
        : HwCallbackBase(repository, HwEInterruptDevice::IfBoard), m_monoflop(monoflop)
    {}

    void callbackMethod(void*) override { m_monoflop.finishing(); }

private:
    IHwMonoflop& m_monoflop;
};

/// Borrows a timer of the interface board for its life, or in simulation has a thread. When all timers are lent
/// out it has none, and never fires.
class HwMonoflop : public IHwMonoflop, private HwObject
{
public:
    explicit HwMonoflop(IHwRepository* repository);
    ~HwMonoflop() override;

    void trigger(double seconds) override;
    void finishing() override;
    bool isRunning() override;
    double remainingTime() override;
    void setCallbackMethod(HwCallback* callback) override;

private:
    HwTimer* timer() const { return m_timerLifetime.expired() ? nullptr : m_timer; }

    HwMonoflopCallbackClass m_callbackObject;
    std::atomic<HwCallback*> m_callback{nullptr};
    HwTimerAdministration* m_timerAdministration = nullptr;
    HwTimer* m_timer = nullptr;
    std::weak_ptr<const void> m_timerLifetime;
    std::unique_ptr<HwMonoflopSimulation> m_simulation;
};

} // namespace VqTolm
