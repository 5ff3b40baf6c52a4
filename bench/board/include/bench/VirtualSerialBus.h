#pragma once

#include <bench/VirtualRegisters.h>

#include <deque>
#include <memory>

namespace VqTolm::Bench {

/// One transfer of the serial-bus master. A device is selected for its length.
struct SerialTransfer
{
    unsigned device = 0; ///< the position on the bus as a direct device number: 320 + 4 x slot + sub-slot
    unsigned subAddress = 0;
    bool read = false;
    bool byteMode = false;
    unsigned clock = 0;
    std::vector<std::uint16_t> words; ///< in the order in which they went out
};

/// Something that hangs on the serial bus.
class SerialBusDevice
{
public:
    virtual ~SerialBusDevice() = default;

    /// The bus is full duplex: answers the words that came in while those of the transfer went out. Missing ones
    /// read as 0, and the master keeps them only for a read. Runs under the board's lock.
    virtual std::vector<std::uint16_t> exchange(const SerialTransfer& transfer) = 0;
};

/// The serial-bus master. A transfer runs as soon as its last word is in the transmit FIFO.
class VirtualSerialBus
{
public:
    static constexpr std::uint32_t transmitRegister = 0x800;
    static constexpr std::uint32_t resetRegister = 0xFF4;
    static constexpr std::uint32_t statusRegister = 0xFFC;

    explicit VirtualSerialBus(VirtualRegisters& registers);

    /// `device` is a direct device number, 320 to 383. Null unplugs. An empty position answers zeros.
    void attach(unsigned device, unsigned subAddress, std::shared_ptr<SerialBusDevice> attached);

    /// A stuck master is never ready and has no room in its transmit FIFO.
    void setStuck(bool stuck);

    /// Kept in a BoundedLog.
    std::vector<SerialTransfer> transfers() const;
    void clearLog();

private:
    void transmit(std::uint32_t word);
    std::uint32_t receive();
    std::uint32_t status() const;

    VirtualRegisters& m_registers;
    std::map<std::pair<unsigned, unsigned>, std::shared_ptr<SerialBusDevice>> m_devices;
    std::vector<std::uint32_t> m_transmitFifo;
    std::deque<std::uint16_t> m_receiveFifo;
    BoundedLog<SerialTransfer> m_transfers{"serial-bus"};
    bool m_stuck = false;
};

} // namespace VqTolm::Bench
