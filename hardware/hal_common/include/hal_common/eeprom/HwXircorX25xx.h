#pragma once

#include <hal_common/eeprom/HwEepromChipDriver.h>

namespace VqTolm {

/// An SPI EEPROM: any byte can be rewritten, and there is nothing to erase.
class HwXircorX25xx : public HwEepromChipDriver
{
public:
    HwXircorX25xx(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus);

    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) override;
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}
    void writeStatusRegister(std::uint8_t value) override;
    /// The boards use no protection levels: the chip's present one is written back.
    void setWriteProtection(HwEEepromBlockProtection) override { writeStatusRegister(readStatusRegister()); }

    void setWriteEnableLatch() { sendInstruction(WriteEnable); }
    void resetWriteEnableLatch() { sendInstruction(WriteDisable); }
};

} // namespace VqTolm
