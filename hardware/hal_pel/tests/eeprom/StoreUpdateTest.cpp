#include "EepromFixture.h"

#include <dresk/HwDatablockEventCount.h>
#include <hal_common/eeprom/HwEepromBaseDevice.h>

#include <array>
#include <functional>
#include <optional>
#include <set>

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

    /// Where a fresh store lists each block, by id, and the image of each good one.
    using Reading = std::map<std::uint32_t, std::pair<std::uint32_t, Bytes>>;

    /// Without the repair scan and with it.
    static std::array<Reading, 2> freshReadings(HwESerialBusDevice device)
    {
        std::array<Reading, 2> readings;
        for (const bool scan : {false, true}) {
            setProperties({{"KernelMisc", "EepromCheckAndRepair", scan ? "1" : "0"}});
            readings[scan] = readingOf(open(device));
        }
        return readings;
    }

    /// What the store lists, as a fresh store's reading does.
    static Reading readingOf(const Store& store)
    {
        std::vector<HwSDatablockCatalogEntry> catalog;
        store->getDatablockCatalog(catalog);
        Reading reading;
        for (const HwSDatablockCatalogEntry& entry : catalog) {
            const HwDatablock* block = store->getDatablock(entry.id, nullptr);
            reading[entry.id] = {block->getEepromAddress(), block->isDatablockCorrupt() ? Bytes() : block->getImage()};
        }
        return reading;
    }

    const Bytes frequencies = blockImage(15020, 100, 1);
    const Bytes voltages = blockImage(15021, 200, 2);
};

/// The image with its 16-bit checksum made right again, the only check of an old-style block.
Bytes withChecksum(const Bytes& image)
{
    HwDatablock block(true);
    block.setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
    block.setChecksum(block.computeChecksum());
    return block.getImage();
}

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
        // It would leave one byte, where the end marker's id cannot stand whole.
        {blockImage(15022, 1702, 1), "Datablock with ID: 15022 and Datablock size : 0X6a6 is not stored"},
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
    // The write-back stops at the first block that the chip does not take, and leaves the old copy of the next.
    EXPECT_EQ(intactImage(store, 15021), voltages);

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

    // What is left of the sector holds as much of the end marker as it can, and the next reading ends the sector's
    // blocks there, unless the marker's id would take its second byte from the next sector.
    for (const std::uint32_t left : {1u, 2u, 3u}) {
        SCOPED_TRACE(left);
        flash->clearLogs();
        write(store, blockImage(11311, static_cast<std::uint16_t>(sectorSize - 20 - left), 3));
        if (left == 1) {
            EXPECT_THAT(takeErrors(), HasSubstr("-300,\";Insufficient space to store all received data to device, MWIF "
                                                "at Sector : 1 with Sector size: 0X10000.  Datablock with ID: 11311"));
            EXPECT_TRUE(flash->erasedSectors().empty());
            EXPECT_TRUE(flash->pageWrites().empty());
            continue;
        }
        EXPECT_EQ(takeErrors(), "");
        EXPECT_EQ(bytesAt(*flash, 2 * sectorSize - left, left + 20),
                  joined({Bytes(endMarker.begin(), endMarker.begin() + left), counters}));
        EXPECT_EQ(placesOf(open(flashDevice)), placesOf(store));
    }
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

TEST_F(StoreUpdate, WritesKeepTheBlocksThatADamagedReadingDidNotReach)
{
    const Bytes identity = identImage("MWIF");
    const Bytes damagedBlock = changed(blockImage(20003, 40, 3), 12, 0xDEAD);
    // It carries the id of the good block that it hides.
    const Bytes brokenSize = changed(blockImage(20004, 40, 3), 2, 8);
    const Bytes leading = blockImage(20005, 100, 7);
    const Bytes first = blockImage(20001, 0x8000, 1);
    const Bytes second = blockImage(20002, 0x8000, 2);
    const Bytes overrun = blockImage(11312, 0xFFFF, 5);
    const Bytes behind = blockImage(20004, 40, 4);
    // Its check passes any bytes, but it holds what a counter holds in place of a CRC.
    const Bytes counter = eventCounterImage(11313, 40);
    const Bytes axis = blockImage(12040, 40, 1);
    const Bytes table = blockImage(20006, 40, 6);
    const Contents laterSectors{{3 * sectorSize, joined({axis, endMarker})},
                                {12 * sectorSize, joined({table, endMarker})}};

    // Of blocks that the configuration puts into sector 2, nowhere (so into sector 12), sector 2, 3 and 0.
    enum Write { Insert, InsertUnlisted, Accept, RemoveThenInsert, InsertInFirstSector };
    const auto insert = [](const Store& store, const Bytes& image) {
        store->insertDatablock(readField<std::uint16_t>(image, 0), newBlock(image), true);
        store->writeVariantEepromData();
    };
    // The message whole, up to the quote that closes it.
    const auto destroys = [](std::uint32_t id, std::uint32_t address, const char* advice = "") {
        return QString("MWIF is damaged: writing would destroy Datablock %1 at Eeprom address 0X%2%3\"")
            .arg(id)
            .arg(address, 0, 16)
            .arg(advice)
            .toStdString();
    };
    const std::string destroysAxis = destroys(12040, 3 * sectorSize);
    const std::string destroysTable = destroys(20006, 12 * sectorSize);
    // The damaged counter goes to sector 1, where its id belongs, and leaves no room there for the damage behind it.
    const std::string overrunMisfit =
        "Datablock with ID: 1285 and Datablock size : 0Xfffc is not stored at Eeprom address : 0X1ffd4";
    // Behind a reading that was stepped over, the repair scan would find the block.
    const std::string destroysSkipped =
        destroys(20004, 2 * sectorSize + 140, ". Restart with KernelMisc/EepromCheckAndRepair=1");
    using Refusals = std::array<std::string, 5>;
    const struct
    {
        const char* what;
        Contents contents;
        std::vector<Bytes> good;
        std::uint16_t removable;
        Refusals refusals; ///< for each write without the repair scan: what is refused, or nothing
        /// With the repair scan, the reading finds every block and nothing is refused; or else it changes nothing.
        bool scanFindsAll;
    } layouts[] = {
        // The reading ends in front of the next sector and reads nothing behind, before the repair scan could begin.
        {"a sector full to its last byte",
         {{0, joined({identity, endMarker})},
          {sectorSize, joined({first, second})},
          {2 * sectorSize, joined({damagedBlock, counter, endMarker})}},
         {identity, first, second, counter, axis, table},
         20001,
         {destroys(11313, 2 * sectorSize + 40), destroysTable, destroys(11313, 2 * sectorSize + 40), destroysAxis, ""},
         false},
        // A counter's header that claims bytes of sector 1 is damage to the end of sector 0, and what it claims there
        // is damage in sector 1. The reading goes on behind.
        {"a block over a sector's end",
         {{0, joined({identity, overrun, damagedBlock})}, {2 * sectorSize, joined({behind, endMarker})}},
         {identity, overrun, behind, axis, table},
         11312,
         {overrunMisfit, overrunMisfit, overrunMisfit, "", overrunMisfit},
         false},
        {"a damaged size inside a sector",
         {{0, joined({identity, endMarker})}, {2 * sectorSize, joined({leading, brokenSize, behind, endMarker})}},
         {identity, leading, behind, axis, table},
         20005,
         {destroysSkipped, "", destroysSkipped, destroysSkipped, ""},
         true},
    };

    for (const auto& layout : layouts) {
        for (const bool scan : {false, true}) {
            for (const Write kind : {Insert, InsertUnlisted, Accept, RemoveThenInsert, InsertInFirstSector}) {
                // Where the scan changes nothing, one write shows it.
                if (scan && !layout.scanFindsAll && kind != Insert)
                    continue;
                SCOPED_TRACE(std::string(layout.what) + (scan ? " with" : " without") + " the scan, write " +
                             std::to_string(kind));
                refill(*flash, layout.contents);
                for (const auto& [address, bytes] : laterSectors)
                    flash->load(address, bytes);
                setProperties({{"KernelMisc", "EepromCheckAndRepair", scan ? "1" : "0"}});
                const Store store = open(flashDevice);
                takeErrors();

                std::vector<Bytes> good = layout.good;
                std::string refused;
                // A change that is refused leaves the chip as it was.
                const auto change = [&](const std::function<void()>& action) {
                    const Bytes before = flash->contents();
                    action();
                    const std::string errors = takeErrors();
                    if (errors.find("-240") == 0 || errors.find("-300") == 0) {
                        EXPECT_TRUE(flash->contents() == before) << errors;
                        refused += errors;
                    }
                };
                switch (kind) {
                case Insert: change([&] { insert(store, blockImage(11304, 16, 9)); }); break;
                case InsertUnlisted: change([&] { insert(store, blockImage(20010, 16, 9)); }); break;
                case Accept: change([&] { write(store, blockImage(11304, 16, 9)); }); break;
                case RemoveThenInsert:
                    change([&] {
                        if (!store->removeDatablock(layout.removable))
                            return;
                        good.erase(std::remove_if(good.begin(), good.end(),
                                                  [&](const Bytes& image) {
                                                      return readField<std::uint16_t>(image, 0) == layout.removable;
                                                  }),
                                   good.end());
                    });
                    change([&] { insert(store, blockImage(12041, 16, 9)); });
                    break;
                case InsertInFirstSector: change([&] { insert(store, blockImage(100, 16, 9)); }); break;
                }

                const std::string refusal = scan && layout.scanFindsAll ? "" : layout.refusals[kind];
                if (refusal.empty())
                    EXPECT_EQ(refused, "");
                else
                    EXPECT_THAT(refused, HasSubstr(refusal));
                const Bytes chip = flash->contents();
                for (const Bytes& image : good) {
                    EXPECT_TRUE(std::search(chip.begin(), chip.end(), image.begin(), image.end()) != chip.end())
                        << "block " << readField<std::uint16_t>(image, 0) << " is lost";
                }
            }
        }
    }
}

