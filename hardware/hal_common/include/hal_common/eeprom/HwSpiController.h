#pragma once

#include <hal/HwEnumerations.h>
#include <hal_common/eeprom/HwEepromBaseDevice.h>
#include <hal_common/eeprom/UnfinishedWrites.h>

namespace VqTolm {

/// An SPI master that exchanges single bytes. The PEL model has none.
class HwSpiController
{
public:
    virtual ~HwSpiController() = default;

    /// Sends the byte of writeByte() and receives the one of readByte().
    virtual void shiftByte() = 0;
    virtual std::uint8_t readByte() = 0;
    virtual void setClockFrequency(HwEEepromClock clock) = 0;
    virtual void setChipSelect(HwESpiDevice device) = 0;
    virtual void resetChipSelect() = 0;
    virtual void writeByte(std::uint8_t value) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// Of the chips that it selects, by device.
    UnfinishedWrites& unfinishedWrites() { return m_unfinishedWrites; }

private:
    UnfinishedWrites m_unfinishedWrites;
};

/// A chip on an SPI master that takes whole messages.
class ISpiDevice
{
public:
    virtual ~ISpiDevice() = default;

    virtual void write(const std::uint8_t* bytes, std::uint32_t count) = 0;
    /// `receive` gets the last bytes of the exchange.
    virtual void transfer(const std::uint8_t* transmit, std::uint32_t transmitCount, std::uint8_t* receive,
                          std::uint32_t receiveCount) = 0;
    virtual std::uint32_t getTransferBufferSize() = 0;
    virtual std::uint32_t getMaxReadSize() = 0;

    /// Of its one chip, which is UnfinishedWrites::Chip() there.
    UnfinishedWrites& unfinishedWrites() { return m_unfinishedWrites; }

private:
    UnfinishedWrites m_unfinishedWrites;
};

class HwSpiEeprom
{
public:
    virtual ~HwSpiEeprom() = default;
};

} // namespace VqTolm
