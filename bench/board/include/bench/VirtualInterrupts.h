#pragma once

#include <bench/VirtualRegisters.h>

#include <deque>
#include <optional>

namespace VqTolm::Bench {

/// The board's interrupt lines with their state and mask registers, and the driver's queue of interrupt records.
/// Lines are named by their source number, 1 to 22. A line that is active and enabled has one record in the queue.
class VirtualInterrupts
{
public:
    static constexpr std::uint32_t stateRegister = 0x10;
    static constexpr std::uint32_t maskRegister = 0x14;

    explicit VirtualInterrupts(VirtualRegisters& registers);

    /// An event on the line. It stays in the state register until its record is fetched or it is withdrawn.
    void raise(std::uint32_t source);
    void withdraw(std::uint32_t source);
    /// For the summary lines of other boards, which stay active until their cause is gone.
    void setLevel(std::uint32_t source, bool active);

    bool isEnabled(std::uint32_t source) const;
    bool isDelivering() const;
    std::size_t queuedRecords() const;

    // The driver's side.
    void setEvent(std::uint64_t handle);
    void startDelivery();
    void stopDelivery();
    void setEnabled(std::uint32_t source, bool enabled);
    std::optional<std::uint32_t> fetch();

private:
    void update(std::uint32_t source);
    void updateAll();
    void queue(std::uint32_t source);

    VirtualRegisters& m_registers;
    std::uint32_t m_events = 0;
    std::uint32_t m_levels = 0;
    std::uint64_t m_eventHandle = 0;
    bool m_delivering = false;
    std::deque<std::uint32_t> m_records;
};

} // namespace VqTolm::Bench
