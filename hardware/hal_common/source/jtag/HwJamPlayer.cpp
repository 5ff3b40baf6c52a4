/*
 * Carries out the JTAG requests that the byte-code player makes while it runs a file. A scan is
 * either clocked bit by bit in direct mode or packed into 32-bit words for the controller's FIFO.
 * Sending words marks the object as being in FIFO mode; single cycles, delays and the end of a run
 * first drain the FIFO and switch back. A failed write or a FIFO that does not drain sets a
 * lost-cycles flag, which stays set for the caller to check after the run.
 */
#include <hal_common/jtag/HwJamPlayer.h>

#include <common/Text.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/jtag/HwJtagInterface.h>
#include <sostra/Sostra.h>
#include <zelto/CBaseThread.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace VqTolm {

namespace {

using StartState = Platform::JtagPort::StartState;

// Each FIFO word carries 16 clocks, with TDI in the lower half and TMS in the upper half, the
// earliest clock lowest. A capture holds the TDO bits of 32 clocks and so belongs to two words.
constexpr std::size_t cyclesPerWord = 16;
constexpr std::size_t tmsShift = 16;
constexpr std::size_t cyclesPerCapture = 32;
constexpr std::size_t wordsPerCapture = cyclesPerCapture / cyclesPerWord;
constexpr std::size_t tracedBytesPerLine = 64;

/// Where the captures of a chain outside the serial-bus slots are asked for.
constexpr HwEJtagDevice boardGroup{3};

// Rounds up: 35 clocks in groups of 16 need 3 words, and a count of 0 needs none.
constexpr std::size_t groupsOf(std::size_t size, std::size_t count)
{
    return (count + size - 1) / size;
}

bool isKnown(StartState start)
{
    return start == StartState::Idle || start == StartState::PauseData || start == StartState::PauseInstruction;
}

bool bitOf(const std::uint8_t* bytes, std::size_t index)
{
    return bytes[index / 8] >> index % 8 & 1;
}

void storeBit(std::uint8_t* bytes, std::size_t index, bool value)
{
    const unsigned mask = 1u << index % 8;
    bytes[index / 8] = static_cast<std::uint8_t>(value ? bytes[index / 8] | mask : bytes[index / 8] & ~mask);
}

} // namespace

HwJamPlayer::HwJamPlayer(HwEJtagDevice device, bool deviceGroupFlag)
    : m_device(device), m_deviceGroupFlag(deviceGroupFlag)
{
    if (IHwRepository* repository = Sostra::getHalPointer(0)) {
        m_controller = repository->getJtagController(0);
        m_simulation = repository->isSimulation();
    }
}

Platform::ByteCodeOutcome HwJamPlayer::run(std::string_view file, const char* action, bool slow)
{
    // Held until the player is back in direct mode, so that others who take the lock cannot mix
    // their cycles into the run. Without a controller there is nothing to lock.
    std::optional<HwJtagLock> lock;
    if (m_controller)
        lock.emplace(*m_controller);
    m_slow = slow;
    const Platform::ByteCodeOutcome outcome = Platform::byteCodePlayer()->run(file, action, *this);
    returnToDirectMode();
    return outcome;
}

std::uint32_t HwJamPlayer::jbi_jtag_io(int tms, int tdi, int readTdo)
{
    returnToDirectMode();
    return m_controller ? m_controller->jbi_jtag_io(tms, tdi, readTdo, m_device) : 0;
}

bool HwJamPlayer::scanData(StartState start, std::size_t bitCount, const std::uint8_t* tdi, std::uint8_t* tdo)
{
    tracePrintf(*this, HwProtocolTypeJamPlayer, HwProtocolLevelInfo, "jbi_jtag_drscan(): jam player is doing drscan!");
    traceData(bitCount, tdi);
    // TMS levels are taken from the lowest bit up. From Idle, 1, 0, 0 leads to Shift-DR; from a
    // pause state, 1, 1, 1, 0, 0 goes there through Exit2, Update and Select-DR.
    const Preamble preamble = start == StartState::Idle ? Preamble{0b001, 3} : Preamble{0b00111, 5};
    return isKnown(start) && play({preamble, bitCount, tdi, tdo});
}

bool HwJamPlayer::scanInstruction(StartState start, std::size_t bitCount, const std::uint8_t* tdi, std::uint8_t* tdo)
{
    tracePrintf(*this, HwProtocolTypeJamPlayer, HwProtocolLevelInfo, "jbi_jtag_irscan(): jam player is doing irscan!");
    // With an unknown start state the bits are still clocked, without any steps ahead of them, but
    // the scan counts as failed. scanData() clocks nothing in that case.
    if (!isKnown(start)) {
        play({{0, 0}, bitCount, tdi, tdo});
        return false;
    }
    const Preamble preamble = start == StartState::Idle ? Preamble{0b0011, 4} : Preamble{0b001111, 6};
    return play({preamble, bitCount, tdi, tdo});
}

void HwJamPlayer::delay(std::chrono::microseconds time)
{
    returnToDirectMode();
    CBaseThread::busyWaitSecondsHard(std::chrono::duration<double>(time).count());
}

void HwJamPlayer::message(const std::string& text)
{
    tracePrintf(*this, HwProtocolTypeJtag, HwProtocolLevelInfo, "jbi_message(): %s", text.c_str());
}

