#pragma once

#include <cstdint>

namespace VqTolm {

enum class HwEDigitalPort : std::uint32_t { UserOutput = 11, Diagnosis, Output, Input, FilterEnable };

/// A mask of lines within a port.
using HwEDigitalPortBit = std::uint32_t;

/// The digital ports of the interface board. Each has a mirror in software, which all port objects share.
class IHwDigiPort
{
public:
    virtual ~IHwDigiPort() = default;

    /// Change the mirror and write the port.
    virtual void Set(HwEDigitalPort port, HwEDigitalPortBit bits) = 0;
    virtual void Reset(HwEDigitalPort port, HwEDigitalPortBit bits) = 0;
    /// Changes only the mirror.
    virtual void SetValue(HwEDigitalPort port, std::uint32_t value) = 0;
    virtual bool Get(HwEDigitalPort port, HwEDigitalPortBit bits) = 0;
    /// Writes the mirror to the port.
    virtual void SetFullPort(HwEDigitalPort port) = 0;
    /// The mirror. That of the user output is first read from the board.
    virtual std::uint32_t GetFullPort(HwEDigitalPort port) = 0;
};

} // namespace VqTolm
