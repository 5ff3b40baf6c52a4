#include "StoreFixture.h"

#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockEventCount.h>
#include <hal_common/eeprom/EepromLayout.h>

#include <QRegularExpression>

#include <array>
#include <functional>
#include <set>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

/// Each write either leaves a chip whose next reading, in a fresh store, lists what the store holds and every good
/// block that was there, or is refused before the chip is touched.
class StoreWrite : public StoreFixture
{
protected:
    struct Row
    {
        const char* what;
        bool onFlash;
        bool scan;
        Contents contents;
        std::function<void(const Store&)> step;
        /// What the refusal says, or null where the write must go ahead.
        const char* refusal;
        /// The blocks that the step writes or removes, which need not keep what they held.
        std::set<std::uint32_t> changed;
    };

    void expectTheRule(const Row& row)
    {
        SCOPED_TRACE(row.what);
        Chip& chip = row.onFlash ? *flash : *eeprom;
        const HwESerialBusDevice device = row.onFlash ? flashDevice : eepromDevice;
        refill(chip, row.contents);
        const std::array<Listing, 2> before = freshListings(device);
        const Bytes bytesBefore = chip.contents();
        setProperties({{"KernelMisc", "EepromCheckAndRepair", row.scan ? "1" : "0"}});
        const Store store = open(device);
        takeErrors();

        row.step(store);
        const std::string errors = takeErrors();
        const bool refused = errors.find("-240,") != std::string::npos || errors.find("-300,") != std::string::npos;
        if (row.refusal) {
            EXPECT_THAT(errors, HasSubstr(row.refusal));
            EXPECT_TRUE(chip.contents() == bytesBefore);
            return;
        }
        EXPECT_FALSE(refused) << errors;
        const Listing held = listingOf(store);
        const std::array<Listing, 2> after = freshListings(device);
        EXPECT_EQ(after[row.scan].places, held.places);
        EXPECT_EQ(after[row.scan].good, held.good);
        for (const std::uint32_t id : row.changed) {
            if (held.good.count(id) != 0) {
                EXPECT_EQ(imageIn(after[false], id), held.good.at(id)) << "block " << id << " with the scan off";
            }
        }
        for (const bool scan : {false, true}) {
            for (const auto& [id, image] : before[scan].good) {
                if (row.changed.count(id) == 0) {
                    EXPECT_EQ(imageIn(after[scan], id), image) << "block " << id << (scan ? " with" : " without");
                }
            }
        }
    }

    /// The image with both its checksums made right again.
    static Bytes sealed(const Bytes& image)
    {
        HwDatablock2Edition block;
        block.setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
        block.setChecksum32(block.computeChecksum32());
        block.setChecksum(block.computeChecksum());
        return block.getImage();
    }

    static std::function<void(const Store&)> counting(std::uint32_t offset, std::uint16_t value, bool counted = true)
    {
        return [=](const Store& store) {
            HwDatablockEventCount key;
            key.setData(eventCounterImage(counterId, 40).data(), 40);
            EXPECT_EQ(store->updateEventCountWord(&key, offset, value), counted);
        };
    }

    /// A counter that its marker makes one.
    static constexpr std::uint16_t counterId = 11320;
};

