#pragma once

#include <optional>

/// Which elements an operation on an array covers. These rules are the same for bits and for whole elements.
namespace VqTolm::ArrayRules {

struct Window
{
    int start;
    int count;
};

/// The codes that the static isEqual() operations report.
constexpr int differenceError = 0;
constexpr int rangeError = 3;
constexpr int argumentError = 7;

/// What getDataCopy(start, count) takes from an array of that length.
std::optional<Window> copied(int length, int start, int count);

/// Where replace(other, start, count) writes. It may reach beyond `length`.
std::optional<Window> spliced(int length, int otherLength, int start, int count);

/// The elements that isEqual(count, data, start) looks at; none when the answer is false without looking.
std::optional<Window> compared(int length, int count, bool hasData, int start);

/// The same for the static form, where `count` elements are sought among `length`. `error` may be null.
std::optional<Window> compared(int length, int count, bool hasData, int start, int* error);

/// The element of the other array that replace(pos, sub, other) reads.
constexpr int sourceIndex(int pos, int otherLength)
{
    return pos < otherLength ? pos : 0;
}

} // namespace VqTolm::ArrayRules
