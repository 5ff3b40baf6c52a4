#pragma once

#include <hal/HwEnumerations.h>

#include <QStringList>

// How the files that configure a board's FPGAs are named, and how the choice of one is remembered.

namespace VqTolm {

/// Indices into BootDeviceName.
namespace BootDevice {

constexpr int interfaceFpga = 43;
constexpr int modulationFpga = 44;
constexpr int serialIoFpga = 45;

} // namespace BootDevice

/// The key in the section "ConfigFiles". `identity` points to three numbers.
QString fpgaConfigKey(const QString& boardWord, const QString& fpgaName, const std::uint32_t* identity);

/// The files for one boot device of one board. They are named "board_device_", the identity numbers and an extension.
class HwBootFiles
{
public:
    /// The value of a key for which no file has been chosen.
    static constexpr const char* noChoice = "none";

    HwBootFiles(HwEDeviceBoard board, int bootDevice, const std::uint32_t* identity);

    /// Ends with a separator.
    static QString standardFolder();

    QString choice() const;
    void choose(const QString& path, int flags) const;

    /// "board_device" and the first `count` identity numbers, each behind a "_" and padded with zeros to `width`.
    QString stem(int count, int width) const;
    /// The names in the folder that begin like this, sorted. Without an extension any will do.
    static QStringList list(const QString& folder, const QString& beginning, const QString& extension);

    const QString& boardName() const { return m_boardName; }
    const QString& deviceName() const { return m_deviceName; }
    /// The trace that goes with the page about a missing file.
    QString missingFileTrace(const QString& file) const;

private:
    const QString m_boardName;
    const QString m_boardWord;
    const QString m_deviceName;
    const std::uint32_t m_identity[3];
};

} // namespace VqTolm
