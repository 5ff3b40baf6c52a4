#pragma once

#include <cstdint>

// The records that are exchanged with the PCI kernel driver.

namespace VqTolm {

struct PCI_DEVICE
{
    std::uint16_t vendorId;
    std::uint16_t deviceId;
};
static_assert(sizeof(PCI_DEVICE) == 4);

/// The PCI configuration space.
struct PCI_COMMON_CONFIG
{
    static constexpr unsigned firstBarWord = 4;

    std::uint32_t words[64];
};
static_assert(sizeof(PCI_COMMON_CONFIG) == 256);

/// Where on the serial bus a board was found.
struct SERIAL_DEVICE_INFO
{
    std::uint32_t boardSlot;
    std::uint32_t serialSlot;
    std::uint8_t busDevice; ///< The low byte of the direct device number.
    std::uint8_t padding[3] = {};
};
static_assert(sizeof(SERIAL_DEVICE_INFO) == 12);

/// A list entry of the DAC interface board.
struct STRUCT_LISTMODE_DATA
{
    std::uint32_t words[6];
};
static_assert(sizeof(STRUCT_LISTMODE_DATA) == 24);

/// A list entry or the phase settings of the interface board.
struct STRUCT_LISTMODE_DATA_NEW
{
    std::uint32_t words[12];
};
static_assert(sizeof(STRUCT_LISTMODE_DATA_NEW) == 48);

/// The phase settings of the DAC interface board.
struct tag_VqPciStructPhaseSettings
{
    static constexpr unsigned limitedWord = 4;
    static constexpr std::uint32_t limitedWordMinimum = 1000;

    std::uint32_t words[7];
};
static_assert(sizeof(tag_VqPciStructPhaseSettings) == 28);

struct VqPciSGetDacIfBAR4Info
{
    std::uint32_t bar4Address;
    std::uint8_t driverData[20];
};
static_assert(sizeof(VqPciSGetDacIfBAR4Info) == 24);

/// The state of the driver's interrupt queue.
struct tag_IntQueueInfo
{
    std::uint32_t words[11];
};
static_assert(sizeof(tag_IntQueueInfo) == 44);

struct HwSMapRequest
{
    PCI_DEVICE device;
    std::uint32_t bar;
};
static_assert(sizeof(HwSMapRequest) == 8);

struct HwSListValue
{
    std::uint32_t list;
    std::uint32_t value;
};
static_assert(sizeof(HwSListValue) == 8);

struct HwSListStep
{
    std::uint32_t list;
    bool step;
    std::uint8_t padding[3] = {};
};
static_assert(sizeof(HwSListStep) == 8);

struct HwSListRange
{
    std::uint32_t list;
    std::uint32_t startIndex;
    std::uint32_t stopIndex;
};
static_assert(sizeof(HwSListRange) == 12);

} // namespace VqTolm
