#include "eeprom/ChipReading.h"

#include "eeprom/DatablockCheck.h"

#include <hal_common/eeprom/IHwEepromAccess.h>

namespace VqTolm {

namespace {

constexpr std::uint64_t leastAllowance = std::uint64_t{1} << 20;
constexpr std::uint64_t allowancePerStoreByte = 12;

/// What the store may ask of the chip. A bus moves more bytes than it is asked for, as it moves whole words and the
/// serial bus one byte more for each transfer of 27, and the chip's first bytes are read apart once the reading goes on
/// in memory: an eighth of the allowance is kept for that.
std::uint64_t askedBytesAllowed(std::uint32_t storeSize)
{
    const std::uint64_t allowance = std::max(leastAllowance, allowancePerStoreByte * storeSize);
    return allowance - allowance / 8;
}

} // namespace

ChipImage::ChipImage(std::uint32_t begin, Bytes bytes)
    : begin(begin), bytes(std::move(bytes)), scan(this->bytes.data(), static_cast<std::uint32_t>(this->bytes.size()))
{}

ChipReading::ChipReading(IHwEepromAccess& chip, std::uint32_t storeSize, std::function<void(std::uint64_t)> givingUp)
    // A reading reads no further than a block header beyond the end of the store.
    : m_chip(chip), m_settled(false), m_wholeSize(storeSize + blockHeaderSize),
      m_allowance(askedBytesAllowed(storeSize)), m_givingUp(std::move(givingUp))
{}

ChipReading::ChipReading(IHwEepromAccess& bytes, std::uint32_t storeSize)
    : m_chip(bytes), m_settled(true), m_wholeSize(storeSize + blockHeaderSize), m_allowance(UINT64_MAX)
{}

void ChipReading::read(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    if (!m_settled && !m_whole && m_bytesRead + count + m_wholeSize > m_allowance)
        readWhole();
    if (m_whole && address == 0) {
        // A chip may answer a read of its first bytes by their number: the multiplier takes a second copy of its
        // identity block when the first does not look like one. So those stay reads of the chip, once for each number.
        const auto [start, isNew] = m_starts.try_emplace(count, count);
        if (isNew) {
            m_chip.readMemoryArray(0, start->second.data(), count);
            m_bytesRead += count;
        }
        std::copy_n(start->second.begin(), count, buffer);
        return;
    }
    if (m_whole && m_whole->holds(address, address + count)) {
        std::copy_n(m_whole->bytes.begin() + address, count, buffer);
        return;
    }
    m_bytesRead += count;
    m_chip.readMemoryArray(address, buffer, count);
}

const ChipImage& ChipReading::image(std::uint32_t begin, std::uint32_t end)
{
    if (!m_whole && !(m_area && m_area->holds(begin, end))) {
        Bytes bytes(end - begin);
        read(begin, bytes.data(), end - begin);
        if (!m_whole)
            m_area = std::make_unique<const ChipImage>(begin, std::move(bytes));
    }
    return m_whole ? *m_whole : *m_area;
}

void ChipReading::readWhole()
{
    Bytes bytes(m_wholeSize);
    m_chip.readMemoryArray(0, bytes.data(), m_wholeSize);
    m_bytesRead += m_wholeSize;
    m_area.reset();
    m_whole = std::make_unique<const ChipImage>(0, std::move(bytes));
    m_givingUp(m_bytesRead);
}

} // namespace VqTolm
