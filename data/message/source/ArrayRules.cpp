#include <message/ArrayRules.h>

#include <algorithm>
#include <climits>

namespace VqTolm::ArrayRules {

std::optional<Window> copied(int length, int start, int count)
{
    if (start < 0 || start >= length || count == 0 || count > length - start)
        return std::nullopt;
    return Window{start, count < 0 ? length - start : count};
}

std::optional<Window> spliced(int length, int otherLength, int start, int count)
{
    const Window window{std::max(start, 0), count < 0 ? otherLength : count};
    if (window.start > length || window.count == 0 || window.count > std::min(otherLength, INT_MAX - window.start))
        return std::nullopt;
    return window;
}

std::optional<Window> compared(int length, int count, bool hasData, int start)
{
    if (start < 0 && count != length)
        return std::nullopt;
    if (start < 0 && count == 0)
        return Window{0, 0};
    return hasData && count > 0 ? copied(length, std::max(start, 0), count) : std::nullopt;
}

std::optional<Window> compared(int length, int count, bool hasData, int start, int* error)
{
    if (start < 0 && count != length)
        return std::nullopt;
    if (start < 0 && count == 0)
        return Window{0, 0};
    const Window window{std::max(start, 0), count};
    const bool validArguments = hasData && count >= 0 && length >= 0;
    if (validArguments && count <= length - window.start)
        return window;
    if (error)
        *error = validArguments ? rangeError : argumentError;
    return std::nullopt;
}

} // namespace VqTolm::ArrayRules
