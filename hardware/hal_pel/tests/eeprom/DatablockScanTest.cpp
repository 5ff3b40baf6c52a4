#include "EepromFixture.h"

#include "eeprom/DatablockCheck.h"
#include "eeprom/DatablockScan.h"
#include "eeprom/StoreReading.h"

#include <hal_common/eeprom/HwEepromDataCfgReader.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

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

/// Flash chips laid out as a store lays out the microwave interface's, area by area, which then meet a few of what
/// leaves debris: an erase that failed behind erased sectors, a power cut in a block, a torn header, and bytes of old
/// tables that hold headers of counters, whose check passes any bytes.
class RandomFlash
{
public:
    /// Where a store wrote a block.
    struct Written
    {
        std::uint32_t address;
        std::uint32_t size;
    };
    struct Chip
    {
        Bytes bytes;
        /// The blocks of the areas that no damage reached, as the bytes there hold them. None where the damage took
        /// the identity block, which names the layout: a chip without one is read as empty.
        std::vector<Written> untouched;
        std::uint32_t damageBegin; ///< where the first area that damage reached begins
    };

    explicit RandomFlash(unsigned seed) : m_random(seed) {}

    Chip make()
    {
        Bytes chip(chipSize, 0xFF);
        std::vector<std::vector<Written>> written;
        struct Area
        {
            std::uint32_t begin;
            std::uint32_t blocksEnd;
            std::uint32_t end;
        };
        std::vector<Area> areas;
        for (std::size_t area = 0; area + 1 < std::size(areaStarts); ++area) {
            const std::uint32_t begin = areaStarts[area] * sectorSize;
            const std::uint32_t end = areaStarts[area + 1] * sectorSize;
            Bytes blocks = area == 0 ? identImage("MWIF") : Bytes();
            written.push_back({});
            if (area == 0)
                written.back().push_back({begin, static_cast<std::uint32_t>(blocks.size())});
            const std::uint32_t fill = between(0, 3) == 0 ? end - begin - 4 : between(0, end - begin - 4);
            while (true) {
                const Bytes block = anyBlock(area);
                if (blocks.size() + block.size() + 4 > fill)
                    break;
                written.back().push_back(
                    {begin + static_cast<std::uint32_t>(blocks.size()), static_cast<std::uint32_t>(block.size())});
                blocks.insert(blocks.end(), block.begin(), block.end());
            }
            std::copy(blocks.begin(), blocks.end(), chip.begin() + begin);
            std::copy(endMarker.begin(), endMarker.end(), chip.begin() + begin + blocks.size());
            areas.push_back({begin, begin + static_cast<std::uint32_t>(blocks.size()), end});
        }
        const Bytes asWritten = chip;
        for (std::uint32_t damage = between(1, 3); damage > 0; --damage) {
            const auto [areaBegin, blocksEnd, areaEnd] =
                areas[between(0, static_cast<std::uint32_t>(areas.size()) - 1)];
            const std::uint32_t at = between(areaBegin == 0 ? 44 : areaBegin, std::max(blocksEnd, areaBegin + 45) - 1);
            switch (between(0, 3)) {
            case 0: // the erase of the area's sectors went through up to the one of the address, and then failed
                std::fill(chip.begin() + areaBegin, chip.begin() + (at / sectorSize + 1) * sectorSize, 0xFF);
                break;
            case 1: // a power cut: what is behind the address was never written
                std::fill(chip.begin() + at, chip.begin() + std::max(areaEnd, at), 0xFF);
                put(chip, at, counterHeader(areaEnd - at));
                break;
            case 2: // a header torn where the blocks end
                put(chip, blocksEnd, counterHeader(areaEnd - blocksEnd));
                break;
            default: { // old bytes of a table, with headers of counters in them
                const std::uint32_t length = std::min(between(64, 3 * 4096), areaEnd - at);
                for (std::uint32_t offset = 0; offset < length; ++offset)
                    chip[at + offset] = static_cast<std::uint8_t>(0x0B + between(0, 4));
                for (std::uint32_t count = between(1, 6); count > 0; --count) {
                    const std::uint32_t where = at + between(0, length - 1);
                    put(chip, where, counterHeader(areaEnd - where));
                }
            }
            }
        }
        const auto untouched = [&](std::uint32_t begin, std::uint32_t end) {
            return std::equal(chip.begin() + begin, chip.begin() + end, asWritten.begin() + begin);
        };
        Chip drawn{{}, {}, chipSize};
        if (untouched(0, written[0][0].size)) {
            for (std::size_t area = 0; area < areas.size(); ++area) {
                if (untouched(areas[area].begin, areas[area].end))
                    drawn.untouched.insert(drawn.untouched.end(), written[area].begin(), written[area].end());
                else
                    drawn.damageBegin = std::min(drawn.damageBegin, areas[area].begin);
            }
        }
        drawn.bytes = std::move(chip);
        return drawn;
    }

