/*
 * Checks how datablocks on a generator's serial-bus memory chips are read, written, removed and
 * dumped. The tests call the repository by board and block name, then compare its answer or the
 * raw bytes of the virtual chip with images built here. Such an image is a run of blocks closed by
 * an end marker, so a match up to the marker also shows that no further block was stored. Chips
 * are plugged in before the layer is brought up, and protected commands need a living TestHost.
 */
#include "GeneratorFixture.h"

#include <dresk/HwDatablockEventCount.h>
#include <hal/IHwCommonCmdsIfc.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/eeprom/HwEepromBaseDevice.h>
#include <message/CDbNumberArrays.h>
#include <message/CDbScalars.h>
#include <testing/ManualClock.h>

#include <QDir>

namespace VqTolm {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A request that finds no block is answered with a single zero byte, not with an empty array.
const Bytes noBlock{0};

class DatablockServices : public GeneratorFixture
{
protected:
    // Replaces the detector chip of the base fixture by one that also holds the service block.
    // Members are initialised before this body runs, so service is ready to use.
    DatablockServices() { plugIn(detectorDevice, "DET", 0, service); }

    static Bytes read(const QString& boardName, const QString& blockName)
    {
        const std::unique_ptr<CDbDataTypeNByte> value(repository().idCatalogBlockId(boardName, blockName, 0));
        return {value->begin(), value->end()};
    }

    /// The id of the last block that was looked at.
    static std::uint32_t write(const QString& boardName, const Bytes& packet, std::uint32_t number = 0,
                               bool last = true)
    {
        // Packets are collected until one arrives with last set, and number gives the place in the
        // stream. With the defaults, one call is a complete stream.
        std::uint32_t id = 0;
        repository().idWriteBguEepromData(boardName, {}, 0, packet.data(), static_cast<std::uint32_t>(packet.size()),
                                          number, last, &id);
        return id;
    }

    static QString catalog(const QString& boardName)
    {
        QString* list = nullptr;
        std::uint32_t count = 0;
        commands().getIdentBlockCatalog(0, boardName, &list, &count);
        return takeList(list, count).join(' ');
    }

    bool chipBeginsWith(unsigned device, const Bytes& image)
    {
        // Compares the first image.size() bytes and ignores what follows them. The chip must be at
        // least that long, because std::equal gets no end for it.
        return std::equal(image.begin(), image.end(), chips.at(device)->contents().begin());
    }

    const Bytes ident = identity("DET", 0, detectorDevice);
    const Bytes service = blockImage(200, 24, 0x11);
    const Bytes temperature = blockImage(15022, 40, 0x22);
    const Bytes correction = blockImage(15023, 32, 0x33);
};

TEST_F(DatablockServices, BlocksAreListedAndReadByName)
{
    ASSERT_EQ(bringUp(), 0);
    TestHost host;

    EXPECT_EQ(catalog("DET"), "BLOCK_IDENT BLOCK_SERVICE_200 BLOCK_END");
    // Three names lead to block 200, with and without its number. A suffix that is no number,
    // lower-case letters or a block that the chip lacks give noBlock and no error. COMPLETE_EEPROM
    // returns everything up to and including the end marker.
    const std::pair<const char*, Bytes> cases[] = {
        {"BLOCK_IDENT", ident},
        {"BLOCK_SERVICE", service},
        {"BLOCK_SERVICE_200", service},
        {"USER_200", service},
        {"USER_x", noBlock},
        {"block_ident", noBlock},
        {"BLOCK_STATISTICS", noBlock},
        {"COMPLETE_EEPROM", joined({ident, service, endMarker})},
    };
    for (const auto& [name, image] : cases)
        EXPECT_EQ(read("DET", name), image) << name;
    EXPECT_EQ(std::unique_ptr<CDbDataTypeNumber>(repository().idCatalogBlockIdCount("DET", "USER_200", 0))->getVal(),
              24);
    EXPECT_EQ(takeErrors(), "");

    // Drops notices of the reads above. The busy notice 128 must be ended even when the board
    // turns out not to be fitted.
    host.busyNotices.clear();
    EXPECT_EQ(read("OCXO", "BLOCK_IDENT"), noBlock);
    EXPECT_THAT(host.busyNotices, ElementsAre(128, -128));
    EXPECT_THAT(takeErrors(), HasSubstr("isn't installed"));
    EXPECT_EQ(catalog("OCXO"), "");
    EXPECT_THAT(takeErrors(), HasSubstr("isn't installed"));
}

TEST_F(DatablockServices, PacketsAreJoinedByNumberAndTheirBlocksWritten)
{
    ASSERT_EQ(bringUp(), 0);
    // The cut at 7 falls inside the 40 bytes of temperature, the cut at 60 behind them. The end
    // marker in the middle must not stop the parser, since 15023 behind it is still stored.
    const Bytes stream = joined({temperature, endMarker, blockImage(15001, 16, 1), correction});

    // Packets 2 and 0 come without the last flag, so the chip must stay untouched. Packet 1
    // carries the flag and completes the stream, although its number is not the highest.
    write("DET", {stream.begin() + 60, stream.end()}, 2, false);
    write("DET", {stream.begin(), stream.begin() + 7}, 0, false);
    EXPECT_THAT(chips[detectorDevice]->pageWrites(), testing::IsEmpty());
    EXPECT_EQ(write("DET", {stream.begin() + 7, stream.begin() + 60}, 1), 15023u);

    EXPECT_TRUE(chipBeginsWith(detectorDevice, joined({ident, service, temperature, correction, endMarker})));
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("datablock: 15022 is accepted for the specified device: DET"),
                                    HasSubstr("datablock: 15001 is not accepted for the specified device: DET")));
}

