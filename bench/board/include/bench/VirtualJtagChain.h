#pragma once

#include <bench/VirtualRegisters.h>

#include <string>

namespace VqTolm::Bench {

/// The board's JTAG master with the board's own chain behind it: TDI, the configuration PROM, the PCI FPGA, TDO.
/// Both devices know IDCODE and take every other instruction for BYPASS. The FIFO drains at once.
class VirtualJtagChain
{
public:
    static constexpr std::uint32_t controlRegister = 0x3800;
    static constexpr std::uint32_t statusRegister = 0x3804;
    static constexpr std::uint32_t tmsRegister = 0x3808;
    static constexpr std::uint32_t clockRegister = 0x380C;
    static constexpr std::uint32_t dataRegister = 0x3810;

    static constexpr std::uint32_t promIdCode = 0x05046093;
    static constexpr std::uint32_t fpgaIdCode = 0x01428093;

    // clang-format off
    enum class TapState {
        Reset, Idle,
        SelectDr, CaptureDr, ShiftDr, Exit1Dr, PauseDr, Exit2Dr, UpdateDr,
        SelectIr, CaptureIr, ShiftIr, Exit1Ir, PauseIr, Exit2Ir, UpdateIr
    };
    // clang-format on

    explicit VirtualJtagChain(VirtualRegisters& registers);

    TapState state() const;
    /// What each scan shifted in, the first bit first: "IR 0111" or "DR 10".
    std::vector<std::string> scans() const;

private:
    struct Device
    {
        std::uint32_t idCode;
        std::uint32_t idCodeInstruction;
        unsigned instructionLength;
        std::uint32_t instruction = 0;
        std::uint32_t shiftRegister = 0;
        unsigned shiftLength = 1;
    };

    bool isEnabledIn(bool directMode) const;
    void driveClock(std::uint32_t lines);
    void playWord(std::uint32_t word);
    void risingEdge(bool tms, bool tdi);
    void fallingEdge();

    VirtualRegisters& m_registers;
    std::vector<Device> m_devices;
    TapState m_state = TapState::Reset;
    bool m_tck = false;
    bool m_tdo = false;
    std::uint32_t m_captures = 0;
    std::vector<std::string> m_scans;
};

} // namespace VqTolm::Bench