TEST_F(StoreUpdate, BlocksThatReachOutOfDamageAreNotWrittenOver)
{
    // Each good block begins in bytes that the reading took no good block from.
    const Bytes damagedBlock = changed(blockImage(20003, 40, 3), 12, 0xDEAD);
    Bytes damagedShort = blockImage(15023, 14, 1);
    damagedShort[10] ^= 1;
    Bytes holdingOne = blockImage(15020, 100, 1);
    const Bytes held = blockImage(20033, 40, 4);
    std::copy(held.begin(), held.end(), holdingOne.begin() + 20);
    Bytes holdingNoCounter = blockImage(20003, 80, 3);
    const Bytes noCounter = changed(blockImage(11310, 40, 1), 8, 0x1234);
    std::copy(noCounter.begin(), noCounter.end(), holdingNoCounter.begin() + 20);
    // The repair scan goes on at the end marker in the damaged block's bytes and reads nothing more of the area: the
    // good block that the old bytes of the one behind hold lies where it took no good block from.
    Bytes holdingTable = blockImage(12043, 120, 3);
    const Bytes table = blockImage(20014, 60, 4);
    std::copy(table.begin(), table.end(), holdingTable.begin() + 40);
    const Contents endInDamage{{0, joined({identImage("MWIF"), endMarker})},
                               {3 * sectorSize, joined({blockImage(12040, 40, 1),
                                                        changed(changed(blockImage(12041, 40, 2), 12, 0xFFFF), 14, 0),
                                                        withChecksum(holdingTable), endMarker})}};
    const Bytes straddler = blockImage(20007, 2000, 7);
    const Contents intoSector1{{0, joined({identImage("MWIF"), damagedBlock})}, {sectorSize - 1000, straddler}};
    const std::string destroysStraddler =
        "MWIF is damaged: writing would destroy Datablock 20007 at Eeprom address 0Xfc18";
    const struct
    {
        const char* what;
        bool onFlash;
        bool scan;
        Contents contents;
        Bytes written;
        std::string refusal;
        bool accepted = false; ///< or inserted and written back
    } cases[] = {
        // The repair scan would not find it either: it runs past the end of the scan's area.
        {"from skipped bytes into the next sector", true, false, intoSector1, blockImage(11310, 16, 9),
         destroysStraddler + "\""},
        {"from a damaged block into the next sector", true, true, intoSector1, blockImage(11310, 16, 9),
         destroysStraddler + "\""},
        // A counter's id in damage, with neither a CRC nor a counter's marker, is none.
        {"no counter",
         true,
         false,
         {{0, joined({identImage("MWIF"), endMarker})},
          {2 * sectorSize, joined({holdingNoCounter, blockImage(20005, 40, 5), endMarker})}},
         blockImage(11304, 16, 9),
         ""},
        // The identity block gives the EEPROM a smaller size than the store has.
        {"from a damaged block past the EEPROM's size",
         false,
         true,
         {{0, joined({identImage("DET", 1079), damagedShort, blockImage(20001, 1989, 1)})}},
         blockImage(15022, 20, 2),
         "DET is damaged: writing would destroy Datablock 20001 at Eeprom address 0X3a\""},
        // Without the scan, the reading steps over the damaged block to the good one behind.
        {"inside a damaged block that is replaced",
         false,
         false,
         {{0, joined({identImage("DET"), holdingOne, blockImage(15021, 100, 2), endMarker})}},
         blockImage(15020, 100, 5),
         "DET is damaged: writing would destroy Datablock 20033 at Eeprom address 0X40. Restart with "
         "KernelMisc/EepromCheckAndRepair=1\""},
        // The scan goes on where the reading without it goes on: it lists the block that holds the good one, and the
        // write replaces it.
        {"in the old bytes of a block accepted over a damaged neighbour, where an end marker lies in the damage", true,
         true, endInDamage, blockImage(12043, 100, 5), "", true},
        {"behind a reading that ends at the EEPROM's size",
         false,
         false,
         {{0, joined({identImage("DET", 200), blockImage(15021, 100, 1), blockImage(15022, 56, 2), damagedBlock,
                      blockImage(20033, 40, 4)})}},
         blockImage(15021, 120, 5),
         "DET is damaged: writing would destroy Datablock 20033 at Eeprom address 0Xf0\""},
    };
    // Behind a damaged block whose size leads nowhere, the multiplier's store skips more than the block keeps, and an
    // added block would go where no reading gets to.
    {
        const Bytes image = joined({identImage("ORV", 130560), blockImage(20033, 40, 1),
                                    changed(blockImage(20028, 100, 2), 2, 0x100), blockImage(20029, 60, 3), endMarker});
        MemoryChip chip(Bytes(0x20000, 0xFF));
        std::copy(image.begin(), image.end(), chip.bytes.begin());
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &chip));
        takeErrors();
        const Bytes before = chip.bytes;
        EXPECT_FALSE(store->insertDatablock(20055, newBlock(blockImage(20055, 50, 5)), true));
        EXPECT_THAT(takeErrors(), HasSubstr("ORV is damaged: writing would destroy Datablock 20029 at Eeprom address "
                                            "0Xb8. Restart with KernelMisc/EepromCheckAndRepair=1\""));
        EXPECT_TRUE(chip.bytes == before);
    }
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Chip& chip = test.onFlash ? *flash : *eeprom;
        refill(chip, test.contents);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", test.scan ? "1" : "0"}});
        const Store store = open(test.onFlash ? flashDevice : eepromDevice);
        takeErrors();
        const Bytes before = chip.contents();

        if (test.accepted) {
            write(store, test.written);
            if (test.refusal.empty()) {
                EXPECT_THAT(takeErrors(), HasSubstr("is accepted for the specified device"));
                EXPECT_EQ(intactImage(open(test.onFlash ? flashDevice : eepromDevice),
                                      readField<std::uint16_t>(test.written, 0)),
                          test.written);
                continue;
            }
            EXPECT_THAT(takeErrors(), HasSubstr(test.refusal));
            EXPECT_TRUE(chip.contents() == before);
            continue;
        }
        const bool inserted =
            store->insertDatablock(readField<std::uint16_t>(test.written, 0), newBlock(test.written), true);
        EXPECT_TRUE(store->writeVariantEepromData());
        if (test.refusal.empty()) {
            EXPECT_TRUE(inserted);
            EXPECT_EQ(takeErrors(), "");
            continue;
        }
        EXPECT_FALSE(inserted);
        EXPECT_THAT(takeErrors(), HasSubstr(test.refusal));
        EXPECT_TRUE(chip.contents() == before);
    }
}

