#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/ChipMirror.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/StoreReading.h"
#include "eeprom/WriteBack.h"
#include "eeprom/WriteCheck.h"

#include <dresk/HwDatablockIdent.h>
#include <hal/IHwRepository.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>
#include <sostra/Sostra.h>

namespace VqTolm {

HwVariantEepromBase::HwVariantEepromBase(IHwRepository* repository)
    : m_repository(repository ? repository : Sostra::getHalPointer(0))
{
    if (m_repository) {
        m_cfgReader = m_repository->createHwEepromDataCfgReader(0, static_cast<int>(m_repository->getDeviceFamily()),
                                                                static_cast<int>(m_repository->getModelVariant()));
    }
}

HwVariantEepromBase::~HwVariantEepromBase()
{
    if (m_cfgReader)
        m_repository->destroyHwEepromDataCfgReader(m_cfgReader);
}

void HwVariantEepromBase::useOwnChip(std::unique_ptr<IHwEepromAccess> chip)
{
    m_ownChip = std::move(chip);
    m_eepromAccess = m_ownChip.get();
}

void HwVariantEepromBase::setFlashGeometry(std::uint32_t sectorSize, std::uint32_t sectorCount)
{
    m_sectorSize = sectorSize;
    m_sectorCount = sectorCount;
    m_storeSize = sectorSize * sectorCount - 1;
}

void HwVariantEepromBase::readName()
{
    bool checksumOk = false;
    HwDatablockIdent ident;
    ident.setData(getDatablock(identBlockId, &checksumOk));
    if (checksumOk)
        m_name = ident.getName().trimmed();
}

HwDatablock* HwVariantEepromBase::findDatablock(std::uint32_t id)
{
    if (m_blocks.empty())
        readBlocksFromDevice();
    const auto found = m_blocks.find(id);
    return found == m_blocks.end() ? nullptr : found->second.get();
}

HwDatablock* HwVariantEepromBase::getDatablock(std::uint32_t id, bool* checksumOk)
{
    HwDatablock* block = findDatablock(id);
    if (block && checksumOk)
        *checksumOk = block->verifyChecksum();
    return block;
}

HwDatablock* HwVariantEepromBase::getDatablockByName(const QString& name, bool* checksumOk)
{
    const QLatin1String userPrefix("USER_");
    if (name.startsWith(userPrefix))
        return getDatablock(name.midRef(userPrefix.size()).toUInt(), checksumOk);

    HwSDataBlockCfg record;
    if (m_cfgReader)
        m_cfgReader->findBlock(m_name, name, record);
    return getDatablock(record.blockId, checksumOk);
}

bool HwVariantEepromBase::verifyDatablock(std::uint32_t id, HwDatablock* block)
{
    return block && isDatablockIntact(id, *block);
}

bool HwVariantEepromBase::verifyDatablock(HwDatablock* block)
{
    return block && verifyDatablock(block->getId(), block);
}

StoreShape HwVariantEepromBase::shape() const
{
    return {m_sectorSize, m_sectorCount, m_storeSize, m_cfgReader};
}

std::uint32_t HwVariantEepromBase::getNextSector(std::uint32_t sector) const
{
    return shape().nextSector(m_name, sector);
}

EepromArea HwVariantEepromBase::areaOf(std::uint32_t sector) const
{
    return shape().areaOf(m_name, sector);
}

EepromArea HwVariantEepromBase::areaHolding(std::uint32_t address) const
{
    return isFlash() ? VqTolm::areaHolding(configuredSectors(), address, m_sectorSize) : areaOf(0);
}

Bytes HwVariantEepromBase::storedImageOf(const HwDatablock& block)
{
    // Every block is checked against what it would leave on the chip, so the usual case makes no copy of the block.
    if (block.getDataFormatTyp() == HwEDataFormatTyp::Intel) {
        const Bytes& image = block.getImage();
        Bytes stored(image.begin(), image.begin() + std::min<std::size_t>(image.size(), block.getBlockSize()));
        stored.resize(block.getBlockSize());
        return stored;
    }
    HwDatablock stored(block);
    HwDatablock::swapDataTo(HwEDataFormatTyp::Intel, static_cast<std::uint16_t>(stored.getId()), &stored);
    stored.resizeData(stored.getBlockSize());
    return stored.getImage();
}

// After a write of the caller's own the store knows what the chip holds where it wrote, and reads the chip again, so
// that a block written there is one like any other.
void HwVariantEepromBase::sectorErase(std::uint32_t address)
{
    forgetListings();
    if (!m_eepromAccess || !isFlash())
        return;
    // What the caller changed of the blocks is told from what the chip held before the erase.
    const std::set<std::uint32_t> changed = changedByCaller();
    mirror().sectorErase(address);
    if (const std::uint32_t begin = address / m_sectorSize * m_sectorSize; begin < m_storeSize)
        readBytes(begin, m_sectorSize);
    if (!m_blocks.empty())
        readChipAgain(changed);
}

void HwVariantEepromBase::writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count,
                                           bool wait)
{
    forgetListings();
    if (!m_eepromAccess)
        return;
    // What the caller changed of the blocks is told from what the chip held before the write.
    const std::set<std::uint32_t> changed = changedByCaller();
    mirror().writeMemoryArray(address, data, count, wait);
    readBytes(address, count);
    if (!m_blocks.empty())
        readChipAgain(changed);
}

/// A write of the caller's own changes the chip that the last check held a plan against.
void HwVariantEepromBase::forgetListings()
{
    m_chipListings.reset();
    if (m_writeBack)
        m_writeBack->forgetApproval();
}

void HwVariantEepromBase::readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count)
{
    if (m_eepromAccess)
        mirror().readMemoryArray(address, buffer, count);
    else
        std::fill_n(buffer, count, 0);
}

Bytes HwVariantEepromBase::readBytes(std::uint32_t address, std::uint32_t count)
{
    Bytes bytes(count);
    if (count > 0)
        readMemoryArray(address, bytes.data(), count);
    return bytes;
}

} // namespace VqTolm
