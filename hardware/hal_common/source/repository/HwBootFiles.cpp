/*
 * Builds the texts that lead to an FPGA's configuration file: the property key of a chosen file,
 * the beginning of candidate file names and the folder holding them. The constructor fixes board,
 * device and three identity numbers; choice and choose derive the same key from them and so meet
 * at the same property.
 */
#include <hal_common/repository/HwBootFiles.h>

#include <hal_common/repository/HwDeviceBoardName.h>
#include <sostra/HwNameTables.h>
#include <taliq/TAVProperties.h>

#include <QDir>

namespace VqTolm {

namespace {

constexpr const char* section = "ConfigFiles";

} // namespace

// Identity {1, 2, 15} ends the key in "_01_02_15_ConfigFile". Two digits are a minimum, so 100
// would take three.
QString fpgaConfigKey(const QString& boardWord, const QString& fpgaName, const std::uint32_t* identity)
{
    return boardWord + "_" + fpgaName +
           QString::asprintf("_%02u_%02u_%02u_ConfigFile", identity[0], identity[1], identity[2]);
}

// Copies three numbers from identity, which must point to at least that many; bootDevice must be a
// valid index of BootDeviceName.
HwBootFiles::HwBootFiles(HwEDeviceBoard board, int bootDevice, const std::uint32_t* identity)
    : m_boardName(deviceBoardName(board).name), m_boardWord(deviceBoardName(board).fileWord),
      m_deviceName(BootDeviceName[bootDevice]), m_identity{identity[0], identity[1], identity[2]}
{}

QString HwBootFiles::standardFolder()
{
    return TAVProperties::getConfigFilesPath() + "BootFiles/";
}

QString HwBootFiles::choice() const
{
    return TAVProperties::getStringProperty(section, fpgaConfigKey(m_boardWord, m_deviceName, m_identity), noChoice, 1);
}

void HwBootFiles::choose(const QString& path, int flags) const
{
    TAVProperties::setStringProperty(section, fpgaConfigKey(m_boardWord, m_deviceName, m_identity), path, flags);
}

// With identity {1, 2, 15}, count 2 and width 2 the result ends in "_01_02"; count 0 leaves just
// the two words. More than 3 would read past the identity.
QString HwBootFiles::stem(int count, int width) const
{
    QString text = m_boardWord + "_" + m_deviceName;
    for (int index = 0; index < count; ++index)
        text += QString::asprintf("_%0*u", width, m_identity[index]);
    return text;
}

// Returns bare file names without the folder. An empty extension admits any ending, and wildcards
// inside beginning keep their meaning.
QStringList HwBootFiles::list(const QString& folder, const QString& beginning, const QString& extension)
{
    return QDir(folder).entryList({beginning + (extension.isEmpty() ? "*" : "*." + extension)}, QDir::Files,
                                  QDir::Name);
}

QString HwBootFiles::missingFileTrace(const QString& file) const
{
    return "determineHardwareConfiguration(): Could not find fpga configuration file " + file + " for FPGA " +
           m_deviceName + " on device board " + m_boardName + "!";
}

} // namespace VqTolm
