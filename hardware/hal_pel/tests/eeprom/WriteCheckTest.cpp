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

/// Bytes whose 16-bit words, counted from the first, a counter's change can make add up to 0: the chip's first bytes,
/// which a reading behind damage takes as the identity record, and an old-style block that begins in damage and reaches
/// into the counter behind it.
struct Window
{
    std::uint32_t begin;
    std::uint32_t end;
};

std::uint16_t wordSum(const Bytes& bytes, std::uint32_t begin, std::uint32_t end)
{
    std::uint16_t sum = 0;
    for (std::uint32_t offset = begin; offset + 1 < end; offset += 2)
        sum = static_cast<std::uint16_t>(sum + readField<std::uint16_t>(bytes, offset));
    return sum;
}

/// The two bytes at the address, inside the window, such that its words add up to 0.
void complete(Bytes& chip, std::uint32_t address, const Window& window)
{
    chip[address] = chip[address + 1] = 0;
    const auto needed = static_cast<std::uint16_t>(-wordSum(chip, window.begin, window.end));
    const bool low = (address - window.begin) % 2 == 0;
    chip[address] = static_cast<std::uint8_t>(low ? needed : needed >> 8);
    chip[address + 1] = static_cast<std::uint8_t>(low ? needed >> 8 : needed);
}

/// Chips of blocks that counters, dropped copies and counters without a CRC lie between, with good blocks hidden in
/// the bytes that a reading takes no good block from, some of which reach into the next block; and now and then damage.
/// Some begin with an identity block shorter than the identity record, and a counter; some have damage in front of a
/// counter that holds the start of an old-style block, which a change of the counter could make good.
class RandomChip
{
public:
    explicit RandomChip(unsigned seed) : m_random(seed) {}

    Bytes make()
    {
        Bytes chip = identImage("GEN", chipSize);
        if (between(0, 3) == 0) {
            // The record's EEPROM size may end a reading in front of damage, and the record may be whole already.
            chip = blockImage(identBlockId, 12, 0);
            writeField(chip, 8, between(200, chipSize));
            writeField(chip, 4, std::uint16_t{0});
            writeField(chip, 4, static_cast<std::uint16_t>(-wordSum(chip, 0, 12)));
            append(chip, eventCounterImage(markedCounterId, static_cast<std::uint16_t>(2 * between(16, 45))));
            if (between(0, 1) == 0)
                complete(chip, 12 + 2 * between(6, 14), {0, recordSize});
            m_windows.push_back({0, recordSize});
            if (between(0, 1) == 0)
                append(chip, changed(blockImage(20100, 40, byte()), 12, 0xDEAD));
        }
        std::vector<std::pair<std::uint32_t, std::uint32_t>> carriers; ///< address and size
        while (chip.size() < chipSize - 200) {
            const auto size = static_cast<std::uint16_t>(2 * between(8, 45));
            switch (between(0, 6)) {
            case 0:
                if (between(0, 5) == 0) {
                    appendCompletable(chip, size);
                    break;
                }
                [[fallthrough]];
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

    const std::vector<Window>& windows() const { return m_windows; }

private:
    static constexpr std::uint32_t recordSize = sizeof(HwSDatablockIdent);

    /// Damage, and a counter behind it: an old-style header in the last bytes of the damage claims some of the
    /// counter's, and its words do not add up to 0.
    void appendCompletable(Bytes& chip, std::uint16_t counterSize)
    {
        Bytes damaged = changed(blockImage(20100, 40, byte()), 12, 0xDEAD);
        const std::uint32_t at = 2 * between(8, 16);
        const auto counterAt = static_cast<std::uint32_t>(chip.size() + damaged.size());
        const std::uint32_t begin = static_cast<std::uint32_t>(chip.size()) + at;
        const std::uint32_t end = counterAt + 2 * between(4, counterSize / 2);
        writeField(damaged, at, HwSDatablockHeader{15020, static_cast<std::uint16_t>(end - begin), 0, 0});
        append(chip, damaged);
        append(chip, eventCounterImage(markedCounterId + between(0, 2), counterSize));
        if (wordSum(chip, begin, end) == 0)
            chip[begin + 4] ^= 1;
        m_windows.push_back({begin, end});
    }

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
    std::vector<Window> m_windows;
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
    int completed = 0;
    for (unsigned seed = 0; seed < 150; ++seed) {
        RandomChip generator(seed);
        MemoryChip chip(generator.make());
        const std::vector<Window>& windows = generator.windows();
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
                std::uint32_t offset = 4 + random() % (block.size - 5);
                std::uint32_t count = 1 + random() % 2;
                Bytes image(chip.bytes.begin() + block.address, chip.bytes.begin() + block.address + block.size);
                for (std::uint32_t i = 0; i < count; ++i)
                    image[offset + i] = static_cast<std::uint8_t>(random());
                // Or the change makes a window that reaches into the counter's bytes add up to 0.
                for (const Window& window : windows) {
                    const std::uint32_t first = std::max(window.begin, block.address + 4);
                    const std::uint32_t last = std::min(window.end, block.address + block.size) - 1;
                    if (first >= last || random() % 2 != 0)
                        continue;
                    const std::uint32_t at = first + random() % (last - first);
                    Bytes completedChip = chip.bytes;
                    complete(completedChip, at, window);
                    image.assign(completedChip.begin() + block.address,
                                 completedChip.begin() + block.address + block.size);
                    offset = at - block.address;
                    count = 2;
                    ++completed;
                    break;
                }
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
    // Both verdicts come about, and the narrow check gives most of them, on damaged chips too; and changes make
    // windows add up to 0.
    EXPECT_GT(narrowAccepted, 300);
    EXPECT_GT(narrowBehindDamage, 20);
    EXPECT_GT(refused, 100);
    EXPECT_GT(completed, 50);
}

} // namespace
} // namespace VqTolm
