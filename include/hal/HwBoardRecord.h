#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

/// The bus slot of a board that is not on the serial bus.
constexpr std::uint32_t noSerialBusSlot = 16;

/// What is known of the board in one board slot.
struct HwSBoardRecord
{
    std::uint32_t busSlot;
    std::int32_t word1;        ///< The serial-bus device; its two low bits are the sub-slot.
    std::uint32_t identity[3]; ///< Part-number index, product index / 100, product index % 100.
    std::uint32_t variant;
    std::uint32_t hardwareCode;
    std::uint8_t variantByte;
    std::uint8_t hardwareCodeByte;
    std::uint8_t flags[4];
    std::uint32_t serialNumber;
};
static_assert(sizeof(HwSBoardRecord) == 40);

struct HwSBoardInfo
{
    std::uint32_t identity[3];
    std::uint32_t variant;
    std::uint32_t hardwareCode;
};
static_assert(sizeof(HwSBoardInfo) == 20);

/// One item of the hardware inventory, as it is shown in lists.
struct HwBoardDescriptor
{
    QString displayName;
    QString partNumber; ///< Ends with the index suffix.
    QString indexSuffix;
    QString revision;
    QString status;
    QString serialNumber;
    QString pathLetter;
    QString name;
};

} // namespace VqTolm
