/*
 * Stands between a store and its chip and keeps a copy of the bytes that pass through. Reads go to
 * the chip and then to learn, which compares them with the copy; writes and erases first record
 * the expected bytes through expect or expectErased and then go to the chip. Three flags for each
 * byte share this state: whether it has a value, whether that value was read, and whether it
 * changed unexpectedly. Known serves reads from the copy and turns to the chip for the rest.
 */
#include "eeprom/ChipMirror.h"

#include "eeprom/DatablockCheck.h"

#include <algorithm>

namespace VqTolm {

ChipMirror::ChipMirror(IHwEepromAccess& chip, std::uint32_t size, std::uint32_t sectorSize)
    : m_chip(chip), m_size(size), m_sectorSize(sectorSize), m_bytes(size), m_isKnown(size), m_hasValue(size),
      m_foreign(size)
{}

void ChipMirror::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    m_chip.readMemoryArray(address, buffer, count);
    learn(address, buffer, count);
}

void ChipMirror::writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait)
{
    // Noted before the chip is called, so that the old bytes no longer count as known even if the
    // write is left by an exception.
    expect(address, data, count);
    m_chip.writeMemoryArray(address, data, count, wait);
}

// The address may lie anywhere in the sector: with sectors of 0x1000 bytes, 0x1234 marks 0x1000 to
// below 0x2000 as erased.
void ChipMirror::sectorErase(std::uint32_t address)
{
    // An EEPROM has nothing to erase.
    if (m_sectorSize != 0)
        expectErased(address / m_sectorSize * m_sectorSize, (address / m_sectorSize + 1) * m_sectorSize);
    m_chip.sectorErase(address);
}

void ChipMirror::bulkErase()
{
    if (m_sectorSize != 0)
        expectErased(0, m_size);
    m_chip.bulkErase();
}

// The bytes and m_hasValue are kept, so the next read is still compared and can count as a
// surprise. As nothing is known any more, it marks no byte as foreign.
void ChipMirror::forgetAll()
{
    std::fill(m_isKnown.begin(), m_isKnown.end(), false);
    std::fill(m_foreign.begin(), m_foreign.end(), false);
}

void ChipMirror::readAgain(std::uint32_t begin, std::uint32_t end)
{
    end = std::min(end, m_size);
    // Each round finds the next run of bytes with a value and reads it in one call. With the flags
    // 1 1 0 0 1 it reads two bytes at 0, then one at 4; without a further run both searches stop
    // at the end.
    for (std::uint32_t address = begin; address < end;) {
        const auto flags = m_hasValue.begin();
        const auto known = static_cast<std::uint32_t>(std::find(flags + address, flags + end, true) - flags);
        const auto unknown = static_cast<std::uint32_t>(std::find(flags + known, flags + end, false) - flags);
        if (known < unknown) {
            std::vector<std::uint8_t> bytes(unknown - known);
            readMemoryArray(known, bytes.data(), unknown - known);
        }
        address = unknown;
    }
}

// The result covers the whole range asked for, with empty entries past the chip's end. begin must
// not be above end, as the unsigned difference sets the size.
std::vector<std::optional<std::uint8_t>> ChipMirror::values(std::uint32_t begin, std::uint32_t end) const
{
    std::vector<std::optional<std::uint8_t>> values(end - begin);
    for (std::uint32_t address = begin; address < std::min(end, m_size); ++address) {
        if (m_hasValue[address])
            values[address - begin] = m_bytes[address];
    }
    return values;
}

std::optional<std::uint32_t> ChipMirror::firstForeign(std::uint32_t begin, std::uint32_t end) const
{
    end = std::min(end, m_size);
    // Also keeps the iterators below inside the vector when begin lies past the chip's end.
    if (begin >= end)
        return std::nullopt;
    const auto found = std::find(m_foreign.begin() + begin, m_foreign.begin() + end, true);
    return found == m_foreign.begin() + end ? std::nullopt
                                            : std::optional(static_cast<std::uint32_t>(found - m_foreign.begin()));
}