bool HwJamPlayer::play(const Scan& scan)
{
    if (!m_controller)
        return false;
    if (!m_slow)
        return sendThroughFifo(scan);
    clockDirectly(scan);
    return true;
}

void HwJamPlayer::clockDirectly(const Scan& scan)
{
    for (unsigned step = 0; step < scan.preamble.length; ++step)
        cycle(scan.preamble.tms >> step & 1, false, false);
    for (std::size_t bit = 0; bit < scan.bitCount; ++bit) {
        // TMS rises with the last bit, which is shifted as the chain leaves the shift state for
        // Exit1. The single cycle after the loop then moves it to the pause state.
        const bool tdo = cycle(bit == scan.bitCount - 1, bitOf(scan.tdi, bit), scan.tdo != nullptr);
        if (scan.tdo)
            storeBit(scan.tdo, bit, tdo);
    }
    cycle(false, false, false);
}

bool HwJamPlayer::sendThroughFifo(const Scan& scan)
{
    std::vector<std::uint32_t> words(groupsOf(cyclesPerWord, scan.preamble.length + scan.bitCount));
    // The longest preamble has 6 steps, so it fits in the first word. There is no word at all when
    // an unknown start state meets a scan of no bits.
    if (!words.empty())
        words.front() = scan.preamble.tms << tmsShift;
    for (std::size_t bit = 0; bit < scan.bitCount; ++bit) {
        const std::size_t clock = scan.preamble.length + bit;
        const std::uint32_t tms = bit == scan.bitCount - 1;
        const std::uint32_t tdi = bitOf(scan.tdi, bit);
        // After a preamble of 3, bit 13 falls on clock 16: word 1, with TDI in bit 0 and TMS in
        // bit 16.
        words[clock / cyclesPerWord] |= (tms << tmsShift | tdi) << clock % cyclesPerWord;
    }

    // The last word may end on the last bit, so one more takes the chain to its pause state.
    constexpr std::uint32_t pause = 0;
    return (scan.tdo ? sendAndCapture(words, scan) : send(words.data(), words.size())) && send(&pause, 1);
}

bool HwJamPlayer::sendAndCapture(const std::vector<std::uint32_t>& words, const Scan& scan)
{
    std::vector<std::uint32_t> captures;
    for (std::size_t first = 0; first < words.size(); first += wordsPerCapture) {
        const std::size_t count = std::min(wordsPerCapture, words.size() - first);
        if (!send(&words[first], count))
            return false;
        // The register fills from its top.
        const std::uint32_t capture = m_controller->readJtagTdo(m_deviceGroupFlag ? HwEJtagDevice::Slot0 : boardGroup);
        // An odd last word brings just 16 clocks, which sit in the upper half and have to be moved
        // down.
        captures.push_back(count == wordsPerCapture ? capture : capture >> cyclesPerWord);
    }

    // A spare entry lets the 64-bit window below reach one capture further even at the end.
    captures.push_back(0);
    for (std::size_t byte = 0; byte < groupsOf(8, scan.bitCount); ++byte) {
        // TDO bits begin after the preamble, so a byte can straddle two captures: with 3 steps,
        // byte 3 covers clocks 27 to 34. The last byte is written whole, even if fewer of its bits
        // belong to the scan.
        const std::size_t clock = scan.preamble.length + 8 * byte;
        const std::size_t index = clock / cyclesPerCapture;
        const std::uint64_t window = std::uint64_t{captures[index + 1]} << cyclesPerCapture | captures[index];
        scan.tdo[byte] = static_cast<std::uint8_t>(window >> clock % cyclesPerCapture);
    }
    return true;
}

bool HwJamPlayer::send(const std::uint32_t* words, std::size_t count)
{
    const auto bytes = static_cast<std::uint32_t>(count * sizeof(*words));
    // Set before the write, so that a failed one is also followed by draining and the switch back.
    m_inFifoMode = true;
    const bool sent = m_controller->writeDataViaJtagControllerMode(words, bytes, m_device);
    m_lostCycles |= !sent;
    return sent;
}

/// Single cycles reach the chain only in direct mode. Neither they, nor a delay, nor the reset that follows a run may
/// overtake a scan that is still in the FIFO.
void HwJamPlayer::returnToDirectMode()
{
    // The flag is set only in send(), which play() reaches only with a controller, so the pointer
    // needs no check below.
    if (!std::exchange(m_inFifoMode, false))
        return;
    m_controller->pollFifoEmpty();
    m_lostCycles |= !m_simulation && !m_controller->isFifoEmpty();
    m_controller->setDirectMode(HwESwitchMode::On);
}

void HwJamPlayer::traceData(std::size_t bitCount, const std::uint8_t* tdi) const
{
    if (!chkdbg(HwProtocolTypeJamPlayer, HwProtocolLevelInfo))
        return;
    dbgout("jbi_jtag_drscan(): TDI data is:");
    const std::size_t byteCount = groupsOf(8, bitCount);
    for (std::size_t first = 0; first < byteCount; first += tracedBytesPerLine) {
        std::string line = "jbi_jtag_drscan(): ";
        for (std::size_t byte = first; byte < std::min(byteCount, first + tracedBytesPerLine); ++byte)
            line += formatText("%x ", tdi[byte]);
        dbgout(QString::fromStdString(line));
    }
}

} // namespace VqTolm
