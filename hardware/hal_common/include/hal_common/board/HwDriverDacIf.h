#pragma once

#include <hal_common/board/HwDriverAccess.h>

namespace VqTolm {

/// The driver front of the older DAC interface board, with the first generation of list-mode requests.
class IHwDriverDacIf
{
public:
    virtual bool serialBusInitDeviceInfo(const SERIAL_DEVICE_INFO* info) = 0;
    virtual bool listModeData(const STRUCT_LISTMODE_DATA* entry) = 0;
    virtual bool listModeDataRemove(std::uint32_t list) = 0;
    virtual bool listModeMode(std::uint32_t list, std::uint32_t mode) = 0;
    virtual bool listModeTimerId(std::uint32_t list, std::uint32_t timerId) = 0;
    virtual bool listModeStart(std::uint32_t list) = 0;
    virtual bool listModeStop(std::uint32_t list) = 0;
    virtual bool listModeGetIndex(std::uint32_t list, std::uint32_t* index) = 0;
    /// The driver is asked once in a process; later calls repeat its answer.
    virtual bool getBar4Info(VqPciSGetDacIfBAR4Info* info) = 0;
    virtual bool setBar4(std::uint32_t address) = 0;
    virtual bool phaseSettings(const tag_VqPciStructPhaseSettings* settings) = 0;
    virtual bool listModeSetStartStopIndex(std::uint32_t list, std::uint32_t start, std::uint32_t stop) = 0;
    virtual bool listModeSetNextStep(std::uint32_t list, bool step) = 0;
    virtual void UserKernelSwitch1() = 0;
    virtual void UserKernelSwitch2() = 0;
    virtual bool isListModeRunning(std::uint32_t list) = 0;
    virtual bool listModeSetNextIndex(std::uint32_t list, std::uint32_t index) = 0;
    virtual bool setPravelFamily() = 0;
    virtual bool setDacIfVersion() = 0;
    virtual bool listModeBlank(std::uint32_t list, std::uint32_t blank) = 0;

protected:
    ~IHwDriverDacIf() = default;
};

class HwDriverDacIf : public IHwDriverDacIf, public HwDriverAccess
{
public:
    HwDriverDacIf(IHwRepository* repository, const QString& deviceName) : HwDriverAccess(repository, deviceName) {}

    int createDriverInstance();
    /// Back to the state at load time, so that the board is asked for BAR4 again. The library can stay loaded after it
    /// has been closed.
    static void resetSharedState();

    bool serialBusInitDeviceInfo(const SERIAL_DEVICE_INFO* info) override
    {
        return send(Request::DacIfSerialDeviceInfo, *info);
    }
    bool listModeData(const STRUCT_LISTMODE_DATA* entry) override { return send(Request::DacIfListData, *entry); }
    bool listModeDataRemove(std::uint32_t list) override { return send(Request::DacIfListRemove, list); }
    bool listModeMode(std::uint32_t list, std::uint32_t mode) override
    {
        return send(Request::DacIfListMode, HwSListValue{list, mode});
    }
    bool listModeTimerId(std::uint32_t list, std::uint32_t timerId) override
    {
        return send(Request::DacIfListTimerId, HwSListValue{list, timerId});
    }
    bool listModeStart(std::uint32_t list) override { return startList(Request::DacIfListStart, list); }
    bool listModeStop(std::uint32_t list) override { return stopList(Request::DacIfListStop, list); }
    bool listModeGetIndex(std::uint32_t list, std::uint32_t* index) override
    {
        return Platform::fetchRecord(getDriverHandle(), Request::DacIfListGetIndex, list, *index);
    }
    bool getBar4Info(VqPciSGetDacIfBAR4Info* info) override;
    bool setBar4(std::uint32_t address) override { return send(Request::DacIfSetBar4, address); }
    bool phaseSettings(const tag_VqPciStructPhaseSettings* settings) override;
    bool listModeSetStartStopIndex(std::uint32_t list, std::uint32_t start, std::uint32_t stop) override
    {
        return send(Request::DacIfListStartStopIndex, HwSListRange{list, start, stop});
    }
    bool listModeSetNextStep(std::uint32_t list, bool step) override
    {
        return send(Request::DacIfListNextStep, HwSListStep{list, step});
    }
    void UserKernelSwitch1() override { switchToKernel1(); }
    void UserKernelSwitch2() override { switchToKernel2(); }
    bool isListModeRunning(std::uint32_t list) override { return isListRunning(list); }
    bool listModeSetNextIndex(std::uint32_t list, std::uint32_t index) override
    {
        return send(Request::DacIfListNextIndex, HwSListValue{list, index});
    }
    bool setPravelFamily() override { return sendFamily(); }
    bool setDacIfVersion() override;
    bool listModeBlank(std::uint32_t list, std::uint32_t blank) override
    {
        return send(Request::DacIfListBlank, HwSListValue{list, blank});
    }
};

} // namespace VqTolm
