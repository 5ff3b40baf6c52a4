/*
 * Puts hand-built byte images on a virtual EEPROM or flash, opens a fresh store on the chip and
 * checks what the store makes of it: places, images, dumps, errors and the number of bytes read.
 * Images are laid end to end behind a 44-byte identity block, so each expected address is a sum of
 * the lengths before it. The helpers turn a store into short strings or sets, so that one
 * comparison covers a whole reading. Tests of the repair scan set its property before they open
 * the store, and a chip used for several cases is loaded again before each.
 */
#include "EepromFixture.h"

#include <dresk/CommonDatablockAccess.h>
#include <dresk/HwDebug.h>
#include <fennox/FennoxTestSaver.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <testing/OverclaimedTables.h>
#include <testing/TraceRecorder.h>

#include <random>
#include <set>

namespace VqTolm {
namespace {

using namespace Testing;
using StoreReading = EepromFixture;
using testing::HasSubstr;

Bytes damaged(const Bytes& image)
{
    // The two bytes at offset 12 lie behind the 8-byte header, so id and size stay readable while
    // the contents no longer match the checksum. The image needs at least 14 bytes.
    return changed(image, 12, 0xDEAD);
}

TEST_F(StoreReading, FindsBlocksByIdAndByName)
{
    const Bytes voltages = blockImage(15021, 100, 1);
    const Bytes table = blockImage(20033, 40, 2);
    eeprom->load(0, joined({identImage("DET "), voltages, blockImage(15021, 20, 3), table, endMarker}));
    const Store store = open(eepromDevice);

    EXPECT_FALSE(store->isFlash());
    // The second 15021 fills 144 to 163 and is not listed, because the first good block of an id
    // keeps its place. The table therefore starts at 44 + 100 + 20 = 164.
    EXPECT_EQ(placesOf(store), "2@0 15021@44 20033@164 65535@204");
    EXPECT_EQ(intactImage(store, 15021), voltages);
    bool checksumOk = false;
    // The comparison is between pointers: each spelling of the name must lead to the same block
    // object, not to an equal copy.
    for (const char* name : {"DET_LIMITER_MAX_VOLT_DATA", "BLOCK_DET_LIMITER_MAX_VOLT_DATA", "USER_15021"})
        EXPECT_EQ(store->getDatablockByName(name, &checksumOk), store->getDatablock(15021, nullptr)) << name;
    EXPECT_EQ(store->getDatablockByName("USER_20033", &checksumOk)->getImage(), table);
    // The flag is still true from the lookup before, which lets the next line tell an untouched
    // flag from one that was reset.
    EXPECT_EQ(store->getDatablockByName("NOTHING", &checksumOk), nullptr);
    EXPECT_TRUE(checksumOk) << "an absent block leaves the flag alone";
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(StoreReading, ChipWithoutAnIdentityBlockIsEmptyAndIsAskedAgain)
{
    eeprom->load(0, joined({blockImage(5, 44, 1), endMarker}));
    const Store store = open(eepromDevice);
    EXPECT_FALSE(store->hasDatablock(5));

    // This replaces just the first 44 bytes, and the end marker behind them stays. The same store
    // object must now find the block, so an empty reading may not be kept as the final result.
    eeprom->load(0, blockImage(10, 44, 1));
    EXPECT_TRUE(store->hasDatablock(10));
}

TEST_F(StoreReading, FlashIsReadSectorBySector)
{
    flash->load(0, identImage("MWIF"));
    flash->load(3 * sectorSize, joined({blockImage(12040, 100, 1), blockImage(12041, 200, 2), endMarker}));
    // Sector 12 is the last one that a store reads, so this block must be missing from the list
    // below.
    flash->load(13 * sectorSize, blockImage(12042, 100, 1));
    const Store store = open(flashDevice);

    EXPECT_TRUE(store->isFlash());
    // Sector 0 got no end marker, but its erased bytes at 44 read as id 65535. This is the first
    // such place, so the list shows it and not the marker in sector 3.
    EXPECT_EQ(placesOf(store), "2@0 12040@196608 12041@196708 65535@44");
    EXPECT_EQ(store->getDatablock(12041, nullptr)->getEepromSector(), 3u);
}

TEST_F(StoreReading, DamagedBlockDoesNotLoseTheBlocksBehindIt)
{
    const Bytes last = blockImage(15022, 56, 2);
    eeprom->load(0, joined({identImage("DET"), damaged(blockImage(15021, 100, 1)), last, endMarker}));
    const Store store = open(eepromDevice);

    EXPECT_TRUE(store->getDatablock(15021, nullptr)->isDatablockCorrupt());
    EXPECT_EQ(intactImage(store, 15021), Bytes());
    EXPECT_EQ(intactImage(store, 15022), last);
    EXPECT_THAT(Pirrel().getErrorListForScpi(true).toStdString(),
                HasSubstr("Header ID: 15021, Variant-Eeprom: DET, Sector: 0, Eeprom Address: 0x2c"));

    // Just the first 100 bytes after address 44 and the identity block are loaded anew. Block
    // 15022 at 144 and the end marker at 200 remain from the first load.
    eeprom->load(0, damaged(identImage("DET")));
    eeprom->load(44, blockImage(15021, 100, 1));
    EXPECT_EQ(intactImage(open(eepromDevice), 15022), last) << "behind a damaged identity block";
    EXPECT_THAT(Pirrel().getErrorListForScpi(true).toStdString(),
                HasSubstr("Header ID: 2, Variant-Eeprom: HwESerialBusDevice 376"));

    flash->load(0, identImage("MWIF"));
    flash->load(12 * sectorSize, joined({damaged(blockImage(15021, 100, 1)), last, endMarker}));
    EXPECT_EQ(intactImage(open(flashDevice), 15022), last) << "in the last sector";

    // A good block takes the places of the damaged ones of its id before it, and leaves a damaged one behind it alone.
    const Bytes twin = blockImage(20033, 16, 3);
    // Both damaged twins vanish in favour of the good one. The damaged copy behind the good `last`
    // keeps its place in the sequence, but is returned with the good image of its id, which is why
    // `last` is expected twice.
    eeprom->load(0, joined({identImage("DET"), damaged(twin), last, damaged(twin), twin, damaged(last), endMarker}));
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    open(eepromDevice)->getAllDatablockData(&data, &size);
    // The array belongs to the caller and outlives the temporary store, so it is put under an
    // owner before an expectation can use it.
    const std::unique_ptr<std::uint8_t[]> owner(data);
    EXPECT_EQ(Bytes(data, data + size), joined({identImage("DET"), last, twin, last, endMarker}));
}

TEST_F(StoreReading, BlocksBehindABrokenSizeAreFoundOnlyByTheScan)
{
    // The second id is one that is accepted without a checksum.
    for (const auto& [id, size] : {std::pair<std::uint16_t, std::uint16_t>{15021, 60}, {11310, 0}, {15021, 0xFFF0}}) {
        // The block still takes 100 bytes and just its size field is wrong. A size of 60 leads to
        // address 104, inside the payload, 0 leads nowhere, and 0xFFF0 reaches past the chip. The
        // next block really starts at 144.
        eeprom->load(0, joined({identImage("DET"), changed(blockImage(id, 100, 1), 2, size), blockImage(15022, 56, 2),
                                endMarker}));

        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        // Without the scan the reading depends on the size field to find the next header, so 15022
        // stays hidden for all three sizes.
        EXPECT_FALSE(open(eepromDevice)->hasDatablock(15022)) << size;
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
        EXPECT_EQ(placesOf(open(eepromDevice)),
                  id < 15000 ? "2@0 11310@44 15022@144 65535@200" : "2@0 15021@44 15022@144 65535@200");
    }
}

/// Whether a damaged block holds the chip's bytes at its place, with its own length as its size.
bool keepsChipBytes(const HwDatablock& block, const Bytes& chip)
{
    const Bytes& image = block.getImage();
    // The address is limited to the chip's end to keep the iterator valid. Less than the image's
    // length may remain there; the copy is then shorter and the comparison fails.
    const auto begin = chip.begin() + std::min<std::size_t>(block.getEepromAddress(), chip.size());
    Bytes kept(begin, begin + std::min(image.size(), static_cast<std::size_t>(chip.end() - begin)));
    // The chip holds the size that the damaged header claims, the store's image the length it was
    // given. With a claim of 100 and 3 bytes of garbage behind, the image says 103, so the copy's
    // field is set to 103 before comparing. Below 4 bytes there is no complete size field to set.
    if (kept.size() >= 4)
        kept = changed(kept, 2, static_cast<std::uint16_t>(kept.size()));
    return kept == image;
}

/// "id@address+size" for each block by id, "!" for a damaged one that keeps the chip's bytes at its place ("?" for
/// one that does not), and the length of the image of all blocks.
std::string foundBlocks(IHwVariantEeprom& store, const Bytes& chip)
{
    std::vector<HwSDatablockCatalogEntry> catalog;
    store.getDatablockCatalog(catalog);
    QStringList blocks;
    for (const HwSDatablockCatalogEntry& entry : catalog) {
        // Lookup goes by id, so the place and the damage mark are those of the one block that the
        // store returns for this id.
        const HwDatablock* block = store.getDatablock(entry.id, nullptr);
        blocks += QString("%1@%2+%3%4")
                      .arg(entry.id)
                      .arg(block->getEepromAddress())
                      .arg(entry.size)
                      .arg(!block->isDatablockCorrupt()   ? ""
                           : keepsChipBytes(*block, chip) ? "!"
                                                          : "?");
    }
    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    // The total cross-checks the listed sizes: 44 + 103 + 56 + 4 = 207 in the first case. Bytes
    // lost or counted twice would change it.
    store.getAllDatablockData(&data, &size);
    const std::unique_ptr<std::uint8_t[]> owner(data);
    return QString("%1 (%2)").arg(blocks.join(' ')).arg(size).toStdString();
}

TEST_F(StoreReading, RepairScanFindsTheBlocksBehindDamage)
{
    const Bytes broken = damaged(blockImage(15021, 100, 1));
    // Nine bytes that still claim 100. Placed at 2034 they reach exactly to the end marker at
    // 2043, which in turn ends at 2047, the limit of the EEPROM's store.
    const Bytes brokenHeader = changed(Bytes(broken.begin(), broken.begin() + 9), 0, 15022);
    Bytes endInside = broken;
    // Offset 37 puts the marker at 44 + 37 = 81. The scan must accept it at this odd address and
    // cut the damaged block to 37 bytes.
    std::copy(endMarker.begin(), endMarker.end(), endInside.begin() + 37);
    Bytes counterInside = changed(broken, 2, 0xFFF0);
    // The counter lands at 44 + 41 = 85 and ends at 97. There the old payload of 0x01 bytes goes
    // on and reads as id 0x0101, which is the damaged block 257 in the expectation; it runs 47
    // bytes up to the good block at 144.
    std::copy_n(blockImage(11310, 12, 9).begin(), 12, counterInside.begin() + 41);
    // Three bytes move whatever follows to an odd address, such as 44 + 100 + 3 = 147.
    const Bytes garbage{3, 0xA5, 0x17};
    const Bytes flashStart = joined({identImage("MWIF"), endMarker});
    // A good block at the start of the next sector shows that damage reaching the end of sector 1
    // does not swallow what lies behind it.
    const Bytes nextSector = joined({blockImage(11304, 16, 7), endMarker});
    const std::uint32_t sector1 = sectorSize;
    const std::uint32_t sector2 = 2 * sectorSize;
    struct Case
    {
        const char* what;
        bool onFlash;
        Contents contents;
        // Written as foundBlocks() returns it. Where the identity block gives the chip 200 bytes,
        // the damaged block ends there with 200 - 44 = 156 bytes, and the good block at 250 must
        // not appear.
        const char* found;
    };
    // What the scan found when it still read every candidate from the chip.
    const Case cases[] = {
        {"a good block at an odd distance",
         false,
         {{0, joined({identImage("DET"), broken, garbage, blockImage(15022, 56, 2), endMarker})}},
         "2@0+44 15021@44+103! 15022@147+56 65535@203+4 (207)"},
        {"a counter inside bytes that claim more than the chip",
         false,
         {{0, joined({identImage("DET"), counterInside, blockImage(15022, 56, 2), endMarker})}},
         "2@0+44 257@97+47! 11310@85+12 15021@44+41! 15022@144+56 65535@200+4 (204)"},
        {"nothing readable behind",
         false,
         {{0, joined({identImage("DET"), broken})}},
         "2@0+44 15021@44+2003! 65535@2047+4 (2051)"},
        {"an end marker at an odd address",
         false,
         {{0, joined({identImage("DET"), endInside})}},
         "2@0+44 15021@44+37! 65535@81+4 (85)"},
        {"an identity block that makes the chip smaller",
         false,
         {{0, joined({identImage("DET", 200), broken})}, {250, joined({blockImage(15022, 56, 2), endMarker})}},
         "2@0+44 15021@44+156! 65535@200+4 (204)"},
        {"two damaged blocks",
         false,
         {{0, joined({identImage("DET"), broken, blockImage(15022, 40, 2), damaged(blockImage(15023, 60, 3)), garbage,
                      blockImage(15024, 40, 4), endMarker})}},
         "2@0+44 15021@44+100! 15022@144+40 15023@184+63! 15024@247+40 65535@287+4 (291)"},
        {"an end marker that ends at the limit",
         false,
         {{0, joined({identImage("DET"), blockImage(15021, 1990, 1), brokenHeader})}, {2043, endMarker}},
         "2@0+44 15021@44+1990 15022@2034+9! 65535@2043+4 (2047)"},
        {"a good block in the same sector",
         true,
         {{0, flashStart},
          {sector1, joined({broken, garbage, blockImage(11310, 12, 5), blockImage(20033, 40, 6), endMarker})}},
         "2@0+44 11310@65639+12 15021@65536+103! 20033@65651+40 65535@44+4 (203)"},
        {"a sector damaged to its end",
         true,
         {{0, flashStart}, {sector1, joined({broken, garbage})}, {sector2, nextSector}},
         "2@0+44 11304@131072+16 15021@65536+65532! 65535@44+4 (65596)"},
        {"a good block that ends at the sector's end",
         true,
         {{0, flashStart}, {sector1, broken}, {sector2 - 40, blockImage(15022, 40, 2)}, {sector2, nextSector}},
         "2@0+44 11304@131072+16 15021@65536+65496! 15022@131032+40 65535@44+4 (65600)"},
    };
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Chip& chip = test.onFlash ? *flash : *eeprom;
        // The cases share two chips, so the chip is erased first. Otherwise the scan could find
        // blocks that an earlier case left behind.
        refill(chip, test.contents);
        EXPECT_EQ(foundBlocks(*open(test.onFlash ? flashDevice : eepromDevice), chip.contents()), test.found);
    }
}

/// "id@address" of each good block but the end marker, which a reading lists where it first meets one.
std::set<std::string> goodPlaces(IHwVariantEeprom& store)
{
    std::vector<HwSDatablockCatalogEntry> catalog;
    store.getDatablockCatalog(catalog);
    std::set<std::string> places;
    for (const HwSDatablockCatalogEntry& entry : catalog) {
        const HwDatablock* block = store.getDatablock(entry.id, nullptr);
        // The end marker is left out because its place says nothing about which blocks survived,
        // and damaged blocks because the test makes no promise about them.
        if (entry.id != 0xFFFF && !block->isDatablockCorrupt())
            places.insert(std::to_string(entry.id) + "@" + std::to_string(block->getEepromAddress()));
    }
    return places;
}

/// Bytes of a few values, whose headers name no block that passes its check.
Bytes noise(std::size_t size)
{
    Bytes bytes(size);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(3);
    // Any two of these bytes form an id from 0x0B0B (2827) to 0x0F0F (3855), far from the
    // counters' ids around 11310.
    std::generate(bytes.begin(), bytes.end(), [&random] { return static_cast<std::uint8_t>(0x0B + random() % 5); });
    return bytes;
}

TEST_F(StoreReading, DamageInOneAreaHidesNoBlockOfAnother)
{
    constexpr std::uint32_t sector = sectorSize;
    // A header of a counter, which passes its check with any bytes, and what it claims.
    const auto header = [](std::uint16_t id, std::uint16_t size) { return changed(changed(Bytes(4), 0, id), 2, size); };
    // Overwrites bytes in place from the offset on and keeps the length, so `inside` has to fit
    // between the offset and the end.
    const auto behind = [](Bytes bytes, std::uint32_t offset, const Bytes& inside) {
        std::copy(inside.begin(), inside.end(), bytes.begin() + offset);
        return bytes;
    };
    // Sector 11 still holds what the area 9 to 11 held before: the middle of a table, and a counter's header in it
    // that claims bytes of area 12.
    const Bytes oldSector11 = behind(noise(sector), 0xe704, header(11315, 25827));
    // A table that a power cut left half written, with the header of a counter in what reached the chip.
    Bytes cutTable = blockImage(12302, 0x3000, 0x0C);
    // The header still claims 0x3000 bytes, so the table is incomplete. In its row it starts at
    // 770016 and the counter's header, put at offset 0x20 next, at 770048. From there 65535 bytes
    // would run past 786432, where block 20001 of area 12 lies.
    cutTable.resize(0x1020);
    cutTable = behind(cutTable, 0x20, header(11313, 0xFFFF));
    // Sectors 7 and 8 still hold what the area 6 to 8 held before, with a counter's header in it that fits, and
    // behind that one that claims bytes of area 9.
    const Bytes oldSectors7And8 =
        behind(behind(noise(2 * sector), 0x8610, header(11310, 34924)), 0x10e7c, header(11317, 0xFFFF));
    // Area 0 holds bytes that a failed write left, with the header of a counter that area 1 holds.
    const Bytes debris0 = behind(noise(0x1000), 0x9ef - 44, header(11311, 45170));

    // A damaged table whose payload holds a counter's header that claims the blocks behind the table.
    const Bytes coveringTable = behind(changed(blockImage(20003, 200, 8), 12, 0xDEAD), 20, header(11312, 0x400));
    // A damaged table whose size leads into erased bytes.
    const Bytes tableToNowhere = changed(changed(blockImage(20004, 0x800, 0x0D), 12, 0xDEAD), 2, 0x0F0F);
    // The blocks that damage in another area must not hide. Each row starts from this layout.
    const Contents healthy = {
        {0, joined({identImage("MWIF"), blockImage(100, 40, 1), endMarker})},
        {sector, joined({eventCounterImage(11310, 300), blockImage(11311, 40, 2), endMarker})},
        {2 * sector, joined({blockImage(11304, 16, 3), endMarker})},
        {3 * sector, joined({blockImage(12040, 100, 4), endMarker})},
        {6 * sector, joined({blockImage(12044, 100, 5), endMarker})},
        {9 * sector, joined({blockImage(12300, 100, 6), endMarker})},
        {12 * sector, joined({blockImage(20001, 40, 7), endMarker})},
    };
    // Damage goes behind the healthy entries because refill() loads in order and the later bytes
    // win. Healthy bytes beyond the length of the damage stay on the chip.
    const auto with = [&healthy](const Contents& damage) {
        Contents contents = healthy;
        contents.insert(contents.end(), damage.begin(), damage.end());
        return contents;
    };
    // In the first row the false header lies at 65536 + 0x14bc = 70844 and claims 65535 bytes, up
    // to 136379. That covers block 11304 at 131072, so a reading that believed the header would
    // lose it.
    const struct
    {
        const char* what;
        Contents contents;
        // The places that must be found, not a complete list: further good blocks in a reading are
        // no failure.
        std::set<std::string> listed; ///< with both settings of the scan
    } rows[] = {
        {"a counter's header that claims the size of erased bytes",
         with({{sector, joined({eventCounterImage(11310, 0x14bc), header(11316, 0xFFFF), Bytes(8, 0xFF)})}}),
         {"11304@131072", "12040@196608", "20001@786432"}},
        {"a counter's header torn with its page",
         with({{sector, joined({eventCounterImage(11310, 0x3fc), Bytes{0x32, 0x2C, 0x40, 0xFF}, Bytes(8, 0xFF)})}}),
         {"11304@131072", "12040@196608", "20001@786432"}},
        {"an erase of sector 11 that failed behind erased sectors 9 and 10",
         with({{9 * sector, Bytes(2 * sector, 0xFF)}, {11 * sector, oldSector11}}),
         {"11310@65536", "12044@393216", "20001@786432"}},
        {"a power cut in the last block of area 9",
         with({{9 * sector, joined({blockImage(12300, 0xFFF0, 1), blockImage(12301, 0xFFF0, 2),
                                    blockImage(12303, 0xC000, 3), cutTable})}}),
         {"12300@589824", "12301@655344", "12303@720864", "20001@786432"}},
        {"an erase that failed in area 6",
         with({{6 * sector, Bytes(sector, 0xFF)}, {7 * sector, oldSectors7And8}}),
         {"11310@65536", "12300@589824", "20001@786432"}},
        {"a counter's header in a damaged table, behind which the blocks go on",
         with({{3 * sector, joined({blockImage(12040, 100, 4), coveringTable, blockImage(12041, 100, 5),
                                    blockImage(12042, 100, 6), endMarker})}}),
         {"12041@196908", "12042@197008"}},
        {"a counter's header behind damage that claims a block at the start of the next sector",
         with({{3 * sector, tableToNowhere},
               {4 * sector - 0x1000, header(11313, 0x2000)},
               {4 * sector, joined({blockImage(20010, 100, 6), endMarker})}}),
         {"20010@262144"}},
        {"debris in area 0 with the header of a block of area 1",
         with({{44, debris0}}),
         {"11310@65536", "11311@65836", "11304@131072"}},
        {"the same, where damage lies in front of that block",
         with({{44, debris0},
               {sector, joined({changed(blockImage(20003, 40, 3), 12, 0xDEAD), blockImage(11311, 40, 2), endMarker})}}),
         {"11311@65576", "11304@131072"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        refill(*flash, row.contents);
        // Indexed by the scan setting, false as 0 and true as 1, so that both readings are at hand
        // after the loop.
        std::set<std::string> found[2];
        for (const bool scan : {false, true}) {
            setProperties({{"KernelMisc", "EepromCheckAndRepair", scan ? "1" : "0"}});
            found[scan] = goodPlaces(*open(flashDevice));
            // In the row with the covering table, 12041 is due at 196608 + 100 + 200 = 196908,
            // although the counter's header at 196728 claims 1024 bytes across it.
            for (const std::string& place : row.listed)
                EXPECT_EQ(found[scan].count(place), 1u) << place << (scan ? " with the scan" : "");
        }
        // The scan may add blocks but not lose one, so the plain reading must be a subset of the
        // other. This also covers places that the row does not name.
        for (const std::string& place : found[false])
            EXPECT_EQ(found[true].count(place), 1u) << place << " is listed only without the scan";
    }
}

TEST_F(StoreReading, RepairScanReadsADamagedSectorOnce)
{
    // The headers in noise of the bytes 0x0B to 0x0F name only second-edition blocks, no counter block, which would
    // pass with any contents and end the scan.
    std::mt19937 random(7);
    // The 140 bytes leave room for the damaged block of 100 and the good one of 40, so each half
    // is exactly 32768 bytes. The first good block thus lies at 65536 + 32728 = 98264, and the
    // sector is filled without an end marker.
    Bytes noise(sectorSize / 2 - 140);
    std::generate(noise.begin(), noise.end(), [&random] { return static_cast<std::uint8_t>(0x0B + random() % 5); });
    const auto damagedHalf = [&noise](std::uint16_t id) { return joined({damaged(blockImage(id, 100, 1)), noise}); };
    flash->load(0, joined({identImage("MWIF"), endMarker}));
    flash->load(sectorSize, joined({damagedHalf(15021), blockImage(15022, 40, 2)}));
    flash->load(sectorSize + sectorSize / 2, joined({damagedHalf(15024), blockImage(15023, 40, 3)}));
    flash->load(2 * sectorSize, joined({blockImage(11304, 16, 7), endMarker}));
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
    // Cleared before the store is opened, so that the byte count below covers this one reading.
    flash->clearLogs();

    const Store store = open(flashDevice);
    EXPECT_EQ(placesOf(store), "2@0 11304@131072 15021@65536 15022@98264 15023@131032 15024@98304 65535@44");
    // The sector once, and beside it the headers and the attempts at the two damaged blocks.
    EXPECT_LT(flash->bytesRead(), sectorSize + sectorSize / 8);
}

TEST_F(StoreReading, ReadingKeepsToAnAllowanceOfChipBytesWhateverTheDamage)
{
    // Each damaged header claims 64 kB, which is read again and again, and then scanned for the block behind it. The
    // last block is a counter, which the check tells by its marker.
    const Bytes damagedHeader = changed(changed(Bytes(4), 0, 20000), 2, 0xFFFF);
    const auto damage = [&](int blocks) {
        Bytes bytes;
        for (int block = 0; block < blocks; ++block) {
            const auto id = static_cast<std::uint16_t>(21000 + block);
            // Each round adds 16 bytes, a bare header of 4 and a block of 12. With 124 rounds and
            // the end marker the damage ends at 44 + 1984 + 4 = 2032; one more round would pass
            // the limit of 2047.
            bytes =
                joined({bytes, damagedHeader, block + 1 < blocks ? blockImage(id, 12, 1) : eventCounterImage(id, 12)});
        }
        return joined({bytes, endMarker});
    };
    const struct
    {
        const char* what;
        Chip& chip;
        HwESerialBusDevice device;
        std::uint32_t damagedAt;
        std::vector<int> blocks; ///< one, and as many as the area holds
        std::uint32_t claimed;   ///< what a damaged header claims within the store
    } chips[] = {
        // The allowance of a store as large as the flash is tested with the reading alone: through the virtual bus
        // the test would take long.
        {"EEPROM", *eeprom, eepromDevice, 44, {1, 124}, 2047 - 44 - 16},
        {"flash", *flash, flashDevice, sectorSize, {1}, 0xFFFF},
    };
    setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
    const FennoxTestSaver traceSettings;
    // Level and type must let EEPROM warnings through before the store is opened, because the
    // count of given-up readings is taken from the trace.
    HwDebug::setDebugLevel(HwObject::HwProtocolLevelWarning);
    HwDebug::setDebugMask(HwObject::HwProtocolTypeEeprom);

    for (const auto& test : chips) {
        for (const int blocks : test.blocks) {
            SCOPED_TRACE(std::string(test.what) + " with " + std::to_string(blocks) + " damaged headers");
            test.chip.load(0, joined({identImage("DET"), endMarker}));
            // On the EEPROM this overwrites the end marker just loaded at 44. On the flash that
            // marker stays, and the damage fills the start of sector 1.
            test.chip.load(test.damagedAt, damage(blocks));
            test.chip.clearLogs();
            const TraceRecorder trace;
            const Store store = open(test.device);

            int found = 0;
            // Every good block lies behind a damaged header, so a full count shows that the
            // reading got past all of them, even after it stopped repeating attempts.
            for (int block = 0; block < blocks; ++block)
                found += !intactImage(store, static_cast<std::uint32_t>(21000 + block)).empty();
            EXPECT_EQ(found, blocks);
            const HwDatablock* counter = store->getDatablock(static_cast<std::uint32_t>(21000 + blocks - 1), nullptr);
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->getDatablockClassTyp(), HwEDatablockClassTyp::EventCount);
            const int givenUp = trace.text().count("are no longer read again");
            if (blocks == 1) {
                EXPECT_GT(test.chip.bytesRead(), 11 * test.claimed) << "a damaged block gets its attempts";
                // Its id, then its header and what that claims at each of 11 attempts, and the area of the scan.
                EXPECT_EQ(test.chip.readsAt(test.damagedAt), 1 + 11 * 2 + 1) << "reads of the damaged block";
                EXPECT_EQ(givenUp, 0);
            } else {
                // Unlimited attempts would exceed this. The headers at 44, 60 and so on claim
                // 2003, 1987 and fewer bytes up to the limit, 126356 in all, and 11 attempts at
                // each make 1389916, above the 1048576 allowed.
                EXPECT_LE(test.chip.bytesRead(), std::size_t{1} << 20);
                // The message comes once for the whole reading, not once for each header that is
                // no longer repeated.
                EXPECT_EQ(givenUp, 1);
            }
        }
    }
}

TEST_F(StoreReading, ReadingThatAChipBreaksOffIsDoneAgainAtTheNextLookup)
{
    // Address 150 lies inside block 15022, which takes 144 to 199, so the failure comes after the
    // first blocks were read. The chip fails once and then answers. The store works on it through
    // a pointer, so the chip is declared first and destroyed last.
    MemoryChip chip(joined({identImage("DET"), blockImage(15021, 100, 1), blockImage(15022, 56, 2), endMarker}), 150);
    const Store store(repository().createHwVariantEepromWithAccess(HwEDeviceBoard::DET, &chip));
    EXPECT_THROW(store->hasDatablock(2), std::runtime_error);

    // With the counter at zero, any later read proves that the lookup went back to the chip
    // instead of using the half-finished reading.
    chip.reads = 0;
    EXPECT_TRUE(store->hasDatablock(15022));
    EXPECT_GT(chip.reads, 0);
    EXPECT_EQ(placesOf(store), "2@0 15021@44 15022@144 65535@200");
}

TEST_F(StoreReading, MutatedChipCanBeReadReportedAndChanged)
{
    const Bytes good = joined(
        {identImage("DET"), blockImage(11310, 12, 1), blockImage(15022, 16, 2), blockImage(20033, 16, 3), endMarker});
    const TemporaryFolder folder;
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        // Each round starts from a fresh copy, so changes do not pile up over the rounds.
        Bytes image = good;
        // Two bytes at or behind address 44 are changed, in headers, payloads or the end marker.
        // The identity block is spared, so the store has something to start from.
        for (int i = 0; i < 2; ++i)
            image[44 + random() % (image.size() - 44)] = static_cast<std::uint8_t>(random());
        eeprom->load(0, image);
        board.clearLogs();

        const Store store = open(eepromDevice);
        store->dumpDatablocksToFile(folder.path("dump").toStdString());
        store->checkDatablockAccepted(15023, newBlock(blockImage(15023, 16, 4)));
        // Whatever the changed headers claim, neither the dump nor the check of a new block may
        // write over the identity block.
        EXPECT_EQ(bytesAt(*eeprom, 0, 44), identImage("DET")) << round;
    }
}

TEST_F(StoreReading, DumpStopsWhereATableImageHoldsNoMore)
{
    const TemporaryFolder folder;
    const QString dumpFile = folder.path("dump");
    for (const OverclaimedTables& tables : overclaimedTables(20033)) {
        SCOPED_TRACE(tables.what);
        const Bytes chip = joined({identImage("DET"), tables.image, endMarker});
        eeprom->load(0, chip);
        const Store store = open(eepromDevice);
        // The table must pass its checksum, or the dump would not be tested on what it should:
        // counts that claim more than an otherwise good image holds.
        ASSERT_EQ(intactImage(store, 20033), tables.image);

        store->dumpDatablocksToFile(dumpFile.toStdString());
        const QByteArray dump = readFile(dumpFile);
        EXPECT_LE(static_cast<std::size_t>(dump.size()), pageAllowance(chip.size()));
        // The line breaks on both sides make this a match of a whole line. An empty text stands
        // for a table whose dump must finish without a stop.
        if (!tables.completePageStop.empty())
            EXPECT_TRUE(dump.contains(QByteArray("\n") + tables.completePageStop.c_str() + '\n'))
                << dump.left(4000).toStdString();
        else
            EXPECT_FALSE(dump.contains("# Stopped")) << dump.left(4000).toStdString();
        EXPECT_TRUE(dump.contains("# Das ist der END Block")) << "the blocks behind it are dumped";
    }
}

TEST_F(StoreReading, DumpOfASmallChipKeepsToOneAllowanceForAllItsBlocks)
{
    // Blocks of a header and four bytes of erased memory, whose counts claim the most there is: each of them alone
    // would print more than a megabyte.
    Bytes chip = identImage("DET");
    for (const std::uint16_t id :
         {12050, 12051, 12052, 12053, 12270, 12271, 12272, 12273, 13500, 13600, 13700, 13800}) {
        const Bytes block = blockImage(id, 12, 0xFF);
        chip.insert(chip.end(), block.begin(), block.end());
    }
    chip.insert(chip.end(), endMarker.begin(), endMarker.end());
    eeprom->load(0, chip);
    const Store store = open(eepromDevice);
    // The last of the twelve blocks being intact shows that the whole chain was read, so the dump
    // has all of them to print.
    ASSERT_EQ(intactImage(store, 13800), blockImage(13800, 12, 0xFF));

    const TemporaryFolder folder;
    store->dumpDatablocksToFile(folder.path("dump").toStdString());
    const QByteArray dump = readFile(folder.path("dump"));
    // The allowance is that of the whole chip, the EEPROM's 2 kB, and the blocks' own allowances add up to far more.
    constexpr std::size_t chipBytes = 2048;
    EXPECT_LE(static_cast<std::size_t>(dump.size()), pageAllowance(chipBytes));
    // The dump must end with the stop line, so nothing is printed once the common allowance is
    // used up.
    EXPECT_TRUE(dump.endsWith(QByteArray("\n") + budgetStop(chipBytes).c_str() + '\n'))
        << dump.right(400).toStdString();
}

TEST_F(StoreReading, TypedAccessGetsACopyOfAnIntactBlockOnly)
{
    eeprom->load(0,
                 joined({identImage("DET"), blockImage(20033, 16, 0), damaged(blockImage(20028, 16, 0)), endMarker}));
    const Store store = open(eepromDevice);
    const auto access = [](std::uint32_t id) {
        return std::unique_ptr<CommonDatablockAccess>(
            repository().createCommonDatablockAccess(id, HwEDeviceBoard::DET, 0));
    };
    // The store exists but is not yet registered for the board, so there is no access object at
    // all.
    EXPECT_EQ(access(20033), nullptr);

    // Registers the store under board and index 0, the pair that the lambda asks for.
    CHwVariantPromCache::createVariantPromAccess()->putVariantPromAccess(HwEDeviceBoard::DET, store.get(), 0);
    EXPECT_EQ(access(20033)->getId(), 20033);
    EXPECT_EQ(access(20033)->getVariantEepromPtr(), store.get());
    // After the registration a damaged id and an absent one both give an object instead of null,
    // and the block count of -1 is what tells a caller that there is no usable block.
    EXPECT_EQ(access(20028)->getBlockCount(), -1);
    EXPECT_EQ(access(20029)->getBlockCount(), -1);
}

TEST_F(StoreReading, ReportsShowEveryBlock)
{
    const Bytes first = joined({identImage("MWIF"), endMarker});
    const Bytes second = joined({damaged(blockImage(12040, 16, 0xAB)), blockImage(20033, 16, 0)});
    flash->load(0, first);
    flash->load(sectorSize, second);
    const Store store = open(flashDevice);
    const TemporaryFolder folder;

    // The call returns the catalog and also writes the dump to the given path, which is read
    // below. The rows go by id, so the end marker at 0x2c comes last, and the damaged block 12040
    // is listed like a good one.
    EXPECT_EQ(store->getCatalogText(folder.path("dump").toStdString()),
              "   Id    Sector     Address    Size \n"
              "     2      0     0x00000000     44\n"
              " 12040      1     0x00010000     16\n"
              " 20033      1     0x00010010     16\n"
              " 65535      0     0x0000002c      4\n"
              "\n--------------------------------------------------\n");
    const std::string dump = readFile(folder.path("dump")).toStdString();
    EXPECT_THAT(dump, HasSubstr("\n# Following datablock is stored in sector: 1\n"
                                "# At absolute address:                      0X10000( 65536 )\n"
                                "# Size of block in bytes is:                   0X10  ( 16 )\n"
                                "# Numeric Block ID is:                     USER_12040\n"
                                "# Symbolic Block Name is:                  PEL_EXTLEVCALIBDATAFREQ\n"));
    // A damaged block is dumped too. The damage sits at offsets 12 and 13, so the payload bytes 8
    // to 11 still give this run of four.
    EXPECT_THAT(dump, HasSubstr("abababab"));
    // The table has no symbolic name, and the line is printed with nothing behind the colon.
    EXPECT_THAT(dump, HasSubstr("USER_20033\n# Symbolic Block Name is:                  \n"));
    EXPECT_THAT(dump, HasSubstr("NAME:            MWIF"));
    EXPECT_THAT(dump, HasSubstr("# Das ist der END Block"));

    std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    ASSERT_TRUE(store->getAllDatablockData(&data, &size));
    const std::unique_ptr<std::uint8_t[]> owner(data);
    // The sectors follow each other without the erased bytes between them, 48 + 32 = 80 bytes. The
    // end marker of sector 0 stays in the middle, and the damaged block keeps its damaged bytes.
    EXPECT_EQ(Bytes(data, data + size), joined({first, second}));
}

} // namespace
} // namespace VqTolm