TEST_F(StoreUpdate, BlockWhereAReadingEndedIsDamagedAndGoesWhenItsPlaceIsWritten)
{
    flash->load(0, joined({identImage("MWIF"), endMarker}));
    flash->load(sectorSize, joined({blockImage(20001, 0x8000, 1), blockImage(20002, 0x8000, 2)}));
    flash->load(2 * sectorSize, changed(blockImage(20003, 40, 3), 12, 0xDEAD));
    const Store store = open(flashDevice);
    EXPECT_EQ(placesOf(store), "0@131072 2@0 20001@65536 20002@98304 65535@44");
    EXPECT_TRUE(store->getDatablock(0, nullptr)->isDatablockCorrupt());
    const auto imageLength = [&store] {
        std::uint8_t* data = nullptr;
        std::uint32_t size = 0;
        store->getAllDatablockData(&data, &size);
        delete[] data;
        return size;
    };
    EXPECT_EQ(imageLength(), 44u + 4 + 0x10000 + 8);
    EXPECT_FALSE(store->removeDatablock(0));
    EXPECT_THAT(takeErrors(), HasSubstr("Datablock ID: 0"));

    // A write elsewhere leaves it where it is.
    write(store, blockImage(100, 16, 9));
    EXPECT_EQ(placesOf(store), "0@131072 2@0 100@44 20001@65536 20002@98304 65535@60");
    EXPECT_EQ(imageLength(), 44u + 16 + 4 + 0x10000 + 8);
    write(store, blockImage(11304, 16, 9));
    EXPECT_EQ(placesOf(store), "2@0 100@44 11304@131072 20001@65536 20002@98304 65535@60");
}

TEST_F(StoreUpdate, BlockSurvivesADamagedOneThatHasTakenItsId)
{
    eeprom->load(44, Bytes(voltages.begin(), voltages.begin() + 2));
    write(open(eepromDevice), identImage("DET", 2000));
    EXPECT_EQ(intactImage(open(eepromDevice), 15021), voltages);
}

TEST_F(StoreUpdate, TheIdentityBlockStaysInFront)
{
    // Without it, the chip would read as empty, and its blocks would be out of reach.
    for (const auto& [device, chip] :
         {std::pair<HwESerialBusDevice, Chip&>{eepromDevice, *eeprom}, {flashDevice, *flash}}) {
        const Store store = open(device);
        const Bytes before = chip.contents();
        EXPECT_FALSE(store->removeDatablock(2));
        EXPECT_THAT(takeErrors(), HasSubstr(" would not begin with an identity block"));
        EXPECT_TRUE(chip.contents() == before);
        EXPECT_EQ(placesOf(store), placesOf(open(device)));
    }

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

    // The last counter is still being written when a store that starts now reads the chip.
    EXPECT_TRUE(store->updateEventCountByte(&counter, 13, 0x44));
    const Store restarted = open(eepromDevice);
    EXPECT_EQ(intactImage(restarted, 2), identImage("DET"));
    const HwDatablock* reread = restarted->getDatablock(11320, nullptr);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getImage(), store->getDatablock(11320, nullptr)->getImage());
    EXPECT_EQ(reread->getImage().at(13), 0x44);
}

/// A write that is not waited for leaves the chip busy, and a busy chip answers a read with FF. A store that opens a
/// chip reads it at once, so it waits first where another user of the chip may have left it writing, and only there.
/// A store reads back what it writes, a counter's change too, so the chip has finished it when the write returns.
TEST_F(StoreUpdate, AStoreThatOpensAChipWaitsOnlyWhereAnotherStoreLeftItWriting)
{
    const auto driverOfTheEeprom = [] {
        return std::unique_ptr<HwEepromBaseDevice>(repository().createHwXircorX25xxOnSerialBus(
            repository().getSerialBusController(0), eepromDevice, HwESerialBusSubDevice::Eeprom0));
    };
    HwDatablockEventCount counter;
    counter.setData(blockImage(11320, 20, 0).data(), 20);
    eeprom->load(44, joined({counter.getImage(), voltages, endMarker}));
    const struct
    {
        const char* before;
        std::function<void(const Store&)> write; ///< of the other store
        HwESerialBusDevice opened;
        bool waits;
    } cases[] = {
        {"nothing wrote the chip", [](const Store&) {}, eepromDevice, false},
        {"a driver of the chip wrote to it without waiting",
         [&](const Store&) {
             const std::uint8_t value = 0x44;
             driverOfTheEeprom()->writeMemoryArray(57, &value, 1, false);
         },
         eepromDevice, true},
        {"a driver wrote to another chip of the bus without waiting",
         [&](const Store&) {
             const std::uint8_t value = 0x45;
             driverOfTheEeprom()->writeMemoryArray(57, &value, 1, false);
         },
         flashDevice, false},
        // The store reads back what it writes.
        {"another store wrote to the chip without waiting",
         [](const Store& other) {
             const std::uint8_t value = 0x47;
             other->writeMemoryArray(57, &value, 1, false);
         },
         eepromDevice, false},
        {"another store changed a counter on the chip",
         [&](const Store& other) { EXPECT_TRUE(other->updateEventCountByte(&counter, 13, 0x46)); }, eepromDevice,
         false},
    };
    const auto isStatusRead = [](const Bench::SerialTransfer& transfer) {
        return transfer.words == std::vector<std::uint16_t>{0x0500};
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.before);
        const Store other = open(eepromDevice);
        test.write(other);
        board.clearLogs();
        const Store store = open(test.opened);

        const auto transfers = board.serialBus().transfers();
        const auto firstRead = std::find_if_not(transfers.begin(), transfers.end(), isStatusRead);
        EXPECT_EQ(firstRead != transfers.begin(), test.waits);
        // Then every transfer is one whole read: the read instruction, the address and the data.
        ASSERT_NE(firstRead, transfers.end());
        for (auto transfer = firstRead; transfer != transfers.end(); ++transfer)
            EXPECT_EQ(transfer->words.at(0) >> 8, 0x03);
        if (test.opened == eepromDevice) {
            const HwDatablock* reread = store->getDatablock(11320, nullptr);
            ASSERT_NE(reread, nullptr);
            EXPECT_EQ(reread->getImage(), bytesAt(*eeprom, 44, 20));
        }
    }
}

