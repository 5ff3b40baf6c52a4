/*
 * Looks up a board's part number from its kind and generation, and formats such numbers for
 * display. The table holds only the first generation's number, and later ones are counted on from
 * it.
 */
#include "repository/HwPartNumbers.h"

#include <hal_common/repository/HwHardwareInventory.h>

#include <algorithm>

namespace VqTolm {

namespace {

/// The generations of a board have consecutive numbers.
struct PartNumbers
{
    std::uint32_t kind;
    std::uint32_t first;
};

constexpr std::uint32_t generationCount = 4;

// Some kinds share a number, such as the two attenuators, so a number does not always lead back to
// one kind.
constexpr PartNumbers partNumbers[] = {
    {InventoryKind::interfaceBoard, 5100'1001},
    {InventoryKind::alcDdsUnit, 5100'1101},
    {InventoryKind::frequencySynthesis, 5100'1201},
    {InventoryKind::microwaveInterface, 5100'1301},
    {InventoryKind::downConverter, 5100'1401},
    {InventoryKind::referenceOscillator, 5100'1501},
    {InventoryKind::modulationBoard, 5100'1601},
    {InventoryKind::microwaveOscillator, 5100'1701},
    {InventoryKind::dmaModule, 5100'1801},
    {InventoryKind::detector, 5100'1901},
    {InventoryKind::filterBank, 5100'2001},
    {InventoryKind::powerAmplifier, 5100'2101},
    {InventoryKind::esm, 5100'2201},
    {InventoryKind::attenuator22, 5100'2301},
    {InventoryKind::attenuator44, 5100'2301},
    {InventoryKind::doubler, 5100'2401},
    {InventoryKind::rfSwitch, 5100'2501},
    {InventoryKind::upconverter22, 5100'2601},
    {InventoryKind::upconverter44, 5100'2601},
    {InventoryKind::pulseModulator, 5100'2601},
    {InventoryKind::multiplier, 5200'1001},
};

} // namespace

std::uint32_t knownPartNumber(std::uint32_t kind, std::uint32_t generation)
{
    for (const PartNumbers& numbers : partNumbers) {
        // Generation 2 of the alcDdsUnit gives 51001101 + 2 - 1 = 51001102. Generation 0 is raised
        // to 1 before the subtraction, and 9 counts as 4.
        if (numbers.kind == kind)
            return numbers.first + std::clamp(generation, 1U, generationCount) - 1;
    }
    return 0;
}

QString dottedPartNumber(std::uint32_t partNumber)
{
    // The padding keeps leading zeros: 51000012 becomes "5100.0012".
    return QString::asprintf("%04u.%04u", partNumber / 10000, partNumber % 10000);
}

} // namespace VqTolm
