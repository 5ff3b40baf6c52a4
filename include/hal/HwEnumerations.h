#pragma once

#include <cstdint>

// The numbers by which the hardware layers and their callers name boards and bus devices. The enumerations are
// open: they name what this product uses, and any other number is written as HwEDeviceBoard{84}.

namespace VqTolm {

/// A kind of board. Together with an instance it maps onto a board slot.
enum class HwEDeviceBoard : std::int32_t {
    DACB = 1,
    UNICOD = 2,
    SATT3 = 11,
    SATT6 = 12,
    SATT6M = 13,
    MBRD = 14,
    IQOP3_RFM = 19,
    SATT3C = 30,
    SATT6C = 31,
    IFBO = 35,
    FSYN = 36,
    ADU = 37,
    DCON = 38,
    OCXO = 39,
    MOD = 40,
    PGEN = 41,
    TMO = 42,
    DMA = 43,
    DET = 44,
    DOUB = 45,
    FILT = 46,
    HPA = 47,
    PMOD = 48,
    SWI = 49,
    ATT22 = 50,
    ATT44 = 51,
    UPC22 = 52,
    UPC44 = 53,
    MWIF = 54,
    ESM = 55,
    FD_SWITCH = 56,
    FILT_2 = 57,
    HPA_2 = 58,
    DOUB_2 = 59,
    BABO = 65,
    STEREOCODER = 67,
    BBGEN = 68,
    RFMB = 96,
    ORV = 123,
    IQUPCON20 = 127,
    LAST = 193 ///< No board.
};

/// A signal path: 0 to 3 for A to D.
using HwEDeviceInstance = std::int32_t;

/// A board slot: the index into the repository's board tables.
using HwEBguDevice = std::int32_t;

namespace BoardSlot {

constexpr HwEBguDevice motherboard = 38;
constexpr HwEBguDevice interfaceBoard = 96;
constexpr HwEBguDevice frequencySynthesis = 97;
constexpr HwEBguDevice alcDdsUnit = 98;
constexpr HwEBguDevice downConverter = 99;
constexpr HwEBguDevice referenceOscillator = 100;
constexpr HwEBguDevice modulationBoard = 101;
constexpr HwEBguDevice pulseGenerator = 102;
constexpr HwEBguDevice microwaveOscillator = 103;
constexpr HwEBguDevice dmaModule = 104;
constexpr HwEBguDevice detector = 105;
constexpr HwEBguDevice doubler = 106;
constexpr HwEBguDevice filterBank = 107;
constexpr HwEBguDevice powerAmplifier = 108;
constexpr HwEBguDevice pulseModulator = 109;
constexpr HwEBguDevice rfSwitch = 110;
constexpr HwEBguDevice attenuator22 = 111;
constexpr HwEBguDevice attenuator44 = 112;
constexpr HwEBguDevice upconverter22 = 113;
constexpr HwEBguDevice upconverter44 = 114;
constexpr HwEBguDevice microwaveInterface = 115;
constexpr HwEBguDevice esm = 116;
constexpr HwEBguDevice doublerSwitch = 119;
constexpr HwEBguDevice enhancedPhaseNoise = 122;
constexpr HwEBguDevice multiplier = 123;

/// The number of slots, and so also "no slot".
constexpr HwEBguDevice count = 312;

} // namespace BoardSlot

/// A device on the interface board's serial bus. Below FirstDirect the number is a board slot, whose record says where
/// the board sits; from there on it is FirstDirect + 4 * bus slot + sub-slot.
enum class HwESerialBusDevice : std::int32_t {
    None = -1,
    MicrowaveInterface = BoardSlot::microwaveInterface,
    FirstDirect = 320,
    MicrowaveInterfaceDirect = 340,
    Last = 384 ///< One past the highest device.
};

constexpr std::uint32_t serialBusSubSlotCount = 4;

constexpr HwESerialBusDevice serialBusDeviceAt(std::uint32_t busSlot, std::uint32_t subSlot = 0)
{
    return static_cast<HwESerialBusDevice>(static_cast<std::uint32_t>(HwESerialBusDevice::FirstDirect) +
                                           serialBusSubSlotCount * busSlot + subSlot);
}

/// Which of a serial-bus device's EEPROMs is meant: the one at sub-address 0, 6 or 7.
enum class HwESerialBusSubDevice : std::uint32_t { Eeprom0 = 0, Eeprom1 = 1, Eeprom2 = 2 };

enum class HwESpiDevice : std::uint32_t { Motherboard = 3, None = 112 };

/// A chain of the interface board's JTAG master: that of a serial-bus slot, or the board's own.
enum class HwEJtagDevice : std::uint32_t { Slot0 = 11, Slot1, Slot2, Slot3, InterfaceBoard = 21, None = 23 };

enum class HwESwitchMode : std::uint32_t { Off, On };

} // namespace VqTolm
