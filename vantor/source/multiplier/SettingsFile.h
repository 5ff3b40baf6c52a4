#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace VqTolm {

struct StoredMultiplier
{
    QString model;
    QString serialNumber;
    QString generatorAddress;
    double outputFrequency = 0.0; ///< Hz
    double level = 0.0;           ///< dBm
    double cableLoss = 0.0;       ///< dB at 10 GHz
};

/// The content of ORVsettings.xml.
struct StoredSettings
{
    std::vector<StoredMultiplier> multipliers;
    std::optional<int> port;
};

/// Restoring takes an attribute for what its position says. Only what also has the right name is written back.
enum class AttributeMatch { byPosition, byPositionAndName };

/// The path of a file in the application's data folder, which is created if need be.
QString applicationDataFile(const QString& name);

/// A missing file is empty, and a malformed one ends at the fault.
StoredSettings readSettingsFile(AttributeMatch match);
/// Replaces the file as a whole, or else leaves it as it was.
void writeSettingsFile(const StoredSettings& settings);

} // namespace VqTolm
