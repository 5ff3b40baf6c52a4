#include "usb/HwORVAccess.h"

#include "usb/OrvPackets.h"

#include <umbrix/Umbrix.h>

#include <QString>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr std::uint32_t mostBlocksWithoutProgress = 20;

/// Copies up to `wanted` bytes from `offset` on, as far as the reply reaches, and gives their number.
std::size_t copyFromReply(const Bytes& reply, std::size_t offset, std::size_t wanted, std::uint8_t* target)
{
    if (reply.size() <= offset)
        return 0;
    const std::size_t count = std::min(wanted, reply.size() - offset);
    std::copy_n(reply.data() + offset, count, target);
    return count;
}

} // namespace

int HwORVAccess::readUsb(void* buffer, std::size_t size, unsigned device)
{
    if (device >= deviceCount || !m_devices[device].hasInPipe())
        return 1;
    if (device != currentIndex)
        return m_devices[device].readIn(buffer, size, OrvChannel::timeLimit) ? 1 : 0;
    const std::optional<Bytes> reply = m_channel.receive(size);
    if (!reply)
        return 0;
    std::copy(reply->begin(), reply->end(), static_cast<std::uint8_t*>(buffer));
    return 1;
}

int HwORVAccess::writeUsb(const void* data, std::size_t size, unsigned device)
{
    if (device >= deviceCount || !m_devices[device].hasOutPipe())
        return -1;
    if (device != currentIndex)
        return m_devices[device].writeOut(data, size, OrvChannel::timeLimit) ? 1 : 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return m_channel.post(Bytes(bytes, bytes + size)) ? 1 : 0;
}

std::uint32_t HwORVAccess::sendCommand(std::uint16_t command, const void* in, void** out, int size, bool readBack,
                                       unsigned device)
{
    const int largestSize = readBack ? OrvPackets::replySize - OrvPackets::dataOffset : UINT16_MAX;
    if (size < 0 || size > largestSize || device >= deviceCount)
        return OrvResult::transferFailed;

    const Bytes request = OrvPackets::commandRequest(command, in, static_cast<std::uint16_t>(size));
    if (!readBack)
        return m_channel.send(request) ? OrvResult::sent : OrvResult::transferFailed;

    // Not before the request is built: callers use one buffer for both directions.
    auto* data = static_cast<std::uint8_t*>(out ? *out : nullptr);
    if (data)
        std::fill_n(data, size, 0);

    // Every request goes to the one device that is ever open, but a reply is looked for at the index given.
    if (device != currentIndex) {
        m_channel.send(request);
        return OrvResult::transferFailed;
    }
    const std::optional<Bytes> reply = m_channel.exchange(request);
    if (!reply || reply->size() < OrvPackets::dataOffset)
        return OrvResult::transferFailed;
    if (data)
        copyFromReply(*reply, OrvPackets::dataOffset, static_cast<std::size_t>(size), data);
    return readField<std::uint32_t>(*reply, OrvPackets::resultOffset);
}

std::uint32_t HwORVAccess::readEeprom(std::uint32_t address, std::uint8_t* buffer, std::uint32_t size,
                                      std::uint16_t command)
{
    std::fill_n(buffer, size, 0);
    const std::uint32_t wholeBlocks = size / OrvPackets::eepromBlockSize;
    const bool showProgress = wholeBlocks > mostBlocksWithoutProgress;
    int progressBar = -1;
    double percentage = 0.0;
    if (showProgress) {
        progressBar = Umbrix::createProgressBar("Connecting Multiplier ORV", false);
        Umbrix::updateProgressBar(progressBar, 0, false);
        notify(OrvFunction::readStarted);
    }

    std::uint32_t result = OrvResult::eepromRead;
    for (std::uint32_t received = 0, block = 0; received < size; ++block) {
        const std::uint32_t missing = size - received;
        const std::optional<Bytes> reply = m_channel.exchange(OrvPackets::eepromRequest(
            command, address + received, wholeBlocks, block, std::min(missing, OrvPackets::eepromBlockSize)));
        if (!reply) {
            result = OrvResult::transferFailed;
            break;
        }
        const std::uint32_t claimed = readField<std::uint32_t>(*reply, OrvPackets::eepromCountOffset);
        const std::size_t count =
            copyFromReply(*reply, OrvPackets::eepromDataOffset, std::min(claimed, missing), buffer + received);
        if (count == 0)
            break;
        received += static_cast<std::uint32_t>(count);

        if (showProgress) {
            // A last, partial block would take the sum past the end.
            percentage = std::min(percentage + 100.0 / wholeBlocks, 100.0);
            const int wholePercentage = static_cast<int>(percentage);
            Umbrix::updateProgressBar(progressBar, wholePercentage, false);
            if (wholePercentage > 0)
                notify(wholePercentage);
        }
    }

    if (showProgress) {
        Umbrix::updateProgressBar(progressBar, 100, false);
        Umbrix::removeProgressBar(progressBar, false);
        notify(OrvFunction::readFinished);
    }
    return result;
}

} // namespace VqTolm
