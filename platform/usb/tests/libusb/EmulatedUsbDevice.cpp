#include "EmulatedUsbDevice.h"

#include <common/Text.h>

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace VqTolm::Testing {

namespace {

constexpr char descriptorsAfterIds[] = "000100000001"       // one configuration
                                       "090227000101008032" // with the value 1 and one interface
                                       "0904000003FF000000" // that has three endpoints:
                                       "07050102000200"     // bulk OUT 0x01
                                       "07058202000200"     // bulk IN 0x82
                                       "07058303400001";    // interrupt IN 0x83

usbdevfs_urb& requestBlock(UMockdevIoctlData* data)
{
    return *reinterpret_cast<usbdevfs_urb*>(data->data);
}

/// The caller's memory behind a pointer inside `data`. It lives as long as `data` does.
UMockdevIoctlData* follow(UMockdevIoctlData* data, std::size_t offset, std::size_t size)
{
    UMockdevIoctlData* target = umockdev_ioctl_data_resolve(data, offset, size, nullptr);
    umockdev_ioctl_data_unref(target);
    return target;
}

std::uint8_t* bufferOf(UMockdevIoctlData* block)
{
    return follow(block, offsetof(usbdevfs_urb, buffer), requestBlock(block).buffer_length)->data;
}

} // namespace

EmulatedUsbDevice::EmulatedUsbDevice(UMockdevTestbed* testbed, std::uint16_t vendorId, std::uint16_t productId,
                                     int port)
    : m_testbed(testbed), m_handler(umockdev_ioctl_base_new()), m_vendorId(vendorId), m_productId(productId),
      m_port(port), m_address(10 * port)
{
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&EmulatedUsbDevice::onRequest), this);
}

EmulatedUsbDevice::~EmulatedUsbDevice()
{
    // The testbed keeps the handler, and its worker goes on serving a client that has the node open still. The lock
    // waits for the request being served, and no request that the worker takes up after the disconnect reaches this
    // object. One that it has already handed to the handler but that has not reached the lock yet still could: the
    // testbed offers no way to wait for its worker.
    const std::lock_guard lock(m_mutex);
    g_signal_handlers_disconnect_by_data(m_handler, this);
    g_object_unref(m_handler);
}

void EmulatedUsbDevice::plug()
{
    {
        const std::lock_guard lock(m_mutex);
        m_plugged = true;
    }
    ++m_address;
    m_node = formatText("/dev/bus/usb/001/%03d", m_address);
    m_sysfsPath = formatText("/sys/devices/usb1/1-%d", m_port);
    const std::string description =
        formatText("P: /devices/usb1/1-%d\nN: bus/usb/001/%03d\n"
                   "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=%s\nE: BUSNUM=001\nE: DEVNUM=%03d\n"
                   "A: busnum=1\\n\nA: devnum=%d\\n\nA: speed=480\\n\nA: bConfigurationValue=1\\n\n"
                   "H: descriptors=1201000200000040%04X%04X%s\n",
                   m_port, m_address, m_node.c_str(), m_address, m_address, byteSwapped(m_vendorId),
                   byteSwapped(m_productId), descriptorsAfterIds);
    umockdev_testbed_add_from_string(m_testbed, description.c_str(), nullptr);
    umockdev_testbed_attach_ioctl(m_testbed, m_node.c_str(), m_handler, nullptr);
}

void EmulatedUsbDevice::unplug()
{
    {
        const std::lock_guard lock(m_mutex);
        m_plugged = false;
        for (UMockdevIoctlData* block : std::exchange(m_waiting, {})) {
            requestBlock(block).status = -ESHUTDOWN;
            m_completed.push_back(block);
        }
    }
    umockdev_testbed_uevent(m_testbed, m_sysfsPath.c_str(), "remove");
}

void EmulatedUsbDevice::send(std::uint8_t endpoint, Bytes data, int status)
{
    const std::lock_guard lock(m_mutex);
    m_answers[endpoint].push_back({std::move(data), status});
}

std::vector<EmulatedUsbDevice::Written> EmulatedUsbDevice::written() const
{
    const std::lock_guard lock(m_mutex);
    return m_written;
}

