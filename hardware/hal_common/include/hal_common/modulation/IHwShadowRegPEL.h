#pragma once

#include <cstdint>

namespace VqTolm {

/// Copies of the modulation board's control registers, which are never read back. The copies start at 0, whatever
/// the board holds. Writes go through the bus writer, so a list-mode recording captures them.
class IHwShadowRegPEL
{
public:
    virtual void writeShadowReg(std::uint16_t address, std::uint16_t value) = 0;
    /// A register without a copy is read from the board.
    virtual void readShadowReg(std::uint16_t address, std::uint16_t* value) = 0;

    virtual ~IHwShadowRegPEL() = default;
};

} // namespace VqTolm
