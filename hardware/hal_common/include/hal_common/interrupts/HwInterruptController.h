#pragma once

#include <cstdint>

namespace VqTolm {

class IHwInterruptHandler;

/// A board that raises interrupts, 0 to 20.
enum class HwEInterruptDevice : std::int32_t {
    IfBoard = -1, ///< The interface board of whichever model is loaded.
    DacIf = 0,
    PelIfb = 12,
    Count = 21
};

/// The registry of the interrupt handlers, one for each device.
class HwInterruptController
{
public:
    virtual ~HwInterruptController() = default;

    /// Turns HwEInterruptDevice::IfBoard into the model's device.
    virtual HwEInterruptDevice adjIntDevice(HwEInterruptDevice device) = 0;
    virtual HwEInterruptDevice determineIfBoardInterruptDevice() = 0;
    virtual void installInterruptHandler(HwEInterruptDevice device) = 0;
    /// Installs the handler if need be. Null for a device that this layer cannot serve.
    virtual IHwInterruptHandler* getInterruptHandler(HwEInterruptDevice device) = 0;
    virtual void removeInterruptHandler(HwEInterruptDevice device) = 0;
    virtual bool isInterruptHanderInstalled(HwEInterruptDevice device) = 0;
};

} // namespace VqTolm