TEST_F(StoreWrite, KeepsWhatTheChipHoldsOrIsRefused)
{
    const Bytes flashStart = joined({identImage("MWIF"), endMarker});
    const Bytes eepromStart = identImage("DET");
    const Bytes damaged = changed(blockImage(20003, 40, 3), 12, 0xDEAD);
    const Bytes counter = eventCounterImage(counterId, 40);
    const std::uint32_t area6 = 6 * sectorSize;
    // The header of a counter with neither a CRC nor a counter's marker, and a good block in the bytes that it claims.
    // Behind damage, where the store holds the counter already, it is dropped; elsewhere it is taken unchecked.
    Bytes coveringCounter = changed(changed(Bytes(100, 0x33), 0, 11310), 2, 100);
    const Bytes covered = blockImage(20004, 40, 4);
    std::copy(covered.begin(), covered.end(), coveringCounter.begin() + 20);
    // A damaged block whose last bytes hold a good one, which only the repair scan finds.
    Bytes holding = blockImage(15020, 100, 1);
    const Bytes held = blockImage(20033, 40, 4);
    std::copy(held.begin(), held.end(), holding.begin() + 60);
    // Damage whose size leads to a good block, but in which the repair scan meets an end marker first.
    Bytes endInDamage = changed(blockImage(20003, 60, 3), 12, 0xDEAD);
    std::copy(endMarker.begin(), endMarker.end(), endInDamage.begin() + 20);
    // A good block whose payload holds the image of another one, in front of where a reading ends.
    Bytes carrier = blockImage(20001, 1100, 1);
    const Bytes carried = blockImage(20023, 40, 7);
    std::copy(carried.begin(), carried.end(), carrier.begin() + 100);
    carrier = sealed(carrier);
    Bytes renewedCarrier = carrier;
    renewedCarrier[500] = 9;
    renewedCarrier = sealed(renewedCarrier);
    // The blocks of area 6 run 64 bytes into sector 9, where a good block follows them.
    const std::uint16_t quarter = 0x30040 / 4;

    const Row rows[] = {
        // Ordinary writes.
        {"a flash block accepted into a sector that holds others",
         true,
         false,
         {{0, flashStart}, {3 * sectorSize, joined({blockImage(12040, 40, 1), blockImage(12042, 40, 2), endMarker})}},
         [](const Store& store) { accept(store, blockImage(12041, 300, 5)); },
         nullptr,
         {12041}},
        {"a flash block removed",
         true,
         true,
         {{0, flashStart}, {3 * sectorSize, joined({blockImage(12040, 40, 1), blockImage(12041, 40, 2), endMarker})}},
         [](const Store& store) { store->removeDatablock(12040); },
         nullptr,
         {12040}},
        {"an EEPROM block replaced by a longer one",
         false,
         false,
         {{0, joined({eepromStart, blockImage(15020, 100, 1), blockImage(15021, 200, 2), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15020, 150, 3)); },
         nullptr,
         {15020}},
        {"a block carried behind damage that leads to the next block",
         false,
         false,
         {{0, joined({eepromStart, blockImage(15020, 100, 1), damaged, blockImage(15021, 200, 2), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15020, 150, 3)); },
         nullptr,
         {15020}},
        // The end marker stays in front of the next sector of its area, which is erased and ends the blocks there.
        {"a last block one byte in front of an inner sector's start",
         true,
         false,
         {{0, flashStart}, {area6, joined({blockImage(12044, 65520, 1), endMarker})}},
         [](const Store& store) { accept(store, blockImage(12045, 15, 2)); },
         nullptr,
         {12045}},
        {"a last block three bytes in front of an inner sector's start",
         true,
         false,
         {{0, flashStart}, {area6, joined({blockImage(12044, 65520, 1), endMarker})}},
         [](const Store& store) { accept(store, blockImage(12045, 13, 2)); },
         nullptr,
         {12045}},
        // A flash takes a change in place only where it clears bits.
        {"a counter that the flash cannot change in place",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({counter, endMarker})}},
         counting(12, 0x0404),
         nullptr,
         {counterId}},
        {"a counter that the flash changes in place",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({counter, endMarker})}},
         counting(12, 0x0102),
         nullptr,
         {counterId}},
        // The first change leaves the chip with other bytes than the reading found, and the second one is held
        // against those: it sets a bit that the first cleared, so its area is rewritten.
        {"two counter changes in a row",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({counter, endMarker})}},
         [](const Store& store) {
             counting(12, 0x0102)(store);
             counting(12, 0x0201)(store);
         },
         nullptr,
         {counterId}},
        {"a counter that its area rewrites with a block at the start of the area's next sector",
         true,
         false,
         {{0, flashStart},
          {3 * sectorSize, joined({counter, endMarker})},
          {4 * sectorSize, joined({blockImage(11315, 30, 5), endMarker})}},
         counting(20, 0xFFFF),
         nullptr,
         {counterId}},
        {"a block that holds another's image, in front of where the reading ends at the EEPROM's size",
         false,
         false,
         {{0, joined({identImage("DET", 1079), carrier, damaged, endMarker})}},
         [=](const Store& store) { accept(store, renewedCarrier); },
         nullptr,
         {20001}},
        {"a counter whose last write-back the chip did not take, until a write-back writes it",
         false,
         false,
         {{0, joined({eepromStart, counter, endMarker})}},
         [this, counter](const Store& store) {
             eeprom->setIgnoringWrites(true);
             auto* changedCounter = new HwDatablockEventCount;
             changedCounter->setData(changed(counter, 20, 0x5555).data(), 40);
             store->insertDatablock(counterId, changedCounter, true);
             EXPECT_FALSE(store->writeVariantEepromData());
             takeErrors();
             eeprom->setIgnoringWrites(false);
             counting(12, 0x0707, false)(store);
             EXPECT_THAT(takeErrors(), HasSubstr("DET: the counter in Datablock 11320 cannot change while other "
                                                 "changes wait to be written"));
             EXPECT_TRUE(store->writeVariantEepromData());
             counting(12, 0x0707)(store);
         },
         nullptr,
         {counterId}},
        {"a block that only the repair scan finds in the old bytes of one that is accepted",
         false,
         true,
         {{0, joined({eepromStart, holding, blockImage(15021, 100, 2), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15020, 100, 5)); },
         nullptr,
         {15020}},
        {"a flash block removed in front of a copy of it that the reading drops",
         true,
         false,
         {{0, flashStart},
          {3 * sectorSize,
           joined({blockImage(12040, 40, 1), blockImage(12041, 40, 2), blockImage(12040, 40, 3), endMarker})}},
         [](const Store& store) { store->removeDatablock(12040); },
         nullptr,
         {12040}},
        {"a counter on the EEPROM",
         false,
         false,
         {{0, joined({eepromStart, counter, endMarker})}},
         counting(13, 0x0405),
         nullptr,
         {counterId}},
        {"a counter while an insertion waits to be written",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({counter, endMarker})}},
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(11311, newBlock(blockImage(11311, 20, 1)), true));
             counting(12, 0x0102, false)(store);
         },
         "MWIF: the counter in Datablock 11320 cannot change while other changes wait to be written",
         {}},
        // Writes that would leave the chip otherwise.
        {"a new block where the reading does not get to",
         true,
         false,
         {{0, flashStart},
          {2 * sectorSize, joined({blockImage(11304, 0x8000, 1), blockImage(20001, 0x8000, 2)})},
          {3 * sectorSize, damaged}},
         [](const Store& store) { insert(store, blockImage(20010, 16, 9)); },
         "MWIF: writing would leave Datablock 20010 at Eeprom address 0Xc0000 where the next reading does "
         "not find it",
         {}},
        {"a good block under a dropped counter",
         true,
         false,
         {{0, flashStart},
          {sectorSize, joined({blockImage(11310, 40, 1), endMarker})},
          {2 * sectorSize, joined({blockImage(20005, 40, 5), changed(blockImage(20006, 40, 6), 12, 0xDEAD),
                                   coveringCounter, blockImage(20007, 40, 7), endMarker})}},
         [](const Store& store) { insert(store, blockImage(11304, 300, 9)); },
         "MWIF is damaged: writing would destroy Datablock 20004 at Eeprom address 0X20064",
         {}},
        {"a block that only the repair scan finds in the old bytes of one that is accepted, with a copy further on",
         false,
         false,
         {{0, joined({eepromStart, holding, blockImage(15021, 100, 2), blockImage(20033, 40, 8), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15020, 100, 5)); },
         "DET is damaged: writing would destroy Datablock 20033 at Eeprom address 0X68. Restart with "
         "KernelMisc/EepromCheckAndRepair=1\"",
         {}},
        // Its check passes any bytes, so the reading does not take the bytes that it claims for its own.
        {"a good block under a counter that is inserted again",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({coveringCounter, endMarker})}},
         [](const Store& store) { insert(store, blockImage(11310, 40, 9)); },
         "MWIF: writing would destroy Datablock 20004 at Eeprom address 0X10014",
         {}},
        {"a good block under a counter that is accepted again",
         true,
         false,
         {{0, flashStart}, {sectorSize, joined({coveringCounter, endMarker})}},
         [](const Store& store) { accept(store, blockImage(11310, 40, 9)); },
         "MWIF: writing would destroy Datablock 20004 at Eeprom address 0X10014",
         {}},
        // Only an insertion takes such a block: an acceptance checks it first.
        {"a block whose image fails its check",
         false,
         false,
         {{0, joined({eepromStart, blockImage(15020, 100, 1), endMarker})}},
         [](const Store& store) { insert(store, changed(blockImage(15022, 40, 1), 20, 0x1234)); },
         "DET: writing would leave a damaged Datablock 15022 at Eeprom address 0X90",
         {}},
        // The scan goes on where skip mode does, and steps over the end marker in the damage.
        {"a block that skip mode reads behind an end marker in damage",
         true,
         true,
         {{0, flashStart},
          {area6,
           joined({blockImage(12044, 40, 1), changed(endInDamage, 2, 60), blockImage(12045, 40, 2), endMarker})}},
         [](const Store& store) { insert(store, blockImage(12046, 40, 9)); },
         nullptr,
         {12046}},
        // Both leave area 9 for the gap, and area 9 is rewritten: nothing of them stays behind there.
        {"blocks that run into the next area, and move out of it for the removal of one in front",
         true,
         false,
         {{0, flashStart},
          {area6, joined({blockImage(12044, quarter, 1), blockImage(12045, quarter, 2), blockImage(12046, quarter, 3),
                          blockImage(12047, quarter, 4), blockImage(20013, 40, 5), endMarker})}},
         [](const Store& store) { EXPECT_TRUE(store->removeDatablock(12046)); },
         nullptr,
         {12046}},
        {"a block whose last bytes lie in the next area, which a write would move",
         true,
         false,
         {{0, flashStart},
          {area6, joined({blockImage(12044, quarter, 1), blockImage(12045, quarter, 2), blockImage(12046, quarter, 3),
                          blockImage(12047, quarter, 4), endMarker})}},
         [](const Store& store) { accept(store, blockImage(12300, 40, 5)); },
         "Datablock with ID: 12047 and Datablock size : 0Xc010 is not stored at Eeprom address : 0X84030",
         {}},
        {"an old copy that a reading would take in place of the new block",
         true,
         false,
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12040, 40, 1), blockImage(20004, 40, 2), endMarker})},
          {10 * sectorSize, joined({blockImage(20004, 40, 3), endMarker})}},
         [](const Store& store) { insert(store, blockImage(20004, 40, 4)); },
         "MWIF: writing would let the next reading take Datablock 20004 at Eeprom address 0Xa0000, which the store "
         "does not hold",
         {}},
        {"a new block behind damage that only the repair scan gets past",
         false,
         true,
         {{0, joined({eepromStart, changed(blockImage(15020, 40, 1), 2, 20), damaged, blockImage(15021, 100, 2),
                      endMarker})}},
         [](const Store& store) { insert(store, blockImage(15022, 40, 9)); },
         "DET: writing would leave Datablock 15022 at Eeprom address 0Xe0 where the next reading does not "
         "find it",
         {}},
        {"a block that only the other reading lists, where the store moves its copy",
         true,
         true,
         {{0, joined({identImage("MWIF"), damaged, Bytes{1, 2, 3, 4, 5, 6}, blockImage(12040, 40, 1), endMarker})},
          {3 * sectorSize, joined({blockImage(12040, 60, 2), endMarker})}},
         [](const Store& store) { insert(store, blockImage(11310, 16, 9)); },
         "MWIF is damaged: writing would destroy Datablock 12040 at Eeprom address 0X30000\"",
         {}},
        {"a block accepted as it was, which only the repair scan finds",
         false,
         true,
         {{0, joined({eepromStart, Bytes(33, 0x5A), blockImage(15024, 75, 4), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15024, 75, 4)); },
         "DET: writing would leave Datablock 15024 at Eeprom address 0X4d where the next reading does not find it",
         {}},
        {"damage shorter than a header, which holds no size of its own",
         false,
         true,
         {{0,
           joined({eepromStart, blockImage(11310, 48, 1), Bytes{0x1F, 0x86, 0}, blockImage(11310, 60, 2), endMarker})}},
         [](const Store& store) { accept(store, blockImage(15024, 100, 4)); },
         "DET: writing would leave Datablock 34335 at Eeprom address 0X5c where the next reading does not find it",
         {}},
        {"a block in the sector of the first end marker, when damage ends the first sector's blocks",
         true,
         false,
         {{0, joined({identImage("MWIF"), Bytes{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}})}},
         [](const Store& store) { insert(store, blockImage(11313, 90, 1)); },
         nullptr,
         {11313}},
        {"a removal in front of a copy that the reading drops",
         false,
         false,
         {{0, joined({eepromStart, blockImage(20001, 40, 1), blockImage(20001, 30, 3), blockImage(20002, 40, 2),
                      endMarker})}},
         [](const Store& store) { store->removeDatablock(20002); },
         nullptr,
         {20002}},
        {"an acceptance that does not fit, while an insertion waits",
         false,
         false,
         {{0, joined({eepromStart, endMarker})}},
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(15020, newBlock(blockImage(15020, 40, 1)), true));
             accept(store, blockImage(15021, 2100, 2));
         },
         "Datablock with ID: 15021 and Datablock size : 0X834 is not stored",
         {}},
    };
    for (const Row& row : rows)
        expectTheRule(row);
}

