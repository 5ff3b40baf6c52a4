#include <hal_common/eeprom/EepromLayout.h>

#include "eeprom/DatablockCheck.h"

#include <algorithm>
#include <map>
#include <utility>

namespace VqTolm {

namespace {

BlockPlaces::iterator findPlace(BlockPlaces& places, std::uint32_t id)
{
    return std::find_if(places.begin(), places.end(), [id](const BlockPlace& place) { return place.id == id; });
}

/// Also a block that has run over from the area's sector: it is found only through the blocks in front of it.
bool liesIn(const BlockPlace& place, const EepromArea& area)
{
    return place.address >= area.begin && (place.address < area.end || place.sector == area.sector);
}

/// Lines the chosen blocks up from the start of the area, in the order that they have in the layout.
template <typename Chooser>
void pack(EepromLayout& layout, const EepromArea& area, Chooser chosen)
{
    std::uint32_t address = area.begin;
    for (BlockPlace& place : layout.places) {
        if (!chosen(place))
            continue;
        place.sector = area.sector;
        place.address = address;
        address += place.size;
        if (address + blockIdSize > area.end && !layout.misfit)
            layout.misfit = {place, area};
    }
    layout.changedAreas.push_back(area);
}

/// The configured sector whose area begins at or in front of the address.
const ConfiguredSector& sectorHolding(const std::vector<ConfiguredSector>& sectors, std::uint32_t address)
{
    return *std::find_if(sectors.rbegin(), sectors.rend(),
                         [address](const ConfiguredSector& candidate) { return candidate.area.begin <= address; });
}

/// Where a block belongs: its sector, and its rank in there. Blocks that are listed nowhere belong where they lie, and
/// come last there, by id.
std::pair<const ConfiguredSector*, std::size_t> homeOf(const std::vector<ConfiguredSector>& sectors,
                                                       const BlockPlace& place)
{
    for (const ConfiguredSector& sector : sectors) {
        const auto listed = std::find(sector.ids.begin(), sector.ids.end(), place.id);
        if (listed != sector.ids.end())
            return {&sector, listed - sector.ids.begin()};
    }
    const ConfiguredSector& sector = sectorHolding(sectors, place.address);
    return {&sector, sector.ids.size() + place.id};
}

/// A copy that stayed behind where a block leaves could be read in place of the block, so every area that its bytes
/// lie in is rewritten too. That is where it lies, whichever sector the run of blocks that a reading found it in began
/// in.
void leaveAreas(std::map<std::uint32_t, EepromArea>& changed, const BlockPlace& place,
                const std::vector<ConfiguredSector>& sectors, std::uint32_t sectorSize)
{
    const std::uint32_t last = place.address + std::max(place.size, std::uint32_t{1}) - 1;
    for (std::uint32_t address = place.address; address <= last;) {
        const EepromArea area = areaHolding(sectors, address, sectorSize);
        changed.emplace(area.sector, area);
        address = area.end;
    }
}

} // namespace

EepromLayout layOutLinearInsertion(BlockPlaces places, BlockPlace block, std::uint32_t storeSize)
{
    if (const auto old = findPlace(places, block.id); old != places.end()) {
        block.address = old->address;
        *old = block;
    } else if (isIdentityBlock(block.id) && !places.empty() && !isIdentityBlock(places.front().id)) {
        block.address = 0;
        places.insert(places.begin(), block);
    } else {
        block.address = places.empty() ? 0 : places.back().address + places.back().size;
        places.push_back(block);
    }

    EepromLayout layout{std::move(places), {}, {}};
    pack(layout, {0, block.address, storeSize},
         [&](const BlockPlace& place) { return place.address >= block.address; });
    return layout;
}

EepromArea areaHolding(const std::vector<ConfiguredSector>& sectors, std::uint32_t address, std::uint32_t sectorSize)
{
    const EepromArea& area = sectorHolding(sectors, address).area;
    if (address < area.end || sectorSize == 0)
        return area;
    const std::uint32_t sector = address / sectorSize;
    return {sector, sector * sectorSize, (sector + 1) * sectorSize};
}

EepromLayout layOutSectoredInsertion(BlockPlaces places, BlockPlace block, const std::vector<ConfiguredSector>& sectors,
                                     std::uint32_t sectorSize)
{
    std::map<std::uint32_t, EepromArea> changed;
    const auto leave = [&](const BlockPlace& place) { leaveAreas(changed, place, sectors, sectorSize); };

    if (const auto old = findPlace(places, block.id); old != places.end()) {
        leave(*old);
        places.erase(old);
    }
    // A block that is listed nowhere goes into the last configured sector.
    block.sector = sectors.back().area.sector;
    block.address = sectors.back().area.begin;
    places.push_back(block);

    for (BlockPlace& place : places) {
        const EepromArea& home = homeOf(sectors, place).first->area;
        const bool isNew = place.id == block.id;
        if (!isNew && home.begin <= place.address && place.address + place.size <= home.end) {
            place.sector = home.sector;
            continue;
        }
        if (!isNew)
            leave(place);
        place.sector = home.sector;
        changed.emplace(home.sector, home);
    }

    EepromLayout layout{std::move(places), {}, {}};
    std::sort(layout.places.begin(), layout.places.end(),
              [&](const BlockPlace& a, const BlockPlace& b) { return homeOf(sectors, a) < homeOf(sectors, b); });
    for (const auto& entry : changed)
        pack(layout, entry.second, [&](const BlockPlace& place) { return place.sector == entry.first; });
    std::stable_sort(layout.places.begin(), layout.places.end(),
                     [](const BlockPlace& a, const BlockPlace& b) { return a.address < b.address; });
    return layout;
}

EepromLayout layOutRemoval(BlockPlaces places, std::uint32_t id, const EepromArea& area,
                           const std::vector<ConfiguredSector>& sectors, std::uint32_t sectorSize)
{
    if (const auto removed = findPlace(places, id); removed != places.end())
        places.erase(removed);
    const BlockPlaces before = places;
    EepromLayout layout{std::move(places), {}, {}};
    pack(layout, area, [&](const BlockPlace& place) { return liesIn(place, area); });
    // A block that moves leaves its old bytes, and they may reach into the areas behind, or lie there: a block that
    // has run over from the area's sector moves into the gap too.
    std::map<std::uint32_t, EepromArea> left;
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (before[index].address != layout.places[index].address)
            leaveAreas(left, before[index], sectors, sectorSize);
    }
    left.erase(area.sector);
    for (const auto& entry : left)
        pack(layout, entry.second, [&](const BlockPlace& place) { return liesIn(place, entry.second); });
    std::stable_sort(layout.places.begin(), layout.places.end(),
                     [](const BlockPlace& a, const BlockPlace& b) { return a.address < b.address; });
    return layout;
}

} // namespace VqTolm
