/*
 * Pins the byte layout, printout and byte-order handling of the identity, service, modification,
 * statistic and end blocks. One set of helper values fills both kinds of identity block, and one
 * list of fresh blocks feeds the conversion and truncation loops. Records enter through setBlock,
 * which takes over a sound record and recomputes its checksum, or refuses it, leaves the block as
 * it was and queues an error. The remaining cases show how values are masked into packed fields
 * and how list and data access is held within the image.
 */
#include <dresk/HwDatablockCommonStatisticData.h>
#include <dresk/HwDatablockEnd.h>
#include <dresk/HwDatablockIdent.h>
#include <dresk/HwDatablockModification.h>
#include <dresk/HwDatablockOldStyleInterpreter.h>
#include <dresk/HwDatablockServiceData.h>
#include <dresk/HwDatablockStatistic.h>
#include <pirrel/Pirrel.h>
#include <testing/Printing.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace VqTolm;

namespace {

std::string printed(const HwDatablock& block)
{
    std::ostringstream text;
    block.printToStream(text);
    return text.str();
}

// Takes the common base, so that both identity classes can be compared on equal values. The
// numbers differ from field to field, which makes a swapped field visible in the image and in the
// printout.
void fillIdentity(HwDatablockIdentBase& ident)
{
    ident.setEepromSize(2048);
    ident.setPartNumber(12340056);
    ident.setVariant(7);
    ident.setHardwareCode(3);
    ident.setProductIndex(105);
    ident.setSerialNumber(100200);
    // The date packs the day into 5 bits, the month into 4 and the years since 1980 above them:
    // 0x4E6A is day 10, month 3 and year 39, which prints as 2019-03-10.
    ident.setProductDate(0x4E6A);
    ident.setReadCode(9);
    ident.setTestInstruction(12345);
    ident.setName("A name that is too long");
}

// Holds the blocks by pointer because the two loops that use them work through the virtual
// interface of the base class.
std::vector<std::unique_ptr<HwDatablock>> convertibleBlocks()
{
    std::vector<std::unique_ptr<HwDatablock>> blocks;
    blocks.push_back(std::make_unique<HwDatablockIdent>());
    blocks.push_back(std::make_unique<HwDatablockModification>());
    blocks.push_back(std::make_unique<HwDatablockModification110>());
    blocks.push_back(std::make_unique<HwDatablockModification120>());
    blocks.push_back(std::make_unique<HwDatablockServiceData>(HwEVariantEDresk::Service209));
    blocks.push_back(std::make_unique<HwDatablockStatistic>());
    blocks.push_back(std::make_unique<HwDatablockCommonStatisticData>(11313));
    return blocks;
}

} // namespace

TEST(IdentityBlocks, IdentityHasItsLayoutAndPrintout)
{
    HwDatablockIdent ident;
    // A fresh block carries its id 2 and its size 0x2c = 44, while the checksum stays 0 until a
    // setter has run.
    EXPECT_EQ(ident.getByteArrayData(), QByteArray::fromHex("02002c00") + QByteArray(40, 0));
    fillIdentity(ident);
    EXPECT_TRUE(ident.verifyChecksum());
    // The comparison starts behind the 8 header bytes. The numbers lie low byte first, for example
    // 12340056 = 0x00BC4B58 as 58 4b bc 00. The name field takes the last 14 bytes of the 44, so
    // the long name is cut there and has no terminating zero.
    EXPECT_EQ(ident.getByteArrayData().mid(8),
              QByteArray::fromHex("00080000 584bbc00 07 03 6900 68870100 6a4e 0900 3930") + "A name that is");

    const std::string fields = "PARTNUMBER:      1234.0056.07\n"
                               "HWCODE:          3\n"
                               "PRODUCTINDEX:    01.05\n"
                               "SN:              100200\n"
                               "PRODUCTDATE:     2019-03-10\n"
                               "READCODE:        9\n"
                               "TESTINSTRUCTION: 123.45\n"
                               "NAME:            A name that is";
    ident.setBlockId(10);
    EXPECT_EQ(printed(ident), "# Das sind die Kopfdaten\nID:              IDENT_10\nALIGNMENT:       0\n"
                              "EEPROMSIZE:      2048\n" +
                                  fields + "  \n\n");

    // The same values print without alignment and EEPROM size here, and without the two blanks
    // that follow the name in the other class.
    HwDatablockMiscIdent misc(HwEVariantEDresk::StreamAuxIdent);
    fillIdentity(misc);
    EXPECT_EQ(printed(misc), "ID:           STREAM_AUX_IDENT\n" + fields + "\n\n");
}

