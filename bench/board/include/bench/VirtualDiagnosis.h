#pragma once

#include <bench/VirtualModulationFifo.h>

namespace VqTolm::Bench {

/// The diagnosis converter. A conversion takes the voltage of the one test point that the multiplexers select, and
/// reads 0 V when they select none or several.
class VirtualDiagnosis
{
public:
    enum class Multiplexer { InterfaceBoard, Synthesis, DownConverter, AlcDdsUnit };

    static constexpr std::uint32_t statusRegister = 0x1800;
    static constexpr std::uint32_t resultRegister = 0x1804;
    static constexpr std::uint32_t startRegister = 0x1808;
    static constexpr std::uint32_t rangeRegister = 0x1810;
    static constexpr std::uint32_t multiplexerRegister = 0x2010;

    VirtualDiagnosis(VirtualRegisters& registers, VirtualModulationFifo& fifo);

    /// `word` is the chip's select bit plus the channel. The voltage is the one at the converter, and 0 at first.
    void setVoltage(Multiplexer multiplexer, unsigned word, double volts);
    /// A stuck converter finishes no conversion.
    void setStuck(bool stuck);

private:
    void convert();
    double selectedVoltage();

    VirtualRegisters& m_registers;
    VirtualModulationFifo& m_fifo;
    std::map<std::pair<Multiplexer, unsigned>, double> m_voltages;
    bool m_stuck = false;
};

} // namespace VqTolm::Bench
