/*
 * Reads and writes 16-bit registers through a FIFO, each time after waiting for the right status
 * bits. The methods named Direct take no lock and expect the caller to hold it; their counterparts
 * lock for one call. One lock serves all channels and nests within a thread. A thread can also
 * keep it through a channel's eternal lock, which turns that channel's lockFifo() and unlockFifo()
 * into no-ops for this thread. Register reads and writes fail until the channel is marked as
 * booted.
 */
#include <hal_common/modulation/HwModFifoBase.h>

#include <common/Bytes.h>
#include <fennox/Debug.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/repository/HalErrors.h>

#include <cstdio>
#include <mutex>

namespace VqTolm {

namespace {

constexpr std::uint32_t statusEmpty = 1u << 8;
constexpr std::uint32_t statusFull = 1u << 9;
constexpr std::uint32_t statusReadPending = 1u << 10;
constexpr std::uint32_t statusReady = 1u << 11;

constexpr std::uint16_t lastSlot = 7;
constexpr std::uint32_t readRequestFirstSlot = 120;
constexpr double timeLimitSeconds = 0.01;

// Recursive, because a caller that holds the lock can still use the methods that take it
// themselves.
std::recursive_mutex fifoLock;
/// How often the calling thread holds `fifoLock`, so that a stray unlock cannot release another thread's hold.
thread_local unsigned heldLocks = 0;
/// The living channels plus the locks taken. Below 2 at an access, the only channel is not locked.
std::atomic<unsigned> fifoCount{0};

// Rounds up: 5 bytes make 3 words. The block calls then touch 6 bytes, so a buffer must have room
// for the even count.
constexpr std::uint32_t wordsIn(std::uint32_t bytes)
{
    return (bytes + 1) / 2;
}

} // namespace

HwModFifoDeadline::HwModFifoDeadline() : ProcessorDeadline(timeLimitSeconds) {}

HwModFifoBase::HwModFifoBase(std::uint16_t slot) : m_usSlot(slot)
{
    ++fifoCount;
}

HwModFifoBase::~HwModFifoBase()
{
    if (holdsEternalLock()) {
        // The owner is cleared first, because unlockFifo() does nothing while this thread counts
        // as holding the eternal lock.
        m_eternalLockOwner = std::thread::id();
        HwModFifoBase::unlockFifo();
    }
    --fifoCount;
}

bool HwModFifoBase::WriteDirect(std::uint8_t index, std::uint16_t data)
{
    return writeCommand(modFifoWriteWord(m_ulMode, m_usSlot, index, data));
}

bool HwModFifoBase::WriteDirectDelay(std::uint32_t count)
{
    return writeCommand(modFifoDelayWord(m_ulMode, count));
}

// With one argument this queues a delay, not data.
bool HwModFifoBase::Write(std::uint32_t count)
{
    const HwModFifoLock lock(*this);
    return WriteDirectDelay(count);
}

bool HwModFifoBase::Write(std::uint32_t address, std::uint16_t data)
{
    const HwModFifoLock lock(*this);
    return WriteDirect(modRegisterIndex(address), data);
}

bool HwModFifoBase::ReadDirect(std::uint8_t index, std::uint16_t* data)
{
    return readInternal(index, sizeof *data, data);
}

bool HwModFifoBase::Read(std::uint32_t address, std::uint16_t* data)
{
    const HwModFifoLock lock(*this);
    return ReadDirect(modRegisterIndex(address), data);
}

bool HwModFifoBase::ReadBlockDirect(std::uint8_t index, void* buffer, std::uint32_t bytes)
{
    const std::size_t size = 2 * std::size_t{wordsIn(bytes)};
    for (std::size_t offset = 0; offset < size; offset += 2) {
        // A read that fails at once leaves the cell as it was.
        auto word = readField<std::uint16_t>(buffer, size, offset);
        const bool succeeded = ReadDirect(index++, &word);
        // Stored even after a failure, so a word whose wait timed out is 0 or holds just its low
        // byte. Words read before it stay in the buffer.
        writeField(buffer, size, offset, word);
        if (!succeeded)
            return false;
    }
    return true;
}

bool HwModFifoBase::ReadBlock(std::uint32_t address, void* buffer, std::uint32_t bytes)
{
    const HwModFifoLock lock(*this);
    return ReadBlockDirect(modRegisterIndex(address), buffer, bytes);
}

bool HwModFifoBase::WriteBlockDirect(std::uint8_t index, const void* buffer, std::uint32_t bytes)
{
    const std::size_t size = 2 * std::size_t{wordsIn(bytes)};
    for (std::size_t offset = 0; offset < size; offset += 2) {
        // The index wraps from 255 to 0. Words written before a failure are not taken back.
        if (!WriteDirect(index++, readField<std::uint16_t>(buffer, size, offset)))
            return false;
    }
    return true;
}

bool HwModFifoBase::WriteBlock(std::uint32_t address, const void* buffer, std::uint32_t bytes)
{
    const HwModFifoLock lock(*this);
    return WriteBlockDirect(modRegisterIndex(address), buffer, bytes);
}

// A refused slot leaves both values as they were. Just the two low bits of the mode are kept, so 5
// becomes 1.
bool HwModFifoBase::selectSlot(std::uint16_t slot, std::uint8_t mode)
{
    if (slot > lastSlot)
        return false;
    m_usSlot = slot;
    m_ulMode = mode & 3;
    return true;
}

bool HwModFifoBase::isFifoEmpty()
{
    IHwHardwareAccess* window = hardwareAccess();
    // Without hardware access the FIFO counts as empty.
    return !window || (window->registerValue(m_ulRegStatus) & statusEmpty);
}

void HwModFifoBase::lockFifo()
{
    if (holdsEternalLock())
        return;
    fifoLock.lock();
    // Counted once the mutex is gained, so a thread that is still waiting for it does not hide a
    // missing lock from beginAccess().
    ++heldLocks;
    ++fifoCount;
}

void HwModFifoBase::unlockFifo()
{
    if (holdsEternalLock() || heldLocks == 0)
        return;
    --fifoCount;
    --heldLocks;
    fifoLock.unlock();
}

void HwModFifoBase::setEternalLock()
{
    std::puts("HwModFifoBase::setEternalLock");
    lockFifo();
    // Set after lockFifo(), which would otherwise return at once without the mutex. A second call
    // by the same thread adds no hold, so one unsetEternalLock() is enough.
    m_eternalLockOwner = std::this_thread::get_id();
    std::puts("OK");
}

void HwModFifoBase::unsetEternalLock()
{
    std::puts("HwModFifoBase::unsetEternalLock");
    if (holdsEternalLock()) {
        m_eternalLockOwner = std::thread::id();
        unlockFifo();
    }
    std::puts("OK");
}

bool HwModFifoBase::readInternal(std::uint8_t index, std::uint8_t width, std::uint16_t* data)
{
    IHwHardwareAccess* window = beginAccess();
    if (!window)
        return false;
    *data = 0;
    // No earlier read may be pending when the first request goes out. After that, just the ready
    // bit is awaited.
    if (!waitForStatus(*window, statusReady | statusReadPending))
        return false;
    for (unsigned byte = 0; byte < (width == 1 ? 1u : 2u); ++byte) {
        // Each byte has its own request number: slot 2, index 5, high byte gives (122 * 256 + 5) *
        // 2 + 1 = 62475. Slot 7 with index 255 ends at 65535, so the mask cuts nothing off for
        // slots up to 7.
        const std::uint32_t request = ((m_usSlot + readRequestFirstSlot) * 256 + index) * 2 + byte;
        window->writeReg(m_ulRegReadRequest, request & 0xFFFF);
        if (!waitForStatus(*window, statusReady))
            return false;
        *data |= static_cast<std::uint16_t>((window->registerValue(m_ulRegReadData) & 0xFF) << 8 * byte);
    }
    return true;
}

IHwHardwareAccess* HwModFifoBase::beginAccess()
{
    IHwHardwareAccess* window = m_boBooted ? hardwareAccess() : nullptr;
    // One living channel and one lock make 2. With two channels alive the count cannot show a
    // missing lock. The access goes on after the message.
    if (window && fifoCount < 2)
        tellMissingLock();
    return window;
}

bool HwModFifoBase::writeCommand(std::uint32_t word)
{
    IHwHardwareAccess* window = beginAccess();
    if (!window || !waitForStatus(*window, statusReady | statusFull))
        return false;
    window->writeReg(m_ulRegWrite, word);
    return true;
}

/// Waits until the ready bit is the only one set among those of `mask`.
bool HwModFifoBase::waitForStatus(IHwHardwareAccess& window, std::uint32_t mask)
{
    const HwModFifoDeadline deadline;
    // The clock is read before the status, so a thread that was held up still looks once more.
    for (bool late = false; !late;) {
        late = deadline.passed();
        if ((window.registerValue(m_ulRegStatus) & mask) == statusReady)
            return true;
    }
    m_ulError = HalError::timeout;
    return false;
}

void HwModFifoBase::tellMissingLock()
{
    Debug::debugMessageBox("Using FIFO",
                           "<h3 align=\"center\">Fifo not locked</h3><h2 align=\"center\">Dear Programmer<br>"
                           "You should always lock the FIFO<br>before reading or writing.</h2>",
                           true, 3, 17, 0, 0);
}

} // namespace VqTolm
