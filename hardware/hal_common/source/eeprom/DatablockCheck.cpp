/*
 * Picks the check for a datablock from its id and applies it. An end marker is compared with a
 * newly made HwDatablockEnd, ids in the old-style table get the 16-bit checksum, ids accepted
 * unchecked need only a large enough size, and the rest need a right CRC-32. DatablockScan asks
 * the same two id questions for raw bytes and must reach the same verdict, so a change in the
 * order or kind of tests here has to be made there too.
 */
#include "eeprom/DatablockCheck.h"

#include <dresk/HwDatablockEnd.h>

#include <algorithm>
#include <bitset>
#include <iterator>

namespace VqTolm {

namespace {

struct IdRange
{
    std::uint32_t first;
    // An entry with one number covers just that id: {100} gives first = last = 100, while {2, 10}
    // covers 2 to 10, both ends included.
    std::uint32_t last = first;
};

/// The old-style blocks, which have only the 16-bit checksum.
// clang-format off
constexpr IdRange oldStyleIds[] = {
    {2, 10}, {100}, {110}, {120}, {200, 209}, {299}, {300}, {10000, 10003}, {10040}, {10300, 10316}, {10500, 10504},
    {10601, 10605}, {10900, 10902}, {11001}, {11200}, {11202, 11204}, {11300, 11303}, {11305, 11307}, {12000}, {12001},
    {12009}, {12040, 12047}, {12050, 12053}, {12060, 12063}, {12070}, {12071}, {12080}, {12081}, {12090}, {12091},
    {12095}, {12096}, {12100, 12103}, {12110, 12113}, {12120, 12123}, {12130, 12133}, {12140, 12143}, {12150, 12153},
    {12160, 12163}, {12170, 12173}, {12180, 12183}, {12190, 12193}, {12200, 12203}, {12210, 12213}, {12220, 12223},
    {12230, 12233}, {12240, 12243}, {12250, 12253}, {12260, 12263}, {12270, 12273}, {12280}, {12290, 12293},
    {12300, 12308}, {12310, 12315}, {12500}, {13000}, {13050}, {13100, 13103}, {13500}, {13600}, {13700}, {13800},
    {13900}, {14000}, {14100}, {14200}, {14300}, {14400}, {14500}, {14600}, {14700}, {14800, 14806}, {15000, 15002},
    {15020, 15028}, {15500, 15504}, {15600, 15619}, {15648, 15652}, {15690}, {15700}, {15701}, {15705}, {15706},
    {15710}, {15715}, {15716}, {15720}, {15721}, {15725}, {15726}, {15730}, {15731}, {15735}, {15740}, {15745}, {15750},
    {15755}, {15756}, {15760}, {15761}, {15770}, {15771}, {15798, 15801}, {15810}, {15811}, {15820}, {15821}, {15830},
    {15831}, {15840, 15845}, {15850, 15862}, {16000, 16003},
};
// clang-format on

constexpr IdRange uncheckedIds[] = {{11304}, {firstStatisticBlockId, lastStatisticBlockId}};

template <typename Ranges>
bool contains(const Ranges& ranges, std::uint32_t id)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const IdRange& range) { return id >= range.first && id <= range.last; });
}

} // namespace

bool hasOnlyChecksum16(std::uint32_t id)
{
    // A scan asks at every byte of a damaged area.
    static const std::bitset<std::size_t{UINT16_MAX} + 1> oldStyle = [] {
        // One bit for each 16-bit id, filled on the first call and only read afterwards. Table
        // entries must not exceed 65535, as set() throws beyond that.
        std::bitset<std::size_t{UINT16_MAX} + 1> ids;
        for (const IdRange& range : oldStyleIds) {
            for (std::uint32_t id = range.first; id <= range.last; ++id)
                ids.set(id);
        }
        return ids;
    }();
    // Ids arrive as 32 bits and operator[] checks no range, so 65536 and above must be turned away
    // first.
    return id < oldStyle.size() && oldStyle[id];
}

bool isAcceptedUnchecked(std::uint32_t id)
{
    return contains(uncheckedIds, id);
}

bool isDatablockIntact(std::uint32_t id, HwDatablock& block)
{
    // Comes before the size test, as a marker is only 4 bytes long and has no size field to test.
    if (id == endBlockId)
        return readField<std::uint32_t>(block.getImage(), 0) ==
               readField<std::uint32_t>(HwDatablockEnd().getImage(), 0);
    // A reader could never get past a block that is shorter than its own header.
    if (block.getBlockSize() < blockHeaderSize || block.getImageLength() < blockHeaderSize)
        return false;
    if (hasOnlyChecksum16(id))
        return block.verifyChecksum();
    return isAcceptedUnchecked(id) || block.verifyChecksum32();
}

} // namespace VqTolm
