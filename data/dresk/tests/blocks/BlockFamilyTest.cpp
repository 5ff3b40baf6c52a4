/*
 * Checks data blocks of many kinds against literal bytes and dump texts. Each test lists its
 * cases; filled sets a block up through its own methods and puts a copy on the heap, and check
 * compares id, size, checksum, bytes and dump, and for registered kinds also what the registry
 * prints. The expected bytes are little-endian, and the payload starts at offset 8. Many cases
 * write to the last index of an array, which ties the element width, the row length and the block
 * size together in one offset.
 */
#include "BlockTesting.h"

#include <dresk/HwDatablockOldStyleInterpreter.h>
#include <dresk/instruments/JurkBlocks.h>
#include <dresk/instruments/LifBlocks.h>
#include <dresk/instruments/PelBlocks.h>
#include <dresk/instruments/PelDetectorBlocks.h>
#include <dresk/instruments/WerxBlocks.h>
#include <dresk/instruments/ZepBlocks.h>
#include <dresk/mainboard/MbrdIdentityBlocks.h>
#include <dresk/mainboard/MbrdIqBlocks.h>
#include <dresk/mainboard/MbrdLevelBlocks.h>
#include <dresk/modules/AttenuatorBlocks.h>
#include <dresk/modules/BasebandBlocks.h>
#include <dresk/modules/CwOptionBlocks.h>
#include <dresk/modules/DacBoardBlocks.h>
#include <dresk/modules/IpcUserBlocks.h>
#include <dresk/modules/IqOption3Blocks.h>
#include <dresk/modules/IqOption6Blocks.h>
#include <dresk/modules/SynthesizerBlocks.h>
#include <dresk/shapes/HwDatablockTemplate.h>

