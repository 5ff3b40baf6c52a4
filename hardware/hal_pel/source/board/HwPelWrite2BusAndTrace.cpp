/*
 * Carries out writes to registers, modulation FIFOs and the serial bus, and records them as
 * list-mode entries while the recorder is running. The write flag governs the hardware access
 * alone: with false, the entry is still recorded, so a list can be built without touching the
 * target. USB transfers and reads are not recorded. The methods that return int give 0 in every
 * case, so callers learn nothing from it about a target that was not there.
 */
#include "board/HwPelWrite2BusAndTrace.h"

#include "usb/HwORVAccess.h"

#include <common/Bytes.h>
#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/modulation/IHwModFifoBase.h>

namespace VqTolm {

namespace {

/// No slot: this channel sends only delays, and keeps mode 0.
constexpr std::uint16_t wordFifoDevice = 65533;
constexpr double largestScaledValue = 127000.0;
constexpr double countsPerScaledValue = 8.25082508250825;
constexpr unsigned multiplierReplyBytes = 320;

} // namespace

HwPelWrite2BusAndTrace::HwPelWrite2BusAndTrace(IHwRepository& repository)
    : m_repository(repository), m_wordFifo(repository.createHwModFifo(wordFifoDevice)),
      m_recorder(repository.createHwListModeRecorder())
{
    // Slots 0 to 4 match the array positions, so a FIFO index can be used directly as a slot
    // number.
    for (std::uint16_t slot = 0; slot < m_fifos.size(); ++slot)
        m_fifos[slot] = repository.createHwModFifo(slot);
}

HwPelWrite2BusAndTrace::~HwPelWrite2BusAndTrace()
{
    // The recorder and channels came from the repository and go back to it; they must not be
    // deleted here.
    m_repository.destroyHwListModeRecorder(m_recorder);
    for (IHwModFifoBase* channel : m_fifos)
        m_repository.destroyHwModFifo(channel);
    m_repository.destroyHwModFifo(m_wordFifo);
}

template <typename Payload>
void HwPelWrite2BusAndTrace::record(HwListModeEntry::Kind kind, const Payload& payload)
{
    // Entries offered while nothing records are dropped and not counted.
    if (!m_recorder || !m_recorder->isRecording())
        return;
    HwListModeEntry entry{kind, {}};
    writeField(entry.payload, 0, payload);
    m_recorder->addEntry(&entry);
    // FIFO words are left out of the count, which covers register and serial-bus entries.
    if (kind != HwListModeEntry::Kind::FifoWord)
        ++m_entryCount;
}

int HwPelWrite2BusAndTrace::write2Usb(unsigned, const void* data, unsigned size)
{
    if (HwORVAccess* multiplier = m_repository.getHwOrvAccess()) {
        std::uint8_t reply[multiplierReplyBytes];
        multiplier->writeUsb(data, size, 0);
        // The reply is read after every write and then dropped.
        multiplier->readUsb(reply, sizeof reply, 0);
    }
    return 0;
}

int HwPelWrite2BusAndTrace::write2Bus32(unsigned device, unsigned reg, std::uint64_t value, bool write)
{
    // The size of 4 means that the upper half of the 64-bit value is not sent.
    return write2Bus(device, reg, value, sizeof(std::uint32_t), write);
}

int HwPelWrite2BusAndTrace::write2Bus16(unsigned device, unsigned reg, std::uint16_t value, bool write)
{
    return write2Bus(device, reg, value, sizeof value, write);
}

int HwPelWrite2BusAndTrace::write2Fifo(int fifoIndex, unsigned reg, std::uint16_t value, unsigned mode, bool write)
{
    IHwModFifoBase* channel = fifo(fifoIndex);
    // An index without a channel ends the call before recording, so the list gets no word for it.
    if (!channel)
        return 0;
    if (write)
        channel->Write(reg, value);
    recordFifoWord(modFifoWriteWord(mode, static_cast<std::uint32_t>(fifoIndex), modRegisterIndex(reg), value));
    return 0;
}

int HwPelWrite2BusAndTrace::write2SerialBus(unsigned device, unsigned subAddress, const std::uint16_t* data,
                                            unsigned byteCount, bool write)
{
    HwSerialBusInterface* bus = m_repository.getSerialBusController(0);
    // Without a controller nothing is recorded either, even when the caller wanted just the entry.
    if (!bus)
        return 0;
    if (write)
        bus->writeSerialBusDevice(static_cast<HwESerialBusDevice>(device), subAddress, data, byteCount);
    HwListModeEntry::SerialBusWrite payload{device, subAddress, byteCount, 0, {}};
    // Bytes are rounded up to whole words, so 5 bytes copy 3 words, and the copy stops at the size
    // of the payload array. The data must be readable for that many words even when write is
    // false.
    std::copy_n(data, std::min((std::size_t{byteCount} + 1) / 2, std::size(payload.data)), payload.data);
    record(HwListModeEntry::Kind::SerialBus, payload);
    return 0;
}

bool HwPelWrite2BusAndTrace::writeScaledWord(unsigned, double value, bool write)
{
    // Values above the limit are clipped first. A value of 100 gives 825.08, and 825.58 goes into
    // the conversion.
    const auto count = toInteger<std::uint32_t>(std::min(value, largestScaledValue) * countsPerScaledValue + 0.5);
    if (write && m_wordFifo)
        m_wordFifo->Write(count);
    recordFifoWord(modFifoDelayWord(0, count));
    // True tells the caller that the value was clipped.
    return value > largestScaledValue;
}

int HwPelWrite2BusAndTrace::readFifoBlock(int fifoIndex, unsigned reg, void* buffer, unsigned byteCount)
{
    if (IHwModFifoBase* channel = fifo(fifoIndex))
        channel->ReadBlock(reg, buffer, byteCount);
    return 0;
}

int HwPelWrite2BusAndTrace::write2Bus(unsigned, unsigned reg, std::uint64_t value, unsigned size, bool write)
{
    IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0);
    // The value holds 8 bytes, so a larger size would read past the words array.
    if (!window || size > sizeof value)
        return 0;
    // Low half first: 0x1122334455667788 becomes 0x55667788 and 0x11223344.
    const std::uint32_t words[] = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    // Sizes up to 4 take one 32-bit register write, 16-bit values included; larger ones go out as
    // a memory block.
    if (write && size <= sizeof words[0])
        window->writeReg(reg, words[0]);
    else if (write)
        window->writeMemory(reg, words, size);
    HwListModeEntry::RegisterWrite payload{reg, size, {}};
    // An odd size is rounded down to whole 16-bit words, so a size of 3 copies 2 bytes, while the
    // entry keeps the size as given.
    std::memcpy(payload.value, &value, size & ~1u);
    record(HwListModeEntry::Kind::Register, payload);
    return 0;
}

int HwPelWrite2BusAndTrace::readReg(unsigned, unsigned reg, std::uint32_t* value)
{
    if (IHwHardwareAccess* window = m_repository.getHwHardwareAccess(0))
        window->readReg(reg, value);
    return 0;
}

IHwModFifoBase* HwPelWrite2BusAndTrace::fifo(int index) const
{
    // A negative index becomes a very large one and fails the same test as an index of 5 or more.
    const auto position = static_cast<std::size_t>(index);
    return position < m_fifos.size() ? m_fifos[position] : nullptr;
}

void HwPelWrite2BusAndTrace::recordFifoWord(std::uint32_t word)
{
    record(HwListModeEntry::Kind::FifoWord, HwListModeEntry::FifoWrite{sizeof word, word});
}

} // namespace VqTolm
