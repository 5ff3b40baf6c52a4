#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace VqTolm::Bench {

/// A log of the board that cannot eat the memory of a test. A test reads a few hundred entries, while a store that
/// reads a whole flash writes about a million registers: the log keeps its first `capacity` entries and then takes
/// no more. Reading it after that throws, so that no test judges a log whose end was cut off; clear() starts it
/// afresh. The owner locks it.
template <typename Entry>
class BoundedLog
{
public:
    static constexpr std::size_t capacity = 1 << 16;

    explicit BoundedLog(const char* name) : m_name(name) {}

    void add(Entry entry)
    {
        if (m_entries.size() < capacity)
            m_entries.push_back(std::move(entry));
        else
            m_overflowed = true;
    }

    const std::vector<Entry>& entries() const
    {
        if (m_overflowed)
            throw std::length_error(std::string("the board's ") + m_name + " log is cut off after " +
                                    std::to_string(capacity) + " entries: clear it before what the test reads");
        return m_entries;
    }

    void clear()
    {
        m_entries.clear();
        m_overflowed = false;
    }

private:
    const char* m_name;
    std::vector<Entry> m_entries;
    bool m_overflowed = false;
};

} // namespace VqTolm::Bench
