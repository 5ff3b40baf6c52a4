#pragma once

#include <hal_common/eeprom/HwVariantEepromBase.h>

namespace VqTolm {

class HwSpiController;

/// Knows which chip each board of this model has, and how it is reached. A store with a chip reads it at once.
class HwVariantEepromPEL : public HwVariantEepromBase
{
public:
    /// Only the microwave interface, which also stands for the motherboard, is found this way.
    HwVariantEepromPEL(IHwRepository* repository, HwEDeviceBoard board);
    /// The access is borrowed. Only the multiplier's EEPROM is read at once.
    HwVariantEepromPEL(IHwRepository* repository, HwEDeviceBoard board, IHwEepromAccess* access);
    HwVariantEepromPEL(IHwRepository* repository, HwESerialBusDevice device, HwESerialBusSubDevice subDevice);
    /// Without an SPI controller the store has no chip.
    HwVariantEepromPEL(IHwRepository* repository, HwESpiDevice device, unsigned controller, unsigned instance);

private:
    void useSerialBusChip(HwESerialBusDevice device, HwESerialBusSubDevice subDevice);
    void useMotherboardChip(HwSpiController& controller);
    void readChip(const char* kind, int number);
};

} // namespace VqTolm
