#pragma once

#include <hal_common/board/HwDriverAccess.h>
#include <hal_common/board/HwDriverInterface.h>

namespace VqTolm {

/// The driver front of a simulated layer: commands succeed without a device, questions to the device fail.
class HwDriverSimulation : public HwDriverAccess, public HwDriverInterface
{
public:
    HwDriverSimulation(IHwRepository* repository, const QString& deviceName) : HwDriverAccess(repository, deviceName) {}

    bool serialBusInitDeviceInfo(const SERIAL_DEVICE_INFO*) override { return true; }
    int createDriverInstance() override { return 0; }
    int deleteDriverInstance() override { return 0; }
    bool setPravelFamily() override { return true; }
    void UserKernelSwitch1() override {}
    void UserKernelSwitch2() override {}
    bool getPciIds(std::uint16_t* vendorId, std::uint16_t* deviceId) override
    {
        return HwDriverAccess::getPciIds(vendorId, deviceId);
    }
    bool getPciConfigSpace(PCI_COMMON_CONFIG* config) override { return HwDriverAccess::getPciConfigSpace(config); }
    Platform::PciDriverHandle* getDriverHandle() override { return HwDriverAccess::getDriverHandle(); }

    bool phaseSettings(const HwListModeEntry*) override { return true; }
    bool listModeData(const STRUCT_LISTMODE_DATA*) override { return true; }
    bool listModeDataRemove(std::uint32_t) override { return true; }
    bool listModeMode(std::uint32_t, std::uint32_t) override { return true; }
    bool listModeTimerId(std::uint32_t, std::uint32_t) override { return true; }
    bool listModeStart(std::uint32_t) override { return true; }
    bool listModeStop(std::uint32_t) override { return true; }
    bool listModeGetIndex(std::uint32_t, std::uint32_t*) override { return true; }
    bool listModeSetStartStopIndex(std::uint32_t, std::uint32_t, std::uint32_t) override { return true; }
    bool listModeSetNextStep(std::uint32_t, bool) override { return true; }
    bool isListModeRunning(std::uint32_t) override { return false; }
    bool listModeSetNextIndex(std::uint32_t, std::uint32_t) override { return true; }

    bool getI2cStopBitStatus(HwEIntI2cStopBitStatus*) override { return true; }
    bool getStereocoderReadyBitInfo(HwSIrqStateEventDescriptor*) override { return true; }
    bool markStereocoderReadyBit(HwEIntEdgeToCapture) override { return true; }
};

} // namespace VqTolm
