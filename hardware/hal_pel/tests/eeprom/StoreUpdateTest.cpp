#include "EepromFixture.h"

#include <dresk/HwDatablockEventCount.h>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StoreUpdate : public EepromFixture
{
protected:
    StoreUpdate()
    {
        eeprom->load(0, joined({identImage("DET"), frequencies, voltages, endMarker}));
        flash->load(0, joined({identImage("MWIF"), endMarker}));
    }

    static void write(const Store& store, const Bytes& image)
    {
        store->checkDatablockAccepted(readField<std::uint16_t>(image, 0), newBlock(image));
    }

    const Bytes frequencies = blockImage(15020, 100, 1);
    const Bytes voltages = blockImage(15021, 200, 2);
};

TEST_F(StoreUpdate, EepromBlocksAreReplacedAppendedAndRemovedInPlace)
{
    const Store store = open(eepromDevice);
    const Bytes longer = blockImage(15020, 120, 3);
    const Bytes added = blockImage(15022, 56, 4);

    write(store, longer);
    EXPECT_THAT(takeErrors(), HasSubstr("The specified datablock: 15020 is accepted for the specified device: DET"));
    EXPECT_EQ(eeprom->pageWrites().front().address, 44u);
    write(store, added);
    EXPECT_EQ(bytesAt(*eeprom, 0, 424), joined({identImage("DET"), longer, voltages, added, endMarker}));
    EXPECT_EQ(placesOf(store), placesOf(open(eepromDevice)));

    EXPECT_TRUE(store->removeDatablock(15020));
    EXPECT_EQ(bytesAt(*eeprom, 0, 304), joined({identImage("DET"), voltages, added, endMarker}));
    EXPECT_FALSE(store->removeDatablock(15020));
    EXPECT_THAT(takeErrors(), HasSubstr("Datablock ID: 15020"));
}

TEST_F(StoreUpdate, InsertionsReachTheChipOnlyWithTheWriteBack)
{
    const Store store = open(eepromDevice);
    const Bytes shorter = blockImage(15020, 20, 3);
    const Bytes added = blockImage(20033, 40, 4);
    HwDatablock* misplaced = newBlock(added);
    misplaced->setEepromSector(2);

    EXPECT_TRUE(store->insertDatablock(15020, newBlock(shorter), true));
    EXPECT_TRUE(store->insertDatablock(20033, misplaced, true));
    EXPECT_THAT(takeErrors(),
                HasSubstr("installed!  so the new data are append to existing data and not installed in sector 2"));
    EXPECT_TRUE(eeprom->pageWrites().empty());

    EXPECT_TRUE(store->writeVariantEepromData());
    EXPECT_EQ(bytesAt(*eeprom, 44, 264), joined({shorter, voltages, added, endMarker}));
    eeprom->clearLogs();
    EXPECT_TRUE(store->writeVariantEepromData());
    EXPECT_TRUE(eeprom->pageWrites().empty());
}

TEST_F(StoreUpdate, RefusedBlockLeavesStoreAndChipAsTheyWere)
{
    Bytes wrongChecksum = frequencies;
    wrongChecksum[20] ^= 1;
    const std::pair<Bytes, const char*> cases[] = {
        {wrongChecksum, "checksum of receiving data wrong"},
        {blockImage(12040, 20, 1), "The specified datablock: 12040 is not accepted for the specified device: DET"},
        {blockImage(15020, 1804, 1), "DET at Sector : 0 with Sector size: 0X7ff.  Datablock with ID: 15021 and "
                                     "Datablock size : 0Xc8 is not stored at Eeprom address : 0X738"},
        {blockImage(15022, 1704, 1), "Datablock with ID: 15022"},
    };
    const Store store = open(eepromDevice);
    for (const auto& [image, message] : cases) {
        write(store, image);
        const std::string errors = takeErrors();
        EXPECT_THAT(errors, HasSubstr(message));
        EXPECT_THAT(errors, Not(HasSubstr("Successful")));
        EXPECT_EQ(placesOf(store), "2@0 15020@44 15021@144 65535@344");
        EXPECT_EQ(intactImage(store, 15020), frequencies);
    }
    EXPECT_FALSE(store->insertDatablock(0, newBlock(blockImage(0, 20, 1)), true));
    EXPECT_TRUE(store->writeVariantEepromData());
    EXPECT_TRUE(eeprom->pageWrites().empty());
}

