#include "eeprom/ChipMirror.h"

#include <algorithm>

namespace VqTolm {

ChipMirror::ChipMirror(IHwEepromAccess& chip, std::uint32_t size, std::uint32_t sectorSize)
    : m_chip(chip), m_size(size), m_sectorSize(sectorSize), m_bytes(size), m_isKnown(size)
{}

void ChipMirror::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    m_chip.readMemoryArray(address, buffer, count);
    learn(address, buffer, count);
}

void ChipMirror::writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait)
{
    forget(address, address + count);
    m_chip.writeMemoryArray(address, data, count, wait);
}

void ChipMirror::sectorErase(std::uint32_t address)
{
    if (m_sectorSize == 0)
        forgetAll();
    else
        forget(address / m_sectorSize * m_sectorSize, (address / m_sectorSize + 1) * m_sectorSize);
    m_chip.sectorErase(address);
}

void ChipMirror::bulkErase()
{
    forgetAll();
    m_chip.bulkErase();
}

void ChipMirror::forgetAll()
{
    std::fill(m_isKnown.begin(), m_isKnown.end(), false);
}

void ChipMirror::learn(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count)
{
    for (std::uint32_t index = 0; index < count && address + index < m_size; ++index) {
        m_bytes[address + index] = bytes[index];
        m_isKnown[address + index] = true;
    }
}

void ChipMirror::forget(std::uint32_t begin, std::uint32_t end)
{
    for (std::uint32_t address = begin; address < std::min(end, m_size); ++address)
        m_isKnown[address] = false;
}

void ChipMirror::Known::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    ChipMirror& mirror = m_mirror;
    if (address == 0) {
        mirror.readMemoryArray(address, buffer, count);
        return;
    }
    // What is not known is read in runs, each once.
    for (std::uint32_t index = 0; index < count;) {
        const std::uint32_t from = address + index;
        if (from < mirror.m_size && mirror.m_isKnown[from]) {
            buffer[index++] = mirror.m_bytes[from];
            continue;
        }
        std::uint32_t run = 1;
        while (index + run < count && !(from + run < mirror.m_size && mirror.m_isKnown[from + run]))
            ++run;
        mirror.readMemoryArray(from, buffer + index, run);
        index += run;
    }
}

} // namespace VqTolm
