#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace VqTolm {

/// Truncates towards zero like a cast, but is defined for every value: NaN gives 0, and a value outside the type's
/// range gives the nearer limit.
template <typename Integer>
Integer toInteger(double value)
{
    static_assert(std::is_integral_v<Integer>);
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

/// Truncates towards zero and keeps the low bits, for register fields and stored words that wrap around.
template <typename Integer>
Integer toWrappedInteger(double value)
{
    return static_cast<Integer>(toInteger<std::int64_t>(value));
}

/// For a 64-bit field filled from a real number: a negative value wraps around like toWrappedInteger(), and any other
/// is limited like toInteger(), so that an unsigned field keeps the values above the signed range.
template <typename Integer>
Integer toStoredInteger(double value)
{
    return value < 0 ? toWrappedInteger<Integer>(value) : toInteger<Integer>(value);
}

} // namespace VqTolm
