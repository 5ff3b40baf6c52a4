/*
 * Holds 32-bit registers by offset and lets other virtual parts hook into them. The load and store
 * methods are the observed side: they cut out byte lanes, count or log the access and run the
 * hooks, while value and setValue touch the stored word alone. Hooks run under the lock and call
 * back into this class, so the lock has to be recursive.
 */
#include <bench/VirtualRegisters.h>

#include <common/Text.h>

#include <ostream>

namespace VqTolm::Bench {

namespace {

constexpr std::uint32_t wordOffset(std::uint32_t offset)
{
    return offset & ~3u;
}

constexpr unsigned laneShift(std::uint32_t offset)
{
    return 8 * (offset & 3);
}

constexpr std::uint32_t widthMask(unsigned width)
{
    // Width 4 is a case of its own because shifting a 32-bit value by 32 is undefined. Width 2
    // gives 0xFFFF.
    return width >= 4 ? ~0u : (1u << 8 * width) - 1;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const RegisterWrite& write)
{
    return stream << formatText("0x%X <- 0x%0*X", write.offset, static_cast<int>(2 * write.width), write.value);
}

std::uint32_t VirtualRegisters::load(std::uint32_t offset, unsigned width)
{
    const Lock guard = lock();
    Register& target = m_registers[wordOffset(offset)];
    ++target.reads;
    // A stuck value wins over a read hook, and a hook over the stored word.
    const std::uint32_t word = target.stuck ? target.stuckValue : target.readHook ? target.readHook() : target.value;
    return word >> laneShift(offset) & widthMask(width);
}

void VirtualRegisters::store(std::uint32_t offset, unsigned width, std::uint32_t value)
{
    const Lock guard = lock();
    // The log keeps the offset and value as passed, not the merged word.
    m_writes.add({offset, value, width});
    Register& target = m_registers[wordOffset(offset)];
    const std::uint32_t lanes = widthMask(width) << laneShift(offset);
    // Bytes outside the access are kept: storing 0xAA with width 1 at offset 1 turns 0x11223344
    // into 0x1122AA44.
    const std::uint32_t word = (target.value & ~lanes) | (value << laneShift(offset) & lanes);
    target.value = word;
    // The word is stored first, so a hook that asks for this register's value sees the new one.
    for (const WriteHook& hook : target.writeHooks)
        hook(word);
}

void VirtualRegisters::onRead(std::uint32_t offset, ReadHook hook)
{
    const Lock guard = lock();
    // The offset is not rounded down as in load and store, so it must be a multiple of four to be
    // reached. A second read hook replaces the first, whereas write hooks add up.
    m_registers[offset].readHook = std::move(hook);
}

void VirtualRegisters::onWrite(std::uint32_t offset, WriteHook hook)
{
    const Lock guard = lock();
    m_registers[offset].writeHooks.push_back(std::move(hook));
}

std::uint32_t VirtualRegisters::value(std::uint32_t offset) const
{
    const Lock guard = lock();
    return m_registers[offset].value;
}

void VirtualRegisters::setValue(std::uint32_t offset, std::uint32_t value)
{
    const Lock guard = lock();
    m_registers[offset].value = value;
}

void VirtualRegisters::stick(std::uint32_t offset, std::uint32_t value)
{
    const Lock guard = lock();
    // Only load sees the stuck value; stores still update the word underneath, which shows again
    // after release.
    m_registers[offset].stuck = true;
    m_registers[offset].stuckValue = value;
}

void VirtualRegisters::release(std::uint32_t offset)
{
    const Lock guard = lock();
    m_registers[offset].stuck = false;
}

std::vector<RegisterWrite> VirtualRegisters::writes() const
{
    const Lock guard = lock();
    return m_writes.entries();
}

std::vector<std::uint32_t> VirtualRegisters::writesTo(std::uint32_t offset) const
{
    const Lock guard = lock();
    std::vector<std::uint32_t> values;
    for (const RegisterWrite& write : m_writes.entries()) {
        // Matches the exact offset, so a narrow write to a later byte of the same register is left
        // out.
        if (write.offset == offset)
            values.push_back(write.value);
    }
    return values;
}

std::size_t VirtualRegisters::readCount(std::uint32_t offset) const
{
    const Lock guard = lock();
    return m_registers[offset].reads;
}

void VirtualRegisters::clearLog()
{
    const Lock guard = lock();
    m_writes.clear();
    for (auto& entry : m_registers)
        entry.second.reads = 0;
}

} // namespace VqTolm::Bench
