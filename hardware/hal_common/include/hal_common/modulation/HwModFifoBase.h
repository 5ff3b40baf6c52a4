#pragma once

#include <hal_common/board/ProcessorDeadline.h>
#include <hal_common/modulation/IHwModFifoBase.h>
#include <sostra/HwHalObject.h>

#include <atomic>
#include <thread>

namespace VqTolm {

class IHwHardwareAccess;

/// The FIFO's protocol. A model's class says where the registers are.
class HwModFifoBase : public IHwModFifoBase, public HwHalObject
{
public:
    explicit HwModFifoBase(std::uint16_t slot);
    ~HwModFifoBase() override;

    bool WriteDirect(std::uint8_t index, std::uint16_t data) override;
    bool WriteDirectDelay(std::uint32_t count) override;
    bool Write(std::uint32_t count) override;
    bool Write(std::uint32_t address, std::uint16_t data) override;
    bool ReadDirect(std::uint8_t index, std::uint16_t* data) override;
    bool Read(std::uint32_t address, std::uint16_t* data) override;
    bool ReadBlockDirect(std::uint8_t index, void* buffer, std::uint32_t bytes) override;
    bool ReadBlock(std::uint32_t address, void* buffer, std::uint32_t bytes) override;
    bool WriteBlockDirect(std::uint8_t index, const void* buffer, std::uint32_t bytes) override;
    bool WriteBlock(std::uint32_t address, const void* buffer, std::uint32_t bytes) override;

    bool selectSlot(std::uint16_t slot, std::uint8_t mode) override;
    bool isBooted() override { return m_boBooted; }
    bool isFifoEmpty() override;
    int getError() override { return m_ulError; }

    void lockFifo() override;
    void unlockFifo() override;
    void setEternalLock() override;
    void unsetEternalLock() override;

protected:
    /// The window that holds the FIFO's registers; null while there is none.
    virtual IHwHardwareAccess* hardwareAccess() const { return nullptr; }

    /// A `width` of 1 reads only the low byte.
    bool readInternal(std::uint8_t index, std::uint8_t width, std::uint16_t* data);

    static inline std::atomic<bool> m_boBooted{false};

    std::uint32_t m_ulRegStatus = 0;
    std::uint32_t m_ulRegWrite = 0;
    std::uint32_t m_ulRegReadRequest = 0;
    std::uint32_t m_ulRegReadData = 0;

private:
    /// Null when the board cannot be reached.
    IHwHardwareAccess* beginAccess();
    bool writeCommand(std::uint32_t word);
    bool waitForStatus(IHwHardwareAccess& window, std::uint32_t mask);
    bool holdsEternalLock() const { return m_eternalLockOwner == std::this_thread::get_id(); }
    static void tellMissingLock();

    std::atomic<int> m_ulError{0};
    std::uint16_t m_usSlot;
    std::uint32_t m_ulMode = 0;
    std::atomic<std::thread::id> m_eternalLockOwner{std::thread::id()};
};

/// Ends the waits for the FIFO, 10 ms after it was made.
class HwModFifoDeadline : public ProcessorDeadline
{
public:
    HwModFifoDeadline();
};

} // namespace VqTolm
