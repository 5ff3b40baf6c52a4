/*
 * Converts text unit by unit between bytes and 16-bit units, without decoding UTF-8, and parses
 * numbers and digit patterns.
 */
#include <morrin/WideText.h>

#include <algorithm>
#include <limits>

namespace VqTarvik {

WideText widen(std::string_view text)
{
    WideText wide(text.size(), u'\0');
    // Bytes are sign-extended: 0xE9 becomes 0xFFE9, which narrow cuts back to 0xE9.
    std::transform(text.begin(), text.end(), wide.begin(),
                   [](char byte) { return static_cast<char16_t>(static_cast<signed char>(byte)); });
    return wide;
}

std::string narrow(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), [](char16_t unit) { return static_cast<char>(unit); });
    return bytes;
}

SLeadingNumber leadingNumber(std::u16string_view text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // Capping here keeps value * 10 within 64 bits for a long digit string, and still lies outside
    // the result's range so that overflow is noticed.
    constexpr std::int64_t beyondRange = std::int64_t{1} << 32;

    std::size_t position = std::min(text.find_first_not_of(u" \t\n\v\f\r"), text.size());
    const bool hasSign = position < text.size() && (text[position] == u'-' || text[position] == u'+');
    const bool negative = hasSign && text[position] == u'-';
    if (hasSign)
        ++position;

    const std::size_t firstDigit = position;
    std::int64_t value = 0;
    for (; position < text.size() && isDigit(text[position]); ++position)
        value = std::min(value * 10 + (text[position] - u'0'), beyondRange);
    // Reached by empty text and by a sign alone as well.
    if (position == firstDigit)
        return {};

    if (negative)
        value = -value;
    const std::int64_t limited = std::clamp<std::int64_t>(value, Limits::min(), Limits::max());
    // -3000000000 gives -2147483648, position 11 and the overflow flag.
    return {static_cast<std::int32_t>(limited), position, limited != value};
}

bool matchesDigitPattern(std::u16string_view text, std::string_view pattern)
{
    // The four-iterator form of equal also demands equal lengths.
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), [](char16_t unit, char wanted) {
        return wanted == 'd' ? isDigit(unit) : unit == static_cast<unsigned char>(wanted);
    });
}

bool isDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

} // namespace VqTarvik
