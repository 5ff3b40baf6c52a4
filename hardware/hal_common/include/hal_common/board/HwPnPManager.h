#pragma once

#include <dresk/HwObject.h>
#include <platform/PciSetup.h>

#include <vector>

namespace VqTolm {

/// Finds the generator's PCI boards, installs their kernel driver and enables them. The results are 0 or codes of
/// the layer's error table.
///
/// A board is named by its device type: 0 the DAC interface, from 1 the faders, from 5 the coders and 12 this
/// model's interface board. Boards of one kind are numbered in the order in which they were first seen.
class HwPnPManager : public HwObject
{
public:
    enum class Action { Disable = 0, Enable = 1, ScanOnly = 2, ReadStatus = 4 };

    static constexpr unsigned interfaceBoardType = 12;
    /// Any other PCI device. It is never acted on.
    static constexpr unsigned foreignType = 15;

    /// Until this has been called, enableDevice(), getDeviceStatus() and rescanPnPDevices() only return 0.
    int initialize();

    int findDevice(unsigned deviceType, Action action, Platform::PciDeviceStatus* status = nullptr);
    int enableDevice(unsigned deviceType);
    /// HalError::pnpDeviceStarted for a working device.
    int getDeviceStatus(unsigned deviceType);
    bool isDevicePresent(unsigned deviceType);
    int updateDriver(unsigned deviceType);
    /// True while an installation is still going on.
    bool waitNoPendingInstallEvents();
    int rescanPnPDevices();

    /// Installs, finds or enables a device whose driver does not open, and waits until it has started.
    bool recoverDevice(unsigned deviceType);

private:
    struct Device
    {
        std::string location;
        std::string name; ///< Empty for a foreign device.
        unsigned deviceType;
    };

    void waitForInstallation();

    std::vector<Device> m_devices;
    bool m_initialized = false;
};

} // namespace VqTolm
