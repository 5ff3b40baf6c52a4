#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Where the blocks of a store go after a change. These functions touch neither the store nor the chip, so a change that
// does not fit is known before anything has been erased.

namespace VqTolm {

struct BlockPlace
{
    std::uint32_t id;
    std::uint32_t size;
    std::uint32_t sector = 0;
    std::uint32_t address = 0;
};

/// Blocks in the order of their addresses, without the end marker.
using BlockPlaces = std::vector<BlockPlace>;

/// The addresses from `begin` to below `end`, in which the blocks of one sector lie back to back.
struct EepromArea
{
    std::uint32_t sector;
    std::uint32_t begin;
    std::uint32_t end;
};

/// A configured sector of a flash. Its area reaches to the next configured one.
struct ConfiguredSector
{
    EepromArea area;
    std::vector<std::uint32_t> ids; ///< In the order of their layout.
};

struct EepromLayout
{
    struct Misfit
    {
        BlockPlace block;
        EepromArea area;
    };

    BlockPlaces places;
    std::vector<EepromArea> changedAreas;
    /// The first block that does not fit: it would end where the end marker's id has no room left in the area. With
    /// one, the rest is void.
    std::optional<Misfit> misfit;
};

/// A block takes the place of the one with its id, or else goes behind the last one. A missing identity block goes
/// in front.
EepromLayout layOutLinearInsertion(BlockPlaces places, BlockPlace block, std::uint32_t storeSize);

/// The area of the configured sectors in which a block at the address lies; behind the last one, its sector.
EepromArea areaHolding(const std::vector<ConfiguredSector>& sectors, std::uint32_t address, std::uint32_t sectorSize);

/// Puts the block, and every other that is not where the configuration wants it, into its sector.
/// `sectors` ascends from sector 0.
EepromLayout layOutSectoredInsertion(BlockPlaces places, BlockPlace block, const std::vector<ConfiguredSector>& sectors,
                                     std::uint32_t sectorSize);

/// The other blocks of the area, and those that lie in its bytes, close the gap, back to back from its start.
/// `sectors` ascends from sector 0.
EepromLayout layOutRemoval(BlockPlaces places, std::uint32_t id, const EepromArea& area,
                           const std::vector<ConfiguredSector>& sectors, std::uint32_t sectorSize);

} // namespace VqTolm
