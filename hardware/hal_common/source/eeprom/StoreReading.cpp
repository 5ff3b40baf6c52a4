#include "eeprom/StoreReading.h"

#include "eeprom/ChipReading.h"
#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockIdent.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr int readAttempts = 11;
constexpr std::uint32_t largestBlockSize = 0xFFFC;

std::uint32_t idOf(const Bytes& header)
{
    return readField<std::uint16_t>(header, 0);
}

std::uint32_t sizeOf(const Bytes& header)
{
    return idOf(header) == endBlockId ? endBlockSize : readField<std::uint16_t>(header, 2);
}

/// Whether a block passes its check at the address, as far as it lies below the limit. Where the limit is the end of
/// an area with another behind it, a header that claims more is no block; an end marker needs only its id there.
bool isBlockAt(const ChipImage& image, std::uint32_t address, std::uint32_t limit, bool areaBehind)
{
    const std::uint32_t offset = address - image.begin;
    const std::uint32_t rest = limit - address;
    const std::uint8_t* header = image.bytes.data() + offset;
    const std::uint32_t id = readField<std::uint16_t>(header, rest, 0);
    const std::uint32_t claimed = id == endBlockId ? endBlockSize : readField<std::uint16_t>(header, rest, 2);
    return !(areaBehind && id != endBlockId && claimed > rest) &&
           image.scan.isIntact(id, offset, std::min(claimed, rest));
}

/// Whether the block at the address carries what no debris holds by chance: a check of its bytes, other than an end
/// marker's four.
bool isVouchedAt(const ChipImage& image, std::uint32_t address, std::uint32_t limit)
{
    const std::uint32_t offset = address - image.begin;
    const std::uint32_t rest = limit - address;
    const std::uint32_t id = readField<std::uint16_t>(image.bytes.data() + offset, rest, 0);
    return id != endBlockId && (!isAcceptedUnchecked(id) || image.scan.carriesCrc(offset, rest));
}

/// The address of the first block behind `start` that passes its check, or `limit` when there is none. Where the
/// reading without the scan goes on at a block, at `resume`, the scan does too, unless a block in front of it carries
/// a check and ends there or before: anything else there may be debris that would lead the scan past that block.
std::uint32_t firstBlockBehind(const ChipImage& image, std::uint32_t start, std::uint32_t resume, std::uint32_t limit,
                               bool areaBehind)
{
    const bool plainGoesOn = resume < limit;
    for (std::uint32_t address = start + 1; address < resume; ++address) {
        if (plainGoesOn ? isBlockAt(image, address, resume, true) && isVouchedAt(image, address, resume)
                        : isBlockAt(image, address, limit, areaBehind))
            return address;
    }
    return resume;
}

/// Where the reading without the scan goes on at a block behind damage, as far as the scanned bytes tell.
struct Resumption
{
    std::uint32_t address; ///< the limit where that reading lists nothing there
    bool newRun;           ///< at the next sector, where a run of blocks begins
};

/// Behind what the damaged header at `start` claims, or else at the next sector.
Resumption plainResumption(const ChipImage& image, std::uint32_t start, std::uint32_t limit, bool areaBehind,
                           std::uint32_t sectorSize)
{
    const std::uint8_t* header = image.bytes.data() + (start - image.begin);
    const std::uint32_t next = start + readField<std::uint16_t>(header, limit - start, 2);
    if (next > start && next < limit && isBlockAt(image, next, limit, areaBehind))
        return {next, false};
    const std::uint32_t nextSector = sectorSize == 0 ? limit : (start / sectorSize + 1) * sectorSize;
    const bool listsBlock = nextSector < limit &&
                            !endsBlockList(readField<std::uint16_t>(image.bytes.data() + (nextSector - image.begin),
                                                                    limit - nextSector, 0)) &&
                            isBlockAt(image, nextSector, limit, areaBehind);
    return {listsBlock ? nextSector : limit, listsBlock};
}

/// A counter passes its check with any bytes. A real one holds a right CRC, or the marker that its changes leave in
/// place of that.
bool isCheckedBlock(std::uint32_t id, const HwDatablock& block)
{
    if (!isAcceptedUnchecked(id))
        return true;
    const Bytes& image = block.getImage();
    const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(block.getBlockSize(), image.size()));
    return DatablockScan(image.data(), size).carriesCrc(0, size);
}

} // namespace

std::uint32_t StoreShape::nextSector(const QString& name, std::uint32_t sector) const
{
    return std::min(cfgReader ? cfgReader->nextSectorNumber(name, sector) : sector, sectorCount);
}

