#pragma once

#include <common/Bytes.h>

#include <cstdint>

namespace VqTolm::Platform {

/// The registers behind one base address register of a board. Offsets count bytes; `width` is 1, 2 or 4 bytes.
///
/// The driver answers a map request with 32 bits, too few for a pointer. They are a token that at() resolves.
class RegisterWindow
{
public:
    RegisterWindow();
    virtual ~RegisterWindow();
    RegisterWindow(const RegisterWindow&) = delete;
    RegisterWindow& operator=(const RegisterWindow&) = delete;

    /// The living window with this address, else null.
    static RegisterWindow* at(std::uint64_t address);

    /// Never 0.
    std::uint32_t address() const { return m_address; }

    virtual std::uint32_t load(std::uint32_t offset, unsigned width) = 0;
    virtual void store(std::uint32_t offset, unsigned width, std::uint32_t value) = 0;

private:
    std::uint32_t m_address;
};

/// Zeroed memory in place of a board. Outside it, loads give 0 and stores are lost.
class MemoryWindow : public RegisterWindow
{
public:
    explicit MemoryWindow(std::size_t size) : m_memory(size) {}

    std::uint32_t load(std::uint32_t offset, unsigned width) override;
    void store(std::uint32_t offset, unsigned width, std::uint32_t value) override;

private:
    Bytes m_memory;
};

} // namespace VqTolm::Platform