/// A reading takes a block's id and size from the first bytes of its header, so a counter's change may not reach them;
/// the rest of the header is the counter's like its data.
TEST_F(StoreUpdate, ACounterChangeCannotReachItsBlocksIdOrSize)
{
    const Bytes counter = eventCounterImage(11320, 40);
    MemoryChip multiplierChip(Bytes(0x20000, 0xFF));
    const Bytes multiplierImage = joined({identImage("ORV", 130560), counter, endMarker});
    std::copy(multiplierImage.begin(), multiplierImage.end(), multiplierChip.bytes.begin());
    eeprom->load(0, joined({identImage("DET"), counter, endMarker}));
    flash->load(sectorSize, joined({counter, endMarker}));
    const std::pair<const char*, std::function<Store()>> layouts[] = {
        {"EEPROM", [] { return open(eepromDevice); }},
        {"flash", [] { return open(flashDevice); }},
        {"multiplier",
         [&] { return Store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &multiplierChip)); }},
    };
    HwDatablockEventCount key;
    key.setData(counter.data(), 40);
    for (const auto& [layout, openStore] : layouts) {
        SCOPED_TRACE(layout);
        const Store store = openStore();
        takeErrors();
        for (const std::uint32_t offset : {0u, 1u, 2u, 3u}) {
            SCOPED_TRACE(offset);
            EXPECT_FALSE(store->updateEventCountByte(&key, offset, 0));
            EXPECT_THAT(takeErrors(), HasSubstr(": the counter in Datablock 11320 cannot change the id or size"));
            EXPECT_FALSE(store->updateEventCountWord(&key, offset, 0));
            EXPECT_THAT(takeErrors(), HasSubstr(": the counter in Datablock 11320 cannot change the id or size"));
        }
        EXPECT_EQ(store->getDatablock(11320, nullptr)->getImage(), counter);
        EXPECT_EQ(openStore()->getDatablock(11320, nullptr)->getImage(), counter) << "nothing is written";

        EXPECT_TRUE(store->updateEventCountWord(&key, 4, 0));
        EXPECT_EQ(openStore()->getDatablock(11320, nullptr)->getImage(), changed(counter, 4, 0));
    }
}

/// The sum of the 16-bit words of the bytes from `begin` to below `end`, which the identity record's check makes 0.
std::uint16_t wordSum(const Bytes& bytes, std::size_t begin, std::size_t end)
{
    std::uint16_t sum = 0;
    for (std::size_t offset = begin; offset < end; offset += 2)
        sum = static_cast<std::uint16_t>(sum + readField<std::uint16_t>(bytes, offset));
    return sum;
}

/// An identity block that ends with the EEPROM's size, so that the chip's first 44 bytes include the next block.
Bytes shortIdentity(std::uint32_t eepromSize)
{
    Bytes image(12, 0);
    writeField(image, 0, HwSDatablockHeader{2, 12, 0, 0});
    writeField(image, 8, eepromSize);
    return withChecksum(image);
}

/// Where a reading meets damage, it takes the chip's first 44 bytes as the identity record, which gives the EEPROM's
/// size and, on the flash, the name that the areas go by. Behind a shorter identity block they hold a counter's bytes:
/// a change that makes them a record, or one no longer, would end the next reading in front of a good block.
TEST_F(StoreUpdate, ACounterChangeInTheIdentityRecordCannotEndAReadingEarly)
{
    constexpr std::uint32_t recordSize = sizeof(HwSDatablockIdent);
    constexpr std::uint32_t counterAt = 12;
    constexpr std::uint32_t offset = 14;
    const Bytes counter = eventCounterImage(20300, 300);
    // The change makes the first bytes a record whose size ends the EEPROM in front of the damage.
    const Bytes eepromBytes = joined({shortIdentity(0x100), counter, changed(blockImage(20305, 40, 5), 12, 0xDEAD),
                                      blockImage(200, 48, 2), endMarker});
    const auto completing = static_cast<std::uint16_t>(readField<std::uint16_t>(eepromBytes, counterAt + offset) -
                                                       wordSum(eepromBytes, 0, recordSize));
    MemoryChip multiplierChip({});
    // On the flash the first bytes are a record that names the board, whose areas reach past the damage in sector 3 to
    // the good block in sector 4; the change, which clears a bit, breaks the record.
    Bytes named = counter;
    writeField(named, 18, std::array<char, 14>{'M', 'W', 'I', 'F'});
    Bytes flashStart = joined({shortIdentity(0xFFFFF), named});
    writeField(flashStart, counterAt + 16,
               static_cast<std::uint16_t>(readField<std::uint16_t>(flashStart, counterAt + 16) -
                                          wordSum(flashStart, 0, recordSize)));
    const Bytes flashCounter(flashStart.begin() + counterAt, flashStart.end());

    const struct
    {
        const char* what;
        std::function<void()> load;
        std::function<Store()> open;
        std::function<Bytes()> contents;
        const Bytes& counter;
        std::uint16_t value;
        const char* refusal;
        std::uint32_t goodId;
        /// On the flash the scan reads three sectors through the bus, and its reading takes the same path.
        bool alsoWithScan = true;
    } layouts[] = {
        {"EEPROM",
         [&] {
             refill(*eeprom, {{0, eepromBytes}});
         },
         [] { return open(eepromDevice); }, [this] { return eeprom->contents(); }, counter, completing,
         "writing would destroy Datablock 200 at Eeprom address 0X160", 200},
        {"multiplier",
         [&] {
             multiplierChip.bytes.assign(0x20000, 0xFF);
             std::copy(eepromBytes.begin(), eepromBytes.end(), multiplierChip.bytes.begin());
         },
         [&] { return Store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &multiplierChip)); },
         [&] { return multiplierChip.bytes; }, counter, completing,
         "writing would destroy Datablock 200 at Eeprom address 0X160", 200},
        {"flash",
         [&] {
             refill(*flash, {{0, joined({flashStart, endMarker})},
                             {3 * sectorSize,
                              joined({blockImage(12040, 16, 1), changed(changed(Bytes(8, 0), 0, 12041), 2, 0xFFF8)})},
                             {4 * sectorSize + 8, joined({blockImage(12042, 40, 2), endMarker})}});
         },
         [] { return open(flashDevice); }, [this] { return flash->contents(); }, flashCounter,
         static_cast<std::uint16_t>(readField<std::uint16_t>(flashCounter, offset) & 0xFFFE),
         "writing would destroy Datablock 12042 at Eeprom address 0X40008", 12042, false},
    };
    for (const auto& layout : layouts) {
        for (const bool scan : {false, true}) {
            if (scan && !layout.alsoWithScan)
                continue;
            SCOPED_TRACE(std::string(layout.what) + (scan ? " with" : " without") + " the scan");
            layout.load();
            setProperties({{"KernelMisc", "EepromCheckAndRepair", scan ? "1" : "0"}});
            const Store store = layout.open();
            ASSERT_TRUE(store->hasDatablock(layout.goodId));
            takeErrors();
            const Bytes before = layout.contents();
            HwDatablockEventCount key;
            key.setData(layout.counter.data(), 300);

            EXPECT_FALSE(store->updateEventCountWord(&key, offset, layout.value));
            EXPECT_THAT(takeErrors(), HasSubstr(layout.refusal));
            EXPECT_TRUE(layout.contents() == before);
            EXPECT_EQ(store->getDatablock(20300, nullptr)->getImage(), layout.counter);
            EXPECT_TRUE(layout.open()->hasDatablock(layout.goodId));
        }
    }
}

