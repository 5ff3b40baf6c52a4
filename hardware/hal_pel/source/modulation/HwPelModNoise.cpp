#include "modulation/HwPelModNoise.h"

namespace VqTolm {

namespace {

constexpr std::uint16_t smallestDivider = 2;
constexpr std::uint16_t largestDivider = 256;
constexpr unsigned lowBitCount = 2;

} // namespace

int HwPelModNoise::setNgCntrl0(bool& a, bool& b, std::uint16_t& n, std::uint16_t& m)
{
    const int limited = limitTo(n, smallestDivider, largestDivider);
    if (limited)
        n = largestDivider;
    return limited | set(control0, flagA(a), flagB(b), divider(n), number(m));
}

int HwPelModNoise::getNgCoef(int& c, std::uint16_t& x)
{
    std::uint16_t high = 0;
    int result = get(coefficientLow, lowBits(c), extension(x));
    result |= read(coefficientHigh, high);
    c |= high << lowBitCount;
    return result;
}

int HwPelModNoise::setNgCoef(int& c, std::uint16_t& x)
{
    const int result = set(coefficientLow, lowBits(c), extension(x));
    return result | write(coefficientHigh, static_cast<std::uint32_t>(c) >> lowBitCount);
}

} // namespace VqTolm
