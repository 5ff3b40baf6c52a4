#include "eeprom/EepromFixture.h"

#include <dresk/HwDatablockCommonStatisticData.h>
#include <hal_common/accessors/IHwCommonStatisticData.h>
#include <hal_common/accessors/IHwDatablockAdu.h>
#include <hal_common/accessors/IHwDatablockDriMiscData.h>
#include <hal_common/accessors/IHwDatablockExtCalUserData.h>
#include <hal_common/accessors/IHwDatablockFsyn.h>
#include <hal_common/accessors/IHwDatablockPelDconData.h>
#include <hal_common/accessors/IHwDatablockPelDetDataInterface.h>
#include <hal_common/accessors/IHwDatablockPelDetLimiterMaxVolt.h>
#include <hal_common/accessors/IHwDatablockPelExtLoopGainData.h>
#include <hal_common/accessors/IHwDatablockPelMwIfAttCal.h>
#include <hal_common/accessors/IHwDatablockPelMwIfExtLevCal.h>
#include <hal_common/accessors/IHwDatablockPelOcxo.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HwRepositoryBase.h>

namespace VqTolm::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Board = HwEDeviceBoard;

template <typename Accessor>
std::unique_ptr<Accessor> own(Accessor* accessor)
{
    return std::unique_ptr<Accessor>(accessor);
}

/// An image with a right checksum: the 32-bit `counts`, then `values` from element `first` on. It ends with the last
/// value, which keeps the traffic on the bus low.
template <typename T = std::int32_t>
Bytes image(std::uint16_t id, std::initializer_list<std::uint32_t> counts, const std::vector<T>& values,
            std::size_t first = 0)
{
    Bytes bytes(sizeof(HwSDatablockHeader));
    for (const std::uint32_t count : counts)
        appendField(bytes, count);
    bytes.resize(bytes.size() + first * sizeof(T));
    for (const T value : values)
        appendField(bytes, value);
    bytes.resize((bytes.size() + 3) / 4 * 4);
    writeField(bytes, 0, HwSDatablockHeader{id, static_cast<std::uint16_t>(bytes.size()), 0, 0});
    const std::unique_ptr<HwDatablock> block(newBlock(bytes));
    block->setChecksum(block->computeChecksum());
    return block->getImage();
}

Bytes damaged(Bytes bytes)
{
    bytes[offsetof(HwSDatablockHeader, checksum)] ^= 1;
    return bytes;
}

class AccessorTest : public EepromFixture
{
protected:
    static constexpr HwEVariantEDresk counters{11304};

    ~AccessorTest() override { removeStore(); }

    /// Fills the chip of a board, and puts its store into the cache.
    void fit(Board deviceBoard, const QString& name, std::initializer_list<Bytes> blocks = {})
    {
        const bool isFlash = deviceBoard == Board::MWIF;
        (isFlash ? flash : eeprom)
            ->load(0, joined({identImage(name, isFlash ? 0x100000 : 2048), joined(blocks), endMarker}));
        removeStore();
        m_board = deviceBoard;
        restart();
    }

    /// A new store reads the chip.
    void restart()
    {
        removeStore();
        store = open(m_board == Board::MWIF ? flashDevice : eepromDevice);
        CHwVariantPromCache::createVariantPromAccess()->putVariantPromAccess(m_board, store.get(), 0);
    }

    void removeStore()
    {
        if (store)
            CHwVariantPromCache::createVariantPromAccess()->releaseVariantPromAccess(m_board, 0);
        store.reset();
    }

    static void setFamily(std::uint32_t family)
    {
        struct Opened : HwRepositoryBase
        {
            using HwRepositoryBase::m_family;
        };
        static_cast<HwRepositoryBase&>(repository()).*& Opened::m_family = family;
    }

    Store store;
    bool found = false;

private:
    Board m_board = Board::LAST;
};

