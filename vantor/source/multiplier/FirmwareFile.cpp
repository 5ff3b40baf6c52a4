#include "multiplier/FirmwareFile.h"

#include <common/Bytes.h>
#include <hal/IHwOrvIfc.h>

#include <array>

namespace VqTolm {

namespace {

constexpr std::size_t checksumOffset = 16;
constexpr std::size_t lengthOffset = 20;
constexpr std::size_t dataOffset = 24;

constexpr auto crcTable = [] {
    constexpr std::uint32_t reflectedPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        table[index] = index;
        for (int bit = 0; bit < 8; ++bit)
            table[index] = (table[index] >> 1) ^ (table[index] & 1 ? reflectedPolynomial : 0);
    }
    return table;
}();

} // namespace

std::uint32_t firmwareChecksum(std::string_view data)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : data) {
        // The shift copies the sign bit, unlike a standard CRC-32. Firmware files in the field carry checksums made
        // this way.
        const std::uint32_t shifted = (crc >> 8) | (crc & 0x80000000 ? 0xFF000000 : 0);
        crc = crcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ shifted;
    }
    return ~crc;
}

bool isIntactFirmwareFile(const QByteArray& file, const char* signature, IHwOrvIfc& link)
{
    auto checksum = readField<std::uint32_t>(file, checksumOffset);
    auto length = readField<std::uint32_t>(file, lengthOffset);
    link.normalizeChecksumWord(&checksum);
    link.normalizeLengthWord(&length);
    return file.startsWith(signature) && fitsIn(file.size(), dataOffset, length) &&
           firmwareChecksum({file.constData() + dataOffset, length}) == checksum;
}

} // namespace VqTolm