/// The multiplier's chip, whose next write may report a failure: the write was carried out all the same, or it left
/// the chip busy, and a busy chip answers every read with FF and a report of its own.
class ReportingChip : public MemoryChip
{
public:
    enum class Failure { CarriedOut, Busy };

    using MemoryChip::MemoryChip;

    void failNextWrite(Failure failure) { m_next = failure; }
    void recover() { m_busy = false; }

    void readMemoryArray(std::uint32_t address, std::uint8_t* buffer, std::uint32_t count) override
    {
        if (!m_busy) {
            MemoryChip::readMemoryArray(address, buffer, count);
            return;
        }
        std::fill_n(buffer, count, 0xFF);
        m_reported = true;
    }
    void writeMemoryArray(std::uint32_t address, const std::uint8_t* data, std::uint32_t count, bool wait) override
    {
        const std::optional<Failure> failure = std::exchange(m_next, std::nullopt);
        if (failure != Failure::Busy)
            MemoryChip::writeMemoryArray(address, data, count, wait);
        m_reported = m_reported || failure.has_value();
        m_busy = failure == Failure::Busy;
    }
    bool takeReportedFailure() override
    {
        const bool earlier = MemoryChip::takeReportedFailure();
        return std::exchange(m_reported, false) || earlier;
    }

private:
    std::optional<Failure> m_next;
    bool m_busy = false;
    bool m_reported = false;
};

/// A counter's change is not waited for, so only what the chip reports while it takes it counts. After a reported
/// failure the store's block holds what the chip holds, as far as it can still be read.
TEST_F(StoreUpdate, ACounterChangeCountsTheFailureThatItsOwnWriteReports)
{
    constexpr std::uint32_t counterAt = 84;
    const Bytes counter = eventCounterImage(11320, 40);
    const Bytes image = joined({identImage("ORV", 130560), blockImage(20033, 40, 1), counter, endMarker});
    const Bytes counted = changed(counter, 12, 0x0102);
    const struct
    {
        const char* what;
        std::function<void(ReportingChip&, const Store&)> failing;
        bool succeeds;
        const Bytes& held; ///< what the chip and the store hold of the counter afterwards
    } cases[] = {
        {"a failure reported before the change",
         [](ReportingChip& chip, const Store& store) {
             chip.failWrites(0, true);
             store->writeMemoryArray(0x1000, Bytes(4, 0xFF).data(), 4, false);
             chip.stopFailing();
         },
         true, counted},
        {"a chip still busy",
         [](ReportingChip& chip, const Store&) { chip.failNextWrite(ReportingChip::Failure::Busy); }, false, counter},
        {"a write that went through although the chip reported a failure",
         [](ReportingChip& chip, const Store&) { chip.failNextWrite(ReportingChip::Failure::CarriedOut); }, false,
         counted},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ReportingChip chip(Bytes(0x20000, 0xFF));
        std::copy(image.begin(), image.end(), chip.bytes.begin());
        const Store store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, &chip));
        takeErrors();
        HwDatablockEventCount key;
        key.setData(counter.data(), 40);
        test.failing(chip, store);

        EXPECT_EQ(store->updateEventCountWord(&key, 12, 0x0102), test.succeeds);
        chip.recover();
        EXPECT_EQ(Bytes(chip.bytes.begin() + counterAt, chip.bytes.begin() + counterAt + 40), test.held);
        EXPECT_EQ(store->getDatablock(11320, nullptr)->getImage(), test.held);
    }
}

/// An old-style header in the last bytes of damage, whose block would end in the counter's first bytes, or in the
/// bytes `behind` it, and pass its check once the counter's word at `offset` holds `value`: the image of the damage,
/// the counter and those bytes, with the word as it was.
Bytes completable(const Bytes& damaged, std::uint32_t headerAt, std::uint16_t size, Bytes counter, std::uint32_t offset,
                  std::uint16_t value, const Bytes& behind = {})
{
    const std::uint16_t old = readField<std::uint16_t>(counter, offset);
    Bytes bytes = joined({damaged, changed(counter, offset, value), behind});
    writeField(bytes, headerAt, HwSDatablockHeader{15020, size, 0, 0});
    const Bytes completed = withChecksum(Bytes(bytes.begin() + headerAt, bytes.begin() + headerAt + size));
    std::copy_n(completed.begin(), sizeof(HwSDatablockHeader), bytes.begin() + headerAt);
    return changed(bytes, damaged.size() + offset, old);
}

