#pragma once

#include <platform/Usb.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace VqTolm {

/// One USB device with its three pipes, and the thread that waits for arrivals and removals. Any thread may use it;
/// transfers run outside the lock, so a blocking read holds up nothing else.
class CUsbIo
{
public:
    using TimeLimit = Platform::UsbDevice::TimeLimit;
    using ChangeHandler = std::function<void(Platform::UsbEvent)>;

    enum Result : std::uint32_t {
        success = 0,
        requestFailed = 0xE0001000,
        cannotOpen = 0xE0001100,
        notOpen = 0xE0001102,
        noSuchDevice = 0xE0001104,
        noDeviceList = 0xE0001105,
        alreadyOpen = 0xE0001107
    };

    struct Configuration
    {
        std::uint8_t index = 0;
        std::uint8_t interface = 0;
        std::uint8_t alternateSetting = 0;
    };

    CUsbIo() = default;
    ~CUsbIo();

    /// Null when this computer is set up for no multiplier.
    static std::unique_ptr<Platform::UsbBus> createDeviceList();

    Result open(unsigned index, Platform::UsbBus* deviceList);
    /// Also ends the transfers that are running.
    void close();
    /// Closes for good: a later open() is refused.
    void abort();
    bool isOpen() const;
    /// Whether the very device that was opened is still plugged in.
    bool isPresent() const;

    Result setConfiguration(const Configuration& configuration);
    Result unconfigureDevice();

    /// Each opens the device first when it is closed.
    Result bindInPipe(unsigned index, std::uint8_t endpoint, Platform::UsbBus* deviceList);
    Result bindOutPipe(unsigned index, std::uint8_t endpoint, Platform::UsbBus* deviceList);
    Result bindInterruptPipe(unsigned index, std::uint8_t endpoint, Platform::UsbBus* deviceList);
    bool hasInPipe() const { return bool(route(inPipe).device); }
    bool hasOutPipe() const { return bool(route(outPipe).device); }

    /// A transfer on a pipe that is not bound fails at once.
    Platform::UsbTransfer readIn(void* buffer, std::size_t size, TimeLimit limit);
    Platform::UsbTransfer readInterrupt(void* buffer, std::size_t size);
    Platform::UsbTransfer writeOut(const void* data, std::size_t size, TimeLimit limit);

    /// Hands the changes of the list, which must outlive the notification, to `handler` on a thread of its own.
    /// False without a list and when the thread has been started already.
    bool startNotification(Platform::UsbBus* deviceList, ChangeHandler handler);
    /// Waits for a running handler. The list reports no changes afterwards.
    void stopNotification();

private:
    enum Pipe { inPipe, outPipe, interruptPipe, pipeCount };

    /// Shares the device, so that a transfer keeps it alive while another thread closes it.
    struct Route
    {
        std::shared_ptr<Platform::UsbDevice> device;
        std::uint8_t endpoint = 0;
    };

    Result bind(Pipe pipe, unsigned index, std::uint8_t endpoint, Platform::UsbBus* deviceList);
    Route route(Pipe pipe) const;
    Platform::UsbTransfer read(Pipe pipe, void* buffer, std::size_t size, TimeLimit limit);

    mutable std::mutex m_lock;
    std::shared_ptr<Platform::UsbDevice> m_device;
    std::array<Route, pipeCount> m_pipes;
    bool m_aborted = false;
    Platform::UsbBus* m_watchedList = nullptr;
    std::thread m_notificationThread;
};

} // namespace VqTolm
