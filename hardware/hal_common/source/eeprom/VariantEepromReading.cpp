#include <hal_common/eeprom/HwVariantEepromBase.h>

#include "eeprom/ChipMirror.h"
#include "eeprom/ChipReading.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/StoreReading.h"
#include "eeprom/StoreText.h"
#include "eeprom/WriteBack.h"
#include "eeprom/WriteCheck.h"

#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/Pirrel.h>
#include <taliq/TAVProperties.h>

namespace VqTolm {

void HwVariantEepromBase::readBlocksFromDevice()
{
    forgetBlocks();
    if (!m_eepromAccess) {
        errorPrintf("HwVariantEepromBase::readBlocksFromDevice: missing eepromAccess\n");
        return;
    }

    // A write is held against what the chip holds, so the reading starts from nothing that was known of it.
    ChipMirror& chip = mirror();
    chip.forgetAll();
    ChipReading reading(chip, m_storeSize, [this](std::uint64_t bytesRead) {
        if (chkdbg(HwProtocolTypeEeprom, HwProtocolLevelWarning))
            dbgout(QString("HwVariantEepromBase::readBlocksFromDevice(): %1 bytes of %2 read; blocks that fail their "
                           "check are no longer read again")
                       .arg(bytesRead)
                       .arg(designation()));
    });
    m_readWithScan = TAVProperties::getIntegerProperty("KernelMisc", "EepromCheckAndRepair", 0, 0) == 1;
    StoreReading storeReading(
        reading, shape(), m_name, m_readWithScan,
        [this](const QString& name, std::uint32_t id, std::uint32_t sector, std::uint32_t address) {
            m_name = name;
            signalBlockError(HalError::eepromReadVerifyFailed, id, {sector, address});
        });
    // A reading that a failing chip breaks off with an exception has listed part of the blocks at most, and a write
    // laid out from those could overwrite the rest: so the store keeps none of them and reads the chip again at the
    // next lookup.
    Listing listing = storeReading.read();
    // Without damage the repair scan never runs, and the reading is the one without it. The readings of a damaged
    // chip are made when a counter first changes.
    if (auto listings = listing.repaired ? std::nullopt : ChipListings::of(listing, nullptr, chip.surprises()))
        m_chipListings = std::make_unique<ChipListings>(std::move(*listings));
    m_name = listing.name;
    m_blocks = std::move(listing.blocks);
    for (const ListedBlock& block : listing.order)
        m_blockOrder.push_back(block.id);
}

/// The blocks that the caller changed through the pointers that it got, where the chip still holds what the store knew
/// of their bytes. Where another writer changed those bytes, what the chip holds is that writer's.
std::set<std::uint32_t> HwVariantEepromBase::changedByCaller()
{
    std::set<std::uint32_t> changed;
    for (const auto& [id, block] : m_blocks) {
        if (endsBlockList(id) || block->isDatablockCorrupt())
            continue;
        const Bytes image = storedImageOf(*block);
        const std::uint32_t address =
            m_writeBack ? m_writeBack->movedFrom(id).value_or(block->getEepromAddress()) : block->getEepromAddress();
        if (address + image.size() > m_storeSize)
            continue;
        if (const std::optional<bool> same = mirror().holds(address, image); same && !*same)
            changed.insert(id);
    }
    return changed;
}

void HwVariantEepromBase::readChipAgain()
{
    readChipAgain(changedByCaller());
}

/// What waits to be written is what the caller changed since the chip last held what the store does, and the good
/// blocks that the store's own failure left off the chip. Each is checked against the new reading like any change, and
/// a block that another writer has changed since is that writer's: the store puts no old copy of its own over it.
void HwVariantEepromBase::readChipAgain(const std::set<std::uint32_t>& changedByCaller)
{
    struct Waiting
    {
        BlockPointer block;
        bool inserted;
    };
    std::map<std::uint32_t, Waiting> waiting;
    const std::set<std::uint32_t> leftOff = m_writeBack ? m_writeBack->leftOff() : std::set<std::uint32_t>();
    for (const auto& [id, block] : m_blocks) {
        const auto failed = m_failedImages.find(id);
        const bool inserted = m_insertedIds.count(id) != 0 || changedByCaller.count(id) != 0;
        if (endsBlockList(id) || (!inserted && failed == m_failedImages.end() && leftOff.count(id) == 0))
            continue;
        auto copy = std::make_unique<HwDatablock>(*block);
        if (failed != m_failedImages.end()) {
            copy->setDataWithoutChecksumCheck(failed->second.data(), static_cast<std::uint32_t>(failed->second.size()));
            copy->setDatablockToCorrupt(false);
        }
        waiting.emplace(id, Waiting{std::move(copy), inserted});
    }
    const std::map<std::uint32_t, Bytes> removed = std::move(m_removedIds);
    // Callers may still hold the blocks that they got.
    std::map<std::uint32_t, BlockPointer> given = std::move(m_blocks);

    readBlocksFromDevice();
    const auto listedGood = [this](std::uint32_t id) -> const HwDatablock* {
        const auto found = m_blocks.find(id);
        return found == m_blocks.end() || found->second->isDatablockCorrupt() ? nullptr : found->second.get();
    };
    const auto notKept = [this](std::uint32_t id, const char* what, const char* why) {
        Pirrel().signal(HalError::eepromWriteDenied, "Datablock with ID = " + decimal(id) + " in BGU : " + m_name +
                                                         " waited to be " + what + ", and is not: " + why);
    };
    for (const auto& [id, image] : removed) {
        const HwDatablock* listed = listedGood(id);
        if (!listed || waiting.count(id) != 0)
            continue;
        if (storedImageOf(*listed) != image)
            notKept(id, "removed", "another writer has written it since");
        else if (!remove(id))
            notKept(id, "removed", "the chip as it is now does not let it go");
    }
    for (auto& [id, entry] : waiting) {
        const HwDatablock* listed = listedGood(id);
        if (listed && (!entry.inserted || storedImageOf(*listed) == storedImageOf(*entry.block)))
            continue;
        if (!insert(std::move(entry.block)))
            notKept(id, "written", "the chip as it is now does not take it");
    }
    for (auto& [id, block] : m_blocks) {
        if (const auto old = given.find(id); old != given.end()) {
            *old->second = *block;
            block = std::move(old->second);
        }
    }
}

/// With the blocks go the changes laid out from them.
void HwVariantEepromBase::forgetBlocks()
{
    m_blocks.clear();
    m_blockOrder.clear();
    m_insertedIds.clear();
    m_removedIds.clear();
    m_failedImages.clear();
    m_chipListings.reset();
    m_writeBack.reset();
}

namespace {

/// Where there is no chip, writes do nothing and reads give zeros.
class NoChip : public IHwEepromAccess
{
public:
    void readMemoryArray(std::uint32_t, std::uint8_t* buffer, std::uint32_t count) override
    {
        std::fill_n(buffer, count, 0);
    }
    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}
};

} // namespace

ChipMirror& HwVariantEepromBase::mirror()
{
    static NoChip noChip;
    IHwEepromAccess& chip = m_eepromAccess ? *m_eepromAccess : noChip;
    const std::uint32_t size = m_storeSize + blockHeaderSize;
    if (!m_mirror || !m_mirror->mirrors(chip, size)) {
        m_writeBack.reset();
        m_mirror = std::make_unique<ChipMirror>(chip, size, m_sectorSize);
    }
    return *m_mirror;
}

WriteBack& HwVariantEepromBase::writeBack()
{
    ChipMirror& chip = mirror();
    if (!m_writeBack)
        m_writeBack = std::make_unique<WriteBack>(chip, shape(), m_readWithScan, *this);
    return *m_writeBack;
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
