#pragma once

#include <dresk/HwDatablock.h>
#include <hal/HwEnumerations.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/eeprom/EepromLayout.h>
#include <hal_common/eeprom/IHwEepromAccess.h>

#include <map>
#include <memory>
#include <set>

namespace VqTolm {

class ChipMirror;
class IHwEepromDataCfgReader;
class IHwRepository;
struct AreaWrite;
struct HeldBlock;
struct Listing;
struct StoreShape;
struct ChipListings;
class WriteBack;
struct WriteOutcome;
using WritePlan = std::vector<AreaWrite>;

/// The datablock store of one board. An EEPROM holds its blocks back to back from address 0, the identity block first,
/// and closes them with an end marker. A flash does the same in each sector that the configuration file names.
///
/// The store has no lock: it serves one user at a time.
class HwVariantEepromBase : public IHwVariantEeprom, public HwObject
{
public:
    ~HwVariantEepromBase() override;
    HwVariantEepromBase(const HwVariantEepromBase&) = delete;
    HwVariantEepromBase& operator=(const HwVariantEepromBase&) = delete;

    // Lookup
    HwDatablock* getDatablockByName(const QString& name, bool* checksumOk) override;
    HwDatablock* getDatablock(std::uint32_t id, bool* checksumOk) override;
    bool hasDatablock(std::uint32_t id) override { return findDatablock(id) != nullptr; }
    bool isFlash() const override { return m_sectorSize != 0; }
    bool verifyDatablock(std::uint32_t id, HwDatablock* block) override;
    bool verifyDatablock(HwDatablock* block) override;
    /// As many bytes as the block's size field says, whatever the length of its image.
    static Bytes storedImageOf(const HwDatablock& block);

    // The chip itself. Without one, writes do nothing and reads give zeros.
    void sectorErase(std::uint32_t address) override;
    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) override;
    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override;

    // Update
    void checkDatablockAccepted(std::uint32_t id, HwDatablock* block) override;
    bool insertDatablock(std::uint32_t id, HwDatablock* block, bool) override;
    bool removeDatablock(std::uint32_t id) override;
    bool writeVariantEepromData() override;
    bool updateEventCountWord(HwDatablock* key, std::uint32_t offset, std::uint16_t value) override;
    bool updateEventCountByte(HwDatablock* key, std::uint32_t offset, std::uint8_t value) override;

    // Reports. They show what has been read so far and do not read themselves.
    void dumpDatablocksToFile(const std::string& fileName) override;
    QString getCatalogText(const std::string& fileName) override;
    bool getAllDatablockData(std::uint8_t** data, std::uint32_t* size) override;
    void getDatablockCatalog(std::vector<HwSDatablockCatalogEntry>& catalog) override;

protected:
    /// Without a repository, that of instance 0 is taken.
    explicit HwVariantEepromBase(IHwRepository* repository);

    void useOwnChip(std::unique_ptr<IHwEepromAccess> chip);
    void setFlashGeometry(std::uint32_t sectorSize, std::uint32_t sectorCount);
    /// Reads the blocks, and takes the board's name from its identity block.
    void readName();
    Bytes readBytes(std::uint32_t address, std::uint32_t count);

    IHwRepository* const m_repository;
    HwESpiDevice m_spiDevice = HwESpiDevice::None;
    HwESerialBusDevice m_serialBusDevice = HwESerialBusDevice::None;
    HwEDeviceBoard m_deviceBoard = HwEDeviceBoard::LAST;
    IHwEepromAccess* m_eepromAccess = nullptr;
    std::uint32_t m_storeSize = 2047; ///< Every address in use lies below it.

private:
    using BlockPointer = std::unique_ptr<HwDatablock>;

    struct Position
    {
        std::uint32_t sector = 0;
        std::uint32_t address = 0;
    };

    static constexpr const char* unknownName = "Unknown";

    // Lookup
    HwDatablock* findDatablock(std::uint32_t id);
    StoreShape shape() const;
    EepromArea areaOf(std::uint32_t sector) const;
    std::uint32_t getNextSector(std::uint32_t sector) const;
    /// The layout area in which a block at the address lies.
    EepromArea areaHolding(std::uint32_t address) const;

