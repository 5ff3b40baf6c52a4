#include "StoreFixture.h"

#include <hal_common/eeprom/EepromLayout.h>

#include <algorithm>
#include <functional>
#include <set>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

/// What a write-back does on a chip that fails, and after it: what it erases and writes, what it names as lost, and
/// what the store and a fresh reading then list.
class StoreWriteBack : public StoreFixture
{
protected:
    using Operation = Chip::Operation;
    using Failure = Chip::Failure;

    static std::function<bool(const Store&)> inserting(std::initializer_list<Bytes> images)
    {
        return [blocks = std::vector<Bytes>(images)](const Store& store) {
            for (const Bytes& image : blocks)
                EXPECT_TRUE(store->insertDatablock(readField<std::uint16_t>(image, 0), newBlock(image), true));
            return store->writeVariantEepromData();
        };
    }

    static std::string lossOf(std::uint32_t id, const char* name)
    {
        return "Datablock with ID = " + std::to_string(id) + " in BGU : " + name + " is on the chip nowhere";
    }

    /// A fresh reading lists what a store holds that read the chip without the repair scan.
    static void expectListedAsHeld(const Store& store, HwESerialBusDevice device)
    {
        const Listing held = listingOf(store);
        const Listing fresh = freshListings(device)[0];
        EXPECT_EQ(fresh.places, held.places);
        EXPECT_EQ(fresh.good, held.good);
    }

    const Bytes flashStart = joined({identImage("MWIF"), endMarker});
};

/// Once a retry has written what a failure left, nothing is left to finish: the retry erases only the areas that the
/// failure left, and a change behind it is written as on a chip that never failed, also where another store has
/// written meanwhile into an area that the change does not touch.
TEST_F(StoreWriteBack, ARetryWritesOnlyWhatIsLeftAndLeavesNothingBehind)
{
    refill(*flash, {{0, flashStart},
                    {3 * sectorSize, joined({blockImage(12040, 40, 1), endMarker})},
                    {6 * sectorSize, joined({blockImage(12044, 400, 2), endMarker})}});
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
    const Store store = open(flashDevice);
    // Area 3 is written, and the first erase of area 6 fails.
    flash->fail(Operation::Erase, Failure::Nothing, 3, 1);
    const Bytes inserted = blockImage(12041, 40, 3);
    const Bytes behind = blockImage(12045, 40, 4);
    EXPECT_FALSE(inserting({inserted, behind})(store));
    flash->stopFailing();
    takeErrors();

    flash->clearLogs();
    EXPECT_TRUE(store->writeVariantEepromData());
    EXPECT_EQ(flash->erasedSectors(), (std::vector<std::uint32_t>{6, 7, 8}));
    EXPECT_EQ(takeErrors(), "");
    expectListedAsHeld(store, flashDevice);

    const Bytes other = blockImage(12302, 40, 6);
    insert(open(flashDevice), other);
    ASSERT_EQ(takeErrors(), "");
    const Bytes replacement = blockImage(12040, 60, 5);
    EXPECT_TRUE(inserting({replacement})(store));
    EXPECT_EQ(takeErrors(), "");
    const Listing fresh = freshListings(flashDevice)[0];
    for (const auto& [id, image] : listingOf(store).good) {
        EXPECT_EQ(imageIn(fresh, id), image) << "block " << id;
    }
    EXPECT_EQ(imageIn(fresh, 12040), replacement);
    EXPECT_EQ(imageIn(fresh, 12041), inserted);
    EXPECT_EQ(imageIn(fresh, 12045), behind);
    EXPECT_EQ(imageIn(fresh, 12302), other);
}

