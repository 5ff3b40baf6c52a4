#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

namespace VqTolm {

/// The memory chips behind one bus that may still be busy with a write that did not wait for them. A busy chip
/// answers a read with FF, so a driver waits for such a chip before it reads it. The record belongs to the object that
/// stands for the bus, not to a driver: every store makes a driver of its own, and the first read of a new one has to
/// wait where another store has just left the chip writing, and only there. A chip leaves the record only when a poll
/// finds it idle; one that timed out leaves it where it was.
class UnfinishedWrites
{
public:
    /// A device on the bus and one of its chips.
    using Chip = std::pair<std::uint32_t, std::uint32_t>;

    UnfinishedWrites() = default;
    /// A copy of a bus starts out with what the bus knows of its chips.
    UnfinishedWrites(const UnfinishedWrites& other) : m_chips(other.chips()) {}
    UnfinishedWrites& operator=(const UnfinishedWrites& other)
    {
        std::set<Chip> chips = other.chips();
        const std::lock_guard lock(m_mutex);
        m_chips = std::move(chips);
        return *this;
    }

    bool mayBeWriting(const Chip& chip) const
    {
        const std::lock_guard lock(m_mutex);
        return m_chips.count(chip) != 0;
    }

    void setMayBeWriting(const Chip& chip, bool mayBe)
    {
        const std::lock_guard lock(m_mutex);
        if (mayBe)
            m_chips.insert(chip);
        else
            m_chips.erase(chip);
    }

private:
    std::set<Chip> chips() const
    {
        const std::lock_guard lock(m_mutex);
        return m_chips;
    }

    // Drivers of different chips on one bus may run in different threads.
    mutable std::mutex m_mutex;
    std::set<Chip> m_chips;
};

} // namespace VqTolm