TEST(IdentityBlocks, SetBlockLeavesABlockThatVerifies)
{
    HwDatablockIdent source;
    source.setName("ab");
    // Plants a byte behind the end of the text by writing to the record directly. The setBlockId
    // call after it is what brings the checksum up to date again. The receiving block must drop
    // the stray byte, so its name field is "ab" and twelve zeros.
    source.getBlock()->name[5] = 'x';
    source.setBlockId(7);
    HwDatablockIdent ident;
    EXPECT_EQ(ident.setBlock(source.getBlock()), 0);
    EXPECT_EQ(ident.getId(), 7u);
    EXPECT_EQ(ident.getByteArrayData().right(14), "ab" + QByteArray(12, 0));
    EXPECT_TRUE(ident.verifyChecksum());

    HwDatablockStatistic statistic;
    statistic.setOpHours(5);
    statistic.setAlignment(4);
    // Source and target are the same record here, so setBlock has to cope with reading what it
    // writes. The operating hours survive, while the alignment of 4 goes back to 0.
    EXPECT_EQ(statistic.setBlock(statistic.getBlock()), 0);
    EXPECT_EQ(statistic.getAlignment(), 0);
    EXPECT_TRUE(statistic.verifyChecksum());
    EXPECT_EQ(printed(statistic),
              "# Das sind die Statisticdaten Statistics 300\nID:              STATISTICS_300\nOPHOURS:         5\n\n");
}

TEST(IdentityBlocks, SetBlockRefusesADamagedRecordOrNone)
{
    HwDatablock::registerErrors();
    Pirrel().initialize();
    HwDatablockModification110 block;
    block.setServiceCode(1, 0);
    auto record = block.getRecord();
    // Changes a copy of the record without touching its checksum, so setBlock has to refuse it
    // with 1 and keep the service code 1 that the block already had.
    record.entries[0] = 2;

    EXPECT_EQ(block.setBlock(&record), 1);
    EXPECT_EQ(block.getServiceCode(0), 1);
    // Reads the queued error through a new Pirrel object, as the queue is shared between them.
    // Fetching it here also keeps it from being taken for the error of the first refusal below.
    const QString error = Pirrel().getErrorGlobalNext();
    EXPECT_TRUE(error.startsWith("202") && error.contains("HwDatablockModification110")) << qPrintable(error);

    // Accepts temporaries of any block class. The image is copied before the call, so that a
    // partial change by the refused call would show.
    const auto refusesNoRecord = [](auto&& block, const char* className) {
        const Bytes image = block.getImage();
        EXPECT_EQ(block.setBlock(nullptr), 1) << className;
        EXPECT_EQ(block.getImage(), image) << className;
        const QString error = Pirrel().getErrorGlobalNext();
        EXPECT_TRUE(error.startsWith("202") && error.contains(QString("   ") + className)) << qPrintable(error);
    };
    refusesNoRecord(HwDatablockIdent(), "HwDatablockIdent");
    refusesNoRecord(HwDatablockMiscIdent(HwEVariantEDresk::StreamAuxIdent), "HwDatablockMiscIdent");
    refusesNoRecord(HwDatablockServiceData(HwEVariantEDresk::Service209), "HwDatablockServiceData");
    refusesNoRecord(HwDatablockModification(), "HwDatablockModification");
    refusesNoRecord(HwDatablockModification110(), "HwDatablockModification110");
    refusesNoRecord(HwDatablockStatistic(), "HwDatablockStatistic");
    refusesNoRecord(HwDatablockCommonStatisticData(11310), "HwDatablockCommonStatisticData");
}

TEST(IdentityBlocks, ServiceDataPacksItsFields)
{
    HwDatablockServiceData service(HwEVariantEDresk::Service299);
    service.setServiceDate(0x4E6A);
    // Replaces one part of the packed date at a time. The day 32 + 5 = 37 does not fit into 5 bits
    // and is cut to 5, without spilling into the month.
    service.setServiceDateMonth(12);
    service.setServiceDateYear(2021);
    service.setServiceDateDay(32 + 5);
    service.setOpTimeTurnOn(3);
    // The hours take the low 18 bits, so 0x40001 is cut to 1; the turn-on count lies above them,
    // and 3 << 18 is 0xC0000. Together they make 0xC0001.
    service.setOpTimeHours(0x40001);
    service.setRepairNumber(8);
    service.setServiceCode(9);

    EXPECT_EQ(service.getOpTime(), 0xC0001u);
    EXPECT_TRUE(service.verifyChecksum());
    EXPECT_EQ(printed(service), "# Das sind die Servicedaten Service 200\n"
                                "ID:              SERVICE_299\n"
                                "DEPARTMENT:      000000\n"
                                "SERVICEDATE:     2021-12-05\n"
                                "OPHOURS:         00000/000001\n"
                                "REPAIRNUMBER:    8\n"
                                "SERVICECODE:     9\n\n");
}

