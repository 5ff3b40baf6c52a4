/*
 * Simulates a serial bus controller with a transmit and a receive FIFO. Words written to the
 * transmit register gather until a command is complete, which then runs at once on the device
 * attached at its address. Answers to reads wait in the receive FIFO until the receive register
 * fetches them. The registers' lock guards all of it, and the hooks run with it held.
 */
#include <bench/VirtualSerialBus.h>

namespace VqTolm::Bench {

namespace {

constexpr std::uint32_t receiveRegister = 0xFF8;
constexpr unsigned firstDirectDevice = 320;
constexpr std::size_t headerWords = 2;
constexpr std::size_t receiveCapacity = 16;

constexpr std::uint32_t statusTransmitFull = 0x100;
constexpr unsigned statusReceiveFillShift = 9;
constexpr std::uint32_t statusReady = 1u << 19;

} // namespace

VirtualSerialBus::VirtualSerialBus(VirtualRegisters& registers) : m_registers(registers)
{
    registers.onWrite(transmitRegister, [this](std::uint32_t word) { transmit(word); });
    registers.onRead(receiveRegister, [this] { return receive(); });
    registers.onRead(statusRegister, [this] { return status(); });
    registers.onWrite(resetRegister, [this](std::uint32_t) {
        m_transmitFifo.clear();
        m_receiveFifo.clear();
    });
}

void VirtualSerialBus::attach(unsigned device, unsigned subAddress, std::shared_ptr<SerialBusDevice> attached)
{
    const auto lock = m_registers.lock();
    // Attaching to an address that is already taken replaces the device there.
    m_devices[{device, subAddress}] = std::move(attached);
}

void VirtualSerialBus::setStuck(bool stuck)
{
    const auto lock = m_registers.lock();
    m_stuck = stuck;
}

std::vector<SerialTransfer> VirtualSerialBus::transfers() const
{
    const auto lock = m_registers.lock();
    return m_transfers.entries();
}

void VirtualSerialBus::clearLog()
{
    const auto lock = m_registers.lock();
    m_transfers.clear();
}

void VirtualSerialBus::transmit(std::uint32_t word)
{
    m_transmitFifo.push_back(word);
    const std::uint32_t command = m_transmitFifo.front();
    // The low byte of the first word counts the data words after the two header words, so a count
    // of 3 runs the command on the fifth word. While stuck, words only pile up.
    if (m_stuck || m_transmitFifo.size() < headerWords + (command & 0xFF))
        return;

    const std::uint32_t address = m_transmitFifo[1];
    SerialTransfer transfer;
    // An address word of 0x8042 is a read from device 321, subaddress 2.
    transfer.device = firstDirectDevice + (address >> 6 & 0x3F);
    transfer.subAddress = address & 0x3F;
    transfer.read = address >> 15 & 1;
    transfer.byteMode = command >> 10 & 1;
    transfer.clock = command >> 8 & 3;
    transfer.words.assign(m_transmitFifo.begin() + headerWords, m_transmitFifo.end());
    m_transmitFifo.clear();

    const auto& device = m_devices[{transfer.device, transfer.subAddress}];
    std::vector<std::uint16_t> answer = device ? device->exchange(transfer) : std::vector<std::uint16_t>();
    if (transfer.read) {
        // Makes the answer as long as the request; a missing device therefore reads as zeros.
        answer.resize(transfer.words.size());
        m_receiveFifo.insert(m_receiveFifo.end(), answer.begin(), answer.end());
        // Words beyond the capacity are lost: with 10 waiting and 10 more arriving, the last 4 are
        // dropped.
        m_receiveFifo.resize(std::min(m_receiveFifo.size(), receiveCapacity));
    }
    m_transfers.add(std::move(transfer));
}

std::uint32_t VirtualSerialBus::receive()
{
    if (m_receiveFifo.empty())
        return 0;
    const std::uint16_t word = m_receiveFifo.front();
    m_receiveFifo.pop_front();
    return word;
}

std::uint32_t VirtualSerialBus::status() const
{
    if (m_stuck)
        return statusTransmitFull;
    // The transmit fill starts at bit 0 and the receive fill at bit 9. Three received words and
    // nothing to send give 0x80600, ready bit included.
    const auto fill =
        static_cast<std::uint32_t>(m_transmitFifo.size() | m_receiveFifo.size() << statusReceiveFillShift);
    return m_transmitFifo.empty() ? fill | statusReady : fill;
}

} // namespace VqTolm::Bench
