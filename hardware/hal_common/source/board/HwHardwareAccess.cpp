/*
 * Sets up and tears down the access to one board window, and passes opening and closing on to the
 * driver. The constructor does not map; it prepares the map request and looks up the BAR's
 * physical address.
 */
#include <hal_common/board/HwHardwareAccess.h>

#include <hal/IHwRepository.h>
#include <hal_common/board/HwDriverAccess.h>
#include <platform/RegisterWindow.h>

namespace VqTolm {

// getPciId reads m_repository, so that member has to be declared before m_mapRequest.
HwHardwareAccess::HwHardwareAccess(HwEDeviceType deviceType, std::uint32_t instance, HwDriverAccess* driver,
                                   std::uint32_t bar, IHwRepository* repository)
    : m_repository(repository), m_driver(driver), m_deviceType(deviceType), m_instance(instance),
      m_simulated(repository && repository->isSimulation()), m_mapRequest{HwHardwareAccess::getPciId(deviceType), bar}
{
    PCI_COMMON_CONFIG config{};
    // The subtraction limits bar so that firstBarWord + bar stays inside the array.
    if (driver && driver->getPciConfigSpace(&config) && bar < std::size(config.words) - config.firstBarWord)
        m_barPhysicalAddress = config.words[config.firstBarWord + bar];
}

HwHardwareAccess::~HwHardwareAccess()
{
    // The driver must still exist here, as unmapping may send it a request.
    HwHardwareAccess::unmapPciSpace();
}

int HwHardwareAccess::OpenHwDriver()
{
    return m_driver ? m_driver->createDriverInstance() : 0;
}

int HwHardwareAccess::CloseHwDriver()
{
    return m_driver ? m_driver->deleteDriverInstance() : 0;
}

} // namespace VqTolm
