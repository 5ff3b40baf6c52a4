#pragma once

#include <hal_common/eeprom/IHwEepromAccess.h>

namespace VqTolm {

/// The clock setting that a chip driver hands to its bus.
enum class HwEEepromClock : std::uint32_t { Default = 7 };

enum class HwEEepromBlockProtection : std::uint32_t { None = 0 };

/// A memory chip with a status register.
class HwEepromBaseDevice : public IHwEepromAccess
{
public:
    virtual std::uint8_t readStatusRegister() = 0;
    virtual void writeStatusRegister(std::uint8_t value) = 0;
    virtual void setWriteProtection(HwEEepromBlockProtection level) = 0;
    virtual void setClockFrequency(HwEEepromClock clock) = 0;
};

} // namespace VqTolm
