/*
 * Joins the general driver access with the driver interface for the interface board. Calls that
 * the access base already implements are forwarded to it, and the rest are packed into records and
 * sent as numbered requests. List mode calls name their list in the first argument, and the bool
 * results come straight from the request.
 */
#pragma once

#include <hal_common/board/HwDriverAccess.h>
#include <hal_common/board/HwDriverInterface.h>

namespace VqTolm {

/// The driver front of the generator's interface board.
class HwDriverPelIfb : public HwDriverAccess, public HwDriverInterface
{
public:
    HwDriverPelIfb(IHwRepository* repository, const QString& deviceName) : HwDriverAccess(repository, deviceName) {}

    // The raw string keeps the backslashes of the Windows device path as they are; instance 0
    // gives the name ending in DACIF0.
    static QString devicePath(unsigned instance) { return R"(\\.\PCIDRIVERWDMDACIF)" + QString::number(instance); }

    // The pointer is dereferenced without a test, so null is not allowed; the same holds for the
    // other calls that take a structure.
    bool serialBusInitDeviceInfo(const SERIAL_DEVICE_INFO* info) override
    {
        return send(Request::SerialDeviceInfo, *info);
    }
    int createDriverInstance() override
    {
        const int error = HwDriverAccess::createDriverInstance();
        // The clock is set only once the driver instance exists; the error code is returned
        // unchanged either way.
        if (error == 0)
            setProcessorClock();
        return error;
    }
    // The qualified name is essential: without it the call would find this override and recurse
    // forever.
    int deleteDriverInstance() override { return HwDriverAccess::deleteDriverInstance(); }
    bool setPravelFamily() override { return sendFamily(); }
    void UserKernelSwitch1() override { switchToKernel1(); }
    void UserKernelSwitch2() override { switchToKernel2(); }
    bool getPciIds(std::uint16_t* vendorId, std::uint16_t* deviceId) override
    {
        return HwDriverAccess::getPciIds(vendorId, deviceId);
    }
    bool getPciConfigSpace(PCI_COMMON_CONFIG* config) override { return HwDriverAccess::getPciConfigSpace(config); }
    Platform::PciDriverHandle* getDriverHandle() override { return HwDriverAccess::getDriverHandle(); }

    bool phaseSettingsNew(const STRUCT_LISTMODE_DATA_NEW* settings) override
    {
        return send(Request::PhaseSettings, *settings);
    }
    bool listModeDataNew(const STRUCT_LISTMODE_DATA_NEW* entry) override { return send(Request::ListData, *entry); }
    bool listModeDataRemove(std::uint32_t list) override { return send(Request::ListRemove, list); }
    // A request carries one payload, so list and mode travel together in a record.
    bool listModeMode(std::uint32_t list, std::uint32_t mode) override
    {
        return send(Request::ListMode, HwSListValue{list, mode});
    }
    bool listModeTimerId(std::uint32_t list, std::uint32_t timerId) override
    {
        return send(Request::ListTimerId, HwSListValue{list, timerId});
    }
    bool listModeStart(std::uint32_t list) override { return startList(Request::ListStart, list); }
    bool listModeStop(std::uint32_t list) override { return stopList(Request::ListStop, list); }
    // The one list call that brings data back: the list number goes out and the answer lands in
    // *index, which must not be null.
    bool listModeGetIndex(std::uint32_t list, std::uint32_t* index) override
    {
        return Platform::fetchRecord(getDriverHandle(), Request::ListGetIndex, list, *index);
    }
    // The record is filled by position, so the order list, start, stop matters; swapped values
    // would still compile.
    bool listModeSetStartStopIndex(std::uint32_t list, std::uint32_t start, std::uint32_t stop) override
    {
        return send(Request::ListStartStopIndex, HwSListRange{list, start, stop});
    }
    bool listModeSetNextStep(std::uint32_t list, bool step) override
    {
        return send(Request::ListNextStep, HwSListStep{list, step});
    }
    // Asks the access base instead of naming a request here.
    bool isListModeRunning(std::uint32_t list) override { return isListRunning(list); }
    bool listModeSetNextIndex(std::uint32_t list, std::uint32_t index) override
    {
        return send(Request::ListNextIndex, HwSListValue{list, index});
    }
};

} // namespace VqTolm