/// A counter's change that would make a good block begin where a reading looked for one behind damage would change
/// where the reading goes on: with the repair scan, a block that begins in the damage in front of the counter; without
/// it on the flash, the block that the damage's size leads to, which reaches into the counter in the next sector.
TEST_F(StoreUpdate, ACounterChangeCannotCompleteABlockWhereAReadingSearched)
{
    constexpr std::uint16_t value = 0x1234;
    const Bytes damaged = changed(blockImage(20003, 40, 3), 12, 0xDEAD);
    const Bytes counter = changed(eventCounterImage(11320, 40), 4, 0xFFFF);
    // A block that carries a CRC in the damage's bytes, where the scan goes on, with the header of one behind it that
    // reaches over the counter and 20001 behind it.
    Bytes scanFinds = blockImage(20003, 60, 3);
    const Bytes vouched = blockImage(20004, 24, 4);
    std::copy(vouched.begin(), vouched.end(), scanFinds.begin() + 16);
    const struct
    {
        const char* what;
        bool onFlash;
        bool scan;
        Contents contents;
        std::uint32_t counterAt;
        const char* refusal;
    } cases[] = {
        // Where the damage's size led to the counter, the scan would take no block in front of it that reaches into it.
        {"with the scan, in front of the counter, where the damage's size leads into the counter",
         false,
         true,
         {{0, joined({identImage("DET"), completable(changed(damaged, 2, 60), 32, 16, counter, 4, value),
                      blockImage(15021, 100, 2), endMarker})}},
         84,
         "writing would let the next reading take Datablock 15020 at Eeprom address 0X4c, which the store does not "
         "hold"},
        // The completed block reaches past where the damage's size leads, so that neither reading takes it: the
        // change is held against both readings of the chip, though the store reads it without the scan, and goes
        // ahead.
        {"without the scan, over the counter",
         false,
         false,
         {{0, joined({identImage("DET"), completable(damaged, 32, 68, counter, 4, value, blockImage(20001, 100, 2)),
                      endMarker})}},
         84,
         nullptr},
        // The reading without the scan goes on at the counter where the damage's size leads. With the scan, the reading
        // goes on at the block in the damage, and the completed block would take it to the end marker, past the counter
        // and 20001: the change is held against that reading too, though the store read the chip without it.
        {"without the scan, where the scan goes on in the damage",
         false,
         false,
         {{0, joined({identImage("DET"), completable(scanFinds, 40, 160, counter, 4, value, blockImage(20001, 100, 2)),
                      endMarker})}},
         104,
         "writing would destroy Datablock 20001 at Eeprom address 0X90"},
        {"without the scan, where the damage's size leads",
         true,
         false,
         {{0, joined({identImage("MWIF"), endMarker})},
          {3 * sectorSize, blockImage(12040, 0xFF00, 1)},
          {3 * sectorSize + 0xFF00,
           completable(joined({changed(blockImage(12042, 40, 2), 12, 0xDEAD), Bytes(0xD8, 0xFF)}), 40, 0xF0, counter, 4,
                       value)},
          {4 * sectorSize + 40, endMarker}},
         4 * sectorSize,
         "writing would let the next reading take Datablock 15020 at Eeprom address 0X3ff28, which the store does not "
         "hold"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Chip& chip = test.onFlash ? *flash : *eeprom;
        refill(chip, test.contents);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", test.scan ? "1" : "0"}});
        const Store store = open(test.onFlash ? flashDevice : eepromDevice);
        takeErrors();
        const Bytes before = chip.contents();
        HwDatablockEventCount key;
        key.setData(counter.data(), 40);

        const std::string places = placesOf(store);

        if (!test.refusal) {
            EXPECT_TRUE(store->updateEventCountWord(&key, 4, value));
            EXPECT_EQ(takeErrors(), "");
            EXPECT_TRUE(chip.contents() == changed(before, test.counterAt + 4, value));
            for (const char* scan : {"0", "1"}) {
                setProperties({{"KernelMisc", "EepromCheckAndRepair", scan}});
                EXPECT_EQ(placesOf(open(test.onFlash ? flashDevice : eepromDevice)), places) << "scan " << scan;
            }
        } else {
            EXPECT_FALSE(store->updateEventCountWord(&key, 4, value));
            EXPECT_THAT(takeErrors(), HasSubstr(test.refusal));
            EXPECT_TRUE(chip.contents() == before);
        }
        EXPECT_EQ(store->getDatablock(11320, nullptr)->getImage(), bytesAt(chip, test.counterAt, 40));
    }
}

/// A caller may keep what the store gave it: where a write goes ahead and the next reading takes a block that the
/// store holds, the store keeps its own object, at the address that the reading takes it from.
TEST_F(StoreUpdate, ABlockThatACallerGotStaysTheStoresAcrossAWrite)
{
    const Bytes counter = eventCounterImage(11320, 40);
    const struct
    {
        const char* what;
        Bytes contents;
        std::function<void(const Store&)> write;
    } cases[] = {
        {"a removal in front of the blocks", joined({identImage("DET"), frequencies, counter, voltages, endMarker}),
         [](const Store& store) { EXPECT_TRUE(store->removeDatablock(15020)); }},
        // Behind damage the repair scan looks for a block in the counter's bytes: the change takes the whole check.
        {"a counter change behind damage",
         joined({identImage("DET"), changed(blockImage(20003, 40, 3), 12, 0xDEAD), counter, voltages, endMarker}),
         [&](const Store& store) {
             HwDatablockEventCount key;
             key.setData(counter.data(), 40);
             EXPECT_TRUE(store->updateEventCountWord(&key, 12, 0x0102));
         }},
    };
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        refill(*eeprom, {{0, test.contents}});
        const Store store = open(eepromDevice);
        takeErrors();
        const std::array<std::uint32_t, 2> ids{11320, 15021};
        std::array<const HwDatablock*, 2> given{};
        for (std::size_t i = 0; i < ids.size(); ++i)
            given[i] = store->getDatablock(ids[i], nullptr);

        test.write(store);
        EXPECT_EQ(takeErrors(), "");
        const Store fresh = open(eepromDevice);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids[i]);
            // Otherwise what the caller was given may be gone.
            if (store->getDatablock(ids[i], nullptr) != given[i]) {
                ADD_FAILURE() << "the store holds another object";
                continue;
            }
            EXPECT_EQ(given[i]->getEepromAddress(), fresh->getDatablock(ids[i], nullptr)->getEepromAddress());
            EXPECT_EQ(given[i]->getImage(), fresh->getDatablock(ids[i], nullptr)->getImage());
        }
    }
}

/// A counter without a CRC holds a good block in its bytes, which a reading takes for the counter's own only while
/// the counter's marker is whole. Once a change has broken the marker, that block lies where the reading takes no good
/// block from, and a change of either counter that it reaches into would destroy it: the next change of the counter is
/// held against the whole chip, that of the one behind against what the readings listed after the first change.
TEST_F(StoreUpdate, ACounterWhoseChangeBrokeItsMarkerKeepsTheBlockInItsBytes)
{
    constexpr std::uint32_t hiddenAt = 30;
    Bytes counters = joined({eventCounterImage(11312, 60), eventCounterImage(11320, 40)});
    writeField(counters, hiddenAt, HwSDatablockHeader{20999, 50, 0, 0});
    HwDatablock2Edition hidden;
    hidden.setDataWithoutChecksumCheck(counters.data() + hiddenAt, 50);
    hidden.setChecksum32(hidden.computeChecksum32());
    hidden.setChecksum(hidden.computeChecksum());
    std::copy_n(hidden.getImage().begin(), 12, counters.begin() + hiddenAt);
    const Bytes unchecked(counters.begin(), counters.begin() + 60);
    const Bytes behind(counters.begin() + 60, counters.end());
    const auto counterOf = [](const Bytes& image) {
        auto* counter = new HwDatablockEventCount;
        counter->setData(image.data(), static_cast<std::uint32_t>(image.size()));
        return counter;
    };
    const struct
    {
        const char* what;
        std::uint16_t id;
        std::uint32_t offset; ///< of the second change
        std::uint8_t value;
    } cases[] = {
        {"the same counter, whose marker the change makes whole again", 11312, 10, '-'},
        {"the counter behind it", 11320, 12, 0x77},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        refill(*eeprom, {{0, joined({identImage("DET"), endMarker})}});
        const Store store = open(eepromDevice);
        EXPECT_TRUE(store->insertDatablock(11312, counterOf(unchecked), true));
        EXPECT_TRUE(store->insertDatablock(11320, counterOf(behind), true));
        EXPECT_TRUE(store->writeVariantEepromData());
        ASSERT_EQ(bytesAt(*eeprom, 44, 100), counters);
        takeErrors();

        EXPECT_TRUE(store->updateEventCountByte(store->getDatablock(11312, nullptr), 10, 0));
        EXPECT_EQ(takeErrors(), "");
        EXPECT_EQ(bytesAt(*eeprom, 54, 1), Bytes{0});
        const Bytes before = eeprom->contents();
        EXPECT_FALSE(store->updateEventCountByte(store->getDatablock(test.id, nullptr), test.offset, test.value));
        EXPECT_THAT(takeErrors(), HasSubstr("DET: writing would destroy Datablock 20999 at Eeprom address 0X4a"));
        EXPECT_TRUE(eeprom->contents() == before);
    }
}

