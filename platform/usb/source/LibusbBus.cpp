/*
 * Drives real USB devices through libusb and turns its asynchronous transfers into calls that
 * block. One session per bus holds the context and a thread that handles libusb's events; that
 * thread completes transfers and queues hotplug news. An opened device gets a share of the
 * session, so the context lasts until the last holder goes. The calling thread submits a transfer
 * and sleeps until the completion callback has taken it off the device's running list. Cancelling
 * works through the same list, which a mutex in the device guards.
 */
#include "LibusbBus.h"

#include "UsbEventQueue.h"

#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

namespace VqTolm::Platform {

namespace {

// The release function is part of the type, so an owning pointer needs no stored deleter and a
// null one calls nothing.
template <typename T, auto release>
struct Releaser
{
    void operator()(T* object) const { release(object); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

using Context = Owned<libusb_context, libusb_exit>;
using DeviceReference = Owned<libusb_device, libusb_unref_device>;

/// True for success. The user has no other way to learn of, say, missing permissions.
bool check(int result, const char* action)
{
    // A device that has gone is an ordinary event: it still counts as failure, but prints nothing.
    if (result < 0 && result != LIBUSB_ERROR_NO_DEVICE)
        std::cerr << "USB: cannot " << action << ": " << libusb_strerror(result) << '\n';
    return result >= 0;
}

/// A libusb context with the thread that completes its transfers and reports its changes. It is shared by the bus
/// and the opened devices, so they may go in any order.
class Session
{
public:
    Session(Context context, std::uint16_t vendorId, std::uint16_t productId)
        : m_context(std::move(context)), m_vendorId(vendorId), m_productId(productId)
    {
        // Registered without the enumerate flag, so devices already plugged in are not announced
        // here. If registering fails, the session still opens devices but reports no changes.
        check(libusb_hotplug_register_callback(m_context.get(),
                                               LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                                               LIBUSB_HOTPLUG_NO_FLAGS, vendorId, productId, LIBUSB_HOTPLUG_MATCH_ANY,
                                               &Session::onHotplug, this, nullptr),
              "watch for devices");
        m_thread = std::thread([this] {
            while (!m_ending)
                libusb_handle_events(m_context.get());
        });
    }

    ~Session()
    {
        // The flag must be set before the interrupt; otherwise the thread could find it clear and
        // go back to waiting. The join comes before the members go, so libusb_exit() runs when no
        // thread handles events any more.
        m_ending = true;
        libusb_interrupt_event_handler(m_context.get());
        m_thread.join();
    }

    UsbEventQueue& events() { return m_events; }

    std::vector<DeviceReference> devices() const
    {
        std::vector<DeviceReference> found;
        libusb_device** list = nullptr;
        // An error gives a negative count, so the loop is skipped and the result is empty.
        const ssize_t count = libusb_get_device_list(m_context.get(), &list);
        for (ssize_t i = 0; i < count; ++i) {
            // Takes over the reference that the list holds on this device. Devices that do not
            // match drop it at the end of the round, and the list is later freed with 0 so that no
            // reference is dropped twice.
            DeviceReference device(list[i]);
            libusb_device_descriptor descriptor{};
            libusb_get_device_descriptor(device.get(), &descriptor);
            if (descriptor.idVendor == m_vendorId && descriptor.idProduct == m_productId)
                found.push_back(std::move(device));
        }
        libusb_free_device_list(list, 0);
        return found;
    }

private:
    /// No transfer can complete while this runs, so it only passes the news on.
    static int LIBUSB_CALL onHotplug(libusb_context*, libusb_device*, libusb_hotplug_event event, void* session)
    {
        static_cast<Session*>(session)->m_events.push(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? UsbEvent::arrival
                                                                                                   : UsbEvent::removal);
        // Zero keeps the callback registered; 1 would remove it.
        return 0;
    }

    // Declared before the context and so destroyed after it, since the context's callback pushes
    // into this queue.
    UsbEventQueue m_events;
    const Context m_context;
    const std::uint16_t m_vendorId;
    const std::uint16_t m_productId;
    std::atomic<bool> m_ending{false};
    std::thread m_thread;
};

// Passes on a byte count for completed transfers alone: a read that times out after 10 bytes
// reports size 0. Stalls and overflows end up as failed.
UsbTransfer outcome(const libusb_transfer& transfer)
{
    switch (transfer.status) {
    case LIBUSB_TRANSFER_COMPLETED: return {UsbTransfer::done, static_cast<std::size_t>(transfer.actual_length)};
    case LIBUSB_TRANSFER_TIMED_OUT: return {UsbTransfer::timedOut};
    case LIBUSB_TRANSFER_CANCELLED: return {UsbTransfer::cancelled};
    case LIBUSB_TRANSFER_NO_DEVICE: return {UsbTransfer::deviceGone};
    default: return {UsbTransfer::failed};
    }
}

// m_mutex guards the endpoint types, the running list and the cancelled flag. The claimed
// interface is not covered, so configure() and unconfigure() must not overlap.
class LibusbDevice : public UsbDevice
{
public:
    LibusbDevice(std::shared_ptr<Session> session, libusb_device_handle* handle)
        : m_session(std::move(session)), m_handle(handle)
    {
        // Claiming an interface then detaches a kernel driver bound to it, and releasing the
        // interface attaches it again.
        libusb_set_auto_detach_kernel_driver(handle, 1);
    }

    // The interface is released while the handle is still open, as members are destroyed after
    // this body.
    ~LibusbDevice() override { LibusbDevice::unconfigure(); }

    bool isPresent() override
    {
        const std::vector<DeviceReference> devices = m_session->devices();
        // Comparing pointers is enough: a device that is plugged in again gets a new libusb
        // object, and the open handle keeps the old one alive, so its address cannot be reused.
        return std::any_of(devices.begin(), devices.end(),
                           [this](const DeviceReference& listed) { return listed.get() == device(); });
    }

    bool configure(std::uint8_t configurationIndex, std::uint8_t interface, std::uint8_t alternateSetting) override
    {
        unconfigure();
        libusb_config_descriptor* descriptor = nullptr;
        // The index is a position among the descriptors, not the value that selects a
        // configuration; index 0 often has the value 1. The value is therefore taken from the
        // descriptor below.
        if (!check(libusb_get_config_descriptor(device(), configurationIndex, &descriptor), "read the configuration"))
            return false;
        const Owned<libusb_config_descriptor, libusb_free_config_descriptor> configuration(descriptor);

        // Selecting the configuration that is active already would reset the device's endpoints.
        int active = 0;
        libusb_get_configuration(m_handle.get(), &active);
        if (active != configuration->bConfigurationValue &&
            !check(libusb_set_configuration(m_handle.get(), configuration->bConfigurationValue),
                   "configure the device"))
            return false;
        if (!check(libusb_claim_interface(m_handle.get(), interface), "claim the interface"))
            return false;
        // Recorded before the setting is selected, so that the interface is released later even if
        // that step fails.
        m_claimedInterface = interface;
        if (alternateSetting != 0 &&
            !check(libusb_set_interface_alt_setting(m_handle.get(), interface, alternateSetting),
                   "select the interface's setting"))
            return false;

        // Comes last, so a configure() that failed leaves no endpoints and run() refuses
        // transfers.
        noteEndpoints(*configuration, interface, alternateSetting);
        return true;
    }

    void unconfigure() override
    {
        if (m_claimedInterface)
            libusb_release_interface(m_handle.get(), *m_claimedInterface);
        m_claimedInterface.reset();
        const std::lock_guard lock(m_mutex);
        m_endpointTypes.clear();
    }

    bool hasEndpoint(std::uint8_t endpoint) override
    {
        const std::lock_guard lock(m_mutex);
        return m_endpointTypes.count(endpoint) != 0;
    }

    UsbTransfer read(std::uint8_t endpoint, void* buffer, std::size_t size, TimeLimit limit) override
    {
        return run(endpoint, buffer, size, limit);
    }

    UsbTransfer write(std::uint8_t endpoint, const void* data, std::size_t size, TimeLimit limit) override
    {
        // libusb has one kind of buffer for both directions, and takes the direction from the endpoint.
        return (endpoint & LIBUSB_ENDPOINT_IN) ? UsbTransfer{} : run(endpoint, const_cast<void*>(data), size, limit);
    }

    void cancel() override
    {
        // Pointers in the list stay valid under this lock, because run() frees a transfer only
        // after it has left the list. Cancelling is just a request: the callback still follows and
        // waits for this lock. The flag is never cleared, so later transfers are refused.
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
        for (libusb_transfer* transfer : m_running)
            libusb_cancel_transfer(transfer);
    }

private:
    libusb_device* device() const { return libusb_get_device(m_handle.get()); }

    void noteEndpoints(const libusb_config_descriptor& configuration, int interface, int alternateSetting)
    {
        const std::lock_guard lock(m_mutex);
        for (int i = 0; i < configuration.bNumInterfaces; ++i) {
            for (int s = 0; s < configuration.interface[i].num_altsetting; ++s) {
                const libusb_interface_descriptor& setting = configuration.interface[i].altsetting[s];
                // Compares the numbers in the descriptor, since an interface's number need not
                // equal its position in the array.
                if (setting.bInterfaceNumber != interface || setting.bAlternateSetting != alternateSetting)
                    continue;
                for (int e = 0; e < setting.bNumEndpoints; ++e)
                    m_endpointTypes[setting.endpoint[e].bEndpointAddress] =
                        setting.endpoint[e].bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
            }
        }
    }

    /// The asynchronous calls are used because a synchronous transfer cannot be cancelled.
    UsbTransfer run(std::uint8_t endpoint, void* buffer, std::size_t size, TimeLimit limit)
    {
        const Owned<libusb_transfer, libusb_free_transfer> transfer(libusb_alloc_transfer(0));
        // Held from the test of the flag until the transfer is listed. A cancel() therefore either
        // comes first and is seen here, or finds the transfer in the list. A transfer that
        // completes at once waits in its callback until there is an entry to erase.
        std::unique_lock lock(m_mutex);
        if (m_cancelled)
            return {UsbTransfer::cancelled};
        const auto type = m_endpointTypes.find(endpoint);
        if (!transfer || type == m_endpointTypes.end() || size > INT_MAX)
            return {UsbTransfer::failed};

        // To libusb a time limit of zero is no limit.
        const auto milliseconds =
            limit ? static_cast<unsigned>(std::clamp<std::int64_t>(limit->count(), 1, INT_MAX)) : 0;
        // No limit gives 0, which libusb takes as unlimited; a limit of 0 ms becomes 1 ms, and 250
        // ms stays 250.
        libusb_fill_bulk_transfer(transfer.get(), m_handle.get(), endpoint, static_cast<unsigned char*>(buffer),
                                  static_cast<int>(size), &LibusbDevice::onCompleted, this, milliseconds);
        // The fill call marks the transfer as bulk; the noted type corrects that for interrupt
        // endpoints.
        transfer->type = type->second;
        // A transfer that was not submitted gets no callback, so it can be freed right away.
        if (const int result = libusb_submit_transfer(transfer.get()); result != LIBUSB_SUCCESS)
            return {result == LIBUSB_ERROR_NO_DEVICE ? UsbTransfer::deviceGone : UsbTransfer::failed};

        m_running.push_back(transfer.get());
        // Waits for its own transfer to leave the list, as a completion wakes the threads of other
        // endpoints too. There is no time limit here because libusb uses the buffer until the
        // callback has run.
        m_completed.wait(lock, [&] { return std::count(m_running.begin(), m_running.end(), transfer.get()) == 0; });
        lock.unlock();

        // A stalled endpoint refuses further transfers until the halt is cleared. The call blocks,
        // so it is made without the lock; this transfer still counts as failed.
        if (transfer->status == LIBUSB_TRANSFER_STALL)
            libusb_clear_halt(m_handle.get(), endpoint);
        return outcome(*transfer);
    }

    // Runs on the session's thread. Notifying under the lock keeps run() from returning, and the
    // device from being destroyed, before the notification is done.
    static void LIBUSB_CALL onCompleted(libusb_transfer* transfer)
    {
        auto& self = *static_cast<LibusbDevice*>(transfer->user_data);
        const std::lock_guard lock(self.m_mutex);
        self.m_running.erase(std::find(self.m_running.begin(), self.m_running.end(), transfer));
        self.m_completed.notify_all();
    }

    // Declared before the handle, so the handle is closed while the context still exists.
    const std::shared_ptr<Session> m_session;
    const Owned<libusb_device_handle, libusb_close> m_handle;
    std::optional<int> m_claimedInterface;
    std::mutex m_mutex;
    std::condition_variable m_completed;
    std::map<std::uint8_t, unsigned char> m_endpointTypes;
    std::vector<libusb_transfer*> m_running;
    bool m_cancelled = false;
};

class LibusbBus : public UsbBus
{
public:
    explicit LibusbBus(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

    Opened open(std::size_t index) override
    {
        // The index refers to the list as it is now, so plugging or unplugging can shift it
        // between calls.
        const std::vector<DeviceReference> devices = m_session->devices();
        if (index >= devices.size())
            return {};
        libusb_device_handle* handle = nullptr;
        if (!check(libusb_open(devices[index].get(), &handle), "open the device"))
            return {nullptr, true};
        return {std::make_unique<LibusbDevice>(m_session, handle), true};
    }

    std::optional<UsbEvent> waitForEvent() override { return m_session->events().take(std::nullopt); }
    void stopWaiting() override { m_session->events().stop(); }

private:
    const std::shared_ptr<Session> m_session;
};

} // namespace

std::unique_ptr<UsbBus> openLibusbBus(std::uint16_t vendorId, std::uint16_t productId)
{
    // Once libusb has started, ownership of the context passes to the session, which ends libusb
    // when its last holder goes.
    libusb_context* context = nullptr;
    if (!check(libusb_init(&context), "start"))
        return nullptr;
    return std::make_unique<LibusbBus>(std::make_shared<Session>(Context(context), vendorId, productId));
}

} // namespace VqTolm::Platform