TEST_F(DatablockServices, DamagedBlockEndsTheStreamAndEarlierOnesAreKept)
{
    ASSERT_EQ(bringUp(), 0);
    // Damages one 16-bit field in a copy of the correction block and lets an intact copy follow.
    // That copy must not be stored either, because a damaged block ends the stream.
    const auto withWord = [&](std::size_t offset, std::uint16_t value) {
        Bytes image = correction;
        writeField(image, offset, value);
        return joined({image, correction});
    };
    // A wrong payload; sizes that never advance, lie inside the header or pass the end; a cut header.
    for (const Bytes& rest : {withWord(10, 0), withWord(2, 0), withWord(2, 7), withWord(2, 65), Bytes{0xAF}}) {
        // Two blocks of 32 bytes make 64, so a size of 65 passes the end by one. Temperature is
        // written again on each pass and replaces its predecessor, hence the unchanged chip image.
        write("DET", joined({temperature, rest}));
        EXPECT_THAT(takeErrors(), HasSubstr("checksum of receiving data wrong"));
        EXPECT_TRUE(chipBeginsWith(detectorDevice, joined({ident, service, temperature, endMarker})));
    }
    write("DET", correction);
    EXPECT_THAT(takeErrors(), Not(HasSubstr("15022")));
    EXPECT_EQ(read("DET", "BLOCK_PEL_TEMPCORR_LEVEL"), correction);
}

TEST_F(DatablockServices, RemovalNeedsTheHostsConsent)
{
    ASSERT_EQ(bringUp(), 0);
    const auto remove = [](const char* boardName, const char* blockName) {
        repository().idRemoveBguEepromData(boardName, blockName, 0);
        return takeErrors();
    };
    // Without a host there is no protection module, and the removal is refused. With one,
    // isProtected decides, and it releases kind 2 while protecting is false.
    EXPECT_THAT(remove("DET", "BLOCK_SERVICE"), HasSubstr("Could not delete datablock BLOCK_SERVICE. The specified"));
    TestHost host;
    host.protecting = true;
    EXPECT_THAT(remove("DET", "BLOCK_SERVICE"), HasSubstr("is protected for erasure."));
    host.protecting = false;
    EXPECT_THAT(remove("OCXO", "BLOCK_SERVICE"), HasSubstr("isn't installed"));
    // USER_x holds no number to look for, whereas USER_300 is well formed but not on the chip,
    // hence two messages. None of the five refusals may write to the chip.
    EXPECT_THAT(remove("DET", "USER_x"), HasSubstr("Could not find Datablock"));
    EXPECT_THAT(remove("DET", "USER_300"), HasSubstr("Datablock is not available"));
    EXPECT_THAT(chips[detectorDevice]->pageWrites(), testing::IsEmpty());

    EXPECT_THAT(remove("DET", "BLOCK_SERVICE"),
                AllOf(HasSubstr("Removed Datablock Successful"), HasSubstr("Device: DET - Datablock ID: 200")));
    EXPECT_TRUE(chipBeginsWith(detectorDevice, joined({ident, endMarker})));
    EXPECT_EQ(catalog("DET"), "BLOCK_IDENT BLOCK_END");
}

TEST_F(DatablockServices, BlankBoardGetsItsIdentityThroughItsPlaceOnTheBus)
{
    const auto blank = chips[381] = std::make_shared<Chip>(Chip::Type::X25xx);
    board.serialBus().attach(381, 0, blank);
    ASSERT_EQ(bringUp(HwHalStateMinimumHardware), 0);
    const QString place = "SERIAL_BUS_SLOT_15_OPT_1";

    // No host exists yet, so this write is refused as protected. The next two get past that check
    // and fail on the block type and on the slot.
    write(place, ident);
    EXPECT_THAT(takeErrors(), HasSubstr("Command protected"));
    const TestHost host;
    write(place, service);
    EXPECT_THAT(takeErrors(), HasSubstr("Only BLOCK_IDENT is supported this way !!"));
    write("SERIAL_BUS_SLOT_16_OPT_0", ident);
    EXPECT_THAT(takeErrors(), HasSubstr("undefined slot:SERIAL_BUS_SLOT_16_OPT_0"));
    EXPECT_THAT(blank->pageWrites(), testing::IsEmpty());

    // The leading end marker is passed over and the identity lands at the start of the chip. The
    // four 0xFF bytes show that nothing was written behind the new marker.
    write(place, joined({endMarker, ident, endMarker}));
    EXPECT_TRUE(chipBeginsWith(381, joined({ident, endMarker, Bytes(4, 0xFF)})));
}