/// A block belongs to the area where it lies, also where a reading finds it in the run of blocks of an earlier sector,
/// or goes on at a later sector of its area: the write-back writes the plan that the check approved.
TEST_F(StoreWrite, WritesEachBlockIntoTheAreaWhereItLies)
{
    const Bytes flashStart = joined({identImage("MWIF"), endMarker});
    // Sector 1 is full to its last byte, so a reading takes the block at the start of sector 2 as part of its run.
    const Contents fullSector = {{0, joined({identImage("MWIF"), blockImage(11304, 40, 1), endMarker})},
                                 {sectorSize, joined({blockImage(11310, 32768, 2), blockImage(11311, 32768, 3)})}};
    const Contents runOver = {{0, flashStart},
                              {sectorSize, joined({blockImage(11310, 8915, 1), blockImage(11311, 56621, 2)})},
                              {2 * sectorSize, joined({eventCounterImage(20307, 40), endMarker})}};
    // Behind damage in sector 9, the reading goes on at sector 10, which still is area 9.
    Bytes damagedPayload = blockImage(12302, 40, 3);
    damagedPayload[20] ^= 1;
    const Contents restarted = {
        {0, flashStart},
        {9 * sectorSize, joined({blockImage(12300, 40, 1), changed(blockImage(12301, 40, 2), 2, 0x9999)})},
        {10 * sectorSize, joined({damagedPayload, blockImage(12303, 40, 4), endMarker})}};
    // Each block lies in the area of the other.
    const Contents crossed = {{0, flashStart},
                              {3 * sectorSize, joined({blockImage(12300, 40, 3), endMarker})},
                              {9 * sectorSize, joined({blockImage(12040, 40, 4), endMarker})}};

    const Row rows[] = {
        {"a block that moves out of sector 0 into the sector behind a full one",
         true,
         false,
         fullSector,
         [](const Store& store) { accept(store, blockImage(100, 40, 5)); },
         nullptr,
         {100}},
        {"the same with the repair scan",
         true,
         true,
         fullSector,
         [](const Store& store) { accept(store, blockImage(100, 40, 5)); },
         nullptr,
         {100}},
        {"a block accepted into an area whose reading goes on at a later sector",
         true,
         false,
         restarted,
         [](const Store& store) { accept(store, blockImage(12304, 40, 5)); },
         nullptr,
         {12304}},
        {"a block accepted into sector 0, while an area's reading goes on at a later sector",
         true,
         false,
         restarted,
         [](const Store& store) { accept(store, blockImage(100, 40, 5)); },
         nullptr,
         {100}},
        {"a block that a reading takes into an earlier sector's run is removed after a change of that run",
         true,
         false,
         runOver,
         [](const Store& store) {
             accept(store, blockImage(11310, 191, 5));
             EXPECT_TRUE(store->removeDatablock(20307));
         },
         nullptr,
         {11310, 20307}},
        {"a block that a reading takes into an earlier sector's run is replaced",
         true,
         true,
         runOver,
         [](const Store& store) { insert(store, eventCounterImage(20307, 172)); },
         nullptr,
         {20307}},
        {"blocks that move each into the area of the other",
         true,
         false,
         crossed,
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(12041, newBlock(blockImage(12041, 40, 6)), true));
             EXPECT_TRUE(store->writeVariantEepromData());
         },
         nullptr,
         {12041}},
    };
    for (const Row& row : rows)
        expectTheRule(row);
}

/// A chip that fails under a write keeps what the failure did not touch, and nothing is written where an erase failed.
/// Once the chip works again, the next write-back writes what is left, and leaves the chip as the store holds it.
class ChipFailure : public StoreWrite
{
protected:
    /// The rows of a chip that hangs or of one that fails without a sign: a hang costs many status reads, and the two
    /// run side by side.
    void expectTheRows(bool hanging);

    /// A store opened on the chip as a failure left it, with either setting of the repair scan, takes a new block and
    /// keeps every good block that was there. The chip is left as the failure left it.
    void expectARestartToGoOn(Chip& chip, HwESerialBusDevice device, const std::array<Listing, 2>& failed)
    {
        const Bytes left = chip.contents();
        const Bytes added = blockImage(20001, 40, 9);
        for (const bool scan : {false, true}) {
            SCOPED_TRACE(scan ? "restarted with the scan" : "restarted without the scan");
            setProperties({{"KernelMisc", "EepromCheckAndRepair", scan ? "1" : "0"}});
            const Store restarted = open(device);
            takeErrors();
            EXPECT_TRUE(restarted->insertDatablock(20001, newBlock(added), true));
            EXPECT_TRUE(restarted->writeVariantEepromData());
            EXPECT_EQ(takeErrors(), "");
            const Listing held = listingOf(restarted);
            const std::array<Listing, 2> after = freshListings(device);
            EXPECT_EQ(after[scan].places, held.places);
            EXPECT_EQ(after[scan].good, held.good);
            EXPECT_EQ(imageIn(after[scan], 20001), added);
            for (const auto& [id, image] : failed[scan].good) {
                EXPECT_EQ(imageIn(after[scan], id), image) << "block " << id;
            }
            chip.load(0, left);
        }
    }
};

