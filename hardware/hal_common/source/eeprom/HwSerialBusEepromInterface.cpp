#include <hal_common/eeprom/HwSerialBusEepromInterface.h>

#include <hal/IHwRepository.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <sostra/Sostra.h>

namespace VqTolm {

namespace {

/// The receive FIFO holds 16 words, and instruction and address take up to two of them.
constexpr std::uint32_t bytesPerRead = 27;

/// A word goes onto the bus high byte first.
std::uint16_t busWord(std::uint8_t first, std::uint8_t second)
{
    return static_cast<std::uint16_t>(first << 8 | second);
}

} // namespace

HwSerialBusEepromInterface::HwSerialBusEepromInterface(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                       HwESerialBusSubDevice subDevice, std::uint16_t addressBits)
    : m_bus(bus), m_device(device), m_subDevice(subDevice), m_addressBits(addressBits), m_path(getPath(device))
{}

/// The signal path whose bus a device is on, which depends on the generation of the motherboard.
unsigned HwSerialBusEepromInterface::getPath(HwESerialBusDevice device)
{
    constexpr int basebandInput = 27;
    IHwRepository* repository = Sostra::getHalPointer(0);
    const std::uint32_t generation = repository ? repository->getBoardInfo(BoardSlot::motherboard).identity[0] : 0;
    const int number = static_cast<int>(device);
    const auto within = [number](int first, int last) { return number >= first && number <= last; };

    if (generation == 4 && (within(0, 23) || within(40, 51) || within(68, 83)))
        return static_cast<unsigned>(number % 4);
    if (generation == 4 && (within(340, 355) || within(376, 379)))
        return 1;
    return (generation == 3 || generation == 4) && number == basebandInput ? 1 : 0;
}

bool HwSerialBusEepromInterface::allDataWritten()
{
    return !m_bus || m_bus->isWriteFifoEmpty(0);
}

/// A board's chip may be reached by its slot and by its place, and the two are one chip.
UnfinishedWrites::Chip HwSerialBusEepromInterface::chip() const
{
    return {static_cast<std::uint32_t>(m_bus->placeOf(m_device)), static_cast<std::uint32_t>(m_subDevice)};
}

bool HwSerialBusEepromInterface::writeMayBeGoingOn()
{
    return m_bus && m_bus->unfinishedWrites().mayBeWriting(chip());
}

void HwSerialBusEepromInterface::setWriteMayBeGoingOn(bool mayBe)
{
    if (m_bus)
        m_bus->unfinishedWrites().setMayBeWriting(chip(), mayBe);
}

void HwSerialBusEepromInterface::setChipSelect()
{
    m_address = 0;
    m_instruction = 0;
}

void HwSerialBusEepromInterface::writeInstruction(std::uint8_t instruction, bool immediate, bool singleByte,
                                                  bool addressFollows)
{
    if (immediate) {
        sendBytes({instruction});
        return;
    }
    m_instruction = instruction;
    m_singleByte = singleByte;
    m_addressFollows = addressFollows;
}

void HwSerialBusEepromInterface::writeAddress(std::uint32_t address)
{
    m_address = address;
    if (m_addressFollows && (m_addressBits == eepromAddressBits || m_addressBits == flashAddressBits))
        sendBytes(instructionAndAddress());
}

void HwSerialBusEepromInterface::writeEepromData(const std::uint8_t* data, std::uint32_t count)
{
    if (m_singleByte && count == 1) {
        sendInByteMode({busWord(m_instruction, data[0])});
        return;
    }
    Bytes bytes = instructionAndAddress();
    bytes.insert(bytes.end(), data, data + count);
    sendBytes(bytes);
}

void HwSerialBusEepromInterface::readEepromData(std::uint8_t* buffer, std::uint32_t count)
{
    if (m_singleByte && count == 1) {
        buffer[0] = exchange({m_instruction}, 2)[1];
        return;
    }
    while (count > 0) {
        const bool last = count <= bytesPerRead;
        const std::uint32_t chunk = last ? count : bytesPerRead;
        const Bytes header = instructionAndAddress();
        const auto length = static_cast<std::uint32_t>(header.size() + chunk);
        const Bytes received = exchange(header, last ? length + length % 2 : length);
        buffer = std::copy_n(received.data() + header.size(), chunk, buffer);
        count -= chunk;
        if (!last)
            m_address += chunk;
    }
}

Bytes HwSerialBusEepromInterface::instructionAndAddress() const
{
    Bytes bytes = chipAddressBytes(m_address, m_addressBits);
    bytes.insert(bytes.begin(), m_instruction);
    return bytes;
}

/// In byte mode each byte travels in the high half of a word.
void HwSerialBusEepromInterface::sendBytes(const Bytes& bytes)
{
    Words words;
    for (const std::uint8_t value : bytes)
        words.push_back(busWord(value, 0));
    sendInByteMode(words);
}

void HwSerialBusEepromInterface::sendInByteMode(const Words& words)
{
    if (!m_bus)
        return;
    // The mode is the whole bus's: a transfer of another thread must not slip in while it is on.
    const HwSerialBusLock lock(*m_bus);
    m_bus->setByteMode(HwESwitchMode::On, m_path);
    m_bus->writeEeprom(m_device, words.data(), static_cast<unsigned>(2 * words.size()), m_subDevice);
    m_bus->setByteMode(HwESwitchMode::Off, m_path);
}

/// Sends the bytes and then zeros, and returns what came back meanwhile, all in bus order.
Bytes HwSerialBusEepromInterface::exchange(const Bytes& transmit, std::uint32_t byteCount)
{
    Words sent((byteCount + 1) / 2);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = busWord(readField<std::uint8_t>(transmit, 2 * i), readField<std::uint8_t>(transmit, 2 * i + 1));
    Words received(sent.size());
    if (m_bus)
        m_bus->readEeprom(m_device, received.data(), byteCount, reinterpret_cast<const std::uint8_t*>(sent.data()),
                          m_subDevice);

    Bytes bytes;
    for (const std::uint16_t word : received)
        appendField(bytes, byteSwapped(word));
    return bytes;
}

} // namespace VqTolm
