#pragma once

#include "modulation/HwPelModRegisters.h"

namespace VqTolm {

/// The noise generator.
class HwPelModNoise : public virtual HwPelModRegisters
{
public:
    int getNgCntrl0(bool& flagA, bool& flagB, std::uint16_t& divider, std::uint16_t& number) override
    {
        return get(control0, bitA(flagA), bitB(flagB), dividerField(divider), numberField(number));
    }
    int setNgCntrl0(bool& flagA, bool& flagB, std::uint16_t& divider, std::uint16_t& number) override;
    int getNgCntrl1(std::uint16_t& value) override { return get(control1, controlByte(value)); }
    int setNgCntrl1(std::uint16_t& value) override { return set(control1, controlByte(value)); }
    int getNgCoef(int& coefficient, std::uint16_t& extension) override;
    int setNgCoef(int& coefficient, std::uint16_t& extension) override;

private:
    static constexpr ModRegister control0 = storedRegister(368);
    static constexpr ModField bitA = ModField::bit(0);
    static constexpr ModField bitB = ModField::bit(1);
    static constexpr ModField dividerField = ModField::bits(9, 2); ///< 0 stands for 256
    static constexpr ModField numberField = ModField::bits(14, 10).upTo(31);

    static constexpr ModRegister control1{370};
    static constexpr ModField controlByte = ModField::bits(7, 0).upTo(127);

    static constexpr ModRegister coefficientHigh{372};
    static constexpr ModRegister coefficientLow{374};
    static constexpr ModField lowBits = ModField::bits(1, 0).upTo(0x3FFFF); ///< with the limit of the whole coefficient
    static constexpr ModField extensionField = ModField::bits(4, 2).upTo(7);
};

} // namespace VqTolm