EepromArea StoreShape::areaOf(const QString& name, std::uint32_t sector) const
{
    if (!isFlash())
        return {0, 0, storeSize};
    return {sector, sector * sectorSize, std::max(nextSector(name, sector), sector + 1) * sectorSize};
}

StoreReading::StoreReading(ChipReading& chip, const StoreShape& shape, QString name, bool repairScan,
                           DamageReport damaged)
    : m_chip(chip), m_shape(shape), m_repairScan(repairScan), m_damaged(std::move(damaged))
{
    m_listing.name = std::move(name);
}

Listing readListing(IHwEepromAccess& bytes, const StoreShape& shape, bool repairScan)
{
    ChipReading reading(bytes, shape.storeSize);
    return StoreReading(reading, shape, "Unknown", repairScan, {}).read();
}

Listing StoreReading::read()
{
    readAllBlocks();
    dropReplacedTwins();
    return std::move(m_listing);
}

Bytes StoreReading::readBytes(std::uint32_t address, std::uint32_t count)
{
    Bytes bytes(count);
    if (count > 0)
        m_chip.read(address, bytes.data(), count);
    return bytes;
}

/// Takes the places of damaged blocks that a good block of their id has replaced out of the order, all in one pass:
/// taking them out at each good block would cost the whole order read so far.
void StoreReading::dropReplacedTwins()
{
    auto& order = m_listing.order;
    std::size_t kept = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const auto twin = m_replacedTwins.find(order[place].id);
        if (twin == m_replacedTwins.end() || place >= twin->second)
            order[kept++] = order[place];
    }
    order.resize(kept);
    m_replacedTwins.clear();
    m_standIns.clear();
}

void StoreReading::readAllBlocks()
{
    Position position;
    for (bool done = false; !done;) {
        const bool inStore = position.address < m_shape.storeSize;
        const std::uint32_t id = inStore ? idOf(readBytes(position.address, endBlockSize)) : endBlockId;
        if (position.address == 0 && !isIdentityBlock(id)) {
            skipRestOfStore(0);
            return;
        }
        if (!endsBlockList(id)) {
            done = readBlock(position);
            continue;
        }
        if (m_listing.blocks.count(endBlockId) == 0)
            addBlock(std::make_unique<HwDatablockEnd>(), position);
        done = advanceToNextSector(position);
    }
}

/// Moves the position past the block. True when nothing can follow it.
bool StoreReading::readBlock(Position& position)
{
    const Position start = position;
    std::uint32_t id = 0;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        BlockPointer block = readIntactBlock(start.address, id);
        if (!block && !m_chip.mayMisread())
            break;
        if (!block)
            continue;
        position.address += block->getBlockSize();
        auto& blocks = m_listing.blocks;
        const bool checked = isCheckedBlock(id, *block);
        // Behind damage, a block that no check vouches for may be the header of a counter in the bytes of any block:
        // it stands for its id only until the reading meets a block of that id that is not such a stand-in, or one
        // in the area that the configuration puts the id in, where the stand-in lies elsewhere.
        const bool standIn = !checked && start.address > m_damage.begin && start.address < m_damage.end;
        const bool inItsArea = standIn && liesInItsArea(id, start.address);
        const auto listedStandIn = m_standIns.find(id);
        const bool replacesStandIn =
            listedStandIn != m_standIns.end() && (!standIn || (inItsArea && !listedStandIn->second));
        // Damage to its id can give an earlier block the name of this one. That block goes, and with it, at the end of
        // the reading, every place of the id in the order so far.
        if (const auto twin = blocks.find(id);
            twin != blocks.end() && (twin->second->isDatablockCorrupt() || replacesStandIn)) {
            blocks.erase(twin);
            m_standIns.erase(id);
            m_replacedTwins[id] = m_listing.order.size();
        }
        // What a dropped block or an unchecked one holds is not known to be its own, and good blocks may lie there.
        const bool dropped = blocks.count(id) != 0;
        if (dropped || !checked)
            m_listing.skipped.push_back({start.sector, start.address, std::min(position.address, m_shape.storeSize)});
        if (!dropped) {
            if (standIn)
                m_standIns.emplace(id, inItsArea);
            addBlock(std::move(block), start);
        }
        return false;
    }

    auto damaged = std::make_unique<HwDatablock>(true);
    const bool done = repairBlockArea(*damaged, position);
    addBlock(std::move(damaged), start);
    if (m_damaged)
        m_damaged(m_listing.name, id, start.sector, start.address);
    return done;
}

