/*
 * Lists PCI devices by reading the `vendor` and `device` files in each device's folder, and sorts
 * them since a directory has no order of its own.
 */
#include <platform/PciBus.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace VqTolm::Platform {

namespace {

bool readId(const std::filesystem::path& file, std::uint16_t& id)
{
    std::ifstream stream(file);
    // Hexadecimal input accepts the 0x prefix: "0x104c" gives 0x104C. A number above 0xFFFF fails
    // like a missing file.
    return static_cast<bool>(stream >> std::hex >> id);
}

class SystemPciBus : public PciBus
{
public:
    std::vector<PciDevice> devices() override { return readPciDevices("/sys/bus/pci/devices"); }
};

} // namespace

Replaceable<PciBus>& pciBus()
{
    static SystemPciBus systemBus;
    static Replaceable<PciBus> bus(systemBus);
    return bus;
}

std::vector<PciDevice> readPciDevices(const std::string& folder)
{
    std::vector<PciDevice> devices;
    std::error_code error;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        PciDevice device;
        device.location = entry->path().filename();
        if (readId(entry->path() / "vendor", device.vendorId) && readId(entry->path() / "device", device.deviceId))
            devices.push_back(std::move(device));
    }
    std::sort(devices.begin(), devices.end(),
              [](const PciDevice& left, const PciDevice& right) { return left.location < right.location; });
    return devices;
}

} // namespace VqTolm::Platform
