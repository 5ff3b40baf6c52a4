#pragma once

#include <hal/IHwRepository.h>
#include <hal_common/eeprom/HwEepromDataPacket.h>
#include <hal_common/eeprom/IHwEepromAccess.h>
#include <hal_common/repository/HwHardwareInventory.h>
#include <sostra/HwHalObject.h>

#include <array>
#include <memory>

namespace VqTolm {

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
    void setExtInstTriggerPolarity() override;

    // Datablocks
    IHwEepromDataCfgReader* createHwEepromDataCfgReader(int, int family, int modelVariant) override;
    void destroyHwEepromDataCfgReader(IHwEepromDataCfgReader* reader) override;
    CommonDatablockAccess* createCommonDatablockAccess(std::uint32_t blockId, HwEDeviceBoard board,
                                                       std::uint32_t instance) override;

protected:
    /// Board slot s is bit s % 32 of word s / 32.
    using BoardBits = std::array<std::uint32_t, 10>;

    void setBoardPresent(HwEBguDevice slot, bool present);
    void setBoardInactive(HwEBguDevice slot, bool inactive);

    std::uint32_t m_family = 0;
    BoardBits m_presentBits{};
    BoardBits m_inactiveBits{};
    std::array<HwSBoardRecord, BoardSlot::count> m_boardRecords{};
    HwHardwareInventory m_inventory;
    QString m_serialNumber = "000000";
    std::unique_ptr<IHwEepromAccess> m_orvEepromAccess;
    std::vector<IHwRegisteredObject*> m_registeredObjects; ///< Not owned.
    std::vector<HwEepromDataPacket> m_datablockPackets;    ///< Of the transfer in progress.
};

} // namespace VqTolm
