#pragma once

#include <cstdint>

namespace VqTolm {

class HwSerialBusInterface;

/// The registers in one window of a PCI board. Offsets count bytes, and each access has exactly its width. While the
/// window is not mapped, reads give 0 and writes are lost. Nothing is locked.
///
/// A window ends with the layer's exit, so objects that live longer ask the repository for it at each use.
class IHwHardwareAccess
{
public:
    virtual ~IHwHardwareAccess() = default;

    /// 0 or HalError::pciMappingFailed.
    virtual int mapPciSpace() = 0;
    /// 1 when the driver refused or the window was simulated, else 0. The window is gone either way.
    virtual int unmapPciSpace() = 0;

    virtual void writeReg(std::uint32_t offset, std::uint32_t value) = 0;
    virtual void readReg(std::uint32_t offset, std::uint32_t* value) = 0;
    /// Writes whole words: `byteCount` is rounded up.
    virtual void writeMemory(std::uint32_t offset, const std::uint32_t* data, std::uint32_t byteCount) = 0;
    virtual void readMemory(std::uint32_t offset, std::uint32_t* data, std::uint32_t byteCount) = 0;
    virtual void writeWord(std::uint32_t offset, std::uint16_t value) = 0;
    virtual void writeByte(std::uint32_t offset, std::uint8_t value) = 0;
    virtual void readWord(std::uint32_t offset, std::uint16_t* value) = 0;
    virtual void readByte(std::uint32_t offset, std::uint8_t* value) = 0;

    /// Read until the masked bits are all zero, or not all zero. A time-out is signalled to the error manager.
    virtual void pollZReg(std::uint32_t offset, std::uint32_t mask) = 0;
    virtual void pollNZReg(std::uint32_t offset, std::uint32_t mask, std::uint32_t* value) = 0;

    /// The address by which the platform knows the window; 0 while it is not mapped.
    virtual std::uint64_t getVirtualBaseAddress() = 0;
    virtual void setVirtualBaseAddress(std::uint64_t address) = 0;

    /// Appends every 32-bit access to the trace file.
    virtual void EnablePciTrace(bool on) = 0;
    virtual void SetPciTraceFileName(const char* path) = 0;
    virtual const char* GetPciTraceFileName() = 0;

    virtual int createSerialBusControllerInstance() = 0;
    /// Returns the number of references left.
    virtual std::uint32_t deleteSerialBusControllerInstance() = 0;
    virtual HwSerialBusInterface* getSerialBusControllerInstance() = 0;

    /// readReg() for use in expressions.
    std::uint32_t registerValue(std::uint32_t offset)
    {
        std::uint32_t value = 0;
        readReg(offset, &value);
        return value;
    }

    /// Reads the register and writes it back with `bits` set or cleared.
    void changeBits(std::uint32_t offset, std::uint32_t bits, bool set)
    {
        const std::uint32_t value = registerValue(offset);
        writeReg(offset, set ? value | bits : value & ~bits);
    }
};

} // namespace VqTolm
