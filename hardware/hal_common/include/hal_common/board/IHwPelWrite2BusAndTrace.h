#pragma once

#include <cstdint>

namespace VqTolm {

/// The one path for the writes that a list-mode recording must capture. With `write` an operation reaches the
/// hardware; while the recorder is recording it is recorded, whatever `write` says. The results are 0.
class IHwPelWrite2BusAndTrace
{
public:
    /// The `device` of the interface board's registers.
    static constexpr unsigned interfaceBoard = 2;

    virtual ~IHwPelWrite2BusAndTrace() = default;

    /// To the multiplier. Its reply is discarded, and nothing is recorded.
    virtual int write2Usb(unsigned device, const void* data, unsigned size) = 0;
    virtual int write2Bus32(unsigned device, unsigned reg, std::uint64_t value, bool write) = 0;
    virtual int write2Bus16(unsigned device, unsigned reg, std::uint16_t value, bool write) = 0;
    /// To the register at byte address `reg` of slot 0 to 4. `mode` goes only into the recorded word.
    virtual int write2Fifo(int fifoIndex, unsigned reg, std::uint16_t value, unsigned mode, bool write) = 0;
    virtual int write2SerialBus(unsigned device, unsigned subAddress, const std::uint16_t* data, unsigned byteCount,
                                bool write) = 0;
    /// Queues a delay in the FIFO. True when the value had to be limited.
    virtual bool writeScaledWord(unsigned device, double value, bool write) = 0;
    virtual int readFifoBlock(int fifoIndex, unsigned reg, void* buffer, unsigned byteCount) = 0;
    /// `size` is at most 8 bytes.
    virtual int write2Bus(unsigned device, unsigned reg, std::uint64_t value, unsigned size, bool write) = 0;
    virtual int readReg(unsigned device, unsigned reg, std::uint32_t* value) = 0;
    virtual void setTraceSwitch() = 0;
    virtual void clearTraceSwitch() = 0;
};

} // namespace VqTolm
