#pragma once

#include <hal/IHwOrvIfc.h>

#include <cstdint>
#include <string>

namespace VqTolm {

/// The values of the multiplier's configuration block, starting as those of a multiplier that has none.
struct OrvConfiguration
{
    std::string model = "ORV_XXX";
    std::string option = "-";
    std::string partNumber = "000/000";
    std::string productIndex = "00.00";
    std::string productDate = "00-00-00";
    int serialNumber = 0;
    int multiplier = 25;
    double minOutputFrequency = 0.0; ///< Hz
    double maxOutputFrequency = 550e9;
    double inputPower = 0.0; ///< dBm
    double maxInputPower = 1.0;
    double minOutputPower = -25.0;
    double maxOutputPower = -5.0;
    double minSweepTime = 0.8;

    /// Whether the generator's frequencies and levels can be worked out from it.
    bool isUsable() const;
};

/// Describes a connected multiplier, asking it for its versions and, where that matters, its switch position.
/// Texts that are too long for their fields are cut.
SOlOrvInfo describeMultiplier(const OrvConfiguration& configuration, IHwOrvIfc& multiplier);

} // namespace VqTolm
