#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/ChipMirror.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/StoreText.h"
#include "eeprom/WriteBack.h"
#include "eeprom/WriteCheck.h"

#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockEventCount.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>
#include <hal_common/repository/HalErrors.h>
#include <pirrel/Pirrel.h>

#include <algorithm>
#include <set>

namespace VqTolm {

namespace {

/// The first bytes of a block's header, which a reading takes the block's id and size from.
constexpr std::uint32_t headerIdAndSizeBytes = 4;

/// Whether the plan writes every good block with the image that the store holds.
bool writesAsHeld(const WritePlan& plan, const std::map<std::uint32_t, HeldBlock>& held)
{
    for (const AreaWrite& area : plan) {
        for (const ChipWrite& write : area.writes) {
            const auto block = held.find(write.id);
            if (block != held.end() && block->second.good && block->second.image != write.image)
                return false;
        }
    }
    return true;
}

} // namespace

/// A caller may hand back a block that it got from the store, and the store must not own that twice.
HwVariantEepromBase::BlockPointer HwVariantEepromBase::adopt(HwDatablock* block) const
{
    for (const auto& stored : m_blocks) {
        if (stored.second.get() == block)
            return std::make_unique<HwDatablock>(*block);
    }
    return BlockPointer(block);
}

void HwVariantEepromBase::checkDatablockAccepted(std::uint32_t id, HwDatablock* given)
{
    BlockPointer block = adopt(given);
    if (!m_cfgReader)
        return;
    if (!verifyDatablock(id, block.get())) {
        Pirrel().signal(HalError::eepromWriteDenied, "checksum of receiving data wrong");
        return;
    }
    HwSDataBlockCfg record;
    if (!m_cfgReader->findBlockById(m_name, id, record)) {
        Pirrel().signal(HalError::datablockNotAccepted, TavPathA,
                        "The specified datablock: " + decimal(block->getId()) +
                            " is not accepted for the specified device: " + m_name);
        return;
    }

    // Counters are written all the time, and nobody wants to hear of it.
    const bool isCounter = (id >= firstStatisticBlockId && id <= lastStatisticBlockId) ||
                           block->getMagicIdentifierEventCount() == block->getChecksum32();
    block->setEepromSector(record.sectorNumber);
    // A refused block leaves the chip alone, and what waits for the write-back waits on.
    if (!insert(std::move(block)))
        return;
    if (writeVariantEepromData() && !isCounter) {
        Pirrel().signal(HalError::datablockInserted, TavPathA,
                        "The specified datablock: " + decimal(id) + " is accepted for the specified device: " + m_name);
    }
}

bool HwVariantEepromBase::insertDatablock(std::uint32_t, HwDatablock* block, bool)
{
    return insert(adopt(block));
}

bool HwVariantEepromBase::insert(BlockPointer block)
{
    // Such a block would hide all those behind it from the next reader.
    if (!block || endsBlockList(block->getId()) || block->getBlockSize() < blockHeaderSize)
        return false;
    if (m_blocks.empty())
        readBlocksFromDevice();

    if (isFlash() && m_cfgReader)
        m_cfgReader->reload();
    if (!isFlash() && block->getEepromSector() != 0) {
        Pirrel().signal(HalError::eepromHasNoSectors, "On deviceBoard: " + m_name +
                                                          " there is a eeprom installed!  so the new data are append "
                                                          "to existing data and not installed in sector " +
                                                          decimal(block->getEepromSector()));
    }

    const BlockPlace place{block->getId(), block->getBlockSize()};
    const BlockPlaces places = currentPlaces();
    const EepromLayout layout = isFlash() ? layOutSectoredInsertion(places, place, configuredSectors(), m_sectorSize)
                                          : layOutLinearInsertion(places, place, m_storeSize);
    std::optional<Listing> next;
    if (!mayApply(layout, block.get(), std::nullopt, next)) {
        readAgainWhereAnotherWrote(layout.changedAreas);
        return false;
    }
    noteMoves(places, layout);
    m_blocks[place.id] = std::move(block);
    m_failedImages.erase(place.id);
    m_insertedIds.insert(place.id);
    applyLayout(layout, std::move(next));
    return true;
}

bool HwVariantEepromBase::removeDatablock(std::uint32_t id)
{
    return remove(id) && writeVariantEepromData();
}

bool HwVariantEepromBase::remove(std::uint32_t id)
{
    const HwDatablock* block = findDatablock(id);
    // The block where a reading ended stands for none of the chip's bytes.
    if (!block || id == StoreReading::stopId) {
        Pirrel().signal(HalError::datablockNotFound, " Datablock ID: " + decimal(id));
        return false;
    }

    EepromArea area = areaHolding(block->getEepromAddress());
    if (!isFlash())
        area.begin = block->getEepromAddress();
    const EepromLayout layout = layOutRemoval(currentPlaces(), id, area, configuredSectors(), m_sectorSize);
    std::optional<Listing> next;
    if (!mayApply(layout, nullptr, id, next)) {
        readAgainWhereAnotherWrote(layout.changedAreas);
        return false;
    }
    m_removedIds.try_emplace(id, storedImageOf(*block));
    m_blocks.erase(id);
    m_failedImages.erase(id);
    m_insertedIds.erase(id);
    applyLayout(layout, std::move(next));
    return true;
}

/// Where the check found what another writer left in the areas that a refused change rewrites, the store takes the
/// chip as it is now, so that the caller's next attempt is judged on that.
void HwVariantEepromBase::readAgainWhereAnotherWrote(const std::vector<EepromArea>& areas)
{
    if (m_eepromAccess && std::any_of(areas.begin(), areas.end(), [this](const EepromArea& area) {
            return mirror().firstForeign(area.begin, area.end).has_value();
        }))
        readChipAgain();
}

BlockPlaces HwVariantEepromBase::currentPlaces() const
{
    BlockPlaces places;
    // A damaged block can repeat the id of another one.
    std::set<std::uint32_t> seen;
    for (const std::uint32_t id : m_blockOrder) {
        const HwDatablock& block = *m_blocks.at(id);
        if (!endsBlockList(id) && seen.insert(id).second)
            places.push_back({id, block.getBlockSize(), block.getEepromSector(), block.getEepromAddress()});
    }
    return places;
}

std::vector<ConfiguredSector> HwVariantEepromBase::configuredSectors() const
{
    std::vector<ConfiguredSector> sectors;
    for (std::uint32_t sector = 0; sector < m_sectorCount;) {
        sectors.push_back({areaOf(sector), {}});
        if (m_cfgReader)
            m_cfgReader->getSectorBlockIds(m_name, sector, sectors.back().ids);
        const std::uint32_t next = getNextSector(sector);
        if (next == sector)
            break;
        sector = next;
    }
    return sectors;
}

/// Whether the change may go ahead: the write-back that it leaves pending must keep what the chip holds, and what a
/// reading of it finds.
bool HwVariantEepromBase::mayApply(const EepromLayout& layout, const HwDatablock* added,
                                   std::optional<std::uint32_t> removed, std::optional<Listing>& next)
{
    const std::map<std::uint32_t, HeldBlock> held = holdings(added, removed);
    if (layout.misfit) {
        // Damage is named first: the bytes that the store keeps of it can be what leaves no room.
        const auto refusal = m_eepromAccess ? WriteCheck(mirror(), shape(), m_readWithScan, removals(removed))
                                                  .destroyedBlock(layout.changedAreas, held, designation())
                                            : std::nullopt;
        if (refusal)
            Pirrel().signal(HalError::eepromWriteDenied, *refusal);
        return !refusal && fits(layout);
    }
    // Such a chip would read as empty.
    if (layout.places.empty() || !isIdentityBlock(layout.places.front().id)) {
        Pirrel().signal(HalError::eepromWriteDenied, m_name + " would not begin with an identity block");
        return false;
    }
    return mayWrite(planOf(layout.places, writeBack().pendingWith(layout.changedAreas), held), held, removed, next);
}

bool HwVariantEepromBase::mayWrite(const WritePlan& plan, const std::map<std::uint32_t, HeldBlock>& held,
                                   std::optional<std::uint32_t> removed, std::optional<Listing>& next)
{
    // Without a chip nothing is written, and the write-back reports that.
    if (!m_eepromAccess)
        return true;
    // While a failed write-back waits, the chip is held to hold what its rest leaves.
    Listing listed;
    Approval approval{plan, {}};
    const auto refusal = WriteCheck(mirror(), shape(), m_readWithScan, removals(removed), &writeBack().expected())
                             .refusal(plan, held, designation(), listed, &approval.listings);
    if (refusal) {
        Pirrel().signal(HalError::eepromWriteDenied, *refusal);
        return false;
    }
    writeBack().approve(std::move(approval));
    next = std::move(listed);
    return true;
}

/// The blocks that the caller has taken out since the chip last held what the store does, with the one it takes out
/// now.
std::set<std::uint32_t> HwVariantEepromBase::removals(std::optional<std::uint32_t> removed) const
{
    std::set<std::uint32_t> ids;
    for (const auto& removedId : m_removedIds)
        ids.insert(removedId.first);
    if (removed)
        ids.insert(*removed);
    return ids;
}

/// What the store holds once a block has been added or removed.
std::map<std::uint32_t, HeldBlock> HwVariantEepromBase::holdings(const HwDatablock* added,
                                                                 std::optional<std::uint32_t> removed) const
{
    std::map<std::uint32_t, HeldBlock> held;
    for (const auto& [id, block] : m_blocks) {
        if (endsBlockList(id) || id == removed)
            continue;
        const bool good = !block->isDatablockCorrupt() || m_failedImages.count(id) != 0;
        held[id] = {good, good ? imageToWrite(*block) : Bytes(), m_insertedIds.count(id) != 0,
                    block->getEepromAddress()};
    }
    if (added)
        held[added->getId()] = {true, storedImageOf(*added), true, std::nullopt};
    return held;
}

/// Whether the store holds a good block of the id, as holdings() has it; nothing where it holds none.
std::optional<bool> HwVariantEepromBase::holds(std::uint32_t id) const
{
    const auto block = m_blocks.find(id);
    if (block == m_blocks.end() || endsBlockList(id))
        return std::nullopt;
    return !block->second->isDatablockCorrupt() || m_failedImages.count(id) != 0;
}

/// What a write-back writes of the block: the good image that the chip did not take before, or else the block.
Bytes HwVariantEepromBase::imageToWrite(const HwDatablock& block) const
{
    const auto failed = m_failedImages.find(block.getId());
    if (failed == m_failedImages.end())
        return storedImageOf(block);
    HwDatablock restored(block);
    restored.setDataWithoutChecksumCheck(failed->second.data(), static_cast<std::uint32_t>(failed->second.size()));
    return storedImageOf(restored);
}

/// The blocks of each area from its first rewritten address on, and the end marker behind them, as far as it fits in
/// the area. Nor does it reach into the next sector: that is erased, and ends the blocks all the same. A block belongs
/// to the area where it lies, whichever sector the reading that found it began its run in.
WritePlan HwVariantEepromBase::planOf(const BlockPlaces& places, const std::map<std::uint32_t, EepromArea>& areas,
                                      const std::map<std::uint32_t, HeldBlock>& held) const
{
    WritePlan plan;
    for (const auto& [sector, area] : areas) {
        AreaWrite& areaWrite = plan.emplace_back(AreaWrite{area, isFlash(), {}});
        std::uint32_t end = area.begin;
        for (const BlockPlace& place : places) {
            if (place.address < area.begin || place.address >= area.end)
                continue;
            const auto block = held.find(place.id);
            const bool good = block != held.end() && block->second.good;
            areaWrite.writes.push_back({place.id, place.sector, place.address,
                                        good ? block->second.image : storedImageOf(*m_blocks.at(place.id)), !good,
                                        block != held.end() && block->second.inserted});
            end = place.address + place.size;
        }
        std::uint32_t room = area.end - std::min(end, area.end);
        if (isFlash())
            room = std::min(room, m_sectorSize - end % m_sectorSize);
        Bytes marker = HwDatablockEnd().getImage();
        marker.resize(std::min(endBlockSize, room));
        if (!marker.empty())
            areaWrite.writes.push_back({endBlockId, area.sector, end, marker});
    }
    return plan;
}

bool HwVariantEepromBase::fits(const EepromLayout& layout) const
{
    if (!layout.misfit)
        return true;
    const auto& [block, area] = *layout.misfit;
    Pirrel().signal(HalError::insufficientEepromSpace,
                    m_name + " at Sector : " + hexadecimal(area.sector) + " with Sector size: 0X" +
                        hexadecimal(isFlash() ? area.end - area.begin : m_storeSize) +
                        ".  Datablock with ID: " + decimal(block.id) + " and Datablock size : 0X" +
                        hexadecimal(block.size) + " is not stored at Eeprom address : 0X" + hexadecimal(block.address));
    return false;
}

void HwVariantEepromBase::applyLayout(const EepromLayout& layout, std::optional<Listing> next)
{
    m_blockOrder.clear();
    for (const BlockPlace& place : layout.places) {
        HwDatablock& block = *m_blocks.at(place.id);
        block.setEepromSector(place.sector);
        block.setEepromAddress(place.address);
        m_blockOrder.push_back(place.id);
    }
    writeBack().addPending(layout.changedAreas);
    if (next) {
        adoptListing(*next);
        return;
    }

    // Without a chip the store keeps its end marker, and the block where a reading ended goes when its place is
    // written over.
    for (const EepromArea& area : layout.changedAreas) {
        if (const auto stop = m_blocks.find(StoreReading::stopId); stop != m_blocks.end() &&
                                                                   area.begin <= stop->second->getEepromAddress() &&
                                                                   stop->second->getEepromAddress() < area.end)
            m_blocks.erase(stop);
    }
    for (const std::uint32_t id : {endBlockId, StoreReading::stopId}) {
        if (m_blocks.count(id) != 0)
            insertInOrder(id);
    }
}

/// The store lists what the next reading of the chip will list: its own blocks, where the reading takes them, and
/// the reading's, where it takes others, such as the first end marker, a damaged copy of an id that a removed block
/// hid, or the block where the reading ends.
void HwVariantEepromBase::adoptListing(Listing& next)
{
    // Both are by id: they are walked together, and only what differs changes.
    auto own = m_blocks.begin();
    for (auto& [id, listed] : next.blocks) {
        while (own != m_blocks.end() && own->first < id)
            own = m_blocks.erase(own);
        if (own == m_blocks.end() || own->first != id) {
            m_blocks.emplace_hint(own, id, std::move(listed));
            continue;
        }
        if (endsBlockList(id) || own->second->isDatablockCorrupt() != listed->isDatablockCorrupt()) {
            own->second = std::move(listed);
        } else {
            own->second->setEepromSector(listed->getEepromSector());
            own->second->setEepromAddress(listed->getEepromAddress());
        }
        ++own;
    }
    m_blocks.erase(own, m_blocks.end());
    m_blockOrder.clear();
    for (const ListedBlock& block : next.order)
        m_blockOrder.push_back(block.id);
    for (auto failed = m_failedImages.begin(); failed != m_failedImages.end();)
        failed = m_blocks.count(failed->first) != 0 ? std::next(failed) : m_failedImages.erase(failed);
}

/// Where a block lay on the chip before the layout moved it to another area: until that area holds it, the chip holds
/// it only there.
void HwVariantEepromBase::noteMoves(const BlockPlaces& before, const EepromLayout& layout)
{
    std::map<std::uint32_t, std::uint32_t> addresses;
    for (const BlockPlace& place : before)
        addresses.emplace(place.id, place.address);
    for (const BlockPlace& place : layout.places) {
        const auto old = addresses.find(place.id);
        const EepromArea area = areaOf(place.sector);
        if (old != addresses.end() && (old->second < area.begin || old->second >= area.end))
            writeBack().noteMove(place.id, old->second);
    }
}

/// In front of the first block that lies behind it.
void HwVariantEepromBase::insertInOrder(std::uint32_t id)
{
    const std::uint32_t address = m_blocks.at(id)->getEepromAddress();
    m_blockOrder.insert(
        std::find_if(m_blockOrder.begin(), m_blockOrder.end(),
                     [&](std::uint32_t other) { return m_blocks.at(other)->getEepromAddress() > address; }),
        id);
}

/// The write-back (docs/board-store.md): what the last check let go ahead, as held, over known bytes only.
bool HwVariantEepromBase::writeVariantEepromData()
{
    const std::map<std::uint32_t, HeldBlock> held = holdings(nullptr, std::nullopt);
    WriteBack& writeBack = this->writeBack();
    if (writeBack.pending().empty()) {
        m_insertedIds.clear();
        m_removedIds.clear();
        return true;
    }
    // As held: a block that the caller changed through the pointer that it got is written as it is now, once the check
    // has judged that.
    if (writeBack.approval() && !writesAsHeld(writeBack.approval()->plan, held))
        writeBack.forgetApproval();
    std::optional<Listing> next;
    if (!writeBack.approval()) {
        // Something else wrote to the chip since the check, and what is left to write is checked again; without a
        // chip, nothing is.
        const WritePlan plan = planOf(currentPlaces(), writeBack.pending(), held);
        if (!m_eepromAccess) {
            writeBack.approve({plan, {}});
        } else if (!mayWrite(plan, held, std::nullopt, next)) {
            std::vector<EepromArea> areas;
            for (const AreaWrite& area : plan)
                areas.push_back(area.area);
            readAgainWhereAnotherWrote(areas);
            return false;
        }
    }
    // Known: nothing is written over what another writer left.
    if (const auto changed = m_eepromAccess ? writeBack.changedByAnother() : std::nullopt) {
        return takeOutcome(WriteBack::refused(*changed, designation(),
                                              "nothing is written over it. The store has read the chip again, and "
                                              "the next write-back writes what waits"),
                           std::nullopt);
    }
    // The store lists what the plan leaves only once the plan is written.
    if (next)
        adoptListing(*next);

    // Write, and outcome.
    std::optional<ChipListings> listings = writeBack.approval()->listings;
    // What the readings listed of the chip before is of another chip once the write-back has written.
    m_chipListings.reset();
    return takeOutcome(writeBack.write(held, m_name), std::move(listings));
}

/// The store's blocks as the chip holds them after a write-back. A caller that looks at its block sees what the chip
/// holds of it, and a block that the chip did not take keeps its good image for the next write-back.
bool HwVariantEepromBase::takeOutcome(const WriteOutcome& outcome, std::optional<ChipListings> listings)
{
    using Kind = WriteOutcome::Kind;
    for (const std::uint32_t id : outcome.written) {
        if (const auto failed = m_failedImages.extract(id)) {
            HwDatablock& block = *m_blocks.at(id);
            block.setDataWithoutChecksumCheck(failed.mapped().data(),
                                              static_cast<std::uint32_t>(failed.mapped().size()));
            block.setDatablockToCorrupt(false);
        }
    }
    switch (outcome.kind) {
    case Kind::none:
        m_insertedIds.clear();
        m_removedIds.clear();
        if (listings)
            m_chipListings = std::make_unique<ChipListings>(std::move(*listings));
        return true;
    case Kind::misread: {
        // The block may only have been moved aside for another, and then this is its last good copy.
        HwDatablock& block = *m_blocks.at(outcome.misreadId);
        const std::uint32_t size = block.getBlockSize();
        noteNotTaken(block.getId());
        block.setChecksum(0);
        // With another id it could end the list of blocks at the next write-back.
        if (const auto header = readField<HwSDatablockHeader>(outcome.readBack, 0);
            header.id == outcome.misreadId && header.size == size)
            block.setDataWithoutChecksumCheck(outcome.readBack.data(),
                                              static_cast<std::uint32_t>(outcome.readBack.size()));
        return false;
    }
    case Kind::unerased:
        for (const std::uint32_t id : outcome.untaken)
            noteNotTaken(id);
        return false;
    case Kind::counterMisread:
    case Kind::counterUnerased: {
        // The counter holds what the chip holds of it, as far as the chip tells.
        HwDatablock& block = *m_blocks.at(outcome.misreadId);
        const std::uint32_t offset = outcome.address - block.getEepromAddress();
        for (std::uint32_t i = 0; i < outcome.readBack.size(); ++i)
            HwDatablockEventCount::updateEventCountBlock(block, offset + i, static_cast<char>(outcome.readBack[i]));
        forgetListings();
        return false;
    }
    case Kind::counterUnwritten:
        forgetListings();
        noteUnwritten(outcome.unwritten);
        return false;
    case Kind::refused: readChipAgain(); return false;
    case Kind::unmarked: return false;
    }
    return false;
}

bool HwVariantEepromBase::updateEventCountWord(HwDatablock* key, std::uint32_t offset, std::uint16_t value)
{
    Bytes bytes;
    appendField(bytes, value);
    return updateEventCount(key, offset, bytes);
}

bool HwVariantEepromBase::updateEventCountByte(HwDatablock* key, std::uint32_t offset, std::uint8_t value)
{
    return updateEventCount(key, offset, {value});
}

/// The counter's path (docs/board-store.md): where the chip holds the block as the store does, and the change keeps
/// what readings of the chip find. No block moves.
bool HwVariantEepromBase::updateEventCount(const HwDatablock* key, std::uint32_t offset, const Bytes& value)
{
    HwDatablock* block = key ? findDatablock(key->getId()) : nullptr;
    if (!block || block->getDatablockClassTyp() != HwEDatablockClassTyp::EventCount)
        return false;
    const auto count = static_cast<std::uint32_t>(value.size());
    if (!fitsIn(std::min<std::uint32_t>(block->getBlockSize(), block->getImageLength()), offset, count))
        return false;
    const std::uint32_t id = block->getId();
    const std::uint32_t address = block->getEepromAddress() + offset;
    // Refuse early. A new id or size would make another block of it, or of the bytes behind it, for the next reading.
    if (offset < headerIdAndSizeBytes) {
        Pirrel().signal(HalError::eepromWriteDenied, designation() + ": the counter in Datablock " + decimal(id) +
                                                         " cannot change the id or size of its block");
        return false;
    }
    // Until the write-back the block need not lie where the store has it; and one that the chip did not take holds
    // other bytes there than the store.
    const bool waiting = !writeBack().pending().empty();
    if (waiting || block->isDatablockCorrupt() || m_failedImages.count(id) != 0) {
        Pirrel().signal(HalError::eepromWriteDenied,
                        designation() + ": the counter in Datablock " + decimal(id) +
                            (!waiting ? " cannot change before its block is written again"
                                      : " cannot change while other changes wait to be written"));
        return false;
    }

    // Check in place.
    const HwDatablock before(*block);
    for (std::uint32_t i = 0; i < count; ++i)
        HwDatablockEventCount::updateEventCountBlock(*block, offset + i, static_cast<char>(value[i]));
    if (!m_eepromAccess)
        return true;
    const std::uint32_t sector = block->getEepromSector();
    const std::uint32_t begin = block->getEepromAddress();
    // Another store may have written there meanwhile.
    mirror().readAgain(begin, begin + block->getBlockSize());
    Bytes image(block->getBlockSize());
    mirror().known().readMemoryArray(begin, image.data(), block->getBlockSize());
    std::copy(value.begin(), value.end(), image.begin() + offset);
    // An erase for the change takes more of the chip than this, but writes it back as it was.
    const WritePlan plan{{EepromArea{sector, address, address + count}, false, {{id, sector, begin, image}}}};
    WriteCheck check(mirror(), shape(), m_readWithScan, removals(std::nullopt));
    // The readings are made once, for this change and those behind it.
    std::optional<ChipListings> listings =
        m_chipListings ? std::optional<ChipListings>(std::move(*m_chipListings)) : check.listings();
    std::optional<Listing> next;
    const auto refusal = check.inPlaceRefusal(
        plan, listings, [this](std::uint32_t other) { return holds(other); },
        [this] { return holdings(nullptr, std::nullopt); }, designation(), next);
    m_chipListings = listings ? std::make_unique<ChipListings>(std::move(*listings)) : nullptr;
    if (refusal) {
        Pirrel().signal(HalError::eepromWriteDenied, *refusal);
        *block = before;
        return false;
    }
    if (next)
        adoptListing(*next);

    // Known, write, and outcome.
    const WriteOutcome outcome =
        writeBack().writeCounter({id, sector, address, value}, {sector, begin, begin + block->getBlockSize()}, m_name);
    // A change that is refused is no change of the caller's either, when the store reads the chip again.
    if (outcome.kind == WriteOutcome::Kind::refused)
        *block = before;
    return takeOutcome(outcome, std::nullopt);
}

/// What the caller gave the store is not on the chip: the store keeps its image for the next write-back.
void HwVariantEepromBase::noteNotTaken(std::uint32_t id)
{
    HwDatablock& block = *m_blocks.at(id);
    if (!block.isDatablockCorrupt())
        m_failedImages[id] = block.getImage();
    block.setDatablockToCorrupt(true);
}

/// A counter's change erased the bytes and did not write them all back: the blocks that lie there are written again
/// by the next write-back, where they lie, and the counter with its new bytes.
void HwVariantEepromBase::noteUnwritten(const EepromArea& erased)
{
    for (const std::uint32_t id : m_blockOrder) {
        const HwDatablock& block = *m_blocks.at(id);
        const std::uint32_t address = block.getEepromAddress();
        if (!endsBlockList(id) && address < erased.end && erased.begin < address + block.getBlockSize())
            noteNotTaken(id);
    }
    const EepromArea area = areaHolding(erased.begin);
    writeBack().addPending({EepromArea{area.sector, erased.begin, area.end}});
}

} // namespace VqTolm
