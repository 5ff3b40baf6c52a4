#pragma once

#include <dresk/DatablockTypes.h>
#include <hal/IHwRepository.h>
#include <hal_common/eeprom/HwEepromDataPacket.h>
#include <hal_common/eeprom/IHwEepromAccess.h>
#include <hal_common/repository/HwCommonCmdsIfcWrapper.h>
#include <hal_common/repository/HwHardwareInventory.h>
#include <sostra/HwHalObject.h>

#include <array>
#include <memory>

namespace VqTolm {

class HwBootFiles;
class HwDatablockIdent;

/// The services that the repositories of all models share.
class HwRepositoryBase : public IHwRepository, public HwHalObject
{
public:
    HwRepositoryBase() = default;
    HwRepositoryBase(const HwRepositoryBase&) = delete;
    HwRepositoryBase& operator=(const HwRepositoryBase&) = delete;

    // Board tables
    HwSBoardRecord* getBoardTables(std::uint32_t** presentBits, HwSBoardRecord** records) override;
    HwSBoardRecord* getBoardRecordTable() override { return m_boardRecords.data(); }
    bool isBoardPresent(int slot) override;
    bool isDeviceBoardPresent(HwEDeviceBoard board, int instance) override;
    bool isBoardInactive(int slot) override;
    bool isDeviceBoardInactive(HwEDeviceBoard board, int instance) override;
    HwSBoardInfo getBoardInfo(int slot) override;
    HwSBoardInfo getDeviceBoardInfo(HwEDeviceBoard board, int instance) override;
    IHwRegisteredObject* getRegisteredObject(std::uint32_t kind, int instance) override;

    // Identification
    QString getSerialNumber() override { return m_serialNumber; }
    void getSerialNumberValue(std::uint32_t* value) override;
    QString getInstrumentName() override;
    QString getBiosId() override;
    CDbDataTypeString* idIdentification(std::uint32_t mode) override;
    CDbDataTypeString* idHardwareConfiguration(const QString& name, std::uint32_t mode) override;
    CDbDataTypeNString* idHardwareList(std::uint32_t path) override;
    CDbDataTypeSelect* reservedSlot83() override;
    void setExtInstTriggerPolarity() override;
    bool xchgHwCommonInfo(std::uint32_t id, HwCommonInfo* info) override;
    IHwCommonCmdsIfc* getCommonCmdsIfc() override { return &m_commonCmdsIfc; }

    // Datablocks
    IHwEepromDataCfgReader* createHwEepromDataCfgReader(int, int family, int modelVariant) override;
    void destroyHwEepromDataCfgReader(IHwEepromDataCfgReader* reader) override;
    CommonDatablockAccess* createCommonDatablockAccess(std::uint32_t blockId, HwEDeviceBoard board,
                                                       std::uint32_t instance) override;
    CDbDataTypeNString* idCatalogIdentBlock(std::uint32_t instance, const QString& board) override;
    CDbDataTypeNByte* idCatalogBlockId(const QString& board, const QString& blockName, std::uint32_t path) override;
    CDbDataTypeNumber* idCatalogBlockIdCount(const QString& board, const QString& blockName,
                                             std::uint32_t path) override;
    int idWriteBguEepromData(const QString& board, const QString&, std::uint32_t path, const std::uint8_t* data,
                             std::uint32_t length, std::uint32_t packetNumber, std::uint8_t last,
                             std::uint32_t* blockId) override;
    void idRemoveBguEepromData(const QString& board, const QString& blockName, std::uint32_t path) override;

    // FPGA files
    void findFpgaConfigFile(HwEDeviceBoard board, int bootDevice, const std::uint32_t* identity) override;
    QString getFpgaConfigFileName(int slot, const QString& fpgaName) override;
    QString getBoardString(int slot) override;

protected:
    /// Board slot s is bit s % 32 of word s / 32.
    using BoardBits = std::array<std::uint32_t, 10>;

    void setBoardPresent(HwEBguDevice slot, bool present);
    void setBoardInactive(HwEBguDevice slot, bool inactive);
    /// Marks the board as present and fills its record, except for its place on the serial bus.
    HwSBoardRecord& enterIdentifiedBoard(HwEBguDevice slot, const HwDatablockIdent& identity);

    /// The cached store, for a caller that holds the cache's lock. A missing one is printed under the operation's name.
    static IHwVariantEeprom* findBoardStore(HwEDeviceBoard board, HwEDeviceInstance instance, const char* operation);
    /// A copy of the record of an identity, modification, service or statistics block. Empty for any other block.
    static Bytes readStandardBlock(IHwVariantEeprom& store, std::uint32_t blockId);

    std::uint32_t m_family = 0;
    BoardBits m_presentBits{};
    BoardBits m_inactiveBits{};
    std::array<HwSBoardRecord, BoardSlot::count> m_boardRecords{};
    HwHardwareInventory m_inventory;
    QString m_serialNumber = "000000";
    std::unique_ptr<IHwEepromAccess> m_orvEepromAccess;
    std::vector<IHwRegisteredObject*> m_registeredObjects; ///< Not owned.

private:
    bool takeMarkers(const QString& parameters);
    QString instrumentDescription();
    void writeDatablockStream(const QString& board, int path, const Bytes& stream, std::uint32_t* blockId);
    /// Gives a blank board its identity. Here the board is named by its place on a bus.
    int writeRawIdentBlock(const QString& board, const Bytes& image);
    QString chooseClosestBootFile(const HwBootFiles& files, int bootDevice);

    HwCommonCmdsIfcWrapper m_commonCmdsIfc{*this};
    std::vector<HwEepromDataPacket> m_datablockPackets;     ///< Of the transfer in progress.
    HwEDataFormatTyp m_byteOrder = HwEDataFormatTyp::Intel; ///< Of the blocks in the stores.
    std::uint32_t m_markers = 0;
    QString m_bitFileName;
    QString m_fppFileName;
};

} // namespace VqTolm
