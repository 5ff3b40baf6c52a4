/*
 * Keeps the settings of the devices on a serial bus and packs the command and address words that
 * start a transfer to them. Each lookup goes through findBoardRecord, which computes the place of
 * a direct device from its number and takes that of the others from the repository's board table.
 * initializeController stores a device's place and its data pointers under the bus lock, and
 * getControllerSettings hands them out. buildSerialHeader does not use those settings but looks
 * the place up again.
 */
#include <hal_common/board/HwSerialBusBase.h>

#include <hal/IHwRepository.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/repository/HalErrors.h>
#include <sostra/HwNameTables.h>
#include <sostra/Sostra.h>

namespace VqTolm {

namespace {

constexpr auto firstDirectDevice = static_cast<std::size_t>(HwESerialBusDevice::FirstDirect);
constexpr auto deviceCount = static_cast<std::size_t>(HwESerialBusDevice::Last);
constexpr std::size_t subAddressCount = HwSSerialBusDeviceBoardSettings::subAddressCount;

// The address word holds the subaddress from bit 0, the sub slot from bit 6, the slot in bits 8 to
// 11 and the request from bit 15. The byte mode is bit 10 of the command word.
constexpr unsigned commandByteModeShift = 10;
constexpr unsigned addressSubSlotShift = 6;
constexpr unsigned addressSlotShift = 8;
constexpr unsigned addressRequestShift = 15;

} // namespace

// A null repository is replaced by the first one that Sostra offers. If that is null too, no table
// is fetched, which is why findBoardRecord tests the table before using it.
HwSerialBusBase::HwSerialBusBase(HwESerialBus bus, IHwRepository* repository) : m_bus(bus), m_settings(deviceCount)
{
    if (IHwRepository* source = repository ? repository : Sostra::getHalPointer(0))
        m_boardRecords = source->getBoardRecordTable();
}

// Everything beyond the base and the bus is copied by the assignment, so a new member has to be
// added only there.
HwSerialBusBase::HwSerialBusBase(const HwSerialBusBase& other) : HwSerialBusInterface(other), m_bus(other.m_bus)
{
    *this = other;
}

HwSerialBusBase& HwSerialBusBase::operator=(const HwSerialBusBase& other)
{
    if (this == &other)
        return *this;
    HwSerialBusInterface::operator=(other);
    m_bus = other.m_bus;
    m_clock = other.m_clock.load();
    m_byteMode = other.m_byteMode.load();
    m_listModeActive = other.m_listModeActive.load();
    m_boardRecords = other.m_boardRecords;
    m_settings = other.m_settings;
    return *this;
}

int HwSerialBusBase::initializeController(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, const void* words,
                                          unsigned wordCount)
{
    const HwSerialBusLock lock(*this);
    HwSBoardRecord record{};
    const auto index = static_cast<std::size_t>(device);
    // The order counts: findBoardRecord fills the record before its slot is read. A missing slot
    // rejects only a device that is not yet initialised, as an initialised one already has its
    // place in the settings.
    if (!findBoardRecord(device, record) || subAddress >= subAddressCount ||
        (!m_settings[index].initialized && record.busSlot == noSerialBusSlot)) {
        traceAddress("initializeController():", device, subAddress);
        tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError,
                    "initializeController(): The requested serial bus device isn't present in the System!");
        return HalError::serialBusNotInitialized;
    }

    HwSSerialBusDeviceBoardSettings& settings = m_settings[index];
    // The board data is taken over once, at the first successful lookup; later calls change only
    // the structure and word count of their subaddress.
    if (!settings.initialized) {
        settings.busSlot = record.busSlot;
        settings.subSlot = static_cast<std::uint32_t>(record.word1);
        settings.hardwareCodeByte = record.hardwareCodeByte;
        settings.variantByte = record.variantByte;
        settings.initialized = true;
    }

