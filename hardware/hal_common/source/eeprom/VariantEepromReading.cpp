#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/ChipReading.h"
#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockIdent.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/Pirrel.h>
#include <taliq/TAVProperties.h>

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

bool overlapsAny(std::uint32_t begin, std::uint32_t end, const std::vector<EepromArea>& areas)
{
    return std::any_of(areas.begin(), areas.end(),
                       [&](const EepromArea& area) { return begin < area.end && area.begin < end; });
}

/// The address of the first block behind `start` that passes its check, or `limit` when there is none. Each candidate
/// holds what its header claims, as far as it lies below the limit; what a header lacks there reads as zeros.
std::uint32_t firstBlockBehind(const ChipImage& image, std::uint32_t start, std::uint32_t limit)
{
    for (std::uint32_t address = start + 1; address < limit; ++address) {
        const std::uint32_t offset = address - image.begin;
        const std::uint32_t rest = limit - address;
        const std::uint8_t* header = image.bytes.data() + offset;
        const std::uint32_t id = readField<std::uint16_t>(header, rest, 0);
        const std::uint32_t claimed = id == endBlockId ? endBlockSize : readField<std::uint16_t>(header, rest, 2);
        if (image.scan.isIntact(id, offset, std::min(claimed, rest)))
            return address;
    }
    return limit;
}

} // namespace

void HwVariantEepromBase::readBlocksFromDevice()
{
    forgetBlocks();
    if (!m_eepromAccess) {
        errorPrintf("HwVariantEepromBase::readBlocksFromDevice: missing eepromAccess\n");
        return;
    }

    m_reading = std::make_unique<ChipReading>(*m_eepromAccess, m_storeSize, [this](std::uint64_t bytesRead) {
        if (chkdbg(HwProtocolTypeEeprom, HwProtocolLevelWarning))
            dbgout(QString("HwVariantEepromBase::readBlocksFromDevice(): %1 bytes of %2 read; blocks that fail their "
                           "check are no longer read again")
                       .arg(bytesRead)
                       .arg(designation()));
    });
    // Reads of the store go to the chip again after the reading, however it ends. A reading that a failing chip
    // breaks off has listed part of the blocks at most, and a write laid out from those could overwrite the rest: so
    // the store forgets them and reads the chip again at the next lookup.
    try {
        readAllBlocks();
    } catch (...) {
        m_reading.reset();
        forgetBlocks();
        throw;
    }
    m_reading.reset();
    dropReplacedTwins();
}

void HwVariantEepromBase::forgetBlocks()
{
    m_blocks.clear();
    m_blockOrder.clear();
    m_replacedTwins.clear();
    m_skippedAreas.clear();
}

/// Takes the places of damaged blocks that a good block of their id has replaced out of the order, all in one pass:
/// taking them out at each good block would cost the whole order read so far.
void HwVariantEepromBase::dropReplacedTwins()
{
    std::size_t kept = 0;
    for (std::size_t place = 0; place < m_blockOrder.size(); ++place) {
        const auto twin = m_replacedTwins.find(m_blockOrder[place]);
        if (twin == m_replacedTwins.end() || place >= twin->second)
            m_blockOrder[kept++] = m_blockOrder[place];
    }
    m_blockOrder.resize(kept);
    m_replacedTwins.clear();
}

void HwVariantEepromBase::readAllBlocks()
{
    Position position;
    for (bool done = false; !done;) {
        const bool inStore = position.address < m_storeSize;
        const std::uint32_t id = inStore ? idOf(readBytes(position.address, endBlockSize)) : endBlockId;
        if (position.address == 0 && !isIdentityBlock(id)) {
            skipRestOfStore(0);
            return;
        }
        if (!endsBlockList(id)) {
            done = readBlock(position);
            continue;
        }
        if (m_blocks.count(endBlockId) == 0)
            addBlock(std::make_unique<HwDatablockEnd>(), position);
        done = advanceToNextSector(position);
    }
}

/// Moves the position past the block. True when nothing can follow it.
bool HwVariantEepromBase::readBlock(Position& position)
{
    const Position start = position;
    std::uint32_t id = 0;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        BlockPointer block = readIntactBlock(start.address, id);
        if (!block && m_reading->whole())
            break;
        if (!block)
            continue;
        position.address += block->getBlockSize();
        // Damage to its id can give an earlier block the name of this one. That block goes, and with it, at the end of
        // the reading, every place of the id in the order so far.
        if (const auto twin = m_blocks.find(id); twin != m_blocks.end() && twin->second->isDatablockCorrupt()) {
            m_blocks.erase(twin);
            m_replacedTwins[id] = m_blockOrder.size();
        }
        if (m_blocks.count(id) == 0)
            addBlock(std::move(block), start);
        return false;
    }

    auto damaged = std::make_unique<HwDatablock>(true);
    const bool done = repairBlockArea(*damaged, position);
    addBlock(std::move(damaged), start);
    signalBlockError(HalError::eepromReadVerifyFailed, id, start);
    return done;
}

