#pragma once

#include <sostra/HwHalObject.h>

#include <memory>

namespace VqTolm {

class HwCallback;

/// A one-shot timer of the interface board. A simulated one repeats until it is stopped.
class HwTimer : public HwHalObject
{
public:
    virtual void start() = 0;
    /// The timer's own callback may call this.
    virtual void stop() = 0;
    /// Limited to between 250 us and 120 s. A running timer starts again.
    virtual void setup(double seconds) = 0;
    /// The callback stays the caller's. Null takes it away again.
    virtual void setCallback(HwCallback* callback) = 0;
    /// In seconds.
    virtual double remainingTime() = 0;
    virtual bool isRunning() = 0;
    virtual bool isEventOccurred() = 0;
    /// 1 to 3.
    virtual unsigned getTimerId() = 0;
    /// Whether the source is that of any timer.
    virtual bool isIntSourceOfTimer(unsigned source) = 0;

    /// Expires with the timer. The layer's exit ends all timers, lent out or not.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
};

/// Owns the timers and lends them out. Callers on several threads take turns.
class HwTimerAdministration
{
public:
    virtual ~HwTimerAdministration() = default;

    /// Null when all are lent out.
    virtual HwTimer* allocTimerResource() = 0;
    /// Also stops the timer.
    virtual void freeTimerResource(HwTimer* timer) = 0;
    virtual bool isTimerResourceFree() = 0;
    virtual void installTimerAdministration() = 0;
    virtual void removeTimerAdministration() = 0;
    virtual bool isTimerAdministrationInstalled() = 0;

protected:
    virtual std::unique_ptr<HwTimer> getHwTimerInstance(unsigned id) = 0;
    virtual unsigned getNumberOfTimers() = 0;
};

} // namespace VqTolm
