#include <hal_common/interrupts/HwCallbackBase.h>

#include <hal/IHwRepository.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>

#include <cstdio>

namespace VqTolm {

HwCallbackBase::HwCallbackBase(IHwRepository* repository, HwEInterruptDevice device)
    : m_repository(repository), m_device(device)
{
    if (HwInterruptController* interrupts = controller()) {
        interrupts->determineIfBoardInterruptDevice();
        m_device = interrupts->adjIntDevice(device);
    }
}

void HwCallbackBase::defaultCallback(void* argument)
{
    if (!argument)
        return;
    const std::uint32_t source = *static_cast<const std::uint32_t*>(argument);
    std::printf("Unhandled interrupt 0x%x (%u )\n", source, source);
    HwInterruptController* interrupts = controller();
    if (IHwInterruptHandler* handler = interrupts ? interrupts->getInterruptHandler(m_device) : nullptr)
        handler->disableInterrupt(source);
    Pirrel().signal(HalError::unhandledInterrupt, QString("Interrupt (0x%1 ) isn't handled by any callback function. "
                                                          "Per default the interrupt will be disabled!")
                                                      .arg(source, 0, 16));
}

HwInterruptController* HwCallbackBase::controller() const
{
    return m_repository ? m_repository->getInterruptController() : nullptr;
}

} // namespace VqTolm