TEST_F(AccessorTest, ADconValueReachesTheEepromAndSurvivesARestart)
{
    const Bytes voltages = image(12314, {6, 1}, {250000}, 5);
    fit(Board::DCON, "DCON",
        {image(12310, {4, 1}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}), image(12313, {2, 1}, {100000, 1250000}), voltages,
         image(12315, {1, 1}, {-50000})});
    IHwDatablockPelDconData* writer = repository().createHwDatablockPelDconData();
    EXPECT_EQ(writer->setVtrimAValue(-77, 1, 0), 0);
    EXPECT_EQ(writer->setVtrimDValue(88, 3, 0), 0);
    EXPECT_EQ(writer->setVtrimBValue(99, 1, 1), 0) << "outside the table";
    EXPECT_EQ(writer->setLevelPre2Value(12, 0, 0), 0);
    EXPECT_EQ(writer->getVtrimCValue(found, 1, 0), -77);
    repository().destroyHwDatablockPelDconData(writer);

    EXPECT_EQ(bytesAt(*eeprom, 44, 56), image(12310, {4, 1}, {1, -77, 3, 88, 0, 0, 0, 0, 0, 0}));
    restart();
    const auto reader = own(repository().createHwDatablockPelDconData());
    EXPECT_EQ(reader->getVtrimBValue(found, 3, 0), 88);
    EXPECT_EQ(reader->getLevelPre2Value(found, 0, 0), 12);
    EXPECT_TRUE(found);
    EXPECT_EQ(reader->getNumberOfVtrimCalValue(found), 4u);
    EXPECT_EQ(reader->getNumberOfDconLimiterFreq(found), 2u);
    EXPECT_DOUBLE_EQ(reader->getDconLimiterFreqNodeValue(1, found, 0), 12.5);
    EXPECT_DOUBLE_EQ(reader->getDconLimiterMaxVoltageValue(5, found, 0), 2.5);
    EXPECT_DOUBLE_EQ(reader->getDconLimiterMaxVoltagePumOnValue(0, found, 0), -0.5);
    for (const int row : {-1, 6, 100})
        EXPECT_EQ(reader->getDconLimiterMaxVoltageValue(row, found, 0), 0.0);

    removeStore();
    EXPECT_EQ(reader->setVtrimAValue(1, 0, 0), -1);
}

TEST_F(AccessorTest, AChipThatIgnoresADconValueIsReported)
{
    fit(Board::DCON, "DCON", {image(12311, {1, 1}, {5})});
    eeprom->setIgnoringWrites(true);
    takeErrors();

    const auto dcon = own(repository().createHwDatablockPelDconData());
    EXPECT_EQ(dcon->setLevelPre2Value(6, 0, 0), -1);

    const std::string errors = takeErrors();
    EXPECT_THAT(errors, HasSubstr("Datablock with ID = 12311 was not correct stored in BGU : DCON"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("is accepted")));
    EXPECT_EQ(dcon->getLevelPre2Value(found, 0, 0), 5);

    eeprom->setIgnoringWrites(false);
    EXPECT_EQ(dcon->setLevelPre2Value(6, 0, 0), 0);
    EXPECT_EQ(bytesAt(*eeprom, 44, 20), image(12311, {1, 1}, {6}));
}

TEST_F(AccessorTest, ADconValueThatHasNoPlaceFailsAndLeavesTheChipAlone)
{
    const auto expectRefusal = [&](const char* reason) {
        const Bytes before = eeprom->contents();
        EXPECT_EQ(own(repository().createHwDatablockPelDconData())->setVtrimAValue(7, 2, 0), -1) << reason;
        EXPECT_EQ(eeprom->contents(), before) << reason;
    };
    fit(Board::DCON, "DCON", {blockImage(12313, 1980, 1)});
    expectRefusal("the chip is full");
    fit(Board::DCON, "OCXO");
    expectRefusal("the board does not take the block");
    fit(Board::DCON, "DCON", {image(12310, {2, 1}, {1, 2})});
    expectRefusal("the stored table ends before the row");
}

