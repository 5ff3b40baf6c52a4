#include "modulation/HwPelModPath.h"

#include <common/Numbers.h>

namespace VqTolm {

namespace {

constexpr double offsetFullScale = 32767.0;
constexpr double stepsPerClock = 512.0;
constexpr int levelFullScale = 131072;
constexpr int fullPercent = 100;

} // namespace

int HwPelModPath::getDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3,
                              DRI_INSEL_ENUM& input4, DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6)
{
    return get(inputSelectLow, firstInput(input1), secondInput(input2), thirdInput(input3)) |
           get(inputSelectHigh, firstInput(input4), secondInput(input5), thirdInput(input6));
}

int HwPelModPath::setDriInsel(DRI_INSEL_ENUM& input1, DRI_INSEL_ENUM& input2, DRI_INSEL_ENUM& input3,
                              DRI_INSEL_ENUM& input4, DRI_INSEL_ENUM& input5, DRI_INSEL_ENUM& input6)
{
    const int result = set(inputSelectLow, firstInput(input1), secondInput(input2), thirdInput(input3));
    return result | set(inputSelectHigh, firstInput(input4), secondInput(input5), thirdInput(input6));
}

int HwPelModPath::setDccOffset(float& fraction)
{
    return write(couplingOffset, toWrappedInteger<std::uint16_t>(std::floor(fraction * offsetFullScale)));
}

int HwPelModPath::getRfgFreq_rf(double& hertz)
{
    const int result = get(rfFrequency, rfFrequencySteps(hertz));
    hertz = hertz * clockHertz / stepsPerClock;
    return result;
}

int HwPelModPath::setRfgFreq_rf(double& hertz)
{
    const int limited = limitTo(hertz, 0.0, clockHertz);
    int steps = toInteger<int>(hertz * stepsPerClock / clockHertz);
    return limited | set(rfFrequency, rfFrequencySteps(steps));
}

int HwPelModPath::getLevel(const ModNumber& source, double& level)
{
    const int result = getWhole(source, level);
    level /= double{levelFullScale} * fullPercent;
    return result;
}

int HwPelModPath::getLevel(const ModNumber& source, float& level)
{
    double exact = 0.0;
    const int result = getLevel(source, exact);
    level = static_cast<float>(exact);
    return result;
}

int HwPelModPath::setLevel(const ModNumber& target, double& percent)
{
    const int limited = limitTo<double>(percent, 0, fullPercent);
    return limited | write(target, toInteger<std::uint32_t>(percent * levelFullScale / fullPercent));
}

int HwPelModPath::setLevel(const ModNumber& target, float& percent)
{
    // In single precision, whose rounding decides the last bit.
    const int limited = limitTo<float>(percent, 0, fullPercent);
    return limited | write(target, toInteger<std::uint32_t>(percent * levelFullScale / fullPercent));
}

int HwPelModPath::setKeyingAmplitude(ModRegister target, short& amplitude)
{
    const bool negative = amplitude < 0;
    if (negative)
        amplitude = -1;
    return (negative ? PelModResult::limited : 0) | set(target, keyingLevel(amplitude));
}

} // namespace VqTolm
