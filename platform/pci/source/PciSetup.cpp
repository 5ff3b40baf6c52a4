/*
 * Answers status queries from the device's folder under /sys and refuses every change.
 */
#include <platform/PciSetup.h>

#include <unistd.h>

namespace VqTolm::Platform {

namespace {

class SystemPciSetup : public PciSetup
{
public:
    std::optional<PciDeviceStatus> status(const std::string& location) override
    {
        const std::string folder = "/sys/bus/pci/devices/" + location;
        if (access(folder.c_str(), F_OK) != 0)
            return std::nullopt;
        PciDeviceStatus status;
        // The `driver` entry exists while a driver is bound to the device, and both flags follow
        // from it. The other three are not looked up here and stay false.
        status.started = status.driverLoaded = access((folder + "/driver").c_str(), F_OK) == 0;
        return status;
    }

    bool setEnabled(const std::string&, bool) override { return false; }
    bool installDriver(const std::string&, const std::string&) override { return false; }
    bool isInstalling() override { return false; }
    bool rescan() override { return false; }
};

} // namespace

Replaceable<PciSetup>& pciSetup()
{
    static SystemPciSetup standard;
    static Replaceable<PciSetup> part(standard);
    return part;
}

} // namespace VqTolm::Platform
