#pragma once

#include <cstdint>

namespace VqTolm {

/// The register fields of the modulation board's FPGA. An accessor returns 0 on success.
class IHwPelMod
{
public:
    virtual int getPrgIntStatus(std::uint32_t& bits) = 0;
    virtual int getPrgIntCurrentState(std::uint32_t& bits) = 0;
    virtual int getPrgIntMask(std::uint32_t& bits) = 0;
    virtual int getPrgIntLevel(std::uint16_t& bits) = 0;
    virtual int setPrgIntMask(std::uint32_t& bits) = 0;
    virtual int setPrgIntReset(std::uint32_t& bits) = 0;
    virtual int setRfMarkerAmpl(std::uint16_t& amplitude) = 0;

    virtual ~IHwPelMod() = default;
};

} // namespace VqTolm
