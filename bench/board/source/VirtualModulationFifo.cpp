/*
 * Simulates a command FIFO whose words write 16-bit cells in numbered slots, and the interrupt
 * latches that live in some of those cells. Commands are carried out inside the register write
 * itself, so nothing ever queues. Commands, test values and raised events all change the cells and
 * then call updateSummaryLines, which brings the interrupt levels in line with them. The
 * registers' lock guards the cells as well.
 */
#include <bench/VirtualModulationFifo.h>

#include <common/Text.h>

#include <ostream>

namespace VqTolm::Bench {

namespace {

constexpr std::uint32_t readRequestRegister = 0x1018;
constexpr std::uint32_t readDataRegister = 0x101C;

constexpr std::uint32_t statusEmpty = 1u << 8;
constexpr std::uint32_t statusFull = 1u << 9;
constexpr std::uint32_t statusReadPending = 1u << 10;
constexpr std::uint32_t statusReady = 1u << 11;

constexpr std::uint32_t delayCommand = 1u << 27;

/// Sixteen interrupt latches with their registers.
struct Latches
{
    // These are byte addresses within the slot, as in SlotWrite.
    unsigned slot, mask, state, reset, set;
    std::uint32_t summarySource;
};

constexpr Latches synthesisLatches{VirtualModulationFifo::synthesisSlot, 262, 264, 266, 268, 15};
constexpr Latches modulationLowLatches{VirtualModulationFifo::modulationSlot, 6, 10, 14, 18, 17};
constexpr Latches modulationHighLatches{VirtualModulationFifo::modulationSlot, 8, 12, 16, 20, 17};
constexpr Latches allLatches[] = {synthesisLatches, modulationLowLatches, modulationHighLatches};

// Bits 24 to 26 hold the slot, bits 16 to 23 the cell number and the lower half the value. So
// 0x02031234 writes 0x1234 to address 6 of slot 2, while a delay command writes nothing.
std::optional<SlotWrite> decode(std::uint32_t word)
{
    if (word & delayCommand)
        return std::nullopt;
    return SlotWrite{word >> 24 & 7, (word >> 16 & 0xFF) * 2, static_cast<std::uint16_t>(word)};
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const SlotWrite& write)
{
    return stream << formatText("slot %u: %u <- 0x%04X", write.slot, write.address, write.value);
}

VirtualModulationFifo::VirtualModulationFifo(VirtualRegisters& registers, VirtualInterrupts& interrupts,
                                             VirtualFpgaLoader& fpgas)
    : m_registers(registers), m_interrupts(interrupts), m_fpgas(fpgas)
{
    registers.setValue(statusRegister, statusReady | statusEmpty);
    registers.onWrite(commandRegister, [this](std::uint32_t word) {
        if (const auto write = decode(word))
            execute(*write);
    });
    registers.onWrite(readRequestRegister, [this](std::uint32_t request) {
        // Bits 9 to 11 select the slot, bits 1 to 8 the even address and bit 0 the upper byte. A
        // request of 0x40D fetches the upper byte at address 12 of slot 2, and the data is there
        // once the request's write returns.
        const std::uint16_t word = cell(request >> 9 & 7, request & 0x1FE);
        m_registers.setValue(readDataRegister, request & 1 ? word >> 8 : word & 0xFF);
    });
}

void VirtualModulationFifo::setStuck(bool stuck)
{
    // Only the reported status changes; commands written meanwhile are still executed.
    m_registers.setValue(statusRegister, stuck ? statusFull | statusReadPending : statusReady | statusEmpty);
}

std::uint16_t VirtualModulationFifo::value(unsigned slot, unsigned address) const
{
    const auto lock = m_registers.lock();
    return m_slots.at(slot).at(address / 2);
}

void VirtualModulationFifo::setValue(unsigned slot, unsigned address, std::uint16_t value)
{
    const auto lock = m_registers.lock();
    // Goes around the latch rules of execute, so a test can also set a state register directly.
    cell(slot, address) = value;
    updateSummaryLines();
}

void VirtualModulationFifo::raiseModulationEvents(std::uint32_t bits)
{
    const auto lock = m_registers.lock();
    // The state is set whatever the mask says; a masked event stays latched and shows up once its
    // mask bit is set.
    cell(modulationSlot, modulationLowLatches.state) |= static_cast<std::uint16_t>(bits);
    cell(modulationSlot, modulationHighLatches.state) |= static_cast<std::uint16_t>(bits >> 16);
    updateSummaryLines();
}

void VirtualModulationFifo::raiseSynthesisEvents(std::uint16_t bits)
{
    const auto lock = m_registers.lock();
    cell(synthesisSlot, synthesisLatches.state) |= bits;
    updateSummaryLines();
}

std::vector<std::uint32_t> VirtualModulationFifo::words() const
{
    return m_registers.writesTo(commandRegister);
}

std::vector<SlotWrite> VirtualModulationFifo::writes() const
{
    std::vector<SlotWrite> writes;
    for (const std::uint32_t word : words()) {
        if (const auto write = decode(word))
            writes.push_back(*write);
    }
    return writes;
}

void VirtualModulationFifo::execute(const SlotWrite& write)
{
    // Two latch groups share the modulation slot, so a matching slot does not end the search.
    for (const Latches& latches : allLatches) {
        if (write.slot != latches.slot)
            continue;
        // Commands cannot write a state register directly, only through its set and reset
        // registers.
        if (write.address == latches.state)
            return;
        if (write.address == latches.set)
            cell(write.slot, latches.state) |= write.value;
        // Ones clear: writing 0x0001 with a state of 0x0005 leaves 0x0004. The value is also kept
        // in the reset cell itself below.
        if (write.address == latches.reset)
            cell(write.slot, latches.state) &= static_cast<std::uint16_t>(~write.value);
    }
    cell(write.slot, write.address) = write.value;
    updateSummaryLines();
}

void VirtualModulationFifo::updateSummaryLines()
{
    const auto pending = [this](const Latches& latches) {
        return (cell(latches.slot, latches.state) & cell(latches.slot, latches.mask)) != 0;
    };
    m_interrupts.setLevel(synthesisLatches.summarySource, pending(synthesisLatches));
    // Both halves of the modulation latches share one source, which stays high until neither has
    // an unmasked event.
    m_interrupts.setLevel(modulationLowLatches.summarySource,
                          pending(modulationLowLatches) || pending(modulationHighLatches));
}

} // namespace VqTolm::Bench
