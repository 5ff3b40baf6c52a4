/*
 * Brings the device up in two phases and decides what happens when hardware is missing.
 * initializeHwToMinimum() starts the layer and then either simulates or looks for the real
 * hardware; initializeHwUpToMaximum() identifies the boards, boots the FPGAs and fills the
 * inventory. s_simulation steers both phases, and offerSimulation() can switch it on in between
 * when the operator agrees. The steps of the second phase build on each other, so their order
 * matters.
 */
#include "repository/BringUpProgress.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalMessageBox.h>
#include <sostra/HwNameTables.h>
#include <taliq/TAVUtility.h>

#include <algorithm>
#include <iterator>

namespace VqTolm {

namespace {

/// A board that the generator cannot do without.
struct NeededBoard
{
    HwEBguDevice slot;
    const char* traceName;
    // Copied into the board's record if the board is missing. Rows that give no third value keep
    // noSerialBusSlot.
    std::uint32_t busSlot = noSerialBusSlot;
};

// The order of the rows is the order in which missing boards appear in the dialog. rfSwitch is the
// one row that can be waived, see checkDevicePlausibility().
constexpr NeededBoard neededBoards[] = {
    {BoardSlot::interfaceBoard, "If-Board", 0}, {BoardSlot::frequencySynthesis, "board FSyn "},
    {BoardSlot::alcDdsUnit, "board PELAdu"},    {BoardSlot::microwaveInterface, "board PELMwIf"},
    {BoardSlot::detector, "board PELDet"},      {BoardSlot::dmaModule, "board PELDma", 8},
    {BoardSlot::filterBank, "board PELFilt"},   {BoardSlot::microwaveOscillator, "board PELTmo"},
    {BoardSlot::rfSwitch, "board PELSwi"},
};

QString listItem(HwEBguDevice slot)
{
    return QString("<li><code>%1</code></li>").arg(BguString[slot]);
}

// Returns true if the operator accepts simulation; both callers take false as the wish to cancel.
bool askToSimulate(const QString& afterHeading, const QString& list, const QString& extent)
{
    // The arg() call with three texts fills all markers in one pass, so a percent sign inside the
    // list is not taken for a marker.
    const QString page = QString("<h3 align=\"center\">Error at hardware initialisation!</h3>"
                                 "<h3 align=\"center\">Missing Equipment ! ! !</h3>%1"
                                 "<h3 align=\"center\">! ! ! ONLY FOR AUTHORIZED SERVICE ! ! !</h3>"
                                 "<p>Missing following equipment:</p><ul>%2"
                                 "<h3 align=\"center\">Press OK to simulate %3 equipment or</h3>"
                                 "<h3 align=\"center\">press CANCEL to exit the firmware!</h3>")
                             .arg(afterHeading, list, extent);
    return showCriticalPage("Initialisation", page, MessageBoxCode::ok, MessageBoxCode::cancel);
}

} // namespace

// Returns 0 in simulation; on real hardware it returns what determineHardwareConfiguration()
// reports, after tracing an error.
int HwRepositoryImplementationPEL::initializeHwToMinimum()
{
    startLayer();

    int result = 0;
    if (s_simulation) {
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelInfo))
            dbgout("init(): Enter simulation mode! Set hardware configuration!");
        startSimulation();
        createInterruptController();
        registerInventoryRows();
    } else {
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelInfo))
            dbgout("initializeHwToMinimum(): Real hardware! Determine hardware configuration!");
        if (chkdbg(HwProtocolTypeDriverAccess, HwProtocolLevelInfo))
            dbgout("initializeHwToMinimum(): Real TAV! Determine hardware configuration!");
        result = determineHardwareConfiguration();
        if (result != 0 && chkdbg(HwProtocolTypeRepository, HwProtocolLevelError))
            dbgout("initializeHwToMinimum(): Error while setting up minimum hardware environment!");
    }
    printState("initializeHwToMinimum", "end");
    return result;
}

int HwRepositoryImplementationPEL::initializeHwUpToMaximum(int status)
{
    // In simulation, or if no model was detected, the status is ignored and the result is 0.
    const int result = !s_simulation && s_modelDetected ? determineHardwareConfigurationPEL(status) : 0;
    // Dropped only now, because determineHardwareConfigurationPEL() still reports its progress
    // through it.
    m_progress.reset();
    TAVUtility::setPravelFamily(getDeviceFamily());
    printState("initializeHwUpToMaximum", "end");
    return result;
}