TEST_F(AccessorTest, ADamagedBlockCostsNoBlockBehindIt)
{
    fit(Board::DCON, "DCON",
        {image(12311, {1, 1}, {5}), damaged(image(12313, {1, 1}, {100000})), image(12314, {1, 1}, {250000})});
    EXPECT_EQ(own(repository().createHwDatablockPelDconData())->setLevelPre2Value(6, 0, 0), 0);

    restart();
    const auto dcon = own(repository().createHwDatablockPelDconData());
    dcon->getNumberOfDconLimiterFreq(found);
    EXPECT_FALSE(found);
    EXPECT_DOUBLE_EQ(dcon->getDconLimiterMaxVoltageValue(0, found, 0), 2.5);
    EXPECT_TRUE(found);
}

TEST_F(AccessorTest, WithoutAStoreEverythingReadsAsZeroAndNotFound)
{
    IHwRepository& layer = repository();
    const auto expectNothing = [&](double value) {
        EXPECT_EQ(value, 0.0);
        EXPECT_FALSE(std::exchange(found, true));
    };
    found = true;
    expectNothing(own(layer.createHwDatablockAdu(0))->getNumberOfGainValues(found));
    expectNothing(own(layer.createHwDatablockFsyn(0))->getNumberOfOcxoRefCalValues(found));
    expectNothing(own(layer.createHwDatablockPelOcxo(0))->getNumberOfOcxoRefCalValues(found));
    expectNothing(own(layer.createHwDatablockPelDconData())->getNumberOfVtrimCalValue(found));
    expectNothing(own(layer.createHwDatablockPelDetLimiterMaxVolt(0))->getNumberOfFreq(found));
    expectNothing(own(layer.createHwDatablockPelExtLoopGainData())->getLoopGainFreq(1, found, 0));
    expectNothing(own(layer.createHwDatablockPelMwIfAttCal())->getNumberOfPelAttFreq(found));
    expectNothing(own(layer.createHwDatablockPelMwIfExtLevCal())->getNumberOfPelFreq(found));
    expectNothing(own(layer.createHwDatablockExtCalUserData(0))->getDescriptorLength(0, found));
    EXPECT_EQ(own(layer.createHwDatablockPelDconData())->setLevelPre2Value(1, 0, 0), -1);
    EXPECT_EQ(own(layer.createHwDatablockDriMiscData(Board::MWIF))->delDriMiscData(counters), 1);
    EXPECT_EQ(own(layer.createHwCommonStatisticData(0))->delDriCommonStatisticData(HwEVariantEDresk{1}), 0);
}

TEST_F(AccessorTest, TheAduDeliversItsOffsetsInTheOtherOrder)
{
    fit(Board::ADU, "ADU",
        {image<double>(15652, {2, 0}, {1.5, 2.5, 3.5}, 3), damaged(image<double>(15650, {3, 0}, {0.25}, 2))});
    const auto adu = own(repository().createHwDatablockAdu(0));

    EXPECT_EQ(adu->getNumberOfGainValues(found), 2);
    const auto [first, second, third] = adu->getOffsetCalData(1, found);
    EXPECT_THAT((std::array{first, second, third}), ElementsAre(1.5, 3.5, 2.5));
    EXPECT_TRUE(found);
    EXPECT_EQ(adu->getNumberOfLevCoarseCalValues(found), 3);
    EXPECT_EQ(adu->getLevCoarseCalValue(2, found), 0.25);
    EXPECT_FALSE(found);
    EXPECT_EQ(own(repository().createHwDatablockAdu(1))->getNumberOfGainValues(found), 0);
}

TEST_F(AccessorTest, AnOscillatorValueChangesOnlyInItsAccessor)
{
    const auto check = [&](auto accessor, int stored) {
        EXPECT_EQ(accessor->getNumberOfOcxoRefCalValues(found), 1);
        EXPECT_EQ(accessor->getOcxoRefCalValue(0, found), stored);
        EXPECT_TRUE(found);
        EXPECT_EQ(accessor->setOcxoRefCalValue(9, 0), 0);
        EXPECT_EQ(accessor->getOcxoRefCalValue(0, found), 9);
        EXPECT_TRUE(eeprom->pageWrites().empty());
    };
    fit(Board::FSYN, "FSYN", {image(15001, {1}, {2047})});
    check(own(repository().createHwDatablockFsyn(0)), 2047);
    fit(Board::OCXO, "OCXO", {image(15002, {1}, {-300})});
    check(own(repository().createHwDatablockPelOcxo(0)), -300);
}

