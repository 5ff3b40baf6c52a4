#pragma once

#include <dresk/HwObject.h>
#include <hal_common/eeprom/HwEepromBaseInterface.h>

#include <functional>
#include <memory>
#include <utility>

namespace VqTolm {

class IHwRepository;

/// The command set that SPI EEPROMs and serial flashes share.
class HwEepromChipDriver : public HwEepromBaseDevice, public HwObject
{
public:
    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;
    std::uint8_t readStatusRegister() override;
    void setClockFrequency(HwEEepromClock clock) override { m_clock = clock; }
    /// A poll that timed out.
    bool takeReportedFailure() override { return std::exchange(m_failureReported, false); }

    void pollWriteInProcess();

protected:
    enum Instruction : std::uint8_t {
        WriteStatus = 0x01,
        Write = 0x02,
        Read = 0x03,
        WriteDisable = 0x04,
        ReadStatus = 0x05,
        WriteEnable = 0x06,
        BulkErase = 0xC7,
        SectorErase = 0xD8
    };

    static constexpr std::uint8_t statusWriteInProgress = 0x01;
    static constexpr std::uint8_t statusWriteEnabled = 0x02;

    /// Keeps other users off the bus for an operation of several transactions.
    class BusLock
    {
    public:
        explicit BusLock(HwEepromBaseInterface& bus) : m_bus(bus) { m_bus.Lock(); }
        ~BusLock() { m_bus.Unlock(); }
        BusLock(const BusLock&) = delete;
        BusLock& operator=(const BusLock&) = delete;

    private:
        HwEepromBaseInterface& m_bus;
    };

    /// `sourceFile` names the driver in traces.
    HwEepromChipDriver(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus, const char* sourceFile);

    /// How many of `count` bytes at the address lie in its page.
    static std::uint32_t bytesInPage(std::uint32_t address, std::uint32_t count, std::uint32_t pageSize);

    // One transaction each.
    void sendInstruction(Instruction instruction);
    void sendAddressed(Instruction instruction, std::uint32_t address);
    void sendPage(std::uint32_t address, const std::uint8_t* data, std::uint32_t count);
    void sendStatus(std::uint8_t value);

    /// After a write instruction: waits for the chip to finish, or else remembers that it may still be busy.
    void endWrite(bool wait);
    /// Waits for a write that did not wait, if the chip may still be busy with it: a busy chip answers a read with FF
    /// and ignores a write enable.
    void awaitUnfinishedWrite();

    /// Signals a timeout and returns false when the condition never comes true. In simulation nothing is waited for.
    bool poll(const char* operation, const char* awaited, const std::function<bool()>& condition);

    /// The chip's, which its bus keeps, so that a driver that a store has just made knows what another one left.
    virtual bool writeMayBeGoingOn() { return m_bus->writeMayBeGoingOn(); }
    virtual void setWriteMayBeGoingOn(bool mayBe) { m_bus->setWriteMayBeGoingOn(mayBe); }

    const std::unique_ptr<HwEepromBaseInterface> m_bus;

private:
    void select();

    const char* const m_sourceFile;
    const bool m_simulation;
    HwEEepromClock m_clock = HwEEepromClock::Default;
    bool m_failureReported = false;
};

} // namespace VqTolm
