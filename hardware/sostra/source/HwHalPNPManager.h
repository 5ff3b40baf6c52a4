#pragma once

#include <sostra/HwHalObject.h>

#include <cstdint>

namespace VqTolm {

/// Tells whether a PCI board is present in this PC.
class HwHalPNPManager : public HwHalObject
{
public:
    /// A scan-free manager, for simulation, finds nothing.
    explicit HwHalPNPManager(bool scanFree) : m_scanFree(scanFree) {}

    bool findPciDevice(std::uint16_t deviceId, std::uint16_t vendorId) const;

private:
    bool m_scanFree;
};

} // namespace VqTolm
