#pragma once

#include <bench/VirtualRegisters.h>
#include <common/Bytes.h>

#include <array>

namespace VqTolm::Bench {

/// The registers through which the FPGAs of the eight slots get their bitstreams. An FPGA whose PROG line is pulled
/// low forgets its bitstream, answers with INIT and takes the bytes that follow. Their DONE line is
/// VirtualModulationFifo::setBooted().
class VirtualFpgaLoader
{
public:
    static constexpr std::uint32_t progRegister = 0x1000;
    static constexpr std::uint32_t controlRegister = 0x1004;
    static constexpr std::uint32_t initRegister = 0x1008;
    static constexpr std::uint32_t bitstreamRegister = 0x100C;

    explicit VirtualFpgaLoader(VirtualRegisters& registers);

    Bytes bitstream(unsigned slot) const;

private:
    VirtualRegisters& m_registers;
    std::uint8_t m_selected = 0; ///< one bit for each slot
    std::array<Bytes, 8> m_bitstreams;
};

} // namespace VqTolm::Bench
