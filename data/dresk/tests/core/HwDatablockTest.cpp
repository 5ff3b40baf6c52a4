/*
 * Exercises the basic datablock on raw byte images: the 16-bit checksum, the CRC-32, the size
 * checks, copying and printing. Several cases load hex text without a checksum check and then let
 * the block judge its own image. The header is a row of little-endian 16-bit words with the id
 * first, the size second and the checksum third.
 */
#include <dresk/HwDatablock.h>

#include <dresk/HwDatablockEventCount.h>
#include <testing/Printing.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace VqTolm;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the arguments merely group
// the fields.
HwDatablock blockOf(const char* hex)
{
    const QByteArray image = QByteArray::fromHex(hex);
    HwDatablock block(true);
    block.setDataWithoutChecksumCheck(reinterpret_cast<const std::uint8_t*>(image.constData()), image.size());
    return block;
}

} // namespace

TEST(HwDatablock, VerifiesOnceASetterHasRun)
{
    HwDatablock block(true);
    EXPECT_EQ(block.getByteArrayData().toHex(), "0000080000000000");
    EXPECT_FALSE(block.verifyChecksum());
    // The checksum is the negated sum of the other 16-bit words: 0 + 8 gives 0x10000 - 8 = 0xFFF8.
    // The fresh image still stores 0 there, so it does not verify.
    EXPECT_EQ(block.computeChecksum(), 0xFFF8);

    block.setBlockId(2);
    EXPECT_EQ(block.computeChecksum(), 0xFFF6);
    EXPECT_EQ(block.getChecksum(), 0xFFF6);
    EXPECT_TRUE(block.verifyChecksum());

    // This setter leaves the stored checksum as it was, which makes it stale.
    block.setBlockSizeWithoutCalcChecksumm(0);
    EXPECT_FALSE(block.verifyChecksum());

    const std::vector<std::uint16_t> twoWords{1, 2};
    EXPECT_EQ(block.computeChecksum(twoWords.data(), 4), 0xFFFD);
}

TEST(HwDatablock, ComplainsAboutSizesThatDoNotFit)
{
    CaptureStderr();
    // 1 + 64 + 0xFFBF wraps to 0, so the block verifies although its size of 64 against 8 bytes is
    // reported.
    EXPECT_TRUE(blockOf("0100 4000 bfff 0000").verifyChecksum());
    EXPECT_FALSE(blockOf("0100 0a00 0000 0000 0000").verifyChecksum());
    EXPECT_FALSE(blockOf("0100 0800 0000 0000").verifyChecksum());
    EXPECT_EQ(GetCapturedStderr(), "\x1B[1;31mError:\x1B[0;0m   HwDatablock::verifyChecksum: size mismatch "
                                   "(blockId 1 swapBlockId 1 blockSize 64 / arraySize 8)\n"
                                   "\x1B[1;31mError:\x1B[0;0m   Alignment of Block 1 is wrong!\n");

    HwDatablock marker = blockOf("ffff 0000");
    marker.setAlignment(1);
    EXPECT_EQ(marker.getBlockSize(), 4);
    EXPECT_EQ(marker.getImageLength(), 4u);
}

TEST(HwDatablock, CrcSkipsItsOwnFieldsAndEndsWithTheImage)
{
    // The check value of CRC-32 is that of "123456789".
    const HwDatablock block = blockOf("31323334 0102030405060708 3536373839");
    EXPECT_EQ(block.computeChecksum32(), 0xCBF43926);
    // The CRC stored in bytes 8 to 11 is right, but bytes 2 and 3 read as a size of 0x3433 =
    // 13363.
    EXPECT_FALSE(blockOf("31323334 00000000 2639f4cb 3536373839").verifyChecksum32()) << "its size field claims more";
}

TEST(HwDatablock, AcceptsAnEventCounterByItsMarker)
{
    HwDatablockEventCount counter;
    const std::uint8_t image[16] = {0x20, 0x4E, 16};
    EXPECT_TRUE(counter.setData(image, sizeof image));
    counter.updateEventCountBlock(15, 7);
    // Index 15 is the last byte of the image; 16 lies behind it and must change nothing.
    counter.updateEventCountBlock(16, 7);

    HwDatablock stored(true);
    stored.setData(&counter);
    EXPECT_EQ(stored.getByteArrayData().toHex(), "204e10000000000010002d4500000007");
    EXPECT_TRUE(stored.verifyChecksum32());
    EXPECT_EQ(stored.getDatablockClassTyp(), HwEDatablockClassTyp::EventCount);
}

TEST(HwDatablock, CopiesShareNothing)
{
    HwDatablock block(true);
    char* image = block.getData();
    const HwDatablock copy = block;
    const QByteArray bytes = block.getByteArrayData();
    image[0] = 1;
    EXPECT_EQ(copy.getId(), 0u);
    EXPECT_EQ(bytes[0], '\0');

    EXPECT_FALSE(block.setData(nullptr, 8));
    EXPECT_EQ(block.getId(), 1u);
}

TEST(HwDatablock, PrintsItsBytes)
{
    HwDatablock block = blockOf("ab");
    // A zero byte prints as a single digit, so the 122 bytes fill rows of 61, 60 and 1.
    block.resizeData(122);
    std::ostringstream text;
    block.printToStream(text);
    EXPECT_EQ(text.str(), "\nab" + std::string(60, '0') + '\n' + std::string(60, '0') + "\n0\n");

    testing::internal::CaptureStdout();
    HwDatablock::printHexDump("\x7F\x80", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "7f 80 \n");
}
