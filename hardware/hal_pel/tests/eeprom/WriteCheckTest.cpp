#include "EepromFixture.h"

#include "eeprom/ChipMirror.h"
#include "eeprom/ChipReading.h"
#include "eeprom/DatablockCheck.h"
#include "eeprom/WriteCheck.h"

#include <dresk/HwDatablockEventCount.h>
#include <hal_common/eeprom/HwVariantEepromBase.h>

#include <random>

namespace VqTolm {
namespace {

using namespace Testing;

constexpr std::uint32_t chipSize = 4096;
constexpr std::uint16_t markedCounterId = 11320;
constexpr std::uint16_t uncheckedCounterId = 11312;
constexpr std::uint16_t hiddenId = 20999;

/// Chips of blocks that counters, dropped copies and counters without a CRC lie between, with good blocks hidden in
/// the bytes that a reading takes no good block from, some of which reach into the next block; and now and then damage.
class RandomChip
{
public:
    explicit RandomChip(unsigned seed) : m_random(seed) {}

    Bytes make()
    {
        Bytes chip = identImage("GEN", chipSize);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> carriers; ///< address and size
        while (chip.size() < chipSize - 200) {
            const auto size = static_cast<std::uint16_t>(2 * between(8, 45));
            switch (between(0, 6)) {
            case 0:
            case 1: append(chip, eventCounterImage(markedCounterId + between(0, 2), size)); break;
            case 2: append(chip, blockImage(static_cast<std::uint16_t>(20000 + between(0, 6)), size, byte())); break;
            case 3: {
                // Any bytes pass as such a counter.
                Bytes counter(size);
                for (std::uint8_t& value : counter)
                    value = byte();
                writeField(counter, 0, HwSDatablockHeader{uncheckedCounterId, size, 0, 0});
                carriers.emplace_back(static_cast<std::uint32_t>(chip.size()), size);
                append(chip, counter);
                break;
            }
            case 4:
                if (between(0, 8) == 0) {
                    append(chip, changed(blockImage(20100, size, byte()), 12, 0xDEAD));
                    break;
                }
                [[fallthrough]];
            default: append(chip, blockImage(static_cast<std::uint16_t>(21000 + chip.size()), size, byte()));
            }
        }
        append(chip, endMarker);
        chip.resize(chipSize, 0xFF);
        for (const auto& [address, size] : carriers) {
            if (size >= 32 && between(0, 1) == 0)
                hide(chip, address + between(8, size - 16));
        }
        return chip;
    }

private:
    std::uint32_t between(std::uint32_t first, std::uint32_t last)
    {
        return std::uniform_int_distribution<std::uint32_t>(first, last)(m_random);
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(between(0, 255)); }

    static void append(Bytes& chip, const Bytes& image) { chip.insert(chip.end(), image.begin(), image.end()); }

    /// A good block whose bytes are those of the chip from the address on, which may reach into the next blocks.
    void hide(Bytes& chip, std::uint32_t address)
    {
        const auto size = static_cast<std::uint16_t>(2 * between(6, 60));
        writeField(chip, address, HwSDatablockHeader{hiddenId, size, 0, 0});
        HwDatablock2Edition block;
        block.setDataWithoutChecksumCheck(chip.data() + address, size);
        block.setChecksum32(block.computeChecksum32());
        block.setChecksum(block.computeChecksum());
        const Bytes image = block.getImage();
        std::copy(image.begin(), image.begin() + blockHeaderSize + 4, chip.begin() + address);
    }

    std::mt19937 m_random;
};

/// A store's holdings after a counter's change: every block that the reading lists, and the counter with the change.
WriteCheck::Holdings holdingsOf(const Listing& listing, std::uint32_t counter, const Bytes& changedImage)
{
    WriteCheck::Holdings held;
    for (const auto& [id, block] : listing.blocks) {
        if (!endsBlockList(id))
            held[id] = {!block->isDatablockCorrupt(), HwVariantEepromBase::storedImageOf(*block), false,
                        block->getEepromAddress()};
    }
    held[counter].image = changedImage;
    return held;
}

TEST(InPlaceCheck, ReachesTheVerdictsOfTheWholeCheck)
{
    const StoreShape shape{0, 1, chipSize - 1, nullptr};
    int narrowAccepted = 0;
    int narrowBehindDamage = 0;
    int refused = 0;
    for (unsigned seed = 0; seed < 150; ++seed) {
        MemoryChip chip(RandomChip(seed).make());
        ChipMirror mirror(chip, chipSize, 0);
        std::mt19937 random(seed);
        for (const bool storeScans : {false, true}) {
            ChipReading reading(mirror.known(), shape.storeSize);
            const Listing listing = StoreReading(reading, shape, "GEN", storeScans, {}).read();
            for (const ListedBlock& block : listing.order) {
                if (block.damaged || block.id < markedCounterId || block.id > markedCounterId + 2)
                    continue;
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", counter at " << block.address
                                                << (storeScans ? ", with the scan" : ""));
                const std::uint32_t offset = 4 + random() % (block.size - 5);
                const std::uint32_t count = 1 + random() % 2;
                Bytes image(chip.bytes.begin() + block.address, chip.bytes.begin() + block.address + block.size);
                for (std::uint32_t i = 0; i < count; ++i)
                    image[offset + i] = static_cast<std::uint8_t>(random());
                const std::uint32_t address = block.address + offset;
                const WritePlan plan{{{0, address, address + count}, false, {{block.id, 0, block.address, image}}}};
                const WriteCheck::Holdings held = holdingsOf(listing, block.id, image);

                Listing whole;
                const auto expected = WriteCheck(mirror, shape, storeScans, {}).refusal(plan, held, "GEN", whole);
                WriteCheck check(mirror, shape, storeScans, {});
                std::optional<ChipListings> listings = check.listings();
                std::optional<Listing> next;
                const auto verdict = check.inPlaceRefusal(
                    plan, listings,
                    [&](std::uint32_t id) {
                        const auto found = held.find(id);
                        return found == held.end() ? std::nullopt : std::optional<bool>(found->second.good);
                    },
                    [&] { return held; }, "GEN", next);
                EXPECT_EQ(verdict, expected);
                narrowAccepted += !verdict && !next;
                narrowBehindDamage += !verdict && !next && listing.repaired;
                refused += verdict.has_value();
            }
        }
    }
    // Both verdicts come about, and the narrow check gives most of them, on damaged chips too.
    EXPECT_GT(narrowAccepted, 300);
    EXPECT_GT(narrowBehindDamage, 20);
    EXPECT_GT(refused, 100);
}

} // namespace
} // namespace VqTolm