std::size_t EmulatedUsbDevice::waitingReads() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting.size();
}

int EmulatedUsbDevice::transferType(std::uint8_t endpoint) const
{
    const std::lock_guard lock(m_mutex);
    return m_transferTypes.at(endpoint);
}

bool EmulatedUsbDevice::isClaimed() const
{
    const std::lock_guard lock(m_mutex);
    return m_claimed;
}

int EmulatedUsbDevice::haltsCleared() const
{
    const std::lock_guard lock(m_mutex);
    return m_haltsCleared;
}

gboolean EmulatedUsbDevice::onRequest(UMockdevIoctlBase*, UMockdevIoctlClient* client, EmulatedUsbDevice* self)
{
    const int error = self->serve(umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client));

    // An emulated node is always ready, so libusb asks without pause.
    if (error == EAGAIN)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    umockdev_ioctl_client_complete(client, error ? -1 : 0, error);
    return TRUE;
}

int EmulatedUsbDevice::serve(unsigned long request, UMockdevIoctlData* argument)
{
    const std::lock_guard lock(m_mutex);
    if (request == USBDEVFS_REAPURBNDELAY)
        return reap(argument);
    if (!m_plugged)
        return ENODEV;

    switch (request) {
    case USBDEVFS_GET_CAPABILITIES:
        writeField<std::uint32_t>(follow(argument, 0, 4)->data, 4, 0, USBDEVFS_CAP_NO_PACKET_SIZE_LIM);
        return 0;
    case USBDEVFS_DISCONNECT_CLAIM:
    case USBDEVFS_CLAIMINTERFACE: m_claimed = true; return 0;
    case USBDEVFS_RELEASEINTERFACE: m_claimed = false; return 0;
    case USBDEVFS_CLEAR_HALT: ++m_haltsCleared; return 0;
    case USBDEVFS_SUBMITURB: return m_claimed ? submit(argument) : EBUSY;
    case USBDEVFS_DISCARDURB: return discard(argument);
    default: return ENOTTY;
    }
}

int EmulatedUsbDevice::submit(UMockdevIoctlData* argument)
{
    UMockdevIoctlData* block = umockdev_ioctl_data_ref(follow(argument, 0, sizeof(usbdevfs_urb)));
    usbdevfs_urb& request = requestBlock(block);
    const std::uint8_t* buffer = bufferOf(block);
    m_transferTypes[request.endpoint] = request.type;
    if (request.endpoint & 0x80) {
        m_waiting.push_back(block);
    } else {
        m_written.push_back({request.endpoint, Bytes(buffer, buffer + request.buffer_length)});
        request.actual_length = request.buffer_length;
        m_completed.push_back(block);
    }
    return 0;
}

int EmulatedUsbDevice::discard(UMockdevIoctlData* argument)
{
    const auto address = readField<gulong>(argument->data, argument->data_len, 0);
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [address](UMockdevIoctlData* block) { return block->client_addr == address; });
    if (found == m_waiting.end())
        return EINVAL;
    requestBlock(*found).status = -ENOENT;
    m_completed.push_back(*found);
    m_waiting.erase(found);
    return 0;
}

void EmulatedUsbDevice::completeReads()
{
    for (UMockdevIoctlData* block : std::exchange(m_waiting, {})) {
        usbdevfs_urb& request = requestBlock(block);
        std::deque<Answer>& answers = m_answers[request.endpoint];
        if (answers.empty()) {
            m_waiting.push_back(block);
            continue;
        }
        request.status = answers.front().status;
        request.actual_length = std::min(request.buffer_length, static_cast<int>(answers.front().data.size()));
        std::copy_n(answers.front().data.begin(), request.actual_length, bufferOf(block));
        answers.pop_front();
        m_completed.push_back(block);
    }
}

int EmulatedUsbDevice::reap(UMockdevIoctlData* argument)
{
    completeReads();
    if (m_completed.empty())
        return EAGAIN;
    umockdev_ioctl_data_set_ptr(follow(argument, 0, sizeof(void*)), 0, m_completed.front());
    umockdev_ioctl_data_unref(m_completed.front());
    m_completed.pop_front();
    return 0;
}

} // namespace VqTolm::Testing
