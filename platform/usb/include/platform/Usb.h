#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace VqTolm::Platform {

struct UsbTransfer
{
    enum Status { done, timedOut, cancelled, deviceGone, failed };

    Status status = failed;
    std::size_t size = 0; ///< The bytes moved by a transfer that is done.

    explicit operator bool() const { return status == done; }
};

/// An opened device. Transfers on different endpoints may run on different threads at once, and any thread may ask
/// for presence or cancel. No transfer may be running when the object is destroyed.
class UsbDevice
{
public:
    /// Without a value a transfer waits until it ends or is cancelled; zero takes only what is already waiting.
    using TimeLimit = std::optional<std::chrono::milliseconds>;

    virtual ~UsbDevice() = default;

    /// False once this device has been unplugged, even if it is back already: it must then be opened anew.
    virtual bool isPresent() = 0;

    /// Selects the configuration of that index and takes one of its interfaces for this process.
    virtual bool configure(std::uint8_t configurationIndex, std::uint8_t interface, std::uint8_t alternateSetting) = 0;
    virtual void unconfigure() = 0;
    /// Whether the configured interface has the endpoint.
    virtual bool hasEndpoint(std::uint8_t endpoint) = 0;

    /// One bulk or interrupt transfer, whichever the endpoint is.
    virtual UsbTransfer read(std::uint8_t endpoint, void* buffer, std::size_t size, TimeLimit limit) = 0;
    virtual UsbTransfer write(std::uint8_t endpoint, const void* data, std::size_t size, TimeLimit limit) = 0;
    /// Ends the running transfers and refuses all later ones.
    virtual void cancel() = 0;
};

enum class UsbEvent { arrival, removal };

/// The devices of one kind that are plugged into this computer. Any thread may use it.
class UsbBus
{
public:
    struct Opened
    {
        std::unique_ptr<UsbDevice> device;
        bool found = false; ///< With no device: there is one at that index, but it cannot be opened.
    };

    virtual ~UsbBus() = default;

    virtual Opened open(std::size_t index) = 0;

    /// The oldest change not yet taken; a device's removal comes before its next arrival. A device that was there
    /// from the start may or may not be announced. Waits for a change, and gives nothing once waits are stopped.
    virtual std::optional<UsbEvent> waitForEvent() = 0;
    /// Ends the running wait and all later ones.
    virtual void stopWaiting() = 0;
};

/// The bus for "vvvv:pppp" (vendor and product id in hex) or "socket:PATH". Null for an empty setting; also, with a
/// message on standard error, for a malformed one and when the computer's USB cannot be used.
std::unique_ptr<UsbBus> openUsbBus(const std::string& setting);
/// The same with the value of VANTOR_USB.
std::unique_ptr<UsbBus> openUsbBus();

} // namespace VqTolm::Platform
