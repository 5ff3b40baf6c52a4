#pragma once

#include <bench/BoundedLog.h>
#include <platform/RegisterWindow.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <vector>

namespace VqTolm::Bench {

struct RegisterWrite
{
    std::uint32_t offset = 0;
    std::uint32_t value = 0;
    unsigned width = 4; ///< bytes

    bool operator==(const RegisterWrite& other) const
    {
        return offset == other.offset && value == other.value && width == other.width;
    }
};

std::ostream& operator<<(std::ostream& stream, const RegisterWrite& write);

/// BAR0 of the virtual board. A register reads back what was written unless a block of the board has claimed it
/// with onRead(). Writes are logged in order, in a BoundedLog.
///
/// One recursive lock guards the whole board. The hooks run under it, on the thread that makes the access.
class VirtualRegisters : public Platform::RegisterWindow
{
public:
    using Lock = std::unique_lock<std::recursive_mutex>;
    using ReadHook = std::function<std::uint32_t()>;
    using WriteHook = std::function<void(std::uint32_t value)>;

    std::uint32_t load(std::uint32_t offset, unsigned width) override;
    void store(std::uint32_t offset, unsigned width, std::uint32_t value) override;

    [[nodiscard]] Lock lock() const { return Lock(m_mutex); }

    /// Replaces the register's earlier hook.
    void onRead(std::uint32_t offset, ReadHook hook);
    /// Adds to the register's hooks. They run after the value has been stored.
    void onWrite(std::uint32_t offset, WriteHook hook);

    /// The stored word, without hooks or log.
    std::uint32_t value(std::uint32_t offset) const;
    void setValue(std::uint32_t offset, std::uint32_t value);

    /// The register reads as `value`, whatever happens, until it is released.
    void stick(std::uint32_t offset, std::uint32_t value);
    void release(std::uint32_t offset);

    std::vector<RegisterWrite> writes() const;
    std::vector<std::uint32_t> writesTo(std::uint32_t offset) const;
    std::size_t readCount(std::uint32_t offset) const;
    void clearLog();

private:
    struct Register
    {
        std::uint32_t value = 0;
        bool stuck = false;
        std::uint32_t stuckValue = 0;
        std::size_t reads = 0;
        ReadHook readHook;
        std::vector<WriteHook> writeHooks;
    };

    mutable std::recursive_mutex m_mutex;
    mutable std::map<std::uint32_t, Register> m_registers;
    BoundedLog<RegisterWrite> m_writes{"register"};
};

} // namespace VqTolm::Bench
