/*
 * Tests the readers that fill table blocks from text or from a binary stream, and the writers
 * whose text can be read back. The classes differ in how they treat a bad entry: one family ends
 * the process, others print a message to standard output and keep what they have read. They also
 * differ in whether numbers are truncated, rounded or read as hexadecimal. Each case therefore
 * checks the messages together with the resulting table.
 */
#include "BlockTesting.h"

#include <dresk/instruments/JurkBlocks.h>
#include <dresk/instruments/LifBlocks.h>
#include <dresk/instruments/WerxBlocks.h>
#include <dresk/modules/BasebandBlocks.h>

namespace VqTolm::Testing {
namespace {

using testing::EndsWith;
using testing::ExitedWithCode;
using testing::HasSubstr;
using TableTextTest = ErrorQueueTest;

/// Returns what the reader reported.
template <typename Block>
std::string readText(Block& block, const std::string& text)
{
    std::istringstream stream(text);
    // Extraction fails at once on a stream with eofbit set, so a reader has to clear the state
    // before it reads. The tests thus cover a stream that an earlier search has already run to its
    // end.
    stream.setstate(std::ios::eofbit);
    testing::internal::CaptureStdout();
    block.searchascii(stream, block);
    return testing::internal::GetCapturedStdout();
}

template <typename Block>
std::string ownText(const Block& block)
{
    std::ostringstream stream;
    block.conv2ascii(stream, block);
    return stream.str();
}

TEST_F(TableTextTest, TheWordReaderFindsItsBlockAndUnscalesTheValues)
{
    HwDatablockWerxVectorAlcFreq axis(true);
    // The block named OTHER must be passed over, and carriage returns count as blanks. The values
    // are divided by 100 and truncated, so 750.0 is stored as 7 and dumps as 700.000.
    readText(axis, "ID: OTHER COUNT: 1*1 1: 5\r\nID: VECTOR_ALC_FREQ\r\nCOUNT: 2*1\r\n1: 750.0\r\n2: 999.0");
    EXPECT_EQ(dumpOf(axis), "ID:  VECTOR_ALC_FREQ\nCOUNT:  2*1\n1:  700.000\n2:  900.000\n\n");
    EXPECT_EQ(axis.getId(), 15810U);
    EXPECT_TRUE(axis.verifyChecksum());

    HwDatablockWerxVectorRfLevelMaxData levels(false);
    // The unit here is 0.01: 0.297 is cut to 29 units and shows as 0.290. 1e300 does not fit an
    // int and becomes the largest one, 2147483647, shown as 21474836.470.
    readText(levels, "ID: VECTOR_RFLEVEL_MAX_DATA COUNT: 1 * 4 1: 0.290 -3.25 0.297 1e300");
    EXPECT_EQ(dumpOf(levels), "ID:  VECTOR_RFLEVEL_MAX_DATA\nCOUNT:  1*4\n1: \t0.290\t-3.250\t0.290\t21474836.470\n\n");
    // When its id is not in the text, this block is emptied, id included, and the process goes on.
    readText(levels, "ID: OTHER");
    EXPECT_EQ(levels.getId(), 0U);
    EXPECT_EQ(levels.getCalValue(0, 0), 0.0);

    HwDatablockBaseTemplateExtended<short, int, 2, 1, 2> extended("X", 1, 2, 1.0, true);
    // A short descriptor is filled up with blanks to 16 characters and a long one is cut there.
    // The id 3 is the sum 1 + 2 from the constructor.
    readText(extended, "ID: X DESCRIPTOR1: ab DESCRIPTOR2: 0123456789abcdefgh COUNT: 1*2 1: 4 -5");
    EXPECT_EQ(dumpOf(extended), "ID:  X\n\nDESCRIPTOR1: ab              \nDESCRIPTOR2: 0123456789abcdef\n\n\nCOUNT:  "
                                "1*2\n1: \t4.000\t-5.000\n\n");
    EXPECT_EQ(extended.getId(), 3U);
}

TEST(TableTextDeathTest, TheWordReaderEndsTheProcessOnAMalformedEntry)
{
    // In this style the test program is started anew for each death test, so the child does not
    // depend on threads of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto read = [](const char* text) {
        HwDatablockStereocoderCo block(true);
        std::istringstream stream(text);
        block.searchascii(stream, block);
    };
    EXPECT_EXIT(read("ID: OTHER"), ExitedWithCode(1), "can not find string:  STEREOCODER_CO  in ASCII-File");
    // Six rows are allowed but one is given, so the search for the colon of the second row fails
    // with code 1. Counts outside the capacity, 7 as well as -1, end with code 2 instead.
    EXPECT_EXIT(read("ID: STEREOCODER_CO COUNT: 6*1 1: 5"), ExitedWithCode(1), "string:   :  in");
    EXPECT_EXIT(read("ID: STEREOCODER_CO COUNT: 7*1"), ExitedWithCode(2), " count of Block STEREOCODER_CO is too high");
    EXPECT_EXIT(read("ID: STEREOCODER_CO COUNT: -1*1"), ExitedWithCode(2), "too high");
}

TEST_F(TableTextTest, TheIndexedReaderReportsWhatIsWrongAndKeepsWhatItRead)
{
    const std::string wrongTotal = "ERROR: Row value (COUNT) don't not equal with number of rows\n";
    const std::string wrongColumns = " correspondent the number of columns not with the given value\n";
    // In the first case a # or a word ends a row, and the line with end closes the table, so row 5
    // is not read. In the second, rows 1 and 3 have too many columns and are reported, row 2 is
    // right, and three rows against a count of 1 add the last message. In the fourth, COUNT shares
    // the line of the ID and is not found there, and the search gives up after a few more lines.
    const struct
    {
        std::string text;
        std::string messages;
        std::string table;
    } cases[] = {
        {"# ID: T\nID: T\r\nCOUNT: 2*2\r\n\r\n3: 10 20 # 30\n#\n-4: 1 2 x 3\nend\n5: 9 9", "",
         "2*2\n3: \t10.000\t20.000\n-4: \t1.000\t2.000\n"},
        {"ID: T\nCOUNT: 1 * 1\n1: 1 2\n2: 3\n3: 4 5 6",
         "ERROR: In Row =1" + wrongColumns + "ERROR: In Row =3" + wrongColumns + wrongTotal, "1*1\n1: \t1.000\n"},
        {"nothing", "ERROR: FOUND NO ID !\n", "0*0\n"},
        {"ID: T COUNT: 1*1\n" + repeated("x\n", 6),
         "ERROR: Number of lines between ID and Count to large\nERROR: FOUND NO COUNT VALUES !\n", "0*0\n"},
    };
    for (const auto& example : cases) {
        HwDatablockBaseTemplateIndex<int, int, 2, 2> block("T", 1, 0, 1.0, true);
        EXPECT_EQ(readText(block, example.text), example.messages);
        EXPECT_EQ(dumpOf(block), "ID:  T\nCOUNT:  " + example.table + "\n");
        EXPECT_TRUE(block.verifyChecksum());
    }
}

TEST_F(TableTextTest, JurkRegisterWordsKeepAllTheirBitsInHexadecimal)
{
    const std::string text = "ID:  RFBO_ATTREG_DATA\nCOUNT:  3 * 1\n1:  0x1f\n2:  0\n3:  0xfedcba98\n";
    HwDatablockJurkRfboAttRegData block(true);
    EXPECT_EQ(readText(block, text), "");
    // The value needs the top bit, so it must not pass through a signed int. The writer gives 0 no
    // prefix, and the reader takes it either way, so the text comes back unchanged.
    EXPECT_EQ(block.getCalValue(2, 0), 0xFEDCBA98U);
    EXPECT_EQ(ownText(block), text);
    EXPECT_THAT(dumpOf(block), HasSubstr("COUNT:  3*1\n1:  31.000\n"));

    // The character before the star is taken for the writer's blank, and a long row runs on into the next.
    EXPECT_THAT(readText(block, "ID: RFBO_ATTREG_DATA\nCOUNT: 3*1\n1: 10 -1"), HasSubstr("Row value (COUNT)"));
    EXPECT_EQ(block.getRowCount(), 0U);
    // The row has one column, so its second number lands in row 1. There -1 becomes the unsigned
    // word with all bits set.
    EXPECT_EQ(block.getCalValue(1, 0), 0xFFFFFFFFU);
}

TEST_F(TableTextTest, LifReadersStopAfterTheDeclaredRows)
{
    HwDatablockLifRfboAttCalFreq axis(true);
    // Three lines before COUNT cause the message but do not stop the reading. Of the 13 rows
    // offered, the 12 declared are taken, and 1250.5 is stored as 12.505.
    EXPECT_EQ(readText(axis, "ID: BLOCK_LIF_RFBO_ATT_CAL_FREQ\na\nb\nc\nCOUNT: 12*1\n" + repeated("1: 1250.5\n", 13)),
              "ERROR: Number of lines between ID: and COUNT: to large!\n");
    EXPECT_EQ(axis.getRowCount(), 12U);
    EXPECT_DOUBLE_EQ(axis.getBlock()->values[11][0], 12.505);
    EXPECT_EQ(axis.getCalValue(12, 0), 0.0);

    HwDatablockLifRfboTempCompData data(true);
    EXPECT_EQ(readText(data, "ID: BLOCK_LIF_RFBO_TEMP_COMP_DATA\nCOUNT: 0 * 1\n1: 5"), "");
    EXPECT_EQ(data.getCalValue(0, 0), 0);
    // One row with one number falls short of 2 * 2 in both directions, and each shortfall has its
    // own message. The number is still kept, truncated toward zero to -7, but the label 8 is not
    // stored as an index.
    EXPECT_EQ(readText(data, "ID: BLOCK_LIF_RFBO_TEMP_COMP_DATA\nCOUNT: 2 * 2\n8: -7.9"),
              "ERROR: In Row =1: Number of columns read inadequate!\nERROR: Number of rows read inadequate!\n");
    EXPECT_EQ(data.getCalValue(0, 0), -7);
    EXPECT_EQ(data.getIndex(0), 0);

    HwDatablockLifRfboAttRegAttenuation attenuations(true);
    EXPECT_THAT(readText(attenuations, "ID: LIF_RFBO_ATTREG_ATTENUATION\nCOUNT: 0 * 1\n1: 12.496"),
                HasSubstr("Row value"));
    // This reader rounds to hundredths: 12.496 becomes 12.50, where truncation would give 12.49.
    // The value is kept although the count declares no rows.
    EXPECT_EQ(attenuations.getCalValue(0, 0), 12.5F);

    HwDatablockLifRfboAttRegData words(true);
    // Numbers are hexadecimal with or without the prefix, and the next ID ends the table without a
    // message. The writer pads them to eight digits.
    EXPECT_EQ(readText(words, "ID: LIF_RFBO_ATTREG_DATA\nCOUNT: 1 * 2\n1: 1f 0x80000000\nID: NEXT"), "");
    EXPECT_THAT(ownText(words), EndsWith("#   \n1:      0x0000001F    0x80000000\n"));
}

TEST_F(TableTextTest, ReadsImagesFromAStreamAndRefusesDamagedOnes)
{
    // Its size, 0x0920, consists of the codes of a blank and a tab.
    using Block = HwDatablockBaseTemplate<int, int, 580, 1>;
    Block source("B", 7, 0, 1.0, true);
    // The bytes of this value are a blank and a line feed. Like those of the size, they would be
    // lost if the reader skipped white space, and the image would no longer match.
    source.setCalValue(0x0A20, 579, 0);
    const std::string image = source.getByteArrayData().toStdString();
    std::string damaged = image;
    // This byte was 0, so the words no longer add up to 0 and the image must be refused.
    damaged[100] = 1;

    Block block("B", 8, 0, 1.0, true);
    std::istringstream stream(damaged + image + image.substr(0, 50));
    // The stream stands two bytes into an image, behind its id, when the reader is called. The
    // block must still end up equal to the source, with id 7 in place of its own 8.
    const auto readNext = [&] { block.readbin(stream.ignore(2), block); };
    readNext();
    EXPECT_EQ(block.getId(), 8U);
    EXPECT_THAT(nextError(), HasSubstr("202"));
    // The refused image must have been read to its end, or this call would not start at the sound
    // one. The two calls after it meet an image cut to 50 bytes and then no data, and leave the
    // block as it is.
    readNext();
    EXPECT_EQ(block.getImage(), source.getImage());
    readNext();
    readNext();
    EXPECT_EQ(block.getImage(), source.getImage());
}

} // namespace
} // namespace VqTolm::Testing
