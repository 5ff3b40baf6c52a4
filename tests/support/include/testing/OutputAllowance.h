#pragma once

#include <cstddef>
#include <string>

namespace VqTolm::Testing {

/// What a text that is printed of that many bytes of images may write: a megabyte and 100 bytes for each byte, and the
/// line that says it stopped there.
constexpr std::size_t pageAllowance(std::size_t imageBytes)
{
    constexpr std::size_t stopLine = 100;
    return (std::size_t{1} << 20) + 100 * imageBytes + stopLine;
}

/// The line with which such a text ends where it would have passed its allowance.
inline std::string budgetStop(std::size_t imageBytes)
{
    return "# Stopped here: " + std::to_string(imageBytes) + " bytes may print no more than " +
           std::to_string((std::size_t{1} << 20) + 100 * imageBytes) + " bytes of text";
}

} // namespace VqTolm::Testing
