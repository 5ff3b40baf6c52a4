/*
 * Moves EEPROM bytes through an SPI controller one at a time, with reads, writes and addresses all
 * going through the same exchange step.
 */
#include <hal_common/eeprom/HwSpiEepromInterface.h>

namespace VqTolm {

HwSpiEepromInterface::HwSpiEepromInterface(HwSpiController& controller, HwESpiDevice device, std::uint8_t addressBits)
    : m_controller(controller), m_device(device), m_addressBits(addressBits)
{}

void HwSpiEepromInterface::readEepromData(std::uint8_t* buffer, std::uint32_t count)
{
    std::generate_n(buffer, count, [this] {
        // The zero is a filler: its clocks shift the chip's next byte in, which readByte then
        // fetches.
        exchange(0);
        return m_controller.readByte();
    });
}

void HwSpiEepromInterface::writeAddress(std::uint32_t address)
{
    // With any other address width nothing is sent.
    if (m_addressBits != eepromAddressBits && m_addressBits != flashAddressBits)
        return;
    for (const std::uint8_t value : chipAddressBytes(address, m_addressBits))
        exchange(value);
}

void HwSpiEepromInterface::writeEepromData(const std::uint8_t* data, std::uint32_t count)
{
    std::for_each(data, data + count, [this](std::uint8_t value) { exchange(value); });
}

void HwSpiEepromInterface::exchange(std::uint8_t value)
{
    m_controller.writeByte(value);
    m_controller.shiftByte();
}

} // namespace VqTolm
