#pragma once

#include <hal/IHwOrvIfc.h>
#include <hal_common/repository/HwRepositoryBase.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>

namespace VqTolm {

class BringUpProgress;
class HwDiagnosePEL;
class HwHardwareAccessPelIfbBar0;
class HwPnPManager;
class IHwInterruptHandler;
struct HwModuleKind;

/// The repository of the PEL model. Its operations are spread over the files Repository*.cpp, one for each section
/// below; those that make the objects of another job lie in that job's folder.
class HwRepositoryImplementationPEL : public HwRepositoryBase
{
public:
    static constexpr std::uint32_t familyPel = 4;
    static constexpr std::uint32_t variantPel100A = 256;
    static constexpr std::uint32_t variantPel100M = 512;

    HwRepositoryImplementationPEL();
    ~HwRepositoryImplementationPEL() override;

    // Start and end
    int initIfc(HwEHalState command) override;
    std::uint32_t exitIfc() override;
    std::uint32_t initServiceExt(IHwRepository** repository) override;
    int exitServiceExt() override;
    bool isSimulation() override { return s_simulation; }

    // Identification
    std::uint32_t getDeviceFamily() override { return m_family; }
    std::uint32_t getModelVariant() override { return m_modelVariant; }
    QString getModelName() override;
    double getMaxFrequency() override;
    double getMinFrequency() override;
    void getHwPathCounts(std::uint32_t* first, std::uint32_t* second, std::uint32_t* third,
                         std::uint32_t* fourth) override;
    void registerDeviceBoard(std::uint32_t kind, int instance, const std::uint32_t* identity,
                             std::uint32_t productIndex, std::uint32_t serialNumber, const QString& status,
                             const QString&, bool) override;
    void getBoardList(std::uint32_t group, std::vector<HwBoardDescriptor>& descriptors) override;
    CDbDataTypeString* idIdentification(std::uint32_t mode) override;
    CDbDataTypeString* idHardwareConfiguration(const QString& name, std::uint32_t mode) override;
    CDbDataTypeNString* idHardwareList(std::uint32_t path) override;
    CDbDataTypeSelect* reservedSlot83() override { return nullptr; }
    int reservedSlot96() override { return 9; }

    // Datablocks
    CDbDataTypeNString* idCatalogIdentBlock(std::uint32_t instance, const QString& boardName) override;
    void idSetTAZ(const QString& boardName, std::uint32_t instance, std::uint16_t high, std::uint8_t low) override;
    QString dumpEepromData() override;

    // FPGAs
    void findFpgaConfigFile(HwEDeviceBoard board, int bootDevice, const std::uint32_t* identity) override;
    int idPciFpgaUpdate() override;

    // EEPROM chips and stores
    IHwVariantEeprom* getHwVariantEeprom(HwEDeviceBoard board, int, int instance) override;
    IHwVariantEeprom* createHwVariantEepromOnSerialBus(HwESerialBusDevice device) override;
    IHwVariantEeprom* createHwVariantEeprom(HwEDeviceBoard board) override;
    IHwVariantEeprom* createHwVariantEepromWithAccess(HwEDeviceBoard board, IHwEepromAccess* access) override;
    IHwVariantEeprom* createHwVariantEepromOnSpi(HwESpiDevice device) override;
    void destroyHwVariantEeprom(IHwVariantEeprom* store) override;
    HwEepromBaseDevice* createHwEepromM25P80OnSerialBus(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                        HwESerialBusSubDevice subDevice) override;
    HwEepromBaseDevice* createHwEepromM25P80OnSpi(HwSpiController* controller, HwESpiDevice device,
                                                  std::uint8_t addressBits) override;
    HwEepromBaseDevice* createHwEepromM25P80(HwEepromBaseInterface* bus) override;
    void destroyHwEepromM25P80(HwEepromBaseDevice* chip) override;
    HwEepromBaseDevice* createHwXircorX25xxOnSerialBus(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                       HwESerialBusSubDevice subDevice) override;
    HwEepromBaseDevice* createHwXircorX25xxOnSpi(HwSpiController* controller, HwESpiDevice device,
                                                 std::uint8_t addressBits) override;
    HwEepromBaseDevice* createHwXircorX25xx(HwEepromBaseInterface* bus) override;
    void destroyHwXircorX25xx(HwEepromBaseDevice* chip) override;
    HwEepromBaseInterface* createHwSerialBusEepromInterface(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                            HwESerialBusSubDevice subDevice,
                                                            std::uint16_t addressBits) override;
    void destroyHwSerialBusEepromInterface(HwEepromBaseInterface* bus) override;

