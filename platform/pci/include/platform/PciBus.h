#pragma once

#include <platform/Replaceable.h>

#include <cstdint>
#include <string>
#include <vector>

namespace VqTolm::Platform {

struct PciDevice
{
    std::uint16_t vendorId = 0;
    std::uint16_t deviceId = 0;
    std::string location; ///< domain:bus:device.function, as in "0000:03:00.0"
};

class PciBus
{
public:
    virtual ~PciBus() = default;

    /// The devices that are present now, ordered by location. Empty when the system does not tell.
    virtual std::vector<PciDevice> devices() = 0;
};

Replaceable<PciBus>& pciBus();

/// The devices in a folder that is laid out like /sys/bus/pci/devices.
std::vector<PciDevice> readPciDevices(const std::string& folder);

} // namespace VqTolm::Platform