/// The block at the address, or null when it fails its check. `id` is its header's.
HwVariantEepromBase::BlockPointer HwVariantEepromBase::readIntactBlock(std::uint32_t address, std::uint32_t& id)
{
    if (const ChipImage* whole = m_reading->whole()) {
        // In memory a block is checked where it lies, and copied only when it passes.
        const Bytes header = readBytes(address, blockHeaderSize);
        id = idOf(header);
        if (!whole->scan.isIntact(id, address, std::min(sizeOf(header), m_storeSize - address)))
            return nullptr;
    }
    BlockPointer block = readCandidate(address, m_storeSize, id);
    return verifyDatablock(id, block.get()) ? std::move(block) : nullptr;
}

/// The bytes that the header at the address claims, as far as they lie below the limit. `id` is the header's.
HwVariantEepromBase::BlockPointer HwVariantEepromBase::readCandidate(std::uint32_t address, std::uint32_t limit,
                                                                     std::uint32_t& id)
{
    const Bytes header = readBytes(address, blockHeaderSize);
    id = idOf(header);
    const std::uint32_t size = std::min(sizeOf(header), limit - address);
    auto block = std::make_unique<HwDatablock>(true);
    block->resizeData(size);
    if (size > 0)
        readChip(address, reinterpret_cast<std::uint8_t*>(block->getData()), size);
    return block;
}

bool HwVariantEepromBase::isBlockAt(std::uint32_t address, std::uint32_t limit)
{
    if (address >= limit)
        return false;
    std::uint32_t id = 0;
    const BlockPointer block = readCandidate(address, limit, id);
    return verifyDatablock(id, block.get());
}

void HwVariantEepromBase::addBlock(BlockPointer block, const Position& position)
{
    block->setEepromAddress(position.address);
    block->setEepromSector(position.sector);
    m_blockOrder.push_back(block->getId());
    m_blocks.try_emplace(m_blockOrder.back(), std::move(block));
}

/// True at the end of the store.
bool HwVariantEepromBase::advanceToNextSector(Position& position) const
{
    if (isFlash()) {
        position.sector = position.address / m_sectorSize + 1;
        position.address = position.sector * m_sectorSize;
        if (position.address <= m_storeSize)
            return false;
    }
    position.address = m_storeSize;
    return true;
}