    // Typed access to the boards' datablocks
    IHwCommonStatisticData* createHwCommonStatisticData(int board) override;
    void destroyHwCommonStatisticData(IHwCommonStatisticData* accessor) override;
    IHwDatablockFsyn* createHwDatablockFsyn(std::uint32_t instance) override;
    void destroyHwDatablockFsyn(IHwDatablockFsyn* accessor) override;
    IHwDatablockPelOcxo* createHwDatablockPelOcxo(std::uint32_t instance) override;
    void destroyHwDatablockPelOcxo(IHwDatablockPelOcxo* accessor) override;
    IHwDatablockAdu* createHwDatablockAdu(int instance) override;
    void destroyHwDatablockAdu(IHwDatablockAdu* accessor) override;
    IHwDatablockPelDetLimiterMaxVolt* createHwDatablockPelDetLimiterMaxVolt(std::uint32_t instance) override;
    void destroyHwDatablockPelDetLimiterMaxVolt(IHwDatablockPelDetLimiterMaxVolt* accessor) override;
    IHwDatablockPelMwIfExtLevCal* createHwDatablockPelMwIfExtLevCal() override;
    void destroyHwDatablockPelMwIfExtLevCal(IHwDatablockPelMwIfExtLevCal* accessor) override;
    IHwDatablockPelMwIfAttCal* createHwDatablockPelMwIfAttCal() override;
    void destroyHwDatablockPelMwIfAttCal(IHwDatablockPelMwIfAttCal* accessor) override;
    IHwDatablockPelExtLoopGainData* createHwDatablockPelExtLoopGainData() override;
    void destroyHwDatablockPelExtLoopGainData(IHwDatablockPelExtLoopGainData* accessor) override;
    IHwDatablockPelDconData* createHwDatablockPelDconData() override;
    void destroyHwDatablockPelDconData(IHwDatablockPelDconData* accessor) override;
    IHwDatablockDriMiscData* createHwDatablockDriMiscData(HwEDeviceBoard board) override;
    void destroyHwDatablockDriMiscData(IHwDatablockDriMiscData* accessor) override;
    IHwDatablockPelDetDataInterface* createHwDatablockPelDetDataInterface(std::uint32_t instance) override;
    void destroyHwDatablockPelDetDataInterface(IHwDatablockPelDetDataInterface* accessor) override;
    IHwDatablockExtCalUserData* createHwDatablockExtCalUserData(int instance) override;
    void destroyHwDatablockExtCalUserData(IHwDatablockExtCalUserData* accessor) override;

    // JTAG
    HwJtagInterface* getJtagController(int instance) override;
    HwJtagChain* createHwJtagChain() override;
    void destroyHwJtagChain(HwJtagChain* chain) override;

    // The multiplier
    IHwOrvIfc* getOrvIfc() override { return m_orvIfc.get(); }
    HwORVAccess* getHwOrvAccess() override { return m_orvAccess.get(); }
    int connectUsbOrv() override;
    int disconnectUsbOrv() override;

    // The interface board
    HwDriverAccess* getHwDriver(std::uint32_t instance) override;
    HwDriverInterface* getHwDriverInstance(std::uint32_t instance) override;
    IHwHardwareAccess* getHwHardwareAccess(std::uint32_t instance) override;
    HwSerialBusInterface* getSerialBusController(int instance) override;
    HwTimerAdministration* getTimerAdministration(int instance) override;
    HwInterruptController* getInterruptController() override { return m_interruptController.get(); }
    QString debugPageInterrupts() override;
    IHwPelWrite2BusAndTrace* getHwWrite2BusAndTrace() override;
    IHwListModeRecorder* createHwListModeRecorder() override;
    void destroyHwListModeRecorder(IHwListModeRecorder* recorder) override;
    IHwModFifoBase* createHwModFifo(std::uint16_t slot) override;
    void destroyHwModFifo(IHwModFifoBase* fifo) override;
    IHwModint* createHwModint(std::uint16_t slot) override;
    void destroyHwModint(IHwModint* registers) override;
    IHwDigiPort* createHwDigiPort() override;
    void destroyHwDigiPort(IHwDigiPort* port) override;
    IHwMonoflop* createHwMonoflop() override;
    void destroyHwMonoflop(IHwMonoflop* monoflop) override;
    IHwBlankPEL* createHwBlank() override;
    void destroyHwBlank(IHwBlankPEL* blank) override;
    IHwMarken* createHwMarken() override;
    void destroyHwMarken(IHwMarken* marker) override;
    IHwInstrumentConnector* createHwInstrumentConnector() override;
    void destroyHwInstrumentConnector(IHwInstrumentConnector* connector) override;

    // The modulation board and the diagnosis
    IHwPelMod* createHwPelMod() override;
    void destroyHwPelMod(IHwPelMod* board) override;
    IHwShadowRegPEL* getHwShadowReg() override;
    IHwPelDCon* getHwDCon() override;
    IHwDiagnose* getHwDiagnose() override;
    HwFanControl* getHwFanControl() override { return m_fanControl.get(); }

private:
    // Start and end
    void startLayer();
    void stopLayer();
    static void printState(const char* operation, const char* moment);