    // Exactly transmitFifoWords words are still accepted. A call refused here leaves the device
    // initialised, with the previous structure and count of the subaddress unchanged.
    if (wordCount > transmitFifoWords) {
        traceAddress("initializeController():", device, subAddress);
        tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError,
                    "initializeController(): The limit of words to send is exceeded. "
                    "The limit is %u you want to send %u words!",
                    transmitFifoWords, wordCount);
        return HalError::tooMuchData;
    }
    // Only the pointer is stored, not the words, so the caller's buffer must live as long as the
    // settings are used.
    settings.structures[subAddress] = words;
    settings.wordCounts[subAddress] = wordCount;
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelInfo,
                "initializeController(): Device %s, Subaddress: %u, Structure Pointer: 0x%08zx, WordCount: %u ",
                SerialBusDeviceString[device], subAddress, reinterpret_cast<std::size_t>(words), wordCount);
    return 0;
}

// Gives a copy, so changes to it do not reach the bus; a device outside the table gets default
// settings instead of an error.
HwSSerialBusDeviceBoardSettings HwSerialBusBase::getControllerSettings(HwESerialBusDevice device) const
{
    const auto index = static_cast<std::size_t>(device);
    return index < m_settings.size() ? m_settings[index] : HwSSerialBusDeviceBoardSettings();
}

// Translates a device to the one that stands for its slot and sub slot. A device without a record
// or a bus slot is returned unchanged, so callers cannot tell that case from a device already in
// place.
HwESerialBusDevice HwSerialBusBase::placeOf(HwESerialBusDevice device) const
{
    HwSBoardRecord record{};
    if (!findBoardRecord(device, record) || record.busSlot >= noSerialBusSlot)
        return device;
    return serialBusDeviceAt(record.busSlot, static_cast<std::uint32_t>(record.word1) % serialBusSubSlotCount);
}

// On false, both output words are left as they were. The clock and byte mode are those set at the
// time of the call.
bool HwSerialBusBase::buildSerialHeader(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, unsigned wordCount,
                                        HwESerialBusRequest request, std::uint32_t& commandWord,
                                        std::uint32_t& addressWord) const
{
    HwSBoardRecord record{};
    if (!findBoardRecord(device, record) || subAddress >= subAddressCount)
        return false;
    const auto clock = static_cast<std::uint32_t>(m_clock.load());
    const auto byteMode = static_cast<std::uint32_t>(m_byteMode.load());
    const auto subSlot = static_cast<std::uint32_t>(record.word1) % serialBusSubSlotCount;
    // Shifts bind tighter than &, so the clock is moved first and then masked. Five words in byte
    // mode with clock 0 give 5 | 1 << 10 = 0x405; only word counts up to 255 fit the field.
    commandWord =
        (wordCount & 0xFF) | (clock << commandClockShift & commandClockMask) | (byteMode & 1) << commandByteModeShift;
    // Subaddress 3 in sub slot 1 of slot 2 with request 0 gives 3 | 0x40 | 0x200 = 0x243.
    addressWord = subAddress | subSlot << addressSubSlotShift | (record.busSlot & 0xF) << addressSlotShift |
                  static_cast<std::uint32_t>(request) << addressRequestShift;
    return true;
}

void HwSerialBusBase::traceAddress(const char* prefix, HwESerialBusDevice device, HwESerialBusSubAddr subAddress) const
{
    tracePrintf(*this, HwProtocolTypeSerialBus, HwProtocolLevelError, "%s Device %s, Subaddress: %u ", prefix,
                SerialBusDeviceString[device], subAddress);
}

// For a direct device only the slot and word1 are written. The callers pass a zeroed record, so
// its hardware code and variant bytes are 0 then. On false the record is untouched.
bool HwSerialBusBase::findBoardRecord(HwESerialBusDevice device, HwSBoardRecord& record) const
{
    const auto index = static_cast<std::size_t>(device);
    if (index >= firstDirectDevice && index < deviceCount) {
        record.busSlot = static_cast<std::uint32_t>((index - firstDirectDevice) / serialBusSubSlotCount);
        record.word1 = static_cast<std::int32_t>(index % serialBusSubSlotCount);
        return true;
    }
    if (!m_boardRecords || index >= static_cast<std::size_t>(BoardSlot::count))
        return false;
    record = m_boardRecords[index];
    return true;
}

} // namespace VqTolm
