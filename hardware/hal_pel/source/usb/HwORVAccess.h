#pragma once

#include "usb/CUsbIo.h"
#include "usb/HwORVAccessThread.h"
#include "usb/OrvChannel.h"

#include <hal/IHwOrvIfc.h>

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace VqTolm {

/// The layer's access to the multiplier on USB: follows its arrival and removal, tells the application, and carries
/// the transfers. Any thread may use it, and no lock is held while the application's callback runs.
class HwORVAccess
{
public:
    static constexpr unsigned deviceCount = 4;
    /// The link serves one multiplier, at this index.
    static constexpr unsigned currentIndex = 0;

    HwORVAccess();
    virtual ~HwORVAccess();

    /// Closes the device and waits for the link's threads. Those call into the repository, which therefore does this
    /// before it takes anything apart. The application gets no further calls.
    void shutDown();

    void registerDeviceCallback(DeviceCallback callback);
    /// Changes are handled one at a time, in order. While one is being handled, this only queues the next for the
    /// thread that is doing so.
    void onDeviceChange(Platform::UsbEvent event);
    /// An empty name leaves the entry's name as it is.
    void setDeviceInfo(const SOlOrvInfo& info, const std::string& name, std::uint32_t index, std::uint32_t state);

    /// Transfers for callers that pair requests and replies themselves: 1 when done, 0 when failed. On a pipe that is
    /// not open the read gives 1 and the write -1. The link still knows which replies are due, so that sendCommand()
    /// never takes one of them for its own.
    int readUsb(void* buffer, std::size_t size, unsigned device);
    int writeUsb(const void* data, std::size_t size, unsigned device);

    std::uint32_t sendCommand(std::uint16_t command, const void* in, void** out, int size, bool readBack,
                              unsigned device);
    /// What does not arrive stays zero.
    std::uint32_t readEeprom(std::uint32_t address, std::uint8_t* buffer, std::uint32_t size, std::uint16_t command);

private:
    struct Entry
    {
        std::uint32_t index = 0;
        std::uint32_t state = 0;
        SOlOrvInfo info;
        std::string name;
    };

    void handleArrival(Platform::UsbBus& deviceList, IHwOrvIfc& orvIfc);
    void handleRemoval(IHwOrvIfc& orvIfc);
    void notify(int function);

    std::mutex m_mutex; ///< For the members up to the devices.
    std::array<Entry, deviceCount> m_entries;
    DeviceCallback m_callback = nullptr;
    IHwOrvIfc* m_orvIfc = nullptr;
    std::unique_ptr<Platform::UsbBus> m_deviceList;
    std::deque<Platform::UsbEvent> m_pendingChanges;
    bool m_handlingChanges = false;
    bool m_shutDown = false;

    std::array<CUsbIo, deviceCount> m_devices;
    OrvChannel m_channel;
    HwORVAccessThread m_pollThread;
};

} // namespace VqTolm