/// Finds where readable blocks go on, and keeps the bytes up to there as the damaged block, so that a write-back
/// preserves them. True when nothing can follow.
bool HwVariantEepromBase::repairBlockArea(HwDatablock& damaged, Position& position)
{
    const Position start = position;
    const std::uint32_t limit = repairLimit(start.sector);
    if (start.address >= limit) {
        // The blocks in front have filled their sector, or run past it, and the reading ends here.
        skipRestOfStore(start.address);
        damaged.setDatablockToCorrupt(true);
        return true;
    }

    bool done = false;
    const ChipImage* scanned = nullptr;
    if (TAVProperties::getIntegerProperty("KernelMisc", "EepromCheckAndRepair", 0, 0) == 1) {
        // The chip sits on a slow serial bus, so the scan reads its area once, and later scans of the same area,
        // which begin behind this one and end at the same limit, take their bytes from there.
        scanned = &m_reading->image(start.address, limit);
        position.address = firstBlockBehind(*scanned, start.address, limit);
        if (isFlash() && position.address == limit)
            position.sector = limit / m_sectorSize;
        // No block ends in between, but one may begin there and reach beyond the limit.
        m_skippedAreas.push_back({{start.sector, start.address, position.address}, false});
    } else {
        const std::uint32_t next = start.address + sizeOf(readBytes(start.address, blockHeaderSize));
        if (next > start.address && isBlockAt(next, limit)) {
            position.address = next;
            m_skippedAreas.push_back({{start.sector, start.address, next}, true});
        } else {
            m_skippedAreas.push_back({{start.sector, start.address, areaOf(start.sector).end}, true});
            done = advanceToNextSector(position);
        }
    }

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
void HwVariantEepromBase::skipRestOfStore(std::uint32_t address)
{
    while (address < m_storeSize) {
        EepromArea area = areaOf(isFlash() ? address / m_sectorSize : 0);
        area.begin = address;
        m_skippedAreas.push_back({area, false});
        address = area.end;
    }
}

/// Where the repair scan of a sector's blocks ends, once the name is known.
std::uint32_t HwVariantEepromBase::scanLimit(std::uint32_t sector) const
{
    return std::min(areaOf(sector).end, m_storeSize);
}

std::uint32_t HwVariantEepromBase::repairLimit(std::uint32_t sector)
{
    // The first read is still under way, so the name that the configuration goes by may not be known yet.
    const auto record = readField<HwSDatablockIdent>(readBytes(0, sizeof(HwSDatablockIdent)), 0);
    HwDatablockIdent ident;
    const bool identIntact = ident.setBlock(&record) == 0;
    if (identIntact)
        m_name = ident.getName().trimmed();
    return std::min(identIntact && !isFlash() ? ident.getEepromSize() : areaOf(sector).end, m_storeSize);
}

/// The first good block that the store does not hold, and that would lose bytes where the areas are rewritten. It
/// begins where the reading took no good block from, and may reach beyond that into bytes that the reading did read.
std::optional<HwVariantEepromBase::HiddenBlock>
HwVariantEepromBase::findHiddenBlock(const std::vector<EepromArea>& changedAreas)
{
    struct Start
    {
        EepromArea area;
        bool scannable;
        bool anywhere; ///< whether a block there counts wherever it ends
    };
    std::vector<Start> starts;
    for (const auto& [skipped, scannable] : m_skippedAreas) {
        // Where a write rewrites skipped bytes, it would leave the blocks in them, and those it lays out behind them,
        // where no reading gets to.
        if (overlapsAny(skipped.begin, skipped.end, changedAreas)) {
            starts.push_back({skipped, scannable, true});
            continue;
        }
        // Elsewhere a block counts if it reaches into a rewritten area, and so begins no further in front of it than
        // a header can claim.
        for (const EepromArea& area : changedAreas) {
            const std::uint32_t begin =
                std::max(skipped.begin, area.begin - std::min(area.begin, std::uint32_t{UINT16_MAX}));
            const std::uint32_t end = std::min(skipped.end, area.end);
            if (begin < end)
                starts.push_back({{skipped.sector, begin, end}, scannable, false});
        }
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.area.begin < b.area.begin; });

    // What the blocks that begin there can hold is read once for all of them.
    const auto reachOf = [this](const EepromArea& area) {
        return std::min(area.end + UINT16_MAX, std::max(area.end, m_storeSize));
    };
    for (std::size_t first = 0, last = 0; first < starts.size(); first = last) {
        const std::uint32_t begin = starts[first].area.begin;
        std::uint32_t end = reachOf(starts[first].area);
        for (last = first + 1; last < starts.size() && starts[last].area.begin < end; ++last)
            end = std::max(end, reachOf(starts[last].area));

        const Bytes bytes = readBytes(begin, end - begin);
        const DatablockScan scan(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        std::uint32_t scanned = begin;
        for (std::size_t index = first; index < last; ++index) {
            const auto& [area, scannable, anywhere] = starts[index];
            for (std::uint32_t address = std::max(scanned, area.begin); address < area.end; ++address) {
                const auto place = hiddenBlockAt(bytes, scan, address - begin, address, changedAreas, anywhere);
                // The scan finds no block that runs past the end of its area.
                if (place)
                    return HiddenBlock{*place, scannable && address + place->size <= scanLimit(area.sector)};
            }
            scanned = std::max(scanned, area.end);
        }
    }
    return std::nullopt;
}

std::optional<BlockPlace> HwVariantEepromBase::hiddenBlockAt(const Bytes& bytes, const DatablockScan& scan,
                                                             std::uint32_t offset, std::uint32_t address,
                                                             const std::vector<EepromArea>& changedAreas,
                                                             bool anywhere) const
{
    const auto header = readField<HwSDatablockHeader>(bytes, offset);
    if (endsBlockList(header.id) || !fitsIn(bytes.size(), offset, header.size) ||
        !(anywhere || overlapsAny(address, address + header.size, changedAreas)))
        return std::nullopt;
    if (const auto stored = m_blocks.find(header.id); stored != m_blocks.end() && !stored->second->isDatablockCorrupt())
        return std::nullopt;
    // A counter passes its check with any bytes, so in damage there would be counters everywhere. A real one holds a
    // right CRC, or the marker that its changes leave in place of that.
    const bool intact = isAcceptedUnchecked(header.id) ? scan.carriesCrc(offset, header.size)
                                                       : scan.isIntact(header.id, offset, header.size);
    if (!intact)
        return std::nullopt;
    return BlockPlace{header.id, header.size, isFlash() ? address / m_sectorSize : 0, address};
}

void HwVariantEepromBase::signalBlockError(int code, std::uint32_t id, const Position& position) const
{
    const QString text =
        QString(" Header ID: %1, Variant-Eeprom: ").arg(id) + designation() +
        QString(", Sector: %1, Eeprom Address: 0x%2").arg(position.sector).arg(position.address, 0, 16);
    // Taken back first, so that the error is announced again for each block.
    Pirrel().unset(code);
    Pirrel().flush();
    Pirrel().set(code, text);
    Pirrel().flush();
}

QString HwVariantEepromBase::designation() const
{
    if (m_name != unknownName)
        return m_name;
    if (m_deviceBoard != HwEDeviceBoard::LAST)
        return deviceBoardName(m_deviceBoard).name;
    if (m_serialBusDevice != HwESerialBusDevice::None)
        return QString("HwESerialBusDevice %1").arg(static_cast<int>(m_serialBusDevice));
    if (m_spiDevice != HwESpiDevice::None)
        return QString("HwESpiDevice: %1").arg(static_cast<unsigned>(m_spiDevice));
    return {};
}

} // namespace VqTolm
