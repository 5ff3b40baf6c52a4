#pragma once

#include <hal_common/repository/HalErrors.h>

#include <cstdint>
#include <new>
#include <utility>

namespace VqTolm {

/// A controller that exists once in the process, for as long as references to it are counted. Only bring-up and exit
/// change the count. It has no destructor, because a process may end while the layer is running.
template <typename Controller>
class HwSharedController
{
public:
    /// Counts a reference; the first one makes the controller from `arguments`. 0 or HalError::noDriverInstance.
    template <typename... Arguments>
    int acquire(Arguments&&... arguments)
    {
        if (!m_controller)
            m_controller = new (std::nothrow) Controller(std::forward<Arguments>(arguments)...);
        if (!m_controller)
            return HalError::noDriverInstance;
        ++m_references;
        return 0;
    }

    /// Returns the number of references left.
    std::uint32_t release()
    {
        if (m_controller && --m_references == 0)
            delete std::exchange(m_controller, nullptr);
        return m_references;
    }

    /// Null while there is no reference.
    Controller* get() const { return m_controller; }

private:
    Controller* m_controller = nullptr;
    std::uint32_t m_references = 0;
};

} // namespace VqTolm
