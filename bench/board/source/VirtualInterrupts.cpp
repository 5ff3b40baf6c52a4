/*
 * Keeps the driver's queue of records in step with the lines. Events and levels together say which
 * lines are active, the mask register says which are enabled, and update() adds or removes a
 * source's record after a change to either. fetch() then hands the records out in the order in
 * which they were queued.
 */
#include <bench/VirtualInterrupts.h>

#include <platform/InterruptEvent.h>
#include <platform/PciRequests.h>

#include <algorithm>

namespace VqTolm::Bench {

namespace {

/// The bit of each source in the state and mask registers.
constexpr int sourceBits[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 8, 9, 10, -1, 13, 14, 15, 16, 17, 18, 19, 20};

// Gives 0 for a source without a bit, such as 0, 14 or 23, so that setting or clearing it changes
// nothing. Source 9 has bit 11 and gives 0x800.
std::uint32_t maskOf(std::uint32_t source)
{
    return source < std::size(sourceBits) && sourceBits[source] >= 0 ? 1u << sourceBits[source] : 0;
}

std::uint32_t withBits(std::uint32_t word, std::uint32_t bits, bool set)
{
    return set ? word | bits : word & ~bits;
}

} // namespace

VirtualInterrupts::VirtualInterrupts(VirtualRegisters& registers) : m_registers(registers)
{
    // Shows active lines even while they are masked or delivery is stopped.
    registers.onRead(stateRegister, [this] { return m_events | m_levels; });
    registers.onWrite(maskRegister, [this](std::uint32_t) { updateAll(); });
}

void VirtualInterrupts::raise(std::uint32_t source)
{
    const auto lock = m_registers.lock();
    m_events |= maskOf(source);
    update(source);
}

void VirtualInterrupts::withdraw(std::uint32_t source)
{
    const auto lock = m_registers.lock();
    m_events &= ~maskOf(source);
    update(source);
}

void VirtualInterrupts::setLevel(std::uint32_t source, bool active)
{
    const auto lock = m_registers.lock();
    m_levels = withBits(m_levels, maskOf(source), active);
    update(source);
}

bool VirtualInterrupts::isEnabled(std::uint32_t source) const
{
    return m_registers.value(maskRegister) & maskOf(source);
}

bool VirtualInterrupts::isDelivering() const
{
    const auto lock = m_registers.lock();
    return m_delivering;
}

std::size_t VirtualInterrupts::queuedRecords() const
{
    const auto lock = m_registers.lock();
    return m_records.size();
}

void VirtualInterrupts::setEvent(std::uint64_t handle)
{
    const auto lock = m_registers.lock();
    m_eventHandle = handle;
}

void VirtualInterrupts::startDelivery()
{
    const auto lock = m_registers.lock();
    // Drops the wake-up record that stopDelivery() may have left; updateAll() then queues the
    // enabled lines that became active in the meantime.
    m_records.clear();
    m_delivering = true;
    updateAll();
}

void VirtualInterrupts::stopDelivery()
{
    const auto lock = m_registers.lock();
    m_delivering = false;
    m_records.clear();
    // Queued directly, since update() does nothing once delivery has stopped. After the clearing
    // it is the sole record.
    queue(Platform::InterruptRecord::wakeUp);
}

void VirtualInterrupts::setEnabled(std::uint32_t source, bool enabled)
{
    const auto lock = m_registers.lock();
    m_registers.setValue(maskRegister, withBits(m_registers.value(maskRegister), maskOf(source), enabled));
    update(source);
}

std::optional<std::uint32_t> VirtualInterrupts::fetch()
{
    const auto lock = m_registers.lock();
    if (m_records.empty())
        return std::nullopt;
    const std::uint32_t source = m_records.front();
    m_records.pop_front();
    // Only the event is cleared. A line held by setLevel() stays active and gets its next record
    // when update() next runs for it.
    m_events &= ~maskOf(source);
    return source;
}

void VirtualInterrupts::update(std::uint32_t source)
{
    if (!m_delivering)
        return;
    // Masking a line removes its waiting record but keeps the event, so enabling it again queues a
    // new one.
    const bool due = isEnabled(source) && ((m_events | m_levels) & maskOf(source));
    const auto record = std::find(m_records.begin(), m_records.end(), source);
    if (due && record == m_records.end())
        queue(source);
    else if (!due && record != m_records.end())
        m_records.erase(record);
}

void VirtualInterrupts::updateAll()
{
    for (std::uint32_t source = 0; source < std::size(sourceBits); ++source)
        update(source);
}

void VirtualInterrupts::queue(std::uint32_t source)
{
    m_records.push_back(source);
    // Signals the handle of the latest setEvent(); records queued before that call are not
    // signalled again.
    Platform::InterruptEvent::signal(m_eventHandle);
}

} // namespace VqTolm::Bench
