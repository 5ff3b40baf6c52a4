#pragma once

#include <atomic>

namespace VqTolm::Platform {

/// The process's one implementation of a platform interface: `clock()->now()`.
template <typename Interface>
class Replaceable
{
public:
    explicit Replaceable(Interface& standard) : m_current(&standard) {}

    Interface* operator->() const { return m_current; }
    Interface& operator*() const { return *m_current; }

    /// Returns the implementation that was in use.
    Interface& exchange(Interface& other) { return *m_current.exchange(&other); }

private:
    std::atomic<Interface*> m_current;
};

/// Puts another implementation in place for as long as it lives.
template <typename Interface>
class Replacement
{
public:
    Replacement(Replaceable<Interface>& part, Interface& other) : m_part(part), m_previous(part.exchange(other)) {}
    ~Replacement() { m_part.exchange(m_previous); }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

private:
    Replaceable<Interface>& m_part;
    Interface& m_previous;
};

} // namespace VqTolm::Platform
