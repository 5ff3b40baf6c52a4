#pragma once

#include <hal_common/interrupts/HwCallback.h>
#include <hal_common/interrupts/HwInterruptController.h>

namespace VqTolm {

class IHwRepository;

/// The callback of a source that nobody handles: it reports the interrupt and switches the source off.
class HwCallbackBase : public HwCallback
{
public:
    HwCallbackBase(IHwRepository* repository, HwEInterruptDevice device);

    void callbackMethod(void* argument) override { defaultCallback(argument); }
    virtual void defaultCallback(void* argument);

private:
    HwInterruptController* controller() const;

    IHwRepository* m_repository;
    HwEInterruptDevice m_device;
};

} // namespace VqTolm
