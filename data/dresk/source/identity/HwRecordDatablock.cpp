/*
 * Moves whole records and single fields in and out of the block image for the record classes. The
 * byte functions check the image length themselves, so callers may pass offsets beyond it.
 */
#include <dresk/HwRecordDatablock.h>

#include <pirrel/Pirrel.h>

namespace VqTolm {

int HwRecordDatablockBase::loadRecord(const void* record, std::uint16_t size, const char* className)
{
    if (!record || !verifyChecksum(static_cast<const std::uint16_t*>(record), size, true))
        return refuseRecord(className);
    setDataWithoutChecksumCheck(static_cast<const std::uint8_t*>(record), size);
    // Must follow the copy, which would otherwise replace the size with the one in the record.
    setBlockSize(size);
    return 0;
}

int HwRecordDatablockBase::refuseRecord(const char* className)
{
    Pirrel().signal(DatablockError::downloadDenied, QString("   ") + className);
    return 1;
}

void HwRecordDatablockBase::overwrite(const void* record, std::size_t size)
{
    // A record longer than the image is cut off, and null or an empty image leaves everything as
    // it is. memmove allows the record to lie inside this image.
    if (record && getImageLength() != 0)
        std::memmove(getData(), record, std::min<std::size_t>(size, getImageLength()));
}

void HwRecordDatablockBase::clearAlignment()
{
    storeField<std::uint16_t>(offsetof(HwSDatablockHeader, alignment), 0);
}

// All or nothing: a field that is only partly inside the image reads as zeros, never as a
// fragment.
void HwRecordDatablockBase::readBytes(std::size_t offset, void* bytes, std::size_t count) const
{
    if (count != 0 && fitsIn(getImageLength(), offset, count))
        std::memcpy(bytes, getImage().data() + offset, count);
    else
        std::memset(bytes, 0, count);
}

bool HwRecordDatablockBase::writeBytes(std::size_t offset, const void* bytes, std::size_t count)
{
    if (!fitsIn(getImageLength(), offset, count))
        return false;
    if (count != 0)
        std::memmove(getData() + offset, bytes, count);
    return true;
}

Bytes HwRecordDatablockBase::copyOfRecord(const void* record, std::size_t size) const
{
    const auto* start = static_cast<const std::uint8_t*>(record);
    // If the record is this block's own image, it may be shorter than the record type. Copying the
    // image by its real length and then resizing avoids reading past its end.
    Bytes copy = start == getImage().data() ? getImage() : Bytes(start, start + size);
    copy.resize(size);
    return copy;
}

void HwRecordDatablockBase::growTo(std::size_t size)
{
    if (getImageLength() < size)
        resizeData(static_cast<std::uint32_t>(size));
}

} // namespace VqTolm
