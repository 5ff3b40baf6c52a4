#pragma once

#include <dresk/HwDatablock2Edition.h>

namespace VqTolm {

/// A block whose bytes are changed one at a time in the EEPROM. It carries a marker in place of a CRC.
class HwDatablockEventCount : public HwDatablock2Edition
{
public:
    HwDatablockEventCount();

    using HwDatablock2Edition::setData;
    /// Takes the image unchecked and marks it.
    bool setData(const std::uint8_t* bytes, std::uint32_t count) override;

    /// A position outside the image changes nothing. Always true.
    bool updateEventCountBlock(std::uint32_t position, char value)
    {
        return updateEventCountBlock(*this, position, value);
    }
    /// The same for a counter that is held as a plain block, as the store's are.
    static bool updateEventCountBlock(HwDatablock& block, std::uint32_t position, char value);

private:
    void mark();
};

} // namespace VqTolm
