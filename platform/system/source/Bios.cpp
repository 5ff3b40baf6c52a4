/*
 * Reads the firmware version from the kernel's sysfs; an unreadable file gives an empty string.
 */
#include <platform/Bios.h>

#include <fstream>

namespace VqTolm::Platform {

std::string biosVersion()
{
    std::ifstream file("/sys/class/dmi/id/bios_version");
    std::string version;
    std::getline(file, version);
    return version;
}

} // namespace VqTolm::Platform
