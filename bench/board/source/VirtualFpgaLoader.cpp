#include <bench/VirtualFpgaLoader.h>

namespace VqTolm::Bench {

VirtualFpgaLoader::VirtualFpgaLoader(VirtualRegisters& registers) : m_registers(registers)
{
    registers.onWrite(progRegister, [this](std::uint32_t lines) {
        m_selected = static_cast<std::uint8_t>(~lines);
        for (unsigned slot = 0; slot < m_bitstreams.size(); ++slot) {
            if (m_selected >> slot & 1)
                m_bitstreams[slot].clear();
        }
    });
    registers.onRead(initRegister, [this] { return m_selected != 0; });
    registers.onWrite(bitstreamRegister, [this](std::uint32_t value) {
        for (unsigned slot = 0; slot < m_bitstreams.size(); ++slot) {
            if (m_selected >> slot & 1)
                m_bitstreams[slot].push_back(static_cast<std::uint8_t>(value));
        }
    });
}

Bytes VirtualFpgaLoader::bitstream(unsigned slot) const
{
    const auto lock = m_registers.lock();
    return m_bitstreams.at(slot);
}

} // namespace VqTolm::Bench
