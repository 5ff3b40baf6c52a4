#pragma once

#include <platform/PciBus.h>

#include <utility>

namespace VqTolm::Testing {

/// While it lives, these are the PCI devices of the PC. Its user links PlatformPci.
class ListedPciBus : public Platform::PciBus
{
public:
    explicit ListedPciBus(std::vector<Platform::PciDevice> devices = {}) : m_devices(std::move(devices)) {}

    std::vector<Platform::PciDevice> devices() override { return m_devices; }

private:
    std::vector<Platform::PciDevice> m_devices;
    Platform::Replacement<Platform::PciBus> m_replacement{Platform::pciBus(), *this};
};

} // namespace VqTolm::Testing
