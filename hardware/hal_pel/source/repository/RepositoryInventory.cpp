// How the boards that the bring-up has found, and their FPGAs, get into the hardware inventory.

#include "modulation/HwPelModFifo.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/modulation/IHwModint.h>
#include <sostra/HwNameTables.h>

namespace VqTolm {

namespace {

// Two of the readers below use this address, one on the interface board's register window and one
// on the modulation registers.
constexpr std::uint32_t versionRegister = 0;
constexpr std::uint32_t serialIoVersionRegister = 128;

// An FPGA that cannot be reached has the version 0.

std::uint16_t readInterfaceFpgaVersion(IHwRepository& repository)
{
    // The zero set here is what the caller gets when there is no access window for instance 0. The
    // register is read as 32 bits, and the cast on return keeps the lower 16.
    std::uint32_t version = 0;
    if (IHwHardwareAccess* window = repository.getHwHardwareAccess(0))
        window->readReg(versionRegister, &version);
    return static_cast<std::uint16_t>(version);
}

std::uint16_t readModulationFpgaVersion(IHwRepository& repository)
{
    std::uint16_t version = 0;
    // What the repository creates here must go back through its matching destroy call, and a null
    // result is never passed to it.
    if (IHwModint* registers = repository.createHwModint(FifoSlot::modulationBoard)) {
        registers->readReg(versionRegister, &version);
        repository.destroyHwModint(registers);
    }
    return version;
}

std::uint16_t readSerialIoFpgaVersion(IHwRepository& repository)
{
    std::uint16_t version = 0;
    if (IHwModFifoBase* fifo = repository.createHwModFifo(FifoSlot::frequencySynthesis)) {
        fifo->Read(serialIoVersionRegister, &version);
        repository.destroyHwModFifo(fifo);
    }
    return version;
}

// One board and, if it has one that can be asked, its FPGA. A row that gives just the slot and the
// kind leaves the function pointer null, and that null is what keeps registerInventoryRows from
// adding an FPGA entry.
struct InventoryRow
{
    HwEBguDevice slot;
    std::uint32_t kind;
    std::uint32_t fpgaKind = 0;
    std::uint16_t (*readFpgaVersion)(IHwRepository&) = nullptr;
};

constexpr InventoryRow inventoryRows[] = {
    {BoardSlot::interfaceBoard, InventoryKind::interfaceBoard, InventoryKind::interfaceFpga, readInterfaceFpgaVersion},
    {BoardSlot::alcDdsUnit, InventoryKind::alcDdsUnit, InventoryKind::modulationFpga, readModulationFpgaVersion},
    {BoardSlot::frequencySynthesis, InventoryKind::frequencySynthesis, InventoryKind::serialIoFpga,
     readSerialIoFpgaVersion},
    {BoardSlot::microwaveInterface, InventoryKind::microwaveInterface},
    {BoardSlot::downConverter, InventoryKind::downConverter},
    {BoardSlot::referenceOscillator, InventoryKind::referenceOscillator},
    {BoardSlot::modulationBoard, InventoryKind::modulationBoard},
    {BoardSlot::microwaveOscillator, InventoryKind::microwaveOscillator},
    {BoardSlot::dmaModule, InventoryKind::dmaModule},
    {BoardSlot::detector, InventoryKind::detector},
    {BoardSlot::filterBank, InventoryKind::filterBank},
    {BoardSlot::powerAmplifier, InventoryKind::powerAmplifier},
    {BoardSlot::esm, InventoryKind::esm},
    {BoardSlot::attenuator22, InventoryKind::attenuator22},
    {BoardSlot::attenuator44, InventoryKind::attenuator44},
    {BoardSlot::doubler, InventoryKind::doubler},
    {BoardSlot::rfSwitch, InventoryKind::rfSwitch},
    {BoardSlot::upconverter22, InventoryKind::upconverter22},
    {BoardSlot::upconverter44, InventoryKind::upconverter44},
    {BoardSlot::pulseModulator, InventoryKind::pulseModulator},
};

} // namespace

// Walks the table in order and enters each present board, followed at once by its FPGA. It reads
// m_boardRecords, so the boards must have been identified before.
void HwRepositoryImplementationPEL::registerInventoryRows()
{
    for (const InventoryRow& row : inventoryRows) {
        if (!isBoardPresent(row.slot))
            continue;
        const HwSBoardRecord& record = m_boardRecords[row.slot];
        // A board that is present but inactive is still entered, with "not installed" in place of
        // the name of its serial bus slot.
        registerDeviceBoard(row.kind, 0, record.identity, record.variant, record.serialNumber,
                            isBoardInactive(row.slot) ? "not installed" : SerialBusSlotString[record.busSlot], {},
                            true);
        if (row.readFpgaVersion) {
            const std::uint32_t version = row.readFpgaVersion(*this);
            // The version is split into its high and low byte to fill the identity numbers: 0x0203
            // becomes {2, 3, 0}, and an FPGA that did not answer becomes {0, 0, 0}.
            const std::uint32_t identity[] = {version >> 8, version & 0xFF, 0};
            registerDeviceBoard(row.fpgaKind, 0, identity, noInventoryNumber, noInventoryNumber, {}, {}, true);
        }
    }
}

} // namespace VqTolm