TEST_F(StoreUpdate, ChipThatIgnoresWritesIsReportedAndNoSuccess)
{
    const Store store = open(eepromDevice);
    eeprom->setIgnoringWrites(true);

    write(store, blockImage(15021, 200, 9));
    const std::string errors = takeErrors();
    EXPECT_THAT(
        errors,
        HasSubstr(
            "Datablock with ID = 15021 was not correct stored in BGU : DET at Eeprom address = 0X90 at Sector = 0"));
    EXPECT_THAT(errors, Not(HasSubstr("Successful")));
    EXPECT_TRUE(store->getDatablock(15021, nullptr)->isDatablockCorrupt());
    EXPECT_EQ(store->getDatablock(15021, nullptr)->getImage(), voltages);
    EXPECT_FALSE(store->removeDatablock(15021));
}

TEST_F(StoreUpdate, SecondAttemptAfterAFailedWriteBringsTheMovedNeighbourAlongIntact)
{
    const Store store = open(eepromDevice);
    eeprom->setIgnoringWrites(true);
    write(store, blockImage(15020, 120, 3));
    EXPECT_EQ(intactImage(store, 15021), Bytes());

    eeprom->setIgnoringWrites(false);
    const Bytes second = blockImage(15020, 140, 4);
    write(store, second);
    EXPECT_EQ(bytesAt(*eeprom, 44, 344), joined({second, voltages, endMarker}));
    EXPECT_EQ(intactImage(store, 15021), voltages);
}

TEST_F(StoreUpdate, StoredBlockCanBeHandedBack)
{
    const Store store = open(eepromDevice);
    HwDatablock* stored = store->getDatablock(15020, nullptr);
    stored->setAlignment(7);
    const Bytes expected = stored->getImage();

    store->checkDatablockAccepted(15020, stored);
    EXPECT_EQ(intactImage(open(eepromDevice), 15020), expected);
}

TEST_F(StoreUpdate, FlashRewritesOnlyTheAreaOfTheBlockInConfiguredOrder)
{
    const Bytes attenuation = blockImage(12045, 100, 5);
    flash->load(6 * sectorSize, attenuation);
    const Store store = open(flashDevice);
    const Bytes axis = blockImage(12040, 40, 1);
    const Bytes levels = blockImage(12041, 300, 2);

    write(store, levels);
    EXPECT_THAT(flash->erasedSectors(), ElementsAre(3, 4, 5));
    EXPECT_EQ(clock.slept(), std::chrono::milliseconds(1200 + 4800 + 10800));
    write(store, axis);
    EXPECT_EQ(bytesAt(*flash, 3 * sectorSize, 344), joined({axis, levels, endMarker}));
    EXPECT_TRUE(store->removeDatablock(12040));

    const Store fresh = open(flashDevice);
    EXPECT_EQ(placesOf(fresh), "2@0 12041@196608 12045@393216 65535@44");
    EXPECT_EQ(placesOf(store), placesOf(fresh));
    EXPECT_EQ(intactImage(fresh, 12041), levels);
    EXPECT_THAT(flash->erasedSectors(), testing::Each(testing::AnyOf(3u, 4u, 5u)));
}

TEST_F(StoreUpdate, FlashBlocksInTheWrongSectorMoveAndLeaveNoCopy)
{
    const Bytes stray = blockImage(12300, 20, 1);
    const Bytes unlisted = blockImage(20033, 20, 2);
    flash->load(44, joined({blockImage(12044, 20, 3), endMarker}));
    flash->load(4 * sectorSize, joined({stray, unlisted, endMarker}));
    const Bytes replacement = blockImage(12044, 20, 4);
    const Store store = open(flashDevice);

    write(store, replacement);
    EXPECT_TRUE(store->insertDatablock(20028, newBlock(blockImage(20028, 20, 5)), true));
    EXPECT_TRUE(store->writeVariantEepromData());

    const Store fresh = open(flashDevice);
    EXPECT_EQ(placesOf(fresh), "2@0 12044@393216 12300@589824 20028@786432 20033@196608 65535@44");
    EXPECT_EQ(intactImage(fresh, 12044), replacement);
    EXPECT_EQ(intactImage(fresh, 12300), stray);
    EXPECT_EQ(intactImage(fresh, 20033), unlisted);
}

TEST_F(StoreUpdate, FullFlashSectorSparesItsNeighbour)
{
    const Bytes counters = blockImage(11304, 20, 1);
    flash->load(2 * sectorSize, counters);
    const Store store = open(flashDevice);
    write(store, blockImage(11310, 20, 2));
    EXPECT_EQ(takeErrors(), "") << "counters are written silently";
    flash->clearLogs();

    write(store, blockImage(11311, sectorSize - 20, 3));
    EXPECT_THAT(takeErrors(), HasSubstr("MWIF at Sector : 1 with Sector size: 0X10000."));
    EXPECT_TRUE(flash->erasedSectors().empty());
    EXPECT_TRUE(flash->pageWrites().empty());

    // This leaves room for half of the end marker.
    write(store, blockImage(11311, sectorSize - 22, 3));
    EXPECT_EQ(takeErrors(), "");
    EXPECT_EQ(bytesAt(*flash, 2 * sectorSize - 2, 22), joined({{0xFF, 0xFF}, counters}));
}

