/*
 * Takes bit fields out of packed words and puts them back, and formats the packed date.
 */
#pragma once

#include <cstdint>
#include <string>

namespace VqTolm {

/// A run of bits inside a stored word.
struct BitField
{
    unsigned shift;
    unsigned width;

    // The width must stay below 32, since shifting by the full word size is undefined.
    constexpr std::uint32_t mask() const { return ((1u << width) - 1) << shift; }
    constexpr std::uint32_t of(std::uint32_t word) const { return (word & mask()) >> shift; }

    template <typename Word>
    constexpr Word replacedIn(Word word, std::uint32_t value) const
    {
        // The mask is applied after the shift, so an oversized value cannot spill into
        // neighbouring fields.
        return static_cast<Word>((word & ~mask()) | (value << shift & mask()));
    }
};

// 2019-03-10 is packed as 39 * 512 + 3 * 32 + 10 = 20074.
constexpr BitField dateDay{0, 5};
constexpr BitField dateMonth{5, 4};
constexpr BitField dateYear{9, 7};
constexpr unsigned firstYear = 1980;

/// A number that is wider than `width` stays whole.
inline std::string uintToZeroPaddedString(unsigned int value, unsigned int width)
{
    const std::string digits = std::to_string(value);
    // The comparison comes first because the unsigned difference would wrap for long numbers.
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

/// As 2019-03-10.
inline std::string dateText(std::uint16_t date)
{
    return std::to_string(firstYear + dateYear.of(date)) + '-' + uintToZeroPaddedString(dateMonth.of(date), 2) + '-' +
           uintToZeroPaddedString(dateDay.of(date), 2);
}

} // namespace VqTolm
