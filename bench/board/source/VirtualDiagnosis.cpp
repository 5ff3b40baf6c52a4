/*
 * Carries out a whole conversion inside the write to the start register: convert() looks up the
 * voltage of the selected test point, scales it to the range and leaves the count and the ready
 * bit in the registers. It runs as a write hook and so already holds the board's lock.
 */
#include <bench/VirtualDiagnosis.h>

#include <algorithm>
#include <cmath>

namespace VqTolm::Bench {

namespace {

constexpr std::uint32_t statusReady = 1u << 1;
constexpr double narrowRangeVolts = 2.048;
constexpr double wideRangeVolts = narrowRangeVolts * 4.9347;
constexpr double fullScaleCount = 32764.0;

} // namespace

VirtualDiagnosis::VirtualDiagnosis(VirtualRegisters& registers, VirtualModulationFifo& fifo)
    : m_registers(registers), m_fifo(fifo)
{
    registers.onWrite(startRegister, [this](std::uint32_t) { convert(); });
}

void VirtualDiagnosis::setVoltage(Multiplexer multiplexer, unsigned word, double volts)
{
    const auto lock = m_registers.lock();
    m_voltages[{multiplexer, word}] = volts;
}

void VirtualDiagnosis::setStuck(bool stuck)
{
    const auto lock = m_registers.lock();
    m_stuck = stuck;
}

void VirtualDiagnosis::convert()
{
    const double range = m_registers.value(rangeRegister) ? wideRangeVolts : narrowRangeVolts;
    // In the narrow range 1.024 V gives 0.5 x 32764 = 16382, and -1.024 V gives -16382, stored as
    // 0xC002. Voltages beyond the range stop at plus or minus 32764.
    const long count = std::lround(std::clamp(selectedVoltage() / range, -1.0, 1.0) * fullScaleCount);
    m_registers.setValue(resultRegister, static_cast<std::uint16_t>(count));
    m_registers.setValue(statusRegister, m_stuck ? 0 : statusReady);
}

double VirtualDiagnosis::selectedVoltage()
{
    const std::pair<Multiplexer, unsigned> settings[] = {
        {Multiplexer::InterfaceBoard, m_registers.value(multiplexerRegister)},
        {Multiplexer::Synthesis, m_fifo.value(1, 278)},
        {Multiplexer::DownConverter, m_fifo.value(2, 8)},
        {Multiplexer::AlcDdsUnit, m_fifo.value(3, 48)}};
    const auto isOn = [](const auto& setting) { return setting.second != 0; };
    if (std::count_if(std::begin(settings), std::end(settings), isOn) != 1)
        return 0.0;
    // A test point without a voltage gets an entry of 0 V here, which is why the method is not
    // const.
    return m_voltages[*std::find_if(std::begin(settings), std::end(settings), isOn)];
}

} // namespace VqTolm::Bench
