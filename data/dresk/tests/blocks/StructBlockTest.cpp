/*
 * Tests the blocks whose image is one fixed record: taking a whole record, setting single fields,
 * and dumping. Most tests copy a block's record, change it, and hand it back through setBlock,
 * which returns 0 when it takes the record and 1 when it refuses it. A taken record is not always
 * stored as it came, since counts, ids and header words may be bounded, narrowed or replaced.
 * Refusals are also looked up in the error queue, where reading an entry uses it up.
 */
#include "BlockTesting.h"

#include <testing/OutputAllowance.h>

#include <dresk/instruments/PelBlocks.h>
#include <dresk/instruments/PelDetectorBlocks.h>
#include <dresk/instruments/ZepBlocks.h>
#include <dresk/mainboard/MbrdIdentityBlocks.h>
#include <dresk/mainboard/MbrdIqBlocks.h>
#include <dresk/mainboard/MbrdLevelBlocks.h>
#include <dresk/modules/AttenuatorBlocks.h>
#include <dresk/modules/CwOptionBlocks.h>
#include <dresk/modules/DacBoardBlocks.h>
#include <dresk/modules/IpcUserBlocks.h>
#include <dresk/modules/IqOption3Blocks.h>
#include <dresk/modules/SynthesizerBlocks.h>

#include <iomanip>

