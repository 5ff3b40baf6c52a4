#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

/// What a model's EEPROM configuration file says about one block.
struct HwSDataBlockCfg
{
    QString instrumentName = QStringLiteral("none");
    QString deviceName = QStringLiteral("none");
    std::uint32_t sectorNumber = 0;
    std::uint32_t blockId = 0;
    QString blockString = QStringLiteral("none");  ///< the symbolic name
    QString remoteString = QStringLiteral("none"); ///< the name that a remote client uses
};

} // namespace VqTolm
