#pragma once

#include <hal/HwBoardRecord.h>
#include <hal_common/board/HwSerialBusInterface.h>

#include <array>
#include <atomic>
#include <vector>

namespace VqTolm {

class IHwRepository;

struct HwSSerialBusDeviceBoardSettings
{
    static constexpr std::size_t subAddressCount = 64;

    std::uint32_t busSlot = noSerialBusSlot;
    std::uint32_t subSlot = 0;
    std::uint8_t hardwareCodeByte = 0;
    std::uint8_t variantByte = 0;
    std::array<const void*, subAddressCount> structures{};
    std::array<std::uint32_t, subAddressCount> wordCounts{};
    bool initialized = false;
};

/// What all serial-bus masters share: the settings of the devices and the two words that open a transfer.
class HwSerialBusBase : public HwSerialBusInterface
{
public:
    enum class HwESerialBusRequest : std::uint32_t { Write, Read };

    static constexpr unsigned transmitFifoWords = 240;
    static constexpr unsigned receiveFifoWords = 16;

    /// The board records come from `repository`, or else from that of hardware layer 0.
    explicit HwSerialBusBase(HwESerialBus bus, IHwRepository* repository = nullptr);
    HwSerialBusBase(const HwSerialBusBase& other);
    HwSerialBusBase& operator=(const HwSerialBusBase& other);

    int initializeController(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, const void* words,
                             unsigned wordCount) override;
    void setSerialBusClock(HwESerialBusClock clock, unsigned) override { m_clock = clock; }
    HwESerialBusClock getSerialBusClock(unsigned) override { return m_clock; }
    void setByteMode(HwESwitchMode mode, unsigned) override { m_byteMode = mode; }
    HwESwitchMode getByteMode() const { return m_byteMode; }
    void setListmodeActive(unsigned) override { m_listModeActive = true; }
    void unsetListmodeActive(unsigned) override { m_listModeActive = false; }
    bool getListmodeActive(unsigned) const { return m_listModeActive; }
    HwESerialBus getBus() const { return m_bus; }

    virtual void pollSerialBusReady() = 0;
    virtual unsigned readSerialBusStatusReg() = 0;
    virtual void pollSerialFifoHalf() = 0;
    /// Keeps the bus locked for this thread, whose own lock and unlock calls then do nothing.
    virtual void setEternalLock() = 0;
    virtual void unsetEternalLock() = 0;

    /// Those of an absent device for a number that is none.
    HwSSerialBusDeviceBoardSettings getControllerSettings(HwESerialBusDevice device) const;
    /// A board's slot is its record's place; a board without a place on the bus, or no board, gives the device.
    HwESerialBusDevice placeOf(HwESerialBusDevice device) const override;

    /// False when the device or the sub-address does not exist.
    bool buildSerialHeader(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, unsigned wordCount,
                           HwESerialBusRequest request, std::uint32_t& commandWord, std::uint32_t& addressWord) const;

protected:
    static constexpr unsigned commandClockShift = 8;
    static constexpr std::uint32_t commandClockMask = 3u << commandClockShift;

    /// Traces "<prefix> Device <name>, Subaddress: <number> " as an error.
    void traceAddress(const char* prefix, HwESerialBusDevice device, HwESerialBusSubAddr subAddress) const;

private:
    /// False when the device does not exist. A directly addressed one sits where its number says.
    bool findBoardRecord(HwESerialBusDevice device, HwSBoardRecord& record) const;

    HwESerialBus m_bus;
    std::atomic<HwESerialBusClock> m_clock{HwESerialBusClock::Initial};
    std::atomic<HwESwitchMode> m_byteMode{HwESwitchMode::Off};
    std::atomic<bool> m_listModeActive{false};
    const HwSBoardRecord* m_boardRecords = nullptr;
    std::vector<HwSSerialBusDeviceBoardSettings> m_settings;
};

} // namespace VqTolm
