/*
 * Writes an EEPROM in pieces that stay within its 32-byte pages, each with its own latch cycle,
 * under one bus lock.
 */
#include <hal_common/eeprom/HwXircorX25xx.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t pageSize = 32;

} // namespace

HwXircorX25xx::HwXircorX25xx(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus)
    : HwEepromChipDriver(repository, std::move(bus), "HwXircorX25xx.cpp")
{}

void HwXircorX25xx::writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait)
{
    const BusLock lock(*m_bus);
    for (std::uint32_t done = 0; done < count;) {
        // From address 30, 40 bytes go out as 2, 32 and 6.
        const std::uint32_t chunk = bytesInPage(address + done, count - done, pageSize);
        // Without `wait` the page before may still be in progress, and a busy chip ignores the
        // latch instruction.
        pollWriteInProcess();
        setWriteEnableLatch();
        sendPage(address + done, data + done, chunk);
        endWrite(wait);
        resetWriteEnableLatch();
        done += chunk;
    }
}

void HwXircorX25xx::writeStatusRegister(std::uint8_t value)
{
    setWriteEnableLatch();
    sendStatus(value);
    pollWriteInProcess();
    resetWriteEnableLatch();
}

} // namespace VqTolm
