#include "usb/OrvChannel.h"

#include "usb/CUsbIo.h"
#include "usb/OrvPackets.h"

#include <hal/IHwOrvIfc.h>

namespace VqTolm {

namespace {

using namespace std::chrono_literals;

/// A dead multiplier must not cost the full time limit at each of the many reads of a connection.
constexpr auto silentTimeLimit = 200ms;

/// Keeps a device that never stops talking from holding the caller.
constexpr int mostRepliesDropped = 1024;

/// The marker is an EEPROM read, recognised by the count in its reply. Datablocks have even sizes, so the marker's is
/// odd, and it changes so that an earlier marker's late reply does not pass either.
std::uint32_t markerLength(unsigned markerCount)
{
    return OrvPackets::eepromBlockSize - 1 - 2 * (markerCount % 100);
}

} // namespace

bool OrvChannel::send(const Bytes& request)
{
    const std::lock_guard lock(m_mutex);
    dropWaitingReplies();
    return write(request, OrvPackets::isAnswered(request));
}

std::optional<Bytes> OrvChannel::exchange(const Bytes& request)
{
    const std::lock_guard lock(m_mutex);
    dropWaitingReplies();
    const bool inStep = m_owedReplies == 0 || getBackInStep();

    // Out of step the request still goes out, since it may be the one that turns the level down.
    if (!write(request, true) || !inStep)
        return std::nullopt;
    return read(timeLimit, OrvPackets::replySize);
}

bool OrvChannel::post(const Bytes& request)
{
    const std::lock_guard lock(m_mutex);
    return write(request, OrvPackets::isAnswered(request));
}

std::optional<Bytes> OrvChannel::receive(std::size_t size)
{
    const std::lock_guard lock(m_mutex);
    return read(timeLimit, size);
}

void OrvChannel::reset()
{
    const std::lock_guard lock(m_mutex);
    m_owedReplies = 0;
    m_silent = false;
}

bool OrvChannel::write(const Bytes& request, bool answered)
{
    const Platform::UsbTransfer transfer =
        m_device.writeOut(request.data(), request.size(), m_silent ? silentTimeLimit : timeLimit);

    // A request that ran out of time may have arrived all the same.
    if (answered && (transfer || transfer.status == Platform::UsbTransfer::timedOut))
        ++m_owedReplies;
    return transfer && transfer.size == request.size();
}

std::optional<Bytes> OrvChannel::read(std::chrono::milliseconds limit, std::size_t size)
{
    Bytes reply(size);
    const Platform::UsbTransfer transfer = m_device.readIn(reply.data(), reply.size(), limit);
    if (!transfer)
        return std::nullopt;
    if (m_owedReplies > 0)
        --m_owedReplies;
    m_silent = false;
    reply.resize(transfer.size);
    return reply;
}

void OrvChannel::dropWaitingReplies()
{
    for (int dropped = 0; dropped < mostRepliesDropped && read(0ms, OrvPackets::replySize);)
        ++dropped;
}

bool OrvChannel::getBackInStep()
{
    const std::uint32_t length = markerLength(m_markerCount++);
    if (write(OrvPackets::eepromRequest(OrvCommand::readEepromFirstArea, 0, 0, 0, length), true)) {
        for (int dropped = 0; dropped < mostRepliesDropped; ++dropped) {
            const std::optional<Bytes> reply = read(m_silent ? silentTimeLimit : timeLimit, OrvPackets::replySize);
            if (!reply)
                break;
            if (m_owedReplies == 0 || readField<std::uint32_t>(*reply, OrvPackets::eepromCountOffset) == length) {
                m_owedReplies = 0;
                return true;
            }
        }
    }
    m_silent = true;
    return false;
}

} // namespace VqTolm