    // Reading
    void readBlocksFromDevice();
    /// The blocks that the caller changed through the pointers that it got.
    std::set<std::uint32_t> changedByCaller();
    /// Reads the chip as it is now, and lays out on it again what waits to be written, with the blocks that the
    /// caller changed as they were told before a write of its own.
    void readChipAgain();
    void readChipAgain(const std::set<std::uint32_t>& changedByCaller);
    void forgetBlocks();
    void forgetListings();
    ChipMirror& mirror();
    WriteBack& writeBack();
    void signalBlockError(int code, std::uint32_t id, const Position& position) const;
    QString designation() const;

    // Update
    BlockPointer adopt(HwDatablock* block) const;
    bool insert(BlockPointer block);
    bool remove(std::uint32_t id);
    void readAgainWhereAnotherWrote(const std::vector<EepromArea>& areas);
    BlockPlaces currentPlaces() const;
    std::vector<ConfiguredSector> configuredSectors() const;
    /// Where the change may go ahead, `next` is what the next reading will list, if the check could tell.
    bool mayApply(const EepromLayout& layout, const HwDatablock* added, std::optional<std::uint32_t> removed,
                  std::optional<Listing>& next);
    bool fits(const EepromLayout& layout) const;
    /// Where the plan may be written, it is the one that the next write-back writes.
    bool mayWrite(const WritePlan& plan, const std::map<std::uint32_t, HeldBlock>& held,
                  std::optional<std::uint32_t> removed, std::optional<Listing>& next);
    std::set<std::uint32_t> removals(std::optional<std::uint32_t> removed) const;
    std::map<std::uint32_t, HeldBlock> holdings(const HwDatablock* added, std::optional<std::uint32_t> removed) const;
    std::optional<bool> holds(std::uint32_t id) const;
    Bytes imageToWrite(const HwDatablock& block) const;
    WritePlan planOf(const BlockPlaces& places, const std::map<std::uint32_t, EepromArea>& areas,
                     const std::map<std::uint32_t, HeldBlock>& held) const;
    void applyLayout(const EepromLayout& layout, std::optional<Listing> next);
    void adoptListing(Listing& next);
    void noteMoves(const BlockPlaces& before, const EepromLayout& layout);
    void insertInOrder(std::uint32_t id);
    /// Returns whether the chip holds all that was to be written.
    bool takeOutcome(const WriteOutcome& outcome, std::optional<ChipListings> listings);
    bool updateEventCount(const HwDatablock* key, std::uint32_t offset, const Bytes& value);
    void noteNotTaken(std::uint32_t id);
    void noteUnwritten(const EepromArea& erased);

    IHwEepromDataCfgReader* m_cfgReader = nullptr; ///< Handed back to the repository.
    std::unique_ptr<IHwEepromAccess> m_ownChip;
    std::unique_ptr<ChipMirror> m_mirror; ///< over m_eepromAccess
    QString m_name = unknownName;
    std::uint32_t m_sectorSize = 0; ///< 0 for an EEPROM.
    std::uint32_t m_sectorCount = 1;
    std::map<std::uint32_t, BlockPointer> m_blocks; ///< By id, with one end marker.
    std::vector<std::uint32_t> m_blockOrder;        ///< The ids by address.
    bool m_readWithScan = false;                    ///< whether the blocks were read with the repair scan
    std::set<std::uint32_t> m_insertedIds; ///< What the caller gave the store since the chip last held what it does.
    /// By id: what the caller took out of the store since then, with the image that the store held.
    std::map<std::uint32_t, Bytes> m_removedIds;
    std::map<std::uint32_t, Bytes> m_failedImages; ///< By id: good blocks that the chip did not take.
    /// What the readings list of the chip as the store knows it: a counter's change is held against it. Every write
    /// but such a change forgets it.
    std::unique_ptr<ChipListings> m_chipListings;
    /// What is left to write, what the checks let go ahead, and what a failure left. Over m_mirror.
    std::unique_ptr<WriteBack> m_writeBack;
};

} // namespace VqTolm
