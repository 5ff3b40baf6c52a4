/*
 * Builds the request packets for the multiplier and tells which of them it answers. Both kinds of
 * request start with two 16-bit words, the command first, and OrvChannel relies on isAnswered() to
 * count the replies still owed.
 */
#include "usb/OrvPackets.h"

#include <hal/IHwOrvIfc.h>

namespace VqTolm::OrvPackets {

namespace {

constexpr std::size_t headerSize = 4;

// Not the length of what follows, but what multipliers in the field are sent.
constexpr std::uint16_t eepromLengthWord = 0x0118;

} // namespace

Bytes commandRequest(std::uint16_t command, const void* payload, std::uint16_t size)
{
    Bytes request(headerSize + size);
    writeField(request, 0, command);
    writeField(request, sizeof command, size);
    // Without a payload the packet keeps its length, and its size word still says size.
    if (payload)
        std::copy_n(static_cast<const std::uint8_t*>(payload), size, request.begin() + headerSize);
    return request;
}

Bytes eepromRequest(std::uint16_t command, std::uint32_t address, std::uint32_t wholeBlocks, std::uint32_t index,
                    std::uint32_t length)
{
    Bytes request;
    appendField(request, command);
    appendField(request, eepromLengthWord);
    for (const std::uint32_t word : {address, wholeBlocks, index, length})
        appendField(request, word);
    return request;
}

bool isAnswered(const Bytes& request)
{
    // A command that is answered but not listed here would leave its reply uncounted, and a later
    // exchange could take that reply for its own.
    switch (readField<std::uint16_t>(request, 0)) {
    case OrvCommand::readEepromFirstArea:
    case OrvCommand::readEepromSecondArea:
    case OrvCommand::setDac:
    case OrvCommand::firmwareBlock:
    case OrvCommand::bootloaderBlock:
    case OrvCommand::readFirmwareVersion:
    case OrvCommand::readBootloaderVersion:
    case OrvCommand::readSwitchPosition: return true;
    default: return false;
    }
}

} // namespace VqTolm::OrvPackets
