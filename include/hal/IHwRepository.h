#pragma once

#include <hal/HwBoardRecord.h>
#include <hal/HwEHalState.h>
#include <hal/HwEnumerations.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace VqTolm {

class CDbDataTypeNByte;
class CDbDataTypeNString;
class CDbDataTypeNumber;
class CDbDataTypeSelect;
class CDbDataTypeString;
class CommonDatablockAccess;
class HwCommonInfo;
class HwDriverAccess;
class HwDriverInterface;
class HwEepromBaseDevice;
class HwEepromBaseInterface;
class HwFanControl;
class HwInterruptController;
class HwJtagChain;
class HwJtagInterface;
class HwORVAccess;
class HwSerialBusInterface;
class HwSpiController;
class HwTimerAdministration;
class IHwBlankPEL;
class IHwCommonCmdsIfc;
class IHwCommonStatisticData;
class IHwDatablockAdu;
class IHwDatablockDriMiscData;
class IHwDatablockExtCalUserData;
class IHwDatablockFsyn;
class IHwDatablockPelDconData;
class IHwDatablockPelDetDataInterface;
class IHwDatablockPelDetLimiterMaxVolt;
class IHwDatablockPelExtLoopGainData;
class IHwDatablockPelMwIfAttCal;
class IHwDatablockPelMwIfExtLevCal;
class IHwDatablockPelOcxo;
class IHwDiagnose;
class IHwDigiPort;
class IHwEepromAccess;
class IHwEepromDataCfgReader;
class IHwHardwareAccess;
class IHwInstrumentConnector;
class IHwListModeRecorder;
class IHwMarken;
class IHwModFifoBase;
class IHwModint;
class IHwMonoflop;
class IHwOrvIfc;
class IHwPelDCon;
class IHwPelMod;
class IHwPelWrite2BusAndTrace;
class IHwShadowRegPEL;
class IHwVariantEeprom;

/// A hardware object that the repository can look up by kind and instance.
class IHwRegisteredObject
{
public:
    virtual ~IHwRegisteredObject() = default;
    virtual std::uint32_t getKind() const = 0;
    virtual int getInstance() const = 0;
};

/// A layer's own source of one board's datablocks.
class IHwDatablockProvider
{
public:
    virtual ~IHwDatablockProvider() = default;
    /// The caller deletes the result.
    virtual CommonDatablockAccess* provideDatablockAccess(int blockId) = 0;
};

/// What a layer hands out when it wants to hear that it has been loaded.
class IHwAfterLoadObject
{
public:
    virtual ~IHwAfterLoadObject() = default;
    virtual void notifyLoaded() = 0;
};

/// What IHwRepository::xchgHwCommonInfo() does with the text that it is given.
namespace HwCommonInfoId {

constexpr std::uint32_t appendParameters = 13;
constexpr std::uint32_t takeParameters = 14;
constexpr std::uint32_t appendInstrumentDescription = 15;

} // namespace HwCommonInfoId

// The positions that belong to other instrument models: they give a fixed answer, or do nothing.
// clang-format off
#define FIXED(position, answer) virtual decltype(answer) reservedSlot##position() { return answer; }
#define ZERO(position) FIXED(position, 0)
#define IDLE(position) virtual void reservedSlot##position() {}

