#pragma once

#include <hal_common/modulation/PelModTypes.h>

#include <array>
#include <limits>

// The descriptors by which the blocks of the modulation board say where a setting lies.

namespace VqTolm {

/// A 16-bit register.
struct ModRegister
{
    std::uint32_t address = 0; ///< in bytes
    bool throughStore = false;
};

/// A register that is reached through the shadow registers.
constexpr ModRegister storedRegister(std::uint32_t address)
{
    return {address, true};
}

/// Brings the value into the range, and tells when it had to. NaN becomes the minimum.
template <typename Value>
constexpr int limitTo(Value& value, Value minimum, Value maximum)
{
    if (value >= minimum && value <= maximum)
        return 0;
    value = value > maximum ? maximum : minimum;
    return PelModResult::limited;
}

/// Clears the bits outside the mask, and tells when there were any.
template <typename Flags>
constexpr int limitToBits(Flags& flags, std::uint32_t mask)
{
    const Flags given = flags;
    flags = static_cast<Flags>(static_cast<std::uint32_t>(flags) & mask);
    return flags == given ? 0 : PelModResult::limited;
}

template <typename Value>
struct BoundModField;

/// Some bits of a register. A setter first limits its argument and then cuts it to the field, so a limit that does
/// not fit wraps around. Getters never extend a sign, unless the argument is as wide as the field.
struct ModField
{
    unsigned shift = 0;
    std::uint32_t mask = 0xFFFF; ///< before the shift
    std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t maximum = std::numeric_limits<std::int64_t>::max();

    static constexpr ModField bits(unsigned high, unsigned low) { return {low, (2u << (high - low)) - 1}; }
    static constexpr ModField bit(unsigned position) { return bits(position, position); }
    static constexpr ModField inPlace(std::uint32_t mask) { return {0, mask}; }

    constexpr ModField upTo(std::int64_t highest) const { return within(minimum, highest); }
    constexpr ModField within(std::int64_t lowest, std::int64_t highest) const
    {
        return {shift, mask, lowest, highest};
    }

    /// Joins the field with an accessor's argument.
    template <typename Value>
    constexpr BoundModField<Value> operator()(Value& value) const
    {
        return {*this, value};
    }
};

template <typename Value>
struct BoundModField
{
    ModField field;
    Value& value;

    void takeFrom(std::uint16_t word) const { value = static_cast<Value>(word >> field.shift & field.mask); }
    std::uint32_t placed() const { return (static_cast<std::uint32_t>(value) & field.mask) << field.shift; }

    int limit() const
    {
        auto number = static_cast<std::int64_t>(value);
        const int result = limitTo(number, field.minimum, field.maximum);
        value = static_cast<Value>(number);
        return result;
    }
};

/// A number that is spread over several registers, in the order of their accesses.
struct ModNumber
{
    /// The low `width` bits of the register are the number's bits from `shift` on.
    struct Piece
    {
        std::uint32_t address = 0;
        unsigned shift = 0;
        unsigned width = 0; ///< 0 in a piece that is not used

        constexpr std::uint32_t mask() const { return (1u << width) - 1; }
    };

    std::array<Piece, 4> pieces;

    constexpr ModNumber(Piece first, Piece second, Piece third = {0, 0, 0}, Piece fourth = {0, 0, 0})
        : pieces{first, second, third, fourth}
    {}

    constexpr ModNumber reversed() const { return {pieces[3], pieces[2], pieces[1], pieces[0]}; }

    /// For the addresses of a block that exists more than once.
    constexpr ModNumber at(std::uint32_t base) const
    {
        ModNumber moved = *this;
        for (Piece& piece : moved.pieces)
            piece.address += base;
        return moved;
    }
};

} // namespace VqTolm
