#include "repository/HwPartNumbers.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/repository/HalErrors.h>
#include <taliq/TAVProperties.h>

#include <QStringList>

namespace VqTolm {

namespace {

struct SimulatedBoard
{
    const char* key;
    HwEBguDevice slot;
};

constexpr SimulatedBoard simulatedBoards[] = {
    {"Motherboard", BoardSlot::motherboard},
    {"PELIfBo", BoardSlot::interfaceBoard},
    {"PELFSyn", BoardSlot::frequencySynthesis},
    {"PELAdu", BoardSlot::alcDdsUnit},
    {"PELSwi", BoardSlot::rfSwitch},
    {"PELDCon", BoardSlot::downConverter},
    {"PELOcxo", BoardSlot::referenceOscillator},
    {"PELMod", BoardSlot::modulationBoard},
    {"PELTmo", BoardSlot::microwaveOscillator},
    {"PELDma", BoardSlot::dmaModule},
    {"PELDet", BoardSlot::detector},
    {"PELDoub", BoardSlot::doubler},
    {"PELFilt", BoardSlot::filterBank},
    {"PELHpa", BoardSlot::powerAmplifier},
    {"PELAtt22", BoardSlot::attenuator22},
    {"PELAtt44", BoardSlot::attenuator44},
    {"PELUpc22", BoardSlot::upconverter22},
    {"PELUpc44", BoardSlot::upconverter44},
    {"PELMwIf", BoardSlot::microwaveInterface},
    {"PEL-X1(Enhanced Phase Noise)", BoardSlot::enhancedPhaseNoise},
};

} // namespace

void HwRepositoryImplementationPEL::startSimulation()
{
    setSimulationConfiguration();
    checkDevicePlausibility();
    if (!s_modelDetected)
        return;
    setModelRecognised();
    if (setSimulationHardwareConfiguration() != 0 && chkdbg(HwProtocolTypeRepository, HwProtocolLevelError))
        dbgout("initializeHwToMinimum(): Error while setting simulation hardware!");
}

int HwRepositoryImplementationPEL::setSimulationConfiguration()
{
    const QString device = TAVProperties::getStringProperty("Simulation", "Device", "Pel22Base", 2);
    if (device == "<null>") {
        m_setupStatus = HalError::noSimulationDevice;
        return m_setupStatus;
    }

    if (TAVProperties::getStringProperty("Simulation", "PravelFamily", "TAV", 0).toUpper() == "PEL") {
        m_family = familyPel;
        s_modelDetected = true;
    }
    const QString model = TAVProperties::getStringProperty("Simulation", "Model", "PEL100A", 0).toUpper();
    m_modelVariant = model == "PEL100A" ? variantPel100A : model == "PEL100M" ? variantPel100M : 0;

    const QString section = "Simulation\\" + device;
    for (const SimulatedBoard& board : simulatedBoards) {
        if ((TAVProperties::getIntegerProperty(section, board.key, 0, 2) & 1) != 0) {
            addInactiveBoard(board.slot);
        } else {
            setBoardPresent(board.slot, false);
            setBoardInactive(board.slot, false);
        }
    }
    if (isBoardPresent(BoardSlot::doubler))
        simulateDoubler(TAVProperties::getStringProperty(section, "PELDoubDesc", "", 2));
    return 0;
}

/// The description is the board's label: "part.number.variant,product.index,serial number".
void HwRepositoryImplementationPEL::simulateDoubler(const QString& description)
{
    HwSBoardRecord& record = m_boardRecords[BoardSlot::doubler];
    record.identity[0] = 1;
    record.identity[1] = 1;
    record.identity[2] = 0;
    record.variant = 2;
    record.hardwareCode = 0;
    record.serialNumber = 100000;

    const QStringList parts = description.split(',');
    if (parts.size() == 3) {
        if (parts[0].contains(dottedPartNumber(knownPartNumber(InventoryKind::doubler, 2))))
            record.identity[0] = 2;
        record.identity[1] = parts[1].section('.', 0, 0).toUInt();
        record.identity[2] = parts[1].section('.', 1, 1).toUInt();
        record.variant = parts[0].section('.', -1).toUInt();
        record.serialNumber = parts[2].toUInt();
    }
    record.variantByte = static_cast<std::uint8_t>(record.variant);
}

} // namespace VqTolm
