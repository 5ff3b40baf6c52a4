#pragma once

#include <hal/IHwOrvIfc.h>

#include <QMetaType>
#include <QString>

#include <algorithm>
#include <atomic>

namespace VqTolm {

/// The range of the level setting, dBm.
constexpr double lowestLevel = -45.0;
constexpr double highestLevel = 20.0;

constexpr int highestDacCode = 65535;

/// Values of `SOlOrvInfo::levelControlType`, named by what the application does for them.
namespace LevelControlType {
constexpr int maximumLevel = SOlOrvInfo::withoutDac;
constexpr int tuningScrew = SOlOrvInfo::dacKindM;
constexpr int tuningDac = SOlOrvInfo::dacKindE;
} // namespace LevelControlType

enum class LimitStatus { lower = -2, within = 0, upper = 1 };

/// What is known of one multiplier and set for it. Only `busy` may be read outside the GUI thread.
struct DeviceRecord
{
    SOlOrvInfo info;
    QString generatorAddress;
    Qt::CheckState generatorControlState = Qt::Unchecked;
    Qt::CheckState remoteState = Qt::Unchecked;
    double outputFrequency = 0.0;    ///< Hz
    double level = 0.0;              ///< dBm
    double generatorBaseLevel = 0.0; ///< dBm, before the cable-loss correction
    double screwPosition = 0.0;      ///< mm
    int dac1 = 0;
    int dac2 = 0;
    double cableLoss = 0.0; ///< dB at 10 GHz
    bool rfOn = false;
    LimitStatus limitStatus = LimitStatus::within;
    std::atomic<bool> busy{false}; ///< A setting is on its way to the hardware.

    bool drivesGenerator() const { return generatorControlState == Qt::Checked; }
    bool allowsRemoteControl() const { return remoteState == Qt::Checked; }
    int levelControlType() const { return static_cast<int>(info.levelControlType); }
    double generatorFrequency() const { return outputFrequency / std::max(info.multiplier, 1); }
};

} // namespace VqTolm

Q_DECLARE_METATYPE(VqTolm::SOlOrvInfo)
