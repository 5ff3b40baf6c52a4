#pragma once

#include <hal/HwEnumerations.h>
#include <hal_common/eeprom/UnfinishedWrites.h>
#include <sostra/HwHalObject.h>

#include <cstdint>

namespace VqTolm {

enum class HwESerialBus : std::uint32_t { Bus0 };

/// 0 to 63.
using HwESerialBusSubAddr = std::uint32_t;

enum class HwESerialBusClock : std::uint32_t { Clock16MHz, Clock8MHz, Initial, Eeprom };

struct STRUCT_LISTMODE_ENTRY
{
    HwESerialBusDevice device;
    HwESerialBusSubAddr subAddress;
    std::uint32_t byteCount;
    std::uint32_t reserved;
    std::uint16_t data[8];
};
static_assert(sizeof(STRUCT_LISTMODE_ENTRY) == 32);

/// The master of the serial bus that reaches the small devices on the other boards.
///
/// The bus moves 16-bit words. An odd count of bytes is rounded up, and the buffers must hold whole words.
/// Transfers return 0, HalError::tooMuchData, HalError::serialBusNotInitialized for an unknown device or
/// sub-address, or HalError::timeout when the master has no room; in each of these cases nothing is sent.
/// The unnamed `unsigned` arguments select a signal path on masters that have several. The bodies are the answers of
/// a master that lacks the feature.
class HwSerialBusInterface : public HwHalObject
{
public:
    /// Names the words that write2SerialBus() sends to a sub-address. They stay the caller's, and must stay valid.
    virtual int initializeController(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, const void* words,
                                     unsigned wordCount) = 0;

    /// The words go out, and come in, first to last. Without `transmit`, zeros go out.
    virtual int writeEeprom(HwESerialBusDevice device, const std::uint16_t* data, unsigned byteCount,
                            HwESerialBusSubDevice subDevice) = 0;
    virtual int readEeprom(HwESerialBusDevice device, std::uint16_t* received, unsigned byteCount,
                           const std::uint8_t* transmit, HwESerialBusSubDevice subDevice) = 0;

    virtual void setSerialBusClock(HwESerialBusClock clock, unsigned) = 0;
    virtual HwESerialBusClock getSerialBusClock(unsigned) = 0;
    /// In byte mode only the high byte of each word goes out.
    virtual void setByteMode(HwESwitchMode mode, unsigned) = 0;

    // In these transfers the words go out, and come in, last to first.
    virtual int readFromSerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, std::uint16_t* received,
                                  unsigned byteCount, const std::uint16_t* transmit) = 0;
    virtual int readInterruptRegister(HwESerialBusDevice device, unsigned* value, std::uint8_t registerNumber) = 0;
    virtual int readCpldVersionExt(HwESerialBusDevice, std::uint16_t& version) { return version = 0; }
    virtual int readInterruptMaskRegisterExt(HwESerialBusDevice, std::uint16_t& mask) { return mask = 0; }
    virtual int readInterruptStatusRegisterExt(HwESerialBusDevice, std::uint16_t& status) { return status = 0; }
    virtual int write2SerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress) = 0;
    virtual int writeInterruptMaskRegister(HwESerialBusDevice device, std::uint8_t mask) = 0;
    virtual int writeInterruptMaskRegisterExt(HwESerialBusDevice, std::uint16_t) { return 0; }
    virtual int writeSerialBusDevice(HwESerialBusDevice device, HwESerialBusSubAddr subAddress,
                                     const std::uint16_t* data, unsigned byteCount) = 0;
    virtual int writeIqOp3DSPFirmware(HwEDeviceInstance, const std::uint16_t*, unsigned) { return 0; }

    virtual void disableSerBus(unsigned) {}
    virtual void enableSerBus(unsigned) {}
    virtual void lockSerialBus(unsigned) {}
    virtual void unlockSerialBus(unsigned) {}
    virtual void resetSerialBus(unsigned) {}
    virtual void resetSerialBusMaster(unsigned) {}
    virtual void setListmodeActive(unsigned) = 0;
    virtual void unsetListmodeActive(unsigned) = 0;
    virtual void start(unsigned) {}
    virtual void stop(unsigned) {}
    virtual int writeBlock(const STRUCT_LISTMODE_ENTRY*, unsigned, unsigned) { return 0; }
    virtual bool isWriteFifoEmpty(unsigned) { return true; }
    virtual HwESerialBusDevice getBusDevice() { return HwESerialBusDevice::None; }
    /// The direct number of the place where the device sits, which is the same whether the device is named by that
    /// number or by its board's slot. A master that cannot tell gives the device itself.
    virtual HwESerialBusDevice placeOf(HwESerialBusDevice device) const { return device; }

    /// Of the EEPROMs and flashes on this bus, by the place of their device and their sub-device. All stores of a
    /// board reach its chips through this one master.
    UnfinishedWrites& unfinishedWrites() { return m_unfinishedWrites; }

    /// Keeps other threads off the bus across several transfers. Calls nest; see HwSerialBusLock.
    virtual void lockSerialBus() = 0;
    virtual void unlockSerialBus() = 0;

private:
    UnfinishedWrites m_unfinishedWrites;
};

/// Holds the serial bus for a scope.
class HwSerialBusLock
{
public:
    explicit HwSerialBusLock(HwSerialBusInterface& bus) : m_bus(bus) { m_bus.lockSerialBus(); }
    ~HwSerialBusLock() { m_bus.unlockSerialBus(); }

    HwSerialBusLock(const HwSerialBusLock&) = delete;
    HwSerialBusLock& operator=(const HwSerialBusLock&) = delete;

private:
    HwSerialBusInterface& m_bus;
};

} // namespace VqTolm