    /// The first configured sector of each area, and the end of the chip.
    static constexpr std::uint32_t areaStarts[] = {0, 1, 2, 3, 6, 9, 12, 13};
    static constexpr std::uint32_t sectorSize = 0x10000;
    static constexpr std::uint32_t chipSize = 13 * sectorSize;

private:
    /// A block of an id that the chip holds nowhere else, as a store writes them: old-style and second-edition blocks
    /// anywhere, and counters, with their marker or with neither marker nor CRC, where the configuration puts them.
    Bytes anyBlock(std::size_t area)
    {
        const auto size = static_cast<std::uint16_t>(2 * between(8, between(0, 9) == 0 ? 0x7FF0 : 800));
        for (int attempt = 0;; ++attempt) {
            const bool counter = area == 1 && attempt < 8;
            const std::uint32_t kind = counter ? between(0, 1) : between(2, 4);
            const auto id = static_cast<std::uint16_t>(counter     ? 11310 + between(0, 7)
                                                       : kind == 2 ? 15600 + between(0, 19)
                                                                   : 20000 + between(0, 2000));
            if (!m_ids.insert(id).second)
                continue;
            switch (kind) {
            case 0: return eventCounterImage(id, size);
            case 1: return changed(changed(Bytes(size, byte()), 0, id), 2, size);
            default: return blockImage(id, size, byte());
            }
        }
    }

    /// A counter's header that claims some bytes, or more than there are up to the end of its area.
    Bytes counterHeader(std::uint32_t room)
    {
        const auto size = static_cast<std::uint16_t>(between(0, 1) == 0 ? between(8, 0xFFFF)
                                                                        : std::min(room + between(1, 64), 0xFFFFu));
        return changed(changed(Bytes(4), 0, static_cast<std::uint16_t>(11310 + between(0, 7))), 2, size);
    }

    static void put(Bytes& chip, std::uint32_t address, const Bytes& bytes)
    {
        std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), chip.size() - address), chip.begin() + address);
    }

    std::uint32_t between(std::uint32_t first, std::uint32_t last)
    {
        return std::uniform_int_distribution<std::uint32_t>(first, last)(m_random);
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(between(0, 255)); }

    std::mt19937 m_random;
    std::set<std::uint16_t> m_ids;
};

/// With the installation's configuration, which gives the areas of the flash.
using ReadingOfAFlash = HalFixture;

TEST_F(ReadingOfAFlash, ListsEveryBlockOfAnAreaWithoutDamageAndWithTheScanAllThatItListsWithout)
{
    HwEepromDataCfgReader reader(4, 0);
    const StoreShape shape{RandomFlash::sectorSize, 13, RandomFlash::chipSize - 1, &reader};
    int damaged = 0;
    int foundByTheScan = 0;
    int compared = 0;
    int behindDamage = 0;
    for (unsigned seed = 0; seed < 60; ++seed) {
        RandomFlash::Chip drawn = RandomFlash(seed).make();
        MemoryChip chip(std::move(drawn.bytes));
        const Listing plain = readListing(chip, shape, false);
        const Listing scanned = readListing(chip, shape, true);
        damaged += plain.repaired;
        foundByTheScan += scanned.blocks.size() > plain.blocks.size();
        const auto where = [](const Listing& listing, std::uint32_t id) -> std::string {
            const auto found = listing.blocks.find(id);
            if (found == listing.blocks.end())
                return "nowhere";
            return (found->second->isDatablockCorrupt() ? "damaged at " : "at ") +
                   std::to_string(found->second->getEepromAddress());
        };
        for (const auto& [id, block] : plain.blocks) {
            if (id == endBlockId || block->isDatablockCorrupt())
                continue;
            const auto found = scanned.blocks.find(id);
            const bool same = found != scanned.blocks.end() && !found->second->isDatablockCorrupt() &&
                              found->second->getEepromAddress() == block->getEepromAddress() &&
                              found->second->getImage() == block->getImage();
            EXPECT_TRUE(same) << "seed " << seed << ": " << id << " at " << block->getEepromAddress()
                              << ", with the scan " << where(scanned, id);
            ++compared;
        }
        // Damage in one area hides no block of another, whatever the setting of the scan.
        for (const auto& [address, size] : drawn.untouched) {
            const auto image = chip.bytes.begin() + address;
            const std::uint32_t id = readField<std::uint16_t>(chip.bytes, address);
            for (const Listing* listing : {&plain, &scanned}) {
                const auto found = listing->blocks.find(id);
                const bool listed =
                    found != listing->blocks.end() && !found->second->isDatablockCorrupt() &&
                    found->second->getEepromAddress() == address &&
                    std::equal(image, image + size, found->second->getImage().begin(), found->second->getImage().end());
                EXPECT_TRUE(listed) << "seed " << seed << ": " << id << " at " << address << " of an area without "
                                    << "damage, " << (listing == &plain ? "without" : "with") << " the scan "
                                    << where(*listing, id);
            }
            behindDamage += address > drawn.damageBegin;
        }
    }
    // Most chips are damaged, and on many of them the scan finds more than the reading without it. Many blocks of
    // areas without damage lie behind an area with damage.
    EXPECT_GT(damaged, 35);
    EXPECT_GT(foundByTheScan, 8);
    EXPECT_GT(compared, 6000);
    EXPECT_GT(behindDamage, 3000);
}

} // namespace
} // namespace VqTolm