/// A good block hides in a counter that holds no CRC, which a reading does not take as the counter's own bytes, and it
/// reaches into the counter behind it: a change of that counter is refused in place and where it rewrites the area.
TEST_F(StoreUpdate, ARefusedCounterChangeLeavesTheBlockAsTheChipHoldsIt)
{
    constexpr std::uint32_t hiddenAt = 20;
    Bytes bytes = joined({changed(Bytes(60, 0x5A), 0, 11312), eventCounterImage(11320, 40), endMarker});
    writeField(bytes, 2, std::uint16_t{60});
    writeField(bytes, hiddenAt, HwSDatablockHeader{20999, 60, 0, 0});
    HwDatablock2Edition hidden;
    hidden.setDataWithoutChecksumCheck(bytes.data() + hiddenAt, 60);
    hidden.setChecksum32(hidden.computeChecksum32());
    hidden.setChecksum(hidden.computeChecksum());
    std::copy_n(hidden.getImage().begin(), 12, bytes.begin() + hiddenAt);

    const Bytes ident = identImage("DET");
    eeprom->load(0, joined({ident, bytes}));
    flash->load(sectorSize, bytes);
    HwDatablockEventCount key;
    key.setData(eventCounterImage(11320, 40).data(), 40);
    // Cleared bits stay in place on either chip; a set one makes the flash rewrite the area.
    const struct
    {
        HwESerialBusDevice device;
        std::uint32_t counterAt;
        std::uint16_t value;
        const char* refusal;
    } cases[] = {
        {eepromDevice, static_cast<std::uint32_t>(ident.size()) + 60, 0x0000,
         "DET: writing would destroy Datablock 20999 at Eeprom address 0X40"},
        {flashDevice, sectorSize + 60, 0x0000, "MWIF: writing would destroy Datablock 20999 at Eeprom address 0X10014"},
        {flashDevice, sectorSize + 60, 0x0404, "MWIF: writing would destroy Datablock 20999 at Eeprom address 0X10014"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.value);
        Chip& chip = test.device == flashDevice ? *flash : *eeprom;
        const Store store = open(test.device);
        takeErrors();
        const Bytes before = chip.contents();
        EXPECT_FALSE(store->updateEventCountWord(&key, 30, test.value));
        EXPECT_THAT(takeErrors(), HasSubstr(test.refusal));
        EXPECT_TRUE(chip.contents() == before);
        EXPECT_EQ(store->getDatablock(11320, nullptr)->getImage(), bytesAt(chip, test.counterAt, 40));
    }
}

/// A flash sets bits only by an erase. A counter's change that sets some erases only the sectors that the changed bytes
/// lie in, and writes them back as they were but for those bytes: no block moves, whatever the area around holds, and
/// fresh readings with the repair scan and without list what they listed, but for the counter's value. Where the chip
/// fails, the next write-back writes the counter's blocks again where they lie.
TEST_F(StoreUpdate, ACounterChangeThatSetsBitsOnAFlashRewritesOnlyTheSectorsOfItsBytes)
{
    using Failure = Chip::Failure;
    constexpr std::uint16_t counterId = 20305;
    const Bytes counter = eventCounterImage(counterId, 124);
    // A size that reaches far behind the block's bytes, so that the area's blocks would move if it were laid out anew.
    const Bytes damaged = changed(blockImage(12305, 36, 1), 2, 0x4000);
    // Behind the end marker, where no reading looks.
    const Bytes debris(100, 0x5A);
    const Contents inSector7 = {{0, joined({identImage("MWIF"), endMarker})},
                                {6 * sectorSize, joined({damaged, endMarker})},
                                {7 * sectorSize, joined({counter, endMarker})},
                                {7 * sectorSize + 0x1000, debris}};
    // Without damage, which a reading with the repair scan searches at length.
    const Contents undamaged = {{0, joined({identImage("MWIF"), endMarker})},
                                {6 * sectorSize, joined({blockImage(12044, 36, 1), endMarker})},
                                {7 * sectorSize, joined({counter, endMarker})},
                                {7 * sectorSize + 0x1000, debris}};
    constexpr std::uint32_t acrossAt = 8 * sectorSize - 0x40;
    const Contents acrossSectors = {
        {0, joined({identImage("MWIF"), endMarker})},
        {7 * sectorSize, joined({blockImage(20306, acrossAt - 7 * sectorSize, 8), counter, endMarker})},
        {8 * sectorSize + 0x1000, debris}};
    const struct
    {
        const char* what;
        bool scan;
        const Contents& contents;
        std::uint32_t counterAt;
        std::uint32_t offset;
        std::vector<std::uint32_t> erased;
        /// How the first page write of the change fails, where it fails.
        std::optional<Failure> failure = std::nullopt;
    } cases[] = {
        {"a counter behind damage in the sector in front", false, inSector7, 7 * sectorSize, 87, {7}},
        {"the same with the repair scan", true, inSector7, 7 * sectorSize, 87, {7}},
        {"a counter whose changed word lies in two sectors", false, acrossSectors, acrossAt, 0x3f, {7, 8}},
        {"a chip that writes nothing back", false, undamaged, 7 * sectorSize, 87, {7}, Failure::Nothing},
    };
    constexpr std::uint16_t value = 0x500f;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        refill(*flash, test.contents);
        const std::array<Reading, 2> before = freshReadings(flashDevice);
        Bytes expected = flash->contents();
        writeField(expected, test.counterAt + test.offset, value);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", test.scan ? "1" : "0"}});
        const Store store = open(flashDevice);
        takeErrors();
        flash->clearLogs();
        if (test.failure)
            flash->fail(Chip::Operation::PageWrite, *test.failure, 0, 1);
        HwDatablockEventCount key;
        key.setData(counter.data(), 124);

        EXPECT_EQ(store->updateEventCountWord(&key, test.offset, value), !test.failure);
        EXPECT_EQ(flash->erasedSectors(), test.erased);
        if (test.failure) {
            EXPECT_THAT(takeErrors(), HasSubstr("The sectors of the counter in Datablock 20305 in BGU : MWIF were "
                                                "erased and are not stored whole"));
            flash->stopFailing();
            EXPECT_FALSE(store->updateEventCountWord(&key, test.offset, value));
            EXPECT_THAT(takeErrors(), HasSubstr("cannot change while other changes wait to be written"));
            EXPECT_TRUE(store->writeVariantEepromData());
        } else {
            EXPECT_TRUE(flash->contents() == expected) << "the chip holds what it held, but for the counter's word";
        }
        EXPECT_EQ(takeErrors(), "");
        const Bytes counted = changed(counter, test.offset, value);
        EXPECT_EQ(store->getDatablock(counterId, nullptr)->getImage(), counted);
        const std::array<Reading, 2> after = freshReadings(flashDevice);
        for (const bool scan : {false, true}) {
            SCOPED_TRACE(scan ? "with the scan" : "without the scan");
            Reading listed = before[scan];
            listed.at(counterId).second = counted;
            EXPECT_EQ(after[scan], listed);
        }
        EXPECT_EQ(readingOf(store), after[test.scan]);
    }

    // Another store appended a block behind the counter since this one read the chip. The erase would take it.
    refill(*flash, undamaged);
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
    const Store store = open(flashDevice);
    const Bytes appended = blockImage(20306, 40, 9);
    open(flashDevice)->writeMemoryArray(7 * sectorSize + 124, appended.data(), 40, true);
    const Bytes meanwhile = flash->contents();
    takeErrors();
    flash->clearLogs();
    HwDatablockEventCount key;
    key.setData(counter.data(), 124);
    EXPECT_FALSE(store->updateEventCountWord(&key, 87, value));
    EXPECT_THAT(takeErrors(), HasSubstr("MWIF: another writer has changed the chip at Eeprom address 0X7007c, so the "
                                        "counter in Datablock 20305 is not written"));
    EXPECT_TRUE(flash->contents() == meanwhile);
    EXPECT_EQ(store->getDatablock(counterId, nullptr)->getImage(), counter);
}

