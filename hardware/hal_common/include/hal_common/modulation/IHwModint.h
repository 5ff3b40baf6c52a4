#pragma once

#include <cstdint>

namespace VqTolm {

/// The registers of one board slot behind the FIFO. Each access holds the FIFO and first waits until it has emptied.
///
/// An `address` counts bytes, an `index` is address / 2. A 32-bit value is two registers, the low half first.
/// In simulation every access succeeds, and reads give 0.
class IHwModint
{
public:
    virtual ~IHwModint() = default;

    virtual bool isBooted() = 0;
    /// HalError::fpgaBootFailed while the board is not booted, else the channel's error.
    virtual int getError() = 0;
    /// Gives up after 10 ms.
    virtual bool waitForEmptyFifo() = 0;

    virtual bool readRegDirect(std::uint8_t index, std::uint32_t* value) = 0;
    virtual bool readRegDirect(std::uint8_t index, std::uint16_t* value) = 0;
    virtual bool readReg(std::uint32_t address, std::uint32_t* value) = 0;
    virtual bool readReg(std::uint32_t address, std::uint16_t* value) = 0;
    virtual bool writeRegDirect(std::uint8_t index, const std::uint32_t* value) = 0;
    virtual bool writeRegDirect(std::uint8_t index, const std::uint16_t* value) = 0;
    virtual bool writeReg(std::uint32_t address, const std::uint32_t* value) = 0;
    virtual bool writeReg(std::uint32_t address, const std::uint16_t* value) = 0;

    /// Keeps other threads off the FIFO across several accesses.
    virtual void setEternalLock() = 0;
    virtual void unsetEternalLock() = 0;
};

} // namespace VqTolm
