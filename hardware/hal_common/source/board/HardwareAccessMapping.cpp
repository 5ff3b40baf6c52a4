/*
 * Gives a board its register window and decides which PCI ids and, in a simulation, which window
 * size belong to its device type. On hardware the driver maps the window and returns its address;
 * in a simulation plain memory takes its place. Both end up behind the same window pointer, and
 * mapping again keeps the window that is there.
 */
#include <hal_common/board/HwHardwareAccess.h>

#include "board/HardwareAccessWords.h"

#include <hal/IHwRepository.h>
#include <hal/PciVendor.h>
#include <hal_common/board/HwDriverAccess.h>
#include <hal_common/repository/HalErrors.h>
#include <platform/RegisterWindow.h>

namespace VqTolm {

using Platform::PciRequest;

namespace {

// Ties an inclusive range of device types to PCI ids; otherFamily 0 means that there is no
// alternative device id.
struct BoardIdentity
{
    std::uint32_t firstType;
    std::uint32_t lastType;
    PCI_DEVICE ids;
    std::uint32_t otherFamily = 0; ///< The family whose board has `otherDeviceId` instead.
    std::uint16_t otherDeviceId = 0;
};

// Type 1 gives 0x7313 on family 8 and 0x1311 on other families. The ranges do not overlap, so the
// order of the rows does not matter.
constexpr BoardIdentity boardIdentities[] = {
    {0, 2, {instrumentVendorId, 0x1311}, 8, 0x7313},
    {3, 7, {instrumentVendorId, 0x1312}, 2048, 0x1411},
    {10, 12, {0x104C, 0xA106}},
    {13, 16, {instrumentVendorId, 0x1321}},
    {19, 19, {instrumentVendorId, 0x1329}},
    {20, 20, {instrumentVendorId, 0x1351}},
    {23, 23, {instrumentVendorId, 0x1314}},
};

struct SimulatedWindow
{
    std::uint32_t type;
    std::uint32_t bytes;
    const char* name; ///< The instance number is appended.
};

constexpr SimulatedWindow simulatedWindows[] = {
    {0, 0x100000, "DACIF_BAR0"},        {1, 4100, "DACIF_BAR1"},
    {3, 8196, "UNICOD_BAR0"},           {4, 0x100000, "UNICOD_BAR1"},
    {5, 0x100000, "UNICOD_BAR2"},       {6, 0x400000, "UNICOD_BAR3"},
    {7, 0x400000, "UNICOD_BAR4"},       {10, 0x400000, "FADER_BAR0"},
    {11, 0x800000, "FADER_BAR1"},       {12, 16, "FADER_BAR2"},
    {13, 0x80000, "ZEP_SFB_BAR0"},      {16, 2304, "ZEP_PAF_BAR0"},
    {19, 0x440000, "HOBIF_BOARD_BAR0"}, {20, 14364, "PELIF_BOARD_BAR0"},
};

} // namespace

int HwHardwareAccess::mapPciSpace()
{
    if (m_window)
        return 0;
    if (m_simulated) {
        std::uint32_t size = 0;
        QString name;
        mapPciSpaceSimulation(size, name);
        m_simulatedWindow = std::make_unique<Platform::MemoryWindow>(size);
        m_window = m_simulatedWindow.get();
    } else if (std::uint32_t address = 0;
               m_driver && fetchRecord(m_driver->getDriverHandle(), PciRequest::MapWindow, m_mapRequest, address)) {
        setVirtualBaseAddress(address);
    }
    return m_window ? 0 : HalError::pciMappingFailed;
}

int HwHardwareAccess::unmapPciSpace()
{
    if (!m_window)
        return 0;
    // The request needs the window's address, so it is sent before the pointer is cleared. The
    // window is given up even if the driver refuses.
    const bool unmapped = !m_simulated && m_driver &&
                          sendRequest(m_driver->getDriverHandle(), PciRequest::UnmapWindow, m_window->address());
    m_window = nullptr;
    m_simulatedWindow.reset();
    return unmapped ? 0 : 1;
}

std::uint64_t HwHardwareAccess::getVirtualBaseAddress()
{
    return m_window ? m_window->address() : 0;
}

void HwHardwareAccess::setVirtualBaseAddress(std::uint64_t address)
{
    m_window = Platform::RegisterWindow::at(address);
}

void HwHardwareAccess::mapPciSpaceSimulation(std::uint32_t& size, QString& name)
{
    // Types missing from the table, such as 2, get a window of a single word.
    size = wordBytes;
    name = "DEFAULT_BAR";
    for (const SimulatedWindow& window : simulatedWindows) {
        if (HwEDeviceType{window.type} == m_deviceType) {
            size = window.bytes;
            name = window.name + QString::number(m_instance);
        }
    }
}

PCI_DEVICE HwHardwareAccess::getPciId(HwEDeviceType deviceType)
{
    const std::uint32_t family = m_repository ? m_repository->getDeviceFamily() : 0;
    const auto type = static_cast<std::uint32_t>(deviceType);
    for (const BoardIdentity& board : boardIdentities) {
        if (type < board.firstType || type > board.lastType)
            continue;
        // The zero test matters without a repository: family 0 would otherwise equal an unused
        // otherFamily and yield device id 0.
        const bool isOther = board.otherFamily != 0 && family == board.otherFamily;
        return {board.ids.vendorId, isOther ? board.otherDeviceId : board.ids.deviceId};
    }
    // Reached by types in no range, such as 8 or 17.
    return {0xFFFF, 0xFFFF};
}

} // namespace VqTolm