namespace VqTolm::Testing {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// One block with what is expected of it. The cases are aggregates, so the order of the members
// matters; isRegistered comes last and is left out where it is true.
struct FamilyCase
{
    // Held through the base class, so that blocks of different types fit into one list and copying
    // a case does not copy its block.
    std::shared_ptr<HwDatablock> block;
    unsigned id;
    // The whole block in bytes, header included: a size of 8 leaves no payload.
    unsigned size;
    /// Offsets with the bytes there in hexadecimal. The rest of the payload is zero.
    std::vector<std::pair<int, const char*>> payload;
    // A plain string has to equal the whole dump; long dumps are matched by their start, their end
    // or a part.
    testing::Matcher<std::string> dump;
    // False skips the comparison with the registry's output.
    bool isRegistered = true;
};

// Takes the block by value, lets fill change it and returns a second copy on the heap. The checks
// run on that copy, so its bytes and checksum must survive copying.
template <typename Block, typename Fill>
std::shared_ptr<HwDatablock> filled(Block block, Fill fill)
{
    fill(block);
    // The shared_ptr receives a HwDatablock*, so it deletes through the base class and relies on a
    // virtual destructor there.
    return std::shared_ptr<HwDatablock>(static_cast<HwDatablock*>(new Block(block)));
}

// The EXPECT macros do not return on a mismatch, so one wrong case does not hide the results of
// the next ones.
void check(const std::vector<FamilyCase>& cases)
{
    HwDatablockOldStyleInterpreter registry;
    for (const FamilyCase& family : cases) {
        // Adds the expected id to failure messages, which would otherwise not tell which case of
        // the loop they belong to.
        SCOPED_TRACE(family.id);
        const HwDatablock& block = *family.block;
        EXPECT_EQ(block.getId(), family.id);
        EXPECT_EQ(block.getBlockSize(), family.size);
        EXPECT_TRUE(block.verifyChecksum());

        // Starting from zeros means that a value written to a wrong offset fails even if the case
        // does not list that offset.
        QByteArray expected(static_cast<int>(family.size), 0);
        for (const auto& [offset, hex] : family.payload) {
            // fromHex skips the blanks that separate the fields in the literals.
            const QByteArray bytes = QByteArray::fromHex(hex);
            // Removes as many bytes as it inserts, so later offsets stay in place.
            expected.replace(offset, bytes.size(), bytes);
        }
        // The first six bytes are left out, as id, size and checksum are checked through the
        // block's methods above. Bytes 6 and 7 still have to be zero.
        EXPECT_TRUE(block.getByteArrayData().mid(6) == expected.mid(6));
        EXPECT_THAT(dumpOf(block), family.dump);

        std::ostringstream printed;
        if (family.isRegistered) {
            // The registry gets the block as a plain HwDatablock pointer and has to accept it by
            // returning true; its text must then equal the block's own dump.
            EXPECT_TRUE(registry.printHwDatablockOldStyleInfo(&block, printed));
            EXPECT_EQ(printed.str(), dumpOf(block));
        }
    }
}

// A generic lambda, so it takes any table type with these two setters. The counts are 32-bit
// numbers next to each other, at 8 and 12 unless descriptors come first.
const auto counts = [](auto& table, unsigned rows, unsigned columns) {
    table.setRowCount(rows);
    table.setColCount(columns);
};

// The LIF dump from its title down to the comment lines before the first row. The count text is
// passed as printed, with blanks round the star.
std::string lifHead(const std::string& kind, const std::string& name, const std::string& countText)
{
    return "#   Kestrom, LIF - RF-Board - " + kind + " - Data\n#   \n#   \n#   \n#   \nID:     " + name +
           "\n#   \n#       Parameter COUNT: <rows> * <columns>\nCOUNT:  " + countText + "\n" + repeated("#   \n", 5);
}

// Cells are stored row by row at the table's full width, so their offsets depend on its capacity
// and not on the counts set here. The counts limit what the dump shows.
TEST(BlockFamilyTest, TablesHaveTheirLayoutAndDump)
{
    check({
        {filled(HwDatablockWerxVectorAlcFreq(false),
                [](auto& b) {
                    counts(b, 2, 1);
                    // Row 1 of a one-column table is the second four-byte cell, at 16 + 4 = 20.
                    // The dump multiplies by 100, so 7 appears as 700.000, and numbers the rows
                    // from 1.
                    b.setCalValue(7, 1, 0);
                }),
         15810,
         144,
         {{8, "02000000 01000000 00000000 07"}},
         "ID:  VECTOR_ALC_FREQ\nCOUNT:  2*1\n1:  0.000\n2:  700.000\n\n"},
        {filled(HwDatablockWerxVectorLevconTemp(false),
                [](auto& b) {
                    counts(b, 1, 1);
                    // One-byte cells: -3 is the single byte fd, and the byte after it must be
                    // zero.
                    b.setCalValue(-3, 0, 0);
                }),
         15850,
         28,
         {{8, "01000000 01000000 fd"}},
         "ID:  VECTOR_LEVCON_TEMP\nCOUNT:  1*1\n1: \t-3.000\n\n"},
        {filled(HwDatablockJurkRfboRfLevelMaxData(false),
                [](auto& b) {
                    counts(b, 2, 2);
                    // Rows are 128 four-byte cells long: 16 + (128 + 1) * 4 = 532. The dump
                    // divides by 100, giving -12.340.
                    b.setCalValue(-1234, 1, 1);
                }),
         15716,
         1040,
         {{8, "02000000 02"}, {532, "2efbffff"}},
         "ID:  RFBO_RFLEVEL_MAX_DATA\nCOUNT:  2*2\n1: \t0.000\t0.000\n2: \t0.000\t-12.340\n\n"},
        {filled(HwDatablockLifRfboAttCalData(false),
                [](auto& b) {
                    counts(b, 2, 1);
                    // The indices follow the 40 * 200 cells, from 16 + 32000 = 32016, so index 1
                    // is at 32020 and index 39 at 32172. The dump prints them in place of row
                    // numbers.
                    b.setIndex(-5, 1);
                    b.setIndex(1, 39);
                    // The last cell, at 16 + 7999 * 4 = 32012. It lies outside the counted 2*1, so
                    // it is stored but not dumped.
                    b.setCalValue(9, 39, 199);
                }),
         15761,
         32176,
         {{8, "02000000 01"}, {32012, "09"}, {32020, "fbffffff"}, {32172, "01"}},
         "ID:  BLOCK_LIF_RFBO_ATT_CAL_DATA\nCOUNT:  2*1\n0: \t0.000\n-5: \t0.000\n\n"},
        {filled(HwDatablockMbrdExtCalUserDataB(false),
                [](auto& b) {
                    counts(b, 1, 1);
                    // Descriptors take 16 bytes each from offset 8, so number 1 is at 24; the dump
                    // calls it DESCRIPTOR2. Ten of them put the counts at 168.
                    b.setDescriptor(1, "AB");
                    b.setCalValue(-2, 0, 0);
                }),
         14806,
         15776,
         {{24, "4142"}, {168, "01000000 01000000 feff"}},
         AllOf(StartsWith("ID:  EXT_CAL_USER_DATA_B\n\nDESCRIPTOR1: \nDESCRIPTOR2: AB\n"),
               EndsWith("DESCRIPTOR10: \n\n\nCOUNT:  1*1\n1: \t-2.000\n\n"))},
        {filled(HwDatablockLifRfboAttCalFreq(false),
                [](auto& b) {
                    // Ten rows make the dump pad the number of the first row to two characters.
                    counts(b, 10, 1);
                    // Stored as the double 12.5 and dumped times 100, as 1250.
                    b.setCalValue(12.5, 0, 0);
                }),
         15760,
         1616,
         {{8, "0a000000 01000000 0000000000002940"}},
         AllOf(StartsWith(lifHead("ATT-CAL-FREQ", "BLOCK_LIF_RFBO_ATT_CAL_FREQ", "10 * 1") +
                          " 1:            1250.0000000000\n"),
               EndsWith("\n10:               0.0000000000\n\n"))},
        {filled(HwDatablockLifRfboAttRegAttenuation(false),
                [](auto& b) {
                    counts(b, 1, 1);
                    // The same number as a four-byte float, dumped without a factor.
                    b.setCalValue(12.5F, 0, 0);
                }),
         15798,
         816,
         {{8, "01000000 01000000 00004841"}},
         lifHead("ATT-REG-ATTENUATION", "LIF_RFBO_ATTREG_ATTENUATION", "1 * 1") + "1:             12.50\n\n"},
        {filled(HwDatablockZepWiqRfImbalanceData("WIQ", 2, true),
                [](auto& b) {
                    counts(b, 2, 1);
                    // Rows have seven floats, so row 1 starts at 16 + 7 * 4 = 44, although one
                    // column is counted.
                    b.setCalValue(0.5F, 1, 0);
                }),
         15608,
         1416,
         {{8, "02000000 01"}, {44, "0000003f"}},
         "ID:  WIQ\nCOUNT:  2*1\n1: \t0.0000000000\n2: \t0.5000000000\n\n",
         false},
        {filled(
             HwDatablockTemplate<MiscData<int, 10, 10>>("DET_TEMPCORR_MIN_FREQ_VALUES", 15027, 0, 100.0, 10, 10, true),
             [](auto& b) {
                 counts(b, 3, 2);
                 // Cell 1 * 10 + 1 = 11 is at 16 + 44 = 60. The factor 100.0 from the constructor
                 // turns -1 into -100, and the dump gives each cell its own line with the row
                 // number repeated.
                 b.setCalValue(-1, 1, 1);
             }),
         15027,
         416,
         {{8, "03000000 02"}, {60, "ffffffff"}},
         "ID:  DET_TEMPCORR_MIN_FREQ_VALUES\nCOUNT:  3*2\n1:  0.00000\n1:  0.00000\n2:  0.00000\n2:  -100.00000\n3:  "
         "0.00000\n3:  0.00000\n\n"},
        {filled(HwDatablockStereocoderCo(true),
                [](auto& b) {
                    counts(b, 6, 1);
                    // Signed 16-bit values around zero and the largest one. Six of them fill the
                    // table: 16 + 6 * 2 = 28 bytes.
                    const short raw[] = {-2, -1, 0, 1, 2, 32767};
                    for (unsigned row = 0; row < 6; ++row)
                        b.setCalValue(raw[row], row, 0);
                }),
         15690,
         28,
         {{8, "06000000 01000000 feff ffff 0000 0100 0200 ff7f"}},
         "ID:  STEREOCODER_CO\nCOUNT:  6*1\n1:  -2.000\n2:  -1.000\n3:  0.000\n4:  1.000\n5:  2.000\n6:  "
         "32767.000\n\n"},
    });
}

// These records have their own setters and layouts: some start their values at 12, right behind
// the count, others at 16.
TEST(BlockFamilyTest, InstrumentRecordsHaveTheirLayoutAndDump)
{
    check({
        {filled(HwDatablockPelAttCalDatSe(),
                [](auto& b) {
                    b.setNumberOfLevelSteps(2);
                    b.setNumberOfFreqs(2);
                    // Rows are 500 two-byte values long: 16 + (500 + 1) * 2 = 1018. The dump
                    // labels the rows in steps of 10.
                    b.setCorLevelValue(-7, 1, 1, true);
                }),
         12047,
         20016,
         {{8, "02000000 02"}, {1018, "f9ff"}},
         "# Korrekturdaten [1/100dB] \nID:              ATT_CAL_DAT_CORR_SE\nCOUNT:           2*2\n0: \t\t 0\t\t "
         "0\n10: \t\t 0\t\t -7\n\n"},
        {filled(HwDatablockPelMwIfExtLevCalDataFreq(),
                [](auto& b) {
                    b.setFrequencyValue(10000, 0, false);
                    // Both entries store 10000, and the dump shows them as 1000000.000 and
                    // 1000000.001, so equal neighbours stay distinct.
                    b.setFrequencyValue(10000, 1, false);
                    b.setNumberOfFrequency(2);
                }),
         12040,
         6012,
         {{8, "02000000 10270000 1027"}},
         "# Frequenzst\xEF\xBF\xBDtzstellen [Hz]\nID:              LEV_CAL_DAT_FREQ\nCOUNT:           2\n1:            "
         " 1000000.000\n2:             1000000.001\n\n"},
        {filled(HwDatablockPelMwIfExtLevCalDataAbsCorr(),
                [](auto& b) {
                    b.setNumberOfAbsCorr(2);
                    // A two-byte value at 12 + 2 = 14. The dump puts both values into one row.
                    b.setAbsCorrValue(-1, 1, true);
                }),
         12042,
         3012,
         {{8, "02000000 0000 ffff"}},
         EndsWith("LEV_CAL_DAT_ABS_CORR\nCOUNT:           2\n1:               0    -1\n")},
        {filled(HwDatablockPelOcxoRefCalValue(),
                [](auto& b) {
                    // The count is kept as given, although the 16 bytes have room for one value
                    // and the dump prints one row.
                    b.setCount(2);
                    b.setOcxoRefCalValue(-2, 0);
                }),
         15002,
         16,
         {{8, "02000000 feffffff"}},
         EndsWith("ID 1\nID:            PEL_OCXO_REF_CAL_VALUE\nCOUNT:      2\n1:          -2\n\n")},
        {filled(HwDatablockAduGainOffsetCalData(),
                [](auto& b) {
                    b.setCount(1);
                    // Stored in the order given, from offset 16, but dumped as first, third,
                    // second. The dump uses hexadecimal floating point: 0x1p-1 is 0.5.
                    b.setCalibDatablock({1.0, 2.0, 0.5}, 0);
                }),
         15652,
         208,
         {{8, "01"}, {16, "000000000000f03f 0000000000000040 000000000000e03f"}},
         EndsWith("REF OFFSET\n\n1: \t\t0x1p+0\t\t\t\t0x1p-1\t\t\t\t0x1p+1\t\n\n")},
        {filled(HwDatablockAduLevCoarseCalibData(),
                [](auto& b) {
                    b.setCount(2);
                    // The second double, at 16 + 8 = 24. The dump keeps six significant digits, so
                    // 16.03125 is printed as 16.0312, and it counts from k0.
                    b.setLevCoarseCalValue(16.03125, 1);
                }),
         15650,
         112,
         {{8, "02"}, {24, "0000000000083040"}},
         EndsWith("ADU_LEV_COARSE_CAL_VALUE\nk0:          0\nk1:          16.0312\n\n")},
        {filled(HwDatablockDetLimiterMaxVoltData(),
                [](auto& b) {
                    b.setCount(1);
                    // One double at 16, behind the count at 8 and bytes that stay zero.
                    b.setMaxVoltageValue(7.5, 0, true);
                }),
         15021,
         816,
         {{8, "01"}, {16, "0000000000001e40"}},
         EndsWith("0...8V\nID:              LIMITER_MAX_VOLTAGE\n\n1:             7.50\n\n")},
        {filled(HwDatablockZepAnalogImbalanceFreq(),
                [](auto& b) {
                    b.setNumberOfZepAnalogImbalanceFreq(1);
                    // Here the double follows the four-byte count directly, at 12, without being
                    // aligned to 8.
                    b.setZepAnalogImbalanceFreq(1.5, 0);
                }),
         15600,
         252,
         {{8, "01000000 000000000000f83f"}},
         EndsWith("ZEP_ANALOG_IMBALANCE_FREQ\nCOUNT:           1\n1:             1.50\n\n"),
         false},
        {filled(HwDatablockZEPDelay(),
                [](auto& b) {
                    b.setDelayI(1.5F);
                    b.setDelayQ(2.5F);
                }),
         15504,
         16,
         {{8, "0000c03f 00002040"}},
         "# Das sind die I und Q Delays:\nID:              ZEP_DELAY\nDELAY_I:     1.5\nDELAY_Q:     2.5\n\n",
         false},
        {filled(HwDatablockZepWiqSensorData(),
                [](auto& b) {
                    // The initialisers leave elements 1 to 27 at zero. The case lists only the
                    // nonzero end of each leading double: f03f at 22 for 1.0, and 40 at 247 for
                    // 2.0.
                    const double first[28] = {1.0};
                    const double second[28] = {2.0};
                    // Stores the length 28 (1c) at 8, the first array from 16 and the second from
                    // 16 + 28 * 8 = 240.
                    b.setZepWiqSensorData(first, second);
                }),
         15648,
         464,
         {{8, "1c"}, {22, "f03f"}, {247, "40"}},
         StartsWith("\n203dd01"),
         false},
        {filled(HwZepDatablockAnalogOutputCalibration(3, true), [](auto& b) { b.setAlignment(0); }),
         15501,
         8,
         {},
         "",
         false},
    });
}

// The constructor's first argument selects the path, and the expected id and the letter in the
// dump follow from it: 1 gives B, 3 gives D.
TEST(BlockFamilyTest, MainboardRecordsHaveTheirLayoutAndDump)
{
    check({
        {filled(HwDatablockMbrdModel(), [](auto& b) { b.setModel("PEL100"); }),
         12001,
         40,
         {{8, "50454c313030"}},
         "# Das ist der Modellname des TAV`s\nID:              GENERATOR_MODEL\nMODEL:           PEL100\n\n"},
        {filled(HwDatablockMbrdExtLevCalDataFreq_Enh(1, true),
                [](auto& b) {
                    b.setNumberOfFrequency(2);
                    b.setFrequencyValue(100, 0);
                    // Stored as 100 twice. The dump shows 1000.00 and 1000.01, raising the
                    // repeated frequency by one hundredth.
                    b.setFrequencyValue(100, 1);
                }),
         12071,
         2012,
         {{8, "02000000 64000000 64"}},
         EndsWith("ID:              EXT_CAL_DAT_B_FREQ_ENH\nCOUNT:           2\n1:             1000.00\n2:             "
                  "1000.01\n\n")},
        {filled(HwDatablockMbrdExtLevCalData2Edition(3, true),
                [](auto& b) {
                    b.setNumberOfLevelSteps(1);
                    // The last of 260 columns in row 0, at 12 + 259 * 2 = 530. The dump prints the
                    // full width, so 259 zeros come before it.
                    b.setCorLevelValue(-1, 0, 259);
                    // The last cell of row 6, at 12 + (6 * 260 + 259) * 2 = 3650, is stored; with
                    // one level step counted, the dump stops after row 0.
                    b.setCorLevelValue(1, 6, 259);
                }),
         12163,
         3652,
         {{8, "01"}, {530, "ffff"}, {3650, "01"}},
         "# Userdaten \nID:              EXT_CAL_DAT_D_LEVEL_2_EDITION\nCOUNT:           1 "
         "*COUNT_OF_EXT_CAL_DAT_D_FREQ_2_EDITION\n0: " +
             repeated("\t\t 0", 259) + "\t\t -1\n\n"},
        {filled(HwDatablockMbrdExtLevCalData2Edition_Enh(1, true, 5),
                [](auto& b) {
                    // The last cell, at 12 + (6 * 500 + 499) * 2 = 7010. No step count is set, so
                    // the dump has no rows.
                    b.setCorLevelValue(2, 6, 499);
                    // Row 7 would start at 7012, right behind the block. The call must change
                    // nothing.
                    b.setCorLevelValue(3, 7, 0);
                }),
         12096,
         7012,
         {{7010, "02"}},
         EndsWith("B_LEVEL_2_EDITION_ENH\nCOUNT:           0 *COUNT_OF_EXT_CAL_DAT_B_FREQ_2_EDITION_ENH\n\n")},
        {filled(HwDatablockMbrdIqImbalanceRfOddPh(2, true),
                [](auto& b) {
                    b.setNumberOfIqImbalanceRfOddPh(1);
                    // The block has room for 600 values of two bytes, so a count of 601 is ignored
                    // and the 1 set before stays.
                    b.setNumberOfIqImbalanceRfOddPh(601);
                    b.setIqImbalanceRfOddPh(-5, 0);
                }),
         12142,
         1212,
         {{8, "01000000 fbff"}},
         "#Das sind die ungeraden Phasenwerte [1/100]\nID:              PATH_C_IQ_IMBALANCE_RF_ODD_PH\n1: -5\n\n"},
        {filled(HwDatablockMbrdRfResponseAttAmpl(0, true),
                [](auto& b) {
                    b.setNumberOfRfRespAttFreqs(1);
                    // Each attenuation step has 1600 bytes of four-value records, so step 5 starts
                    // at 12 + 5 * 1600 = 8012. The dump calls it ATT6.
                    b.setCorLevelValue({{1, 2, 3, -4}}, 5, 0);
                }),
         12270,
         9612,
         {{8, "01"}, {8012, "0100 0200 0300 fcff"}},
         EndsWith("\n\n#att6\nATT6 1: \t\t 1\t\t 2\t\t 3\t\t -4\n\n\n")},
        {filled(HwDatablockMbrdRfResponseLpFreq(0, true),
                [](auto& b) {
                    b.setNumberOfFreqCount(1, 8);
                    // There are nine low passes, numbered 0 to 8. Number 9 must be ignored: its
                    // count would land at 44, where the values start.
                    b.setNumberOfFreqCount(77, 9);
                    // Low pass 8 starts at 44 + 8 * 600 = 4844, and the dump names it NR. 9.
                    b.setFrequencyValue(5, 8, 0);
                }),
         12210,
         5444,
         {{40, "01"}, {4844, "05"}},
         EndsWith("\n\n#TIEFPASS NR. 9\nCOUNT:           1\n# Das sind die Frequenzst\uFFFDtzstellen [MHz] der RF fuer "
                  "den 9. TP\n1:             5\n\n")},
        {filled(HwDatablockMbrdRfResponseLpPh(1, true),
                [](auto& b) {
                    b.setNumberOfFreqCount(1, 8);
                    // Each low pass has four groups of 600 bytes: 44 + (8 * 4 + 3) * 600 = 21044.
                    // A record is four signed bytes, so -1 is ff.
                    b.setCorPhaseValue({{-1, 0, 0, 9}}, 8, 3, 0);
                }),
         12241,
         21644,
         {{40, "01"}, {21044, "ff000009"}},
         AllOf(HasSubstr("PATH_B_RF_RESPONSE_LP_PH\n#TIEFPASS NR. 1\n# Das sind die Phasenwerte [Skalierung: x*3] fuer "
                         "den 1. TP\n#iqpep1\n\n#iqpep2\n"),
               EndsWith("#iqpep4\nLP9IQPEP4P 1: \t\t -1\t\t 0\t\t 0\t\t 9\n\n\n"))},
    });
}

// Several of these kinds store a value in one form and dump it in another, so the expected bytes
// and the expected text are worked out separately.
TEST(BlockFamilyTest, ModuleRecordsHaveTheirLayoutAndDump)
{
    check({
        {filled(HwDatablockAttCalData2Edition(2, true),
                [](auto& b) {
                    b.setNumberOfAttSteps(2);
                    // Rows are 150 two-byte values long, which puts row 1 at 12 + 300 = 312. The
                    // dump labels it 5, as rows stand for steps of 5.
                    b.setAttenuationValue(-1, 1, 0);
                    // The last cell, at 12 + (26 * 150 + 149) * 2 = 8110; row 26 is beyond the two
                    // counted steps and is not dumped.
                    b.setAttenuationValue(1, 26, 149);
                }),
         12182,
         8112,
         {{8, "02"}, {312, "ffff"}, {8110, "01"}},
         "#Das sind die Userdaten \nID:              ATT_CAL_DAT_C_LEVEL_2_EDITION\nCOUNT:           2 "
         "*COUNT_OF_ATT_CAL_DAT_C_FREQ_2_EDITION\n# f[10Hz]\n#  ATTENUATOR_CORRECTION [1/100dB]\n0:" +
             repeated("\t\t0", 150) + "\n5:\t\t-1" + repeated("\t\t0", 149) + "\n\n"},
        {filled(HwDatablockSAtt3CalibDataTemp(),
                [](auto& b) {
                    b.setCalibTemp(-2);
                    // Gradients are single unsigned bytes from offset 10, so 200 is c8 at 10 + 25
                    // * 150 + 149 = 3909 and is dumped as 200.
                    b.setTempGradient(200, 25, 149);
                    // The next byte, 3910. The dump has a fixed count of 26 rows and ends at label
                    // 125, so this row 26 does not show.
                    b.setTempGradient(1, 26, 0);
                }),
         10603,
         4060,
         {{8, "feff"}, {3909, "c801"}},
         AllOf(HasSubstr("VTemp:          -2\nCOUNT:           26 *SAT3_CALIB_FREQ\n"),
               EndsWith("\n125:" + repeated("\t\t0", 149) + "\t\t200\n\n"))},
        {filled(HwDatablockSAtt6OWLDCounter(1), [](auto& b) { b.setCounterValue(0xFFFFFFFF); }),
         11204,
         12,
         {{8, "ffffffff"}},
         "# Das ist der OWLD-Z\uFFFDhler_2\nID:              SATT6_OWLD_COUNTER_2\nCOUNT_VALUE:     4294967295\n"},
        {filled(HwDatablockSAttCCounter(11302), [](auto&) {}),
         11302,
         16,
         {},
         "#Das ist der HP-Z\uFFFDhler\nID:               SATTC_HPCOUNTER\nCOUNT_VALUE:    0\t\t0\n\n"},
        {filled(HwDatablockBbinsCompFilterTabsQ(),
                [](auto& b) {
                    // One more than the 20 values that fit into the 92 bytes. The count is stored
                    // as 21, and the dump prints row 21 as 0.
                    b.setNumberOfFilterTabsQ(21);
                    // The last value that fits, at 12 + 19 * 4 = 88.
                    b.setFilterTabsQValue(-5, 19);
                }),
         13050,
         92,
         {{8, "15"}, {88, "fbffffff"}},
         AllOf(HasSubstr("ID 20\nID:              BBINS_COMP_FIL_TAPS_Q\nCOUNT:              21\n"),
               EndsWith("\n20:             -5\n21:             0\n\n"))},
        {filled(HwDatablockDacbIqImbalanceSwapPh(),
                [](auto& b) {
                    // The count keeps its low 16 bits: 65538 = 65536 + 2 is stored as 2.
                    b.setNumberOfIqImbalanceSwapPh(65538);
                    b.setIqImbalanceSwapPh(150, 0);
                    // The smallest 16-bit value is stored as 0080 and dumped as 32768, without a
                    // sign.
                    b.setIqImbalanceSwapPh(-32768, 1);
                }),
         14300,
         64,
         {{8, "02000000 9600 0080"}},
         EndsWith("ID:              DACB_IQ_IMBALANCE_SWAP_PH\n1:             150\n2:             32768\n\n")},
        {filled(HwDatablockCwOp3AmGainData(),
                [](auto& b) {
                    // The record has no count: entry 199 is at 8 + 199 * 8 = 1600, and the dump
                    // prints all entries, this one as 200.
                    b.setAmGainDataBlock({1, -2, 3, 4}, 199);
                }),
         10501,
         1608,
         {{1600, "0100 feff 0300 0400"}},
         AllOf(HasSubstr("RESERVE2\n \n1: \t\t0\t"), EndsWith("\n200: \t\t1\t-2\t3\t4\t\n\n"))},
        {filled(HwDatablockCwop6VcoIdent(),
                [](auto& b) {
                    b.setJobNumber(1);
                    // The last field of the record, at 26.
                    b.setOsc1Subh(9);
                }),
         10502,
         28,
         {{8, "01"}, {26, "09"}},
         AllOf(HasSubstr("VCO_IDENT\nJOBNR:            1\n"), EndsWith("OSC1SUB_H:        9\n\n"))},
        {filled(HwDatablockCwop3DetTuneDac(1, true),
                [](auto& b) {
                    b.setNumberOfDacSteps(2);
                    // Value 1 of row 0, at 12 + 4 = 16. The block holds 100 four-byte values, one
                    // row; the second counted step is dumped as zeros.
                    b.setDetTuneDacValue(-3, 0, 1);
                }),
         12201,
         412,
         {{8, "02"}, {16, "fdffffff"}},
         EndsWith("2 *COUNT_OF_CWOP3_DET_TUNE_B_FREQ\n0:\t\t0\t\t-3" + repeated("\t\t0", 98) +
                  "\n1:" + repeated("\t\t0", 100) + "\n\n")},
        {filled(HwDatablockCwopDetLinCorrData(1, true),
                [](auto& b) {
                    // The two counts are 16-bit numbers side by side, at 8 and 10.
                    b.setNumberOfDetLinCorrSteps(2);
                    b.setNumberOfValidFreqs(1);
                    // A record is a 32-bit integer and a float. The first index moves by 50
                    // records, so this one is at 12 + 50 * 8 = 412. The dump puts the integers on
                    // one line and the floats below.
                    b.setDetLinCorrData({-1, 0.5F}, 1, 0);
                }),
         12293,
         4012,
         {{8, "0200 0100"}, {412, "ffffffff 0000003f"}},
         EndsWith("CWOP_DETLINCORR_B_DATA\nCOUNT:           2\n# number of steps\n# level values and corresponding "
                  "correction values\n1:\t\t0\t\t-1\n\t\t0.000\t\t0.500\n\n")},
        {filled(HwDatablockIqOp3RfmCalibData(),
                [](auto& b) {
                    // The fields are packed into two 32-bit words. In the first, 1 + 2 * 16 + 3 *
                    // 512 = 1569, which is 0x621. In the second, -128 takes ten bits and 1023
                    // stands above it, which gives 0xfff80. Entry 299 is the last, at 12 + 299 * 8
                    // = 2404.
                    b.setCalibDatablock({1, 2, 3, 0, -128, 1023, 0}, 299);
                }),
         10303,
         2412,
         {{2404, "21060000 80ff0f00"}},
         EndsWith("\nZeile299: \t\t[1\t14.000\t37.992\t45.000\t2\t\t3\t]\n\n")},
        {filled(HwDatablockIqOp3RfmCalibDataMisc(),
                [](auto& b) {
                    b.setNumberOfOperatingStates(2);
                    // Stored as the float 2559 at 24 and dumped as 20.0, which is 2559 / 128
                    // rounded. The entry left at zero is dumped as -0.0.
                    b.setPmaxBz(2559, 0);
                    // Stored as the 16-bit number 300. The dump shows 300 / 128 = 2.34 as a whole
                    // number, 2.
                    b.setLconReserveBz(300, 1);
                    // Dumped with one decimal: 192 / 128 = 1.5.
                    b.setToleranceLevAtt_30_45(192);
                }),
         10301,
         168,
         {{12, "c0"}, {20, "02000000 00f01f45"}, {122, "2c01"}},
         AllOf(HasSubstr("\nPMAX_BZ1:             20.0\t dBm\nPMAX_BZ2:             -0.0\t dBm\n\n"),
               HasSubstr("\nLCON_RESERVE_BZ2:             2\t dB\n"),
               HasSubstr("\nTOLERANZ_LEVATT_30_45:          1.5\t dB\n"))},
        {filled(HwDatablockIqOp3RfmCalibDataMiscV20(),
                [](auto& b) {
                    b.setUiq(0.5F);
                    // The last two bytes of the record, signed.
                    b.setDetattOvr(-2);
                }),
         10315,
         116,
         {{72, "0000003f"}, {114, "feff"}},
         AllOf(HasSubstr("\nUIQ:                   0.5\n"), EndsWith("\nDETATT_OVR:            -2\n\n"))},
        {filled(HwDatablockIqOp3RfmCalibDataV20(),
                [](auto& b) {
                    // Nonzero values at the eighth and ninth place show the change of width: the 7
                    // is a 16-bit integer at 30, the 2 a float at 32. The dump prints the 2 before
                    // the 7.
                    b.setCalibDatablock({1, 0, 0, 0, 0, 0, 0, 7, 2, 0, 0, 0, 0, 0}, 0);
                }),
         10316,
         14408,
         {{8, "0000803f"}, {30, "0700 00000040"}},
         HasSubstr(
             "dB \nZeile0: "
             "\t\t0x1p+0\t0x0p+0\t0x0p+0\t0x0p+0\t0\t0\t0\t0x1p+1\t0x0p+0\t0x0p+0\t7\t0x0p+0\t0x0p+0\t0x0p+0\t\n")},
        {filled(HwDatablockIqOp6CalibData(),
                [](auto& b) {
                    // Stored as the byte ff at 147 and dumped as a signed number, -1.
                    b.setLevAtt_40(0xFF, 69);
                    // The values start at 148 with 32 of two bytes for each entry, so the last is
                    // at 148 + (69 * 32 + 31) * 2 = 4626.
                    b.setDaValueBz(7, 31, 69);
                }),
         10902,
         4628,
         {{147, "ff"}, {4626, "07"}},
         EndsWith("\n69:\t\t0\t\t-1\t\t" + repeated("][\t0", 31) + "][\t7][\n\n")},
        {filled(HwDatablockIqOp6CalibDataFreq(),
                [](auto& b) {
                    b.setCount(1);
                    // Stored in millions: 250 is fa in the block and 250000000.0 in the dump,
                    // where the rows count from 0.
                    b.setFrequencyValue(250, 0);
                }),
         10901,
         152,
         {{8, "01000000 fa"}},
         EndsWith("COUNT:           1\n0:             250000000.0\n\n")},
        {filled(HwDatablockIpcUser10040(),
                [](auto& b) {
                    // Written straight into the record and not through a setter; the checksum
                    // still has to match when check runs. Byte 85 is the last one, at 8 + 85 = 93.
                    b.getBlock()->userData[85] = 'x';
                    b.setAlignment(0);
                }),
         10040,
         94,
         {{93, "78"}},
         AllOf(StartsWith("# Das sind die IPC User 10040 Daten\nID:            IPC_USER_10040\n"),
               EndsWith("\n1:     x\n\n")),
         false},
        {filled(HwDatablockSsynOpuDblCoefficient(), [](auto& b) { b.setOpuDblCoefficient(1.5, 2); }),
         10001,
         36,
         {{28, "000000000000f83f"}},
         EndsWith("COUNT:           0\n1:             0\n2:             0.000\n3:             1.500000\n\n")},
        {filled(HwDatablockSsynOpuLevelFreq(),
                [](auto& b) {
                    b.setCount(1);
                    // The double directly follows the four-byte count, at 12; fifty of them make
                    // up the 412 bytes.
                    b.setOpuLevelFreq(1.5, 0);
                }),
         10002,
         412,
         {{8, "01000000 000000000000f83f"}},
         EndsWith("SSYN_OPU_LEVEL_FREQ\nCOUNT:           1\n1:             1.500\n\n")},
    });
}

} // namespace
} // namespace VqTolm::Testing
