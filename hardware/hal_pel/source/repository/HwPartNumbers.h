#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

/// The part number of a board, by its inventory kind and its generation: the first identity number, counted from 1.
/// 0 for a kind that has none.
std::uint32_t knownPartNumber(std::uint32_t kind, std::uint32_t generation);

/// As on the board's label: "5100.1102".
QString dottedPartNumber(std::uint32_t partNumber);

} // namespace VqTolm