/// The block at the address, or null when it fails its check. `id` is its header's.
StoreReading::BlockPointer StoreReading::readIntactBlock(std::uint32_t address, std::uint32_t& id)
{
    const std::uint32_t storeSize = m_shape.storeSize;
    const Bytes header = readBytes(address, blockHeaderSize);
    id = idOf(header);
    // No store writes a block beyond its area. A counter's check passes any bytes, so the header of one that claims
    // bytes of the next area may lie in the bytes of any block, and what it claims is not read.
    if (isAcceptedUnchecked(id) && claimsAreaBehind(address, sizeOf(header)))
        return nullptr;
    // In memory a block is checked where it lies, and copied only when it passes.
    if (const ChipImage* whole = m_chip.whole();
        whole && !whole->scan.isIntact(id, address, std::min(sizeOf(header), storeSize - address)))
        return nullptr;
    BlockPointer block = readClaimed(address, header, storeSize);
    return isDatablockIntact(id, *block) ? std::move(block) : nullptr;
}

/// Whether the size at the address runs past the end of the area that holds the address, into another area.
bool StoreReading::claimsAreaBehind(std::uint32_t address, std::uint32_t size)
{
    if (!m_shape.isFlash())
        return false;
    const std::uint32_t sector = address / m_shape.sectorSize;
    // Within its own sector a block lies within its area, and that is what nearly every block does.
    if (address + size <= (sector + 1) * m_shape.sectorSize)
        return false;
    HwDatablockIdent ident;
    readIdentity(ident);
    const std::uint32_t end = m_shape.areaOf(m_listing.name, sector).end;
    return end < m_shape.storeSize && address + size > end;
}

/// Whether the address lies in the area that the configuration puts blocks of the id in.
bool StoreReading::liesInItsArea(std::uint32_t id, std::uint32_t address) const
{
    HwSDataBlockCfg record;
    if (!m_shape.isFlash() || !m_shape.cfgReader || !m_shape.cfgReader->findBlockById(m_listing.name, id, record) ||
        record.blockId != id)
        return false;
    const EepromArea area = m_shape.areaOf(m_listing.name, record.sectorNumber);
    return address >= area.begin && address < area.end;
}

/// The bytes that the header at the address claims, as far as they lie below the limit. `id` is the header's.
StoreReading::BlockPointer StoreReading::readCandidate(std::uint32_t address, std::uint32_t limit, std::uint32_t& id)
{
    const Bytes header = readBytes(address, blockHeaderSize);
    id = idOf(header);
    return readClaimed(address, header, limit);
}

/// The bytes that the header read at the address claims, as far as they lie below the limit.
StoreReading::BlockPointer StoreReading::readClaimed(std::uint32_t address, const Bytes& header, std::uint32_t limit)
{
    const std::uint32_t size = std::min(sizeOf(header), limit - address);
    auto block = std::make_unique<HwDatablock>(true);
    block->resizeData(size);
    if (size > 0)
        m_chip.read(address, reinterpret_cast<std::uint8_t*>(block->getData()), size);
    return block;
}

void StoreReading::addBlock(BlockPointer block, const Position& position)
{
    block->setEepromAddress(position.address);
    block->setEepromSector(position.sector);
    const std::uint32_t id = block->getId();
    const std::uint32_t size = id == stopId ? 0 : block->getBlockSize();
    m_listing.order.push_back({id, position.sector, position.address, size, block->isDatablockCorrupt()});
    m_listing.blocks.try_emplace(id, std::move(block));
}

/// True at the end of the store.
bool StoreReading::advanceToNextSector(Position& position) const
{
    if (m_shape.isFlash()) {
        position.sector = position.address / m_shape.sectorSize + 1;
        position.address = position.sector * m_shape.sectorSize;
        if (position.address <= m_shape.storeSize)
            return false;
    }
    position.address = m_shape.storeSize;
    return true;
}

