#pragma once

#include <bench/MultiplierProfile.h>
#include <common/Bytes.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VqTolm::Bench {

class UsbSocketDevice;

struct DacValues
{
    std::uint32_t dac1 = 0;
    std::uint32_t dac2 = 0;

    bool operator==(const DacValues& other) const { return dac1 == other.dac1 && dac2 == other.dac2; }
};

struct FirmwareBlock
{
    bool bootloader = false;
    std::uint32_t offset = 0;
    std::uint32_t wholeBlocks = 0;
    std::uint32_t index = 0;
    Bytes data; ///< As many bytes as the block says it holds.
};

enum class MultiplierFault {
    none,
    silent,        ///< Takes requests and does not answer.
    lateReplies,   ///< Holds its replies back; they come in front of the first reply after the fault has ended.
    unplug,        ///< Is pulled out in place of answering. This fault strikes once.
    overstateCount ///< EEPROM replies claim far more data than they carry.
};

/// A multiplier behind a virtual USB socket. The host finds it when VANTOR_USB is `usbSetting()`.
/// It answers on a thread of its own; everything but plugging and unplugging may be done from any thread.
class VirtualMultiplier
{
public:
    /// The multiplier starts unplugged.
    VirtualMultiplier(std::string socketPath, const MultiplierProfile& profile);
    VirtualMultiplier(std::string socketPath, MultiplierPreset preset);
    ~VirtualMultiplier();

    std::string usbSetting() const;

    /// Throws std::system_error when the socket cannot be made.
    void plug();
    void unplug();
    bool isPlugged() const;
    bool hasHost() const;

    void setProfile(const MultiplierProfile& profile);
    /// The rest of each area reads as erased. The second area is the first one unless it is given.
    void setEeprom(Bytes firstArea);
    void setEeprom(Bytes firstArea, Bytes secondArea);
    /// Also tells the host through the interrupt pipe.
    void setSwitchPosition(std::uint32_t position);
    void sendInterrupt();
    /// The fault begins once `goodRequests` further requests have been served.
    void setFault(MultiplierFault fault, std::size_t goodRequests = 0);

    /// Every request received, whole, in order.
    std::vector<Bytes> requests() const;
    std::vector<Bytes> requests(std::uint16_t command) const;
    std::vector<DacValues> dacValues() const;
    std::vector<FirmwareBlock> firmwareBlocks() const;
    /// The data of the firmware blocks, joined: the file that was sent.
    Bytes firmwareFile() const;
    void clearRecords();

private:
    void serve(const Bytes& request);
    Bytes replyTo(const Bytes& request, bool overstateCount) const;

    mutable std::mutex m_mutex;
    Bytes m_firstArea;
    Bytes m_secondArea;
    std::uint32_t m_firmwareVersion = 0;
    std::uint32_t m_bootloaderVersion = 0;
    std::uint32_t m_switchPosition = 0;
    MultiplierFault m_fault = MultiplierFault::none;
    std::size_t m_goodRequests = 0;
    std::vector<Bytes> m_heldReplies;
    std::vector<Bytes> m_requests;
    std::unique_ptr<UsbSocketDevice> m_socket; ///< Last, so that its thread ends before the state above goes.
};

} // namespace VqTolm::Bench
