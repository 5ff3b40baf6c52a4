// How the bring-up finds out which plug-in modules the generator has.

#include "diagnosis/PelTestPoints.h"
#include "repository/BringUpProgress.h"
#include "repository/HwPartNumbers.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <dresk/HwDatablockIdent.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/board/HwDriverInterface.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/diagnosis/IHwDiagnose.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwBootFiles.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <pirrel/Pirrel.h>
#include <zelto/CBaseThread.h>

namespace VqTolm {

/// A kind of module that tells who it is from its EEPROM.
struct HwModuleKind
{
    /// What the part number in the identity block decides.
    enum class PartNumberRule {
        // Such a module counts as first generation, whatever its part number is.
        Ignored,
        // An unexpected part number is reported, but the module is still entered, as first
        // generation.
        WarnUnlessKnown,
        TellsGeneration ///< The second generation's makes the first identity number 2.
    };

    const char* operation; ///< Its name in traces.
    std::uint32_t busSlot;
    // Tells apart modules that share a bus slot: slot 1 has the frequency synthesis at 0 and the
    // microwave oscillator at 1.
    std::uint32_t subSlot;
    HwEDeviceBoard board;
    HwEBguDevice boardSlot;
    PartNumberRule rule = PartNumberRule::Ignored;
    std::uint32_t inventoryKind = 0;                   ///< Under which its part numbers are known.
    // LAST means that there is no second name.
    HwEDeviceBoard alsoNamedAs = HwEDeviceBoard::LAST; ///< The board whose name its second generation carries.
};

namespace {

using Board = HwEDeviceBoard;
using Rule = HwModuleKind::PartNumberRule;
namespace Slot = BoardSlot;
namespace Kind = InventoryKind;

// clang-format off
constexpr HwModuleKind modules[] = {
    {"try2AliveIfBo",    0,  0, Board::IFBO, Slot::interfaceBoard,      Rule::WarnUnlessKnown, Kind::interfaceBoard},
    {"try2AliveFSyn",    1,  0, Board::FSYN, Slot::frequencySynthesis},
    {"try2AliveTmo",     1,  1, Board::TMO,  Slot::microwaveOscillator, Rule::WarnUnlessKnown,
                                                                        Kind::microwaveOscillator},
    {"try2AlivePELDcon", 2,  0, Board::DCON, Slot::downConverter,       Rule::WarnUnlessKnown, Kind::downConverter},
    {"try2AliveAdu",     3,  0, Board::ADU,  Slot::alcDdsUnit},
    {"try2AlivePELMod",  3,  1, Board::MOD,  Slot::modulationBoard,     Rule::WarnUnlessKnown, Kind::modulationBoard},
    {"try2AliveDMA",     8,  0, Board::DMA,  Slot::dmaModule,           Rule::WarnUnlessKnown, Kind::dmaModule},
    {"try2AliveHpa",     9,  0, Board::HPA,  Slot::powerAmplifier,      Rule::TellsGeneration, Kind::powerAmplifier,
                                Board::HPA_2},
    {"try2AliveFdSwich", 9,  0, Board::FD_SWITCH, Slot::doublerSwitch},
    {"try2AliveDoub",    11, 0, Board::DOUB, Slot::doubler,             Rule::TellsGeneration, Kind::doubler,
                                Board::DOUB_2},
    {"try2AliveFilt",    10, 0, Board::FILT, Slot::filterBank,          Rule::TellsGeneration, Kind::filterBank,
                                Board::FILT_2},
    {"try2AliveOcxo",    15, 0, Board::OCXO, Slot::referenceOscillator},
    {"try2AliveDet",     14, 0, Board::DET,  Slot::detector,            Rule::TellsGeneration, Kind::detector},
    {"try2AlivePMod",    12, 0, Board::PMOD, Slot::pulseModulator},
    {"try2AliveSwi",     13, 0, Board::SWI,  Slot::rfSwitch},
};
// clang-format on

/// Its flash holds the instrument's own data, so it is looked for first, and by a service client too.
constexpr HwModuleKind microwaveInterface = {"try2AliveMwIfc", 5, 0, Board::MWIF, Slot::microwaveInterface};

constexpr HwESerialBusSubAddr microwaveControlSubAddress = 6;

// The name in the EEPROM decides which module is there. This matters where two kinds share one
// address: HPA and FD_SWITCH are both looked for in bus slot 9, sub-slot 0, and the one whose name
// does not match is passed over. The test for LAST keeps that marker from being looked up as if it
// were a board.
bool answersTo(const HwModuleKind& module, const QString& name)
{
    return name == deviceBoardName(module.board).name ||
           (module.alsoNamedAs != Board::LAST && name == deviceBoardName(module.alsoNamedAs).name);
}

QString unknownPartNumberText(const HwModuleKind& module, std::uint32_t partNumber)
{
    return QString("%1 partnumber %2 for assembly %3. Assuming the last known partnumber for the assembly. Note, "
                   "potential new features of the assembly couldn't be used! ")
        .arg(module.board == Board::IFBO ? "Unkown" : "Unknown")
        .arg(partNumber)
        .arg(deviceBoardName(module.board).name);
}

// Makes the EEPROM available to others under the board it belongs to. The cache gets a plain
// pointer and the owner stays elsewhere, see m_boardStores. A failure is printed and has no effect
// on the module, which remains identified.
void cacheStore(const HwModuleKind& module, IHwVariantEeprom* store)
{
    CHwVariantPromCache* cache = CHwVariantPromCache::createVariantPromAccess();
    const auto put = [&](Board board, const char* missing) {
        // A cache that does not exist and a cache that refuses the entry are reported alike.
        if (!cache || !cache->putVariantPromAccess(board, store, 0))
            standardErrorPrintf("HwRepositoryImplementationPEL::%s(): No Variant Prom %s! \n", module.operation,
                                missing);
    };
    // One EEPROM serves both the microwave interface and the motherboard, so it is entered twice.
    // releaseBoardStores has to take out both entries.
    if (module.board == Board::MWIF) {
        put(Board::MWIF, "_DeviceBoard_PELMwIf_ entry");
        put(Board::MBRD, "_DeviceBoard_Motherboard_ entry");
    } else {
        put(module.board, "Access");
    }
}

} // namespace

// Tries every kind in the table, in table order, and a module that does not answer does not stop
// the others. The interface board comes first, and the progress display advances once it has been
// tried.
void HwRepositoryImplementationPEL::identifyModules()
{
    for (const HwModuleKind& module : modules) {
        try2Alive(module);
        if (module.board == Board::IFBO && m_progress)
            m_progress->advanceScan();
    }
}

void HwRepositoryImplementationPEL::try2AliveMwIfc()
{
    try2Alive(microwaveInterface);
}

// Reads the identity block from the module's EEPROM and, if it is intact and carries the right
// name, fills the board record and publishes the EEPROM in the cache. An early return leaves no
// trace of the module: an EEPROM object created here is then destroyed with newStore.
void HwRepositoryImplementationPEL::try2Alive(const HwModuleKind& module)
{
    const HwESerialBusDevice device = serialBusDeviceAt(module.busSlot, module.subSlot);
    std::unique_ptr<IHwVariantEeprom> newStore;
    // A store that is already in the cache is used again and is not owned here; newStore then
    // stays empty.
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(module.board, 0);
    if (!store) {
        newStore.reset(createHwVariantEepromOnSerialBus(device));
        store = newStore.get();
    }

    // Stays false when there is no store to ask, so a module without an EEPROM object drops out
    // below.
    bool intact = false;
    HwDatablockIdent identity;
    identity.setData(store ? store->getDatablock(blockIdOf(HwEVariantEDresk::Ident), &intact) : nullptr);
    // The interface board is known to be there, so its name is enough.
    if ((!intact && module.board != Board::IFBO) || !answersTo(module, identity.getName().trimmed()))
        return;

    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelInfo, "%s(): Found %s in Serial Slot %u!",
                module.operation, qPrintable(identity.getName()), module.busSlot);
    HwSBoardRecord& record = enterIdentifiedBoard(module.boardSlot, identity);
    // Overwrites the first identity number with the generation, which must be done before the
    // configuration file is chosen from that identity.
    record.identity[0] = generationOf(module, identity.getPartNumber());
    if (module.board == Board::IFBO) {
        findFpgaConfigFile(Board::IFBO, BootDevice::interfaceFpga, record.identity);
    } else {
        record.busSlot = module.busSlot;
        // The serial bus device is kept as a number and is read back from here for the driver.
        record.word1 = static_cast<std::int32_t>(device);
    }
    // In list mode the kernel driver writes to these two itself.
    if ((module.board == Board::DMA || module.board == Board::MWIF) && m_drivers[0]) {
        // Built from the record, so the bus slot and the device must have been entered above.
        const SERIAL_DEVICE_INFO place{static_cast<std::uint32_t>(module.boardSlot), record.busSlot,
                                       static_cast<std::uint8_t>(record.word1)};
        m_drivers[0]->serialBusInitDeviceInfo(&place);
    }