    // Bring-up
    int initializeHwToMinimum();
    int initializeHwUpToMaximum(int status);
    int determineHardwareConfigurationPEL(int status);
    /// For an interface board that failed with this status. 0 when the user accepts.
    int offerSimulation(int status);
    int checkDevicePlausibility();
    /// Enters a board that is only simulated.
    void addInactiveBoard(HwEBguDevice slot);

    // Modules
    void identifyModules();
    void try2AliveMwIfc();
    void try2AlivePELAtt();
    /// Enters the module, if it answers, in the board tables and its store in the cache.
    void try2Alive(const HwModuleKind& module);
    std::uint32_t generationOf(const HwModuleKind& module, std::uint32_t partNumber);
    /// False without a serial bus.
    bool writeMicrowaveControl(std::uint32_t value);
    void releaseBoardStores();

    // Inventory
    void registerInventoryRows();

    // FPGAs
    void bootPelFpgas();
    /// 0, the byte-code player's exit code, or the chain's failure code.
    int bootBootDevice(HwEBguDevice board, HwEJtagDevice jtagDevice, int bootDevice, unsigned action);

    // Simulation
    void startSimulation();
    int setSimulationConfiguration();
    void simulateDoubler(const QString& description);

    // Identification
    void setModelRecognised();
    bool isPciFpgaUpToDate() const;

    // The multiplier
    void createMultiplierLink();
    /// Waits for the link's threads, which call into this object.
    void stopMultiplierLink();
    void releaseMultiplierStore();

    // The interface board
    int determineHardwareConfiguration();
    int determinePciDevice(unsigned instance);
    int managePciDevicePelIfb(unsigned instance);
    int createHardwareAccessInstance(unsigned instance, HwDriverAccess* driver, std::uint32_t bar);
    int smallPelIfbBar0Init();
    int setSimulationHardwareConfiguration();
    void createInterruptController();
    int openDriver(unsigned instance);
    int openDriverOrAbort(unsigned instance);
    /// A window that cannot be mapped is destroyed, so that nothing writes through it.
    int mapRegisterWindow(unsigned instance);
    HwHardwareAccessPelIfbBar0* registerWindow(std::uint32_t instance) const;
    IHwInterruptHandler* installedInterruptHandler();
    /// Ends the window with its controllers, and stops the interrupt thread.
    void releaseInstanceAccess(std::uint32_t instance);
    /// The same, and then the driver.
    void releaseDriver(std::uint32_t instance);

    // The modulation board and the diagnosis
    void startFanControl();
    /// Ends the fan control and switches the multiplexers off, while the register window is still there.
    void stopDiagnosis();

    // The library can stay loaded after it has been closed, so the last repository resets these.
    static inline int s_repositoryCount = 0;
    static inline bool s_initialised = false;
    static inline std::atomic<bool> s_simulation = false;
    static inline std::uint32_t s_serviceExtCount = 0;
    static inline bool s_modelDetected = false;

    std::uint32_t m_pathCount0 = 0;
    std::uint32_t m_pathCount1 = 0;
    std::uint32_t m_pathCount2 = 0;
    std::uint32_t m_modelVariant = variantPel100A;
    int m_setupStatus = 0;
    bool m_showProgress = false;
    std::unique_ptr<BringUpProgress> m_progress; ///< While the bars are shown.

    static constexpr std::size_t boardInstanceCount = 4;
    std::unique_ptr<HwPnPManager> m_pnpManager; ///< Null in simulation.
    std::array<std::unique_ptr<HwDriverInterface>, boardInstanceCount> m_drivers;
    std::array<std::unique_ptr<HwHardwareAccessPelIfbBar0>, boardInstanceCount> m_hardwareAccess;
    std::map<HwEDeviceBoard, std::unique_ptr<IHwVariantEeprom>> m_boardStores; ///< They end with the serial bus.
    std::uint32_t m_microwaveControl = 0; ///< The serial-bus controller keeps its address.
    std::unique_ptr<HwInterruptController> m_interruptController;
    std::unique_ptr<IHwListModeRecorder> m_listModeRecorder;
    std::unique_ptr<IHwPelWrite2BusAndTrace> m_busWriter;

    std::recursive_mutex m_firstUseMutex; ///< The fan control's thread may be the first to ask for a kept object.
    std::unique_ptr<IHwShadowRegPEL> m_shadowReg;
    std::unique_ptr<IHwPelDCon> m_dcon;
    std::unique_ptr<HwDiagnosePEL> m_diagnose;
    std::unique_ptr<HwFanControl> m_fanControl;

    std::unique_ptr<HwORVAccess> m_orvAccess;
    std::unique_ptr<IHwOrvIfc> m_orvIfc;
    std::unique_ptr<IHwVariantEeprom> m_orvStore; ///< While a multiplier is connected; the cache points to it.
    SOlOrvInfo m_orvInfo;
};

} // namespace VqTolm
