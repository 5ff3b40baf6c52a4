#pragma once

#include <hal_common/board/HwDriverRecords.h>
#include <platform/PciDriver.h>
#include <sostra/HwHalObject.h>

#include <bitset>

namespace VqTolm {

class IHwRepository;

/// A device of the PCI kernel driver, and the requests that the fronts of all boards share. It is closed at first.
class HwDriverAccess : public HwHalObject
{
public:
    explicit HwDriverAccess(const QString& deviceName);
    HwDriverAccess(bool simulated, const QString& deviceName);
    HwDriverAccess(IHwRepository* repository, const QString& deviceName);

    /// Opens the device unless it is open or simulated. 0 or HalError::driverNotStarted.
    int createDriverInstance();
    /// 0, or the system's error number; the device then stays open.
    int deleteDriverInstance();
    /// Null while the device is closed.
    Platform::PciDriverHandle* getDriverHandle() { return m_handle.get(); }

    /// The outputs are untouched when the request fails.
    bool getPciIds(std::uint16_t* vendorId, std::uint16_t* deviceId);
    bool getPciConfigSpace(PCI_COMMON_CONFIG* config);
    bool getIntQueueInfo(tag_IntQueueInfo* info);
    bool cli();
    bool sti();

protected:
    using Request = Platform::PciRequest;

    bool isSimulated() const { return m_simulated; }
    IHwRepository* repository() const { return m_repository; }

    template <typename... Input>
    bool send(Request code, const Input&... input)
    {
        return Platform::sendRequest(m_handle.get(), code, input...);
    }

    bool sendFamily();
    bool setProcessorClock();
    void switchToKernel1();
    void switchToKernel2();

    // The driver writes to the serial bus while a list runs, so the bus controller is told before and after.
    bool startList(Request code, std::uint32_t list);
    bool stopList(Request code, std::uint32_t list);
    bool isListRunning(std::uint32_t list) const { return list < m_runningLists.size() && m_runningLists[list]; }

private:
    bool sendTimed(Request code, const char* tracePrefix);
    void setListRunning(std::uint32_t list, bool running);

    QString m_deviceName;
    std::unique_ptr<Platform::PciDriverHandle> m_handle;
    bool m_simulated;
    IHwRepository* m_repository = nullptr;
    std::bitset<6> m_runningLists;
};

} // namespace VqTolm
