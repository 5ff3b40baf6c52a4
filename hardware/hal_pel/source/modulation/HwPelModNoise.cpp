#include "modulation/HwPelModNoise.h"

namespace VqTolm {

namespace {

constexpr std::uint16_t smallestDivider = 2;
constexpr std::uint16_t largestDivider = 256;
constexpr unsigned lowBitCount = 2;

} // namespace

int HwPelModNoise::setNgCntrl0(bool& flagA, bool& flagB, std::uint16_t& divider, std::uint16_t& number)
{
    const int limited = limitTo(divider, smallestDivider, largestDivider);
    if (limited)
        divider = largestDivider;
    return limited | set(control0, bitA(flagA), bitB(flagB), dividerField(divider), numberField(number));
}

int HwPelModNoise::getNgCoef(int& coefficient, std::uint16_t& extension)
{
    std::uint16_t high = 0;
    int result = get(coefficientLow, lowBits(coefficient), extensionField(extension));
    result |= read(coefficientHigh, high);
    coefficient |= high << lowBitCount;
    return result;
}

int HwPelModNoise::setNgCoef(int& coefficient, std::uint16_t& extension)
{
    const int result = set(coefficientLow, lowBits(coefficient), extensionField(extension));
    return result | write(coefficientHigh, static_cast<std::uint32_t>(coefficient) >> lowBitCount);
}

} // namespace VqTolm