    cacheStore(module, store);
    // The cache now points to this object, so it has to live on. Moving the owner does not move
    // the object, and the pointer given to cacheStore stays valid.
    if (newStore)
        m_boardStores[module.board] = std::move(newStore);
}

// Gives 2 for a module that carries the second known part number and whose kind follows the
// TellsGeneration rule, and 1 in all other cases. A power amplifier with a part number that
// matches neither is thus taken as generation 1 without a warning; the warning belongs to the
// WarnUnlessKnown rule.
std::uint32_t HwRepositoryImplementationPEL::generationOf(const HwModuleKind& module, std::uint32_t partNumber)
{
    if (module.rule == Rule::WarnUnlessKnown && partNumber != knownPartNumber(module.inventoryKind, 1)) {
        const QString text = unknownPartNumberText(module, partNumber);
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelWarning, "%s(): %s", module.operation,
                    qPrintable(text));
        Pirrel().signal(HalError::unknownPartNumber, text);
    }
    return module.rule == Rule::TellsGeneration && partNumber == knownPartNumber(module.inventoryKind, 2) ? 2 : 1;
}

// Takes the stores of this repository out of the cache and then destroys them.
void HwRepositoryImplementationPEL::releaseBoardStores()
{
    // Held until the function ends, so that nobody who takes the same lock finds a cache entry
    // whose store is about to go.
    const auto lock = CHwVariantPromCache::lock();
    if (CHwVariantPromCache* cache = CHwVariantPromCache::createVariantPromAccess()) {
        for (const auto& entry : m_boardStores) {
            cache->releaseVariantPromAccess(entry.first, 0);
            // The motherboard has no entry of its own in m_boardStores, because it shares the
            // store of the microwave interface.
            if (entry.first == Board::MWIF)
                cache->releaseVariantPromAccess(Board::MBRD, 0);
        }
    }
    // Must come last: clearing the map deletes the stores, and the cache would otherwise be left
    // with dangling pointers.
    m_boardStores.clear();
}

