#pragma once

#include <cstdint>

namespace VqTolm {

class HwDatablock;

constexpr std::uint32_t identBlockId = 2;
constexpr std::uint32_t alternativeIdentBlockId = 10;
constexpr std::uint32_t firstStatisticBlockId = 11310;
constexpr std::uint32_t lastStatisticBlockId = 11317;
constexpr std::uint32_t endBlockId = 0xFFFF;

constexpr std::uint32_t blockHeaderSize = 8;
constexpr std::uint32_t endBlockSize = 4;

/// Whether a header with this id closes a sector's blocks: the end marker, erased flash or zeros.
constexpr bool endsBlockList(std::uint32_t id)
{
    return id == endBlockId || id == 0;
}

/// Applies the check that blocks of this id have.
bool isDatablockIntact(std::uint32_t id, HwDatablock& block);

} // namespace VqTolm