namespace VqTolm::Testing {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using StructBlockTest = ErrorQueueTest;

/// The block after it has taken its own record, changed and sealed.
template <typename Block, typename Change>
Block afterTaking(Block block, Change change)
{
    // The change is made to a copy and sealed afterwards, since sealing first would leave a wrong
    // checksum. getBlock must not be null here, so the block needs an image long enough for its
    // record. The block is passed by value, so the caller's own stays as it was.
    auto record = *block.getBlock();
    change(record);
    EXPECT_EQ(block.setBlock(sealed(record)), 0);
    return block;
}

TEST_F(StructBlockTest, TakesASoundRecordUnderItsIdAndKeepsItsChecksumWord)
{
    HwDatablockMbrdExtLevCalDataFreq_Enh block(0, true);
    EXPECT_FALSE(block.verifyChecksum());
    // The size 4 and the alignment 5 do not survive: the block reports 2012 and 0. The checksum
    // word is still the one sealed over the old values.
    HwSDatablockMbrdExtLevCalDataFreq_Enh record{{12051, 4, 0, 5}, 3, {100, 100, 100}};
    ASSERT_EQ(block.setBlock(sealed(record)), 0);
    EXPECT_EQ(block.getBlockSize(), 2012);
    EXPECT_EQ(block.getAlignment(), 0);
    EXPECT_EQ(block.getChecksum(), record.header.checksum);
    EXPECT_DOUBLE_EQ(block.getFrequencyValue(0), 1000.0);
    EXPECT_DOUBLE_EQ(block.getFrequencyValue(2), 1000.01);
    EXPECT_EQ(block.getFrequencyValue(500), 0.0);

    EXPECT_THAT(dumpOf(block), HasSubstr("ID:              EXT_CAL_DAT_B_FREQ\n"));
    // The printed name belongs to the id, not to the class, so an id the class does not know
    // leaves the name empty.
    block.setBlockId(12052);
    EXPECT_THAT(dumpOf(block), HasSubstr("ID:              \n"));
}

TEST_F(StructBlockTest, RefusesAWrongChecksumAndStaysAsItWas)
{
    HwDatablockSAtt6CalibDataAtt block;
    block.setAttenuationValue(3, 1, 1);
    const Bytes before = block.getImage();
    auto record = *block.getBlock();
    // One word grows by 1 without a new seal, so the words no longer add up to 0. The cell differs
    // from the one set above, so a partial copy would show in the image.
    record.attenuation[26][149] = 1;
    EXPECT_EQ(block.setBlock(&record), 1);
    EXPECT_EQ(block.getImage(), before);
    EXPECT_THAT(nextError(), testing::AllOf(HasSubstr("202"), HasSubstr("HwSDatablockSAtt6CalibDataAtt")));

    HwDatablockZepWIQQuadDac quadDac;
    // A newly constructed block of this class has no valid checksum, so it refuses even its own
    // record.
    EXPECT_EQ(quadDac.setBlock(quadDac.getBlock()), 1);
    EXPECT_THAT(nextError(), HasSubstr("invalid checksum"));
    // The queue is empty again, so each refusal has reported exactly one error.
    EXPECT_THAT(nextError(), HasSubstr(noError));
}

TEST_F(StructBlockTest, SomeClassesExcuseAWrongChecksum)
{
    // The wrong checksum is excused and even kept, while the count 0x101 is cut to its low byte,
    // 1. With an alignment of 2 instead of 0, the same record needs a valid seal.
    HwSSingleValue value{{10000, 16, 0xBAD, 0}, 0x101, 7};
    HwDatablockSsynOcxoRefCalValue ssyn;
    EXPECT_EQ(ssyn.setBlock(&value), 0);
    EXPECT_EQ(ssyn.getOcxoRefCalValue(0), 7);
    EXPECT_EQ(ssyn.getBlock()->count, 1U);
    EXPECT_EQ(ssyn.getChecksum(), 0xBAD);
    value.header.alignment = 2;
    EXPECT_EQ(ssyn.setBlock(&value), 1);
    EXPECT_EQ(ssyn.setBlock(sealed(value)), 0);
    EXPECT_EQ(ssyn.getAlignment(), 2);
    value.header = {15000, 16, 0xBAD, 0};
    EXPECT_EQ(HwDatablockSynexOcxoRefCalValue().setBlock(&value), 1);

    HwSDatablockAduGainOffsetCalData gains{{15652, 0, 0, 0}, 4, 0, {}};
    EXPECT_EQ(HwDatablockAduGainOffsetCalData().setBlock(&gains), 0);
    // Negative zero compares equal to 0.0 but has its sign bit set. That one bit ends the excuse
    // for a table of zeros, so the class must look at the bytes and not at the values.
    gains.entries[7].gain = -0.0;
    EXPECT_EQ(HwDatablockAduGainOffsetCalData().setBlock(&gains), 1);

    HwDatablockCwOp3AmGainData amGain;
    EXPECT_EQ(amGain.setBlock(amGain.getBlock()), 1);
    const HwSDatablockCwOp3AmGainData empty{{10501, 0, 0, 0}, {}};
    EXPECT_EQ(amGain.setBlock(&empty), 0);

    // Here the record is stored byte for byte, wrong checksum and alignment included. A size of
    // 60000 ends the excuse, and a sealed record of that size is taken again.
    HwSDatablockIpcUser10000 user{{10000, 56, 0xBAD, 3}, {9}};
    HwDatablockIpcUser10000 ipc;
    EXPECT_EQ(ipc.setBlock(&user), 0);
    EXPECT_TRUE(sameBytes(*ipc.getBlock(), user));
    user.header.size = 60000;
    EXPECT_EQ(ipc.setBlock(&user), 1);
    EXPECT_EQ(ipc.setBlock(sealed(user)), 0);

    HwDatablockSAttCCounter counters(11302);
    // None of these header words is plausible, yet the counters are taken. The block keeps its own
    // id 11302 and computes a checksum of its own.
    const HwSDatablockSAttCCounter anything{{1, 2, 3, 4}, {5, 6}};
    EXPECT_EQ(counters.setBlock(&anything), 0);
    EXPECT_EQ(counters.getId(), 11302U);
    EXPECT_EQ(counters.getCounterValue(1), 6U);
    EXPECT_TRUE(counters.verifyChecksum());
}

TEST_F(StructBlockTest, TakesEachFieldAsItsSetterWould)
{
    auto pel = afterTaking(HwDatablockPelAttCalDat(), [](auto& r) {
        // The fields keep the low 16 bits: 0x10002 becomes 2 and 0x10003 becomes 3. The checksum
        // has to be computed after that, or it would cover the wide values.
        r.numberOfLevelSteps = 0x10002;
        r.numberOfFreqs = 0x10003;
    });
    EXPECT_EQ(pel.getBlock()->numberOfLevelSteps, 2U);
    EXPECT_EQ(pel.getBlock()->numberOfFreqs, 3U);
    EXPECT_TRUE(pel.verifyChecksum());

    auto limiter = afterTaking(HwDatablockDetLimiterMaxVoltFreq(), [](auto& r) {
        r.reserved = 1;
        r.header.alignment = 5;
    });
    EXPECT_EQ(limiter.getBlock()->reserved, 0U);
    EXPECT_TRUE(limiter.verifyChecksum());

    auto dac = afterTaking(HwDatablockDacbIqImbalanceFreq(), [](auto& r) { r.count = 26; });
    dac = afterTaking(dac, [](auto& r) {
        // 26 is the largest count. A record with 27 leaves the earlier 26 in place, but its values
        // are still taken, as the 8 at position 25 shows. There is no lower bound, so -1 is
        // stored.
        r.count = 27;
        r.values[25] = 8;
    });
    dac.setNumberOfIqImbalanceFreq(27);
    EXPECT_EQ(dac.getNumberOfIqImbalanceFreq(), 26);
    EXPECT_EQ(dac.getIqImbalanceFreq(25), 8);
    dac.setNumberOfIqImbalanceFreq(-1);
    EXPECT_EQ(dac.getNumberOfIqImbalanceFreq(), -1);

    EXPECT_EQ(afterTaking(HwDatablockDacbIqImbalancePh(), [](auto& r) { r.values[3] = 150; }).getIqImbalancePh(3),
              -150);
    EXPECT_EQ(afterTaking(HwDatablockMbrdIqImbalanceRfOddPh(0, true), [](auto& r) { r.count = 700; })
                  .getNumberOfIqImbalanceRfOddPh(),
              0U);
    // Of 0x1FFFD the low 16 bits 0xFFFD remain, which read as a signed number are 65533 - 65536 =
    // -3.
    EXPECT_EQ(afterTaking(HwDatablockCwop3DetTuneDac(0, true), [](auto& r) { r.dacValue[0][99] = 0x1FFFD; })
                  .getDetTuneDacValue(99, 0),
              -3);
    // The fraction is dropped first and the rest is cut to 16 bits: 65539.5 becomes 65539, and
    // 65539 - 65536 is 3.
    EXPECT_EQ(afterTaking(HwDatablockIqOp3RfmCalibDataMisc(), [](auto& r) { r.pmaxBz[11] = 65539.5F; })
                  .getBlock()
                  ->pmaxBz[11],
              3.0F);
    EXPECT_EQ(afterTaking(HwDatablockSAtt3OWLDCounter(1), [](auto& r) { r.header.id = 1; }).getId(), 10605U);
}

TEST_F(StructBlockTest, ModelTextEndsWithinItsField)
{
    HwDatablockMbrdModel block;
    // The field has 32 bytes and the setter keeps the last one for the terminator, so 31
    // characters remain. Once that byte is overwritten directly, reading must stop at the end of
    // the field, because no terminator is left.
    block.setModel(QString(40, 'x'));
    EXPECT_EQ(block.getModel().size(), 31);
    block.getBlock()->model[31] = 'y';
    EXPECT_EQ(block.getModel().size(), 32);

    // Written in Latin-1 and read as UTF-8, so a letter beyond ASCII does not come back.
    block.setModel(QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(block.getByteArrayData().mid(8, 5).toHex(), "436166e900");
    EXPECT_THAT(dumpOf(block), HasSubstr("\nMODEL:           Caf?\n"));

    // The bytes below are little endian: e12e is 12001 and 2c00 is 44. The checksum 0x1234 is
    // copied, the alignment 1 becomes 0, and the text ends at its first zero byte, so CD is not
    // stored.
    HwSDatablockMbrdModel record{{12001, 44, 0x1234, 1}, "AB\0CD"};
    block.swapBlock(&record);
    EXPECT_EQ(block.getByteArrayData().left(13).toHex(), "e12e2c00341200004142000000");
    EXPECT_EQ(afterTaking(HwDatablockMbrdModel(), [](auto& r) { std::memset(r.model, 'z', 32); }).getModel().size(),
              31);
}

TEST_F(StructBlockTest, PositionsOutsideAFieldReadZeroAndChangeNothing)
{
    HwDatablockSAtt3CalibDataAtt table;
    table.setAttenuationValue(1, 0, 150);
    table.setAttenuationValue(1, 27, 0);
    table.setAttenuationValue(1, -1, 0);
    EXPECT_EQ(table.getImage(), HwDatablockSAtt3CalibDataAtt().getImage());
    // In a table of 150 columns, position 150 of row 0 would be the same memory as position 0 of
    // row 1, which now holds 4. Reading 0 shows that each index is checked on its own.
    table.setAttenuationValue(4, 1, 0);
    EXPECT_EQ(table.getAttenuationValue(0, 150), 0);

    HwDatablockMbrdRfResponseLpFreq lowpass(0, true);
    lowpass.setFrequencyValue(5, 0, 0);
    EXPECT_EQ(lowpass.getNumberOfFreqCount(9), 0U);

    EXPECT_EQ(HwDatablockPelOcxoRefCalValue().setOcxoRefCalValue(5, 1), 0);
    EXPECT_EQ(HwDatablockFsynTcxoRefCalValue().setOcxoRefCalValue(5, 1), -1);

    HwDatablockPelAttCalDat deferred;
    // With false as the last argument the checksum is not renewed, so it keeps its initial 0.
    deferred.setCorLevelValue(1, 0, 0, false);
    EXPECT_EQ(deferred.getChecksum(), 0);
}

TEST_F(StructBlockTest, AShortImageIsNeverOverrun)
{
    HwDatablockFsynTcxoRefCalValue block;
    // The id 0x3A99 is 15001. The image has 12 bytes but the record needs 16, so getBlock gives
    // null and the value cannot be reached. Taking a whole record afterwards makes the block
    // usable again.
    load(block, {0x99, 0x3A, 12, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(block.getBlock(), nullptr);
    EXPECT_EQ(block.getOcxoRefCalValue(0), 0);
    EXPECT_EQ(block.setOcxoRefCalValue(5, 0), -1);
    EXPECT_THAT(nextError(), HasSubstr("store new ocxo- value failed"));

    HwSSingleValue record{{15001, 16, 0, 0}, 1, 9};
    EXPECT_EQ(block.setBlock(sealed(record)), 0);
    EXPECT_EQ(block.getOcxoRefCalValue(0), 9);
}

TEST_F(StructBlockTest, DumpsIgnoreAndKeepTheFormattingOfTheStream)
{
    HwDatablockCwOp3AmGainFreq block;
    block.setCount(11);
    std::ostringstream stream;
    // The width is set before the dump and must still be pending after it. 16.03125 has 8
    // characters, so a width of 9 puts one blank before it, the blank in the expected text.
    stream << std::hex << std::setprecision(7) << std::setw(9);
    block.printToStream(stream);
    stream << 16.03125 << ' ' << 255;
    EXPECT_EQ(stream.str(), dumpOf(block) + " 16.03125 ff");

    const HwDatablockZepWIQQuadDac quadDac;
    const HwDatablockZepWiqSensorData sensor;
    std::ostringstream decimal;
    decimal << std::showbase;
    sensor.printToStream(quadDac.printToStream(decimal)) << 255;
    EXPECT_EQ(decimal.str(), dumpOf(quadDac) + dumpOf(sensor) + "255");
}

TEST_F(StructBlockTest, DumpsStopFarPastTheCapacityButShowTheStoredCount)
{
    HwDatablockCwOp3AmGainFreq list;
    list.setCount(0xFFFFFFFF);
    const std::string text = dumpOf(list);
    EXPECT_THAT(text.substr(0, 200), HasSubstr("COUNT:           4294967295\n"));
    // The text ends with whole lines: a value from past the capacity, which reads as 0.00, and
    // then the line that tells why it stops.
    EXPECT_THAT(text.substr(text.size() - 200), EndsWith("0.00\n" + budgetStop(list.getImageLength()) + '\n'));
    EXPECT_LE(text.size(), pageAllowance(list.getImageLength()));
}

TEST_F(StructBlockTest, TheInstanceCounterCountsConstructionsButNotCopies)
{
    const HwDatablockIqOp3RfmCalibData first;
    const int before = first.getInstanceCounter();
    const HwDatablockIqOp3RfmCalibData copy = first;
    const HwDatablockIqOp3RfmCalibData second;
    // The copy was made before the second construction but shows the count after it, so the
    // counter belongs to the class and is read at the time of the dump.
    EXPECT_THAT(dumpOf(copy), HasSubstr("#\t BZ " + std::to_string(before + 1) + "\t"));
}

} // namespace
} // namespace VqTolm::Testing
