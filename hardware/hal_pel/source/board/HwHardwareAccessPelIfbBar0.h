#pragma once

#include <hal_common/board/HwHardwareAccess.h>

namespace VqTolm {

class HwJtagInterface;

/// BAR0 of the interface board, and the controllers on that board. Each controller exists once in the process and
/// is counted; a get operation counts a reference only when it has to make the controller.
class HwHardwareAccessPelIfbBar0 : public HwHardwareAccess
{
public:
    HwHardwareAccessPelIfbBar0(IHwRepository* repository, HwEDeviceType deviceType, std::uint32_t instance,
                               HwDriverAccess* driver, std::uint32_t bar)
        : HwHardwareAccess(deviceType, instance, driver, bar, repository)
    {}

    int createSerialBusControllerInstance() override;
    std::uint32_t deleteSerialBusControllerInstance() override;
    HwSerialBusInterface* getSerialBusControllerInstance() override;

    int createJtagControllerInstance();
    std::uint32_t deleteJtagControllerInstance();
    HwJtagInterface* getJtagControllerInstance();

    int createTimerAdministration() override;
    std::uint32_t deleteTimerAdministration() override;
    HwTimerAdministration* getTimerAdministration() override;

    /// Drops every reference to every controller.
    void deleteAllControllers();
};

} // namespace VqTolm
