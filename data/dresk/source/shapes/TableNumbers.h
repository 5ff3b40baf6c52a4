#pragma once

#include <dresk/shapes/HwTableDatablock.h>

#include <common/Bytes.h>
#include <common/Numbers.h>

namespace VqTolm {

/// Calls `action` with a zero of the type.
template <typename Action>
auto withType(TableNumber type, Action action)
{
    switch (type) {
    case TableNumber::Int8: return action(std::int8_t());
    case TableNumber::UInt8: return action(std::uint8_t());
    case TableNumber::Int16: return action(std::int16_t());
    case TableNumber::UInt16: return action(std::uint16_t());
    case TableNumber::Int32: return action(std::int32_t());
    case TableNumber::UInt32: return action(std::uint32_t());
    case TableNumber::Float: return action(float());
    case TableNumber::Double: break;
    }
    return action(double());
}

/// Integers are truncated towards zero.
template <typename T>
T narrowTo(double value)
{
    if constexpr (std::is_integral_v<T>)
        return toInteger<T>(value);
    else
        return static_cast<T>(value);
}

/// Stores the cell with that number, counted row by row. Cells behind the table are dropped.
inline void writeCell(Bytes& image, const TableLayout& layout, std::size_t cell, double value)
{
    if (cell < std::size_t(layout.rows) * layout.columns) {
        withType(layout.stored,
                 [&](auto zero) { writeField(image, layout.cellOffset(0, cell), narrowTo<decltype(zero)>(value)); });
    }
}

} // namespace VqTolm
