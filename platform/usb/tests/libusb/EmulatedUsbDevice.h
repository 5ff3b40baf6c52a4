#pragma once

#include <common/Bytes.h>

#include <umockdev.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace VqTolm::Testing {

/// A device with the multiplier's endpoints as the kernel would show it to libusb: in sysfs, through udev events and
/// behind a device node whose requests this object answers.
class EmulatedUsbDevice
{
public:
    struct Written
    {
        std::uint8_t endpoint;
        Bytes data;
    };

    EmulatedUsbDevice(UMockdevTestbed* testbed, std::uint16_t vendorId, std::uint16_t productId, int port);
    ~EmulatedUsbDevice();

    void plug();
    void unplug();

    /// Completes the next read of the endpoint with the data, or with a negative error number.
    void send(std::uint8_t endpoint, Bytes data, int status = 0);

    std::vector<Written> written() const;
    std::size_t waitingReads() const;
    /// The transfer type with which the endpoint was last used.
    int transferType(std::uint8_t endpoint) const;
    bool isClaimed() const;
    int haltsCleared() const;

private:
    struct Answer
    {
        Bytes data;
        int status;
    };

    static gboolean onRequest(UMockdevIoctlBase*, UMockdevIoctlClient* client, EmulatedUsbDevice* self);
    /// Each gives 0 or an error number.
    int serve(unsigned long request, UMockdevIoctlData* argument);
    int submit(UMockdevIoctlData* argument);
    int discard(UMockdevIoctlData* argument);
    int reap(UMockdevIoctlData* argument);
    void completeReads();

    UMockdevTestbed* const m_testbed;
    UMockdevIoctlBase* const m_handler;
    const std::uint16_t m_vendorId;
    const std::uint16_t m_productId;
    const int m_port;
    int m_address = 0;
    std::string m_node;
    std::string m_sysfsPath;

    mutable std::mutex m_mutex;
    bool m_plugged = false;
    bool m_claimed = false;
    int m_haltsCleared = 0;
    std::vector<Written> m_written;
    std::map<std::uint8_t, int> m_transferTypes;
    std::map<std::uint8_t, std::deque<Answer>> m_answers;
    std::vector<UMockdevIoctlData*> m_waiting; ///< Request blocks, each with a reference of ours.
    std::deque<UMockdevIoctlData*> m_completed;
};

} // namespace VqTolm::Testing