void ChipFailure::expectTheRows(bool hanging)
{
    using Operation = Chip::Operation;
    using Failure = Chip::Failure;
    const std::uint32_t area6 = 6 * sectorSize;
    const Bytes flashStart = joined({identImage("MWIF"), endMarker});
    const Bytes inArea6 = joined({blockImage(12044, 400, 1), blockImage(12047, 300, 2), endMarker});
    const Bytes counter = eventCounterImage(counterId, 40);
    const auto accepted = [](const Bytes& image) {
        return [image](const Store& store) {
            accept(store, image);
            // What a caller of the store goes by.
            const HwDatablock* block = store->getDatablock(readField<std::uint16_t>(image, 0), nullptr);
            return block && !block->isDatablockCorrupt() && block->getImage() == image;
        };
    };
    const auto counted = [](std::uint32_t offset, std::uint16_t value) {
        return [=](const Store& store) {
            HwDatablockEventCount key;
            key.setData(eventCounterImage(counterId, 40).data(), 40);
            return store->updateEventCountWord(&key, offset, value);
        };
    };
    const auto writtenBack = [](const Store& store) { return store->writeVariantEepromData(); };

    struct Row
    {
        const char* what;
        bool onFlash;
        Contents contents;
        std::function<void(Chip&)> failing;
        std::function<bool(const Store&)> step;
        const char* error;
        /// Where nothing may be written, as its erase failed.
        std::optional<EepromArea> unwritten;
        /// Good blocks that the failure may destroy.
        std::set<std::uint32_t> lost;
        /// Once the chip works again; it succeeds.
        std::function<bool(const Store&)> retry;
        bool hangs = false;
        /// What else the failure names, such as a block that a fresh reading no longer lists.
        const char* alsoError = nullptr;
        /// Whether a store that opens the chip as the failure left it, as after a restart, takes a new block.
        bool restarts = false;
        /// Good blocks that the failure leaves on the chip behind damage, where only the repair scan finds them.
        std::set<std::uint32_t> hidden = {};
    };
    const auto inserted = [](const Bytes& image) {
        return [image](const Store& store) {
            EXPECT_TRUE(store->insertDatablock(readField<std::uint16_t>(image, 0), newBlock(image), true));
            return store->writeVariantEepromData();
        };
    };
    const auto fsyn = [](std::initializer_list<Bytes> blocks) {
        Bytes image = identImage("FSYN");
        for (const Bytes& block : blocks)
            image = joined({image, block});
        return Contents{{0, joined({image, endMarker})}};
    };
    // A payload that holds the header of a counter, which a reading takes unchecked where it meets it.
    Bytes carrier = blockImage(100, 120, 1);
    const Bytes header{0x34, 0x2c, 0x10, 0x00};
    std::copy(header.begin(), header.end(), carrier.begin() + 88);
    carrier = sealed(carrier);
    // A block whose payload holds, where sector 11 would begin behind the two blocks in front, a header that claims
    // the rest of the area.
    Bytes crossing = blockImage(12302, 60000, 3);
    writeField(crossing, 11 * sectorSize - (9 * sectorSize + 120000), HwSDatablockHeader{20999, 0xFFF0, 0, 0});
    crossing = sealed(crossing);
    const Row rows[] = {
        {"an erase that hangs",
         true,
         {{0, flashStart}, {area6, inArea6}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Busy, 0, 1); },
         accepted(blockImage(12044, 808, 5)),
         "Sector = 6 in BGU : MWIF was not erased at Eeprom address = 0X60000: nothing was written to the area of "
         "Sector = 6, which the next write-back writes again",
         EepromArea{6, area6, 9 * sectorSize},
         {},
         writtenBack,
         true},
        {"an EEPROM write that hangs",
         false,
         {{0, joined({identImage("DET"), blockImage(15020, 100, 1), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Busy, 0, 1); },
         inserted(blockImage(15021, 40, 2)),
         "Datablock with ID = 15021 was not correct stored in BGU : DET at Eeprom address = 0X90",
         std::nullopt,
         {},
         writtenBack,
         true,
         nullptr,
         true},
        {"an erase that does nothing",
         true,
         {{0, flashStart}, {area6, inArea6}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         accepted(blockImage(12044, 808, 5)),
         "Sector = 6 in BGU : MWIF was not erased at Eeprom address = 0X60000",
         EepromArea{6, area6, 9 * sectorSize},
         {},
         writtenBack},
        {"an erase of half the sector",
         true,
         {{0, flashStart}, {area6, inArea6}, {area6 + 0x9000, {0x12, 0x34}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Half, 0, 1); },
         accepted(blockImage(12044, 808, 5)),
         "Sector = 6 in BGU : MWIF was not erased at Eeprom address = 0X69000",
         EepromArea{6, area6, 9 * sectorSize},
         {12044, 12047},
         writtenBack},
        {"an erase that fails in the second sector of the area",
         true,
         {{0, flashStart}, {area6, inArea6}, {7 * sectorSize + 0x10, {0x12, 0x34}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 1, 1); },
         accepted(blockImage(12044, 808, 5)),
         "Sector = 7 in BGU : MWIF was not erased at Eeprom address = 0X70010: nothing was written to the area of "
         "Sector = 6, and what Sector = 6 held is lost until the next write-back writes it again",
         EepromArea{6, area6, 9 * sectorSize},
         {12044, 12047},
         writtenBack},
        {"a page write that does nothing after the erase",
         true,
         {{0, flashStart}, {area6, inArea6}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 0, 1); },
         accepted(blockImage(12044, 808, 5)),
         "The area of Sector = 6 in BGU : MWIF was erased and is not stored whole: Datablock 12044 failed. The next "
         "write-back writes it again",
         std::nullopt,
         {12044, 12047},
         writtenBack},
        {"an earlier area that is not erased, whatever the later one does",
         true,
         {{0, flashStart}, {3 * sectorSize, joined({blockImage(12040, 40, 3), endMarker})}, {area6, inArea6}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(12041, newBlock(blockImage(12041, 40, 6)), true));
             EXPECT_TRUE(store->insertDatablock(12045, newBlock(blockImage(12045, 40, 7)), true));
             return store->writeVariantEepromData();
         },
         "Sector = 3 in BGU : MWIF was not erased at Eeprom address = 0X30000",
         EepromArea{3, 3 * sectorSize, area6},
         {},
         writtenBack},
        {"a removal whose area is not erased",
         true,
         {{0, flashStart}, {area6, inArea6}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         [](const Store& store) { return store->removeDatablock(12047); },
         "Sector = 6 in BGU : MWIF was not erased at Eeprom address = 0X60000",
         EepromArea{6, area6, 9 * sectorSize},
         {},
         writtenBack},
        {"a block that moves into an area that is not erased",
         true,
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12042, 40, 3), endMarker})},
          {9 * sectorSize, joined({blockImage(12040, 40, 4), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         accepted(blockImage(12041, 40, 6)),
         "Sector = 3 in BGU : MWIF was not erased at Eeprom address = 0X30000",
         EepromArea{3, 3 * sectorSize, 6 * sectorSize},
         {},
         writtenBack},
        // The fourth erase is the first of the area that loses the block, once the area that takes it is written.
        {"a block that moves out of an area that is not erased",
         true,
         {{0, flashStart}, {3 * sectorSize, joined({blockImage(12300, 40, 3), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 3, 1); },
         accepted(blockImage(12041, 40, 6)),
         "Sector = 3 in BGU : MWIF was not erased at Eeprom address = 0X30000",
         EepromArea{3, 3 * sectorSize, 6 * sectorSize},
         {},
         writtenBack},
        // No order keeps both blocks where each lies in the area of the other; the error names the one lost.
        {"blocks that move each into the area of the other",
         true,
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12300, 40, 3), endMarker})},
          {9 * sectorSize, joined({blockImage(12040, 40, 4), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 3, 1); },
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(12041, newBlock(blockImage(12041, 40, 6)), true));
             return store->writeVariantEepromData();
         },
         "Datablock with ID = 12300 in BGU : MWIF is on the chip nowhere until the next write-back writes it",
         EepromArea{9, 9 * sectorSize, 12 * sectorSize},
         {12300},
         writtenBack},
        {"blocks that move each into the area of the other, where the first area written takes no block",
         true,
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12300, 40, 3), endMarker})},
          {9 * sectorSize, joined({blockImage(12040, 40, 4), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 0); },
         [](const Store& store) {
             EXPECT_TRUE(store->insertDatablock(12041, newBlock(blockImage(12041, 40, 6)), true));
             return store->writeVariantEepromData();
         },
         "Datablock with ID = 12300 in BGU : MWIF is on the chip nowhere until the next write-back writes it",
         std::nullopt,
         {12040, 12041, 12300},
         writtenBack},
        {"a counter whose area is not erased for its change",
         true,
         {{0, flashStart}, {sectorSize, joined({counter, endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         counted(12, 0x0404),
         "Sector = 1 in BGU : MWIF was not erased at Eeprom address = 0X10000",
         EepromArea{1, sectorSize, 2 * sectorSize},
         {},
         // Nothing was erased, so the counter kept its old bytes, and nothing waits.
         [=](const Store& store) {
             return store->getDatablock(counterId, nullptr)->getImage() == counter && counted(12, 0x0404)(store) &&
                    store->getDatablock(counterId, nullptr)->getImage() == changed(counter, 12, 0x0404);
         }},
        // The old bytes behind the block that fails hold no good block: an end marker in its place lets a restarted
        // store go on.
        {"an EEPROM page that is not written",
         false,
         {{0, joined({identImage("DET"), blockImage(15020, 100, 1), blockImage(15021, 200, 2), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 1, 1); },
         accepted(blockImage(15020, 150, 3)),
         "Datablock with ID = 15020 was not correct stored in BGU : DET at Eeprom address = 0X2c",
         std::nullopt,
         {15020, 15021},
         writtenBack,
         false,
         nullptr,
         true},
        {"the sectors behind a first sector that is not erased",
         true,
         {{0, flashStart},
          {9 * sectorSize, joined({blockImage(12300, 40, 1), endMarker})},
          {10 * sectorSize, joined({blockImage(12301, 40, 2), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); },
         accepted(blockImage(12302, 40, 3)),
         "Sector = 9 in BGU : MWIF was not erased at Eeprom address = 0X90000: nothing was written to the area of "
         "Sector = 9, which the next write-back writes again",
         EepromArea{9, 9 * sectorSize, 12 * sectorSize},
         {},
         writtenBack},
        {"blocks that move each into the one-sector area of the other",
         true,
         {{0, flashStart},
          {sectorSize, joined({blockImage(11304, 40, 1), endMarker})},
          {2 * sectorSize, joined({blockImage(11310, 40, 2), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 1, 1); },
         inserted(blockImage(11311, 40, 3)),
         "Datablock with ID = 11304 in BGU : MWIF is on the chip nowhere until the next write-back writes it",
         EepromArea{2, 2 * sectorSize, 3 * sectorSize},
         {11304},
         writtenBack},
        // Area 1 gives up a block to area 9, which lies on a circle with area 3: area 9 is written before area 1.
        {"a block that moves into a circle of moves from outside it",
         true,
         {{0, flashStart},
          {sectorSize, joined({blockImage(11310, 40, 1), blockImage(12307, 40, 2), endMarker})},
          {3 * sectorSize, joined({blockImage(12040, 40, 3), blockImage(12300, 40, 4), endMarker})},
          {9 * sectorSize, joined({blockImage(12301, 40, 5), blockImage(12043, 40, 6), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 4, 1); },
         inserted(blockImage(52000, 40, 7)),
         "Sector = 9 in BGU : MWIF was not erased at Eeprom address = 0X90000",
         EepromArea{9, 9 * sectorSize, 12 * sectorSize},
         {12300},
         writtenBack,
         false,
         "Datablock with ID = 12300 in BGU : MWIF is on the chip nowhere until the next write-back writes it"},
        // Area 1 lies on a circle with area 2 and gives up a block to area 9, which lies on one with area 3: the
        // circle of areas 3 and 9 is broken first.
        {"a block that moves from one circle of moves into another",
         true,
         {{0, flashStart},
          {sectorSize, joined({blockImage(11304, 40, 1), blockImage(12307, 40, 2), endMarker})},
          {2 * sectorSize, joined({blockImage(11310, 40, 3), endMarker})},
          {3 * sectorSize, joined({blockImage(12300, 40, 4), endMarker})},
          {9 * sectorSize, joined({blockImage(12040, 40, 5), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 3, 1); },
         inserted(blockImage(11311, 40, 6)),
         "Sector = 9 in BGU : MWIF was not erased at Eeprom address = 0X90000",
         EepromArea{9, 9 * sectorSize, 12 * sectorSize},
         {12300},
         writtenBack,
         false,
         "Datablock with ID = 12300 in BGU : MWIF is on the chip nowhere until the next write-back writes it"},
        {"blocks that move each into the area of the other, where the later one's second sector is not erased",
         true,
         {{0, flashStart},
          {3 * sectorSize, joined({blockImage(12300, 40, 3), endMarker})},
          {9 * sectorSize, joined({blockImage(12040, 40, 4), endMarker})},
          {10 * sectorSize + 0x10, {0x12, 0x34}}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 4, 1); },
         inserted(blockImage(12041, 40, 6)),
         "Sector = 10 in BGU : MWIF was not erased at Eeprom address = 0Xa0010: nothing was written to the area of "
         "Sector = 9, and what Sector = 9 held is lost until the next write-back writes it again",
         EepromArea{9, 9 * sectorSize, 12 * sectorSize},
         {12300},
         writtenBack,
         false,
         "Datablock with ID = 12300 in BGU : MWIF is on the chip nowhere until the next write-back writes it"},
        // Written behind the gap, 12302 would reach into sector 11, where a reading that goes on behind the gap would
        // take what its payload holds there for a block.
        {"a flash write that stops at the block that fails",
         true,
         {{0, flashStart},
          {9 * sectorSize, joined({blockImage(12300, 60000, 1), blockImage(12301, 60000, 2), crossing, endMarker})},
          {12 * sectorSize, joined({blockImage(52000, 40, 4), blockImage(52001, 40, 5), endMarker})}},
         // The 469th chunk of 128 bytes is the first of 12301.
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 469, 1); },
         inserted(blockImage(12303, 40, 6)),
         "The area of Sector = 9 in BGU : MWIF was erased and is not stored whole: Datablock 12301 failed",
         EepromArea{9, 9 * sectorSize + 120000, 12 * sectorSize},
         {12301, 12302},
         writtenBack,
         false,
         "Datablock with ID = 12302 in BGU : MWIF is on the chip nowhere until the next write-back writes it"},
        {"an erase that takes the identity block",
         true,
         {{0, joined({identImage("MWIF"), blockImage(100, 40, 1), endMarker})},
          {0x9000, {0x12, 0x34}},
          {sectorSize, joined({blockImage(11310, 40, 2), endMarker})},
          {3 * sectorSize, joined({blockImage(12040, 40, 3), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Half, 0, 1); },
         inserted(blockImage(200, 40, 4)),
         "nothing was written to the area of Sector = 0, and what Sector = 0 held is lost until the next write-back "
         "writes it again",
         EepromArea{0, 0, sectorSize},
         {2, 100, 11310, 12040},
         writtenBack,
         false,
         "Datablock with ID = 12040 in BGU : MWIF is on the chip nowhere until the next write-back writes it"},
        // The only copy of 300 lies behind the block that fails, where the repair scan still finds it: no end marker
        // hides it.
        {"an EEPROM write that stops at the block that fails",
         false,
         fsyn({blockImage(100, 40, 1), blockImage(200, 40, 2), blockImage(300, 40, 3)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 2); },
         inserted(blockImage(100, 44, 4)),
         "Datablock with ID = 200 was not correct stored in BGU : FSYN at Eeprom address = 0X58",
         std::nullopt,
         {100, 200},
         writtenBack,
         false,
         "Datablock with ID = 300 in BGU : FSYN is on the chip nowhere until the next write-back writes it",
         false,
         {300}},
        // The chip takes the marker, which would hide 300.
        {"an EEPROM page that is not written in front of the only copy of a block",
         false,
         fsyn({blockImage(100, 40, 1), blockImage(200, 20, 2), blockImage(300, 40, 3)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 2, 1); },
         inserted(blockImage(100, 52, 4)),
         "Datablock with ID = 200 was not correct stored in BGU : FSYN at Eeprom address = 0X60",
         std::nullopt,
         {100, 200},
         writtenBack,
         false,
         nullptr,
         false,
         {300}},
        {"an EEPROM write that leaves a header in the old bytes",
         false,
         fsyn({carrier, blockImage(200, 60, 2)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 3); },
         inserted(blockImage(100, 80, 3)),
         "Datablock with ID = 200 was not correct stored in BGU : FSYN at Eeprom address = 0X7c",
         std::nullopt,
         {100, 200},
         writtenBack},
        {"an EEPROM write that flips a bit of a counter's id",
         false,
         fsyn({blockImage(100, 120, 1), eventCounterImage(30001, 40), blockImage(200, 60, 2)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Flip, 3, 1); },
         inserted(blockImage(100, 80, 3)),
         "Datablock with ID = 30001 was not correct stored in BGU : FSYN at Eeprom address = 0X7c",
         std::nullopt,
         {100, 30001, 200},
         writtenBack,
         false,
         nullptr,
         true},
        {"an EEPROM write behind a damaged block that takes half of each page",
         false,
         fsyn({changed(blockImage(300, 60, 1), 12, 0xDEAD)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Half, 0); },
         inserted(blockImage(100, 40, 2)),
         "Datablock with ID = 100 was not correct stored in BGU : FSYN at Eeprom address = 0X68",
         std::nullopt,
         {},
         writtenBack},
    };
    for (const Row& row : rows) {
        if (row.hangs != hanging)
            continue;
        SCOPED_TRACE(row.what);
        Chip& chip = row.onFlash ? *flash : *eeprom;
        const HwESerialBusDevice device = row.onFlash ? flashDevice : eepromDevice;
        refill(chip, row.contents);
        const Listing before = freshListings(device)[0];
        const Store store = open(device);
        takeErrors();
        chip.clearLogs();
        row.failing(chip);

        EXPECT_FALSE(row.step(store));
        const std::string errors = takeErrors();
        EXPECT_THAT(errors, HasSubstr(row.error));
        if (row.alsoError) {
            EXPECT_THAT(errors, HasSubstr(row.alsoError));
        }
        if (row.unwritten) {
            for (const Chip::PageWrite& write : chip.pageWrites()) {
                EXPECT_FALSE(write.address < row.unwritten->end && write.address + write.count > row.unwritten->begin)
                    << "a write at " << write.address;
            }
        }
        chip.stopFailing();
        const std::array<Listing, 2> failed = freshListings(device);
        for (const auto& [id, image] : before.good) {
            if (row.lost.count(id) != 0)
                continue;
            if (row.hidden.count(id) == 0) {
                EXPECT_EQ(imageIn(failed[0], id), image) << "block " << id;
            }
            EXPECT_EQ(imageIn(failed[1], id), image) << "block " << id << " with the scan";
            // Where the chip still holds the block, the store does not take it for damaged.
            const HwDatablock* block = store->getDatablock(id, nullptr);
            if (block && block->getImage() == image) {
                EXPECT_FALSE(block->isDatablockCorrupt()) << "block " << id;
            }
        }
        if (row.restarts)
            expectARestartToGoOn(chip, device, failed);

        takeErrors();
        EXPECT_TRUE(row.retry(store));
        EXPECT_EQ(takeErrors(), "");
        const Listing held = listingOf(store);
        const std::array<Listing, 2> after = freshListings(device);
        EXPECT_EQ(after[0].places, held.places);
        EXPECT_EQ(after[0].good, held.good);
    }
}

TEST_F(ChipFailure, AChipThatHangsKeepsWhatItHeldAndTakesTheWriteOnceItWorks)
{
    expectTheRows(true);
}

TEST_F(ChipFailure, AChipThatFailsKeepsWhatItHeldAndTakesTheWriteOnceItWorks)
{
    expectTheRows(false);
}

/// The multiplier's store, on a chip of its own that fails silently or says so.
TEST_F(StoreWrite, TheMultipliersStoreTakesAWriteOnceItsChipWorksAgain)
{
    const Bytes counter = eventCounterImage(counterId, 40);
    const Bytes image = joined({identImage("ORV", 130560), blockImage(20033, 40, 1), counter, endMarker});
    const auto openOn = [](MemoryChip& chip) {
        return Store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &chip));
    };
    for (const bool reporting : {false, true}) {
        SCOPED_TRACE(reporting ? "a chip that reports its failure" : "a chip that fails silently");
        MemoryChip chip(Bytes(0x20000, 0xFF));
        std::copy(image.begin(), image.end(), chip.bytes.begin());
        const Store store = openOn(chip);
        takeErrors();

        chip.failWrites(0, reporting);
        EXPECT_TRUE(store->insertDatablock(20034, newBlock(blockImage(20034, 60, 2)), true));
        EXPECT_FALSE(store->writeVariantEepromData());
        EXPECT_THAT(takeErrors(), HasSubstr("Datablock with ID = 20034 was not correct stored in BGU : ORV"));
        chip.stopFailing();
        EXPECT_TRUE(store->writeVariantEepromData());
        EXPECT_EQ(intactImage(openOn(chip), 20034), blockImage(20034, 60, 2));

        // A counter is read back like every write.
        HwDatablockEventCount key;
        key.setData(counter.data(), 40);
        const Bytes held = chip.bytes;
        chip.failWrites(0, reporting);
        EXPECT_FALSE(store->updateEventCountWord(&key, 12, 0x0102));
        EXPECT_THAT(takeErrors(), HasSubstr("Datablock with ID = 11320 was not correct stored in BGU : ORV"));
        EXPECT_EQ(store->getDatablock(counterId, nullptr)->getImage(), Bytes(held.begin() + 84, held.begin() + 124));
        chip.stopFailing();
        EXPECT_TRUE(store->updateEventCountWord(&key, 12, 0x0102));
        EXPECT_EQ(openOn(chip)->getDatablock(counterId, nullptr)->getImage(),
                  store->getDatablock(counterId, nullptr)->getImage());
    }
}

/// Ids and damaged flags, as a caller sees them.
std::string catalogueOf(IHwVariantEeprom& store)
{
    std::vector<HwSDatablockCatalogEntry> catalog;
    store.getDatablockCatalog(catalog);
    QStringList entries;
    for (const HwSDatablockCatalogEntry& entry : catalog)
        entries +=
            QString("%1%2").arg(entry.id).arg(store.getDatablock(entry.id, nullptr)->isDatablockCorrupt() ? "!" : "");
    return entries.join(' ').toStdString();
}

TEST_F(StoreWrite, AfterAWriteTheStoreListsWhatAFreshReadingLists)
{
    // A good block hides a damaged copy of its id in another area, which the next reading lists once it is gone.
    refill(*flash, {{0, joined({identImage("MWIF"), endMarker})},
                    {3 * sectorSize, joined({blockImage(12040, 40, 1), endMarker})},
                    {9 * sectorSize, joined({changed(blockImage(12040, 60, 2), 12, 0xDEAD), endMarker})}});
    Store store = open(flashDevice);
    EXPECT_TRUE(store->removeDatablock(12040));
    EXPECT_EQ(catalogueOf(*store), "2 12040! 65535");
    EXPECT_EQ(catalogueOf(*store), catalogueOf(*open(flashDevice)));

    // A reading that ends early, at a header whose size runs past the multiplier's store, lists where it ended.
    const Bytes start = joined({identImage("ORV"), blockImage(20033, 65520, 1)});
    MemoryChip chip(Bytes(0x20000, 0xFF));
    std::copy(start.begin(), start.end(), chip.bytes.begin());
    writeField(chip.bytes, 0x1001c, HwSDatablockHeader{20034, 0xFFF0, 0, 0});
    const auto openOn = [&] { return Store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &chip)); };
    for (const auto& step : std::vector<std::function<void(const Store&)>>{
             [](const Store& ended) { EXPECT_TRUE(ended->removeDatablock(20033)); },
             [](const Store& ended) { insert(ended, blockImage(20033, 100, 2)); },
         }) {
        std::copy(start.begin(), start.end(), chip.bytes.begin());
        store = openOn();
        ASSERT_TRUE(store->hasDatablock(0));
        step(store);
        EXPECT_EQ(catalogueOf(*store), catalogueOf(*openOn()));
    }
    takeErrors();
}

TEST_F(StoreWrite, WhatAnotherStoreWroteMeanwhileIsKept)
{
    refill(*flash, {{0, joined({identImage("MWIF"), endMarker})},
                    {3 * sectorSize, joined({blockImage(12040, 40, 1), endMarker})}});
    const Store first = open(flashDevice);
    const Bytes other = blockImage(12041, 40, 2);
    accept(open(flashDevice), other);
    takeErrors();
    const Bytes before = flash->contents();

    accept(first, blockImage(12042, 40, 3));
    EXPECT_THAT(takeErrors(), HasSubstr("MWIF: writing would destroy Datablock 12041 at Eeprom address 0X30028"));
    EXPECT_TRUE(flash->contents() == before);
    EXPECT_EQ(intactImage(open(flashDevice), 12041), other);
    // The store has read the chip again, and the caller's next attempt keeps the other store's block.
    accept(first, blockImage(12042, 40, 3));
    EXPECT_THAT(takeErrors(), Not(HasSubstr("-240,")));
    EXPECT_EQ(intactImage(open(flashDevice), 12041), other);
    EXPECT_EQ(intactImage(open(flashDevice), 12042), blockImage(12042, 40, 3));

    // The other store's removal moves a counter to where this one has another.
    refill(*flash, {{0, joined({identImage("MWIF"), endMarker})},
                    {sectorSize, joined({eventCounterImage(11322, 40), eventCounterImage(counterId, 40),
                                         eventCounterImage(11321, 40), endMarker})}});
    const Store counting = open(flashDevice);
    EXPECT_TRUE(open(flashDevice)->removeDatablock(11322));
    takeErrors();
    const Bytes moved = flash->contents();
    HwDatablockEventCount key;
    key.setData(eventCounterImage(counterId, 40).data(), 40);
    EXPECT_FALSE(counting->updateEventCountByte(&key, 20, 0));
    EXPECT_THAT(takeErrors(), HasSubstr("MWIF: writing would destroy Datablock 11321 at Eeprom address 0X10028"));
    EXPECT_TRUE(flash->contents() == moved);

    // The other store damages the identity block with a good block that reaches into a counter behind it, which a
    // change of the counter would destroy, though the store has read nothing of it since.
    const Bytes counter = eventCounterImage(counterId, 40);
    Bytes eepromBytes = joined({identImage("DET"), counter, endMarker});
    eeprom->load(0, eepromBytes);
    const Store counts = open(eepromDevice);
    writeField(eepromBytes, 20, HwSDatablockHeader{20999, 60, 0, 0});
    HwDatablock2Edition hidden;
    hidden.setDataWithoutChecksumCheck(eepromBytes.data() + 20, 60);
    hidden.setChecksum32(hidden.computeChecksum32());
    hidden.setChecksum(hidden.computeChecksum());
    open(eepromDevice)->writeMemoryArray(20, hidden.getImage().data(), 12, true);
    takeErrors();
    const Bytes damagedIdentity = eeprom->contents();
    HwDatablockEventCount counterKey;
    counterKey.setData(counter.data(), 40);
    EXPECT_FALSE(counts->updateEventCountByte(&counterKey, 12, 0x11));
    EXPECT_THAT(takeErrors(), HasSubstr("writing would destroy Datablock 20999 at Eeprom address 0X14"));
    EXPECT_TRUE(eeprom->contents() == damagedIdentity);
}

/// A write-back writes only over bytes that hold what the store knows of them. Where another writer has changed one,
/// it writes nothing, the store reads the chip again, and the next write-back writes what the caller asked of it
/// beside what the other writer left. What the caller writes through the store itself is known to the store, and a
/// block that the caller changed through its pointer is written as it is then.
class AnotherWriter : public StoreWrite
{
protected:
    /// The rows of an EEPROM or of a flash, which run side by side.
    void expectTheRows(bool onFlash);
};

void AnotherWriter::expectTheRows(bool onFlash)
{
    using Operation = Chip::Operation;
    using Failure = Chip::Failure;
    using Step = std::function<void(const Store&)>;
    struct Row
    {
        const char* what;
        bool onFlash;
        Contents contents;
        /// While `first` runs.
        std::function<void(Chip&)> failing;
        Step first;
        /// Another writer's, or the caller's raw write through the store.
        Step other;
        Step followUp;
        /// Refused where `refusal` is given, and then the next write-back goes ahead.
        std::function<bool(const Store&)> writing;
        const char* refusal;
        /// What fresh readings list afterwards, with either setting.
        std::vector<Bytes> kept;
        std::set<std::uint32_t> gone = {};
        /// Whether the store lists what a fresh reading does: not where another store wrote where it has no reason to
        /// read.
        bool listsAll = true;
    };
    const auto inserting = [](const Bytes& image) {
        return [image](const Store& store) {
            EXPECT_TRUE(store->insertDatablock(readField<std::uint16_t>(image, 0), newBlock(image), true));
        };
    };
    const auto accepting = [](const Bytes& image) { return [image](const Store& store) { accept(store, image); }; };
    const auto insertedAndWritten = [](const Bytes& image) {
        return [image](const Store& store) { insert(store, image); };
    };
    const auto written = [](const Store& store) { return store->writeVariantEepromData(); };
    const auto byAnotherStore = [this](bool onFlash, const Bytes& image) {
        return [=](const Store&) { insert(open(onFlash ? flashDevice : eepromDevice), image); };
    };
    const auto changingTo = [](const Bytes& image) {
        return [image](const Store& store) {
            store->getDatablock(readField<std::uint16_t>(image, 0), nullptr)
                ->setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
        };
    };
    const auto writingRaw = [](std::uint32_t address, const Bytes& bytes) {
        return [=](const Store& store) {
            store->writeMemoryArray(address, bytes.data(), static_cast<std::uint32_t>(bytes.size()), true);
        };
    };
    const auto rawByAnotherStore = [this](bool onFlash, std::uint32_t address, const Bytes& bytes) {
        return [=](const Store&) {
            open(onFlash ? flashDevice : eepromDevice)
                ->writeMemoryArray(address, bytes.data(), static_cast<std::uint32_t>(bytes.size()), true);
        };
    };
    const Bytes counter = eventCounterImage(11320, 40);
    const auto counting = [counter](std::uint32_t offset, std::uint16_t value) {
        return [=](const Store& store) {
            HwDatablockEventCount key;
            key.setData(counter.data(), 40);
            return store->updateEventCountWord(&key, offset, value);
        };
    };
    const auto loading = [this](bool onFlash, std::uint32_t address, const Bytes& bytes) {
        return [=](const Store&) { (onFlash ? flash : eeprom)->load(address, bytes); };
    };
    const auto withBlocks = [](const char* name, std::initializer_list<Bytes> blocks) {
        Bytes image = identImage(name);
        for (const Bytes& block : blocks)
            image = joined({image, block});
        return Contents{{0, joined({image, endMarker})}};
    };
    // The end marker behind the inserted block is the fourth page that the write-back writes, and is lost.
    const auto markerLost = [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 3, 1); };
    const auto firstEraseFails = [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 0, 1); };
    const Contents fsyn = withBlocks("FSYN", {blockImage(100, 60, 1)});
    const Bytes first47174 = blockImage(47174, 76, 2);
    const Bytes other200 = blockImage(200, 64, 3);
    const Contents det = withBlocks("DET", {blockImage(15020, 60, 1), blockImage(15021, 40, 2)});
    const Contents mwif = {{0, joined({identImage("MWIF"), endMarker})},
                           {3 * sectorSize, joined({blockImage(12040, 100, 1), endMarker})},
                           {6 * sectorSize, joined({blockImage(12044, 400, 2), endMarker})}};
    const Bytes own12041 = blockImage(12041, 40, 4);
    const Bytes other12042 = blockImage(12042, 40, 5);
    const char* const refused = "another writer has changed the chip at Eeprom address 0X";
    const std::vector<Bytes> fsynKept{blockImage(100, 60, 1), first47174, other200};
    const std::vector<Bytes> mwifKept{blockImage(12040, 100, 1), own12041, other12042};
    const auto plus = [](auto all, const auto& one) {
        all.push_back(one);
        return all;
    };
    const Row rows[] = {
        {"the end marker lost behind 47174, another store's 200 there, and a bare retry", false, fsyn, markerLost,
         insertedAndWritten(first47174), byAnotherStore(false, other200), nullptr, written, refused, fsynKept},
        {"the same, and an insertion of 300", false, fsyn, markerLost, insertedAndWritten(first47174),
         byAnotherStore(false, other200), inserting(blockImage(300, 48, 4)), written, refused,
         plus(fsynKept, blockImage(300, 48, 4))},
        {"the same, and 47174 inserted again", false, fsyn, markerLost, insertedAndWritten(first47174),
         byAnotherStore(false, other200), inserting(first47174), written, refused, fsynKept},
        {"the same, and a read through the store of what the other store wrote", false, fsyn, markerLost,
         insertedAndWritten(first47174), byAnotherStore(false, other200),
         [](const Store& store) {
             Bytes bytes(64);
             store->readMemoryArray(0xb4, bytes.data(), 64);
         },
         written, refused, fsynKept},
        // The refusal found what the other store wrote, and the store has read the chip again since.
        {"the same, and an insertion refused for lack of room", false, fsyn, markerLost, insertedAndWritten(first47174),
         byAnotherStore(false, other200),
         [](const Store& store) {
             EXPECT_FALSE(store->insertDatablock(301, newBlock(blockImage(301, 2000, 4)), true));
         },
         written, nullptr, fsynKept},
        {"the same, and a removal",
         false,
         fsyn,
         markerLost,
         insertedAndWritten(first47174),
         byAnotherStore(false, other200),
         nullptr,
         [](const Store& store) { return store->removeDatablock(100); },
         refused,
         {first47174, other200},
         {100}},
        {"a replacement whose end marker is lost, another store's 15022 there, and an insertion of 15024",
         false,
         det,
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 4, 1); },
         accepting(blockImage(15021, 100, 3)),
         byAnotherStore(false, blockImage(15022, 40, 4)),
         inserting(blockImage(15024, 40, 5)),
         written,
         refused,
         {blockImage(15020, 60, 1), blockImage(15021, 100, 3), blockImage(15022, 40, 4), blockImage(15024, 40, 5)}},
        {"an erase of sector 3 that failed, another store's 12042 in area 3, and a read through the store", true, mwif,
         firstEraseFails, accepting(own12041), byAnotherStore(true, other12042),
         [](const Store& store) {
             Bytes bytes(256);
             store->readMemoryArray(3 * sectorSize, bytes.data(), 256);
         },
         written, refused, mwifKept},
        {"the same, and an insertion of 12045 into area 6", true, mwif, firstEraseFails, accepting(own12041),
         byAnotherStore(true, other12042), inserting(blockImage(12045, 40, 6)), written, refused,
         plus(mwifKept, blockImage(12045, 40, 6))},
        {"an insertion approved, and another store's 12042 in its area before the write-back", true, mwif, nullptr,
         inserting(own12041), byAnotherStore(true, other12042), nullptr, written, refused, mwifKept},
        {"an insertion approved, and another store's block in the room that it needs",
         false,
         fsyn,
         nullptr,
         inserting(blockImage(300, 1900, 4)),
         byAnotherStore(false, other200),
         nullptr,
         written,
         "Datablock with ID = 300 in BGU : FSYN waited to be written, and is not",
         {blockImage(100, 60, 1), other200},
         {300}},
        {"an erase of sector 3 that failed, and another store's block in area 6, which the rest does not touch",
         true,
         mwif,
         firstEraseFails,
         accepting(own12041),
         byAnotherStore(true, blockImage(12045, 40, 6)),
         nullptr,
         written,
         nullptr,
         {blockImage(12040, 100, 1), own12041, blockImage(12044, 400, 2), blockImage(12045, 40, 6)},
         {},
         false},
        // No reading meets it, but the store read all of sector 3 when its erase failed.
        {"an erase of sector 3 that failed, and another writer's byte in the sector that it read",
         true,
         mwif,
         firstEraseFails,
         accepting(own12041),
         loading(true, 4 * sectorSize - 1, {0x5a}),
         nullptr,
         written,
         refused,
         {blockImage(12040, 100, 1), own12041}},
        {"an erase of area 3 that failed in sector 5, and another writer's byte at the last byte that it read",
         true,
         plus(mwif, Contents::value_type{5 * sectorSize, {0}}),
         [](Chip& chip) { chip.fail(Operation::Erase, Failure::Nothing, 2, 1); },
         accepting(own12041),
         loading(true, 6 * sectorSize - 1, {0x5a}),
         nullptr,
         written,
         refused,
         {blockImage(12040, 100, 1), own12041}},
        // 12041 did not read back, and 12043 behind it was never written; another store has written its own 12041.
        {"a failed write that left blocks off the chip, and another store's copy of one of them",
         true,
         {{0, joined({identImage("MWIF"), endMarker})},
          {3 * sectorSize,
           joined({blockImage(12040, 40, 1), blockImage(12041, 40, 2), blockImage(12043, 40, 3), endMarker})}},
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 1, 1); },
         insertedAndWritten(blockImage(12042, 40, 4)),
         byAnotherStore(true, blockImage(12041, 60, 5)),
         nullptr,
         written,
         refused,
         {blockImage(12040, 40, 1), blockImage(12041, 60, 5), blockImage(12042, 40, 4), blockImage(12043, 40, 3)}},
        // A reading of the chip as the rest leaves it stops at the end marker that it writes, in front of the block.
        {"a replacement that the chip did not take, and another store's block behind the old end marker",
         false,
         withBlocks("DET", {blockImage(15020, 100, 1), blockImage(15021, 200, 2)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 0); },
         accepting(blockImage(15021, 100, 3)),
         byAnotherStore(false, blockImage(20001, 40, 4)),
         nullptr,
         written,
         refused,
         {blockImage(15020, 100, 1), blockImage(15021, 100, 3), blockImage(20001, 40, 4)}},
        // The longer block's first page carries its size, which leads a reading to where the store never looked.
        {"a block where the header that a failed write left leads a reading",
         false,
         withBlocks("DET", {blockImage(15020, 40, 1)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Nothing, 1); },
         accepting(blockImage(15020, 200, 2)),
         loading(false, 0xf4, joined({blockImage(20001, 40, 3), endMarker})),
         nullptr,
         written,
         refused,
         {blockImage(15020, 200, 2), blockImage(20001, 40, 3)}},
        {"a block where a write hung",
         false,
         withBlocks("DET", {blockImage(15020, 100, 1)}),
         [](Chip& chip) { chip.fail(Operation::PageWrite, Failure::Busy, 0, 1); },
         insertedAndWritten(blockImage(15021, 40, 2)),
         loading(false, 0x90, joined({blockImage(20001, 40, 3), endMarker})),
         nullptr,
         written,
         refused,
         {blockImage(15020, 100, 1), blockImage(15021, 40, 2), blockImage(20001, 40, 3)}},
        // Its copy of the block is the other store's, which the store does not remove in place of its own.
        {"an erase that failed behind a removal, and another store's copy of the removed block",
         true,
         {{0, joined({identImage("MWIF"), endMarker})},
          {3 * sectorSize, joined({blockImage(12040, 40, 1), blockImage(12041, 40, 2), endMarker})}},
         firstEraseFails,
         [](const Store& store) { EXPECT_FALSE(store->removeDatablock(12040)); },
         byAnotherStore(true, blockImage(12040, 60, 3)),
         nullptr,
         written,
         "Datablock with ID = 12040 in BGU : MWIF waited to be removed, and is not: another writer has written it "
         "since",
         {blockImage(12040, 60, 3), blockImage(12041, 40, 2)}},
        {"a block that the caller rewrote through the store, in front of a replaced block",
         false,
         det,
         nullptr,
         nullptr,
         writingRaw(0x68, blockImage(15021, 40, 7)),
         accepting(blockImage(15020, 60, 8)),
         written,
         nullptr,
         {blockImage(15020, 60, 8), blockImage(15021, 40, 7)}},
        {"a block that the caller appended through the store over the end marker",
         false,
         det,
         nullptr,
         nullptr,
         writingRaw(0x90, joined({blockImage(20001, 40, 7), endMarker})),
         accepting(blockImage(15022, 40, 8)),
         written,
         nullptr,
         {blockImage(15021, 40, 2), blockImage(20001, 40, 7), blockImage(15022, 40, 8)}},
        // A counter's change writes only over bytes that hold what the store knows of them, like a write-back.
        {"a counter whose word another store rewrote, and a change of that word",
         false,
         withBlocks("DET", {blockImage(15020, 60, 1), counter}),
         nullptr,
         nullptr,
         rawByAnotherStore(false, static_cast<std::uint32_t>(identImage("DET").size()) + 60 + 12, {0x05, 0x05}),
         nullptr,
         counting(12, 0x0102),
         "so the counter in Datablock 11320 is not written. The store has read the chip again",
         {blockImage(15020, 60, 1), changed(counter, 12, 0x0505)}},
        {"a counter of which another store cleared a byte, and a change in place of another word",
         true,
         {{0, joined({identImage("MWIF"), endMarker})}, {3 * sectorSize, joined({counter, endMarker})}},
         nullptr,
         nullptr,
         rawByAnotherStore(true, 3 * sectorSize + 20, {0}),
         nullptr,
         counting(12, 0x0101),
         "MWIF: another writer has changed the chip at Eeprom address 0X30014, so the counter in Datablock 11320 is "
         "not "
         "written",
         {changed(counter, 20, 0x0300)}},
        {"an inserted block that the caller changes before the write-back",
         false,
         withBlocks("FSYN", {blockImage(100, 40, 1), blockImage(200, 40, 2)}),
         nullptr,
         inserting(blockImage(300, 50, 3)),
         nullptr,
         changingTo(blockImage(300, 50, 4)),
         written,
         nullptr,
         {blockImage(100, 40, 1), blockImage(200, 40, 2), blockImage(300, 50, 4)}},
        {"a block that the caller changes behind an insertion into its area",
         true,
         mwif,
         nullptr,
         inserting(blockImage(12041, 44, 3)),
         nullptr,
         changingTo(blockImage(12040, 100, 4)),
         written,
         nullptr,
         {blockImage(12040, 100, 4), blockImage(12041, 44, 3)}},
        // The store reads the chip again, and the caller's change waits like an insertion.
        {"a block that the caller changes, and a raw write through the store",
         true,
         mwif,
         nullptr,
         inserting(blockImage(12041, 44, 3)),
         changingTo(blockImage(12040, 100, 4)),
         writingRaw(0xc0100, {0xFF}),
         written,
         nullptr,
         {blockImage(12040, 100, 4), blockImage(12041, 44, 3)}},
        {"a block that the caller changes, and another store's block in its area",
         true,
         mwif,
         nullptr,
         inserting(blockImage(12041, 44, 3)),
         byAnotherStore(true, other12042),
         changingTo(blockImage(12040, 100, 4)),
         written,
         "MWIF: writing would destroy Datablock 12042",
         {blockImage(12040, 100, 4), blockImage(12041, 44, 3), other12042}},
    };
    for (const Row& row : rows) {
        if (row.onFlash != onFlash)
            continue;
        SCOPED_TRACE(row.what);
        Chip& chip = row.onFlash ? *flash : *eeprom;
        const HwESerialBusDevice device = row.onFlash ? flashDevice : eepromDevice;
        refill(chip, row.contents);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(device);
        if (row.failing)
            row.failing(chip);
        if (row.first)
            row.first(store);
        chip.stopFailing();
        for (const Step& step : {row.other, row.followUp}) {
            if (step)
                step(store);
        }
        takeErrors();
        const Bytes meanwhile = chip.contents();

        const bool wrote = row.writing(store);
        const std::string errors = takeErrors();
        if (row.refusal) {
            EXPECT_FALSE(wrote);
            EXPECT_THAT(errors, HasSubstr(row.refusal));
            EXPECT_TRUE(chip.contents() == meanwhile);
            EXPECT_TRUE(store->writeVariantEepromData()) << takeErrors();
        } else {
            EXPECT_TRUE(wrote) << errors;
            EXPECT_THAT(errors, Not(HasSubstr("-240,")));
        }
        takeErrors();
        const std::array<Listing, 2> after = freshListings(device);
        for (const bool scan : {false, true}) {
            for (const Bytes& image : row.kept) {
                const std::uint32_t id = readField<std::uint16_t>(image, 0);
                EXPECT_EQ(imageIn(after[scan], id), image) << "block " << id << (scan ? " with" : " without");
            }
            for (const std::uint32_t id : row.gone)
                EXPECT_EQ(after[scan].good.count(id), 0U) << "block " << id;
        }
        const Listing held = listingOf(store);
        if (row.listsAll) {
            EXPECT_EQ(held.places, after[false].places);
            EXPECT_EQ(held.good, after[false].good);
        }
        takeErrors();
    }
}

TEST_F(AnotherWriter, OnAnEepromAWriteBackWritesOnlyOverWhatTheStoreKnowsAndWritesTheBlocksAsHeld)
{
    expectTheRows(false);
}

TEST_F(AnotherWriter, OnAFlashAWriteBackWritesOnlyOverWhatTheStoreKnowsAndWritesTheBlocksAsHeld)
{
    expectTheRows(true);
}

/// A refused write-back writes nothing and lists what the chip holds, with what waits to be written: the store does not
/// take the plan that it checked for the write as written. The next write-back writes what waits. A raw write through
/// the store has it read the chip again at once, so that the write-back behind it goes ahead.
TEST_F(StoreWrite, ARefusedWriteBackListsWhatTheChipHoldsAndWhatWaits)
{
    for (const bool raw : {false, true}) {
        SCOPED_TRACE(raw ? "after a raw write" : "at once");
        refill(*flash, {{0, joined({identImage("MWIF"), endMarker})}});
        const Store store = open(flashDevice);
        flash->fail(Chip::Operation::PageWrite, Chip::Failure::Half, 0, 1);
        accept(store, blockImage(12042, 40, 1));
        flash->stopFailing();
        accept(open(flashDevice), blockImage(12043, 40, 2));
        takeErrors();
        ASSERT_EQ(catalogueOf(*store), "2 12042! 65535");

        if (raw) {
            const Bytes erased{0xFF};
            store->writeMemoryArray(12 * sectorSize, erased.data(), 1, true);
        } else {
            const Bytes chip = flash->contents();
            EXPECT_FALSE(store->writeVariantEepromData());
            EXPECT_THAT(takeErrors(), HasSubstr("another writer has changed the chip"));
            EXPECT_TRUE(flash->contents() == chip);
            for (const Listing& fresh : freshListings(flashDevice)) {
                EXPECT_EQ(fresh.good.count(12042), 0U);
                EXPECT_EQ(imageIn(fresh, 12043), blockImage(12043, 40, 2));
            }
        }
        // The other store's 12043 as the chip holds it, and the store's own 12042, which its failure left damaged.
        EXPECT_EQ(catalogueOf(*store), "2 12042 12043 65535");
        takeErrors();

        EXPECT_TRUE(store->writeVariantEepromData());
        EXPECT_EQ(takeErrors(), "");
        for (const Listing& fresh : freshListings(flashDevice)) {
            EXPECT_EQ(imageIn(fresh, 12042), blockImage(12042, 40, 1));
            EXPECT_EQ(imageIn(fresh, 12043), blockImage(12043, 40, 2));
        }
    }
}

/// Each retry on a chip that still fails adds what its failure says, each entry with its code and text; the readings
/// that a retry makes of the chip behind a damaged identity block add nothing of their own.
TEST_F(StoreWrite, RepeatedFailedRetriesAddOnlyTheirFailuresToTheErrorList)
{
    for (const char* scan : {"0", "1"}) {
        SCOPED_TRACE(scan);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", scan}});
        refill(*eeprom, {{0, joined({changed(identImage("DET"), 20, 0xDEAD), blockImage(15020, 40, 1), endMarker})}});
        const Store store = open(eepromDevice);
        EXPECT_TRUE(store->insertDatablock(15021, newBlock(blockImage(15021, 40, 2)), true));
        takeErrors();
        eeprom->fail(Chip::Operation::PageWrite, Chip::Failure::Nothing, 0);
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(store->writeVariantEepromData());
            const QString errors = QString::fromStdString(takeErrors());
            EXPECT_EQ(errors.count(QRegularExpression(R"((^|\n, )-?\d+,")")), 1) << errors.toStdString();
            EXPECT_TRUE(errors.startsWith("-300,\";Write to eprom failed. Verify of written data failed") &&
                        errors.contains("Datablock with ID = 15021 was not correct stored"))
                << errors.toStdString();
        }
        eeprom->stopFailing();
    }
}

TEST_F(StoreWrite, WithoutAChipNothingIsWrittenAndTheWriteBackSaysSo)
{
    const Store store(repository().createHwVariantEeprom(HwEDeviceBoard::FSYN));
    EXPECT_TRUE(store->insertDatablock(2, newBlock(identImage("FSYN")), true));
    EXPECT_FALSE(store->writeVariantEepromData());
    EXPECT_THAT(takeErrors(), HasSubstr("Datablock with ID = 2 was not correct stored"));
}

} // namespace
} // namespace VqTolm
