#include <platform/RegisterWindow.h>

#include <map>
#include <mutex>

namespace VqTolm::Platform {

namespace {

/// Wider than the largest window, so that the register addresses in an access trace are unambiguous.
constexpr std::uint32_t addressStep = 0x01000000;

struct Windows
{
    std::mutex mutex;
    std::map<std::uint64_t, RegisterWindow*> byAddress;
    std::uint32_t lastAddress = 0;
};

Windows& windows()
{
    // Never destroyed: a window may belong to an object that outlives this library's statics.
    static Windows& instance = *new Windows;
    return instance;
}

} // namespace

RegisterWindow::RegisterWindow()
{
    Windows& all = windows();
    const std::lock_guard lock(all.mutex);
    do {
        all.lastAddress += addressStep;
        if (all.lastAddress < addressStep)
            all.lastAddress += addressStep + 1; // Wrapped round: go on with addresses that have not been used.
    } while (!all.byAddress.emplace(all.lastAddress, this).second);
    m_address = all.lastAddress;
}

RegisterWindow::~RegisterWindow()
{
    const std::lock_guard lock(windows().mutex);
    windows().byAddress.erase(m_address);
}

RegisterWindow* RegisterWindow::at(std::uint64_t address)
{
    const std::lock_guard lock(windows().mutex);
    const auto found = windows().byAddress.find(address);
    return found == windows().byAddress.end() ? nullptr : found->second;
}

std::uint32_t MemoryWindow::load(std::uint32_t offset, unsigned width)
{
    std::uint32_t value = 0;
    if (width <= sizeof value && fitsIn(m_memory.size(), offset, width))
        std::memcpy(&value, m_memory.data() + offset, width);
    return value;
}

void MemoryWindow::store(std::uint32_t offset, unsigned width, std::uint32_t value)
{
    if (width <= sizeof value && fitsIn(m_memory.size(), offset, width))
        std::memcpy(m_memory.data() + offset, &value, width);
}

} // namespace VqTolm::Platform
