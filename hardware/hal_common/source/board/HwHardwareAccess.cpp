#include <hal_common/board/HwHardwareAccess.h>

#include <common/Text.h>
#include <hal/IHwRepository.h>
#include <hal/PciVendor.h>
#include <hal_common/board/HwDriverAccess.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>
#include <platform/RegisterWindow.h>
#include <sostra/HwNameTables.h>

#include <fstream>

namespace VqTolm {

using Platform::PciRequest;

namespace {

constexpr std::size_t traceFileNameLimit = 260;
constexpr unsigned wordBytes = 4;

struct BoardIdentity
{
    std::uint32_t firstType;
    std::uint32_t lastType;
    PCI_DEVICE ids;
    std::uint32_t otherFamily = 0; ///< The family whose board has `otherDeviceId` instead.
    std::uint16_t otherDeviceId = 0;
};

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

const char* deviceTypeName(HwEDeviceType type)
{
    return static_cast<std::size_t>(type) < DeviceTypeString.size() ? DeviceTypeString[type] : "Unknown";
}

} // namespace

HwHardwareAccess::HwHardwareAccess(HwEDeviceType deviceType, std::uint32_t instance, HwDriverAccess* driver,
                                   std::uint32_t bar, IHwRepository* repository)
    : m_repository(repository), m_driver(driver), m_deviceType(deviceType), m_instance(instance),
      m_simulated(repository && repository->isSimulation()), m_mapRequest{HwHardwareAccess::getPciId(deviceType), bar}
{
    PCI_COMMON_CONFIG config{};
    if (driver && driver->getPciConfigSpace(&config) && bar < std::size(config.words) - config.firstBarWord)
        m_barPhysicalAddress = config.words[config.firstBarWord + bar];
}

HwHardwareAccess::~HwHardwareAccess()
{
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
    const bool unmapped = !m_simulated && m_driver &&
                          sendRequest(m_driver->getDriverHandle(), PciRequest::UnmapWindow, m_window->address());
    m_window = nullptr;
    m_simulatedWindow.reset();
    return unmapped ? 0 : 1;
}

void HwHardwareAccess::writeReg(std::uint32_t offset, std::uint32_t value)
{
    if (m_traceEnabled)
        traceRegister("WRITING:", offset, value);
    store(offset, wordBytes, value);
}

void HwHardwareAccess::readReg(std::uint32_t offset, std::uint32_t* value)
{
    *value = load(offset, wordBytes);
    if (m_traceEnabled)
        traceRegister("READING:", offset, *value);
}

void HwHardwareAccess::writeMemory(std::uint32_t offset, const std::uint32_t* data, std::uint32_t byteCount)
{
    if (m_traceEnabled)
        traceBlock("WRITING:", offset, data, byteCount);
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes)
        store(offset + done, wordBytes, data[done / wordBytes]);
}

void HwHardwareAccess::readMemory(std::uint32_t offset, std::uint32_t* data, std::uint32_t byteCount)
{
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes) {
        const std::uint32_t word = load(offset + done, wordBytes);
        std::memcpy(data + done / wordBytes, &word, std::min(wordBytes, byteCount - done));
    }
    if (m_traceEnabled)
        traceBlock("READING:", offset, data, byteCount);
}

void HwHardwareAccess::writeWord(std::uint32_t offset, std::uint16_t value)
{
    store(offset, sizeof value, value);
}

void HwHardwareAccess::writeByte(std::uint32_t offset, std::uint8_t value)
{
    store(offset, sizeof value, value);
}

void HwHardwareAccess::readWord(std::uint32_t offset, std::uint16_t* value)
{
    *value = static_cast<std::uint16_t>(load(offset, sizeof *value));
}

void HwHardwareAccess::readByte(std::uint32_t offset, std::uint8_t* value)
{
    *value = static_cast<std::uint8_t>(load(offset, sizeof *value));
}

void HwHardwareAccess::pollZReg(std::uint32_t offset, std::uint32_t mask)
{
    if (!m_simulated && m_window)
        poll(offset, mask, true, "pollZReg");
}

void HwHardwareAccess::pollNZReg(std::uint32_t offset, std::uint32_t mask, std::uint32_t* value)
{
    if (!m_simulated && m_window)
        *value = poll(offset, mask, false, "pollNZReg");
}

std::uint64_t HwHardwareAccess::getVirtualBaseAddress()
{
    return m_window ? m_window->address() : 0;
}

void HwHardwareAccess::setVirtualBaseAddress(std::uint64_t address)
{
    m_window = Platform::RegisterWindow::at(address);
}

void HwHardwareAccess::SetPciTraceFileName(const char* path)
{
    if (path && std::strlen(path) < traceFileNameLimit)
        m_traceFileName = path;
}

void HwHardwareAccess::mapPciSpaceSimulation(std::uint32_t& size, QString& name)
{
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
        const bool isOther = board.otherFamily != 0 && family == board.otherFamily;
        return {board.ids.vendorId, isOther ? board.otherDeviceId : board.ids.deviceId};
    }
    return {0xFFFF, 0xFFFF};
}

std::uint32_t HwHardwareAccess::load(std::uint32_t offset, unsigned width)
{
    return m_window ? m_window->load(offset, width) : 0;
}

void HwHardwareAccess::store(std::uint32_t offset, unsigned width, std::uint32_t value)
{
    if (m_window)
        m_window->store(offset, width, value);
}

std::uint32_t HwHardwareAccess::poll(std::uint32_t offset, std::uint32_t mask, bool untilZero, const char* operation)
{
    std::uint32_t reads = 0;
    std::uint32_t value = 0;
    do {
        ++reads;
        value = load(offset, wordBytes);
    } while (((value & mask) == 0) != untilZero && reads <= timeoutValue);

    if (reads > timeoutValue) {
        tracePrintf(*this, HwProtocolTypeHardwareAccess, HwProtocolLevelError, "%s%s(): Timeout Value reached!",
                    __FILE_NAME__, operation);
        const std::string text = formatText("Timeout value reached while polling register %u with mask %u on %s ! "
                                            "The system hangs in mehtod %s!",
                                            offset, mask, deviceTypeName(m_deviceType), operation);
        Pirrel().signal(HalError::timeout, text.c_str());
    }
    return value;
}

void HwHardwareAccess::traceRegister(const char* direction, std::uint32_t offset, std::uint32_t value)
{
    const unsigned long long address = getVirtualBaseAddress() + offset;
    appendToTrace(formatText("%s     ADDR: 0x%llx     DATA: 0x%x\n", direction, address, value));
}

void HwHardwareAccess::traceBlock(const char* direction, std::uint32_t offset, const std::uint32_t* data,
                                  std::uint32_t byteCount)
{
    std::string lines;
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes) {
        const unsigned long long address = getVirtualBaseAddress() + offset + done;
        const std::uint32_t word = data[done / wordBytes];
        if (done == 0)
            lines += formatText("%s     ADDR: 0x%08llx   SIZE: 0x%08x   DATA: 0x%08x\n", direction, address, byteCount,
                                word);
        else
            lines += formatText("             ADDR: 0x%08llx                  DATA: 0x%08x\n", address, word);
    }
    appendToTrace(lines);
}

void HwHardwareAccess::appendToTrace(const std::string& text) const
{
    std::ofstream(m_traceFileName, std::ios::app) << text;
}

} // namespace VqTolm
