#pragma once

#include <cstdint>

namespace VqTolm {

/// An instrument model and the hardware layer that serves it.
struct HwHalDevice
{
    const char* modelWord;
    std::uint16_t pciDeviceId;
    std::int32_t modelNumber; ///< Handed to the layer's create function.
    int familyBit;
    const char* libraryWord;
};

constexpr std::uint16_t noPciBoard = 0xFFFF;
constexpr int tavFamily = 0x1;
constexpr int teskFamily = 0x800;

/// Stands in when a layer is loaded although no model was recognised.
inline constexpr HwHalDevice noHalDevice = {"", noPciBoard, -1, 0, ""};

/// Searched from the top, so of the models that share a PCI id the first one wins.
inline constexpr HwHalDevice HwHalDeviceTable[] = {
    {"TAV", 0x1311, 24, 0x1, "TAV"},
    {"HOB", 0x1329, 19, 0x2, "HOB"},
    {"PEL", 0x1351, 22, 0x4, "PEL"},
    {"DUNMAR", 0x7313, 18, 0x8, "DUNMAR"},
    {"ZEP", 0x1321, 16, 0x10, "ZEP"},
    {"GIV", 0x1311, 17, 0x20, "GIV"},
    {"QORIN", 0x1311, 20, 0x40, "QORIN"},
    {"JURK", 0x132A, 21, 0x80, "JURK"},
    {"NAZ", 0x1311, 23, 0x100, "NAZ"},
    {"TESK", 0x1411, 25, 0x800, "TESK"},
    {"OSTREL2", noPciBoard, 26, 0x200, "Ostrel2"},
    {"ZORAB", 0x1322, 28, 0x4000, "ZORAB"},
    {"LIF", 0x132A, 29, 0x2000, "LIF"},
    {"WERX", 0x132B, 21, 0x400, "JURK"},
    {"KOV", 0x1317, 30, 0x8000, "KOV"},
    {"KOV", 0x1316, 30, 0x8000, "KOV"},
    {"KOV", 0x131A, 30, 0x8000, "KOV"},
    {"MELVAR", noPciBoard, 31, 0x10000, "Melvar"},
    {"VORNA-GUI", noPciBoard, 35, 0x40000, "VornaGui"},
    {"BOV", 0x132D, 36, 0x20000, "BOV"},
    {"RIX", 0x132D, 37, 0x80000, "RIX"},
    {"YUL", 0x1330, 38, 0x100000, "YUL"},
    {"CALDEN", 0x131B, 21, 0x80, "CALDEN"},
    {"HESKA", 0x131C, 40, 0x200000, "HESKA"},
    {"BRISKO", 0x131B, 21, 0x400000, "CALDEN"},
    {"OTTAV", 0x131B, 21, 0x800000, "CALDEN"},
    {"LUNDEL", 0x131D, 41, 0x2000000, "FERLO"},
    {"GANDO", 0x131B, 21, 0x1000000, "GANDO"},
};

/// The models with the PCI id 0x1311, which only their layers can tell apart, in the order in which these are asked.
inline constexpr const char* HwHalSharedIdDeviceTable[] = {"TAV", "NAZ", "QORIN", "GIV"};

} // namespace VqTolm
