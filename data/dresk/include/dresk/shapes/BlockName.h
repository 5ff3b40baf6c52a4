#pragma once

#include <cstdint>
#include <string>

namespace VqTolm {

/// The name under which a block is dumped.
struct BlockName
{
    /// A question mark stands for the letter of the RF path.
    const char* pattern;
    /// With 0 ids the name is fixed. Otherwise it belongs to these ids, path A first, and any other id has no name.
    std::uint16_t firstId = 0;
    unsigned idCount = 0;
    /// An enlarged block also knows the same paths of the block that it succeeds.
    const BlockName* predecessor = nullptr;

    std::string forId(unsigned id) const;
};

} // namespace VqTolm
