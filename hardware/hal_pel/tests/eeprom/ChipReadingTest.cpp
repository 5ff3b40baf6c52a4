#include "eeprom/ChipReading.h"

#include <hal_common/eeprom/IHwEepromAccess.h>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

/// Answers a read of 4, 8 or 44 bytes at address 0 by its length, as the multiplier may, and counts what it hands out.
class CountingChip : public IHwEepromAccess
{
public:
    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override
    {
        handedOut += count;
        const bool ofIdentity = address == 0 && (count == 4 || count == 8 || count == 44);
        for (std::uint32_t index = 0; index < count; ++index)
            buffer[index] = static_cast<std::uint8_t>(ofIdentity ? count : address + index);
    }
    void writeMemoryArray(std::uint32_t, const std::uint8_t*, std::uint32_t, bool) override {}
    void sectorErase(std::uint32_t) override {}
    void bulkErase() override {}

    std::uint64_t handedOut = 0;
};

TEST(ChipReading, ReadsNoMoreThanItsAllowanceAndThenGoesOnInMemory)
{
    // The larger of 1 MiB and twelve times the store.
    for (const auto& [storeSize, allowance] : {std::pair<std::uint32_t, std::uint64_t>{2047, 1 << 20},
                                               {13 * 0x10000 - 1, 12 * std::uint64_t{13 * 0x10000 - 1}}}) {
        SCOPED_TRACE(storeSize);
        CountingChip chip;
        std::vector<std::uint64_t> givenUp;
        ChipReading reading(chip, storeSize, [&](std::uint64_t bytesRead) { givenUp.push_back(bytesRead); });

        // A damaged block claims most of the chip, and is read again and again.
        const std::uint32_t blockSize = std::min(storeSize - 100, 0xFFFFu);
        Bytes block(blockSize);
        int reads = 0;
        for (; !reading.whole(); ++reads) {
            const std::uint64_t before = chip.handedOut;
            reading.read(40, block.data(), blockSize);
            ASSERT_EQ(block[0], 40);
            ASSERT_LT(reads, 1000);
            if (!reading.whole()) {
                EXPECT_EQ(chip.handedOut - before, blockSize) << "a read of the chip";
            }
        }
        // The attempts spend all but the eighth kept back, short of one read at most, and the whole chip comes out of
        // that too. A sixteenth below that is room for a reading that also counts what a bus rounds its reads up by.
        EXPECT_LE(chip.handedOut, allowance - allowance / 8);
        EXPECT_GT(chip.handedOut, allowance - allowance / 8 - allowance / 16);
        EXPECT_EQ(givenUp, std::vector<std::uint64_t>{chip.handedOut});

        // From now on the chip is read no more, but for its first bytes, once for each length.
        const std::uint64_t whole = chip.handedOut;
        for (int round = 0; round < 3; ++round) {
            reading.read(1, block.data(), blockSize);
            EXPECT_EQ(block[0], 1);
            EXPECT_EQ(block[blockSize - 1], static_cast<std::uint8_t>(blockSize));
            for (const std::uint32_t count : {4u, 8u, 44u}) {
                reading.read(0, block.data(), count);
                EXPECT_EQ(block[count - 1], count);
            }
            const ChipImage& image = reading.image(100, storeSize);
            EXPECT_EQ(image.begin, 0u);
            EXPECT_EQ(image.bytes[100], 100);
        }
        EXPECT_EQ(chip.handedOut, whole + 4 + 8 + 44);
        EXPECT_EQ(givenUp.size(), 1u);
    }
}

TEST(ChipReading, ReadsTheAreaOfTheRepairScansOnce)
{
    CountingChip chip;
    ChipReading reading(chip, 0x10000, [](std::uint64_t) {});
    const ChipImage& area = reading.image(300, 0x8000);
    EXPECT_EQ(&reading.image(4000, 0x8000), &area);
    EXPECT_EQ(area.bytes.at(4000 - 300), static_cast<std::uint8_t>(4000));
    EXPECT_EQ(chip.handedOut, 0x8000u - 300);
    EXPECT_NE(&reading.image(200, 0x8000), &area) << "an area that begins before it";
    EXPECT_EQ(reading.whole(), nullptr);
}

} // namespace
} // namespace VqTolm
