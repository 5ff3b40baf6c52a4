#pragma once

#include <dresk/HwDatablock.h>
#include <hal/HwEnumerations.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/eeprom/EepromLayout.h>
#include <hal_common/eeprom/IHwEepromAccess.h>

#include <map>
#include <memory>
#include <unordered_map>

namespace VqTolm {

class ChipReading;
class DatablockScan;
class IHwEepromDataCfgReader;
class IHwRepository;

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

    /// Bytes that the reading took no good block from, though good blocks may begin there.
    struct SkippedArea
    {
        EepromArea area;
        bool scannable; ///< whether a reading with the repair scan would find the blocks there
    };

    /// A good block on the chip that the store does not hold.
    struct HiddenBlock
    {
        BlockPlace place;
        bool scannable; ///< whether a reading with the repair scan would find it
    };

    static constexpr const char* unknownName = "Unknown";
    /// The id of the damaged block that a reading leaves where it ends early, with no bytes of the chip.
    static constexpr std::uint32_t readingStopId = 0;

    // Lookup
    HwDatablock* findDatablock(std::uint32_t id);
    EepromArea areaOf(std::uint32_t sector) const;
    std::uint32_t getNextSector(std::uint32_t sector) const;

    // Reading
    void readBlocksFromDevice();
    void forgetBlocks();
    void dropReplacedTwins();
    void readAllBlocks();
    void readChip(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count);
    bool readBlock(Position& position);
    BlockPointer readIntactBlock(std::uint32_t address, std::uint32_t& id);
    BlockPointer readCandidate(std::uint32_t address, std::uint32_t limit, std::uint32_t& id);
    bool isBlockAt(std::uint32_t address, std::uint32_t limit);
    void addBlock(BlockPointer block, const Position& position);
    bool advanceToNextSector(Position& position) const;
    bool repairBlockArea(HwDatablock& damaged, Position& position);
    void skipRestOfStore(std::uint32_t address);
    std::uint32_t repairLimit(std::uint32_t sector);
    std::optional<HiddenBlock> findHiddenBlock(const std::vector<EepromArea>& changedAreas);
    std::optional<BlockPlace> hiddenBlockAt(const Bytes& bytes, const DatablockScan& scan, std::uint32_t offset,
                                            std::uint32_t address, const std::vector<EepromArea>& changedAreas,
                                            bool anywhere) const;
    std::uint32_t scanLimit(std::uint32_t sector) const;
    void signalBlockError(int code, std::uint32_t id, const Position& position) const;
    QString designation() const;

    // Update
    BlockPointer adopt(HwDatablock* block) const;
    bool insert(BlockPointer block);
    BlockPlaces currentPlaces() const;
    std::vector<ConfiguredSector> configuredSectors() const;
    bool mayApply(const EepromLayout& layout);
    bool fits(const EepromLayout& layout) const;
    bool sparesHiddenBlocks(const EepromLayout& layout);
    void applyLayout(const EepromLayout& layout);
    bool writeArea(const EepromArea& area);
    void eraseArea(const EepromArea& area);
    bool writeBlock(HwDatablock& block);
    Bytes writeAndReadBack(std::uint32_t id, const Position& position, const Bytes& image);
    void traceWriteBack(const char* step, std::uint32_t number) const;
    bool updateEventCount(const HwDatablock* key, std::uint32_t offset, const Bytes& value);

    IHwEepromDataCfgReader* m_cfgReader = nullptr; ///< Handed back to the repository.
    std::unique_ptr<IHwEepromAccess> m_ownChip;
    QString m_name = unknownName;
    std::uint32_t m_sectorSize = 0; ///< 0 for an EEPROM.
    std::uint32_t m_sectorCount = 1;
    std::map<std::uint32_t, BlockPointer> m_blocks; ///< By id, with one end marker.
    std::vector<std::uint32_t> m_blockOrder;        ///< The ids by address.
    /// While the blocks are read: by id, the length of m_blockOrder when a good block replaced a damaged one of the id.
    /// The places of the id before it are taken out when the reading ends.
    std::unordered_map<std::uint32_t, std::size_t> m_replacedTwins;
    std::map<std::uint32_t, EepromArea> m_pendingSectors; ///< What the next write-back has to write.
    std::vector<SkippedArea> m_skippedAreas;              ///< Where the reading lost track of the blocks.
    std::unique_ptr<ChipReading> m_reading;               ///< While the blocks are read.
    std::map<std::uint32_t, Bytes> m_failedImages;        ///< By id: good blocks that the chip did not take.
};

} // namespace VqTolm
