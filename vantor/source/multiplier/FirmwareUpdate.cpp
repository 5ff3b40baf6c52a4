// COlOrvMultiplierBase: loading firmware or a boot loader into the multiplier.

#include "multiplier/COlOrvMultiplier.h"
#include "multiplier/Callback.h"
#include "multiplier/DeviceTable.h"
#include "multiplier/FirmwareFile.h"
#include "multiplier/MultiplierErrors.h"

#include <pirrel/Pirrel.h>
#include <umbrix/Umbrix.h>
#include <zelto/CBaseThread.h>

#include <QFile>

namespace VqTolm {

namespace {

constexpr std::uint32_t blockSize = 256;

struct BlockPayload
{
    std::uint32_t offset;
    std::uint32_t wholeBlocks;
    std::uint32_t index;
    std::uint32_t byteCount;
    char bytes[blockSize];
};
static_assert(sizeof(BlockPayload) == 272);

// The multiplier needs these pauses to get its flash memory ready and to write a block.
constexpr int preparationSeconds = 5;
constexpr unsigned microsecondsPerSecond = 1000000;
constexpr double secondsPerBlock = 0.2;

/// The daemon's progress bar and the window's, for as long as it lives.
class TransferProgress
{
public:
    explicit TransferProgress(const QString& title) : m_bar(Umbrix::createProgressBar(title, false)) { show(0); }

    ~TransferProgress()
    {
        report(complete);
        Umbrix::removeProgressBar(m_bar, false);
    }

    TransferProgress(const TransferProgress&) = delete;
    TransferProgress& operator=(const TransferProgress&) = delete;

    void show(double percent) { report(std::min(static_cast<int>(percent), complete - 1)); }

private:
    static constexpr int complete = OrvFunction::readFinished;

    void report(int percent)
    {
        Umbrix::updateProgressBar(m_bar, percent, false);
        // To the callback, 0 would mean an arrival.
        if (percent > 0)
            Callback::halCallback(deviceTable[0].info, {}, 0, percent);
    }

    const int m_bar;
};

bool sendMarker(IHwOrvIfc& link, std::uint16_t command)
{
    const std::uint32_t payload = 0;
    return link.sendCommand(command, &payload, nullptr, sizeof payload, false, 0) != OrvResult::transferFailed;
}

bool sendBlock(IHwOrvIfc& link, std::uint16_t command, std::string_view file, std::uint32_t index)
{
    BlockPayload payload{index * blockSize, static_cast<std::uint32_t>(file.size() / blockSize), index, 0, {}};
    payload.byteCount = static_cast<std::uint32_t>(file.copy(payload.bytes, blockSize, payload.offset));

    BlockPayload reply{};
    void* replyBuffer = &reply;
    return link.sendCommand(command, &payload, &replyBuffer, sizeof payload, true, 0) != OrvResult::transferFailed;
}

bool sendFile(IHwOrvIfc& link, const QString& title, bool start, std::uint16_t blockCommand, std::string_view file)
{
    TransferProgress progress(title);
    if (start && !sendMarker(link, OrvCommand::startTransfer))
        return false;
    for (int second = 0; second < preparationSeconds; ++second) {
        CBaseThreadOS::usleep(microsecondsPerSecond);
        progress.show(second);
    }

    // The last block holds the rest of the file, and is sent even when that is nothing.
    const auto wholeBlocks = static_cast<std::uint32_t>(file.size() / blockSize);
    const double percentPerBlock = 100.0 / (wholeBlocks + preparationSeconds);
    for (std::uint32_t index = 0; index <= wholeBlocks; ++index) {
        if (!sendBlock(link, blockCommand, file, index))
            return false;
        progress.show(preparationSeconds + (index + 1) * percentPerBlock);
        CBaseThreadOS::busyWaitSeconds(secondsPerBlock, CBaseThread::m_ProcessorClock);
    }
    return sendMarker(link, OrvCommand::endTransfer);
}

} // namespace

int COlOrvMultiplierBase::loadFirmwareFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return failUpdate("File open failed");

    const QByteArray content = file.read(file.size());
    const auto size = static_cast<std::uint32_t>(content.size());
    if (isIntactFirmwareFile(content, firmwareSignature, *m_orvIfc))
        return transferFirmware("ORV Firmware Update", true, OrvCommand::firmwareBlock, content.data(), size);
    if (isIntactFirmwareFile(content, bootloaderSignature, *m_orvIfc))
        return transferFirmware("ORV Bootloader Update", false, OrvCommand::bootloaderBlock, content.data(), size);
    return failUpdate("File check failed");
}

int COlOrvMultiplierBase::transferFirmware(const QString& title, bool start, std::uint16_t blockCommand,
                                           const char* data, std::uint32_t size)
{
    if (!sendFile(*m_orvIfc, title, start, blockCommand, {data, size}))
        return failUpdate("Transfer failed");
    Pirrel().signal(MultiplierError::firmwareUpdated, TavPathA);
    return 0;
}

int COlOrvMultiplierBase::failUpdate(const QString& reason)
{
    m_firmwareFailure = reason;
    Pirrel().signal(MultiplierError::firmwareUpdateFailed, TavPathA, reason);
    return updateFailed;
}

} // namespace VqTolm
