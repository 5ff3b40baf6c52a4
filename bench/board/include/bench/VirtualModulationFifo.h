#pragma once

#include <bench/VirtualFpgaLoader.h>
#include <bench/VirtualInterrupts.h>

#include <array>

namespace VqTolm::Bench {

struct SlotWrite
{
    unsigned slot = 0;
    unsigned address = 0; ///< byte address on the board
    std::uint16_t value = 0;

    bool operator==(const SlotWrite& other) const
    {
        return slot == other.slot && address == other.address && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& stream, const SlotWrite& write);

/// The command FIFO and the 16-bit registers of the eight slots behind it. Registers read back what was written,
/// except for the interrupt latches of the frequency synthesis (slot 1) and the modulation board (slot 3): they
/// follow their set and reset registers, and drive the summary lines together with their masks.
class VirtualModulationFifo
{
public:
    static constexpr std::uint32_t statusRegister = 0x1014;
    static constexpr std::uint32_t commandRegister = 0x1400;
    static constexpr unsigned synthesisSlot = 1;
    static constexpr unsigned modulationSlot = 3;

    VirtualModulationFifo(VirtualRegisters& registers, VirtualInterrupts& interrupts, VirtualFpgaLoader& fpgas);

    /// The FIFO lives in the FPGAs of the slots: this is VirtualFpgaLoader::setBooted().
    void setBooted(bool booted) { m_fpgas.setBooted(booted); }
    /// A stuck FIFO is full, never empties and answers no read.
    void setStuck(bool stuck);

    std::uint16_t value(unsigned slot, unsigned address) const;
    void setValue(unsigned slot, unsigned address, std::uint16_t value);

    /// Latches interrupt events, given as bits of the board's status register.
    void raiseModulationEvents(std::uint32_t bits);
    void raiseSynthesisEvents(std::uint16_t bits);

    /// The command words as they arrived, delays included.
    std::vector<std::uint32_t> words() const;
    /// The register writes among them.
    std::vector<SlotWrite> writes() const;

private:
    void execute(const SlotWrite& write);
    void updateSummaryLines();
    std::uint16_t& cell(unsigned slot, unsigned address) { return m_slots.at(slot).at(address / 2); }

    VirtualRegisters& m_registers;
    VirtualInterrupts& m_interrupts;
    VirtualFpgaLoader& m_fpgas;
    std::array<std::array<std::uint16_t, 256>, 8> m_slots{};
};

} // namespace VqTolm::Bench
