#pragma once

namespace VqTolm {

class HwCallback;

/// A one-shot delay. The callback gets a null argument, on a thread of the layer.
class IHwMonoflop
{
public:
    /// Returns only when no callback is running, so the callback itself must not destroy the monoflop.
    virtual ~IHwMonoflop() = default;

    virtual void trigger(double seconds) = 0;
    /// Ends the period and calls the callback.
    virtual void finishing() = 0;
    virtual bool isRunning() = 0;
    /// In seconds.
    virtual double remainingTime() = 0;
    /// The callback stays the caller's.
    virtual void setCallbackMethod(HwCallback* callback) = 0;
};

} // namespace VqTolm
