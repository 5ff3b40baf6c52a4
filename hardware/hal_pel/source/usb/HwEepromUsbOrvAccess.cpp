#include "usb/HwEepromUsbOrvAccess.h"

#include "usb/HwORVAccess.h"

#include <common/Bytes.h>
#include <dresk/HwDatablockIdent.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

constexpr std::uint16_t identityId = 2;
constexpr std::uint32_t identitySize = 44;

/// The store reads the first block three times: its first word, its header, and the whole of it.
bool mayBeIdentity(const std::uint8_t* data, std::uint32_t size)
{
    switch (size) {
    case 4: return data[0] == identityId;
    case 8:
        return readField<std::uint16_t>(data, size, 0) == identityId ||
               readField<std::uint16_t>(data, size, 2) == identitySize;
    case identitySize: return HwDatablockIdent().setData(data, size);
    default: return true;
    }
}

} // namespace

HwEepromUsbOrvAccess::HwEepromUsbOrvAccess(HwORVAccess* access) : m_access(access)
{
    TAVUtility::traceMessage("HwEepromUsbOrvAccess::HwEepromUsbOrvAccess(): begin - constructor HwEepromUsbOrvAccess");
    TAVUtility::traceMessage("HwEepromUsbOrvAccess::HwEepromUsbOrvAccess(): end - constructor HwEepromUsbOrvAccess");
}

void HwEepromUsbOrvAccess::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    if (!m_access)
        return;
    m_access->readEeprom(address, buffer, count, OrvCommand::readEepromFirstArea);
    if (address == 0 && !mayBeIdentity(buffer, count))
        m_access->readEeprom(address, buffer, count, OrvCommand::readEepromSecondArea);
}

} // namespace VqTolm