TEST_F(AccessorTest, DetectorDataIsReadOnlyFromADetectorThatIsPresent)
{
    fit(Board::DET, "DET",
        {image<double>(15020, {2, 0}, {1.0, 20.0}), image<double>(15021, {2, 0}, {0.5, 0.75}),
         image(15022, {2, 1}, {-500, 4550}), image(15023, {3, 1}, {125}, 2), image(15024, {1, 1}, {2599}),
         image(15025, {1, 1}, {-199}), image(15026, {1, 1}, {4000}), image(15027, {10, 10}, {150}, 23),
         image(15028, {10, 10}, {250}, 32)});
    EXPECT_EQ(own(repository().createHwDatablockPelDetDataInterface(0))->getNumberOfPelTempValues(found), 0u);
    EXPECT_EQ(own(repository().createHwDatablockPelDetLimiterMaxVolt(0))->getNumberOfFreq(found), 0u);

    std::uint32_t* presentBits = nullptr;
    HwSBoardRecord* records = nullptr;
    repository().getBoardTables(&presentBits, &records);
    presentBits[BoardSlot::detector / 32] |= 1u << BoardSlot::detector % 32;

    const auto limiter = own(repository().createHwDatablockPelDetLimiterMaxVolt(0));
    EXPECT_EQ(limiter->getNumberOfFreq(found), 2u);
    EXPECT_EQ(limiter->getFreq(0x10001, found), 20.0);
    EXPECT_EQ(limiter->getDetLimiterMaxVolt(1, found), 0.75);

    const auto data = own(repository().createHwDatablockPelDetDataInterface(0));
    EXPECT_EQ(data->getNumberOfPelTempValues(found), 2u);
    EXPECT_EQ(data->getNumberOfPelTempCorrLevelValues(found), 3u);
    EXPECT_DOUBLE_EQ(data->getPelTemperatureValue(1, found, 0), 45.5);
    EXPECT_DOUBLE_EQ(data->getPelTempCorrLevelValue(2, found, 0), 1.25);
    EXPECT_EQ(data->getDetDiffTemperatureValue(found, 0, 0), 25);
    EXPECT_EQ(data->getDetTempCorrLowFreqValue(found, 0, 0), -1);
    EXPECT_EQ(data->getDetTempCorrHighFreqValue(found, 0, 0), 40);
    EXPECT_DOUBLE_EQ(data->getDetTempCorrMinFreqValue(2, 3, found), 1.5);
    EXPECT_DOUBLE_EQ(data->getDetTempCorrMaxFreqValue(3, 2, found), 2.5);
    EXPECT_TRUE(found);
}