// A status other than 0 skips the whole board scan. Otherwise all steps run to the end, even if
// the plausibility check fails; its result is kept and returned last.
int HwRepositoryImplementationPEL::determineHardwareConfigurationPEL(int status)
{
    if (status != 0)
        return offerSimulation(status);

    if (m_progress)
        m_progress->advanceScan();
    if (m_interruptController)
        m_interruptController->installInterruptHandler(HwEInterruptDevice::PelIfb);
    identifyModules();
    const int result = checkDevicePlausibility();
    bootPelFpgas();
    setModelRecognised();
    try2AlivePELAtt();
    registerInventoryRows();
    TAVUtility::setTargetConfiguration(s_simulation);
    if (m_progress)
        m_progress->setAll(80);
    startFanControl();
    return result;
}

// Cancelling hands the original error back unchanged. Accepting turns the whole device into a
// simulated one and clears the error by returning 0.
int HwRepositoryImplementationPEL::offerSimulation(int status)
{
    if (status >= HalError::dacIfHardware && status <= HalError::pciMappingFailed &&
        chkdbg(HwProtocolTypeRepository, HwProtocolLevelCritical)) {
        dbgout("determineHardwareConfiguration(): The interface board could not be initialized! The device won't work! "
               "A 1 Channel device will be simulated!");
    }
    if (!askToSimulate("", listItem(BoardSlot::interfaceBoard), "complete"))
        return status;
    // Set before setTargetConfiguration(), which is given this flag.
    s_simulation = true;
    startSimulation();
    TAVUtility::setTargetConfiguration(s_simulation);
    return 0;
}

// Enters each missing board as present but inactive, then asks once for all of them. Accepting
// does not set s_simulation, so the boards that were found stay real. For example, with a doubler
// and a filter bank of identity 1 a missing rfSwitch is reported; with identity 2 it is passed
// over.
int HwRepositoryImplementationPEL::checkDevicePlausibility()
{
    // From its second generation on, the filter bank switches between the bands itself.
    const bool needsSwitch = (isBoardPresent(BoardSlot::downConverter) || isBoardPresent(BoardSlot::doubler)) &&
                             getBoardInfo(BoardSlot::filterBank).identity[0] < 2;
    QString missing;
    for (const NeededBoard& board : neededBoards) {
        if (isBoardPresent(board.slot) || (board.slot == BoardSlot::rfSwitch && !needsSwitch))
            continue;
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelWarning)) {
            dbgout(QString("checkDevicePlausibility(): Device %1 isn't installed in the system. Added device board to "
                           "device configuration.")
                       .arg(board.traceName));
            dbgout("checkDevicePlausibility(): Access to this device board has no effect!");
        }
        addInactiveBoard(board.slot);
        HwSBoardRecord& record = m_boardRecords[board.slot];
        // Must follow addInactiveBoard(), which resets busSlot to noSerialBusSlot. For dmaModule
        // this puts the 8 from the table in place.
        record.busSlot = board.busSlot;
        if (board.slot == BoardSlot::interfaceBoard)
            std::fill(std::begin(record.flags), std::end(record.flags), 1);
        missing += listItem(board.slot);
    }
    // In simulation the gaps are still filled with inactive boards, but nobody is asked.
    if (missing.isEmpty() || s_simulation)
        return 0;
    return askToSimulate("</font>", missing + "</ul>", "missing") ? 0 : HalError::shutdownRequested;
}

// Present and inactive together make the board count as installed while isUsable() in the
// datablock services still rejects it, so no EEPROM access is tried.
void HwRepositoryImplementationPEL::addInactiveBoard(HwEBguDevice slot)
{
    setBoardPresent(slot, true);
    setBoardInactive(slot, true);
    HwSBoardRecord& record = m_boardRecords[slot];
    record.busSlot = noSerialBusSlot;
    record.word1 = 0;
    record.variantByte = 0;
    record.hardwareCodeByte = 0;
    record.flags[0] = 1;
}

} // namespace VqTolm
