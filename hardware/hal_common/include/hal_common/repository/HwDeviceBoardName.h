#pragma once

#include <hal/HwEnumerations.h>

#include <QString>

namespace VqTolm {

struct HwDeviceBoardName
{
    HwEDeviceBoard value;
    QString name;        ///< As the identity block and service clients spell it.
    QString displayName; ///< Padded to 13 characters.
    QString fileWord;    ///< For file names and configuration keys.
};

/// The row at the board's number; the row "LAST" beyond the table.
HwDeviceBoardName deviceBoardName(HwEDeviceBoard board);

/// The first board of exactly this name, or HwEDeviceBoard::LAST.
HwEDeviceBoard lookupDeviceBoard(const QString& name);

} // namespace VqTolm