TEST_F(AccessorTest, LoopGainsAreScaledAndARepeatedFrequencyIsRaised)
{
    fit(Board::MWIF, "MWIF",
        {image(12300, {3, 1}, {1000, 1005, 1005}), image(12301, {1, 200}, {1500}, 7), image(12302, {1, 200}, {2500}, 7),
         image(12303, {1, 200}, {3500}, 7), image(12304, {1, 200}, {-45}, 7), image(12305, {2, 1}, {5, 6}),
         image(12306, {2, 200}, {6500}, 207), image(12307, {2, 200}, {7500}, 207), image(12308, {2, 200}, {85}, 207)});
    const auto gains = own(repository().createHwDatablockPelExtLoopGainData());

    EXPECT_EQ(gains->getNumberOfLoopGainFreq(found), 3u);
    EXPECT_EQ(gains->getLoopGainFreq(0, found, 0), 100000.0);
    EXPECT_EQ(gains->getLoopGainFreq(1, found, 0), 100500.0);
    EXPECT_DOUBLE_EQ(gains->getLoopGainFreq(2, found, 0), 100500.001);
    EXPECT_EQ(gains->getLoopGainFreq(200, found, 0), 0.0);
    EXPECT_DOUBLE_EQ(gains->getLoopGainPk(7, found, 0), 1.5);
    EXPECT_DOUBLE_EQ(gains->getLoopGain_PValueBasePk(7, found, 0), 2.5);
    EXPECT_DOUBLE_EQ(gains->getLoopGain_IValueBasePk(7, found, 0), 3.5);
    EXPECT_EQ(gains->getLoopGain_IOffsetBasePk(7, found, 0), -45);
    EXPECT_EQ(gains->getLoopGainPkListCount(found), 2u);
    EXPECT_EQ(gains->getLoopGainPkList(1, found, 0), 6.0);
    EXPECT_DOUBLE_EQ(gains->getLoopGain_PValueBasePkList(7, 1, found), 6.5);
    EXPECT_DOUBLE_EQ(gains->getLoopGain_IValueBasePkList(7, 1, found), 7.5);
    EXPECT_EQ(gains->getLoopGain_IOffsetBasePkList(7, 1, found), 85);
    EXPECT_TRUE(found);
}

TEST_F(AccessorTest, LevelCalibrationIsAddressedByLevelStepAndFrequency)
{
    fit(Board::MWIF, "MWIF",
        {image(12040, {4}, {10, 20, 30, 40}), image<std::int16_t>(12041, {2, 4}, {-11}, 1503),
         image<std::int16_t>(12042, {5}, {-22}, 3), image<std::int16_t>(12043, {3, 4}, {-33}, 1503)});
    const auto levels = own(repository().createHwDatablockPelMwIfExtLevCal());

    EXPECT_EQ(levels->getNumberOfPelFreq(found), 4);
    EXPECT_EQ(levels->getNumberOfPelLevelSteps(found), 2);
    EXPECT_EQ(levels->getNumberOfPelAbsCorr(found), 5);
    EXPECT_EQ(levels->getNumberOfPelRelCorrLevelSteps(found), 3);
    EXPECT_EQ(levels->getPelFrequencyValue(3, found), 4000.0);
    EXPECT_EQ(levels->getPelCorLevelValue(1, 3, found), -11);
    EXPECT_EQ(levels->getPelAbsCorrValue(3, found), -22.0);
    EXPECT_EQ(levels->getPelRelCorLevelValue(1, 3, found), -33);
    EXPECT_TRUE(found);
}

TEST_F(AccessorTest, TheAttenuatorPrefersEachSeBlockThatIsIntact)
{
    const Bytes plain = joined({image(12044, {1}, {10}), image<std::int16_t>(12045, {2, 1}, {-5}, 200)});
    const Bytes frequencies = image(12046, {3}, {70});
    const Bytes levels = image<std::int16_t>(12047, {4, 3}, {-9}, 500);
    const auto read = [&] {
        const auto data = own(repository().createHwDatablockPelMwIfAttCal());
        return std::vector<double>{double(data->getNumberOfPelAttFreq(found)), data->getPelAttFrequencyValue(0, found),
                                   double(data->getNumberOfPelAttLevelSteps(found)),
                                   double(data->getPelAttCorLevelValue(1, 0, found))};
    };

    fit(Board::MWIF, "MWIF", {plain, frequencies, damaged(levels)});
    EXPECT_THAT(read(), ElementsAre(3, 7000, 2, -5));
    fit(Board::MWIF, "MWIF", {plain, levels});
    EXPECT_THAT(read(), ElementsAre(1, 1000, 4, -9));
    EXPECT_TRUE(found);
}

