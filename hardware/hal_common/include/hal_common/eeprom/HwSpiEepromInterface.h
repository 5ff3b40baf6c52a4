#pragma once

#include <hal_common/eeprom/HwEepromBaseInterface.h>
#include <hal_common/eeprom/HwSpiController.h>

namespace VqTolm {

/// Passes each step of a transaction to an SPI controller.
class HwSpiEepromInterface : public HwEepromBaseInterface
{
public:
    HwSpiEepromInterface(HwSpiController& controller, HwESpiDevice device, std::uint8_t addressBits);

    void readEepromData(std::uint8_t* buffer, std::uint32_t count) override;
    bool allDataWritten() override { return true; }
    void resetChipSeelect() override { m_controller.resetChipSelect(); }
    void setChipSelect() override { m_controller.setChipSelect(m_device); }
    void setClockFrequency(HwEEepromClock clock) override { m_controller.setClockFrequency(clock); }
    void writeAddress(std::uint32_t address) override;
    void writeEepromData(const std::uint8_t* data, std::uint32_t count) override;
    void writeInstruction(std::uint8_t instruction, bool, bool, bool) override { exchange(instruction); }
    void Lock() override { m_controller.lock(); }
    void Unlock() override { m_controller.unlock(); }
    bool writeMayBeGoingOn() override { return m_controller.unfinishedWrites().mayBeWriting(chip()); }
    void setWriteMayBeGoingOn(bool mayBe) override { m_controller.unfinishedWrites().setMayBeWriting(chip(), mayBe); }

private:
    UnfinishedWrites::Chip chip() const { return {static_cast<std::uint32_t>(m_device), 0}; }
    void exchange(std::uint8_t value);

    HwSpiController& m_controller;
    HwESpiDevice m_device;
    std::uint8_t m_addressBits;
};

} // namespace VqTolm
