#pragma once

#include <cstdint>
#include <vector>

namespace VqTolm {

/// Checks a block that may begin at any byte of an area at a cost that does not depend on the size its header claims,
/// so that a scan through damage at every byte stays linear in the area. The verdict is the one that
/// isDatablockIntact() gives a copy of the same bytes. Made once for the area are the running sums of its 16-bit words
/// and its running CRC register, from which the sum and the CRC-32 of any window follow.
///
/// It refers to the area's bytes, which must outlive it.
class DatablockScan
{
public:
    DatablockScan(const std::uint8_t* bytes, std::uint32_t count);

    /// Whether the `length` bytes at `offset` pass the check of blocks of this id. They lie inside the area.
    bool isIntact(std::uint32_t id, std::uint32_t offset, std::uint32_t length) const;
    /// Whether they hold a block with a right CRC-32, or with the marker that an event counter keeps in its place: the
    /// check of second-edition blocks, whatever the id.
    bool carriesCrc(std::uint32_t offset, std::uint32_t length) const;

private:
    /// The CRC-32 of a block of `size` bytes at `offset`, over all of it but bytes 4 to 11.
    std::uint32_t crcOf(std::uint32_t offset, std::uint32_t size) const;

    const std::uint8_t* m_bytes;
    std::vector<std::uint16_t> m_wordSums; ///< [i]: the words at i - 2, i - 4, ... down to 0 or 1, added up
    std::vector<std::uint32_t> m_crcs;     ///< [i]: the CRC register after the first i bytes, begun at 0
};

} // namespace VqTolm
