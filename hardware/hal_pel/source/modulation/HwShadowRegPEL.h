/*
 * Declares a register store with two parallel arrays, one of addresses and one of their last
 * written values.
 */
#pragma once

#include "modulation/HwPelModint.h"

#include <hal_common/modulation/IHwShadowRegPEL.h>

#include <array>

namespace VqTolm {

class IHwPelWrite2BusAndTrace;

class HwShadowRegPEL : public IHwShadowRegPEL
{
public:
    /// `slot` is where reads go. Writes always go to the modulation board.
    HwShadowRegPEL(IHwRepository& repository, std::uint16_t slot);

    void writeShadowReg(std::uint16_t address, std::uint16_t value) override;
    void readShadowReg(std::uint16_t address, std::uint16_t* value) override;

private:
    // The count must match the list: surplus entries would be 0 and make register 0 a shadowed
    // one. The list is not sorted.
    static constexpr std::array<std::uint16_t, 14> shadowedAddresses{22,  42,  44,  46,  48,  128, 192,
                                                                     248, 250, 276, 306, 352, 346, 368};

    std::uint16_t* findCopy(std::uint16_t address);

    // Reads give 0 until the first write.
    std::array<std::uint16_t, shadowedAddresses.size()> m_ausShadow{};
    HwPelModint m_modint;
    IHwPelWrite2BusAndTrace* m_pWriter;
};

} // namespace VqTolm
