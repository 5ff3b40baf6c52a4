/*
 * Drives a flash chip over one of two routes: through an SPI device when m_device is set,
 * otherwise through the bus interface and the base class. Each operation picks its route first,
 * since a driver built for a device has no bus to lock. A change to the chip sets the write enable
 * latch, sends its instruction and then deals with the chip's busy time. On the device route the
 * latch step first waits for a write still going on, which lets a page write return early.
 */
#include <hal_common/eeprom/HwEepromM25P80.h>

#include <hal_common/eeprom/HwSpiController.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t pageSize = 256;
/// A whole page would not fit the serial bus's transmit FIFO.
constexpr std::uint32_t bytesPerWrite = pageSize / 2;
/// Instruction and address.
constexpr std::uint32_t headerSize = 4;

} // namespace

HwEepromM25P80::HwEepromM25P80(IHwRepository* repository, std::unique_ptr<HwEepromBaseInterface> bus)
    : HwEepromChipDriver(repository, std::move(bus), "HwEepromM25P80.cpp")
{
    TAVUtility::traceMessage("HwEepromM25P80::HwEepromM25P80(): begin - constructor HwEepromM25P80");
    TAVUtility::traceMessage("HwEepromM25P80::HwEepromM25P80(): end - constructor HwEepromM25P80");
}

// Hands the base a null bus, so m_bus must not be dereferenced once m_device is set.
HwEepromM25P80::HwEepromM25P80(IHwRepository* repository, ISpiDevice* device)
    : HwEepromM25P80(repository, std::unique_ptr<HwEepromBaseInterface>())
{
    m_device = device;
}

Bytes HwEepromM25P80::messageOf(Instruction instruction, std::uint32_t address)
{
    // The address goes out behind the instruction, and both together must come to headerSize
    // bytes, because the callers size their transfers by that constant.
    Bytes message = chipAddressBytes(address, flashAddressBits);
    message.insert(message.begin(), instruction);
    return message;
}

void HwEepromM25P80::writeToDevice(const Bytes& message)
{
    m_device->write(message.data(), static_cast<std::uint32_t>(message.size()));
}

bool HwEepromM25P80::writeMayBeGoingOn()
{
    // On the device route the note is kept with the device, not in this driver. The setter below
    // has to use the same place and the same empty key, or a pending write would be missed.
    return m_device ? m_device->unfinishedWrites().mayBeWriting({}) : HwEepromChipDriver::writeMayBeGoingOn();
}

void HwEepromM25P80::setWriteMayBeGoingOn(bool mayBe)
{
    if (m_device)
        m_device->unfinishedWrites().setMayBeWriting({}, mayBe);
    else
        HwEepromChipDriver::setWriteMayBeGoingOn(mayBe);
}

void HwEepromM25P80::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    if (!m_device) {
        HwEepromChipDriver::readMemoryArray(address, buffer, count);
        return;
    }
    awaitUnfinishedWrite();
    for (std::uint32_t done = 0; done < count;) {
        const std::uint32_t chunk = std::min(count - done, m_device->getMaxReadSize());
        Bytes message = messageOf(Read, address + done);
        // SPI receives only while it sends, so the message is padded with zeros that clock the
        // data out. With a largest read of 100, a request for 250 bytes runs as 100, 100 and 50,
        // each with its own address.
        message.resize(headerSize + chunk);
        m_device->transfer(message.data(), headerSize + chunk, buffer + done, chunk);
        done += chunk;
    }
}

void HwEepromM25P80::writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait)
{
    if (!m_device) {
        // Held across the whole loop, so that latch, page and poll of one piece stay together.
        // Each piece is polled to its end here, whatever `wait` says.
        const BusLock lock(*m_bus);
        for (std::uint32_t done = 0; done < count;) {
            const std::uint32_t chunk = bytesInPage(address + done, count - done, bytesPerWrite);
            setWriteEnableLatch();
            sendPage(address + done, data + done, chunk);
            pollWriteInProcess();
            done += chunk;
        }
        return;
    }
    for (std::uint32_t done = 0; done < count;) {
        // At the end of a page the chip would wrap around to its start.
        const std::uint32_t chunk = std::min(bytesInPage(address + done, count - done, pageSize),
                                             m_device->getTransferBufferSize() - headerSize);
        Bytes message = messageOf(Write, address + done);
        message.insert(message.end(), data + done, data + done + chunk);
        // Needed for each page, as the chip drops the latch when a write ends.
        setWriteEnableLatch();
        writeToDevice(message);
        endWrite(wait);
        done += chunk;
    }
}

void HwEepromM25P80::sectorErase(std::uint32_t address)
{
    if (m_device) {
        setWriteEnableLatch();
        writeToDevice(messageOf(SectorErase, address));
        pollWriteInProcess();
        resetWriteEnableLatch();
        return;
    }
    const BusLock lock(*m_bus);
    setWriteEnableLatch();
    sendAddressed(SectorErase, address);
    pollWriteInProcess();
}

void HwEepromM25P80::bulkErase()
{
    if (m_device)
        return;
    const BusLock lock(*m_bus);
    setWriteEnableLatch();
    sendInstruction(BulkErase);
    pollWriteInProcess();
    resetWriteEnableLatch();
}

std::uint8_t HwEepromM25P80::readStatusRegister()
{
    if (m_device) {
        // The second byte only supplies the clocks during which the chip returns its status.
        const std::uint8_t message[] = {ReadStatus, 0};
        std::uint8_t status = 0;
        m_device->transfer(message, sizeof(message), &status, 1);
        return status;
    }
    const BusLock lock(*m_bus);
    return HwEepromChipDriver::readStatusRegister();
}

void HwEepromM25P80::writeStatusRegister(std::uint8_t value)
{
    if (m_device)
        return;
    const BusLock lock(*m_bus);
    sendStatus(value);
    pollWriteInProcess();
}

void HwEepromM25P80::setWriteEnableLatch()
{
    if (m_device) {
        // Every change on this path begins here. Only a write that did not wait leaves a working chip busy.
        awaitUnfinishedWrite();
        writeToDevice({WriteEnable});
        return;
    }
    sendInstruction(WriteEnable);
    poll("setWriteEnableLatch", "the write enable latch of",
         [this] { return readStatusRegister() == statusWriteEnabled; });
}

void HwEepromM25P80::resetWriteEnableLatch()
{
    if (m_device)
        writeToDevice({WriteDisable});
    else
        sendInstruction(WriteDisable);
}

} // namespace VqTolm