std::optional<bool> ChipMirror::holds(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const
{
    const auto end = static_cast<std::uint32_t>(address + bytes.size());
    if (end > m_size || firstForeign(address, end))
        return std::nullopt;
    // Written or erased bytes count here even before they are read back, since m_hasValue is
    // enough and m_isKnown is not asked for.
    if (!std::all_of(m_hasValue.begin() + address, m_hasValue.begin() + end, [](std::uint8_t has) { return has; }))
        return std::nullopt;
    return std::equal(bytes.begin(), bytes.end(), m_bytes.begin() + address);
}

void ChipMirror::learn(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count)
{
    if (address >= m_size)
        return;
    // Comparing with the room left avoids an overflow of address + count: 8 bytes at 12 of a
    // 16-byte chip keep 4.
    const std::uint32_t kept = std::min(count, m_size - address);
    bool surprised = false;
    for (std::uint32_t index = 0; index < kept; ++index) {
        if (!m_hasValue[address + index] || m_bytes[address + index] == bytes[index])
            continue;
        // One read counts as one surprise, however many of its bytes differ.
        if (!surprised)
            ++m_surprises;
        surprised = true;
        // What the chip answers to the store's own write or erase is its own; a byte that the store had read or
        // read back changed behind its back.
        if (m_isKnown[address + index])
            m_foreign[address + index] = true;
    }
    // Must follow the comparison, which needs the old bytes. Foreign marks are not cleared here,
    // even if a later read matches.
    std::copy_n(bytes, kept, m_bytes.begin() + address);
    std::fill_n(m_isKnown.begin() + address, kept, true);
    std::fill_n(m_hasValue.begin() + address, kept, true);
}

// Clearing m_isKnown while setting m_hasValue makes a differing read-back a surprise, but not a
// foreign byte.
void ChipMirror::expect(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count)
{
    if (address >= m_size)
        return;
    const std::uint32_t kept = std::min(count, m_size - address);
    std::copy_n(bytes, kept, m_bytes.begin() + address);
    std::fill_n(m_isKnown.begin() + address, kept, false);
    std::fill_n(m_hasValue.begin() + address, kept, true);
}

void ChipMirror::expectErased(std::uint32_t begin, std::uint32_t end)
{
    end = std::min(end, m_size);
    if (begin >= end)
        return;
    std::fill(m_bytes.begin() + begin, m_bytes.begin() + end, erasedByte);
    std::fill(m_isKnown.begin() + begin, m_isKnown.begin() + end, false);
    std::fill(m_hasValue.begin() + begin, m_hasValue.begin() + end, true);
}

void ChipMirror::Known::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    ChipMirror& mirror = m_mirror;
    if (address == 0) {
        mirror.readMemoryArray(address, buffer, count);
        return;
    }
    // Known bytes are copied, and each run of the others is read from the chip once.
    for (std::uint32_t index = 0; index < count;) {
        const std::uint32_t from = address + index;
        // Past the mirror's end nothing is kept, and the rest is read from the chip in one go.
        // With 16 bytes and only 14 known, reading 4 from 14 copies one byte, reads one at 15,
        // then two from 16.
        const std::uint32_t kept = from < mirror.m_size ? std::min(count - index, mirror.m_size - from) : 0;
        const auto flags = mirror.m_isKnown.begin() + (from < mirror.m_size ? from : 0);
        const auto known = static_cast<std::uint32_t>(std::find(flags, flags + kept, false) - flags);
        if (known > 0) {
            std::copy_n(mirror.m_bytes.begin() + from, known, buffer + index);
            index += known;
            continue;
        }
        // The first flag is unset here, so the run has at least one byte and the loop moves on.
        // The read also makes these bytes known for the next call.
        const auto unknown = static_cast<std::uint32_t>(std::find(flags, flags + kept, true) - flags);
        const std::uint32_t run = kept == 0 ? count - index : unknown;
        mirror.readMemoryArray(from, buffer + index, run);
        index += run;
    }
}

} // namespace VqTolm