TEST_F(AccessorTest, UserCorrectionsExistOnlyInFamiliesWithAMainboard)
{
    // Ten descriptors of 16 characters, two counts, and rows of 600 values.
    Bytes payload(160 + 8 + 2 * 603);
    std::copy_n("0123456789abcdefSensor A", 24, payload.begin());
    writeField<std::uint32_t>(payload, 160, 2);
    writeField<std::int16_t>(payload, 168 + 2 * 602, -42);
    fit(Board::MBRD, "MBRD", {image(14803, {1, 1}, {0}), image(14804, {3, 1}, {0}), image(14806, {}, payload)});
    EXPECT_EQ(own(repository().createHwDatablockExtCalUserData(1))->getNumberOfDescriptor(found), 0);

    setFamily(64);
    const auto pathA = own(repository().createHwDatablockExtCalUserData(0));
    const auto pathB = own(repository().createHwDatablockExtCalUserData(1));
    setFamily(4);

    EXPECT_EQ(pathA->getNumberOfFreq(found), 1);
    EXPECT_EQ(pathA->getNumberOfLevelSteps(found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(pathB->getNumberOfFreq(found), 3);
    EXPECT_EQ(pathB->getNumberOfLevelSteps(found), 2);
    EXPECT_EQ(pathB->getCorLevelValue(1, 2, found), -42);
    EXPECT_EQ(pathB->getNumberOfDescriptor(found), 10);
    EXPECT_EQ(pathB->getDescriptorLength(0, found), 16);
    EXPECT_EQ(pathB->getDescriptorLength(1, found), 6);
    char text[17];
    pathB->getDescriptorValue(0, text, found);
    EXPECT_STREQ(text, "0123456789abcdef");
    EXPECT_TRUE(found);
}

class CounterTest : public AccessorTest
{
protected:
    CounterTest() { fit(Board::MWIF, "MWIF"); }

    Bytes page(int number)
    {
        Bytes bytes(512, 0x77);
        EXPECT_EQ(pages->getDriMiscData(counters, bytes.data(), 512, number), 0);
        return bytes;
    }

    int setPage(int number, std::uint8_t fill)
    {
        Bytes bytes(number == -1 ? 2048 : 512, fill);
        return pages->setDriMiscData(counters, bytes.data(), 0, number);
    }

    const std::unique_ptr<IHwDatablockDriMiscData> pages{repository().createHwDatablockDriMiscData(Board::MWIF)};
    const std::unique_ptr<IHwCommonStatisticData> statistics{repository().createHwCommonStatisticData(0)};
};

TEST_F(CounterTest, APageIsWrittenToTheFlashAndKeepsTheOtherPages)
{
    EXPECT_EQ(page(0), Bytes(512, 0));
    EXPECT_EQ(setPage(1, 0x11), 0);
    EXPECT_EQ(page(0), Bytes(512, 0xFF));
    EXPECT_EQ(setPage(-1, 0x22), 0);
    EXPECT_EQ(setPage(2, 0x33), 0);

    restart();
    for (const int number : {0, 1, 2, 3})
        EXPECT_EQ(page(number), Bytes(512, number == 2 ? 0x33 : 0x22));
    EXPECT_THAT(flash->erasedSectors(), ElementsAre(2, 2, 2));
    EXPECT_EQ(bytesAt(*flash, 2 * sectorSize + 8, 8), (Bytes{1, 0, 0, 0, 0, 8, 0, 0}));

    EXPECT_EQ(pages->delDriMiscData(counters), 0);
    restart();
    EXPECT_EQ(page(2), Bytes(512, 0));
}

TEST_F(CounterTest, AStoredBlockOfAnotherLengthIsCutOrFilled)
{
    flash->load(2 * sectorSize, joined({blockImage(11304, 3000, 0x44), endMarker}));
    restart();
    EXPECT_EQ(setPage(0, 0x11), 0);
    EXPECT_EQ(page(3), Bytes(512, 0x44));

    flash->load(2 * sectorSize, joined({blockImage(11304, 16 + 512, 0x55), endMarker}));
    restart();
    EXPECT_EQ(page(0), Bytes(512, 0x77)) << "nothing is copied";
    EXPECT_EQ(setPage(3, 0x11), 0);
    EXPECT_EQ(page(0), Bytes(512, 0x55));
    EXPECT_EQ(page(1), Bytes(512, 0xFF));
}

TEST_F(CounterTest, AChangeThatTheFlashIgnoresIsNoSuccess)
{
    constexpr auto hours = HwEVariantEDresk::OperatingTimeCount;
    HwSDatablockCommonStatisticData record{{11312, 524, 0, 0}, 1, {7}};
    EXPECT_EQ(pages->delDriMiscData(counters), 0) << "nothing to remove";
    ASSERT_EQ(setPage(0, 0x11), 0);
    ASSERT_EQ(statistics->setCommonStatisticData(hours, &record, sizeof(record)), 0);
    flash->setIgnoringWrites(true);

    record.data[0] = 8;
    EXPECT_EQ(setPage(0, 0x22), 1);
    EXPECT_EQ(statistics->setCommonStatisticData(hours, &record, sizeof(record)), 1);
    EXPECT_EQ(pages->delDriMiscData(counters), 1);
    EXPECT_EQ(statistics->delDriCommonStatisticData(hours), 1);
}

TEST_F(CounterTest, BadPagesIdsAndBoardsAreRefused)
{
    Bytes buffer(524);
    for (const int number : {-2, 4, INT_MAX})
        EXPECT_EQ(setPage(number, 0), 1);
    for (const int number : {-1, 4})
        EXPECT_EQ(pages->getDriMiscData(counters, buffer.data(), 512, number), 1);

    const auto expectRefusal = [](int result, const std::string& id) {
        EXPECT_EQ(result, 1);
        EXPECT_THAT(takeErrors(), HasSubstr("Invalid datablock " + id + ". The specified datablock does not exist"));
    };
    expectRefusal(pages->delDriMiscData(HwEVariantEDresk::Ident), "2");
    expectRefusal(own(repository().createHwDatablockDriMiscData(Board::DCON))->delDriMiscData(counters), "11304");
    expectRefusal(statistics->getCommonStatisticData(HwEVariantEDresk{11318}, buffer.data(), 524, found), "11318");
    expectRefusal(statistics->delDriCommonStatisticData(HwEVariantEDresk{11309}), "11309");
    EXPECT_TRUE(flash->erasedSectors().empty());
}

TEST_F(CounterTest, AStatisticBlockIsWrittenWithItsBackup)
{
    constexpr auto hours = HwEVariantEDresk::OperatingTimeCount;
    constexpr auto backup = HwEVariantEDresk::OperatingTimeCountBackup;
    HwSDatablockCommonStatisticData record{{11312, 524, 0, 0}, 3, {7, 8, 9, 10}};
    EXPECT_EQ(statistics->setCommonStatisticData(backup, &record, sizeof(record)), 0);
    EXPECT_EQ(statistics->getCommonStatisticData(backup, &record, sizeof(record), found), -20);

    EXPECT_EQ(statistics->setCommonStatisticData(hours, &record, sizeof(record)), 0);
    EXPECT_EQ(record.header.id, 11313);
    EXPECT_THAT(flash->erasedSectors(), ElementsAre(1, 1));

    restart();
    for (const HwEVariantEDresk id : {hours, backup}) {
        Bytes start(16);
        EXPECT_EQ(statistics->getCommonStatisticData(id, start.data(), 16, found), 0);
        EXPECT_TRUE(found);
        EXPECT_EQ(readField<std::uint16_t>(start, 0), blockIdOf(id));
        EXPECT_EQ(Bytes(start.begin() + 8, start.end()), (Bytes{3, 0, 0, 0, 7, 8, 9, 0}));
    }
    Bytes large(600, 0x77);
    statistics->getCommonStatisticData(hours, large.data(), 600, found);
    EXPECT_EQ(large[523], 0);
    EXPECT_EQ(large[524], 0x77);

    EXPECT_EQ(statistics->delDriCommonStatisticData(hours), 0);
    restart();
    EXPECT_EQ(statistics->getCommonStatisticData(hours, large.data(), 600, found), -20);
    EXPECT_EQ(statistics->getCommonStatisticData(backup, large.data(), 600, found), 0);
}

} // namespace
} // namespace VqTolm::Testing
