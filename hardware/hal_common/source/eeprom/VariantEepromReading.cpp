#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockIdent.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/Pirrel.h>
#include <taliq/TAVProperties.h>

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

/// Fills the candidate with the bytes that the header at the start of `bytes` claims, as far as they lie inside them,
/// and answers the header's id. What a header lacks at the end of the bytes reads as zeros: a block cut off that short
/// fails its check anyway.
std::uint32_t fillCandidate(HwDatablock& candidate, const std::uint8_t* bytes, std::uint32_t count)
{
    const Bytes header(bytes, bytes + std::min(count, blockHeaderSize));
    candidate.setDataWithoutChecksumCheck(bytes, std::min(sizeOf(header), count));
    return idOf(header);
}

} // namespace

void HwVariantEepromBase::readBlocksFromDevice()
{
    m_blocks.clear();
    m_blockOrder.clear();
    m_skippedAreas.clear();
    m_scanned = {};
    if (!m_eepromAccess) {
        errorPrintf("HwVariantEepromBase::readBlocksFromDevice: missing eepromAccess\n");
        return;
    }

    Position position;
    for (bool done = false; !done;) {
        const bool inStore = position.address < m_storeSize;
        const std::uint32_t id = inStore ? idOf(readBytes(position.address, endBlockSize)) : endBlockId;
        if (position.address == 0 && !isIdentityBlock(id)) {
            m_skippedAreas.push_back(areaOf(0));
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
    m_scanned = {};
}

/// Moves the position past the block. True when nothing can follow it.
bool HwVariantEepromBase::readBlock(Position& position)
{
    const Position start = position;
    std::uint32_t id = 0;
    BlockPointer block;
    bool fromChip = true;
    bool intact = false;
    // Another look at bytes that this reading holds already gives the same answer, so only a block that reaches past
    // them is read again: over a damaged sector, every header would otherwise read up to 64 kB eleven times.
    for (int attempt = 0; attempt < readAttempts && fromChip && !intact; ++attempt) {
        block = readCandidate(start.address, m_storeSize, id, fromChip);
        intact = verifyDatablock(id, block.get());
    }
    if (fromChip && (!intact || isHeldUpTo(start.address)))
        keepRead(start.address, *block);
    if (intact) {
        position.address += block->getBlockSize();
        // Damage to its id can give an earlier block the name of this one.
        if (const auto twin = m_blocks.find(id); twin != m_blocks.end() && twin->second->isDatablockCorrupt()) {
            m_blocks.erase(twin);
            m_blockOrder.erase(std::remove(m_blockOrder.begin(), m_blockOrder.end(), id), m_blockOrder.end());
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

/// The bytes that the header at the address claims, as far as they lie below the limit. `id` is the header's;
/// `fromChip` tells whether any of them had to come from the chip rather than from what this reading holds.
HwVariantEepromBase::BlockPointer HwVariantEepromBase::readCandidate(std::uint32_t address, std::uint32_t limit,
                                                                     std::uint32_t& id, bool& fromChip)
{
    Bytes header(blockHeaderSize);
    fromChip = readHeld(address, header.data(), blockHeaderSize);
    id = idOf(header);
    const std::uint32_t size = std::min(sizeOf(header), limit - address);
    auto block = std::make_unique<HwDatablock>(true);
    block->resizeData(size);
    if (readHeld(address, reinterpret_cast<std::uint8_t*>(block->getData()), size))
        fromChip = true;
    return block;
}

/// Reads `count` bytes at the address, those that this reading holds from there and the rest from the chip. True
/// when the chip was read.
bool HwVariantEepromBase::readHeld(std::uint32_t address, std::uint8_t* out, std::uint32_t count)
{
    const std::uint32_t heldEnd = m_scanned.begin + static_cast<std::uint32_t>(m_scanned.bytes.size());
    const std::uint32_t held = address >= m_scanned.begin && address < heldEnd ? std::min(count, heldEnd - address) : 0;
    if (held > 0)
        std::copy_n(m_scanned.bytes.data() + (address - m_scanned.begin), held, out);
    if (held == count)
        return false;
    readMemoryArray(address + held, out + held, count - held);
    return true;
}

/// Whether what this reading holds reaches the address, so that bytes read from there can be added to it.
bool HwVariantEepromBase::isHeldUpTo(std::uint32_t address) const
{
    return !m_scanned.bytes.empty() && address >= m_scanned.begin &&
           address <= m_scanned.begin + m_scanned.bytes.size();
}

/// Keeps the bytes of a block that had to be read from the chip, so that the scan behind it and the blocks it finds
/// take them from memory. A block read far from what is held replaces it.
void HwVariantEepromBase::keepRead(std::uint32_t address, const HwDatablock& block)
{
    const std::uint8_t* bytes = block.getImage().data();
    const auto size = static_cast<std::uint32_t>(block.getImage().size());
    if (!isHeldUpTo(address)) {
        m_scanned = {address, Bytes(bytes, bytes + size)};
        return;
    }
    const std::uint32_t known = m_scanned.begin + static_cast<std::uint32_t>(m_scanned.bytes.size()) - address;
    if (size > known)
        m_scanned.bytes.insert(m_scanned.bytes.end(), bytes + known, bytes + size);
}

bool HwVariantEepromBase::isBlockAt(std::uint32_t address, std::uint32_t limit)
{
    if (address >= limit)
        return false;
    std::uint32_t id = 0;
    bool fromChip = true;
    const BlockPointer block = readCandidate(address, limit, id, fromChip);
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
    const std::uint32_t start = position.address;
    const std::uint32_t limit = repairLimit(position.sector);
    const EepromArea rest{position.sector, start, areaOf(position.sector).end};
    if (start >= limit) {
        m_skippedAreas.push_back(rest);
        return true;
    }

    bool done = false;
    const std::uint8_t* scanned = nullptr;
    if (TAVProperties::getIntegerProperty("KernelMisc", "EepromCheckAndRepair", 0, 0) == 1) {
        scanned = scannedBytes(start, limit);
        position.address = start + firstBlockBehindStart(scanned, limit - start);
        if (isFlash() && position.address == limit)
            position.sector = limit / m_sectorSize;
    } else {
        const std::uint32_t next = start + sizeOf(readBytes(start, blockHeaderSize));
        if (next > start && isBlockAt(next, limit)) {
            position.address = next;
        } else {
            m_skippedAreas.push_back(rest);
            done = advanceToNextSector(position);
        }
    }

    const std::uint32_t length = std::min(position.address - start, largestBlockSize);
    const Bytes image = scanned ? Bytes(scanned, scanned + length) : readBytes(start, length);
    damaged.setDataWithoutChecksumCheck(image.data(), length);
    damaged.setBlockSizeWithoutCalcChecksumm(static_cast<std::uint16_t>(length));
    damaged.setDatablockToCorrupt(true);
    return done;
}

/// The chip's bytes from `begin` to `end`. A scan reads its area once: the chip sits on a slow serial bus, and a
/// damaged sector would otherwise be read once for every address in it. Later scans of the same reading take the bytes
/// from there, as each begins behind the last and ends at the same limit.
const std::uint8_t* HwVariantEepromBase::scannedBytes(std::uint32_t begin, std::uint32_t end)
{
    const std::uint32_t heldEnd = m_scanned.begin + static_cast<std::uint32_t>(m_scanned.bytes.size());
    if (!isHeldUpTo(begin))
        m_scanned = {begin, readBytes(begin, end - begin)};
    else if (end > heldEnd) {
        const Bytes rest = readBytes(heldEnd, end - heldEnd);
        m_scanned.bytes.insert(m_scanned.bytes.end(), rest.begin(), rest.end());
    }
    return m_scanned.bytes.data() + (begin - m_scanned.begin);
}

/// The offset of the first block behind the first byte that passes its check, or `count` when there is none. Each
/// candidate holds what its header claims, as far as it lies inside the bytes.
std::uint32_t HwVariantEepromBase::firstBlockBehindStart(const std::uint8_t* bytes, std::uint32_t count)
{
    HwDatablock candidate(true);
    std::uint32_t offset = 1;
    for (; offset < count; ++offset) {
        const std::uint32_t id = fillCandidate(candidate, bytes + offset, count - offset);
        if (verifyDatablock(id, &candidate))
            break;
    }
    return offset;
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

/// The first block in the area that has a right checksum and of which the store holds no good copy.
std::optional<BlockPlace> HwVariantEepromBase::findHiddenBlock(const EepromArea& area)
{
    const Bytes bytes = readBytes(area.begin, area.end - std::min(area.begin, area.end));
    HwDatablock candidate(true);
    for (std::uint32_t offset = 0; offset < bytes.size(); ++offset) {
        const auto header = readField<HwSDatablockHeader>(bytes, offset);
        const auto stored = m_blocks.find(header.id);
        if (endsBlockList(header.id) || isAcceptedUnchecked(header.id) || !fitsIn(bytes.size(), offset, header.size) ||
            (stored != m_blocks.end() && !stored->second->isDatablockCorrupt()))
            continue;
        candidate.setDataWithoutChecksumCheck(bytes.data() + offset, header.size);
        if (isDatablockIntact(header.id, candidate))
            return BlockPlace{header.id, header.size, area.sector, area.begin + offset};
    }
    return std::nullopt;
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