/// Moves go round a circle between areas 3 and 9; areas 0 and 6 go first, as area 6 takes 12046 from area 3; and area
/// 1 gives 12041 to area 3: sector 1 is erased only once area 3 holds 12041. A write-back that returns true has written
/// every area of its plan, and wherever it stops, the chip keeps every block but the one that the circle's broken link
/// carries.
TEST_F(StoreWriteBack, ACircleOfMovesLosesNoBlockThatComesFromOutsideIt)
{
    const Contents contents = {
        {0, flashStart},
        {sectorSize, joined({blockImage(11310, 40, 1), blockImage(12041, 40, 2), endMarker})},
        {3 * sectorSize,
         joined({blockImage(12040, 40, 3), blockImage(12300, 40, 4), blockImage(12046, 40, 9), endMarker})},
        {6 * sectorSize, joined({blockImage(12044, 40, 5), endMarker})},
        {9 * sectorSize, joined({blockImage(12301, 40, 6), blockImage(12043, 40, 7), endMarker})}};
    const auto change = inserting({blockImage(100, 40, 10), blockImage(12045, 40, 8)});
    refill(*flash, contents);
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
    Store store = open(flashDevice);
    flash->clearLogs();
    EXPECT_TRUE(change(store));
    EXPECT_EQ(takeErrors(), "");
    // In the order of the write-back.
    const std::vector<std::uint32_t> erased = flash->erasedSectors();
    std::vector<std::uint32_t> sorted = erased;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::uint32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    expectListedAsHeld(store, flashDevice);
    const Store fresh = open(flashDevice);
    // By id: the first and the last sector of the area where it belongs.
    const std::array<std::uint32_t, 3> homes[] = {{100, 0, 0},    {11310, 1, 1}, {12040, 3, 5}, {12041, 3, 5},
                                                  {12043, 3, 5},  {12044, 6, 8}, {12045, 6, 8}, {12046, 6, 8},
                                                  {12300, 9, 11}, {12301, 9, 11}};
    for (const auto& [id, first, last] : homes) {
        EXPECT_EQ(intactImage(fresh, id).size(), 40U) << "block " << id;
        const HwDatablock* block = fresh->getDatablock(id, nullptr);
        ASSERT_TRUE(block) << "block " << id;
        EXPECT_GE(block->getEepromAddress(), first * sectorSize) << "block " << id;
        EXPECT_LT(block->getEepromAddress(), (last + 1) * sectorSize) << "block " << id;
    }

    // The first erase of each area fails in turn: the areas in front of it are written, and it and those behind still
    // hold what they held.
    const std::set<std::uint32_t> firstSectors{0, 1, 3, 6, 9};
    for (std::size_t failing = 0; failing < erased.size(); ++failing) {
        if (firstSectors.count(erased[failing]) == 0)
            continue;
        SCOPED_TRACE("the erase of sector " + std::to_string(erased[failing]) + " fails");
        refill(*flash, contents);
        store = open(flashDevice);
        flash->fail(Operation::Erase, Failure::Nothing, failing, 1);
        EXPECT_FALSE(change(store));
        flash->stopFailing();
        takeErrors();
        const std::array<Listing, 2> listings = freshListings(flashDevice);
        for (const bool scan : {false, true}) {
            for (const std::uint32_t id : {11310, 12040, 12041, 12043, 12044, 12046, 12301}) {
                EXPECT_FALSE(imageIn(listings[scan], id).empty()) << "block " << id << (scan ? " with" : " without");
            }
        }
    }
}

