#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace VqTolm {

/// The indices of the two identifiers that enclose a value.
struct CalibBracket
{
    std::uint32_t lo = 0;
    std::uint32_t hi = 0;
};

/// Brackets `x` in ascending identifiers. Both indices are the same on an identifier, where the first of two equal
/// ones counts, and outside the list, where the nearer end does. False when there is no identifier.
template <typename Id>
bool findRowIdx(const std::vector<Id>& ids, Id x, CalibBracket& found)
{
    if (ids.empty())
        return false;
    const auto last = static_cast<std::uint32_t>(ids.size() - 1);
    const auto at = [&found](std::uint32_t index) {
        found = {index, index};
        return true;
    };
    if (last == 0 || x <= ids.front())
        return at(0);
    if (x > ids[last] || (x == ids[last] && ids[last - 1] != x))
        return at(last);

    found = {0, last};
    for (;;) {
        const std::uint32_t mid = found.lo + (found.hi - found.lo) / 2;
        if (ids[mid] == x)
            return at(mid > 0 && ids[mid - 1] == x ? mid - 1 : mid);
        if (x > ids[mid] && mid != found.lo)
            found.lo = mid;
        else if (x < ids[mid] && mid != found.hi)
            found.hi = mid;
        else
            return true;
    }
}

/// The line through (x0, y0) and (x1, y1) at `x`, exact at both ends.
inline double interpolateLinear(double x, double x0, double x1, double y0, double y1, bool noClamp)
{
    if (!noClamp)
        x = std::min(std::max(x, x0), x1);
    if (x == x0)
        return y0;
    if (x == x1)
        return y1;
    return x0 == x1 ? y0 : y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

/// A column's value at `x`, between the bracketed rows; 0 when the column does not reach them.
template <typename Id, typename Value>
double interpolateColumn(const std::vector<Id>& ids, const std::vector<Value>& values, CalibBracket rows, Id x,
                         bool noClamp)
{
    if (rows.hi >= values.size())
        return 0;
    return interpolateLinear(x, ids[rows.lo], ids[rows.hi], values[rows.lo], values[rows.hi], noClamp);
}

} // namespace VqTolm
