#pragma once

#include <cstdint>

namespace VqTolm {

/// A channel through the interface board's command FIFO to the 16-bit registers of one of eight board slots.
///
/// An `address` counts bytes; the Direct operations take the register index, address / 2. All channels share one
/// recursive lock. The Direct operations expect the caller to hold it, the others take it themselves.
/// Accesses fail while the board is not booted, and after waiting 10 ms for the FIFO.
class IHwModFifoBase
{
public:
    /// The mode field of the command words that this layer sends.
    static constexpr std::uint8_t standardMode = 3;

    virtual ~IHwModFifoBase() = default;

    virtual bool WriteDirect(std::uint8_t index, std::uint16_t data) = 0;
    virtual bool WriteDirectDelay(std::uint32_t count) = 0;
    /// Queues a delay.
    virtual bool Write(std::uint32_t count) = 0;
    virtual bool Write(std::uint32_t address, std::uint16_t data) = 0;
    virtual bool ReadDirect(std::uint8_t index, std::uint16_t* data) = 0;
    virtual bool Read(std::uint32_t address, std::uint16_t* data) = 0;

    // Consecutive registers, up to the first failure. An odd count of bytes is rounded up.
    virtual bool ReadBlockDirect(std::uint8_t index, void* buffer, std::uint32_t bytes) = 0;
    virtual bool ReadBlock(std::uint32_t address, void* buffer, std::uint32_t bytes) = 0;
    virtual bool WriteBlockDirect(std::uint8_t index, const void* buffer, std::uint32_t bytes) = 0;
    virtual bool WriteBlock(std::uint32_t address, const void* buffer, std::uint32_t bytes) = 0;

    /// False, with nothing changed, for a slot above 7.
    virtual bool selectSlot(std::uint16_t slot, std::uint8_t mode) = 0;
    /// As the newest channel of the process found it.
    virtual bool isBooted() = 0;
    virtual bool isFifoEmpty() = 0;
    /// 0, or HalError::timeout once an access of this channel has timed out.
    virtual int getError() = 0;

    virtual void lockFifo() = 0;
    virtual void unlockFifo() = 0;
    /// Keeps the lock for this thread, whose lock and unlock calls on this channel then do nothing.
    virtual void setEternalLock() = 0;
    virtual void unsetEternalLock() = 0;
};

/// Holds the FIFO for a scope.
class HwModFifoLock
{
public:
    explicit HwModFifoLock(IHwModFifoBase& fifo) : m_fifo(fifo) { m_fifo.lockFifo(); }
    ~HwModFifoLock() { m_fifo.unlockFifo(); }

    HwModFifoLock(const HwModFifoLock&) = delete;
    HwModFifoLock& operator=(const HwModFifoLock&) = delete;

private:
    IHwModFifoBase& m_fifo;
};

constexpr std::uint8_t modRegisterIndex(std::uint32_t address)
{
    return static_cast<std::uint8_t>(address >> 1);
}

/// The command word that writes a register.
constexpr std::uint32_t modFifoWriteWord(std::uint32_t mode, std::uint32_t slot, std::uint8_t index, std::uint16_t data)
{
    return (mode << 30) + (slot << 24) + (std::uint32_t{index} << 16) + data;
}

/// The command word that makes the FIFO pause.
constexpr std::uint32_t modFifoDelayWord(std::uint32_t mode, std::uint32_t count)
{
    constexpr std::uint32_t maxCount = 0xFFFFF;
    return (mode << 30) + (1u << 27) + (count < maxCount ? count : maxCount);
}

} // namespace VqTolm
