#pragma once

#include <hal_common/eeprom/HwEepromChipDriver.h>

namespace VqTolm {

class ISpiDevice;

/// A serial flash of 1 MiB: writing only clears bits, so a sector has to be erased before it is written.
class HwEepromM25P80 : public HwEepromChipDriver
{
public:
    static constexpr std::uint32_t chipSize = 0x100000;
    static constexpr std::uint32_t sectorSize = 0x10000;

    HwEepromM25P80(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus);
    /// The device is borrowed. On this path there is no bulk erase and the status cannot be written.
    HwEepromM25P80(IHwRepository* repository, ISpiDevice* device);

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;
    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) override;
    void sectorErase(std::uint32_t address) override;
    void bulkErase() override;
    std::uint8_t readStatusRegister() override;
    void writeStatusRegister(std::uint8_t value) override;
    void setWriteProtection(HwEEepromBlockProtection) override {}

    void setWriteEnableLatch();
    void resetWriteEnableLatch();

protected:
    bool writeMayBeGoingOn() override;
    void setWriteMayBeGoingOn(bool mayBe) override;

private:
    static Bytes messageOf(Instruction instruction, std::uint32_t address);
    void writeToDevice(const Bytes& message);

    ISpiDevice* m_device = nullptr; ///< In place of the bus.
};

} // namespace VqTolm
