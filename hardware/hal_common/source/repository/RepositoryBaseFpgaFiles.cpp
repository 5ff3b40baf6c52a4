#include <hal_common/repository/HwRepositoryBase.h>

#include <hal_common/repository/HalMessageBox.h>
#include <hal_common/repository/HwBootFiles.h>

#include <QFile>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr const char* missingFile = "DOES_NOT_EXIST";

struct Range
{
    int first;
    int last;

    constexpr bool contains(int number) const { return number >= first && number <= last; }
};

struct FpgaBoard
{
    Range boardSlots;
    const char* word;
};

constexpr FpgaBoard fpgaBoards[] = {{{4, 7}, "synex"},   {{8, 11}, "iqop3"},   {{24, 25}, "dacboard"},
                                    {{27, 27}, "bbins"}, {{28, 31}, "unicod"}, {{32, 35}, "fader"},
                                    {{36, 36}, "dacif"}};

constexpr std::uint32_t familiesWithBootFolder[] = {0x80, 0x400, 0x2000, 0x20000, 0x80000, 0x100000};

constexpr Range passiveParallelDevices{48, 65};
constexpr int unrecordedDevices[] = {56, 65};
constexpr Range bitstreamDevices{74, 79};

constexpr int bitstreamBoardSlots[] = {177, 185, 186, 187, 188, 260, 263};
constexpr int passiveParallelBoardSlots[] = {179, 182};

template <typename T, std::size_t size>
bool isOneOf(T value, const T (&values)[size])
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

} // namespace

QString HwRepositoryBase::getFpgaConfigFileName(int slot, const QString& fpgaName)
{
    for (const FpgaBoard& board : fpgaBoards) {
        if (board.boardSlots.contains(slot) && isBoardPresent(slot))
            return fpgaConfigKey(board.word, fpgaName, m_boardRecords[slot].identity);
    }
    return {};
}

QString HwRepositoryBase::getBoardString(int slot)
{
    if (isOneOf(slot, bitstreamBoardSlots))
        return m_bitFileName;
    return isOneOf(slot, passiveParallelBoardSlots) ? m_fppFileName : QString();
}

void HwRepositoryBase::findFpgaConfigFile(HwEDeviceBoard board, int bootDevice, const std::uint32_t* identity)
{
    const HwBootFiles files(board, bootDevice, identity);
    QString path = files.choice();
    if (path == HwBootFiles::noChoice)
        path = chooseClosestBootFile(files, bootDevice);
    else if (!QFile::exists(path))
        path = missingFile;

    if (passiveParallelDevices.contains(bootDevice) && !isOneOf(bootDevice, unrecordedDevices))
        m_fppFileName = path;
    else if (bitstreamDevices.contains(bootDevice))
        m_bitFileName = path;
}

/// The file for the board's own revision, or else the one for the latest revision before it.
QString HwRepositoryBase::chooseClosestBootFile(const HwBootFiles& files, int bootDevice)
{
    const QString folder = isOneOf(getDeviceFamily(), familiesWithBootFolder) ? HwBootFiles::standardFolder() : "";
    const bool isPassiveParallel = passiveParallelDevices.contains(bootDevice);
    const QString extension = isPassiveParallel ? "fpp" : bitstreamDevices.contains(bootDevice) ? "bit" : "";
    const QString name = files.stem(3, 2) + "." + extension;

    const QStringList names = HwBootFiles::list(folder, files.stem(isPassiveParallel ? 0 : 1, 2) + "_", extension);
    if (names.isEmpty()) {
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelCritical))
            dbgout(files.missingFileTrace(name));
        showCriticalPage("Initialisation", QString("<h4 align=\"left\">FPGA configuration file missing!</h4>"
                                                   "<h4 align=\"left\">File: %1 </h4>"
                                                   "<h4 align=\"left\">Path: %2 </h4>"
                                                   "<h4 align=\"left\">FPGA: %3 </h4>"
                                                   "<h4 align=\"left\">Device Board: %4 </h4>")
                                               .arg(name, folder, files.deviceName(), files.boardName()));
        return missingFile;
    }
    const auto firstLater = std::upper_bound(names.begin(), names.end(), name);
    QString path = firstLater == names.begin() ? missingFile : folder + *std::prev(firstLater);
    files.choose(path, 0);
    return path;
}

} // namespace VqTolm
