#pragma once

#include <bench/VirtualInterrupts.h>

#include <chrono>

namespace VqTolm::Bench {

/// The board's three one-shot timers. They count down once a microsecond, but only in advance().
class VirtualTimers
{
public:
    static constexpr std::uint32_t controlRegister = 0x2840;
    static constexpr std::uint32_t firstCountRegister = 0x2844;

    VirtualTimers(VirtualRegisters& registers, VirtualInterrupts& interrupts);

    /// An enabled timer whose count runs out raises its interrupt, once.
    void advance(std::chrono::microseconds time);

private:
    bool isEnabled(unsigned timer) const;

    static constexpr unsigned timerCount = 3;

    VirtualRegisters& m_registers;
    VirtualInterrupts& m_interrupts;
};

} // namespace VqTolm::Bench
