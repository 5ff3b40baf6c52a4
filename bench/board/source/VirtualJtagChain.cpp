/*
 * Simulates a chain of two JTAG devices behind virtual registers. A write to the clock register
 * drives the lines one level at a time, while a word written to the data register plays sixteen
 * whole cycles; the control register decides which of the two paths is live. Both end in
 * risingEdge, which acts on the TAP state and the devices, and fallingEdge, which settles the
 * output line that register reads then report.
 */
#include <bench/VirtualJtagChain.h>

namespace VqTolm::Bench {

namespace {

using State = VirtualJtagChain::TapState;

constexpr std::uint32_t controlReset = 0x02;
constexpr std::uint32_t controlDirectMode = 0x08;
constexpr std::uint32_t controlChainEnable = 0x80;
constexpr unsigned controlChainShift = 9;
constexpr std::uint32_t statusFifoEmpty = 0x04;
constexpr unsigned ownChain = 5;

/// The next state for TMS 0 and for TMS 1, in the order of the enumeration.
constexpr State transitions[][2] = {
    {State::Idle, State::Reset},         // Reset
    {State::Idle, State::SelectDr},      // Idle
    {State::CaptureDr, State::SelectIr}, // SelectDr
    {State::ShiftDr, State::Exit1Dr},    // CaptureDr
    {State::ShiftDr, State::Exit1Dr},    // ShiftDr
    {State::PauseDr, State::UpdateDr},   // Exit1Dr
    {State::PauseDr, State::Exit2Dr},    // PauseDr
    {State::ShiftDr, State::UpdateDr},   // Exit2Dr
    {State::Idle, State::SelectDr},      // UpdateDr
    {State::CaptureIr, State::Reset},    // SelectIr
    {State::ShiftIr, State::Exit1Ir},    // CaptureIr
    {State::ShiftIr, State::Exit1Ir},    // ShiftIr
    {State::PauseIr, State::UpdateIr},   // Exit1Ir
    {State::PauseIr, State::Exit2Ir},    // PauseIr
    {State::ShiftIr, State::UpdateIr},   // Exit2Ir
    {State::Idle, State::SelectDr},      // UpdateIr
};

} // namespace

// The order of the devices is the order of the chain: TDI enters the first one, and the output
// line is taken from the last.
VirtualJtagChain::VirtualJtagChain(VirtualRegisters& registers)
    : m_registers(registers), m_devices{{promIdCode, 0xFE, 8}, {fpgaIdCode, 0x09, 6}}
{
    registers.onWrite(controlRegister, [this](std::uint32_t control) {
        // This moves only the TAP state. The devices return to their identification instruction on
        // the next rising edge that still finds the Reset state.
        if (control & controlReset)
            m_state = State::Reset;
    });
    registers.onWrite(clockRegister, [this](std::uint32_t lines) { driveClock(lines); });
    registers.onWrite(dataRegister, [this](std::uint32_t word) { playWord(word); });
    registers.onRead(statusRegister, [this] { return statusFifoEmpty | m_tdo; });
    registers.onRead(dataRegister, [this] { return m_captures; });
}

State VirtualJtagChain::state() const
{
    const auto lock = m_registers.lock();
    return m_state;
}

std::vector<std::string> VirtualJtagChain::scans() const
{
    const auto lock = m_registers.lock();
    return m_scans;
}

// The three bits are compared together, so a set reset bit disables both modes. Direct mode needs
// exactly 0x88 in them, word mode 0x80.
bool VirtualJtagChain::isEnabledIn(bool directMode) const
{
    return (m_registers.value(controlRegister) & (controlReset | controlDirectMode | controlChainEnable)) ==
           (controlChainEnable | (directMode ? controlDirectMode : 0));
}

void VirtualJtagChain::driveClock(std::uint32_t lines)
{
    const bool tck = lines & 1;
    if (tck != m_tck && isEnabledIn(true)) {
        if (tck)
            risingEdge(m_registers.value(tmsRegister) >> ownChain & 1, lines & 2);
        else
            fallingEdge();
    }
    // The level is remembered even while the chain is disabled, so enabling it later does not turn
    // an old change into an edge.
    m_tck = tck;
}

void VirtualJtagChain::playWord(std::uint32_t word)
{
    // The chain number sits in bits 9 to 11, so a control value of 0xA80 selects chain 5 and
    // enables it.
    if (!isEnabledIn(false) || (m_registers.value(controlRegister) >> controlChainShift & 7) != ownChain)
        return;
    for (unsigned cycle = 0; cycle < 16; ++cycle) {
        // The line is sampled before the rising edge changes anything. After sixteen cycles the
        // first sample is in bit 16 and the last in bit 31, while the previous word's samples have
        // moved to the lower half.
        m_captures = m_captures >> 1 | std::uint32_t{m_tdo} << 31;
        risingEdge(word >> (16 + cycle) & 1, word >> cycle & 1);
        fallingEdge();
    }
}

void VirtualJtagChain::risingEdge(bool tms, bool tdi)
{
    // A capture opens the entry that later shifts extend. Returning from a pause does not pass a
    // capture state, so the bits go on in the same entry.
    if (m_state == State::CaptureDr || m_state == State::CaptureIr)
        m_scans.push_back(m_state == State::CaptureDr ? "DR " : "IR ");
    if (m_state == State::ShiftDr || m_state == State::ShiftIr)
        m_scans.back() += tdi ? '1' : '0';

    std::uint32_t input = tdi;
    for (Device& device : m_devices) {
        const bool identifies = device.instruction == device.idCodeInstruction;
        switch (m_state) {
        case State::Reset: device.instruction = device.idCodeInstruction; break;
        case State::CaptureDr:
            // With any other instruction the device is a single zero bit in the data path.
            device.shiftRegister = identifies ? device.idCode : 0;
            device.shiftLength = identifies ? 32 : 1;
            break;
        case State::CaptureIr:
            device.shiftRegister = 1;
            device.shiftLength = device.instructionLength;
            break;
        case State::ShiftDr:
        case State::ShiftIr: {
            // The bit that leaves one device enters the next on the same edge, so an instruction
            // scan sees one register of 8 + 6 = 14 bits.
            const std::uint32_t output = device.shiftRegister & 1;
            device.shiftRegister = device.shiftRegister >> 1 | input << (device.shiftLength - 1);
            input = output;
            break;
        }
        // The instruction changes on the edge that leaves UpdateIr, so entering that state is not
        // enough.
        case State::UpdateIr: device.instruction = device.shiftRegister; break;
        default: break;
        }
    }
    // The state moves last because everything above acts on the state before the edge.
    m_state = transitions[static_cast<int>(m_state)][tms];
}

void VirtualJtagChain::fallingEdge()
{
    // Outside the shift states no device drives the line, and its pull-up wins.
    m_tdo = (m_state != State::ShiftDr && m_state != State::ShiftIr) || (m_devices.back().shiftRegister & 1);
}

} // namespace VqTolm::Bench
