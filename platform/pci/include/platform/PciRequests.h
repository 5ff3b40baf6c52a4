/*
 * Fixes the numbers and byte layouts that pass between the program and the boards' kernel driver.
 * A code travels through PciDriverHandle::request() together with the raw bytes of its records, so
 * a changed value or member order alters what the driver receives. For interrupts, a registration
 * names the event to signal, and a fetched record names the source.
 */
#pragma once

#include <cstdint>

// What the kernel driver of the generator's PCI boards understands.

namespace VqTolm::Platform {

enum class PciRequest : std::uint32_t {
    MapWindow = 0xA0002000,
    UnmapWindow = 0xA0002004,
    GetConfigSpace = 0xA0002040,
    GetIds = 0xA0002044,
    SetFamily = 0xA0002334,
    SetProcessorClock = 0xA0002348,
    KernelSwitch1 = 0xA00024B0,
    KernelSwitch2 = 0xA00024B4,
    BlockInterrupts = 0xA0002640,
    AllowInterrupts = 0xA0002644,

    StartInterruptDelivery = 0xA0002054,
    StopInterruptDelivery = 0xA0002058,
    EnableInterrupt = 0xA000205C,
    DisableInterrupt = 0xA0002060,
    RegisterInterruptEvent = 0xA0002320,
    GetInterruptQueueInfo = 0xA0002800,
    FetchInterrupt = 0xA0002804,

    // The interface board.
    SerialDeviceInfo = 0xA00027AC,
    // The list requests exist once for each kind of board, and the two sets are not a fixed
    // distance apart: ListData is ListStart + 8, but DacIfListData is DacIfListStart + 4. So one
    // code cannot be computed from the other.
    ListStart = 0xA00027B0,
    ListStop = 0xA00027B4,
    ListData = 0xA00027B8,
    ListRemove = 0xA00027BC,
    ListMode = 0xA00027C0,
    ListTimerId = 0xA00027C4,
    ListGetIndex = 0xA00027C8,
    ListStartStopIndex = 0xA00027CC,
    ListNextStep = 0xA00027D0,
    ListNextIndex = 0xA00027D4,
    PhaseSettings = 0xA00027D8,

    // The older DAC interface board.
    DacIfGetBar4Info = 0xA0002034,
    DacIfSetBar4 = 0xA0002038,
    DacIfSerialDeviceInfo = 0xA0002190,
    DacIfListStart = 0xA0002194,
    DacIfListData = 0xA0002198,
    DacIfListStop = 0xA000219C,
    DacIfListGetIndex = 0xA00021A0,
    DacIfListRemove = 0xA00021A4,
    DacIfListMode = 0xA00021A8,
    DacIfListTimerId = 0xA00021AC,
    DacIfListStartStopIndex = 0xA00021B0,
    DacIfListNextStep = 0xA00021B4,
    DacIfListNextIndex = 0xA00021B8,
    DacIfListBlank = 0xA00021BC,
    DacIfPhaseSettings = 0xA0002258,
    DacIfVersion = 0xA0002338,
};

// An `event` left at 0 matches no InterruptEvent, because handles start at 1.
struct InterruptEventRegistration
{
    std::uint64_t reserved = 0;
    std::uint64_t event = 0; ///< InterruptEvent::handle()
};
static_assert(sizeof(InterruptEventRegistration) == 16);

struct InterruptRecord
{
    /// The source of the record that the driver queues when delivery stops.
    static constexpr std::uint32_t wakeUp = 23;

    std::uint32_t source = 0;
    std::uint8_t driverData[20] = {};
};
// 4 bytes of source and 20 of driver data, without padding.
static_assert(sizeof(InterruptRecord) == 24);

} // namespace VqTolm::Platform
