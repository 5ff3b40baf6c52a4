#pragma once

#include <dresk/DatablockTypes.h>

namespace VqTolm {

class HwDatablock;

constexpr std::uint32_t identBlockId = blockIdOf(HwEVariantEDresk::Ident);
constexpr std::uint32_t alternativeIdentBlockId = blockIdOf(HwEVariantEDresk::LastIdent);
constexpr std::uint32_t firstStatisticBlockId = blockIdOf(HwEVariantEDresk::PowerOnCount);
constexpr std::uint32_t lastStatisticBlockId = 11317;
constexpr std::uint32_t endBlockId = blockIdOf(HwEVariantEDresk::End);

constexpr std::uint32_t blockHeaderSize = sizeof(HwSDatablockHeader);
constexpr std::uint32_t endBlockSize = 4;
/// What an erase leaves in every byte of a flash.
constexpr std::uint8_t erasedByte = 0xFF;
/// What a reading takes a block's id from: a sector's last block leaves at least that much for the end marker, or the
/// marker's id would take its second byte from the next sector.
constexpr std::uint32_t blockIdSize = sizeof(std::uint16_t);

/// Whether a header with this id closes a sector's blocks: the end marker, erased flash or zeros.
constexpr bool endsBlockList(std::uint32_t id)
{
    return id == endBlockId || id == 0;
}

/// Whether a chip may begin with this block. One that begins with any other is read as empty.
constexpr bool isIdentityBlock(std::uint32_t id)
{
    return id == identBlockId || id == alternativeIdentBlockId;
}

/// Counters change without their checksum being kept up, so any bytes pass as one.
bool isAcceptedUnchecked(std::uint32_t id);

/// Whether blocks of this id are old-style blocks, which have the 16-bit checksum and no CRC.
bool hasOnlyChecksum16(std::uint32_t id);

/// Applies the check that blocks of this id have.
bool isDatablockIntact(std::uint32_t id, HwDatablock& block);

} // namespace VqTolm
