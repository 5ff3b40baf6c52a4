#include "eeprom/DatablockScan.h"

#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockEnd.h>

namespace VqTolm {

namespace {

// The CRC-32 of the blocks is reflected: bit 31 of the register holds the coefficient of x^0.
constexpr std::uint32_t crcPolynomial = 0xEDB88320;
constexpr std::uint32_t crcStart = UINT32_MAX;
constexpr std::uint32_t crcOffset = 8;
constexpr std::uint32_t crcEnd = 12;
constexpr std::uint32_t checksumOffset = 4;

/// One byte through the register. For a zero byte that is a multiplication by x^8 modulo the polynomial.
std::uint32_t step(std::uint32_t crc, std::uint8_t byte)
{
    return (crc >> 8) ^ HwDatablock::sTable[(crc ^ byte) & 0xFF];
}

/// The product of two remainders modulo the polynomial.
std::uint32_t multiplied(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t product = 0;
    for (int power = 0; power < 32; ++power) {
        product ^= b & (0 - (a >> 31));
        a <<= 1;
        b = (b >> 1) ^ (crcPolynomial & (0 - (b & 1)));
    }
    return product;
}

/// What n zero bytes do to the register, for every n that a block can span: x^(8n) modulo the polynomial.
const std::vector<std::uint32_t>& zeroBytePowers()
{
    static const std::vector<std::uint32_t> powers = [] {
        std::vector<std::uint32_t> table(std::size_t{UINT16_MAX} + 1);
        table[0] = 1u << 31;
        for (std::size_t n = 1; n < table.size(); ++n)
            table[n] = step(table[n - 1], 0);
        return table;
    }();
    return powers;
}

/// The register after `count` zero bytes, at most 65535.
std::uint32_t shifted(std::uint32_t crc, std::uint32_t count)
{
    return multiplied(zeroBytePowers()[count], crc);
}

/// As HwDatablock::getBlockSize(), which takes the id of the image itself.
std::uint32_t sizeOf(const std::uint8_t* block, std::uint32_t length)
{
    return readField<std::uint16_t>(block, length, 0) == endBlockId
               ? endBlockSize
               : readField<std::uint16_t>(block, length, offsetof(HwSDatablockHeader, size));
}

/// What an event counter holds in place of its CRC, as HwDatablock::getMagicIdentifierEventCount() gives it.
std::uint32_t eventCountMarker(std::uint32_t size)
{
    return std::uint32_t{readField<std::uint16_t>(HwDatablock::eventCountIdentifier, 0)} << 16 | size;
}

} // namespace

DatablockScan::DatablockScan(const std::uint8_t* bytes, std::uint32_t count)
    : m_bytes(bytes), m_wordSums(std::size_t{count} + 1), m_crcs(std::size_t{count} + 1)
{
    for (std::uint32_t offset = 0; offset < count; ++offset) {
        m_crcs[offset + 1] = step(m_crcs[offset], bytes[offset]);
        if (offset >= 1)
            m_wordSums[offset + 1] =
                static_cast<std::uint16_t>(m_wordSums[offset - 1] + (bytes[offset - 1] | bytes[offset] << 8));
    }
    zeroBytePowers();
}

bool DatablockScan::isIntact(std::uint32_t id, std::uint32_t offset, std::uint32_t length) const
{
    const std::uint8_t* block = m_bytes + offset;
    if (id == endBlockId) {
        static const auto endMarker = readField<std::uint32_t>(HwDatablockEnd().getImage(), 0);
        return readField<std::uint32_t>(block, length, 0) == endMarker;
    }
    const std::uint32_t size = sizeOf(block, length);
    if (size < blockHeaderSize || length < blockHeaderSize)
        return false;
    if (hasOnlyChecksum16(id)) {
        // A header that claims more than there is sums what there is.
        const std::uint32_t end = offset + std::min(size, length) / 2 * 2;
        return m_wordSums[end] == m_wordSums[offset];
    }
    return isAcceptedUnchecked(id) || carriesCrc(offset, length);
}

bool DatablockScan::carriesCrc(std::uint32_t offset, std::uint32_t length) const
{
    const std::uint8_t* block = m_bytes + offset;
    const std::uint32_t size = sizeOf(block, length);
    if (size < crcEnd || size > length)
        return false;
    const auto stored = readField<std::uint32_t>(block, length, crcOffset);
    return stored == eventCountMarker(size) || stored == crcOf(offset, size);
}

std::uint32_t DatablockScan::crcOf(std::uint32_t offset, std::uint32_t size) const
{
    // With the register's value after a head of bytes, the CRC of what follows them is that value moved on by their
    // number of zero bytes, and the CRC of the window from 0, added. The head here is the block's first 4 bytes.
    std::uint32_t head = crcStart ^ m_crcs[offset];
    for (std::uint32_t count = 0; count < checksumOffset; ++count)
        head = step(head, 0);
    head ^= m_crcs[offset + checksumOffset];
    return ~(shifted(head ^ m_crcs[offset + crcEnd], size - crcEnd) ^ m_crcs[offset + size]);
}

} // namespace VqTolm
