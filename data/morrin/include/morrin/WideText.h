#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VqTarvik {

/// Text of 16-bit code units on every platform: the units are written to files and enter their checksums.
using WideText = std::u16string;

/// One code unit per byte, sign-extended: byte E9 becomes FFE9. Stored footprints depend on that.
WideText widen(std::string_view text);

/// The low 8 bits of every code unit; undoes widen().
std::string narrow(std::u16string_view text);

/// The decimal number at the start of a text, after white space and an optional sign.
struct SLeadingNumber
{
    std::int32_t value = 0; ///< 0 without digits; the nearer limit when out of range
    std::size_t length = 0; ///< code units taken; 0 without digits
    bool outOfRange = false;
};

SLeadingNumber leadingNumber(std::u16string_view text);

/// True when the text has a decimal digit for every 'd' of the pattern, and the pattern's other characters as they are.
bool matchesDigitPattern(std::u16string_view text, std::string_view pattern);

bool isDigit(char16_t unit);

} // namespace VqTarvik
