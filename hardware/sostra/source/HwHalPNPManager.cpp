#include "HwHalPNPManager.h"

#include <platform/PciBus.h>

#include <algorithm>

namespace VqTolm {

bool HwHalPNPManager::findPciDevice(std::uint16_t deviceId, std::uint16_t vendorId) const
{
    if (m_scanFree)
        return false;
    const std::vector<Platform::PciDevice> devices = Platform::pciBus()->devices();
    return std::any_of(devices.begin(), devices.end(), [&](const Platform::PciDevice& device) {
        return device.deviceId == deviceId && device.vendorId == vendorId;
    });
}

} // namespace VqTolm