/// Finds where readable blocks go on, and keeps the bytes up to there as the damaged block, so that a write-back
/// preserves them. True when nothing can follow.
bool StoreReading::repairBlockArea(HwDatablock& damaged, Position& position)
{
    m_listing.repaired = true;
    const Position start = position;
    const std::uint32_t limit = repairLimit(start.sector);
    if (start.address >= limit) {
        // The blocks in front have filled their sector, or run past it, and the reading ends here.
        skipRestOfStore(start.address);
        damaged.setDatablockToCorrupt(true);
        return true;
    }

    m_damage = {start.sector, start.address, limit};
    // Where an area lies behind, a header that claims bytes of it cannot lead the reading on.
    const bool areaBehind = m_shape.isFlash() && limit < m_shape.storeSize;
    bool done = false;
    const ChipImage* scanned = nullptr;
    const EepromArea area = m_shape.areaOf(m_listing.name, start.sector);
    // No block ends in between, but one may begin there and reach beyond. Where the reading goes on at an end marker
    // in the damage, it reads nothing more of the area.
    std::uint32_t skippedEnd = area.end;
    if (m_repairScan) {
        // The chip sits on a slow serial bus, so the scan reads its area once, and later scans of the same area,
        // which begin behind this one and end at the same limit, take their bytes from there.
        scanned = &m_chip.image(start.address, limit);
        m_listing.searched.push_back({start.sector, start.address, limit});
        const Resumption resume = plainResumption(*scanned, start.address, limit, areaBehind, m_shape.sectorSize);
        position.address = firstBlockBehind(*scanned, start.address, resume.address, limit, areaBehind);
        if (m_shape.isFlash() && (position.address == limit || (position.address == resume.address && resume.newRun)))
            position.sector = position.address / m_shape.sectorSize;
        const std::uint32_t offset = position.address - scanned->begin;
        if (position.address == limit ||
            !endsBlockList(readField<std::uint16_t>(scanned->bytes.data() + offset, limit - position.address, 0)))
            skippedEnd = position.address;
    } else {
        const std::uint32_t next = start.address + sizeOf(readBytes(start.address, blockHeaderSize));
        std::uint32_t id = 0;
        const BlockPointer candidate = next > start.address && next < limit ? readCandidate(next, limit, id) : nullptr;
        const bool overruns = candidate && areaBehind && !endsBlockList(id) && candidate->getBlockSize() > limit - next;
        if (candidate && !overruns && isDatablockIntact(id, *candidate)) {
            position.address = next;
            if (!endsBlockList(id))
                skippedEnd = next;
        } else {
            if (candidate)
                m_listing.searched.push_back({start.sector, next, next + candidate->getImageLength()});
            done = advanceToNextSector(position);
        }
    }
    m_listing.skipped.push_back({start.sector, start.address, skippedEnd});

    const std::uint32_t length = std::min(position.address - start.address, largestBlockSize);
    const auto kept = scanned ? scanned->bytes.begin() + (start.address - scanned->begin) : Bytes::const_iterator();
    const Bytes image = scanned ? Bytes(kept, kept + length) : readBytes(start.address, length);
    damaged.setDataWithoutChecksumCheck(image.data(), length);
    damaged.setBlockSizeWithoutCalcChecksumm(static_cast<std::uint16_t>(length));
    damaged.setDatablockToCorrupt(true);
    return done;
}

/// A reading that ends early reads nothing behind: all of that counts as skipped, area by area, so that a write keeps
/// the blocks there as it keeps those behind damage.
void StoreReading::skipRestOfStore(std::uint32_t address)
{
    while (address < m_shape.storeSize) {
        EepromArea area = m_shape.areaOf(m_listing.name, m_shape.isFlash() ? address / m_shape.sectorSize : 0);
        area.begin = address;
        m_listing.skipped.push_back(area);
        address = area.end;
    }
}

bool StoreReading::readIdentity(HwDatablockIdent& ident)
{
    // The first read is still under way, so the name that the configuration goes by may not be known yet.
    const auto record = readField<HwSDatablockIdent>(readBytes(0, sizeof(HwSDatablockIdent)), 0);
    // The identity block refuses a damaged record with an error. A reading that reports its damage to nobody, such as
    // one of the chip that a write would leave, or that a failure left, checks the record first and says nothing.
    if (!m_damaged && !ident.verifyChecksum(reinterpret_cast<const std::uint16_t*>(&record), sizeof record, true))
        return false;
    if (ident.setBlock(&record) != 0)
        return false;
    m_listing.name = ident.getName().trimmed();
    return true;
}

std::uint32_t StoreReading::repairLimit(std::uint32_t sector)
{
    HwDatablockIdent ident;
    const bool identIntact = readIdentity(ident);
    return std::min(identIntact && !m_shape.isFlash() ? ident.getEepromSize()
                                                      : m_shape.areaOf(m_listing.name, sector).end,
                    m_shape.storeSize);
}

} // namespace VqTolm
