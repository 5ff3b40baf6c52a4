#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace VqTolm {

class HwDatablock;

struct HwSDatablockCatalogEntry
{
    std::uint32_t id;
    std::uint16_t size;
    std::uint16_t sector;
    std::uint16_t address; ///< the low 16 bits
    std::uint16_t checksumOk;
};

/// The datablocks in the EEPROM of one board. They are read when the first one is asked for.
class IHwVariantEeprom
{
public:
    virtual ~IHwVariantEeprom() = default;

    /// The block stays the store's. `checksumOk` is left untouched when there is no such block.
    virtual HwDatablock* getDatablockByName(const QString& name, bool* checksumOk) = 0;
    virtual HwDatablock* getDatablock(std::uint32_t id, bool* checksumOk) = 0;

    virtual void reserved1() {}
    virtual void reserved2() {}
    virtual void reserved3() {}

    /// Writes the block to the EEPROM if it verifies and the board's configuration allows it. Takes over the block
    /// in every case.
    virtual void checkDatablockAccepted(std::uint32_t id, HwDatablock* block) = 0;

    virtual void sectorErase(std::uint32_t address) = 0;
    virtual void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) = 0;
    virtual void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) = 0;
    virtual bool isFlash() const = 0;
    virtual bool hasDatablock(std::uint32_t id) = 0;
    virtual void dumpDatablocksToFile(const std::string& fileName) = 0;
    virtual QString getCatalogText(const std::string& fileName) = 0;

    /// Changes the stored event counter that has the key's identifier, in memory and in the EEPROM.
    virtual bool updateEventCountWord(HwDatablock* key, std::uint32_t offset, std::uint16_t value) = 0;
    virtual bool updateEventCountByte(HwDatablock* key, std::uint32_t offset, std::uint8_t value) = 0;

    virtual bool verifyDatablock(std::uint32_t id, HwDatablock* block) = 0;
    /// Takes over the block and gives it its place, which writeVariantEepromData() then writes. False, with the store
    /// unchanged, when there is no room for it.
    virtual bool insertDatablock(std::uint32_t id, HwDatablock* block, bool) = 0;
    /// False when a block read back differently.
    virtual bool writeVariantEepromData() = 0;
    virtual bool removeDatablock(std::uint32_t id) = 0;
    /// All blocks back to back. The caller frees `*data` with delete[].
    virtual bool getAllDatablockData(std::uint8_t** data, std::uint32_t* size) = 0;
    virtual void getDatablockCatalog(std::vector<HwSDatablockCatalogEntry>& catalog) = 0;
    virtual bool verifyDatablock(HwDatablock* block) = 0;
};

} // namespace VqTolm
