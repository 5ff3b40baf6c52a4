/*
 * Sets the polarity of the instrument and stop triggers by way of the interface board's interrupt
 * handler. The constructor looks the handler up once, and both setters work through that pointer.
 */
#include "board/HwInstrumentConnectorPel.h"

#include "interrupts/PelIfbInterruptSources.h"

#include <hal/IHwRepository.h>
#include <hal_common/interrupts/HwInterruptController.h>

namespace VqTolm {

HwInstrumentConnectorPel::HwInstrumentConnectorPel(IHwRepository& repository)
{
    // Without a controller at this point the handler stays null and both setters do nothing, even
    // if a controller is made later.
    if (HwInterruptController* controller = repository.getInterruptController())
        m_interruptHandler = controller->getInterruptHandler(HwEInterruptDevice::PelIfb);
}

void HwInstrumentConnectorPel::setInstrTriggerPolarity(HwEIntPolarity polarity)
{
    if (!m_interruptHandler)
        return;
    // Turning the polarity round looks like an edge, which must not trigger the instrument.
    const bool wasEnabled = m_interruptHandler->isInterruptEnabled(PelIfbInstrTrigger);
    m_interruptHandler->disableInterrupt(PelIfbInstrTrigger);
    m_interruptHandler->setInterruptPolarity(PelIfbInstrTrigger, polarity);
    // A trigger that was disabled before the call stays disabled.
    if (wasEnabled)
        m_interruptHandler->enableInterrupt(PelIfbInstrTrigger);
}

void HwInstrumentConnectorPel::setStopTriggerPolarity(HwEIntPolarity polarity)
{
    if (m_interruptHandler)
        m_interruptHandler->setInterruptPolarity(PelIfbStopTriggE, polarity);
}

} // namespace VqTolm
