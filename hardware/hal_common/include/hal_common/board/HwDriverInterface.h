#pragma once

#include <hal_common/board/HwDriverRecords.h>

namespace VqTolm {

namespace Platform {
class PciDriverHandle;
}

struct HwListModeEntry;
struct HwSIrqStateEventDescriptor;

// Only the boards of other models give these a meaning.
enum class HwEIntI2cStopBitStatus : std::uint32_t {};
enum class HwEIntEdgeToCapture : std::uint32_t {};
enum class JurkGpioBit : std::uint32_t {};
enum class JurkGpioSetReset : std::uint32_t {};

/// The front of a board's kernel driver. Each operation is one request, and true when the driver accepted it.
/// The bodies are the answers of a board that lacks the feature.
class HwDriverInterface
{
public:
    virtual ~HwDriverInterface() = default;

    virtual bool serialBusInitDeviceInfo(const SERIAL_DEVICE_INFO* info) = 0;
    /// Opens the device. 0 or HalError::driverNotStarted.
    virtual int createDriverInstance() = 0;
    /// Closes the device. 0 or the system's error number.
    virtual int deleteDriverInstance() = 0;
    virtual bool setPravelFamily() = 0;
    /// Empty requests whose round trip is traced.
    virtual void UserKernelSwitch1() = 0;
    virtual void UserKernelSwitch2() = 0;
    virtual bool getPciIds(std::uint16_t* vendorId, std::uint16_t* deviceId) = 0;
    virtual bool getPciConfigSpace(PCI_COMMON_CONFIG* config) = 0;
    /// Null while the device is closed.
    virtual Platform::PciDriverHandle* getDriverHandle() = 0;
    virtual bool guiUpdateOn() { return true; }
    virtual bool guiUpdateOff() { return true; }

    virtual bool phaseSettingsNew(const STRUCT_LISTMODE_DATA_NEW*) { return false; }
    virtual bool listModeDataNew(const STRUCT_LISTMODE_DATA_NEW*) { return false; }
    virtual bool phaseSettings(const HwListModeEntry*) { return false; }
    virtual bool listModeData(const STRUCT_LISTMODE_DATA*) { return false; }
    virtual bool listModeDataRemove(std::uint32_t list) = 0;
    virtual bool listModeMode(std::uint32_t list, std::uint32_t mode) = 0;
    virtual bool listModeTimerId(std::uint32_t list, std::uint32_t timerId) = 0;
    virtual bool listModeStart(std::uint32_t list) = 0;
    virtual bool listModeStop(std::uint32_t list) = 0;
    virtual bool listModeGetIndex(std::uint32_t list, std::uint32_t* index) = 0;
    virtual bool listModeSetStartStopIndex(std::uint32_t list, std::uint32_t start, std::uint32_t stop) = 0;
    virtual bool listModeSetNextStep(std::uint32_t list, bool step) = 0;
    virtual bool isListModeRunning(std::uint32_t list) = 0;
    virtual bool listModeSetNextIndex(std::uint32_t list, std::uint32_t index) = 0;

    virtual bool getI2cStopBitStatus(HwEIntI2cStopBitStatus*) { return false; }
    virtual bool getStereocoderReadyBitInfo(HwSIrqStateEventDescriptor*) { return false; }
    virtual bool markStereocoderReadyBit(HwEIntEdgeToCapture) { return false; }
    virtual void setResetGpioBit(JurkGpioBit, JurkGpioSetReset) {}
    virtual bool getBaboInterface(int& value)
    {
        value = 1;
        return true;
    }
};

} // namespace VqTolm
