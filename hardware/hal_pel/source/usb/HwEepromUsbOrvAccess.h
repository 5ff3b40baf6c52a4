#pragma once

#include <hal_common/eeprom/HwEepromBaseDevice.h>

namespace VqTolm {

class HwORVAccess;

/// The multiplier's EEPROM as a chip that a datablock store can stand on. It cannot be written over USB.
class HwEepromUsbOrvAccess : public HwEepromBaseDevice
{
public:
    explicit HwEepromUsbOrvAccess(HwORVAccess* access);

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;

    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}
    std::uint8_t readStatusRegister() override { return 0; }
    void writeStatusRegister(std::uint8_t) override {}
    void setWriteProtection(HwEEepromBlockProtection) override {}
    void setClockFrequency(HwEEepromClock) override {}

private:
    HwORVAccess* m_access;
};

} // namespace VqTolm
