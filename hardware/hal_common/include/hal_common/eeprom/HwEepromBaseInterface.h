#pragma once

#include <common/Bytes.h>
#include <hal_common/eeprom/HwEepromBaseDevice.h>

namespace VqTolm {

constexpr std::uint8_t eepromAddressBits = 16;
constexpr std::uint8_t flashAddressBits = 24;

/// An address as the chip takes it, high byte first: three bytes for a flash, otherwise two.
inline Bytes chipAddressBytes(std::uint32_t address, unsigned addressBits)
{
    Bytes bytes;
    for (int shift = addressBits == flashAddressBits ? 16 : 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(address >> shift));
    return bytes;
}

/// The bus between a chip driver and its chip. A transaction is: setChipSelect(), writeInstruction(), perhaps
/// writeAddress(), perhaps one read or write of data, resetChipSeelect().
class HwEepromBaseInterface
{
public:
    virtual ~HwEepromBaseInterface() = default;

    virtual void readEepromData(std::uint8_t* buffer, std::uint32_t count) = 0;
    virtual bool allDataWritten() = 0;
    virtual void resetChipSeelect() = 0;
    virtual void setChipSelect() = 0;
    virtual void setClockFrequency(HwEEepromClock clock) = 0;
    virtual void writeAddress(std::uint32_t address) = 0;
    virtual void writeEepromData(const std::uint8_t* data, std::uint32_t count) = 0;
    /// The flags tell a bus that sends whole transactions which step is the last: the instruction itself (`immediate`),
    /// one data byte without an address (`singleByte`), or the address (`addressFollows`).
    virtual void writeInstruction(std::uint8_t instruction, bool immediate, bool singleByte, bool addressFollows) = 0;
    /// Around an operation of several transactions.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    /// Whether the chip may still be busy with a write that did not wait for it. This is the chip's state, which the
    /// bus keeps (see UnfinishedWrites), so that every driver of the chip sees it.
    virtual bool writeMayBeGoingOn() = 0;
    virtual void setWriteMayBeGoingOn(bool mayBe) = 0;
};

} // namespace VqTolm