/// After a failure, the store names by id every good block that the chip then holds nowhere as the store holds it, and
/// no other.
TEST_F(StoreWriteBack, AFailureNamesTheBlocksThatTheChipNoLongerHolds)
{
    struct Row
    {
        const char* what;
        const char* name;
        Contents contents;
        std::function<void(Chip&)> failing;
        std::function<bool(const Store&)> step;
        std::set<std::uint32_t> named;
        std::set<std::uint32_t> unnamed;
    };
    const auto det = [](std::initializer_list<Bytes> blocks) {
        Bytes image = identImage("DET");
        for (const Bytes& block : blocks)
            image = joined({image, block});
        return Contents{{0, joined({image, endMarker})}};
    };
    const Row rows[] = {
        {"the block that did not read back, where the chip still holds its old copy",
         "DET",
         det({blockImage(15020, 100, 1), blockImage(15021, 200, 2)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 0); },
         inserting({blockImage(15021, 200, 3)}),
         {},
         {15020, 15021}},
        {"a block replaced in an area whose erase failed",
         "MWIF",
         {{0, flashStart}, {3 * sectorSize, joined({blockImage(12040, 40, 1), blockImage(12041, 40, 2), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         inserting({blockImage(12041, 40, 3)}),
         {12041},
         {12040}},
        {"blocks inserted into an area whose erase failed and into one behind it",
         "MWIF",
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12040, 40, 1), endMarker})},
          {6 * sectorSize, joined({blockImage(12044, 40, 2), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         inserting({blockImage(12041, 40, 3), blockImage(12045, 40, 4)}),
         {12041, 12045},
         {12040, 12044}},
        {"a block inserted behind one that did not read back",
         "DET",
         det({blockImage(15020, 100, 1)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 0); },
         inserting({blockImage(15020, 120, 2), blockImage(15021, 40, 3)}),
         {15021},
         {15020}},
        {"blocks in a sector that the error names as lost",
         "MWIF",
         {{0, flashStart},
          {6 * sectorSize, joined({blockImage(12044, 400, 1), blockImage(12047, 300, 2), endMarker})},
          {7 * sectorSize + 0x10, {0x12, 0x34}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 1, 1); },
         inserting({blockImage(12044, 808, 3)}),
         {},
         {12044, 12047}},
        {"a block that was damaged before the write",
         "FSYN",
         {{0, joined({identImage("FSYN"), changed(blockImage(300, 60, 1), 12, 0xDEAD), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Half, 0); },
         inserting({blockImage(100, 40, 2)}),
         {},
         {300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool onFlash = std::string(row.name) == "MWIF";
        Chip& chip = onFlash ? *flash : *eeprom;
        const HwESerialBusDevice device = onFlash ? flashDevice : eepromDevice;
        refill(chip, row.contents);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(device);
        takeErrors();
        row.failing(chip);
        EXPECT_FALSE(row.step(store));
        chip.stopFailing();
        const std::string errors = takeErrors();
        for (const std::uint32_t id : row.named) {
            EXPECT_THAT(errors, HasSubstr(lossOf(id, row.name)));
        }
        for (const std::uint32_t id : row.unnamed) {
            EXPECT_THAT(errors, Not(HasSubstr(lossOf(id, row.name))));
        }
    }
}

/// An erase reads back every byte of its sector: a byte that it left at the sector's very end keeps the area from
/// being written.
TEST_F(StoreWriteBack, AnEraseIsReadBackToTheLastByteOfItsSector)
{
    struct Row
    {
        const char* what;
        Contents contents;
        std::function<void(Chip&)> failing;
        std::function<bool(const Store&)> step;
        const char* error;
        EepromArea unwritten;
    };
    const Row rows[] = {
        {"an inner sector of the area that holds only its last byte",
         {{0, flashStart}, {6 * sectorSize, joined({blockImage(12044, 400, 1), endMarker})}, {0x7ffff, {0}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 1, 1); },
         inserting({blockImage(12045, 40, 2)}),
         "Sector = 7 in BGU : MWIF was not erased at Eeprom address = 0X7ffff",
         {6, 6 * sectorSize, 9 * sectorSize}},
        {"a one-sector area whose erase takes the first half of the sector",
         {{0, flashStart}, {sectorSize, joined({blockImage(11310, 40, 1), endMarker})}, {0x1ffff, {0}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Half, 0, 1); },
         inserting({blockImage(11311, 40, 2)}),
         "Sector = 1 in BGU : MWIF was not erased at Eeprom address = 0X1ffff",
         {1, sectorSize, 2 * sectorSize}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        refill(*flash, row.contents);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(flashDevice);
        takeErrors();
        flash->clearLogs();
        row.failing(*flash);
        EXPECT_FALSE(row.step(store));
        flash->stopFailing();
        EXPECT_THAT(takeErrors(), HasSubstr(row.error));
        for (const Chip::PageWrite& write : flash->pageWrites()) {
            EXPECT_FALSE(write.address < row.unwritten.end && write.address + write.count > row.unwritten.begin)
                << "a write at " << write.address;
        }
        EXPECT_TRUE(store->writeVariantEepromData());
        EXPECT_EQ(takeErrors(), "");
        expectListedAsHeld(store, flashDevice);
    }
}

/// A caller's raw write through the store changes the chip that the last check approved a plan for: the write-back
/// does not write that plan over what the caller wrote.
TEST_F(StoreWriteBack, ARawWriteThroughTheStoreIsNotWrittenOver)
{
    const Bytes start = joined({identImage("DET"), blockImage(15020, 100, 1)});
    refill(*eeprom, {{0, joined({start, endMarker})}});
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
    const Store store = open(eepromDevice);
    EXPECT_TRUE(store->insertDatablock(15021, newBlock(blockImage(15021, 40, 2)), true));
    // The caller's own block where the end marker was, which the insertion was approved to be written over.
    const Bytes own = blockImage(20001, 40, 7);
    const Bytes raw = joined({own, endMarker});
    store->writeMemoryArray(static_cast<std::uint32_t>(start.size()), raw.data(),
                            static_cast<std::uint32_t>(raw.size()), true);
    ASSERT_EQ(intactImage(open(eepromDevice), 20001), own);

    const bool written = store->writeVariantEepromData();
    takeErrors();
    for (const bool scan : {false, true}) {
        EXPECT_EQ(imageIn(freshListings(eepromDevice)[scan], 20001), own) << (scan ? "with the scan" : "without");
    }
    if (written)
        expectListedAsHeld(store, eepromDevice);
}

/// A block that read back otherwise is what the chip holds of it, as far as the header that the chip holds is whole: a
/// broken size does not become the block's size.
TEST_F(StoreWriteBack, ABlockThatReadBackOtherwiseTakesOnlyAWholeHeader)
{
    // 100 grows to 82 bytes, so 200 moves to 0x7e, two bytes in front of a page of 32 bytes: its first page write takes
    // its id, the second one begins with its size, and the third one with its payload.
    struct Row
    {
        const char* what;
        std::size_t flippedWrite;
        /// Where the chip holds a flipped byte of 200, counted from its start.
        std::uint32_t offset;
        /// Whether the store's 200 holds what the chip holds.
        bool takesWhatTheChipHolds;
    };
    const Row rows[] = {
        {"a flipped size", 4, 2, false},
        {"a flipped payload byte", 5, 34, true},
    };
    const Bytes moved = blockImage(200, 60, 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        refill(*eeprom, {{0, joined({identImage("FSYN"), blockImage(100, 40, 1), moved, endMarker})}});
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(eepromDevice);
        takeErrors();
        eeprom->fail(Operation::PageWrite, Failure::Flip, row.flippedWrite, 1);
        EXPECT_FALSE(inserting({blockImage(100, 82, 3)})(store));
        eeprom->stopFailing();
        EXPECT_THAT(takeErrors(), HasSubstr("Datablock with ID = 200 was not correct stored in BGU : FSYN at Eeprom "
                                            "address = 0X7e"));
        const std::uint8_t onChip = bytesAt(*eeprom, 0x7e + row.offset, 1)[0];
        ASSERT_NE(onChip, moved[row.offset]);

        const HwDatablock* block = store->getDatablock(200, nullptr);
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->isDatablockCorrupt());
        EXPECT_EQ(block->getBlockSize(), 60U);
        EXPECT_EQ(block->getImage().size(), moved.size());
        EXPECT_EQ(block->getImage()[row.offset], row.takesWhatTheChipHolds ? onChip : moved[row.offset]);

        // The next change lays the blocks out by their sizes, and the retry writes 200 as it was.
        EXPECT_TRUE(store->insertDatablock(300, newBlock(blockImage(300, 40, 4)), true));
        EXPECT_TRUE(store->writeVariantEepromData());
        EXPECT_EQ(takeErrors(), "");
        expectListedAsHeld(store, eepromDevice);
        EXPECT_EQ(intactImage(open(eepromDevice), 200), moved);
    }
}

} // namespace
} // namespace VqTolm