/// A board's chip is reached by the board's slot and by its place on the bus. A write that is not waited for leaves the
/// chip busy, so a store that opens the chip by the other name right after it waits before it reads. A store reads
/// back what it writes, so such a write comes from a driver of the chip.
TEST_F(DatablockServices, StoreOpenedByTheSlotWaitsForAWriteMadeThroughThePlace)
{
    HwDatablockEventCount counter;
    counter.setData(blockImage(11320, 20, 0).data(), 20);
    plugIn(detectorDevice, "DET", 0, counter.getImage());
    ASSERT_EQ(bringUp(), 0);
    IHwVariantEeprom* byPlace = repository().getHwVariantEeprom(HwEDeviceBoard::DET, 0, 0);
    ASSERT_TRUE(byPlace);
    const HwDatablock* held = byPlace->getDatablock(11320, nullptr);
    ASSERT_NE(held, nullptr);
    const std::unique_ptr<HwEepromBaseDevice> driver(repository().createHwXircorX25xxOnSerialBus(
        repository().getSerialBusController(0), HwESerialBusDevice{detectorDevice}, HwESerialBusSubDevice::Eeprom0));
    const std::uint8_t value = 0x44;
    driver->writeMemoryArray(held->getEepromAddress() + 13, &value, 1, false);

    // With the log cleared, the first transfer to the chip comes from opening the second store. It
    // has to be the 0x0500 of the wait, because a read sent first would meet a busy chip.
    board.clearLogs();
    const std::unique_ptr<IHwVariantEeprom> bySlot(
        repository().createHwVariantEepromOnSerialBus(HwESerialBusDevice{BoardSlot::detector}));
    const auto transfers = board.serialBus().transfers();
    const auto first = std::find_if(transfers.begin(), transfers.end(), [](const Bench::SerialTransfer& transfer) {
        return transfer.device == detectorDevice;
    });
    ASSERT_NE(first, transfers.end());
    EXPECT_THAT(first->words, ElementsAre(0x0500));
    const HwDatablock* reread = bySlot->getDatablock(11320, nullptr);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getImage().at(13), 0x44);
}

TEST_F(DatablockServices, ProductIndexOfTheMotherboardIsRewritten)
{
    const ManualClock clock;
    startOnBoard({BoardSlot::motherboard});

    // Under its own name the board's index stays as it is. MBRD reaches the same chip, which goes
    // on calling itself MWIF.
    repository().idSetTAZ("MWIF", 0, 9, 9);
    EXPECT_THAT(chips[microwaveInterfaceDevice]->pageWrites(), testing::IsEmpty());
    repository().idSetTAZ("MBRD", 0, 2, 5);

    HwDatablockIdent stored;
    // The identity is the first block on the chip. Major 2 and minor 5 become 0x0205, one byte
    // each.
    EXPECT_TRUE(stored.setData(chips[microwaveInterfaceDevice]->contents().data(), sizeof(HwSDatablockIdent)));
    EXPECT_EQ(stored.getProductIndex(), 0x0205);
    EXPECT_EQ(stored.getName(), "MWIF");
    EXPECT_EQ(read("MWIF", "BLOCK_IDENT"), stored.getImage());
}

TEST_F(DatablockServices, EveryWorkingBoardIsDumped)
{
    // Without device 360 the dump has no FILT.txt. The old OCXO.txt must vanish too, while
    // notes.doc, which is no text file of the dump, stays.
    pullOut(360);
    ASSERT_EQ(bringUp(), 0);
    const QString base = TAVProperties::getSystemRwPath() + "/Lists/EepromData";
    const QDir folder(base + "/EepromDataPathA");
    writeFile(folder.filePath("OCXO.txt"), "of a board that has been taken out");
    writeFile(folder.filePath("notes.doc"), "kept");

    EXPECT_THAT(repository().dumpEepromData().toStdString(), HasSubstr("LISTED IN \r\n\r\n" + base.toStdString()));

    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name).join(' '),
              "ADU.txt DET.txt DMA.txt FSYN.txt MWIF.txt PELIFB.txt TMO.txt notes.doc");
    EXPECT_THAT(readFile(folder.filePath("DET.txt")).toStdString(), AllOf(HasSubstr("DET"), HasSubstr("USER_200")));
    for (const char* name : {"TMO", "MWIF"})
        EXPECT_THAT(readFile(folder.filePath(name + QString(".txt"))).toStdString(), HasSubstr(name));
    EXPECT_THAT(readFile(folder.filePath("PELIFB.txt")).toStdString(), HasSubstr("IFBO"));
}

} // namespace
} // namespace VqTolm
