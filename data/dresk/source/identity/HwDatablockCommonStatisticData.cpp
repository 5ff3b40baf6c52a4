/*
 * Holds a block of statistic bytes with a length field in front of them. The stored length is not
 * relied on: reading and writing both limit it to room(), which is what the image and the record
 * can really hold.
 */
#include <dresk/HwDatablockCommonStatisticData.h>

#include <ostream>

namespace VqTolm {

namespace {

constexpr std::uint32_t lengthOffset = offsetof(HwSDatablockCommonStatisticData, length);
constexpr std::uint32_t dataOffset = offsetof(HwSDatablockCommonStatisticData, data);

const char* contentsOf(HwEVariantEDresk id)
{
    switch (id) {
    case HwEVariantEDresk::PowerOnCount: return "POWERON COUNT";
    case HwEVariantEDresk::PowerOnCountBackup: return "BACKUP OF POWERON COUNT ";
    case HwEVariantEDresk::OperatingTimeCount: return "OPERATING TIME COUNT";
    case HwEVariantEDresk::OperatingTimeCountBackup: return "BACKUP OF OPERATING TIME COUNT";
    default: return "";
    }
}

} // namespace

HwDatablockCommonStatisticData::HwDatablockCommonStatisticData(int id)
    : HwRecordDatablock(static_cast<HwEVariantEDresk>(id)), m_instance(id)
{
    storeField(lengthOffset, Record::capacity);
}

std::uint32_t HwDatablockCommonStatisticData::getCommonStatisticDataLength() const
{
    return std::min(get(&Record::length), room());
}

// The pointer leads into the image, so it must not be used after the image has been resized. If
// the image ends before the data, it points to the end of the image and the length is 0, so
// nothing may be read through it.
const std::uint8_t* HwDatablockCommonStatisticData::getCommonStatisticData(std::uint32_t* length) const
{
    if (length)
        *length = getCommonStatisticDataLength();
    return getImage().data() + std::min(dataOffset, getImageLength());
}

// Input that is too long is cut to room(), and null counts as empty. Bytes behind the new length
// keep their old values.
void HwDatablockCommonStatisticData::setCommonStatisticData(const std::uint8_t* bytes, std::uint32_t count)
{
    const std::uint32_t length = bytes ? std::min(count, room()) : 0;
    storeField(lengthOffset, length);
    if (length != 0)
        std::memmove(getData() + dataOffset, bytes, length);
}

int HwDatablockCommonStatisticData::setBlock(const Record* record)
{
    if (!record)
        return refuseRecord("HwDatablockCommonStatisticData");
    setBlockId(record->header.id);
    setAlignment(record->header.alignment);
    setCommonStatisticData(record->data, record->length);
    return 0;
}

// Only the header is copied here; the length and the data bytes stay as they were.
void HwDatablockCommonStatisticData::swapBlock(const Record* record)
{
    overwrite(record, sizeof(HwSDatablockHeader));
    clearAlignment();
}

std::ostream& HwDatablockCommonStatisticData::printToStream(std::ostream& os) const
{
    os << std::dec << "# Sonstige statistische Daten:\n"
       << "ID: \t " << contentsOf(static_cast<HwEVariantEDresk>(getId())) << '\n';
    // Prints the full capacity, not just the used length. The conversion to unsigned makes the
    // stream write a number instead of a character.
    for (std::uint32_t index = 0; index < Record::capacity; ++index)
        os << index + 1 << ": \t" << unsigned{field<std::uint8_t>(dataOffset + index)} << '\n';
    return os << std::endl;
}

/// The data bytes that the image has.
std::uint32_t HwDatablockCommonStatisticData::room() const
{
    // Raising the image length to dataOffset first keeps the unsigned subtraction from wrapping.
    // If dataOffset were 12, an image of 8 bytes would give 12 - 12 = 0.
    return std::min(std::max(getImageLength(), dataOffset) - dataOffset, Record::capacity);
}

} // namespace VqTolm
