/*
 * Maps the connector's four fixed polarity calls onto two private setters that take the polarity
 * as an argument, so the order in which a polarity is changed is written once per trigger.
 */
#pragma once

#include <hal_common/board/IHwInstrumentConnector.h>
#include <hal_common/interrupts/IHwInterruptHandler.h>

namespace VqTolm {

class IHwRepository;

class HwInstrumentConnectorPel : public IHwInstrumentConnector
{
public:
    explicit HwInstrumentConnectorPel(IHwRepository& repository);

    void setInstrTriggerPolarity0() override { setInstrTriggerPolarity(HwEIntPolarity::Polarity0); }
    void setInstrTriggerPolarity1() override { setInstrTriggerPolarity(HwEIntPolarity::Polarity1); }
    void setStopTriggerPolarity1() override { setStopTriggerPolarity(HwEIntPolarity::Polarity1); }
    void setStopTriggerPolarity0() override { setStopTriggerPolarity(HwEIntPolarity::Polarity0); }

private:
    void setInstrTriggerPolarity(HwEIntPolarity polarity);
    void setStopTriggerPolarity(HwEIntPolarity polarity);

    // Set in the constructor or left null; this class never deletes it.
    IHwInterruptHandler* m_interruptHandler = nullptr;
};

} // namespace VqTolm