TEST_F(StoreUpdate, BlocksHiddenBehindABrokenSizeAreNotWrittenOver)
{
    const struct
    {
        HwESerialBusDevice device;
        Chip& chip;
        std::uint32_t address;
        std::uint16_t id;
    } cases[] = {{eepromDevice, *eeprom, 44, 15020}, {flashDevice, *flash, 3 * sectorSize, 12040}};

    for (const auto& [device, chip, address, id] : cases) {
        SCOPED_TRACE(id);
        const Bytes renewed = blockImage(id, 120, 3);
        const Bytes hidden = blockImage(id + 1, 200, 2);
        Bytes broken = blockImage(id, 100, 1);
        broken[2] ^= 0x20;
        chip.load(address, joined({broken, hidden, endMarker}));
        const Bytes before = chip.contents();

        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(device);
        write(store, renewed);
        EXPECT_THAT(takeErrors(), HasSubstr("would destroy Datablock " + std::to_string(id + 1)));
        EXPECT_FALSE(store->removeDatablock(id));
        EXPECT_TRUE(chip.contents() == before);

        setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
        write(open(device), renewed);
        EXPECT_EQ(bytesAt(chip, address, 324), joined({renewed, hidden, endMarker}));

        // With nothing behind it, such a block is simply replaced.
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        chip.load(address, joined({broken, endMarker, Bytes(300, 0xFF)}));
        write(open(device), renewed);
        EXPECT_EQ(intactImage(open(device), id), renewed);
    }
}

TEST_F(StoreUpdate, BlockSurvivesADamagedOneThatHasTakenItsId)
{
    eeprom->load(44, Bytes(voltages.begin(), voltages.begin() + 2));
    write(open(eepromDevice), identImage("DET", 2000));
    EXPECT_EQ(intactImage(open(eepromDevice), 15021), voltages);
}

TEST_F(StoreUpdate, InsertionLeavesTheIdentityBlockInFrontOrIsRefused)
{
    const Store store = open(eepromDevice);
    EXPECT_TRUE(store->removeDatablock(2));
    EXPECT_FALSE(store->insertDatablock(15022, newBlock(blockImage(15022, 20, 1)), true));
    write(store, identImage("DET"));
    EXPECT_EQ(placesOf(open(eepromDevice)), "2@0 15020@44 15021@144 65535@344");

    // One wrong bit in the first id, and the chip reads as empty.
    eeprom->load(0, {3});
    EXPECT_FALSE(open(eepromDevice)->insertDatablock(2, newBlock(identImage("DET")), true));
}

TEST_F(StoreUpdate, RemovalFromAnUnconfiguredFlashKeepsTheBlocksThatRunIntoTheNextSector)
{
    const Bytes last = blockImage(12042, 20, 0);
    flash->load(0, identImage("OTHER"));
    flash->load(3 * sectorSize, joined({blockImage(12040, 0xFFF0, 1), blockImage(12041, 100, 0), last, endMarker}));

    EXPECT_TRUE(open(flashDevice)->removeDatablock(12040));
    EXPECT_EQ(intactImage(open(flashDevice), 12042), last);
}

TEST_F(StoreUpdate, EventCountersAreChangedInPlaceAndOnlyInsideTheirBlock)
{
    HwDatablockEventCount counter;
    counter.setData(blockImage(11320, 20, 0).data(), 20);
    eeprom->load(44, joined({counter.getImage(), voltages, endMarker}));
    const Store store = open(eepromDevice);

    EXPECT_TRUE(store->updateEventCountByte(&counter, 12, 0x11));
    EXPECT_TRUE(store->updateEventCountWord(&counter, 18, 0x3322));
    EXPECT_FALSE(store->updateEventCountWord(&counter, 19, 1));
    EXPECT_FALSE(store->updateEventCountByte(&counter, 0xFFFFFFFF, 1));
    EXPECT_FALSE(store->updateEventCountByte(store->getDatablock(15021, nullptr), 12, 1));

    EXPECT_THAT(eeprom->pageWrites(), ElementsAre(Chip::PageWrite{56, 1}, Chip::PageWrite{62, 2}));
    EXPECT_THAT(bytesAt(*eeprom, 56, 8), ElementsAre(0x11, 0, 0, 0, 0, 0, 0x22, 0x33));
    EXPECT_EQ(store->getDatablock(11320, nullptr)->getImage(), bytesAt(*eeprom, 44, 20));
}

} // namespace
} // namespace VqTolm
