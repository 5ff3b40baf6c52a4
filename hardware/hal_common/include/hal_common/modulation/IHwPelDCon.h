#pragma once

#include <cstdint>

namespace VqTolm {

/// Picks one multiplexer chip in bits 5-3.
enum class HwEDiagMuxEnableCodes : std::uint32_t { Off = 0 };

/// The down converter's diagnosis multiplexer, and images of its registers 0, 2, 4 and 6.
class IHwPelDCon
{
public:
    virtual bool activateMux(HwEDiagMuxEnableCodes code, std::uint8_t channel) = 0;
    virtual bool deactivateMux() = 0;
    /// Addresses above 7 share the image of register 0.
    virtual void getHWBits(std::uint32_t address, std::uint16_t& value) const = 0;
    virtual void setHWBits(std::uint32_t address, std::uint16_t value) = 0;

    virtual ~IHwPelDCon() = default;
};

} // namespace VqTolm
