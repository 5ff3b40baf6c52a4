#include "repository/HwRepositoryImplementationPEL.h"

#include <dresk/HwDatablock.h>
#include <fennox/Debug.h>
#include <hal_common/repository/HalErrors.h>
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
    std::uint32_t busSlot = noSerialBusSlot;
};

constexpr NeededBoard neededBoards[] = {
    {BoardSlot::interfaceBoard, "If-Board", 0}, {BoardSlot::frequencySynthesis, "board FSyn "},
    {BoardSlot::alcDdsUnit, "board PELAdu"},    {BoardSlot::microwaveInterface, "board PELMwIf"},
    {BoardSlot::detector, "board PELDet"},      {BoardSlot::dmaModule, "board PELDma", 8},
    {BoardSlot::filterBank, "board PELFilt"},   {BoardSlot::microwaveOscillator, "board PELTmo"},
    {BoardSlot::rfSwitch, "board PELSwi"},
};

} // namespace

int HwRepositoryImplementationPEL::initializeHwToMinimum()
{
    startLayer();
    HwDatablock::registerErrors();

    int result = 0;
    if (s_simulation) {
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelInfo))
            dbgout("init(): Enter simulation mode! Set hardware configuration!");
        startSimulation();
        createInterruptController();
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

int HwRepositoryImplementationPEL::initializeHwUpToMaximum(int)
{
    TAVUtility::setPravelFamily(getDeviceFamily());
    printState("initializeHwUpToMaximum", "end");
    return 0;
}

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
        record.busSlot = board.busSlot;
        if (board.slot == BoardSlot::interfaceBoard)
            std::fill(std::begin(record.flags), std::end(record.flags), 1);
        missing += QString("<li><code>%1</code></li>").arg(BguString[board.slot]);
    }
    if (missing.isEmpty() || s_simulation)
        return 0;

    const QString page = "<h3 align=\"center\">Error at hardware initialisation!</h3>"
                         "<h3 align=\"center\">Missing Equipment ! ! !</h3></font>"
                         "<h3 align=\"center\">! ! ! ONLY FOR AUTHORIZED SERVICE ! ! !</h3>"
                         "<p>Missing following equipment:</p><ul>" +
                         missing +
                         "</ul><h3 align=\"center\">Press OK to simulate missing equipment or</h3>"
                         "<h3 align=\"center\">press CANCEL to exit the firmware!</h3>";
    const int answer = Debug::debugMessageBox("Initialisation", page, true, 3, 1, 2, 0);
    return answer == 1 ? 0 : HalError::shutdownRequested;
}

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
