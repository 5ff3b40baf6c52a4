#pragma once

namespace VqTolm {

/// The trigger inputs of the instrument connector.
class IHwInstrumentConnector
{
public:
    virtual void setInstrTriggerPolarity0() = 0;
    virtual void setInstrTriggerPolarity1() = 0;
    virtual void setStopTriggerPolarity1() = 0;
    virtual void setStopTriggerPolarity0() = 0;

    virtual ~IHwInstrumentConnector() = default;
};

} // namespace VqTolm
