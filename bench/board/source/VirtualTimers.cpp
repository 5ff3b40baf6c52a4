/*
 * Simulates countdown timers that move only when advance is called, with their counts and enable
 * bits kept in the virtual registers. A timer that reaches zero raises its interrupt, and a
 * control write withdraws the interrupts of all disabled timers.
 */
#include <bench/VirtualTimers.h>

#include <algorithm>

namespace VqTolm::Bench {

namespace {

constexpr unsigned firstEnableBit = 24;
constexpr std::uint32_t firstSource = 11;

} // namespace

VirtualTimers::VirtualTimers(VirtualRegisters& registers, VirtualInterrupts& interrupts)
    : m_registers(registers), m_interrupts(interrupts)
{
    registers.onWrite(controlRegister, [this](std::uint32_t) {
        for (unsigned timer = 0; timer < timerCount; ++timer) {
            if (!isEnabled(timer))
                m_interrupts.withdraw(firstSource + timer);
        }
    });
}

void VirtualTimers::advance(std::chrono::microseconds time)
{
    const auto lock = m_registers.lock();
    for (unsigned timer = 0; timer < timerCount; ++timer) {
        const std::uint32_t countRegister = firstCountRegister + 4 * timer;
        const std::int64_t count = m_registers.value(countRegister);
        // A count of zero has already expired, so the interrupt is raised once and not on every
        // later step.
        if (!isEnabled(timer) || count == 0)
            continue;
        // Signed 64-bit arithmetic lets a step longer than the count go below zero and be held at
        // 0.
        const std::int64_t left = std::max<std::int64_t>(count - time.count(), 0);
        m_registers.setValue(countRegister, static_cast<std::uint32_t>(left));
        if (left == 0)
            m_interrupts.raise(firstSource + timer);
    }
}

bool VirtualTimers::isEnabled(unsigned timer) const
{
    return m_registers.value(controlRegister) >> (firstEnableBit + timer) & 1;
}

} // namespace VqTolm::Bench
