#include "eeprom/DatablockScan.h"
#include "eeprom/DatablockCheck.h"
#include "support/Datablocks.h"

#include <gtest/gtest.h>

#include <random>

namespace VqTolm {
namespace {

using namespace Testing;

constexpr std::uint16_t oldStyleId = 15021;
constexpr std::uint16_t counterId = 11310;
constexpr std::uint16_t secondEditionId = 20033;

/// The verdict on a copy of the bytes, as a reading without the scan makes one.
bool copyIsIntact(std::uint32_t id, const Bytes& area, std::uint32_t offset, std::uint32_t length)
{
    HwDatablock block(true);
    block.setDataWithoutChecksumCheck(area.data() + offset, length);
    return isDatablockIntact(id, block);
}

/// Words that add up to 0, under a header that claims far more than them.
Bytes oldStyleCutShort(std::uint16_t length)
{
    Bytes image(length, 0);
    writeField(image, 0,
               HwSDatablockHeader{oldStyleId, 0x4000, static_cast<std::uint16_t>(0 - oldStyleId - 0x4000), 0});
    return image;
}

/// Noise of a few byte values, with blocks of every kind of check and pieces of them at random places: whole, cut
/// short, overlapping, and with a changed byte.
Bytes damagedArea(std::mt19937& random, std::size_t size)
{
    const Bytes alphabet[] = {{0x00, 0xFF}, {0x0B, 0x0C, 0x2D, 0x5E}, {0x7F}};
    const Bytes& values = alphabet[random() % std::size(alphabet)];
    Bytes area(size);
    for (std::uint8_t& byte : area)
        byte = values[random() % values.size()];
    for (int count = 0; count < 24; ++count) {
        const auto blockSize = static_cast<std::uint16_t>(8 + 2 * (random() % 90));
        const Bytes pieces[] = {
            blockImage(oldStyleId, blockSize, static_cast<std::uint8_t>(random())),
            blockImage(secondEditionId, static_cast<std::uint16_t>(blockSize + 4), static_cast<std::uint8_t>(random())),
            blockImage(counterId, blockSize, 1),
            eventCounterImage(secondEditionId + 1, static_cast<std::uint16_t>(blockSize + 4)),
            oldStyleCutShort(blockSize),
            endMarker,
        };
        Bytes piece = pieces[random() % std::size(pieces)];
        if (random() % 4 == 0)
            piece[random() % piece.size()] ^= 0x10;
        const std::size_t offset = random() % area.size();
        std::copy_n(piece.begin(), std::min(piece.size(), area.size() - offset), area.begin() + offset);
    }
    // A block cut off by the end of the area, and one that the words cut short there pass.
    const Bytes last = random() % 2 ? oldStyleCutShort(40) : blockImage(secondEditionId, 60, 9);
    std::copy_n(last.begin(), 40, area.end() - 40);
    return area;
}

TEST(DatablockScan, GivesTheVerdictOfTheCheckOnACopyAtEveryOffset)
{
    std::mt19937 random(11);
    std::vector<Bytes> areas;
    for (int count = 0; count < 12; ++count)
        areas.push_back(damagedArea(random, 600 + random() % 900));
    areas.push_back({});
    areas.push_back({0xFF, 0xFF, 0, 0});
    // An old-style block cut off at an odd length, as by the end of an EEPROM's store: its words add up to 0, and the
    // odd byte behind them is no word of its sum.
    Bytes cutOddly = joined({Bytes(100, 0xFF), oldStyleCutShort(47)});
    cutOddly.back() = 0x5A;
    areas.push_back(cutOddly);

    std::map<std::uint32_t, int> passed;
    testing::internal::CaptureStderr(); // the copies that fail say so
    for (const Bytes& area : areas) {
        const auto size = static_cast<std::uint32_t>(area.size());
        const DatablockScan scan(area.data(), size);
        for (std::uint32_t offset = 0; offset < size; ++offset) {
            const std::uint32_t rest = size - offset;
            const std::uint32_t headerId = readField<std::uint16_t>(area.data() + offset, rest, 0);
            const std::uint32_t claimed = readField<std::uint16_t>(area.data() + offset, rest, 2);
            for (const std::uint32_t id : {headerId, std::uint32_t{oldStyleId}, std::uint32_t{counterId},
                                           std::uint32_t{secondEditionId}, endBlockId, std::uint32_t{70000}}) {
                for (const std::uint32_t length : {std::min(claimed, rest), rest, std::min(rest, 12u)}) {
                    const bool intact = copyIsIntact(id, area, offset, length);
                    ASSERT_EQ(scan.isIntact(id, offset, length), intact)
                        << "id " << id << " at " << offset << " of " << size << ", " << length << " bytes";
                    passed[hasOnlyChecksum16(id)     ? 16
                           : id == endBlockId        ? 4
                           : isAcceptedUnchecked(id) ? 0
                                                     : 32] += intact;
                }
            }
        }
    }
    testing::internal::GetCapturedStderr();
    for (const int checksum : {0, 4, 16, 32})
        EXPECT_GT(passed[checksum], 20) << "blocks that pass with a checksum of " << checksum << " bits";
}

TEST(DatablockScan, ChecksBlocksAsLongAsAHeaderCanClaim)
{
    for (const std::uint16_t size : {std::uint16_t{16}, std::uint16_t{0xFFFC}}) {
        for (const Bytes& image : {blockImage(secondEditionId, size, 0xA5), blockImage(oldStyleId, size, 0x5A)}) {
            Bytes area = joined({Bytes{1, 2, 3}, image, Bytes{4}});
            const DatablockScan scan(area.data(), static_cast<std::uint32_t>(area.size()));
            const std::uint32_t id = readField<std::uint16_t>(image, 0);
            EXPECT_TRUE(scan.isIntact(id, 3, size)) << id << " of " << size << " bytes";
            EXPECT_FALSE(scan.isIntact(id, 3, size - 2)) << id << " cut short";
            area[3 + size - 1] ^= 1;
            EXPECT_FALSE(DatablockScan(area.data(), static_cast<std::uint32_t>(area.size())).isIntact(id, 3, size))
                << id << " with a changed byte";
        }
    }
}

} // namespace
} // namespace VqTolm
