#pragma once

#include <platform/Replaceable.h>

#include <optional>
#include <string>

namespace VqTolm::Platform {

struct PciDeviceStatus
{
    bool started = false;
    bool driverLoaded = false;
    bool disabled = false;
    bool hasProblem = false;
    bool driverReportsProblem = false;
};

/// The system's management of PCI devices, which are named by their PciDevice::location. On Linux that is the
/// administrator's business: the status can be read, and every change is refused.
class PciSetup
{
public:
    virtual ~PciSetup() = default;

    /// Nothing for a device that is not there.
    virtual std::optional<PciDeviceStatus> status(const std::string& location) = 0;
    /// False also when the change would only take effect after a restart.
    virtual bool setEnabled(const std::string& location, bool enabled) = 0;
    /// `driverFile` is the name of the driver's description among those that the system keeps.
    virtual bool installDriver(const std::string& hardwareId, const std::string& driverFile) = 0;
    virtual bool isInstalling() = 0;
    /// Looks for devices that have appeared.
    virtual bool rescan() = 0;
};

Replaceable<PciSetup>& pciSetup();

} // namespace VqTolm::Platform
