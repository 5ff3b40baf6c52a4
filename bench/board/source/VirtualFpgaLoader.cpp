/*
 * Plays the loading of the FPGAs through register hooks: a write to PROG selects and clears slots,
 * each bitstream write then feeds one byte to all selected slots, and INIT and DONE are worked out
 * anew at each read.
 */
#include <bench/VirtualFpgaLoader.h>

#include <algorithm>

namespace VqTolm::Bench {

VirtualFpgaLoader::VirtualFpgaLoader(VirtualRegisters& registers) : m_registers(registers)
{
    registers.onWrite(progRegister, [this](std::uint32_t lines) {
        // The lines are active low: 0xFD selects slot 1 alone, and 0xFF selects none.
        m_selected = static_cast<std::uint8_t>(~lines);
        for (unsigned slot = 0; slot < slotCount; ++slot) {
            // The configuration size outlives the reset, so a test can set it before the load.
            if (m_selected >> slot & 1)
                m_fpgas[slot] = {{}, m_fpgas[slot].configurationSize, false};
        }
    });
    registers.onRead(initRegister, [this] { return m_selected != 0; });
    registers.onWrite(bitstreamRegister, [this](std::uint32_t value) {
        for (unsigned slot = 0; slot < slotCount; ++slot) {
            if (m_selected >> slot & 1)
                take(m_fpgas[slot], static_cast<std::uint8_t>(value));
        }
    });
    registers.onRead(doneRegister, [this] { return done(); });
}

void VirtualFpgaLoader::setConfigurationSize(unsigned slot, std::size_t bytes)
{
    const auto lock = m_registers.lock();
    // At least 1, because take() compares after storing a byte and would never meet a size of 0.
    m_fpgas.at(slot).configurationSize = std::max<std::size_t>(bytes, 1);
}

void VirtualFpgaLoader::setBooted(bool booted)
{
    const auto lock = m_registers.lock();
    m_failing = !booted;
    // The received bytes stay, so bitstream() still shows the last load.
    for (Fpga& fpga : m_fpgas)
        fpga.configured = booted;
}

Bytes VirtualFpgaLoader::bitstream(unsigned slot) const
{
    const auto lock = m_registers.lock();
    return m_fpgas.at(slot).received;
}

void VirtualFpgaLoader::take(Fpga& fpga, std::uint8_t byte) const
{
    fpga.received.push_back(byte);
    if (!m_failing && fpga.received.size() == fpga.configurationSize)
        fpga.configured = true;
}

bool VirtualFpgaLoader::done() const
{
    return std::all_of(m_fpgas.begin(), m_fpgas.end(), [](const Fpga& fpga) { return fpga.configured; });
}

} // namespace VqTolm::Bench
