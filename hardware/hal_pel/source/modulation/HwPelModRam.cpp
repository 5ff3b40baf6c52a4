#include "modulation/HwPelModRam.h"

namespace VqTolm {

namespace {

// Each of the two registers of a write carries half of the word and half of the address.
constexpr unsigned dataHalfBits = 9;
constexpr unsigned addressHalfBits = 5;
constexpr ModField dataHalf = ModField::bits(8, 0);
constexpr ModField addressHalf = ModField::bits(15, 11);

constexpr std::uint32_t readPhases[] = {0x8000, 0x4000, 0};
constexpr std::uint32_t readAddressBits = 0x03FF;
constexpr std::uint32_t readEchoBits = 0x3C00;

} // namespace

int HwPelModRam::writeRam(std::uint16_t address, std::uint32_t data, ModRegister first)
{
    const int result = set(first, dataHalf(data), addressHalf(address));
    data >>= dataHalfBits;
    address >>= addressHalfBits;
    return result | set(ModRegister{first.address + 2}, dataHalf(data), addressHalf(address));
}

int HwPelModRam::readRam(std::uint16_t address, ModRegister port)
{
    int result = 0;
    std::uint16_t answer = 0;
    for (const std::uint32_t phase : readPhases) {
        result |= write(port, (answer & readEchoBits) | (address & readAddressBits) | phase);
        result |= read(port, answer);
    }
    return result;
}

} // namespace VqTolm
