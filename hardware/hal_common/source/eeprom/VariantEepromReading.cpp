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

/// The bytes that the header at the start of `bytes` claims, as far as they lie inside them. `id` is the header's.
/// What a header lacks at the end of the bytes reads as zeros: a block cut off that short fails its check anyway.
std::unique_ptr<HwDatablock> candidateIn(const std::uint8_t* bytes, std::uint32_t count, std::uint32_t& id)
{
    const Bytes header(bytes, bytes + std::min(count, blockHeaderSize));
    id = idOf(header);
    auto block = std::make_unique<HwDatablock>(true);
    block->setDataWithoutChecksumCheck(bytes, std::min(sizeOf(header), count));
    return block;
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
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        BlockPointer block = readCandidate(start.address, m_storeSize, id);
        if (!verifyDatablock(id, block.get()))
            continue;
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
        readMemoryArray(address, reinterpret_cast<std::uint8_t*>(block->getData()), size);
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
    if (begin < m_scanned.begin || end > m_scanned.begin + m_scanned.bytes.size())
        m_scanned = {begin, readBytes(begin, end - begin)};
    return m_scanned.bytes.data() + (begin - m_scanned.begin);
}

/// The offset of the first block behind the first byte that passes its check, or `count` when there is none. Each
/// candidate holds what its header claims, as far as it lies inside the bytes.
std::uint32_t HwVariantEepromBase::firstBlockBehindStart(const std::uint8_t* bytes, std::uint32_t count)
{
    std::uint32_t offset = 1;
    for (; offset < count; ++offset) {
        std::uint32_t id = 0;
        const BlockPointer candidate = candidateIn(bytes + offset, count - offset, id);
        if (verifyDatablock(id, candidate.get()))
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
