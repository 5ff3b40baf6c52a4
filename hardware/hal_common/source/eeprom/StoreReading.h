#pragma once

#include <common/Bytes.h>
#include <dresk/HwDatablock.h>
#include <hal_common/eeprom/EepromLayout.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace VqTolm {

class ChipReading;
class HwDatablockIdent;
class IHwEepromAccess;
class IHwEepromDataCfgReader;

/// Where the blocks of a store may lie: the same for every reading of its chip.
struct StoreShape
{
    std::uint32_t sectorSize;  ///< 0 for an EEPROM
    std::uint32_t sectorCount; ///< 1 for an EEPROM
    std::uint32_t storeSize;   ///< Every address in use lies below it.
    IHwEepromDataCfgReader* cfgReader;

    bool isFlash() const { return sectorSize != 0; }
    /// The board's next configured sector, at most the sector count.
    std::uint32_t nextSector(const QString& name, std::uint32_t sector) const;
    /// The layout area that begins with the sector, for the board of that name.
    EepromArea areaOf(const QString& name, std::uint32_t sector) const;
};

/// A block where a reading lists it.
struct ListedBlock
{
    std::uint32_t id;
    std::uint32_t sector;
    std::uint32_t address;
    std::uint32_t size;
    bool damaged;
};

/// What one reading of a chip found.
struct Listing
{
    /// By id, with one end marker. A block whose id is listed already is dropped, unless the listed one is damaged, or
    /// behind damage and vouched for by no check.
    std::map<std::uint32_t, std::unique_ptr<HwDatablock>> blocks;
    std::vector<ListedBlock> order; ///< by address within each sector's run, as read
    /// Bytes that the reading took no good block from, though good blocks may begin there: damage, what it stepped
    /// over behind damage, blocks that it dropped or took without checking their bytes, and all that it never read
    /// behind a reading that ended early.
    std::vector<EepromArea> skipped;
    /// Bytes behind damage in which the reading looked for a block other than one that it lists there: what they
    /// hold decides where it goes on.
    std::vector<EepromArea> searched;
    QString name;          ///< as the identity block gave it, where the reading needed it
    bool repaired = false; ///< whether the reading met damage, which is read apart with the repair scan on
};

/// Reads all blocks of a store, sector by sector, as a fresh store reads them.
class StoreReading
{
public:
    /// The id of the damaged block that a reading leaves where it ends early, with no bytes of the chip.
    static constexpr std::uint32_t stopId = 0;

    using DamageReport =
        std::function<void(const QString& name, std::uint32_t id, std::uint32_t sector, std::uint32_t address)>;

    /// `name` is what the store went by so far; `damaged` is told of each damaged block, in the order of the reading,
    /// with the name that the reading has found by then.
    StoreReading(ChipReading& chip, const StoreShape& shape, QString name, bool repairScan, DamageReport damaged);

    Listing read();

private:
    struct Position
    {
        std::uint32_t sector = 0;
        std::uint32_t address = 0;
    };
    using BlockPointer = std::unique_ptr<HwDatablock>;

    void readAllBlocks();
    Bytes readBytes(std::uint32_t address, std::uint32_t count);
    bool readBlock(Position& position);
    BlockPointer readIntactBlock(std::uint32_t address, std::uint32_t& id);
    BlockPointer readCandidate(std::uint32_t address, std::uint32_t limit, std::uint32_t& id);
    BlockPointer readClaimed(std::uint32_t address, const Bytes& header, std::uint32_t limit);
    bool claimsAreaBehind(std::uint32_t address, std::uint32_t size);
    bool liesInItsArea(std::uint32_t id, std::uint32_t address) const;
    void addBlock(BlockPointer block, const Position& position);
    bool advanceToNextSector(Position& position) const;
    bool repairBlockArea(HwDatablock& damaged, Position& position);
    void skipRestOfStore(std::uint32_t address);
    /// The identity record as the chip holds it, and from it the name that the configuration goes by.
    bool readIdentity(HwDatablockIdent& ident);
    std::uint32_t repairLimit(std::uint32_t sector);
    void dropReplacedTwins();

    ChipReading& m_chip;
    const StoreShape m_shape;
    const bool m_repairScan;
    const DamageReport m_damaged;
    Listing m_listing;
    /// By id, the length of the order when a good block replaced a damaged one of the id. The places of the id before
    /// it are taken out when the reading ends.
    std::unordered_map<std::uint32_t, std::size_t> m_replacedTwins;
    /// From the last damage to the end of its area.
    EepromArea m_damage{0, 0, 0};
    /// The ids of blocks listed behind damage that no check vouches for, and whether each lies in the area that the
    /// configuration puts it in.
    std::unordered_map<std::uint32_t, bool> m_standIns;
};

/// One reading of bytes that read the same each time, such as the chip as a write will leave it, as a fresh store
/// reads them.
Listing readListing(IHwEepromAccess& bytes, const StoreShape& shape, bool repairScan);

} // namespace VqTolm
