#pragma once

namespace VqTolm {

/// Registers, memory blocks and trace lines of a board window go in 32-bit words.
constexpr unsigned wordBytes = 4;

} // namespace VqTolm
