/*
 * Busy-waits until the masked bits of a register become zero or nonzero, with an upper limit on
 * the number of reads. Both public methods share one loop and do nothing in a simulation or
 * without a window.
 */
#include <hal_common/board/HwHardwareAccess.h>

#include "board/HardwareAccessWords.h"

#include <common/Text.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>
#include <sostra/HwNameTables.h>

namespace VqTolm {

namespace {

const char* deviceTypeName(HwEDeviceType type)
{
    return static_cast<std::size_t>(type) < DeviceTypeString.size() ? DeviceTypeString[type] : "Unknown";
}

} // namespace

void HwHardwareAccess::pollZReg(std::uint32_t offset, std::uint32_t mask)
{
    if (!m_simulated && m_window)
        poll(offset, mask, true, "pollZReg");
}

// *value stays untouched when no polling takes place, so callers should set it beforehand.
void HwHardwareAccess::pollNZReg(std::uint32_t offset, std::uint32_t mask, std::uint32_t* value)
{
    if (!m_simulated && m_window)
        *value = poll(offset, mask, false, "pollNZReg");
}

std::uint32_t HwHardwareAccess::poll(std::uint32_t offset, std::uint32_t mask, bool untilZero, const char* operation)
{
    std::uint32_t reads = 0;
    std::uint32_t value = 0;
    // Reads through load, so polling leaves no trace lines. With mask 0x1 and untilZero false, a
    // value of 0x2 is read again and 0x3 ends the loop. It gives up after timeoutValue + 1 reads.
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

} // namespace VqTolm
