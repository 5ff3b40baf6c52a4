/*
 * Declares the serial-bus master together with the state of its lock. The public calls take
 * lengths in bytes, whereas the private Transfer describes one bus operation in words. The lock
 * combines a recursive mutex with an owner, a depth and a saved interrupt mask, and these have to
 * change together.
 */
#pragma once

#include <hal_common/board/HwSerialBusBase.h>

#include <mutex>
#include <optional>
#include <thread>

namespace VqTolm {

class IHwHardwareAccess;

/// The serial-bus master on the interface board. Every transfer holds the bus.
class HwSerialBusPEL : public HwSerialBusBase
{
public:
    HwSerialBusPEL(IHwRepository* repository, HwESerialBus bus);
    ~HwSerialBusPEL() override;

    int writeEeprom(HwESerialBusDevice device, const std::uint16_t* data, unsigned byteCount,
                    HwESerialBusSubDevice subDevice) override;
    int readEeprom(HwESerialBusDevice device, std::uint16_t* received, unsigned byteCount, const std::uint8_t* transmit,
                   HwESerialBusSubDevice subDevice) override;
    int readFromSerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, std::uint16_t* received,
                          unsigned byteCount, const std::uint16_t* transmit) override;
    int readInterruptRegister(HwESerialBusDevice device, unsigned* value, std::uint8_t registerNumber) override;
    int write2SerialBus(HwESerialBusDevice device, HwESerialBusSubAddr subAddress) override;
    int writeInterruptMaskRegister(HwESerialBusDevice device, std::uint8_t mask) override;
    int writeSerialBusDevice(HwESerialBusDevice device, HwESerialBusSubAddr subAddress, const std::uint16_t* data,
                             unsigned byteCount) override;
    int writeBlock(const STRUCT_LISTMODE_ENTRY* entries, unsigned count);

    void pollSerialBusReady() override;
    unsigned readSerialBusStatusReg() override;
    void pollSerialFifoHalf() override;
    void resetSerialBus();
    bool isTransmitFifoEmpty();

    /// While a list runs, the outermost lock also masks the board's interrupts, which would step the list.
    void lockSerialBus() override;
    void unlockSerialBus() override;
    void setEternalLock() override;
    void unsetEternalLock() override;

    using HwSerialBusBase::lockSerialBus;
    using HwSerialBusBase::resetSerialBus;
    using HwSerialBusBase::unlockSerialBus;
    using HwSerialBusBase::writeBlock;

private:
    enum class WordOrder { LsbFirst, MsbFirst };

    // The defaults describe a write without a receive buffer, so a read has to set both request
    // and received.
    struct Transfer
    {
        HwESerialBusDevice device;
        HwESerialBusSubAddr subAddress;
        WordOrder order;
        unsigned wordCount;
        const void* transmit; ///< Null sends zeros.
        HwESerialBusRequest request = HwESerialBusRequest::Write;
        std::uint16_t* received = nullptr;
    };

    // Null without a repository or while the board has no window, so test it before each use.
    IHwHardwareAccess* hardwareAccess() const;
    bool fitsReceiveFifo(unsigned byteCount, const char* complaint) const;
    bool fitsTransmitFifo(unsigned byteCount, const char* operation) const;
    // Takes its own copy of the transfer, so changes made to it do not reach the caller.
    int runOnEeprom(Transfer transfer, HwESerialBusSubDevice subDevice);
    int run(const Transfer& transfer);
    std::uint32_t withUsableClock(std::uint32_t commandWord, const Transfer& transfer) const;
    void receive(IHwHardwareAccess& window, const Transfer& transfer);
    bool waitForTransmitRoom(unsigned wordCount);
    template <typename Condition>
    bool pollStatus(const char* operation, const char* complaint, Condition condition);

    // May be null; the constructor tests it before asking for the simulation mode.
    IHwRepository* m_repository;
    // Read once in the constructor, so a later change of the repository's mode does not reach this
    // object.
    bool m_simulated;
    // Recursive, so that a thread that already holds the bus can lock it again without blocking
    // itself.
    std::recursive_mutex m_mutex;
    // The default id stands for no thread and so never equals that of a running one. It is atomic
    // because a thread can compare it with its own id without holding the lock, as the destructor
    // does.
    std::atomic<std::thread::id> m_lockOwner{std::thread::id()};
    // Only the owner of the lock touches these.
    unsigned m_lockDepth = 0;
    bool m_eternalLock = false;
    // Empty means that no mask is saved, which a plain number could not tell apart from a saved
    // mask of 0.
    std::optional<std::uint32_t> m_savedInterruptMask;
};

} // namespace VqTolm
