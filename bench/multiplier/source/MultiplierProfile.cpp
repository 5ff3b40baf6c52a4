#include <bench/MultiplierProfile.h>

namespace VqTolm::Bench {

namespace {

constexpr double gigahertz = 1e9;
constexpr double highestLevel = 15.0;
constexpr double dropPerGigahertz = 0.1;
constexpr double controlRange = 30.0; ///< dB between the lowest and the highest setting.

std::vector<double> range(double first, double last, double step)
{
    std::vector<double> values;
    for (int i = 0; first + i * step <= last; ++i)
        values.push_back(first + i * step);
    return values;
}

MultiplierConfiguration configuration(int lowGigahertz, int highGigahertz, const std::string& controlLetter)
{
    const std::string band = std::to_string(highGigahertz);
    MultiplierConfiguration result;
    result.model = "ORV" + band;
    result.option = controlLetter.empty() ? "-" : band + controlLetter;
    result.partNumber = "4100." + band + "/02";
    result.productIndex = "01.02";
    result.productDate = "24-03-15";
    result.serialNumber = 100000 + highGigahertz;
    result.factor = 6;
    result.minOutputFrequency = lowGigahertz * gigahertz;
    result.maxOutputFrequency = highGigahertz * gigahertz;
    result.inputPower = 7.0;
    result.maxInputPower = 10.0;
    result.minOutputPower = -25.0;
    result.maxOutputPower = highestLevel;
    result.minSweepTime = 0.5;
    return result;
}

LevelTable levelTable(const MultiplierConfiguration& band, double frequencyStep, std::vector<double> settings)
{
    LevelTable table{range(band.minOutputFrequency, band.maxOutputFrequency, frequencyStep), std::move(settings), {}};
    for (const double frequency : table.frequencies) {
        const double top = highestLevel - dropPerGigahertz * (frequency - band.minOutputFrequency) / gigahertz;
        std::vector<float>& row = table.levels.emplace_back();
        for (const double setting : table.settings)
            row.push_back(static_cast<float>(top - controlRange * (1.0 - setting / table.settings.back())));
    }
    return table;
}

} // namespace

MultiplierProfile presetProfile(MultiplierPreset preset)
{
    MultiplierProfile profile;
    switch (preset) {
    case MultiplierPreset::fixedLevel:
        profile.configuration = configuration(50, 75, "");
        profile.maximumLevel = levelTable(*profile.configuration, gigahertz, {1.0});
        break;
    case MultiplierPreset::tuningScrew:
        profile.configuration = configuration(60, 90, "M");
        profile.tuningScrew = levelTable(*profile.configuration, gigahertz, range(0.0, 5.0, 0.5));
        break;
    case MultiplierPreset::tuningDac:
        profile.configuration = configuration(75, 110, "E");
        profile.tuningDac = levelTable(*profile.configuration, gigahertz / 2, range(0.0, 60000.0, 3000.0));
        break;
    case MultiplierPreset::wideBand:
        profile.configuration = configuration(110, 170, "M");
        profile.configuration->factor = 12;
        profile.tuningScrew = levelTable(*profile.configuration, gigahertz, range(0.0, 5.0, 0.5));
        break;
    case MultiplierPreset::unprogrammed: break;
    }
    return profile;
}

} // namespace VqTolm::Bench
