#pragma once

#include <common/Bytes.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VqTolm::Bench {

/// The configuration block of a multiplier. Frequencies are in Hz, levels in dBm.
struct MultiplierConfiguration
{
    std::string model;
    std::string option;
    std::string partNumber;
    std::string productIndex;
    std::string productDate;
    std::int32_t serialNumber = 0;
    std::int32_t factor = 0;
    double minOutputFrequency = 0.0;
    double maxOutputFrequency = 0.0;
    double inputPower = 0.0;
    double maxInputPower = 0.0;
    double minOutputPower = 0.0;
    double maxOutputPower = 0.0;
    double minSweepTime = 0.0;
};

/// Output levels over the output frequency and the setting of the level control.
struct LevelTable
{
    std::vector<double> frequencies;        ///< Hz
    std::vector<double> settings;           ///< Screw positions or DAC codes; the maximum-level table has one, 1.
    std::vector<std::vector<float>> levels; ///< dBm, by frequency and then by setting.
};

/// What a multiplier is when it leaves the factory. What is absent here is absent from its EEPROM.
struct MultiplierProfile
{
    std::string identityName = "ORV";
    std::optional<MultiplierConfiguration> configuration;
    std::optional<LevelTable> maximumLevel;
    std::optional<LevelTable> tuningScrew;
    std::optional<LevelTable> tuningDac;
    std::uint32_t firmwareVersion = 0x0003'0012; ///< The major version is the high half: 3.18.
    std::uint32_t bootloaderVersion = 0x0001'0004;
    std::uint32_t switchPosition = 1;
};

/// The programmed presets multiply by 6 and are driven with 7 dBm (10 dBm at most). Their highest output level is
/// 15 dBm at the lowest frequency and falls by 0.1 dB per GHz.
enum class MultiplierPreset {
    fixedLevel,  ///< "ORV75", 50 to 75 GHz, always at the highest level.
    tuningScrew, ///< "ORV-90M", 60 to 90 GHz. Positions 0 to 5 in halves: the highest level at 5, 6 dB per unit.
    tuningDac,   ///< "ORV-110E", 75 to 110 GHz. Codes 0 to 60000: the highest level at 60000, 2000 codes per dB.
                 ///< Its table is long enough for the host to show progress while reading it.
    wideBand,    ///< "ORV-170M", 110 to 170 GHz, multiplies by 12. Otherwise like `tuningScrew`.
    unprogrammed ///< Nothing but the identity block.
};

MultiplierProfile presetProfile(MultiplierPreset preset);

/// The datablocks of the profile and the end marker, as they lie in the EEPROM from address 0.
Bytes eepromImage(const MultiplierProfile& profile);

} // namespace VqTolm::Bench