/// The one interface of a hardware layer. Its callers are built apart from it and reach an operation by its position,
/// so the order below must never change. The bodies are the answers of a layer that lacks the feature.
///
/// What a create operation returns belongs to the caller, who hands it back to the matching destroy operation. What a
/// get operation returns stays the repository's. The values that the id operations return are deleted by the caller.
class IHwRepository
{
public:
    /// 0 on success, -1 for a change that is not allowed, else the failure code of the bring-up.
    virtual int initIfc(HwEHalState command) = 0;
    /// Returns the number of initServiceExt() calls made so far.
    virtual std::uint32_t exitIfc() = 0;
    virtual bool isSimulation() = 0;
    /// The raw tables, indexed by board slot.
    virtual HwSBoardRecord* getBoardTables(std::uint32_t** /*presentBits*/, HwSBoardRecord** /*records*/)
    { return nullptr; }
    virtual HwSBoardRecord* getBoardRecordTable() { return nullptr; }
    virtual void getHwPathCounts(std::uint32_t* first, std::uint32_t* second, std::uint32_t* third,
        std::uint32_t* fourth) = 0;
    virtual std::uint32_t getDeviceFamily() = 0;
    virtual std::uint32_t getModelVariant() { return 0; }
    virtual QString getInstrumentName() { return {}; }
    virtual QString getModelName() { return {}; }
    virtual QString getBiosId() { return {}; }
    FIXED(11, QString()) FIXED(12, 99.0) ZERO(13) ZERO(14) ZERO(15) ZERO(16) ZERO(17) ZERO(18) ZERO(19) ZERO(20)
    ZERO(21) ZERO(22) ZERO(23) ZERO(24) ZERO(25) ZERO(26)
    virtual HwJtagInterface* getJtagController(int /*instance*/) { return nullptr; }
    ZERO(28) ZERO(29)
    virtual HwSpiController* getSpiController(unsigned /*instance*/, unsigned /*controller*/) { return nullptr; }
    virtual HwSerialBusInterface* getSerialBusController(int /*instance*/) { return nullptr; }
    virtual HwORVAccess* getHwOrvAccess() { return nullptr; }
    ZERO(33) ZERO(34) ZERO(35)
    virtual HwTimerAdministration* getTimerAdministration(int /*instance*/) { return nullptr; }
    virtual HwInterruptController* getInterruptController() = 0;
    virtual IHwDiagnose* getHwDiagnose() = 0;
    IDLE(39) IDLE(40)
    virtual bool isBoardPresent(int /*slot*/) { return false; }
    virtual bool isDeviceBoardPresent(HwEDeviceBoard /*board*/, int /*instance*/) { return false; }
    /// An inactive board is listed as present but cannot be used.
    virtual bool isBoardInactive(int /*slot*/) { return false; }
    virtual bool isDeviceBoardInactive(HwEDeviceBoard /*board*/, int /*instance*/) { return false; }
    IDLE(45) FIXED(46, true) IDLE(47) IDLE(48) IDLE(49) IDLE(50)
    virtual HwSBoardInfo getBoardInfo(int /*slot*/) { return {}; }
    virtual HwSBoardInfo getDeviceBoardInfo(HwEDeviceBoard /*board*/, int /*instance*/) { return {}; }
    ZERO(53)
    virtual void getBoardList(std::uint32_t /*group*/, std::vector<HwBoardDescriptor>& /*descriptors*/) {}
    IDLE(55) IDLE(56)
    virtual CDbDataTypeString* idIdentification(std::uint32_t /*mode*/) { return nullptr; }
    virtual CDbDataTypeString* idHardwareConfiguration(const QString& /*name*/, std::uint32_t /*mode*/)
    { return nullptr; }
    virtual CDbDataTypeNString* idHardwareList(std::uint32_t /*path*/) { return nullptr; }
    virtual CDbDataTypeNString* idCatalogIdentBlock(std::uint32_t /*instance*/, const QString& /*board*/)
    { return nullptr; }
    virtual CDbDataTypeNByte* idCatalogBlockId(const QString& /*board*/, const QString& /*blockName*/,
        std::uint32_t /*path*/) { return nullptr; }
    virtual CDbDataTypeNumber* idCatalogBlockIdCount(const QString& /*board*/, const QString& /*blockName*/,
        std::uint32_t /*path*/) { return nullptr; }
    virtual int idWriteBguEepromData(const QString& /*board*/, const QString& /*blockName*/, std::uint32_t /*path*/,
        const std::uint8_t* /*data*/, std::uint32_t /*length*/, std::uint32_t /*packetNumber*/, std::uint8_t /*last*/,
        std::uint32_t* /*blockId*/) { return 0; }
    virtual void idRemoveBguEepromData(const QString& /*board*/, const QString& /*blockName*/, std::uint32_t /*path*/)
    {}
    IDLE(65)
    virtual int idPciFpgaUpdate() { return 0; }
    ZERO(67)
    virtual void getSerialNumberValue(std::uint32_t* /*value*/) {}
    virtual QString getSerialNumber() { return {}; }
    ZERO(70)
    /// Starts only as much as a service client needs: the register window.
    virtual std::uint32_t initServiceExt(IHwRepository** repository) = 0;
    virtual int exitServiceExt() = 0;
    virtual double getMaxFrequency() = 0;
    virtual double getMinFrequency() = 0;
    virtual void findFpgaConfigFile(HwEDeviceBoard /*board*/, int /*bootDevice*/, const std::uint32_t* /*identity*/) {}
    virtual int reservedSlot76(std::uint16_t& first, std::uint16_t& second, std::uint16_t& third)
    { return first = second = third = 0; }
    FIXED(77, QString())
    virtual QString getBoardString(int /*slot*/) { return {}; }
    virtual QString getFpgaConfigFileName(int /*slot*/, const QString& /*fpgaName*/) { return {}; }
    IDLE(80)
    /// Fills a row of the hardware inventory. `identity` points to three numbers.
    virtual void registerDeviceBoard(std::uint32_t /*kind*/, int /*instance*/, const std::uint32_t* /*identity*/,
        std::uint32_t /*productIndex*/, std::uint32_t /*serialNumber*/, const QString& /*status*/, const QString&, bool)
    {}
    IDLE(82)
    virtual CDbDataTypeSelect* reservedSlot83() { return nullptr; }
    virtual void idSetTAZ(const QString& /*board*/, std::uint32_t /*instance*/, std::uint16_t /*high*/,
        std::uint8_t /*low*/) {}
    ZERO(85)
    virtual QString debugPageInterrupts() { return {}; }
    virtual QString dumpEepromData() { return {}; }
    IDLE(88) FIXED(89, QString())
    virtual double getMakeAndBreakCycleCount() { return 0.0; }
    virtual double getOperatingHourCount() { return 0.0; }
    IDLE(92) IDLE(93)
    virtual IHwRegisteredObject* getRegisteredObject(std::uint32_t /*kind*/, int /*instance*/) { return nullptr; }
    IDLE(95)
    virtual int reservedSlot96() = 0;
    virtual void setExtInstTriggerPolarity() {}
    ZERO(98) ZERO(99) ZERO(100) ZERO(101) ZERO(102) ZERO(103) ZERO(104) ZERO(105) IDLE(106) FIXED(107, 0.0)
    FIXED(108, 0.0) FIXED(109, -1) ZERO(110) IDLE(111) ZERO(112) IDLE(113) ZERO(114) IDLE(115) ZERO(116) IDLE(117)
    ZERO(118) IDLE(119) ZERO(120) IDLE(121) ZERO(122) IDLE(123) ZERO(124) IDLE(125) ZERO(126) ZERO(127) IDLE(128)
    ZERO(129) IDLE(130) ZERO(131) IDLE(132) ZERO(133) IDLE(134) ZERO(135) IDLE(136) ZERO(137) IDLE(138) ZERO(139)
    IDLE(140) ZERO(141) ZERO(142)
    virtual IHwHardwareAccess* getHwHardwareAccess(std::uint32_t /*instance*/) { return nullptr; }
    FIXED(144, -1) FIXED(145, -1)
    virtual HwDriverAccess* getHwDriver(std::uint32_t /*instance*/) { return nullptr; }
    FIXED(147, -1)
    virtual IHwDigiPort* createHwDigiPort() { return nullptr; }
    virtual void destroyHwDigiPort(IHwDigiPort*) {}
    virtual IHwShadowRegPEL* getHwShadowReg() { return nullptr; }
    virtual void releaseHwShadowReg(IHwShadowRegPEL*) {}
    virtual IHwMarken* createHwMarken() { return nullptr; }
    virtual void destroyHwMarken(IHwMarken*) {}
    virtual IHwInstrumentConnector* createHwInstrumentConnector() { return nullptr; }
    virtual void destroyHwInstrumentConnector(IHwInstrumentConnector*) {}
    virtual HwFanControl* getHwFanControl() { return nullptr; }
    ZERO(157) ZERO(158) ZERO(159) ZERO(160)
    virtual HwDriverInterface* getHwDriverInstance(std::uint32_t /*instance*/) { return nullptr; }
    ZERO(162) ZERO(163) ZERO(164) ZERO(165) ZERO(166) ZERO(167) ZERO(168) ZERO(169) ZERO(170) ZERO(171) ZERO(172)
    ZERO(173) ZERO(174) IDLE(175) ZERO(176) IDLE(177) ZERO(178) IDLE(179) ZERO(180) IDLE(181) ZERO(182) ZERO(183)
    virtual HwEepromBaseDevice* createHwEepromM25P80OnSerialBus(HwSerialBusInterface*, HwESerialBusDevice,
        HwESerialBusSubDevice) { return nullptr; }
    virtual HwEepromBaseDevice* createHwEepromM25P80OnSpi(HwSpiController*, HwESpiDevice, std::uint8_t /*addressBits*/)
    { return nullptr; }
    /// The chip driver takes the bus interface over.
    virtual HwEepromBaseDevice* createHwEepromM25P80(HwEepromBaseInterface*) { return nullptr; }
    virtual void destroyHwEepromM25P80(HwEepromBaseDevice*) {}
    virtual HwEepromBaseDevice* createHwXircorX25xxOnSerialBus(HwSerialBusInterface*, HwESerialBusDevice,
        HwESerialBusSubDevice) { return nullptr; }
    virtual HwEepromBaseDevice* createHwXircorX25xxOnSpi(HwSpiController*, HwESpiDevice, std::uint8_t /*addressBits*/)
    { return nullptr; }
    /// The chip driver takes the bus interface over.
    virtual HwEepromBaseDevice* createHwXircorX25xx(HwEepromBaseInterface*) { return nullptr; }
    virtual void destroyHwXircorX25xx(HwEepromBaseDevice*) {}
    IDLE(192) IDLE(193)
    virtual IHwVariantEeprom* getHwVariantEeprom(HwEDeviceBoard /*board*/, int, int /*instance*/) { return nullptr; }
    ZERO(195)
    virtual IHwVariantEeprom* createHwVariantEepromOnSerialBus(HwESerialBusDevice) { return nullptr; }
    virtual IHwVariantEeprom* createHwVariantEeprom(HwEDeviceBoard) { return nullptr; }
    virtual IHwVariantEeprom* createHwVariantEepromWithAccess(HwEDeviceBoard, IHwEepromAccess*) { return nullptr; }
    virtual IHwVariantEeprom* createHwVariantEepromOnSpi(HwESpiDevice) { return nullptr; }
    virtual void destroyHwVariantEeprom(IHwVariantEeprom*) {}
    ZERO(201) ZERO(202) ZERO(203) IDLE(204) ZERO(205) IDLE(206) ZERO(207) IDLE(208) ZERO(209) IDLE(210) ZERO(211)
    IDLE(212) ZERO(213) IDLE(214) ZERO(215) IDLE(216)
    virtual HwEepromBaseInterface* createHwSerialBusEepromInterface(HwSerialBusInterface*, HwESerialBusDevice,
        HwESerialBusSubDevice, std::uint16_t /*addressBits*/) { return nullptr; }
    virtual void destroyHwSerialBusEepromInterface(HwEepromBaseInterface*) {}
    virtual HwJtagChain* createHwJtagChain() { return nullptr; }
    virtual void destroyHwJtagChain(HwJtagChain*) {}
    ZERO(221) IDLE(222)
    virtual IHwMonoflop* createHwMonoflop() { return nullptr; }
    virtual void destroyHwMonoflop(IHwMonoflop*) {}
    ZERO(225) IDLE(226) ZERO(227) IDLE(228) ZERO(229) IDLE(230) ZERO(231) IDLE(232) ZERO(233) IDLE(234) ZERO(235)
    IDLE(236) ZERO(237) IDLE(238) ZERO(239) IDLE(240) ZERO(241) IDLE(242) ZERO(243) IDLE(244)
    virtual IHwDatablockFsyn* createHwDatablockFsyn(std::uint32_t /*instance*/) { return nullptr; }
    virtual void destroyHwDatablockFsyn(IHwDatablockFsyn*) {}
    virtual IHwDatablockPelOcxo* createHwDatablockPelOcxo(std::uint32_t /*instance*/) { return nullptr; }
    virtual void destroyHwDatablockPelOcxo(IHwDatablockPelOcxo*) {}
    ZERO(249) ZERO(250) IDLE(251) IDLE(252) IDLE(253) ZERO(254) IDLE(255)
    virtual IHwPelMod* createHwPelMod() { return nullptr; }
    virtual void destroyHwPelMod(IHwPelMod*) {}
    virtual IHwPelWrite2BusAndTrace* getHwWrite2BusAndTrace() { return nullptr; }
    virtual void releaseHwWrite2BusAndTrace(IHwPelWrite2BusAndTrace*) {}
    virtual IHwBlankPEL* createHwBlank() { return nullptr; }
    virtual void destroyHwBlank(IHwBlankPEL*) {}
    virtual IHwModint* createHwModint(std::uint16_t /*slot*/) { return nullptr; }
    virtual void destroyHwModint(IHwModint*) {}
    ZERO(264) IDLE(265) ZERO(266) IDLE(267) ZERO(268) IDLE(269)
    virtual IHwModFifoBase* createHwModFifo(std::uint16_t /*slot*/) { return nullptr; }
    virtual void destroyHwModFifo(IHwModFifoBase*) {}
    ZERO(272) IDLE(273) ZERO(274) IDLE(275) ZERO(276) IDLE(277) ZERO(278) IDLE(279) ZERO(280) IDLE(281)
    virtual IHwPelDCon* getHwDCon() { return nullptr; }
    virtual IHwCommonStatisticData* createHwCommonStatisticData(int /*board*/) { return nullptr; }
    virtual void destroyHwCommonStatisticData(IHwCommonStatisticData*) {}
    ZERO(285) IDLE(286) ZERO(287) IDLE(288) FIXED(289, false)
    virtual IHwDatablockAdu* createHwDatablockAdu(int /*instance*/) { return nullptr; }
    virtual void destroyHwDatablockAdu(IHwDatablockAdu*) {}
    ZERO(292) IDLE(293) ZERO(294) IDLE(295)
    virtual IHwDatablockPelDetLimiterMaxVolt* createHwDatablockPelDetLimiterMaxVolt(std::uint32_t /*instance*/)
    { return nullptr; }
    virtual void destroyHwDatablockPelDetLimiterMaxVolt(IHwDatablockPelDetLimiterMaxVolt*) {}
    virtual IHwDatablockPelMwIfExtLevCal* createHwDatablockPelMwIfExtLevCal() { return nullptr; }
    virtual void destroyHwDatablockPelMwIfExtLevCal(IHwDatablockPelMwIfExtLevCal*) {}
    virtual IHwDatablockPelMwIfAttCal* createHwDatablockPelMwIfAttCal() { return nullptr; }
    virtual void destroyHwDatablockPelMwIfAttCal(IHwDatablockPelMwIfAttCal*) {}
    ZERO(302) IDLE(303)
    virtual IHwDatablockPelExtLoopGainData* createHwDatablockPelExtLoopGainData() { return nullptr; }
    virtual void destroyHwDatablockPelExtLoopGainData(IHwDatablockPelExtLoopGainData*) {}
    virtual IHwDatablockPelDconData* createHwDatablockPelDconData() { return nullptr; }
    virtual void destroyHwDatablockPelDconData(IHwDatablockPelDconData*) {}
    virtual IHwDatablockDriMiscData* createHwDatablockDriMiscData(HwEDeviceBoard) { return nullptr; }
    virtual void destroyHwDatablockDriMiscData(IHwDatablockDriMiscData*) {}
    ZERO(310) IDLE(311)
    virtual IHwDatablockPelDetDataInterface* createHwDatablockPelDetDataInterface(std::uint32_t /*instance*/)
    { return nullptr; }
    virtual void destroyHwDatablockPelDetDataInterface(IHwDatablockPelDetDataInterface*) {}
    ZERO(314) IDLE(315)
    virtual IHwDatablockExtCalUserData* createHwDatablockExtCalUserData(int /*instance*/) { return nullptr; }
    virtual void destroyHwDatablockExtCalUserData(IHwDatablockExtCalUserData*) {}
    ZERO(318) IDLE(319)
    virtual IHwEepromDataCfgReader* createHwEepromDataCfgReader(int, int /*family*/, int /*modelVariant*/)
    { return nullptr; }
    virtual void destroyHwEepromDataCfgReader(IHwEepromDataCfgReader*) {}
    /// Typed access to a copy of one block; the caller deletes it. Null when the board has no store.
    virtual CommonDatablockAccess* createCommonDatablockAccess(std::uint32_t /*blockId*/, HwEDeviceBoard /*board*/,
        std::uint32_t /*instance*/) { return nullptr; }
    IDLE(323)
    virtual IHwListModeRecorder* createHwListModeRecorder() { return nullptr; }
    virtual void destroyHwListModeRecorder(IHwListModeRecorder*) {}
    ZERO(326) IDLE(327) ZERO(328) IDLE(329) ZERO(330) IDLE(331) ZERO(332) ZERO(333) FIXED(334, -1) ZERO(335) ZERO(336)
    IDLE(337) ZERO(338) IDLE(339) FIXED(340, 0.0) ZERO(341) IDLE(342) FIXED(343, false) FIXED(344, true)
    FIXED(345, true) IDLE(346) ZERO(347) FIXED(348, true) FIXED(349, true) FIXED(350, false)
    virtual IHwDatablockProvider* getDatablockProvider(HwEDeviceBoard /*board*/, int /*instance*/) { return nullptr; }
    ZERO(352) ZERO(353) ZERO(354) ZERO(355)
    virtual IHwCommonCmdsIfc* getCommonCmdsIfc() { return nullptr; }
    virtual IHwAfterLoadObject* getAfterLoadObject() { return nullptr; }
    ZERO(358)
    virtual int connectUsbOrv() { return 0; }
    virtual int disconnectUsbOrv() { return 0; }
    ZERO(361) ZERO(362) ZERO(363)
    virtual IHwOrvIfc* getOrvIfc() { return nullptr; }
    ZERO(365) ZERO(366) ZERO(367) ZERO(368) ZERO(369) ZERO(370)
    virtual bool xchgHwCommonInfo(std::uint32_t /*id*/, HwCommonInfo* /*info*/) { return false; }
    virtual ~IHwRepository() = default;
};

#undef IDLE
#undef ZERO
#undef FIXED
// clang-format on

} // namespace VqTolm

/// The entry points that every hardware layer exports. The model number comes from the device table.
extern "C" VqTolm::IHwRepository* CreateModuleInterfaceInstance(std::int32_t model);
extern "C" void DestroyModuleInterfaceInstance(VqTolm::IHwRepository* repository);