// Sends a control value to the microwave interface board and returns false if there is no serial
// bus controller.
bool HwRepositoryImplementationPEL::writeMicrowaveControl(std::uint32_t value)
{
    HwSerialBusInterface* bus = getSerialBusController(0);
    if (!bus)
        return false;
    constexpr HwESerialBusDevice device = HwESerialBusDevice::MicrowaveInterfaceDirect;
    // The bus is given the address of the value, so it is kept in a member that outlives this
    // call. The value has to be in place before the controller is set up and the write is started.
    m_microwaveControl = value;
    bus->initializeController(device, microwaveControlSubAddress, &m_microwaveControl, 2);
    bus->write2SerialBus(device, microwaveControlSubAddress);
    return true;
}

/// The step attenuator has no EEPROM. It is switched once, and then a test point tells whether it is there.
void HwRepositoryImplementationPEL::try2AlivePELAtt()
{
    constexpr std::uint32_t switchingPulse = 11;
    constexpr unsigned settlingMicroseconds = 15'000;
    constexpr double presentAboveVolts = 5.0;

    // Writes 11 and then 0, each followed by a wait of 15 ms, so the test point is measured about
    // 30 ms after the start and with the pulse taken back. Without a bus the attenuator counts as
    // absent.
    for (const std::uint32_t control : {switchingPulse, 0U}) {
        if (!writeMicrowaveControl(control))
            return;
        CBaseThreadOS::usleep(settlingMicroseconds);
    }
    // Without a diagnosis object the voltage stays 0, which means not present. The limit itself
    // does not count either: 5.0 V is absent, 5.1 V is present.
    double volts = 0.0;
    if (IHwDiagnose* diagnosis = getHwDiagnose())
        diagnosis->measure(DIAG_MWIFC_STEP_ATTN, 0, &volts, nullptr);
    if (volts <= presentAboveVolts)
        return;

    const std::uint32_t busSlot = microwaveInterface.busSlot;
    tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelInfo,
                "try2AlivePELAtt(): Found PEL_ATT in Serial Slot %u!", busSlot);
    // The presence of the doubler selects the kind of attenuator, so the doubler must have been
    // looked for before this runs.
    const HwEBguDevice slot = isBoardPresent(Slot::doubler) ? Slot::attenuator44 : Slot::attenuator22;
    setBoardPresent(slot, true);
    HwSBoardRecord& record = m_boardRecords[slot];
    // The record is written by hand, as there is no identity block to fill it from. It gets the
    // bus slot of the microwave interface, through which the attenuator is switched.
    record = {busSlot, static_cast<std::int32_t>(serialBusDeviceAt(busSlot)), {1, 1, 0}, 0, 0, 0, 0, {1, 1, 1, 1}, 0};
    // The variant fields are set after the assignment above, which replaces the whole record.
    record.variant = noInventoryNumber;
    record.variantByte = static_cast<std::uint8_t>(noInventoryNumber);
}

} // namespace VqTolm