TEST(IdentityBlocks, ModificationsAreIndexedWithinTheirLists)
{
    HwDatablockModification block;
    // 32 bytes have room for twelve 16-bit entries behind the header, but the list ends at index
    // 9. That is why the write to index 10 leaves the last four bytes zero.
    block.resizeData(32);
    block.setServiceCode(0x1234, 9);
    // The action fills the top two bits of the entry: 0x1234 with 3 << 14 = 0xC000 becomes 0xD234.
    // The circular number set below fills the 14 bits under it, which makes 0xFFFF.
    block.setAction(3, 9);
    EXPECT_EQ(block.getServiceCode(9), 0xD234);
    block.setCircularNr(0x7FFF, 9);
    block.setServiceCode(1, 10);
    EXPECT_EQ(block.getByteArrayData().right(6).toHex(), "ffff00000000");

    HwDatablockModification120 list;
    // Entries have four bytes here. The image ends two bytes into the third one, so that entry
    // reads as 0 and is not printed.
    list.setData(QByteArray::fromHex("7800 0800 0000 0000 05000000 06000000 0700"));
    EXPECT_EQ(list.getServiceCode(2), 0u);
    EXPECT_EQ(printed(list), "# Das sind die Servicedaten Modification120\nID:              MODIFICATION_120\n"
                             "SERVICECODE:     5\nSERVICECODE:     6\n\n");
}

TEST(IdentityBlocks, StatisticDataStayInsideTheImage)
{
    HwDatablockCommonStatisticData block(11311);
    const Bytes data(600, 200);
    block.setCommonStatisticData(data.data(), 600);
    EXPECT_EQ(block.getChecksum(), 0);
    // rfind with position 0 tests whether the printout starts with this text, without searching
    // the rest.
    EXPECT_EQ(printed(block).rfind("# Sonstige statistische Daten:\nID: \t BACKUP OF POWERON COUNT \n1: \t200\n", 0),
              0u);

    // Overwrites the stored length with one far beyond the data. The getter must cap it at the 512
    // bytes that the record holds, so index 511 is the last valid one.
    block.getBlock()->length = 100000;
    std::uint32_t length = 0;
    EXPECT_EQ(block.getCommonStatisticData(&length)[511], 200);
    EXPECT_EQ(length, 512u);

    // Of the 20 bytes, 8 go to the header and 4 to the length, which leaves 8 for data. The full
    // record no longer fits, so getBlock gives null instead of a pointer that reaches past the
    // image.
    block.resizeData(20);
    block.setCommonStatisticData(data.data(), 600);
    EXPECT_EQ(block.getCommonStatisticDataLength(), 8u);
    EXPECT_EQ(block.getBlock(), nullptr);
}

TEST(IdentityBlocks, EndMarkerHasNoChecksum)
{
    const HwDatablockEnd end;
    EXPECT_EQ(end.getByteArrayData().toHex(), "ffff0000");
    EXPECT_EQ(end.getBlockSize(), 4);
    EXPECT_TRUE(HwDatablock(true).setData(&end));
    EXPECT_EQ(printed(end), "# Das ist der END Block\nID:              END\n\n");
}

TEST(IdentityBlocks, KeepTheirImageInEitherByteOrder)
{
    for (const auto& block : convertibleBlocks()) {
        const auto id = static_cast<std::uint16_t>(block->getId());
        // Sets the id it already has, because running the setter stores the checksum that a fresh
        // block lacks.
        block->setBlockId(id);
        const Bytes image = block->getImage();
        for (const auto order : {HwEDataFormatTyp::Ppc, HwEDataFormatTyp::Intel}) {
            HwDatablock::swapDataTo(order, id, block.get());
            EXPECT_EQ(block->getDataFormatTyp(), order) << id;
            EXPECT_TRUE(block->verifyChecksum()) << id;
            // For these blocks a conversion changes the recorded format while the bytes from
            // getImage stay the same, in both directions.
            EXPECT_EQ(block->getImage(), image) << id;
        }
    }

    HwDatablockServiceData unconverted(HwEVariantEDresk::Service299);
    EXPECT_FALSE(HwDatablockOldStyleInterpreter::swapHwDatablock(HwEDataFormatTyp::Ppc, 299, &unconverted));
    EXPECT_EQ(unconverted.getDataFormatTyp(), HwEDataFormatTyp::Intel);
    EXPECT_FALSE(HwDatablockOldStyleInterpreter::swapHwDatablock(HwEDataFormatTyp::Ppc, 2, nullptr));
}

TEST(IdentityBlocks, PrintAndConvertImagesThatAreTooShort)
{
    for (const auto& block : convertibleBlocks()) {
        const Bytes image = block->getImage();
        // Read before the loop, since an image cut below two bytes no longer contains the id.
        const auto id = static_cast<int>(block->getId());
        // Stops at 48 bytes at the latest, which covers the header and the first fields without
        // walking through the long statistic data.
        for (std::uint32_t length = 0; length < std::min<std::size_t>(image.size(), 48); ++length) {
            block->setDataWithoutChecksumCheck(image.data(), length);
            EXPECT_TRUE(HwDatablockOldStyleInterpreter::swapHwDatablock(HwEDataFormatTyp::Ppc, id, block.get()));
            EXPECT_FALSE(printed(*block).empty());
            EXPECT_EQ(block->getImageLength(), length);
        }
    }
}
