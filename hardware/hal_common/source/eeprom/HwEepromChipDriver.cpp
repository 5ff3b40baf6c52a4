/*
 * Talks to an SPI EEPROM by framing each instruction between chip select and its reset. A write
 * may be left running: endWrite() then only sets a flag, and the next array read polls the status
 * register until the chip is free before it sends its own instruction. All waiting goes through
 * poll(), which gives up after a fixed number of passes and does not wait at all in a simulation.
 */
#include <hal_common/eeprom/HwEepromChipDriver.h>

#include <hal/IHwRepository.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>
#include <sostra/HwNameTables.h>

namespace VqTolm {

HwEepromChipDriver::HwEepromChipDriver(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus,
                                       const char* sourceFile)
    : m_bus(std::move(bus)), m_sourceFile(sourceFile), m_simulation(repository && repository->isSimulation())
{}

std::uint32_t HwEepromChipDriver::bytesInPage(std::uint32_t address, std::uint32_t count, std::uint32_t pageSize)
{
    // With pages of 256 bytes, 20 bytes at address 250 give 6, which fill the page; the remaining
    // 14 at 256 then fit in one piece. The page size must not be 0.
    return std::min(count, pageSize - address % pageSize);
}

void HwEepromChipDriver::select()
{
    m_bus->setClockFrequency(m_clock);
    m_bus->setChipSelect();
}

void HwEepromChipDriver::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    // Held from the wait to the end of the transfer. The helpers below take no lock themselves.
    const BusLock lock(*m_bus);
    // A chip that is busy writing does not serve array reads. The wait selects the chip for its
    // own status reads, so it has to end before select().
    awaitUnfinishedWrite();
    select();
    m_bus->writeInstruction(Read, false, false, false);
    m_bus->writeAddress(address);
    m_bus->readEepromData(buffer, count);
    m_bus->resetChipSeelect();
}

std::uint8_t HwEepromChipDriver::readStatusRegister()
{
    poll("readStatusRegister", "finishing the last transmission to", [this] { return m_bus->allDataWritten(); });
    std::uint8_t status = 0;
    select();
    m_bus->writeInstruction(ReadStatus, false, true, true);
    m_bus->readEepromData(&status, 1);
    m_bus->resetChipSeelect();
    return status;
}

void HwEepromChipDriver::sendInstruction(Instruction instruction)
{
    select();
    m_bus->writeInstruction(instruction, true, true, true);
    m_bus->resetChipSeelect();
}

void HwEepromChipDriver::sendAddressed(Instruction instruction, std::uint32_t address)
{
    select();
    m_bus->writeInstruction(instruction, false, false, true);
    m_bus->writeAddress(address);
    m_bus->resetChipSeelect();
}

// The bytes must lie within one page, as bytesInPage() cuts them: an SPI EEPROM wraps round to the
// start of the page instead of going on into the next. Nothing here splits them.
void HwEepromChipDriver::sendPage(std::uint32_t address, const std::uint8_t* data, std::uint32_t count)
{
    select();
    m_bus->writeInstruction(Write, false, false, false);
    m_bus->writeAddress(address);
    m_bus->writeEepromData(data, count);
    m_bus->resetChipSeelect();
}

void HwEepromChipDriver::sendStatus(std::uint8_t value)
{
    select();
    m_bus->writeInstruction(WriteStatus, false, true, true);
    m_bus->writeEepromData(&value, 1);
    m_bus->resetChipSeelect();
}

void HwEepromChipDriver::pollWriteInProcess()
{
    // A time-out leaves the chip busy, so a write that did not wait is still waited for.
    if (poll("pollWriteInProcess", "finishing the last write request on",
             [this] { return (readStatusRegister() & statusWriteInProgress) == 0; }))
        setWriteMayBeGoingOn(false);
}

void HwEepromChipDriver::endWrite(bool wait)
{
    if (wait)
        pollWriteInProcess();
    else
        setWriteMayBeGoingOn(true);
}

void HwEepromChipDriver::awaitUnfinishedWrite()
{
    if (writeMayBeGoingOn())
        pollWriteInProcess();
}

// The limit counts passes, not time, so how long it lasts depends on how long the condition takes.
// In a simulation the condition is never called, and pollWriteInProcess() clears its flag without
// a status read.
bool HwEepromChipDriver::poll(const char* operation, const char* awaited, const std::function<bool()>& condition)
{
    if (m_simulation)
        return true;
    for (unsigned pass = 0; pass < timeoutValue; ++pass) {
        if (condition())
            return true;
    }
    m_failureReported = true;
    if (chkdbg(HwProtocolTypeSpi, HwProtocolLevelError))
        dbgout(QString::asprintf("%s%s(): Timeout Value reached!", m_sourceFile, operation));
    Pirrel().signal(HalError::timeout,
                    QString::asprintf("Timeout value reached while waiting for %s the spi eeprom. The data won't be "
                                      "written to the eeprom correctly! The firmware hangs in the mehtod %s()!",
                                      awaited, operation));
    return false;
}

} // namespace VqTolm
