/*
 * Computes and checks two checksums of a block: a 16-bit one that brings the sum of its words to
 * zero, and a CRC-32 that leaves out the bytes holding the checksums. For the block's own image
 * both work on Intel byte order, so an image in another order is converted in a temporary copy and
 * the block keeps its own. The helpers in the anonymous namespace see raw bytes, while the methods
 * choose bytes and size and trace a mismatch. The compute methods just return the value and do not
 * store it.
 */
#include <dresk/HwDatablock.h>

#include "secondedition/ByteOrderWalk.h"

#include <fennox/Debug.h>

#include <cstdio>

namespace VqTolm {

namespace {

constexpr std::size_t checksumOffset = offsetof(HwSDatablockHeader, checksum);

// Each entry is the CRC of one byte value, worked out bit by bit with the lowest bit first, which
// is why the polynomial is in its reflected form. Index 128, for example, shifts down to 1 in
// seven steps, and the eighth step turns it into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable()
{
    constexpr std::uint32_t polynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit)
            value = (value >> 1) ^ (value & 1 ? polynomial : 0);
        table[index] = value;
    }
    return table;
}

/// An odd last byte does not count.
std::uint16_t sumOfWords(const void* bytes, std::size_t size)
{
    std::uint16_t sum = 0;
    for (std::size_t offset = 0; offset < size; offset += sizeof sum)
        sum += readField<std::uint16_t>(bytes, size, offset);
    return sum;
}

// The stored checksum is itself one of the summed words, so taking the sum from it leaves the
// negated sum of all the others. If those add up to 0x1234 and the field holds 1, the result is 1
// - 0x1235 = 0xEDCC, and 0x1234 + 0xEDCC is 0 in 16 bits. The old field value therefore has no
// influence.
std::uint16_t checksumOf(const void* bytes, std::size_t size)
{
    return static_cast<std::uint16_t>(readField<std::uint16_t>(bytes, size, checksumOffset) - sumOfWords(bytes, size));
}

void reportOddSize(std::uint16_t size)
{
    constexpr int warningIcon = 2;
    constexpr int okButton = 17;
    if (size % 2 != 0)
        Debug::debugMessageBox("Compute datablock checksum", "Block size not an even number !", true, warningIcon,
                               okButton, 0, 0);
}

} // namespace

const std::array<std::uint32_t, 256> HwDatablock::sTable = makeCrcTable();

std::uint16_t HwDatablock::computeChecksum(const std::uint16_t* words, std::uint16_t byteCount) const
{
    reportOddSize(byteCount);
    return checksumOf(words, byteCount);
}

std::uint16_t HwDatablock::computeChecksum() const
{
    reportOddSize(getBlockSize());
    const std::uint16_t size = checkedSize("computeChecksum");
    // The temporary image lives until the end of this full expression, so its pointer is valid
    // during the call but must not be kept in a variable.
    return checksumOf(m_dataFormat == HwEDataFormatTyp::Intel ? m_image.data() : imageInIntelOrder().data(), size);
}

bool HwDatablock::verifyChecksum(const std::uint16_t* words, std::uint16_t byteCount, bool) const
{
    if (sumOfWords(words, byteCount) == 0)
        return true;
    traceWrongChecksum();
    return false;
}

bool HwDatablock::verifyChecksum() const
{
    const std::uint16_t size = checkedSize("verifyChecksum");
    // An empty block would also sum to zero, so size 0 has to be refused explicitly.
    if (size != 0 && sumOfWords(imageInIntelOrder().data(), size) == 0)
        return true;
    traceWrongChecksum();
    // The alignment is looked at only after a failed check, as a hint to the cause. It does not
    // make a block with a correct sum fail.
    if (size % 4 != 0)
        datablockErrorPrintf("Alignment of Block %d is wrong!\n", static_cast<int>(getId()));
    return false;
}

std::uint32_t HwDatablock::getChecksum32() const
{
    return field<std::uint32_t>(checksum32Offset);
}

// Works on a copy because the byte order may have to be reversed before the bytes go into the CRC.
std::uint32_t HwDatablock::computeChecksum32(const std::uint8_t* bytes, std::uint32_t count) const
{
    Bytes image(bytes, bytes + count);
    if (m_dataFormat != HwEDataFormatTyp::Intel)
        reverseByteOrder(image, m_dataFormat);

    // Starting with all ones and inverting at the end is the usual CRC-32 scheme. With no bytes at
    // all the result is 0.
    std::uint32_t crc = UINT32_MAX;
    for (std::size_t offset = 0; offset < image.size(); ++offset) {
        // The bytes from checksumOffset up to checksum32End are skipped, so writing a checksum
        // there later does not change the CRC.
        if (offset < checksumOffset || offset >= checksum32End)
            crc = (crc >> 8) ^ sTable[(crc ^ image[offset]) & 0xFF];
    }
    return ~crc;
}

std::uint32_t HwDatablock::computeChecksum32() const
{
    return computeChecksum32(m_image.data(), std::min<std::uint32_t>(getBlockSize(), getImageLength()));
}

bool HwDatablock::verifyChecksum32()
{
    if (acceptChecksum32())
        return true;
    traceWrongChecksum();
    return false;
}

/// verifyChecksum32() without the warning, for a block that need not have a CRC at all.
bool HwDatablock::acceptChecksum32()
{
    // The size field comes from the image and may be wrong. The block must reach past the 32-bit
    // checksum and must not claim more bytes than the image has.
    if (getBlockSize() < checksum32End || getBlockSize() > m_image.size())
        return false;
    if (getChecksum32() == computeChecksum32())
        return true;
    // A block without a matching CRC still passes if the checksum field holds the event count
    // identifier. It is then switched to the EventCount class, which is why this method is not
    // const.
    return getChecksum32() == getMagicIdentifierEventCount() && setDatablockClassTyp(HwEDatablockClassTyp::EventCount);
}

bool HwDatablock::verifyChecksum32(const std::uint8_t* bytes, std::uint32_t count) const
{
    std::printf("OUCH!!! Wieos bin ich jetzert hier?\n");
    if (count < checksum32End)
        return false;
    if (getChecksum32() == computeChecksum32(bytes, count))
        return true;
    traceWrongChecksum();
    return false;
}

/// The size field, or with a complaint the image's length where that is less.
std::uint16_t HwDatablock::checkedSize(const char* operation) const
{
    if (getBlockSize() <= m_image.size())
        return getBlockSize();
    const auto id = static_cast<int>(getId());
    datablockErrorPrintf("HwDatablock::%s: size mismatch (blockId %d swapBlockId %d blockSize %d / arraySize %d)\n",
                         operation, id, id, getBlockSize(), static_cast<int>(m_image.size()));
    // The cast loses nothing, because this line is reached only if the image is shorter than the
    // 16-bit block size.
    return static_cast<std::uint16_t>(m_image.size());
}

Bytes HwDatablock::imageInIntelOrder() const
{
    HwDatablock copy(*this);
    swapDataTo(HwEDataFormatTyp::Intel, static_cast<std::uint16_t>(getId()), &copy);
    // Callers read as many bytes as checkedSize() allows, which is at most the length of m_image,
    // so the copy must have that length too.
    copy.m_image.resize(m_image.size());
    // A member of a local object is not moved automatically on return, so without std::move the
    // bytes would be copied once more.
    return std::move(copy.m_image);
}

void HwDatablock::traceWrongChecksum() const
{
    if (chkdbg(HwProtocolTypeEeprom, HwProtocolLevelWarning))
        dbgout(QString("verifyChecksum(): Wrong checksum! at EepromBlockId %1").arg(getId()));
}

} // namespace VqTolm