/// A block that a reading takes into the run of an earlier sector lies in the area behind. Once it moves into the
/// earlier sector's area, no copy of it stays behind, so it can be removed later.
TEST_F(StoreUpdate, ABlockThatMovesOutOfAnAreaLeavesNoCopyBehind)
{
    refill(*flash, {{0, joined({identImage("MWIF"), blockImage(11312, 85, 1), endMarker})},
                    {sectorSize, joined({blockImage(11310, 18785, 2), blockImage(11311, 46751, 3)})},
                    {2 * sectorSize, joined({blockImage(20307, 54, 4), endMarker})}});
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
    const Store store = open(flashDevice);
    takeErrors();
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"the removal of the block that fills sector 1", [&] { return store->removeDatablock(11311); }},
        {"a change of sector 1",
         [&] {
             return store->insertDatablock(11310, newBlock(blockImage(11310, 193, 5)), true) &&
                    store->writeVariantEepromData();
         }},
        {"the removal of the block that moved", [&] { return store->removeDatablock(20307); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(step());
        EXPECT_EQ(takeErrors(), "");
        const std::array<Reading, 2> after = freshReadings(flashDevice);
        EXPECT_EQ(after[false], readingOf(store));
        EXPECT_EQ(after[true], after[false]);
    }
    EXPECT_FALSE(store->hasDatablock(20307));
    EXPECT_EQ(bytesAt(*flash, 2 * sectorSize, 4), endMarker);
}

/// A store without a chip writes nothing, and reads zeros.
TEST_F(StoreUpdate, AStoreWithoutAChipReadsZeros)
{
    const Store store(repository().createHwVariantEeprom(HwEDeviceBoard::FSYN));
    Bytes bytes(16, 0xA5);
    store->writeMemoryArray(0, bytes.data(), 16, true);
    store->readMemoryArray(0, bytes.data(), 16);
    EXPECT_EQ(bytes, Bytes(16, 0));
}

/// A block lies in the area of its address, though a reading may take it into the run of blocks of an earlier sector:
/// a plan writes it where it lies, and the area that it leaves is rewritten wherever its bytes reach. Each step goes
/// ahead, and fresh readings then list what the store holds, and every good block that they listed before.
TEST_F(StoreUpdate, BlocksAreWrittenAndLeftWhereTheirBytesLie)
{
    // Sector 1 is full to its last byte, so a reading goes on at sector 2 with sector 1's run.
    const Bytes fullSector1 = joined({blockImage(11310, 32768, 2), blockImage(11311, 32768, 3)});
    const Bytes start = joined({identImage("MWIF"), endMarker});
    // Four of them fill area 6-8 and reach into area 9.
    const std::uint16_t quarter = 0x30040 / 4;
    const struct
    {
        const char* what;
        Contents contents;
        std::vector<std::function<bool(const Store&)>> steps;
        std::set<std::uint32_t> changed;
    } cases[] = {
        {"a block of sector 1's run in area 2, whose area a removal rewrites",
         {{0, start},
          {sectorSize, fullSector1},
          {2 * sectorSize, joined({blockImage(11304, 40, 5), blockImage(12041, 40, 6), endMarker})}},
         {[](const Store& store) { return store->insertDatablock(12045, newBlock(blockImage(12045, 40, 7)), true); },
          [](const Store& store) { return store->removeDatablock(12041); }},
         {12041, 12045}},
        // Area 3 then begins with the block's old tail, unless it is rewritten too.
        {"a block that reaches out of its area into the next one, and goes to its own",
         {{0, start}, {2 * sectorSize, joined({blockImage(11304, 0xFFF0, 5), blockImage(12044, 0x100, 4), endMarker})}},
         {[](const Store& store) {
             return store->insertDatablock(12045, newBlock(blockImage(12045, 40, 7)), true) &&
                    store->writeVariantEepromData();
         }},
         {12045}},
        {"a block that reaches into the next area, and moves for the removal of one in front",
         {{0, start},
          {6 * sectorSize, joined({blockImage(12044, quarter, 1), blockImage(12045, quarter, 2),
                                   blockImage(12046, quarter, 3), blockImage(12047, quarter, 4), endMarker})}},
         {[](const Store& store) { return store->removeDatablock(12046); }},
         {12046}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        refill(*flash, test.contents);
        const std::array<Reading, 2> before = freshReadings(flashDevice);
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Store store = open(flashDevice);
        takeErrors();
        for (const auto& step : test.steps)
            EXPECT_TRUE(step(store));
        EXPECT_EQ(takeErrors(), "");
        const std::array<Reading, 2> after = freshReadings(flashDevice);
        EXPECT_EQ(after[false], readingOf(store));
        for (const bool scan : {false, true}) {
            for (const auto& [id, listed] : before[scan]) {
                if (!listed.second.empty() && test.changed.count(id) == 0) {
                    EXPECT_EQ(after[scan].count(id) != 0 ? after[scan].at(id).second : Bytes(), listed.second)
                        << "block " << id << (scan ? " with the scan" : " without it");
                }
            }
        }
    }
}

} // namespace
} // namespace VqTolm
