#pragma once

#include <hal/HwEnumerations.h>
#include <hal_common/eeprom/HwEepromBaseInterface.h>
#include <hal_common/eeprom/UnfinishedWrites.h>

namespace VqTolm {

class HwSerialBusInterface;

/// The serial bus selects the chip for one transfer only, so this collects the steps of a transaction and sends them
/// together. Without a bus, writes do nothing and reads give zeros.
class HwSerialBusEepromInterface : public HwEepromBaseInterface
{
public:
    HwSerialBusEepromInterface(HwSerialBusInterface* bus, HwESerialBusDevice device, HwESerialBusSubDevice subDevice,
                               std::uint16_t addressBits);

    void readEepromData(std::uint8_t* buffer, std::uint32_t count) override;
    bool allDataWritten() override;
    void resetChipSeelect() override {}
    void setChipSelect() override;
    void setClockFrequency(HwEEepromClock) override {}
    void writeAddress(std::uint32_t address) override;
    void writeEepromData(const std::uint8_t* data, std::uint32_t count) override;
    void writeInstruction(std::uint8_t instruction, bool immediate, bool singleByte, bool addressFollows) override;
    void Lock() override {}
    void Unlock() override {}
    /// Without a bus nothing is written, so nothing can be going on.
    bool writeMayBeGoingOn() override;
    void setWriteMayBeGoingOn(bool mayBe) override;

private:
    using Words = std::vector<std::uint16_t>;

    static unsigned getPath(HwESerialBusDevice device);
    UnfinishedWrites::Chip chip() const;
    Bytes instructionAndAddress() const;
    void sendBytes(const Bytes& bytes);
    void sendInByteMode(const Words& words);
    Bytes exchange(const Bytes& transmit, std::uint32_t byteCount);

    HwSerialBusInterface* m_bus;
    HwESerialBusDevice m_device;
    HwESerialBusSubDevice m_subDevice;
    std::uint16_t m_addressBits;
    unsigned m_path;
    std::uint32_t m_address = 0;
    std::uint8_t m_instruction = 0;
    bool m_singleByte = false;
    bool m_addressFollows = false;
};

} // namespace VqTolm
